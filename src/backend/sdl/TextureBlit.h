#pragma once
#include <SDL.h>

namespace backend {

// A whole RGBA32 texture copied 1:1 (as large as its place) with its top left at (toX, toY) and
// blended over an ARGB8888 or RGB888 (a window's) surface, its pixels tinted by `mod`: pixel for
// pixel what SDL's software renderer draws for that quad, four pixels at a time where SSE2 is
// there. False, drawing nothing, for a surface it does not handle.
bool BlendTexture(SDL_Surface* dst, const SDL_Rect& clip, const void* texels, int texPitch, int texW, int texH, int toX,
                  int toY, SDL_Color mod);

// A texture's pixels as SDL's tinted blend (any `mod` but plain white) makes them before it
// blends: tinted, premultiplied, in the surface's ARGB order.
void Premultiply(const uint32_t* texels, size_t count, SDL_Color mod, uint32_t* out);
// Those pixels (w x h, packed) blended 1:1 with their top left at (toX, toY) as BlendTexture
// would blend the texture with that tint; false for a surface it does not handle.
bool BlendPremultiplied(SDL_Surface* dst, const SDL_Rect& clip, const uint32_t* pixels, int w, int h, int toX, int toY);

// The pixels of an ARGB8888 surface holding only clear and opaque ones copied 1:1 with its top
// left at (toX, toY) over an ARGB8888 surface, the clear ones leaving it as it is: what SDL's
// software renderer blends from such a texture. False, drawing nothing, for surfaces it does not
// handle.
bool CopyCovered(SDL_Surface* dst, const SDL_Rect& clip, const SDL_Surface* src, int toX, int toY);

}  // namespace backend
