/*
 * Draws the same triangles twice, through SDL_RenderGeometry on a software renderer and through
 * backend::FillTriangles, and compares the two surfaces byte by byte. The surfaces live through
 * all rounds of one pixel format without being cleared, so a round draws over what earlier rounds
 * left, and the first difference ends the test. SDL's queued drawing must be flushed before its
 * pixels are read.
 */
#include "backend/sdl/TriangleFill.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "backend/sdl/SdlLibraries.h"

namespace {
struct Surfaces {
  // Null until created, so the destructor also works when an ASSERT returns early: SDL_FreeSurface
  // ignores null.
  SDL_Surface* bySdl = nullptr;
  SDL_Surface* ours = nullptr;
  ~Surfaces() {
    SDL_FreeSurface(bySdl);
    SDL_FreeSurface(ours);
  }
};

// Corners fall up to 40 pixels beyond the sides and 30 beyond the top and bottom of the 200 x 150
// surface. Braces evaluate left to right, so a seed gives one fixed sequence; a flat corner takes
// no colour from rng.
SDL_Vertex Corner(std::mt19937& rng, bool flat, SDL_Color shared) {
  std::uniform_real_distribution<float> x(-40.0f, 240.0f), y(-30.0f, 180.0f);
  std::uniform_int_distribution<int> c(0, 255);
  const SDL_Color colour = flat ? shared : SDL_Color{Uint8(c(rng)), Uint8(c(rng)), Uint8(c(rng)), Uint8(c(rng))};
  return {{x(rng), y(rng)}, colour, {0, 0}};
}
}  // namespace

// The direct fill must give the very pixels of SDL's own: shaded and flat triangles of either
// winding, reaching outside the surface, thin ones, and under a clip.
TEST(TriangleFillTest, WritesTheSamePixelsAsSdlsSoftwareRenderer) {
  ASSERT_TRUE(backend::SdlLibraries::Instance().ready());
  for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
    Surfaces s;
    s.bySdl = SDL_CreateRGBSurfaceWithFormat(0, 200, 150, 32, format);
    s.ours = SDL_CreateRGBSurfaceWithFormat(0, 200, 150, 32, format);
    ASSERT_TRUE(s.bySdl && s.ours);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s.bySdl);
    ASSERT_NE(r, nullptr);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    std::mt19937 rng(11);
    for (int round = 0; round < 40; ++round) {
      // Rounds 1, 4, 7 and so on are clipped. In the others SDL gets no clip and our fill gets the
      // whole surface.
      const bool clipped = round % 3 == 1;
      const SDL_Rect clip = clipped ? SDL_Rect{23, 17, 120, 90} : SDL_Rect{0, 0, 200, 150};
      SDL_RenderSetClipRect(r, clipped ? &clip : nullptr);
      std::vector<SDL_Vertex> tris;
      for (int t = 0; t < 30; ++t) {
        const bool flat = t % 4 == 0;
        const SDL_Color shared{Uint8(t * 8), 200, Uint8(255 - t), 255};
        for (int k = 0; k < 3; ++k) tris.push_back(Corner(rng, flat, shared));
      }
      // Small ones as a mesh's at a phone's size, long slanted slivers (their rows start far
      // from the last row's start) and vertical gradients (one colour per row).
      std::uniform_real_distribution<float> cx(-10.0f, 210.0f), cy(-10.0f, 160.0f), near(-7.0f, 7.0f), lean(-3.0f, 3.0f);
      std::uniform_int_distribution<int> c(0, 255);
      auto colour = [&] { return SDL_Color{Uint8(c(rng)), Uint8(c(rng)), Uint8(c(rng)), Uint8(c(rng))}; };
      for (int t = 0; t < 60; ++t) {
        const float x = cx(rng), y = cy(rng);
        for (int k = 0; k < 3; ++k) tris.push_back({{x + near(rng), y + near(rng)}, colour(), {0, 0}});
      }
      for (int t = 0; t < 6; ++t) {
        // y ends between -3 and 48 and slope between -60 and 60, so a sliver 2.5 wide leans up to
        // 60 pixels over 110 rows.
        const float x = cx(rng), y = cy(rng) * 0.3f, slope = lean(rng) * 20.0f;
        tris.push_back({{x, y}, colour(), {0, 0}});
        tris.push_back({{x + 2.5f, y}, colour(), {0, 0}});
        tris.push_back({{x + slope, y + 110.0f}, colour(), {0, 0}});
        const SDL_Color top = colour(), bottom = colour();
        tris.push_back({{x, y + 5.0f}, top, {0, 0}});
        tris.push_back({{x + 60.0f, y + 5.0f}, top, {0, 0}});
        tris.push_back({{x + slope, y + 70.0f}, bottom, {0, 0}});
      }
      // A sliver and a triangle of no area.
      tris.push_back({{10.2f, 10.0f}, {255, 0, 0, 255}, {0, 0}});
      tris.push_back({{190.7f, 12.5f}, {0, 255, 0, 255}, {0, 0}});
      tris.push_back({{11.0f, 13.9f}, {0, 0, 255, 255}, {0, 0}});
      for (int k = 0; k < 3; ++k) tris.push_back({{50.0f + k, 50.0f + k}, {9, 9, 9, 255}, {0, 0}});
      ASSERT_EQ(SDL_RenderGeometry(r, nullptr, tris.data(), static_cast<int>(tris.size()), nullptr, 0), 0);
      SDL_RenderFlush(r);
      ASSERT_TRUE(backend::FillTriangles(s.ours, clip, tris.data(), static_cast<int>(tris.size())));
      // Whole rows are compared, so the alpha byte, or the unused byte of RGB888, must match as
      // well.
      ASSERT_EQ(std::memcmp(s.bySdl->pixels, s.ours->pixels, static_cast<size_t>(s.ours->pitch) * 150), 0)
          << "format " << SDL_GetPixelFormatName(format) << ", round " << round;
    }
    // The renderer draws on s.bySdl, so it goes before the destructor of s frees that surface.
    SDL_DestroyRenderer(r);
  }
}
