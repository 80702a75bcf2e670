#include "backend/sdl/Painter.h"

#include <algorithm>
#include <cmath>

namespace backend {

Painter::Painter(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info{};
  software_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Painter::~Painter() {
  for (auto& [key, s] : sized_) SDL_DestroyTexture(s.texture);
}

void Painter::DropUnused() {
  // What was not drawn in the last frames goes (an animation leaves a size behind every frame).
  for (auto it = sized_.begin(); it != sized_.end();) {
    if (it->second.used < frame_ - 2) {
      SDL_DestroyTexture(it->second.texture);
      it = sized_.erase(it);
    } else {
      ++it;
    }
  }
}

SDL_Texture* Painter::OnScreen(SDL_Texture* tex, const engine::Rect& uv, int w, int h) {
  const SizeKey key{tex, w, h, uv.min.x, uv.min.y, uv.max.x, uv.max.y};
  if (auto it = sized_.find(key); it != sized_.end()) {
    it->second.used = frame_;
    return it->second.texture;
  }
  SDL_Texture* out = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!out) return nullptr;
  SDL_SetTextureBlendMode(out, SDL_BLENDMODE_BLEND);
  // The texels exactly as the triangles would take them onto the frame, unblended.
  Flush();
  SDL_BlendMode blend;
  SDL_GetTextureBlendMode(tex, &blend);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
  SDL_SetRenderTarget(renderer_, out);
  const SDL_Color white{255, 255, 255, 255};
  const SDL_Vertex v[4] = {{{0, 0}, white, {uv.min.x, uv.min.y}},
                           {{static_cast<float>(w), 0}, white, {uv.max.x, uv.min.y}},
                           {{static_cast<float>(w), static_cast<float>(h)}, white, {uv.max.x, uv.max.y}},
                           {{0, static_cast<float>(h)}, white, {uv.min.x, uv.max.y}}};
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, tex, v, 4, idx, 6);
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_SetTextureBlendMode(tex, blend);
  sized_[key] = {out, frame_};
  return out;
}

bool Painter::Copy(SDL_Texture* tex, const SDL_Vertex* v, const engine::Rect& uv, SDL_Color c) {
  int tw = 0, th = 0;
  if (SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th) != 0) return false;
  // Corners: top left, top right, bottom right, bottom left.
  const float x0 = v[0].position.x, y0 = v[0].position.y, x1 = v[2].position.x, y1 = v[2].position.y;
  if (v[1].position.x != x1 || v[1].position.y != y0 || v[3].position.x != x0 || v[3].position.y != y1) return false;
  if (x1 <= x0 || y1 <= y0) return false;
  const float u0 = uv.min.x * tw, v0 = uv.min.y * th, u1 = uv.max.x * tw, v1 = uv.max.y * th;
  SDL_Rect src{static_cast<int>(u0), static_cast<int>(v0), static_cast<int>(u1 - u0), static_cast<int>(v1 - v0)};
  const SDL_Rect dst{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
  if (u0 != std::round(u0) || v0 != std::round(v0) || u1 - u0 != x1 - x0 || v1 - v0 != y1 - y0) {
    if (!stable_ || dst.w > 4096 || dst.h > 4096) return false;
    tex = OnScreen(tex, uv, dst.w, dst.h);
    if (!tex) return false;
    src = {0, 0, dst.w, dst.h};
  }
  Flush();
  SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(tex, c.a);
  SDL_RenderCopy(renderer_, tex, &src, &dst);
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, 255);
  ++drawCalls_;
  return true;
}

void Painter::Begin(const Letterbox& box) {
  ++frame_;
  DropUnused();
  box_ = box;
  texture_ = nullptr;
  verts_.clear();
  indices_.clear();
  drawCalls_ = 0;
  SetClip(nullptr);
}

