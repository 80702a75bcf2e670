#include "backend/sdl/Painter.h"

#include <algorithm>
#include <cmath>

#include "backend/sdl/RectFill.h"
#include "backend/sdl/TextureBlit.h"
#include "backend/sdl/TriangleFill.h"

namespace backend {

Painter::~Painter() {
  if (scratch_) SDL_DestroyTexture(scratch_);
}

void Painter::Begin(const Letterbox& box) {
  ++frame_;
  std::erase_if(slices_, [&](const auto& kv) {
    const bool old = frame_ - kv.second.lastFrame > kSliceFrames;
    if (old) sliceBytes_ -= (kv.second.pixels.size() + kv.second.tinted.size()) * 4;
    return old;
  });
  std::erase_if(seen_, [&](const auto& kv) { return kv.second < frame_ - 1; });
  box_ = box;
  texture_ = nullptr;
  verts_.clear();
  indices_.clear();
  drawCalls_ = 0;
  SetClip(nullptr);
}

namespace {
// Whether six corners of two triangles are four corners of an upright rect.
bool Upright(const SDL_Vertex* v) {
  // Collects the distinct x and y values by exact comparison and gives up at the third of either.
  // Corners (0,0) (4,0) (4,2) (0,0) (4,2) (0,2) leave x {0,4} and y {0,2}, so they pass.
  float xs[2], ys[2];
  int nx = 0, ny = 0;
  for (int k = 0; k < 6; ++k) {
    const float x = v[k].position.x, y = v[k].position.y;
    if (std::find(xs, xs + nx, x) == xs + nx) {
      if (nx == 2) return false;
      xs[nx++] = x;
    }
    if (std::find(ys, ys + ny, y) == ys + ny) {
      if (ny == 2) return false;
      ys[ny++] = y;
    }
  }
  return true;
}
}  // namespace

bool Painter::DirectClip(SDL_Rect& clip) {
  if (!surface_ || SDL_GetRenderTarget(renderer_)) return false;
  float sx = 0, sy = 0;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  SDL_Rect view;
  SDL_RenderGetViewport(renderer_, &view);
  if (sx != 1.0f || sy != 1.0f || view.x != 0 || view.y != 0) return false;
  clip = view;
  if (SDL_RenderIsClipEnabled(renderer_)) {
    SDL_Rect c;
    SDL_RenderGetClipRect(renderer_, &c);
    SDL_IntersectRect(&view, &c, &clip);
  }
  return true;
}

SDL_Surface* Painter::directSurface() {
  SDL_Rect clip;
  return DirectClip(clip) ? surface_ : nullptr;
}

bool Painter::CopyCovered(const SDL_Surface* src, int x, int y) {
  Flush();
  SDL_Rect clip;
  if (!DirectClip(clip)) return false;
  SDL_RenderFlush(renderer_);
  if (!backend::CopyCovered(surface_, clip, src, x, y)) return false;
  ++drawCalls_;
  return true;
}

bool Painter::FillDirectly() {
  SDL_Rect clip;
  if (texture_ || !DirectClip(clip)) return false;
  SDL_BlendMode blend;
  if (SDL_GetRenderDrawBlendMode(renderer_, &blend) != 0 || blend != SDL_BLENDMODE_NONE) return false;
  // Two triangles in a row of one colour making an upright rect are filled as a rect by SDL:
  // left to it.
  flat_.clear();
  for (int i : indices_) flat_.push_back(verts_[static_cast<size_t>(i)]);
  auto same = [](const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; };
  for (size_t i = 3; i + 2 < flat_.size(); i += 3) {
    bool one = true;
    for (size_t k = i - 2; k < i + 3 && one; ++k) one = same(flat_[k].color, flat_[i - 3].color);
    if (one && Upright(&flat_[i - 3])) return false;
  }
  SDL_RenderFlush(renderer_);
  return FillTriangles(surface_, clip, flat_.data(), static_cast<int>(flat_.size()));
}

void Painter::Flush() {
  if (!indices_.empty() && FillDirectly()) {
    ++drawCalls_;
  } else if (!indices_.empty()) {
    SDL_RenderGeometry(renderer_, texture_, verts_.data(), static_cast<int>(verts_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    ++drawCalls_;
  }
  // Emptied on both routes, while texture_ stays, so the next batch can go on with the same
  // texture.
  verts_.clear();
  indices_.clear();
}

void Painter::SetClip(const engine::Rect* clip) {
  // What is gathered so far belongs under the old clip.
  Flush();
  glm::vec2 lo = box_.origin(), hi = box_.origin() + box_.size();
  if (clip) {
    // The top of a y-up rect is the smaller pixel y, hence max.y in the first corner.
    const glm::vec2 a = box_.ToPixel({clip->min.x, clip->max.y}), b = box_.ToPixel({clip->max.x, clip->min.y});
    lo = glm::max(lo, a);
    hi = glm::min(hi, b);
  }
  // Rounded outwards so that partly covered pixels stay in: 10.4 to 20.2 gives x 10 and width 11.
  // A clip off the canvas, say lo 30 and hi 20, gets width 0 and not -10.
  SDL_Rect r{static_cast<int>(std::floor(lo.x)), static_cast<int>(std::floor(lo.y)), 0, 0};
  r.w = std::max(0, static_cast<int>(std::ceil(hi.x)) - r.x);
  r.h = std::max(0, static_cast<int>(std::ceil(hi.y)) - r.y);
  SDL_RenderSetClipRect(renderer_, &r);
}

void Painter::Use(SDL_Texture* tex) {
  if (tex != texture_) {
    // Before texture_ changes, because Flush draws with texture_.
    Flush();
    texture_ = tex;
  }
}

glm::vec2 Painter::ToPixel(const glm::mat4& m, glm::vec2 local) const {
  return box_.ToPixel(glm::vec2(m * glm::vec4(local, 0.0f, 1.0f)));
}

// Adds the corner alone; the caller appends the indices that make it part of a triangle.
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
    SDL_Rect clip;
    // A see-through panel (a lesson's shade) is blended by our own fill, as SDL would, faster.
    if (c.a != 255 && DirectClip(clip)) {
      SDL_RenderFlush(renderer_);
      if (BlendFillRect(surface_, clip, rect, c)) {
        ++drawCalls_;
        return;
      }
    }
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &rect);
    ++drawCalls_;
    return;
  }
  if (m[0][1] == 0.0f && m[1][0] == 0.0f && t.min == glm::vec2(0.0f) && t.max == glm::vec2(1.0f) &&
      BlitWhole(tex, ToPixel(m, {r.min.x, r.max.y}), ToPixel(m, {r.max.x, r.min.y}), c))
    return;
  // A stretched upright texture on its own is kept at the size shown, as nine-slices are.
  const bool keep = tex && !slicing_ && Keepable(m);
  if (keep) Flush();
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
  }
  indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  if (keep && SliceFromCache(tex, 0, c)) {
    verts_.clear();
    indices_.clear();
  }
}

