#pragma once
#include <SDL.h>

namespace backend {

// Untextured, unblended triangles written straight into a 32-bit surface, pixel for pixel as
// SDL's software renderer fills them (same fixed point, top-left rule and colour rounding),
// without its call per pixel for smoothly shaded triangles. False, drawing nothing, for a
// surface it does not handle.
bool FillTriangles(SDL_Surface* dst, const SDL_Rect& clip, const SDL_Vertex* v, int count);

}  // namespace backend