void Painter::Flush() {
  if (!indices_.empty()) {
    SDL_RenderGeometry(renderer_, texture_, verts_.data(), static_cast<int>(verts_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    ++drawCalls_;
  }
  verts_.clear();
  indices_.clear();
}

void Painter::SetClip(const engine::Rect* clip) {
  Flush();
  glm::vec2 lo = box_.origin(), hi = box_.origin() + box_.size();
  if (clip) {
    const glm::vec2 a = box_.ToPixel({clip->min.x, clip->max.y}), b = box_.ToPixel({clip->max.x, clip->min.y});
    lo = glm::max(lo, a);
    hi = glm::min(hi, b);
  }
  SDL_Rect r{static_cast<int>(std::floor(lo.x)), static_cast<int>(std::floor(lo.y)), 0, 0};
  r.w = std::max(0, static_cast<int>(std::ceil(hi.x)) - r.x);
  r.h = std::max(0, static_cast<int>(std::ceil(hi.y)) - r.y);
  SDL_RenderSetClipRect(renderer_, &r);
}

void Painter::Use(SDL_Texture* tex) {
  if (tex != texture_) {
    Flush();
    texture_ = tex;
  }
}

glm::vec2 Painter::ToPixel(const glm::mat4& m, glm::vec2 local) const {
  return box_.ToPixel(glm::vec2(m * glm::vec4(local, 0.0f, 1.0f)));
}

void Painter::Vertex(const glm::mat4& m, glm::vec2 local, glm::vec2 uv, SDL_Color c) {
  const glm::vec2 p = ToPixel(m, local);
  // The software renderer drops textured triangles that reach even a hair outside the texture.
  uv = glm::clamp(uv, glm::vec2(0.0f), glm::vec2(1.0f));
  verts_.push_back({{p.x, p.y}, c, {uv.x, uv.y}});
}

void Painter::Quad(SDL_Texture* tex, const glm::mat4& m, const engine::Rect& local, const engine::Rect& uv,
                   SDL_Color c, const engine::Rect* cut) {
  engine::Rect r = local, t = uv;
  if (cut) {
    r.min = glm::max(local.min, cut->min);
    r.max = glm::min(local.max, cut->max);
    if (r.min.x >= r.max.x || r.min.y >= r.max.y) return;
    // uv runs left to right and top to bottom while local y runs up.
    const glm::vec2 size = local.Size();
    auto u = [&](float x) { return uv.min.x + (uv.max.x - uv.min.x) * (x - local.min.x) / size.x; };
    auto v = [&](float y) { return uv.min.y + (uv.max.y - uv.min.y) * (local.max.y - y) / size.y; };
    t = {{u(r.min.x), v(r.max.y)}, {u(r.max.x), v(r.min.y)}};
  }
  if (r.min.x >= r.max.x || r.min.y >= r.max.y) return;
  // A plain upright panel is a rect fill, far cheaper for the software renderer than triangles.
  if (!tex && m[0][1] == 0.0f && m[1][0] == 0.0f) {
    Flush();
    const glm::vec2 a = ToPixel(m, {r.min.x, r.max.y}), b = ToPixel(m, {r.max.x, r.min.y});
    const SDL_FRect rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &rect);
    ++drawCalls_;
    return;
  }
  Use(tex);
  const int base = static_cast<int>(verts_.size());
  Vertex(m, {r.min.x, r.max.y}, t.min, c);
  Vertex(m, {r.max.x, r.max.y}, {t.max.x, t.min.y}, c);
  Vertex(m, {r.max.x, r.min.y}, t.max, c);
  Vertex(m, {r.min.x, r.min.y}, {t.min.x, t.max.y}, c);
  if (m[0][1] == 0.0f && m[1][0] == 0.0f) {
    // Upright quads end on whole pixels: the software renderer copies them as rects, and
    // neighbouring pieces (nine-slices) rounded apart would leave a seam between them.
    for (int i = base; i < base + 4; ++i) {
      verts_[i].position.x = std::round(verts_[i].position.x);
      verts_[i].position.y = std::round(verts_[i].position.y);
    }
    if (software_ && tex) {
      const SDL_Vertex corners[4] = {verts_[base], verts_[base + 1], verts_[base + 2], verts_[base + 3]};
      verts_.resize(base);
      if (Copy(tex, corners, t, c)) return;
      verts_.insert(verts_.end(), corners, corners + 4);
    }
  }
  indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void Painter::NineSlice(SDL_Texture* tex, const glm::mat4& m, const engine::Rect& local, glm::vec4 border,
                        glm::vec4 uvBorder, SDL_Color c, const engine::Rect* cut) {
  const glm::vec2 size = local.Size();
  // Borders that do not fit shrink together so that the corners stay round.
  const float fx = border.x + border.y > size.x ? size.x / (border.x + border.y) : 1.0f;
  const float fy = border.z + border.w > size.y ? size.y / (border.z + border.w) : 1.0f;
  const float f = std::min(fx, fy);
  border *= f;
  const float xs[4] = {local.min.x, local.min.x + border.x, local.max.x - border.y, local.max.x};
  const float ys[4] = {local.max.y, local.max.y - border.z, local.min.y + border.w, local.min.y};  // top down
  const float us[4] = {0.0f, uvBorder.x, 1.0f - uvBorder.y, 1.0f};
  const float vs[4] = {0.0f, uvBorder.z, 1.0f - uvBorder.w, 1.0f};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      const engine::Rect piece{{xs[i], ys[j + 1]}, {xs[i + 1], ys[j]}};
      if (piece.min.x >= piece.max.x || piece.min.y >= piece.max.y) continue;
      Quad(tex, m, piece, {{us[i], vs[j]}, {us[i + 1], vs[j + 1]}}, c, cut);
    }
}

void Painter::Pie(SDL_Texture* tex, const glm::mat4& m, const engine::Rect& local, const engine::Rect& uv,
                  float startDeg, float sweepDeg, SDL_Color c) {
  if (std::abs(sweepDeg) < 0.01f) return;
  Use(tex);
  const glm::vec2 centre = local.Center(), half = local.Size() * 0.5f;
  if (half.x <= 0 || half.y <= 0) return;
  auto uvAt = [&](glm::vec2 p) {
    return glm::vec2(uv.min.x + (uv.max.x - uv.min.x) * (p.x - local.min.x) / (2 * half.x),
                     uv.min.y + (uv.max.y - uv.min.y) * (local.max.y - p.y) / (2 * half.y));
  };
  // Points on the rect's edge along each ray, so that a full sweep covers the whole rect.
  auto edge = [&](float deg) {
    const float a = glm::radians(deg);
    const glm::vec2 d(std::cos(a), std::sin(a));
    const float t = 1.0f / std::max(std::abs(d.x) / half.x, std::abs(d.y) / half.y);
    return centre + d * t;
  };
  // Rays every few degrees plus the rect's corners inside the sweep, so that the edge stays straight.
  std::vector<float> angles;
  const int steps = std::max(2, static_cast<int>(std::ceil(std::abs(sweepDeg) / 5.0f)));
  for (int i = 0; i <= steps; ++i) angles.push_back(startDeg + sweepDeg * i / steps);
  const float lo = std::min(startDeg, startDeg + sweepDeg), hi = std::max(startDeg, startDeg + sweepDeg);
  const float cornerDeg = glm::degrees(std::atan2(half.y, half.x));
  for (float k = std::floor(lo / 360.0f) - 1; k <= std::ceil(hi / 360.0f); ++k)
    for (float corner : {cornerDeg, 180.0f - cornerDeg, 180.0f + cornerDeg, 360.0f - cornerDeg}) {
      const float a = corner + 360.0f * k;
      if (a > lo && a < hi) angles.push_back(a);
    }
  std::sort(angles.begin(), angles.end());
  if (sweepDeg < 0) std::reverse(angles.begin(), angles.end());
  const int base = static_cast<int>(verts_.size());
  Vertex(m, centre, uvAt(centre), c);
  for (float a : angles) {
    const glm::vec2 p = edge(a);
    Vertex(m, p, uvAt(p), c);
  }
  for (int i = 0; i + 1 < static_cast<int>(angles.size()); ++i) indices_.insert(indices_.end(), {base, base + 1 + i, base + 2 + i});
}

void Painter::Triangles(SDL_Texture* tex, const SDL_Vertex* v, int count) {
  Use(tex);
  const int base = static_cast<int>(verts_.size());
  verts_.insert(verts_.end(), v, v + count);
  for (int i = 0; i < count; ++i) indices_.push_back(base + i);
}

}  // namespace backend
