/*
 * Paints the same random rectangles on two surfaces with equal starting pixels, one through SDL's
 * software renderer and one through BlendFillRect. The rounds pile up without a reset, so later
 * fills blend over earlier ones. Comparing after each round names the first one that differs, and
 * the fixed seed brings it back on the next run.
 */
#include "backend/sdl/RectFill.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "backend/sdl/SdlLibraries.h"

// The direct blended fill must give the very pixels of SDL's own: rects of any alpha over a
// busy picture, reaching outside the surface, thinner than a pixel, and under a clip.
TEST(RectFillTest, BlendsTheSamePixelsAsSdlsSoftwareRenderer) {
  ASSERT_TRUE(backend::SdlLibraries::Instance().ready());
  for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ABGR8888}) {
    SDL_Surface* bySdl = SDL_CreateRGBSurfaceWithFormat(0, 203, 150, 32, format);
    SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, 203, 150, 32, format);
    ASSERT_TRUE(bySdl && ours);
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int i = 0; i < 203 * 150; ++i) {
      const Uint32 v = SDL_MapRGBA(bySdl->format, Uint8(byte(rng)), Uint8(byte(rng)), Uint8(byte(rng)), Uint8(byte(rng)));
      static_cast<Uint32*>(bySdl->pixels)[i] = v;
      static_cast<Uint32*>(ours->pixels)[i] = v;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(bySdl);
    ASSERT_NE(r, nullptr);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    std::uniform_real_distribution<float> x(-40.0f, 230.0f), y(-30.0f, 170.0f), size(0.2f, 120.0f);
    for (int round = 0; round < 60; ++round) {
      // Rounds 1, 4, 7 and so on are clipped. SDL takes null for no clip, while BlendFillRect is
      // given the whole surface instead.
      const bool clipped = round % 3 == 1;
      const SDL_Rect clip = clipped ? SDL_Rect{23, 17, 120, 90} : SDL_Rect{0, 0, 203, 150};
      SDL_RenderSetClipRect(r, clipped ? &clip : nullptr);
      const SDL_FRect rect{x(rng), y(rng), size(rng), size(rng)};
      const SDL_Color c{Uint8(byte(rng)), Uint8(byte(rng)), Uint8(byte(rng)), Uint8(round % 7 == 0 ? 255 : byte(rng))};
      SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
      ASSERT_EQ(SDL_RenderFillRectF(r, &rect), 0);
      // SDL may queue draw calls, so without the flush the comparison could read pixels not yet
      // written.
      SDL_RenderFlush(r);
      ASSERT_TRUE(backend::BlendFillRect(ours, clip, rect, c));
      ASSERT_EQ(std::memcmp(bySdl->pixels, ours->pixels, static_cast<size_t>(ours->pitch) * 150), 0)
          << "format " << SDL_GetPixelFormatName(format) << ", round " << round;
    }
    // The renderer draws into bySdl, so it goes before that surface is freed.
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(bySdl);
    SDL_FreeSurface(ours);
  }
}
