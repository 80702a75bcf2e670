/*
 * Turns the engine's UI tree and 3D world into one frame on an SDL renderer. Draw sizes the canvas
 * to the output, paints the background, then walks the tree: visits with a negative sorting order
 * are drawn at once, the rest wait in front_ until the meshes are done. DrawVisit gives a node its
 * matrix and alpha and passes its images, texts and sparkles to helpers that end in calls on the
 * shared painter_. The clip last set is remembered between visits, so it has to be reset whenever
 * something else draws. ReadPixels and Screenshot read back what the renderer holds afterwards.
 */
#include "backend/sdl/SdlRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <string>

#include "backend/sdl/ProceduralLook.h"
#include "backend/sdl/SdlLibraries.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace backend {

namespace {
SDL_Color ToSdl(const engine::Color& c, float alpha) {
  return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a * alpha)};
}
const engine::Rect kFullUv{{0, 0}, {1, 1}};

// The local rect shrunk to the sprite's aspect, centred.
engine::Rect Fit(const engine::Rect& r, glm::vec2 sprite) {
  // A sprite without a size would divide by zero below, so the rect stays as it is.
  if (sprite.x <= 0 || sprite.y <= 0) return r;
  const glm::vec2 s = r.Size();
  // The tighter side decides: a 200x100 sprite in a 100x100 rect gets k = min(0.5, 1) = 0.5 and
  // becomes 100x50 about the same centre.
  const float k = std::min(s.x / sprite.x, s.y / sprite.y);
  const glm::vec2 half = sprite * k * 0.5f, c = r.Center();
  return {c - half, c + half};
}
}  // namespace

// sprites_ keeps a reference to fonts_, which is therefore declared, and so built, before it.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), sprites_(renderer, fonts_), texts_(renderer, fonts_), painter_(renderer) {}

SdlRenderer::~SdlRenderer() = default;

// owned_ is the first member and so is destroyed last, after the libraries holding textures. The
// renderer goes before the surface it draws into. With a window's renderer both pointers stay null
// and nothing is freed here.
SdlRenderer::Owned::~Owned() {
  if (renderer) SDL_DestroyRenderer(renderer);
  if (surface) SDL_FreeSurface(surface);
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateOffscreen(int width, int height) {
  if (!SdlLibraries::Instance().ready()) return nullptr;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    engine::Log(std::string("renderer: cannot make an offscreen canvas: ") + SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  if (!r) {
    engine::Log(std::string("renderer: cannot make a software renderer: ") + SDL_GetError());
    // No SdlRenderer owns the surface yet, so this path frees it by hand.
    SDL_FreeSurface(surface);
    return nullptr;
  }
  auto out = std::make_unique<SdlRenderer>(r);
  out->owned_.surface = surface;
  out->painter_.SetSurface(surface);
  out->owned_.renderer = r;
  return out;
}

void SdlRenderer::Draw(engine::Engine& engine) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  // Fetched anew each frame, because SDL invalidates a window's surface when the window is
  // resized.
  if (window_) painter_.SetSurface(SDL_GetWindowSurface(window_));
  // A taller screen makes a taller canvas; the layout follows through its anchors.
  if (const float ch = engine::CanvasHeightFor(w, h); ch != engine::CanvasHeight()) engine::SetCanvasHeight(ch);
  const Letterbox box(w, h);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, kBars.r, kBars.g, kBars.b, kBars.a);
  const glm::mat4 identity(1.0f);
  const glm::vec2 half(engine::kCanvasWidth * 0.5f, engine::CanvasHeight() * 0.5f);
  // The bars are cleared only where the opaque background leaves some: each pixel written once
  // where it covers the output (its rect truncated to whole pixels, as SDL fills it).
  const glm::vec2 a = box.ToPixel({-half.x, half.y}), b = box.ToPixel({half.x, -half.y});
  // Truncation decides here: a background 719.6 pixels wide fills only 719 of a 720-pixel output,
  // so the clear is still needed.
  const bool covered = static_cast<int>(a.x) == 0 && static_cast<int>(a.y) == 0 && static_cast<int>(b.x - a.x) >= w &&
                       static_cast<int>(b.y - a.y) >= h;
  if (!covered) SDL_RenderClear(renderer_);
  painter_.Begin(box);
  painter_.Quad(nullptr, identity, {-half, half}, kFullUv, kBackground);

  front_.clear();
  clipped_ = false;
  engine::UITree::Walk(engine, [&](const engine::UITree::Visit& v) {
    if (v.sortingOrder < 0) DrawVisit(v);
    else front_.push_back(v);
  });
  // The last visit behind the world may have left a clip that would cut the meshes. Clearing
  // clipped_ as well makes the first clipped visit in front set its clip again.
  if (clipped_) painter_.SetClip(nullptr);
  clipped_ = false;
  meshes_.Draw(engine, painter_, sprites_);
  for (auto& v : front_) DrawVisit(v);
  // The twirl applies to the whole frame, so it comes after the painter's last quad and with no
  // clip set.
  painter_.Flush();
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (engine::ScreenEffects::twirl) twirl_.Run(renderer_, *engine::ScreenEffects::twirl);
  texts_.EndFrame();
}

