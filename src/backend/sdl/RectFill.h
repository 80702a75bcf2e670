#pragma once
#include <SDL.h>

namespace backend {

// A rect of one colour blended over a 32-bit surface (SDL's "blend" mode), pixel for pixel as
// SDL's software renderer fills it from the same float rect, four pixels at a time where SSE2
// is there. False, drawing nothing, for a surface it does not handle.
bool BlendFillRect(SDL_Surface* dst, const SDL_Rect& clip, const SDL_FRect& rect, SDL_Color c);

}  // namespace backend