bool Painter::Keepable(const glm::mat4& m) const {
  // Upright and not mirrored: SDL copies such quads as stretched rects.
  return surface_ && m[0][1] == 0.0f && m[1][0] == 0.0f && m[0][0] > 0.0f && m[1][1] > 0.0f;
}

bool Painter::BlitWhole(SDL_Texture* tex, glm::vec2 topLeft, glm::vec2 bottomRight, SDL_Color c) {
  // A whole texture at its own size (text is made at the size it is shown) is blended by our
  // own blitter, as SDL would copy it, faster; the corners end on whole pixels as below.
  const int x0 = static_cast<int>(std::round(topLeft.x)), y0 = static_cast<int>(std::round(topLeft.y));
  const int x1 = static_cast<int>(std::round(bottomRight.x)), y1 = static_cast<int>(std::round(bottomRight.y));
  Uint32 format = 0;
  int access = 0, w = 0, h = 0;
  SDL_Rect clip;
  SDL_BlendMode blend;
  if (!surface_ || SDL_QueryTexture(tex, &format, &access, &w, &h) != 0 || access != SDL_TEXTUREACCESS_STREAMING ||
      format != SDL_PIXELFORMAT_ABGR8888 || x1 - x0 != w || y1 - y0 != h || SDL_GetTextureBlendMode(tex, &blend) != 0 ||
      blend != SDL_BLENDMODE_BLEND || !DirectClip(clip))
    return false;
  Flush();
  SDL_RenderFlush(renderer_);
  void* texels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(tex, nullptr, &texels, &pitch) != 0) return false;
  const bool done = BlendTexture(surface_, clip, texels, pitch, w, h, x0, y0, c);
  SDL_UnlockTexture(tex);
  if (done) ++drawCalls_;
  return done;
}

