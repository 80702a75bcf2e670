#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "backend/sdl/Painter.h"
#include "backend/sdl/SdlLibraries.h"
#include "backend/sdl/Texture.h"

namespace {
constexpr int kW = 240, kH = 300;

// A software renderer over a busy picture, with a painter that may or may not write into it.
struct Canvas {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  backend::Texture texture;
  Canvas(bool direct, const backend::Bitmap& art, Uint32 format) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, format);
    std::mt19937 rng(3);
    for (int i = 0; i < kW * kH; ++i) static_cast<Uint32*>(surface->pixels)[i] = static_cast<Uint32>(rng());
    renderer = SDL_CreateSoftwareRenderer(surface);
    texture = backend::Texture::FromBitmap(renderer, art);
    painter = std::make_unique<backend::Painter>(renderer);
    if (direct) painter->SetSurface(surface);
  }
  ~Canvas() {
    painter.reset();
    texture = backend::Texture();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  std::unique_ptr<backend::Painter> painter;
};
}  // namespace

// Nine-slices drawn from their kept pixels give the very frame SDL draws piece by piece: panels
// of several sizes, borders, tints and fades, one cut by a clip, one by the edge of the canvas, a
// stretched sprite, and on the frames after from what was kept.
TEST(PainterSliceTest, KeptNineSlicesDrawTheSamePixelsAsSdl) {
  ASSERT_TRUE(backend::SdlLibraries::Instance().ready());
  backend::Bitmap art(48, 40);
  std::mt19937 rng(9);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 48; ++x) {
      const int kind = static_cast<int>(rng() % 4);
      art.At(x, y) = {Uint8(rng()), Uint8(rng()), Uint8(rng()), Uint8(kind == 0 ? 0 : kind == 1 ? 255 : rng())};
    }
  // An offscreen frame, and a window's surface.
  for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
    Canvas ours(true, art, format), bySdl(false, art, format);
    struct Panel {
      engine::Rect rect;
      glm::vec4 border, uvBorder;
      SDL_Color c;
      bool clipped;
    };
    const Panel panels[] = {
        {{{-100, -80}, {60, 30}}, glm::vec4(20), glm::vec4(0.25f), {255, 255, 255, 255}, false},
        {{{-30, 40}, {110, 140}}, {14, 9, 18, 6}, {0.3f, 0.2f, 0.4f, 0.1f}, {200, 120, 60, 255}, false},
        {{{-110, 100}, {-20, 130}}, glm::vec4(30), glm::vec4(0.5f), {255, 255, 255, 140}, false},
        {{{0, -140}, {90, -60}}, glm::vec4(12), glm::vec4(0.25f), {90, 200, 250, 77}, true},
        {{{300, -20}, {420, 60}}, glm::vec4(16), glm::vec4(0.3f), {255, 255, 255, 255}, false},  // past the canvas
    };
    const glm::mat4 identity(1.0f);
    for (int frame = 0; frame < 3; ++frame)
      for (Canvas* c : {&ours, &bySdl}) {
        backend::Painter& p = *c->painter;
        p.Begin(backend::Letterbox(kW, kH));
        for (const Panel& panel : panels) {
          const engine::Rect clip{{-20, -120}, {60, -70}};
          p.SetClip(panel.clipped ? &clip : nullptr);
          p.NineSlice(c->texture.get(), identity, panel.rect, panel.border, panel.uvBorder, panel.c);
        }
        p.SetClip(nullptr);
        p.Quad(c->texture.get(), identity, {{-60, -40}, {50, 0}}, {{0, 0}, {1, 1}}, {255, 255, 255, 200});
        p.Quad(c->texture.get(), identity, {{-100, -130}, {-70, -100}}, {{0.2f, 0.1f}, {0.7f, 0.9f}}, {255, 255, 255, 255});
        p.Flush();
        SDL_RenderFlush(c->renderer);
      }
    EXPECT_EQ(ours.painter->slicesFromCache(), 2 * 5);  // the cut two drawn by SDL, all kept from the second frame
    EXPECT_EQ(bySdl.painter->slicesFromCache(), 0);
    EXPECT_EQ(std::memcmp(ours.surface->pixels, bySdl.surface->pixels, static_cast<size_t>(ours.surface->pitch) * kH), 0)
        << SDL_GetPixelFormatName(format);
  }
}
