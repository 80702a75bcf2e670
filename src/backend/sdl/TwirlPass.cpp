/*
 * Twists the rendered image inside an ellipse. Run reads the frame back, Apply makes a turned
 * copy, and the copy is drawn over the output. The texture for this is kept between calls and
 * replaced when the output size changes, so calls must stay with one renderer.
 */
#include "backend/sdl/TwirlPass.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace backend {

TwirlPass::~TwirlPass() {
  // Must happen before the renderer is destroyed, as that frees its textures too.
  if (frame_) SDL_DestroyTexture(frame_);
}

Bitmap TwirlPass::Apply(const Bitmap& src, const engine::ScreenEffects::Twirl& twirl) {
  const int w = src.width(), h = src.height();
  if (src.empty()) return Bitmap(w, h);
  Bitmap out = src;  // outside the ellipse nothing moves
  const float cx = twirl.centerRadius.x * w, cy = twirl.centerRadius.y * h;
  // The lower limit avoids dividing by zero for an empty ellipse.
  const float rx = std::max(twirl.centerRadius.z * w, 1e-3f), ry = std::max(twirl.centerRadius.w * h, 1e-3f);
  // The rotation in pixels: offsets are scaled to 0..1 on each axis before turning.
  const glm::mat2& m = twirl.rotation;
  // glm indexes columns first. In a 200 by 100 frame, a vertical offset counts double when turned
  // into a horizontal one.
  const float m00 = m[0][0], m01 = m[1][0] * w / h, m10 = m[0][1] * h / w, m11 = m[1][1];
  const int y0 = std::max(0, static_cast<int>(cy - ry)), y1 = std::min(h, static_cast<int>(cy + ry) + 1);
  for (int y = y0; y < y1; ++y) {
    const float dy = y + 0.5f - cy;
    const float ey = dy / ry;
    const float rest = 1 - ey * ey;
    if (rest <= 0) continue;
    // The row's part of the ellipse.
    const float half = rx * std::sqrt(rest);
    const int x0 = std::max(0, static_cast<int>(cx - half)), x1 = std::min(w, static_cast<int>(cx + half) + 1);
    Rgba* row = &out.At(0, y);
    for (int x = x0; x < x1; ++x) {
      const float dx = x + 0.5f - cx;
      const float ex = dx / rx;
      const float d2 = ex * ex + ey * ey;
      // The row's bounds are rounded outwards, so its end pixels are tested again.
      if (d2 >= 1) continue;
      const float t = std::sqrt(d2);
      // Fully turned at the centre, not at all at the rim.
      const float tx = m00 * dx + m01 * dy, ty = m10 * dx + m11 * dy;
      const float fx = cx + dx * t + tx * (1 - t), fy = cy + dy * t + ty * (1 - t);
      // A turned offset may leave the image; clamping repeats the border pixel.
      const int sx = std::clamp(static_cast<int>(fx), 0, w - 1);
      const int sy = std::clamp(static_cast<int>(fy), 0, h - 1);
      row[x] = src.At(sx, sy);
    }
  }
  return out;
}

void TwirlPass::Run(SDL_Renderer* renderer, const engine::ScreenEffects::Twirl& twirl) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  if (w <= 0 || h <= 0) return;
  Bitmap frame(w, h);
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, frame.data(), w * 4) != 0) return;
  // Makes the frame opaque, whatever alpha the target held.
  for (int i = 0; i < w * h; ++i) frame.data()[i].a = 255;
  const Bitmap turned = Apply(frame, twirl);
  if (!frame_ || w != w_ || h != h_) {
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
    w_ = w;
    h_ = h;
    // The pointer stays null, so the next call tries again.
    if (!frame_) {
      engine::Log(std::string("renderer: no texture for the twirl: ") + SDL_GetError());
      return;
    }
  }
  SDL_UpdateTexture(frame_, nullptr, turned.data(), w * 4);
  SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
  // A clip left set would cut the copy; it stays off for later drawing.
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_RenderCopy(renderer, frame_, nullptr, nullptr);
}

}  // namespace backend
