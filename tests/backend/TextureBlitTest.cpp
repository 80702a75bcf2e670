#include "backend/sdl/TextureBlit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "backend/sdl/SdlLibraries.h"

// The direct texture blend must give the very pixels of SDL's software renderer for the same
// quad drawn as two triangles: whole textures of odd sizes copied 1:1, clear, see-through and
// opaque texels, tinted in colour, in alpha, both or not at all (SDL blends the untinted case
// with another formula), reaching outside the surface and under a clip.
TEST(TextureBlitTest, BlendsTheSamePixelsAsSdlsSoftwareRenderer) {
  ASSERT_TRUE(backend::SdlLibraries::Instance().ready());
  constexpr int kW = 203, kH = 150;
  std::mt19937 rng(11);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> side(1, 40);
  std::vector<uint32_t> texels(40 * 40);
  int run = 0;
  for (size_t i = 0; i < texels.size(); ++i) {
    uint32_t& t = texels[i];
    // Clear, opaque or see-through, in runs of eight (whole groups of four) or mixed.
    if (i % 8 == 0) run = byte(rng) % 8;
    const int kind = run < 4 ? run : byte(rng) % 4;
    const uint32_t a = kind == 0 ? 0 : kind == 1 ? 255 : static_cast<uint32_t>(byte(rng));
    t = (a << 24) | (static_cast<uint32_t>(byte(rng)) << 16) | (static_cast<uint32_t>(byte(rng)) << 8) | static_cast<uint32_t>(byte(rng));
  }
  for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
    SDL_Surface* bySdl = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, format);
    SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, format);
    ASSERT_TRUE(bySdl && ours);
    for (int i = 0; i < kW * kH; ++i) {
      const Uint32 v = SDL_MapRGBA(bySdl->format, Uint8(byte(rng)), Uint8(byte(rng)), Uint8(byte(rng)), Uint8(byte(rng)));
      static_cast<Uint32*>(bySdl->pixels)[i] = v;
      static_cast<Uint32*>(ours->pixels)[i] = v;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(bySdl);
    ASSERT_NE(r, nullptr);
    std::uniform_int_distribution<int> px(-40, kW), py(-30, kH);
    for (int round = 0; round < 80; ++round) {
      const int texW = side(rng), texH = side(rng);
      SDL_Texture* tex = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texW, texH);
      ASSERT_NE(tex, nullptr);
      SDL_UpdateTexture(tex, nullptr, texels.data(), texW * 4);
      SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
      const bool clipped = round % 3 == 1;
      const SDL_Rect clip = clipped ? SDL_Rect{23, 17, 120, 90} : SDL_Rect{0, 0, kW, kH};
      SDL_RenderSetClipRect(r, clipped ? &clip : nullptr);
      const int toX = px(rng), toY = py(rng);
      // Untinted, tinted in colour only, in alpha only, and both.
      const int tint = round % 4;
      const SDL_Color c{Uint8(tint & 1 ? byte(rng) : 255), Uint8(tint & 1 ? byte(rng) : 255),
                        Uint8(tint & 1 ? byte(rng) : 255), Uint8(tint & 2 ? byte(rng) : 255)};
      const float l = static_cast<float>(toX), t = static_cast<float>(toY);
      const float rr = static_cast<float>(toX + texW), b = static_cast<float>(toY + texH);
      const SDL_Vertex quad[4] = {{{l, t}, c, {0, 0}}, {{rr, t}, c, {1, 0}}, {{rr, b}, c, {1, 1}}, {{l, b}, c, {0, 1}}};
      const int indices[6] = {0, 1, 2, 0, 2, 3};
      ASSERT_EQ(SDL_RenderGeometry(r, tex, quad, 4, indices, 6), 0);
      SDL_RenderFlush(r);
      ASSERT_TRUE(backend::BlendTexture(ours, clip, texels.data(), texW * 4, texW, texH, toX, toY, c));
      ASSERT_EQ(std::memcmp(bySdl->pixels, ours->pixels, static_cast<size_t>(ours->pitch) * kH), 0)
          << "format " << SDL_GetPixelFormatName(format) << ", round " << round;
      SDL_DestroyTexture(tex);
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(bySdl);
    SDL_FreeSurface(ours);
  }
}

// The cached planet is copied over the frame as SDL blends its texture: clear pixels keep the
// frame, opaque ones replace it, at any place, partly off the surface and under a clip.
TEST(TextureBlitTest, CopiesCoveredPixelsAsSdlBlendsThem) {
  ASSERT_TRUE(backend::SdlLibraries::Instance().ready());
  constexpr int kW = 203, kH = 150;
  std::mt19937 rng(4);
  SDL_Surface* bySdl = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* art = SDL_CreateRGBSurfaceWithFormat(0, 61, 47, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_TRUE(bySdl && ours && art);
  for (int i = 0; i < kW * kH; ++i) static_cast<Uint32*>(bySdl->pixels)[i] = static_cast<Uint32*>(ours->pixels)[i] = Uint32(rng());
  for (int i = 0; i < 61 * 47; ++i) static_cast<Uint32*>(art->pixels)[i] = (i / 5 + i % 3) % 3 ? (Uint32(rng()) | 0xFF000000u) : Uint32(rng()) & 0x00FFFFFFu;
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(bySdl);
  SDL_Texture* tex = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 61, 47);
  ASSERT_TRUE(r && tex);
  SDL_UpdateTexture(tex, nullptr, art->pixels, art->pitch);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeNearest);
  std::uniform_int_distribution<int> px(-50, kW), py(-40, kH);
  for (int round = 0; round < 30; ++round) {
    const bool clipped = round % 3 == 1;
    const SDL_Rect clip = clipped ? SDL_Rect{23, 17, 120, 90} : SDL_Rect{0, 0, kW, kH};
    SDL_RenderSetClipRect(r, clipped ? &clip : nullptr);
    const SDL_Rect to{px(rng), py(rng), 61, 47};
    ASSERT_EQ(SDL_RenderCopy(r, tex, nullptr, &to), 0);
    SDL_RenderFlush(r);
    ASSERT_TRUE(backend::CopyCovered(ours, clip, art, to.x, to.y));
    ASSERT_EQ(std::memcmp(bySdl->pixels, ours->pixels, static_cast<size_t>(ours->pitch) * kH), 0) << "round " << round;
  }
  SDL_DestroyTexture(tex);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(art);
  SDL_FreeSurface(bySdl);
  SDL_FreeSurface(ours);
}