void Painter::NineSlice(SDL_Texture* tex, const glm::mat4& m, const engine::Rect& local, glm::vec4 border,
                        glm::vec4 uvBorder, SDL_Color c, const engine::Rect* cut) {
  const glm::vec2 size = local.Size();
  // Borders that do not fit shrink together so that the corners stay round.
  const float fx = border.x + border.y > size.x ? size.x / (border.x + border.y) : 1.0f;
  const float fy = border.z + border.w > size.y ? size.y / (border.z + border.w) : 1.0f;
  const float f = std::min(fx, fy);
  border *= f;
  const bool keep = !cut && !slicing_ && Keepable(m);
  if (keep) {
    Flush();
    Use(tex);
  }
  const long calls = drawCalls_;
  slicing_ = true;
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
  slicing_ = false;
  if (keep && drawCalls_ == calls && texture_ == tex && !verts_.empty() && SliceFromCache(tex, 0, c)) {
    verts_.clear();
    indices_.clear();
  }
}

bool Painter::SliceFromCache(SDL_Texture* tex, size_t from, SDL_Color c) {
  // Panels hardly change size: their pieces stretched by SDL are kept at the size shown and
  // blended 1:1 as SDL blends what it stretched, the same pixels without stretching each frame.
  SDL_Rect clip;
  SDL_BlendMode blend;
  if (!tex || SDL_GetTextureBlendMode(tex, &blend) != 0 || blend != SDL_BLENDMODE_BLEND || !DirectClip(clip)) return false;
  float x0 = verts_[from].position.x, y0 = verts_[from].position.y, x1 = x0, y1 = y0;
  for (size_t i = from; i < verts_.size(); ++i) {
    x0 = std::min(x0, verts_[i].position.x);
    y0 = std::min(y0, verts_[i].position.y);
    x1 = std::max(x1, verts_[i].position.x);
    y1 = std::max(y1, verts_[i].position.y);
  }
  // Cut by the clip or the surface, SDL stretches the cut piece anew: left to it.
  const SDL_Rect box{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
  if (box.w <= 0 || box.h <= 0 || box.x < clip.x || box.y < clip.y || box.x + box.w > clip.x + clip.w ||
      box.y + box.h > clip.y + clip.h)
    return false;
  std::string key(reinterpret_cast<const char*>(&tex), sizeof tex);
  for (size_t i = from; i < verts_.size(); ++i) {
    const float v[4] = {verts_[i].position.x - x0, verts_[i].position.y - y0, verts_[i].tex_coord.x, verts_[i].tex_coord.y};
    key.append(reinterpret_cast<const char*>(v), sizeof v);
  }
  auto it = slices_.find(key);
  if (it == slices_.end()) {
    // Kept from its second frame on: what changes size every frame (a pulse) is not.
    const auto [at, first] = seen_.try_emplace(key, frame_);
    const bool again = !first && at->second == frame_ - 1;
    at->second = frame_;
    if (!again) return false;
    // Two screens of pixels at most, so that a resized or animated panel cannot grow it.
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    const size_t bytes = static_cast<size_t>(box.w) * box.h * 4;
    if (sliceBytes_ + bytes > static_cast<size_t>(ow) * oh * 8) return false;
    if (box.w > scratchW_ || box.h > scratchH_) {
      if (scratch_) SDL_DestroyTexture(scratch_);
      scratchW_ = std::max(scratchW_, box.w);
      scratchH_ = std::max(scratchH_, box.h);
      scratch_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, scratchW_, scratchH_);
      if (!scratch_) {
        scratchW_ = scratchH_ = 0;
        return false;
      }
    }
    // The pieces untinted and unblended, as SDL stretches them before it blends.
    std::vector<SDL_Vertex> shifted(verts_.begin() + static_cast<long>(from), verts_.end());
    for (SDL_Vertex& v : shifted) {
      v.position.x -= x0;
      v.position.y -= y0;
      v.color = {255, 255, 255, 255};
    }
    SDL_RenderFlush(renderer_);
    SDL_SetRenderTarget(renderer_, scratch_);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
    std::vector<int> idx;
    for (size_t i = 0; i < indices_.size(); ++i) idx.push_back(indices_[i] - static_cast<int>(from));
    const int ok = SDL_RenderGeometry(renderer_, tex, shifted.data(), static_cast<int>(shifted.size()), idx.data(),
                                      static_cast<int>(idx.size()));
    Slice slice;
    slice.w = box.w;
    slice.h = box.h;
    slice.pixels.resize(static_cast<size_t>(box.w) * box.h);
    const SDL_Rect area{0, 0, box.w, box.h};
    const int read = ok == 0 ? SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_RGBA32, slice.pixels.data(), box.w * 4) : -1;
    SDL_SetTextureBlendMode(tex, blend);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, &clip);
    if (read != 0) return false;
    sliceBytes_ += bytes;
    it = slices_.emplace(std::move(key), std::move(slice)).first;
  }
  Slice& slice = it->second;
  slice.lastFrame = frame_;
  SDL_RenderFlush(renderer_);
  const bool plain = c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
  if (plain) {
    if (!BlendTexture(surface_, clip, slice.pixels.data(), slice.w * 4, slice.w, slice.h, box.x, box.y, c)) return false;
  } else {
    // A tinted panel keeps its tinted pixels too: each frame is then a blend of those alone.
    if (slice.tinted.empty() || slice.tint.r != c.r || slice.tint.g != c.g || slice.tint.b != c.b || slice.tint.a != c.a) {
      if (slice.tinted.empty()) sliceBytes_ += slice.pixels.size() * 4;
      slice.tinted.resize(slice.pixels.size());
      Premultiply(slice.pixels.data(), slice.pixels.size(), c, slice.tinted.data());
      slice.tint = c;
    }
    if (!BlendPremultiplied(surface_, clip, slice.tinted.data(), slice.w, slice.h, box.x, box.y)) return false;
  }
  ++drawCalls_;
  ++slicesFromCache_;
  return true;
}

