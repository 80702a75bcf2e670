/*
 * Carries pixels between SDL and the CPU-side bitmap: a surface becomes a bitmap, and a bitmap
 * becomes a texture. Both ways use RGBA32, so rows are copied as they are, without reordering
 * channels.
 */
#include "backend/sdl/Texture.h"

#include <cstring>
#include <string>

#include "engine/Log.h"

namespace backend {

Texture Texture::FromBitmap(SDL_Renderer* renderer, const Bitmap& bitmap) {
  Texture t;
  if (bitmap.empty()) return t;
  // The software renderer's streaming textures let the painter read their pixels and blend them
  // itself; they cost no more memory there.
  SDL_RendererInfo info{};
  // A failed query counts as a hardware renderer and gives a static texture.
  const bool software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  t.tex_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                             bitmap.width(), bitmap.height());
  if (!t.tex_) {
    engine::Log(std::string("texture: cannot create: ") + SDL_GetError());
    return t;
  }
  SDL_UpdateTexture(t.tex_, nullptr, bitmap.data(), bitmap.width() * 4);
  SDL_SetTextureBlendMode(t.tex_, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t.tex_, SDL_ScaleModeLinear);
  // The size is set only once the texture exists, so a failed one stays 0 x 0.
  t.w_ = bitmap.width();
  t.h_ = bitmap.height();
  return t;
}

Bitmap Texture::ToBitmap(SDL_Surface* surface) {
  if (!surface) return {};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return {};
  Bitmap b(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  // Row by row, since the surface's pitch can be larger than its width times four.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(&b.At(0, y), static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch, static_cast<size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return b;
}

}  // namespace backend