void SdlRenderer::DrawVisit(const engine::UITree::Visit& v) {
  // The painter's clip changes only when this visit's differs from the current one; clip_ counts
  // only while clipped_ is true.
  if (v.hasClip != clipped_ || (v.hasClip && (v.clip.min != clip_.min || v.clip.max != clip_.max))) {
    painter_.SetClip(v.hasClip ? &v.clip : nullptr);
    clipped_ = v.hasClip;
    clip_ = v.clip;
  }
  const engine::Node& n = *v.node;
  float alpha = v.alpha;
  // Around may change alpha through its reference, so the test for an invisible node has to follow
  // it.
  const glm::mat4 m = ProceduralLook::Around(n, alpha) * n.WorldMatrix();
  if (alpha <= 0.0f) return;
  const glm::vec2 size = n.Size();
  // The local origin is the pivot: a 100x40 node with pivot (0.5, 0.5) spans (-50, -20) to (50,
  // 20).
  const glm::vec2 lo = -n.rect.pivot * size;
  const engine::Rect local{lo, lo + size};
  for (auto& c : n.components()) {
    if (!c->enabled()) continue;
    if (auto* img = dynamic_cast<const engine::Image*>(c.get())) DrawImage(*img, m, local, alpha);
    else if (auto* txt = dynamic_cast<const engine::Text*>(c.get())) DrawText(*txt, m, local, alpha);
  }
  DrawSparkles(n, m);
}