void Painter::Pie(SDL_Texture* tex, const glm::mat4& m, const engine::Rect& local, const engine::Rect& uv,
                  float startDeg, float sweepDeg, SDL_Color c) {
  // Too thin to see, so nothing is added.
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
    // Stretches the unit ray until it meets the nearer side: with half sizes 50 and 20, a ray at 0
    // degrees gets t = 50 and one at 90 degrees t = 20.
    const float t = 1.0f / std::max(std::abs(d.x) / half.x, std::abs(d.y) / half.y);
    return centre + d * t;
  };
  // Rays every few degrees plus the rect's corners inside the sweep, so that the edge stays straight.
  std::vector<float> angles;
  // A full turn takes 72 steps of 5 degrees, and the smallest sweep still takes two.
  const int steps = std::max(2, static_cast<int>(std::ceil(std::abs(sweepDeg) / 5.0f)));
  for (int i = 0; i <= steps; ++i) angles.push_back(startDeg + sweepDeg * i / steps);
  const float lo = std::min(startDeg, startDeg + sweepDeg), hi = std::max(startDeg, startDeg + sweepDeg);
  const float cornerDeg = glm::degrees(std::atan2(half.y, half.x));
  // Sweeps may start below 0 or pass 360, so the corners are tried in neighbouring turns too. From
  // 90 sweeping -360 the range is -270 to 90, where a square's corners lie at -225, -135, -45 and
  // 45.
  for (float k = std::floor(lo / 360.0f) - 1; k <= std::ceil(hi / 360.0f); ++k)
    for (float corner : {cornerDeg, 180.0f - cornerDeg, 180.0f + cornerDeg, 360.0f - cornerDeg}) {
      const float a = corner + 360.0f * k;
      if (a > lo && a < hi) angles.push_back(a);
    }
  std::sort(angles.begin(), angles.end());
  // Puts the points back in sweep order, starting at startDeg.
  if (sweepDeg < 0) std::reverse(angles.begin(), angles.end());
  const int base = static_cast<int>(verts_.size());
  Vertex(m, centre, uvAt(centre), c);
  for (float a : angles) {
    const glm::vec2 p = edge(a);
    Vertex(m, p, uvAt(p), c);
  }
  // A fan around the centre at base: n angles make n - 1 triangles. It is not closed by index; in
  // a full sweep the last point falls on the first.
  for (int i = 0; i + 1 < static_cast<int>(angles.size()); ++i) indices_.insert(indices_.end(), {base, base + 1 + i, base + 2 + i});
}

// Each three corners in a row form a triangle, so count should be a multiple of three. Positions
// and uv are taken unchanged, without the clamping that Vertex does.
void Painter::Triangles(SDL_Texture* tex, const SDL_Vertex* v, int count) {
  Use(tex);
  const int base = static_cast<int>(verts_.size());
  verts_.insert(verts_.end(), v, v + count);
  for (int i = 0; i < count; ++i) indices_.push_back(base + i);
}

}  // namespace backend
