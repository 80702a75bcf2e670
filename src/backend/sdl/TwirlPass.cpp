#include "backend/sdl/TwirlPass.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace backend {

TwirlPass::~TwirlPass() {
  if (frame_) SDL_DestroyTexture(frame_);
}

Bitmap TwirlPass::Apply(const Bitmap& src, const engine::ScreenEffects::Twirl& twirl) {
  const int w = src.width(), h = src.height();
  Bitmap out(w, h);
  if (src.empty()) return out;
  const glm::vec2 centre(twirl.centerRadius.x, twirl.centerRadius.y);
  const glm::vec2 radius(std::max(twirl.centerRadius.z, 1e-4f), std::max(twirl.centerRadius.w, 1e-4f));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const glm::vec2 uv((x + 0.5f) / w, (y + 0.5f) / h);
      const glm::vec2 offset = uv - centre;
      const float t = std::min(1.0f, glm::length(offset / radius));
      const glm::vec2 turned = twirl.rotation * offset;
      const glm::vec2 from = centre + turned + (offset - turned) * t;
      const int sx = std::clamp(static_cast<int>(from.x * w), 0, w - 1);
      const int sy = std::clamp(static_cast<int>(from.y * h), 0, h - 1);
      out.At(x, y) = src.At(sx, sy);
    }
  return out;
}

void TwirlPass::Run(SDL_Renderer* renderer, const engine::ScreenEffects::Twirl& twirl) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  if (w <= 0 || h <= 0) return;
  Bitmap frame(w, h);
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, frame.data(), w * 4) != 0) return;
  for (int i = 0; i < w * h; ++i) frame.data()[i].a = 255;
  const Bitmap turned = Apply(frame, twirl);
  if (!frame_ || w != w_ || h != h_) {
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
    w_ = w;
    h_ = h;
    if (!frame_) {
      engine::Log(std::string("renderer: no texture for the twirl: ") + SDL_GetError());
      return;
    }
  }
  SDL_UpdateTexture(frame_, nullptr, turned.data(), w * 4);
  SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_RenderCopy(renderer, frame_, nullptr, nullptr);
}

}  // namespace backend