void SdlRenderer::DrawImage(const engine::Image& img, const glm::mat4& m, const engine::Rect& local, float alpha) {
  const SDL_Color c = ToSdl(img.color, alpha);
  // A fully clear image still has its outline drawn, but a Filled one never has an outline.
  const bool edged = img.outlineColor.a > 0.0f && img.outlineWidth > 0.0f && img.type != engine::Image::Type::Filled;
  if (c.a == 0 && !edged) return;
  using T = engine::Image::Type;
  using F = engine::Image::FillMethod;
  SDL_Texture* tex = nullptr;
  engine::Rect rect = local;
  glm::vec4 border(0.0f), uvBorder(0.0f);
  bool sliced = false;
  // Without a sprite, a Rect keeps a null texture and is drawn as plain colour, while other shapes
  // use the disc. For round corners the disc is sliced at its middle (UV border 0.5), so each
  // corner shows a quarter of it at the corner radius.
  if (img.sprite.empty()) {
    if (img.shape != engine::Image::Shape::Rect) {
      const Sprite& circle = sprites_.Circle();
      tex = circle.texture.get();
      if (!tex) return;
      if (img.shape == engine::Image::Shape::RoundRect && img.cornerRadius > 0) {
        sliced = true;
        border = glm::vec4(img.cornerRadius);
        uvBorder = glm::vec4(0.5f);
      }
    }
  } else {
    const Sprite* s = sprites_.Get(img.sprite);
    if (!s) return;
    tex = s->texture.get();
    // Art with a border is made for slicing: stretched whole it would smear its corners.
    const bool hasBorder = s->border != glm::vec4(0.0f);
    // A radial fill takes the whole texture, so it skips slicing even for bordered art. Sliced art
    // fills its rect and ignores preserveAspect.
    if (hasBorder && !(img.type == T::Filled && img.fillMethod == F::Radial360)) {
      sliced = true;
      border = s->border;
      uvBorder = s->uvBorder;
    } else if (img.preserveAspect) {
      rect = Fit(local, s->size);
    }
  }

  if (img.type == T::Filled) {
    const float f = std::clamp(img.fillAmount, 0.0f, 1.0f);
    if (f <= 0.0f) return;
    if (img.fillMethod == F::Radial360) {
      static constexpr float kStart[4] = {-90.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
      const float start = kStart[std::clamp(img.fillOrigin, 0, 3)];
      // The sign of the sweep gives the direction: a clockwise fill of 0.25 from the top starts at
      // 90 degrees and sweeps -90.
      painter_.Pie(tex, m, rect, kFullUv, start, (img.fillClockwise ? -360.0f : 360.0f) * f, c);
      return;
    }
    // Only the cut shrinks; rect stays whole, so the art keeps its layout as the fill grows. With
    // x from 0 to 200 and f = 0.25, origin 1 keeps 150 to 200 and other origins keep 0 to 50.
    // Vertically, y points up, so origin 1 fills from the top.
    engine::Rect cut = rect;
    const glm::vec2 s = rect.Size();
    if (img.fillMethod == F::Horizontal) {
      if (img.fillOrigin == 1) cut.min.x = rect.max.x - s.x * f;
      else cut.max.x = rect.min.x + s.x * f;
    } else {
      if (img.fillOrigin == 1) cut.min.y = rect.max.y - s.y * f;
      else cut.max.y = rect.min.y + s.y * f;
    }
    if (sliced) painter_.NineSlice(tex, m, rect, border, uvBorder, c, &cut);
    else painter_.Quad(tex, m, rect, kFullUv, c, &cut);
    return;
  }
  auto draw = [&](const engine::Rect& r, glm::vec4 b, SDL_Color color) {
    if (sliced) painter_.NineSlice(tex, m, r, b, uvBorder, color);
    else painter_.Quad(tex, m, r, kFullUv, color);
  };
  // Capped at half the shorter side so that the inset rect cannot turn inside out: a width of 15
  // on a 100x20 image becomes 10.
  const float edge = std::min(img.outlineWidth, std::min(rect.Size().x, rect.Size().y) * 0.5f);
  if (edged && edge > 0.0f) {
    // The edge is the image itself in the edge colour, with the image drawn inset over it;
    // round corners stay concentric. A see-through fill shows the edge colour beneath it.
    draw(rect, border, ToSdl(img.outlineColor, alpha));
    const engine::Rect inner{rect.min + glm::vec2(edge), rect.max - glm::vec2(edge)};
    // A radius of 12 inside an edge of 3 becomes 9, and never drops below zero. Sprite art keeps
    // its own border.
    draw(inner, img.sprite.empty() ? glm::max(border - glm::vec4(edge), glm::vec4(0.0f)) : border, c);
    return;
  }
  draw(rect, border, c);
}

void SdlRenderer::DrawText(const engine::Text& text, const glm::mat4& m, const engine::Rect& local, float alpha) {
  const float a = text.color.a * alpha;
  if (a <= 0.0f) return;
  const float scale = painter_.letterbox().scale();
  const Texture* tex = texts_.Get(text, local.Size(), scale);
  if (!tex) return;
  // The texture is in output pixels and the quad in canvas units: 300 pixels at scale 1.5 span 200
  // units.
  const glm::vec2 size(tex->width() / scale, tex->height() / scale);
  // Alignment counts row by row, three to a row: 5 gives column 2 and row 1, the right edge at
  // middle height.
  const int col = static_cast<int>(text.alignment) % 3, row = static_cast<int>(text.alignment) / 3;  // row 0 top
  glm::vec2 lo;
  lo.x = col == 0 ? local.min.x : col == 1 ? local.Center().x - size.x * 0.5f : local.max.x - size.x;
  lo.y = row == 0 ? local.max.y - size.y : row == 1 ? local.Center().y - size.y * 0.5f : local.min.y;
  // White leaves the texture's own colours alone; only the alpha is applied here.
  painter_.Quad(tex->get(), m, {lo, lo + size}, kFullUv, {255, 255, 255, Channel(a)});
}

void SdlRenderer::DrawSparkles(const engine::Node& node, const glm::mat4& m) {
  auto* ps = node.GetComponent<engine::ParticleSystem>();
  if (!ps || !ps->isPlaying()) return;
  const Sprite* spark = sprites_.Get("ui/sparkle");
  if (!spark) return;
  ProceduralLook::Sparkle sparks[64];
  const glm::vec2 size = node.Size();
  const int n = ProceduralLook::Sparkles(*ps, std::max(size.x, size.y), sparks, 64);
  // The node's middle, measured from its pivot: pivot (0, 0) and size 100x100 give (50, 50) before
  // m. The offsets are added after m, so the node's rotation and scale move the centre but do not
  // turn or stretch the sparkles.
  const glm::vec2 centre = glm::vec2(m * glm::vec4((glm::vec2(0.5f) - node.rect.pivot) * size, 0.0f, 1.0f));
  const glm::mat4 identity(1.0f);
  for (int i = 0; i < n; ++i) {
    const glm::vec2 c = centre + sparks[i].offset, h(sparks[i].size * 0.5f);
    painter_.Quad(spark->texture.get(), identity, {c - h, c + h}, kFullUv, ToSdl(ps->color, sparks[i].alpha));
  }
}

Bitmap SdlRenderer::ReadPixels() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  Bitmap b(w, h);
  if (b.empty()) return b;
  // Rows are packed without padding, four bytes a pixel. On failure the result is an empty bitmap,
  // which callers must check for.
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, b.data(), w * 4) != 0) {
    engine::Log(std::string("renderer: cannot read pixels: ") + SDL_GetError());
    return {};
  }
  return b;
}

bool SdlRenderer::Screenshot(const std::filesystem::path& file) {
  Bitmap b = ReadPixels();
  if (b.empty()) return false;
  // Frames are opaque; what reads back as alpha is not the picture's.
  for (int i = 0; i < b.width() * b.height(); ++i) b.data()[i].a = 255;
  // The surface borrows b's pixels instead of copying them, so b has to outlive it.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(b.data(), b.width(), b.height(), 32, b.width() * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) return false;
  const bool ok = IMG_SavePNG(s, file.c_str()) == 0;
  if (!ok) engine::Log("renderer: cannot write " + file.string() + ": " + IMG_GetError());
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace backend
