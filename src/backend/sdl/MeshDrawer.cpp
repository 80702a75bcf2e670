/*
 * Draws the 3D meshes, billboards and sparkles of the scenes through a 2D renderer, by sorting
 * triangles from far to near instead of using a depth buffer. Each Draw gathers the renderers,
 * projects them into one list of items, sorts it and paints it. The largest opaque mesh and the
 * large meshes that join it are kept as a picture in cache_, which Refresh leaves alone, patches
 * or draws anew. Items that sort between the kept triangles are painted over the picture, and
 * nearer kept triangles are then drawn again on top. The member lists are scratch space refilled
 * in each frame, so the steps must run in Draw's order.
 */
#include "backend/sdl/MeshDrawer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "backend/sdl/ProceduralLook.h"
#include "backend/sdl/TriangleFill.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleSystem.h"

namespace backend {

namespace {
// Points from the surface towards the light, in world space, so a positive dot product with a
// normal means lit.
const glm::vec3 kLight = glm::normalize(glm::vec3(-0.4f, 0.7f, 0.6f));
// A face turned away gets 0.45, one at a dot product of 0.5 gets 0.45 + 0.7 * 0.5 = 0.8, and one
// facing the light gets 1.15, brighter than its own colour.
constexpr float kAmbient = 0.45f, kDiffuse = 0.7f;
// Objects smaller than this share of the largest mesh sort as a whole.
constexpr float kSmallShare = 0.35f;

}  // namespace

// SDL destroys a renderer's textures along with it, so the drawer has to go before the renderer
// does.
MeshDrawer::~MeshDrawer() {
  if (cache_.texture) SDL_DestroyTexture(cache_.texture);
  if (cache_.surface) SDL_FreeSurface(cache_.surface);
}

// Needs at least one vertex, since v[0] seeds both corners.
MeshDrawer::Box MeshDrawer::BoxOf(const SDL_Vertex* v, int n) {
  Box b{{v[0].position.x, v[0].position.y}, {v[0].position.x, v[0].position.y}};
  for (int i = 1; i < n; ++i) {
    b.lo = glm::min(b.lo, glm::vec2(v[i].position.x, v[i].position.y));
    b.hi = glm::max(b.hi, glm::vec2(v[i].position.x, v[i].position.y));
  }
  return b;
}

// Brings cache_ up to date in the cheapest way that will do: keep it, patch it, or draw it whole.
// A whole redraw swaps the caller's lists into cache_, so afterwards they hold old contents; Draw
// clears them before their next use.
void MeshDrawer::Refresh(Painter& painter, std::vector<const void*>& owners, std::vector<uint32_t>& visible,
                         std::vector<SDL_Vertex>& fresh, std::vector<float>& depths) {
  // Equal visible lists mean equally many triangles in the same order, which is what lets the loop
  // below index cache_.tris by i.
  bool keep = cache_.ready() && cache_.owners == owners && cache_.visible == visible;
  for (size_t i = 0; keep && i < fresh.size(); ++i) {
    // The comparison is with the vertices the picture was drawn from, not with those of the last
    // frame, so slow movement adds up until it passes the tolerance.
    const SDL_Vertex &a = fresh[i], &b = cache_.tris[i];
    keep = std::abs(a.position.x - b.position.x) <= kStalePixels && std::abs(a.position.y - b.position.y) <= kStalePixels &&
           std::abs(a.color.r - b.color.r) <= kStaleColour && std::abs(a.color.g - b.color.g) <= kStaleColour &&
           std::abs(a.color.b - b.color.b) <= kStaleColour;
  }
  // Patch works on surface pixels only, and needs the same owners because the high bits of each
  // visible entry are a position in that list.
  if (keep || (cache_.surface && cache_.owners == owners && Patch(painter, visible, fresh, depths))) return;
  cache_.owners.swap(owners);
  cache_.visible.swap(visible);
  cache_.tris.swap(fresh);
  cache_.depths.swap(depths);
  cache_.boxes.clear();
  // One box per triangle, under the same index as its depth, in output pixels.
  for (size_t k = 0; k * 3 + 2 < cache_.tris.size(); ++k) cache_.boxes.push_back(BoxOf(&cache_.tris[k * 3], 3));
  SDL_Renderer* r = painter.renderer();
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(r, &ow, &oh);
  Box b = cache_.tris.empty() ? Box{} : BoxOf(cache_.tris.data(), static_cast<int>(cache_.tris.size()));
  // Only the part on the output is kept. With x from 10.4 to 20.2, x0 is 10 and x1 is 22, a width
  // of 12.
  const int x0 = std::max(0, static_cast<int>(std::floor(b.lo.x))), y0 = std::max(0, static_cast<int>(std::floor(b.lo.y)));
  const int x1 = std::min(ow, static_cast<int>(std::ceil(b.hi.x)) + 1), y1 = std::min(oh, static_cast<int>(std::ceil(b.hi.y)) + 1);
  SDL_Surface* frame = painter.directSurface();
  const bool own = frame && frame->format->format == SDL_PIXELFORMAT_ARGB8888;
  // The picture lives either in a surface or in a texture; when the kind of frame changes, the old
  // one is dropped and the size below starts again from zero.
  if (own != (cache_.surface != nullptr)) {
    if (cache_.texture) SDL_DestroyTexture(cache_.texture);
    if (cache_.surface) SDL_FreeSurface(cache_.surface);
    cache_.texture = nullptr;
    cache_.surface = nullptr;
  }
  int tw = 0, th = 0;
  if (cache_.texture) SDL_QueryTexture(cache_.texture, nullptr, nullptr, &tw, &th);
  if (cache_.surface) tw = cache_.surface->w, th = cache_.surface->h;
  if (own && (x1 - x0 > tw || y1 - y0 > th)) {
    if (cache_.surface) SDL_FreeSurface(cache_.surface);
    // Neither side ever shrinks here: a need of 200 by 100 against a present 180 by 120 gives 216
    // by 120.
    tw = std::max(tw, x1 - x0 + 16);
    th = std::max(th, y1 - y0 + 16);
    cache_.surface = SDL_CreateRGBSurfaceWithFormat(0, tw, th, 32, SDL_PIXELFORMAT_ARGB8888);
    // The triangle lists are already in cache_ at this point, and AddPlanet falls back on them
    // when there is no picture.
    if (!cache_.surface) return;
  } else if (!own && (x1 - x0 > tw || y1 - y0 > th)) {
    // Grown a little beyond the need, so that a turning planet does not ask for a new one.
    if (cache_.texture) SDL_DestroyTexture(cache_.texture);
    tw = std::max(tw, x1 - x0 + 16);
    th = std::max(th, y1 - y0 + 16);
    cache_.texture = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, tw, th);
    if (!cache_.texture) return;
    SDL_SetTextureBlendMode(cache_.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(cache_.texture, SDL_ScaleModeNearest);
  }
  // The size is that of the whole picture, not of the part in use, so that it is later copied
  // pixel for pixel without scaling.
  cache_.area = {x0, y0, tw, th};
  ++cacheRedraws_;
  // Back to front as on the frame (near the rim triangles overlap); whole-pixel shifts leave the
  // rasteriser's coverage and colours exactly as they would be there.
  std::vector<uint32_t> order(cache_.depths.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<uint32_t>(i);
  // Equal depths keep the order in which the triangles were met, as in the stable sort in Draw.
  std::stable_sort(order.begin(), order.end(), [&](uint32_t i, uint32_t j) { return cache_.depths[i] > cache_.depths[j]; });
  std::vector<SDL_Vertex> shifted;
  shifted.reserve(cache_.tris.size());
  for (uint32_t k : order)
    for (int j = 0; j < 3; ++j) {
      SDL_Vertex v = cache_.tris[k * 3 + j];
      v.position.x -= static_cast<float>(x0);
      v.position.y -= static_cast<float>(y0);
      shifted.push_back(v);
    }
  if (own) {
    // Opaque triangles written straight over clear pixels, as SDL would draw them into a texture.
    for (int y = 0; y < th; ++y) std::memset(static_cast<uint8_t*>(cache_.surface->pixels) + y * cache_.surface->pitch, 0, static_cast<size_t>(tw) * 4);
    FillTriangles(cache_.surface, {0, 0, tw, th}, shifted.data(), static_cast<int>(shifted.size()));
    return;
  }
  // Whatever the painter still holds belongs to the frame and must be drawn before the render
  // target changes.
  painter.Flush();
  SDL_BlendMode blend;
  Uint8 cr, cg, cb, ca;
  SDL_GetRenderDrawBlendMode(r, &blend);
  SDL_GetRenderDrawColor(r, &cr, &cg, &cb, &ca);
  SDL_SetRenderTarget(r, cache_.texture);
  // Clearing to zero alpha leaves the pixels that no triangle covers transparent when the texture
  // is blended over the frame.
  SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
  SDL_RenderClear(r);
  // Opaque triangles: written straight, as they would be over the frame.
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  if (!shifted.empty()) SDL_RenderGeometry(r, nullptr, shifted.data(), static_cast<int>(shifted.size()), nullptr, 0);
  // Goes back to the default target, not to a remembered one, so Draw has to be called with the
  // default target set.
  SDL_SetRenderTarget(r, nullptr);
  SDL_SetRenderDrawBlendMode(r, blend);
  SDL_SetRenderDrawColor(r, cr, cg, cb, ca);
}

// Every return of false comes before cache_ is touched, so Refresh can still go on to a whole
// redraw from intact lists.
bool MeshDrawer::Patch(Painter& painter, const std::vector<uint32_t>& visible, const std::vector<SDL_Vertex>& fresh,
                       const std::vector<float>& depths) {
  // A few triangles turned towards or away from the eye (the rims of the mists turn often) while
  // the rest stayed within the texture's tolerance: only the pixels round them are drawn again,
  // from every kept triangle over them in order, the very pixels a whole new texture would have.
  constexpr size_t kMostChanged = 24;
  std::vector<uint32_t>& nv = patch_.visible;
  std::vector<SDL_Vertex>& nt = patch_.tris;
  std::vector<float>& nd = patch_.depths;
  std::vector<Box>& changed = patch_.changed;
  nv.clear();
  nt.clear();
  nd.clear();
  changed.clear();
  auto near = [](const SDL_Vertex* a, const SDL_Vertex* b) {
    for (int j = 0; j < 3; ++j)
      if (std::abs(a[j].position.x - b[j].position.x) > kStalePixels || std::abs(a[j].position.y - b[j].position.y) > kStalePixels ||
          std::abs(a[j].color.r - b[j].color.r) > kStaleColour || std::abs(a[j].color.g - b[j].color.g) > kStaleColour ||
          std::abs(a[j].color.b - b[j].color.b) > kStaleColour)
        return false;
    return true;
  };
  // Both lists run in the order the triangles were met: walked side by side.
  size_t i = 0, k = 0;
  // This merge needs both lists ascending, which AddMesh ensures. With 0, 3, 9 now and 0, 6, 9
  // before, 0 and 9 are kept, 3 is new and 6 is gone, so two boxes change.
  while (i < visible.size() || k < cache_.visible.size()) {
    // Past this many changes the work of clearing and refilling boxes one by one is given up for a
    // whole redraw.
    if (changed.size() > kMostChanged) return false;
    if (i < visible.size() && k < cache_.visible.size() && visible[i] == cache_.visible[k]) {
      if (!near(&fresh[i * 3], &cache_.tris[k * 3])) return false;
      nv.push_back(visible[i]);
      // The old vertices are kept, not the fresh ones: they are what the untouched pixels show,
      // and later frames must measure their drift from them.
      nt.insert(nt.end(), cache_.tris.begin() + static_cast<long>(k * 3), cache_.tris.begin() + static_cast<long>(k * 3 + 3));
      nd.push_back(cache_.depths[k]);
      ++i;
      ++k;
    } else if (k == cache_.visible.size() || (i < visible.size() && visible[i] < cache_.visible[k])) {
      nv.push_back(visible[i]);
      nt.insert(nt.end(), fresh.begin() + static_cast<long>(i * 3), fresh.begin() + static_cast<long>(i * 3 + 3));
      nd.push_back(depths[i]);
      changed.push_back(BoxOf(&fresh[i * 3], 3));
      ++i;
    } else {
      // A triangle that is gone leaves its pixels behind, so its old box has to be cleared and
      // what lies under it drawn again.
      changed.push_back(cache_.boxes[k]);
      ++k;
    }
  }
  // A new triangle reaching outside the texture's area asks for a new texture.
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(painter.renderer(), &ow, &oh);
  const SDL_Rect& a = cache_.area;
  for (const Box& b : changed) {
    // Parts beyond the output are never seen, so they do not count against the picture's area.
    const float lx = std::max(b.lo.x, 0.0f), ly = std::max(b.lo.y, 0.0f);
    const float hx = std::min(b.hi.x, static_cast<float>(ow)), hy = std::min(b.hi.y, static_cast<float>(oh));
    if (lx < a.x || ly < a.y || hx > a.x + a.w - 1 || hy > a.y + a.h - 1) return false;
  }
  // From here on the patch is certain. The swaps hand the old lists to patch_, whose storage
  // serves the next patch.
  cache_.visible.swap(nv);
  cache_.tris.swap(nt);
  cache_.depths.swap(nd);
  cache_.boxes.clear();
  for (size_t t = 0; t * 3 + 2 < cache_.tris.size(); ++t) cache_.boxes.push_back(BoxOf(&cache_.tris[t * 3], 3));
  std::vector<uint32_t>& order = patch_.order;
  order.resize(cache_.depths.size());
  for (size_t t = 0; t < order.size(); ++t) order[t] = static_cast<uint32_t>(t);
  std::stable_sort(order.begin(), order.end(), [&](uint32_t x, uint32_t y) { return cache_.depths[x] > cache_.depths[y]; });
  SDL_Surface* surface = cache_.surface;
  std::vector<SDL_Vertex>& shifted = patch_.shifted;
  for (const Box& b : changed) {
    // As DrawCacheTriangles bounds a triangle's pixels, in the texture's own pixels.
    const int x0 = static_cast<int>(std::floor(b.lo.x)) - 1 - a.x, y0 = static_cast<int>(std::floor(b.lo.y)) - 1 - a.y;
    // A margin of one pixel or more on each side covers edge rounding. With x from 50.3 to 58.6
    // and the area at 40, x0 is 9 and the width 12, which is output pixels 49 to 60.
    SDL_Rect box{x0, y0, static_cast<int>(std::ceil(b.hi.x)) + 2 - a.x - x0, static_cast<int>(std::ceil(b.hi.y)) + 2 - a.y - y0};
    const SDL_Rect whole{0, 0, surface->w, surface->h};
    if (!SDL_IntersectRect(&box, &whole, &box)) continue;
    // Clearing comes first so that pixels no longer covered turn transparent. Each box is refilled
    // completely, so boxes that overlap one another do no harm.
    for (int y = 0; y < box.h; ++y)
      std::memset(static_cast<uint8_t*>(surface->pixels) + (box.y + y) * surface->pitch + box.x * 4, 0, static_cast<size_t>(box.w) * 4);
    // Back to output pixels, the space the triangle boxes are in.
    const Box over{{static_cast<float>(box.x + a.x), static_cast<float>(box.y + a.y)},
                   {static_cast<float>(box.x + box.w + a.x), static_cast<float>(box.y + box.h + a.y)}};
    shifted.clear();
    // All triangles touching the box are drawn, not just the changed ones, because the clearing
    // removed their pixels too.
    for (uint32_t t : order) {
      if (!cache_.boxes[t].Overlaps(over)) continue;
      for (int j = 0; j < 3; ++j) {
        SDL_Vertex v = cache_.tris[t * 3 + j];
        v.position.x -= static_cast<float>(a.x);
        v.position.y -= static_cast<float>(a.y);
        shifted.push_back(v);
      }
    }
    FillTriangles(surface, box, shifted.data(), static_cast<int>(shifted.size()));
  }
  ++cachePatches_;
  return true;
}

// Draws the kept triangles from place `from` in the sorted items onwards, where they touch `over`.
// It uses the cached vertices, so they land on the same pixels as the copied picture.
void MeshDrawer::DrawCacheTriangles(Painter& painter, size_t from, const Box& over) {
  // Only inside what came between: elsewhere the texture already shows the right triangle.
  SDL_Renderer* r = painter.renderer();
  // Work queued earlier must be drawn under the old clip rectangle, before the narrower one is
  // set.
  painter.Flush();
  SDL_Rect clip{};
  const bool clipped = SDL_RenderIsClipEnabled(r);
  SDL_RenderGetClipRect(r, &clip);
  const int x0 = static_cast<int>(std::floor(over.lo.x)) - 1, y0 = static_cast<int>(std::floor(over.lo.y)) - 1;
  SDL_Rect box{x0, y0, static_cast<int>(std::ceil(over.hi.x)) + 2 - x0, static_cast<int>(std::ceil(over.hi.y)) + 2 - y0};
  // Respects a clip that was already set; with nothing left in common, the clip has not been
  // changed yet and needs no restoring.
  if (clipped && !SDL_IntersectRect(&box, &clip, &box)) return;
  SDL_RenderSetClipRect(r, &box);
  for (size_t i = from; i < items_.size(); ++i) {
    const Item& it = items_[i];
    if (it.kind != ItemKind::PlanetTriangle) continue;
    if (cache_.boxes[static_cast<size_t>(it.index)].Overlaps(over))
      painter.Triangles(nullptr, &cache_.tris[static_cast<size_t>(it.index) * 3], 3);
  }
  // The triangles must leave the queue while the narrow clip still holds.
  painter.Flush();
  SDL_RenderSetClipRect(r, clipped ? &clip : nullptr);
}

// The camera looks along negative z, so depth is positive in front of it. At or before the near
// plane it returns false with `ui` unset, which also avoids dividing by a w near zero.
bool MeshDrawer::Eye::Project(const glm::vec3& world, glm::vec2& ui, float& depth) const {
  const glm::vec4 v = view * glm::vec4(world, 1.0f);
  depth = -v.z;
  if (depth <= nearClip) return false;
  const glm::vec4 c = proj * v;
  ui = {c.x / c.w * halfW, c.y / c.w * halfH};
  return true;
}

// Without an active main camera nothing is drawn, and the picture from earlier frames stays in
// cache_.
void MeshDrawer::Draw(engine::Engine& engine, Painter& painter, SpriteLibrary& sprites) {
  lastTriangles_ = 0;
  engine::Camera* cam = engine::Camera::Main();
  if (!cam || !cam->isActiveAndEnabled()) return;
  const Eye eye{cam->View(), cam->Projection(), cam->node()->WorldPosition(), engine::kCanvasWidth * 0.5f,
                engine::CanvasHeight() * 0.5f, cam->nearClip};
  tris_.clear();
  boards_.clear();
  items_.clear();

  // Collect must come first: it sets the radii and the size limit by which PickPlanet, Joins and
  // the Add methods decide.
  Collect(engine);
  const void* planet = PickPlanet(painter);
  // See-through meshes join the planet's texture only where the frame writes triangles straight
  // into a surface of the texture's own kind, unblended, as the texture is drawn.
  SDL_Surface* frame = painter.directSurface();
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  const bool straight = frame && frame->format->format == SDL_PIXELFORMAT_ARGB8888 &&
                        SDL_GetRenderDrawBlendMode(painter.renderer(), &mode) == 0 && mode == SDL_BLENDMODE_NONE;
  owners_.clear();
  kept_.clear();
  freshVisible_.clear();
  freshTris_.clear();
  freshDepths_.clear();
  for (size_t i = 0; i < renderers_.size(); ++i) {
    engine::MeshRenderer& r = *renderers_[i];
    if (!r.isActiveAndEnabled()) continue;
    // A renderer with a billboard sprite is drawn as one even if it has a mesh as well.
    if (!r.billboardSprite.empty()) AddBillboard(r, radii_[i], eye, sprites);
    else if (r.mesh) AddMesh(r, radii_[i], eye, planet && Joins(r, radii_[i], planet), straight, painter);
  }
  // Has to run before the sort, because kept_ holds positions in items_ that sorting would
  // scramble.
  AddPlanet(painter);
  // Farther items come first. The parts of a small object share one depth, so subDepth puts them
  // in order among themselves.
  std::stable_sort(items_.begin(), items_.end(), [](const Item& x, const Item& y) {
    return x.depth != y.depth ? x.depth > y.depth : x.subDepth > y.subDepth;
  });
  // PlanRuns is evaluated before Paint starts, and leaves runs_ and firstPlanet_ for it.
  Paint(painter, PlanRuns(painter));
  DrawSparkles(painter, sprites, eye);
}

void MeshDrawer::Collect(engine::Engine& engine) {
  renderers_.clear();
  effects_.clear();
  for (engine::Scene* s : engine.scenes()) {
    s->root()->GetComponentsInChildren(renderers_);
    s->root()->GetComponentsInChildren(effects_);
  }
  // World bounding radii, to tell the big meshes from the small things on them.
  auto radiusOf = [](const engine::MeshRenderer& r, const glm::mat4& model) {
    // The longest axis of the matrix, so that the radius still bounds a mesh scaled unevenly: axes
    // of 1, 2 and 1.5 give 2.
    const float scale = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                                  glm::length(glm::vec3(model[2]))});
    if (!r.mesh) return r.billboardSize * 0.5f * scale;
    float far = 0.0f;
    // Measured from the node's origin, which is also the point the object depth is taken from.
    for (const glm::vec3& p : r.mesh->positions) far = std::max(far, glm::length(p));
    return far * scale;
  };
  // Runs parallel to renderers_; inactive entries stay at zero and do not affect the limit.
  radii_.assign(renderers_.size(), 0.0f);
  float largest = 0.0f;
  for (size_t i = 0; i < renderers_.size(); ++i)
    if (renderers_[i]->isActiveAndEnabled())
      largest = std::max(largest, radii_[i] = radiusOf(*renderers_[i], renderers_[i]->node()->WorldMatrix()));
  // With a largest radius of 10, anything below 3.5 counts as small.
  smallLimit_ = largest * kSmallShare;
}

const void* MeshDrawer::PickPlanet(Painter& painter) const {
  // The planet: the largest opaque shaded mesh, when the renderer can draw into textures.
  if (!SDL_RenderTargetSupported(painter.renderer())) return nullptr;
  const void* planet = nullptr;
  // Starting at the limit rules out small meshes; after that each candidate must be at least as
  // large as the best so far, so of two equals the later one wins.
  float best = smallLimit_;
  for (size_t i = 0; i < renderers_.size(); ++i) {
    const engine::MeshRenderer* r = renderers_[i];
    if (!r->isActiveAndEnabled() || !r->keepInTexture || !r->mesh || !r->billboardSprite.empty() ||
        r->mesh->normals.empty() || r->tint.a < 1.0f || radii_[i] < best)
      continue;
    // One see-through vertex is enough to rule a mesh out. This scan comes last because it may
    // visit every vertex.
    if (std::any_of(r->mesh->colors.begin(), r->mesh->colors.end(), [](const engine::Color& c) { return c.a < 1.0f; }))
      continue;
    best = radii_[i];
    planet = r;
  }
  return planet;
}

// Reads r.mesh without a check, so it may be called only for renderers that have one.
bool MeshDrawer::Joins(const engine::MeshRenderer& r, float radius, const void* planet) const {
  // Besides the planet, what is kept with it: other large meshes (they sort triangle by
  // triangle between the planet's, as the mists on it) that may be kept.
  return &r == planet || (r.keepInTexture && !r.mesh->normals.empty() && radius >= smallLimit_);
}

void MeshDrawer::AddBillboard(const engine::MeshRenderer& r, float radius, const Eye& eye, SpriteLibrary& sprites) {
  engine::Node* node = r.node();
  const glm::mat4 model = node->WorldMatrix();
  const Sprite* sp = sprites.Get(r.billboardSprite);
  glm::vec2 ui;
  float depth;
  if (!sp || !eye.Project(glm::vec3(model[3]), ui, depth)) return;
  float alpha = 1.0f;
  glm::mat4 look = ProceduralLook::Around(*node, alpha);
  // World size at that depth in canvas units: the projection's vertical scale.
  const float size = r.billboardSize * eye.proj[1][1] * eye.halfH / depth * glm::length(glm::vec3(model[1]));
  // An example for the size: 2 units with a projection scale of 1.5, a half height of 900 and a
  // depth of 10 give 2 * 1.5 * 900 / 10 = 270 canvas units.
  const float aspect = sp->size.y > 0 ? sp->size.x / sp->size.y : 1.0f;
  // The longer side gets the full size: an aspect of 2 halves the height, an aspect of 0.5 halves
  // the width.
  glm::vec2 half(size * 0.5f * std::min(aspect, 1.0f), size * 0.5f / std::max(aspect, 1.0f));
  glm::vec2 centre = glm::vec2(look[3]) + ui;
  // Only the shift and the scale of `look` are used; the rectangle stays upright.
  half *= glm::length(glm::vec2(look[0]));
  const SDL_Color c{Channel(r.tint.r), Channel(r.tint.g), Channel(r.tint.b), Channel(r.tint.a * alpha)};
  boards_.push_back({sp, {centre - half, centre + half}, c});
  // The depth of the nearest point of the bounding sphere. A small thing at 12 with radius 1 sorts
  // at 11, so it is painted after the surface it stands on.
  const float objectDepth = -(eye.view * model[3]).z - radius;
  items_.push_back({radius < smallLimit_ ? objectDepth : depth, depth, ItemKind::Billboard, static_cast<int>(boards_.size()) - 1});
}

// Projects and lights every vertex once, then adds the triangles that face the eye, either to the
// fresh lists for the picture or to tris_ for direct drawing.
void MeshDrawer::AddMesh(const engine::MeshRenderer& r, float radius, const Eye& eye, bool kept, bool straight,
                         Painter& painter) {
  const glm::mat4 model = r.node()->WorldMatrix();
  const bool small = radius < smallLimit_;
  const float objectDepth = -(eye.view * model[3]).z - radius;
  const engine::Mesh& mesh = *r.mesh;
  // The inverse transpose keeps normals at right angles to the surface under uneven scaling.
  const glm::mat3 normalMat = glm::transpose(glm::inverse(glm::mat3(model)));
  const size_t nv = mesh.positions.size();
  // Kept from frame to frame: a frame projects a few dozen meshes.
  std::vector<glm::vec2>& ui = scratch_.ui;
  std::vector<float>& depth = scratch_.depth;
  std::vector<char>& ok = scratch_.ok;
  std::vector<SDL_Color>& col = scratch_.col;
  std::vector<glm::vec3>& worldPos = scratch_.worldPos;
  std::vector<glm::vec3>& worldNormal = scratch_.worldNormal;
  // Old values may survive in these buffers. Only `ui` can keep one, for a vertex that fails to
  // project, and the triangle loop skips those.
  ui.resize(nv);
  depth.resize(nv);
  ok.resize(nv);
  col.resize(nv);
  worldPos.resize(nv);
  worldNormal.resize(nv);
  for (size_t i = 0; i < nv; ++i) {
    worldPos[i] = glm::vec3(model * glm::vec4(mesh.positions[i], 1.0f));
    ok[i] = eye.Project(worldPos[i], ui[i], depth[i]);
    // A mesh may have fewer normals or colours than positions; vertices without a normal are left
    // unshaded, those without a colour take the default one.
    const glm::vec3 n = i < mesh.normals.size() ? glm::normalize(normalMat * mesh.normals[i]) : glm::vec3(0.0f);
    worldNormal[i] = n;
    const float light = i < mesh.normals.size() ? kAmbient + kDiffuse * std::max(0.0f, glm::dot(n, kLight)) : 1.0f;
    const engine::Color base = i < mesh.colors.size() ? mesh.colors[i] : engine::Color{};
    col[i] = {Channel(base.r * r.tint.r * light), Channel(base.g * r.tint.g * light), Channel(base.b * r.tint.b * light),
              Channel(base.a * r.tint.a)};
  }
  const bool cull = !mesh.normals.empty();
  // Kept in the planet's texture when opaque, or where see-through triangles are written
  // straight all the same.
  const bool toCache =
      kept && (straight || std::all_of(col.begin(), col.end(), [](const SDL_Color& c) { return c.a == 255; }));
  // The position among the owners goes in the top 8 bits and the triangle's first index in the
  // lower 24: index 6 of the second owner is 0x01000006. Entries therefore ascend, as Patch
  // requires, as long as indices stay below 2^24 and owners within 256.
  const uint32_t member = static_cast<uint32_t>(owners_.size()) << 24;
  if (toCache) owners_.push_back(&r);
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
    // A triangle with even one corner too near the eye is dropped whole; nothing is cut at the
    // near plane.
    if (a >= nv || b >= nv || c >= nv || !ok[a] || !ok[b] || !ok[c]) continue;
    if (cull) {
      const glm::vec3 centre = (worldPos[a] + worldPos[b] + worldPos[c]) / 3.0f;
      const glm::vec3 n = worldNormal[a] + worldNormal[b] + worldNormal[c];
      // Facing is judged by the summed vertex normals, not by the winding of the corners.
      if (glm::dot(n, eye.position - centre) < 0.0f) continue;
    }
    const float own = (depth[a] + depth[b] + depth[c]) / 3.0f;
    ++lastTriangles_;
    if (toCache) {
      for (uint32_t k : {a, b, c}) {
        const glm::vec2 p = painter.letterbox().ToPixel(ui[k]);
        freshTris_.push_back({{p.x, p.y}, col[k], {0, 0}});
      }
      freshVisible_.push_back(member | static_cast<uint32_t>(t));
      freshDepths_.push_back(own);
      // In its place in the order; AddPlanet gives it the depth the texture was drawn with.
      kept_.push_back(items_.size());
      items_.push_back({own, own, ItemKind::PlanetTriangle, static_cast<int>(freshDepths_.size()) - 1});
      continue;
    }
    for (uint32_t k : {a, b, c}) {
      const glm::vec2 p = painter.letterbox().ToPixel(ui[k]);
      tris_.push_back({{p.x, p.y}, col[k], {0, 0}});
    }
    // Triangles of a small mesh share the object's depth, so it is not torn apart by the large
    // surface under it.
    items_.push_back({small ? objectDepth : own, own, ItemKind::Triangle, static_cast<int>(tris_.size() / 3) - 1});
  }
}

void MeshDrawer::AddPlanet(Painter& painter) {
  if (owners_.empty()) return;
  // Whether it keeps, patches or redraws, cache_ ends up with the same triangles in the same order
  // as the fresh lists, so the indices AddMesh stored remain valid.
  Refresh(painter, owners_, freshVisible_, freshTris_, freshDepths_);
  for (size_t at : kept_) {
    Item& it = items_[at];
    const size_t k = static_cast<size_t>(it.index);
    // The cached depths, not this frame's, so that the order in the frame agrees with the order
    // inside the picture.
    it.depth = it.subDepth = cache_.depths[k];
    if (!cache_.ready()) {
      // No texture to be had: the triangles as they are.
      tris_.insert(tris_.end(), cache_.tris.begin() + static_cast<long>(k * 3), cache_.tris.begin() + static_cast<long>(k * 3 + 3));
      it.kind = ItemKind::Triangle;
      it.index = static_cast<int>(tris_.size() / 3) - 1;
    }
  }
}

// Finds what lies between the kept triangles and tells whether painting from the picture pays.
// False means that Paint draws every kept triangle singly.
bool MeshDrawer::PlanRuns(Painter& painter) {
  auto boxOf = [&](const Item& it) {
    if (it.kind == ItemKind::Triangle) return BoxOf(&tris_[it.index * 3], 3);
    const Billboard& b = boards_[it.index];
    const glm::vec2 p = painter.letterbox().ToPixel(b.rect.min), q = painter.letterbox().ToPixel(b.rect.max);
    // The y axis turns over between canvas and pixels, so the corners have to be sorted again.
    return Box{glm::min(p, q) - glm::vec2(1.0f), glm::max(p, q) + glm::vec2(1.0f)};
  };
  firstPlanet_ = SIZE_MAX;
  size_t last = 0, planet = 0;
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i].kind == ItemKind::PlanetTriangle) {
      firstPlanet_ = std::min(firstPlanet_, i);
      last = i;
      ++planet;
    }
  // What sorts between the planet's triangles, run by run, and how much of the planet would be
  // drawn again over it.
  runs_.clear();
  // Items before the first kept triangle or after the last need no repair. For P T T P P B P, with
  // P a kept triangle, the runs are places 1 to 2 and 5.
  for (size_t i = firstPlanet_; planet > 0 && i < last; ++i) {
    if (items_[i].kind == ItemKind::PlanetTriangle) continue;
    const Box box = boxOf(items_[i]);
    if (items_[i - 1].kind == ItemKind::PlanetTriangle) runs_.push_back({i, box});
    else runs_.back().box = {glm::min(runs_.back().box.lo, box.lo), glm::max(runs_.back().box.hi, box.hi)};
    runs_.back().end = i + 1;
  }
  // A triangle counts once for each run it touches, since it is drawn again each time; counting
  // stops as soon as the limit is passed.
  size_t redrawn = 0;
  const size_t most = static_cast<size_t>(static_cast<float>(planet) * kMostRedrawn);
  for (const Run& run : runs_) {
    for (size_t j = run.end; j <= last && redrawn <= most; ++j)
      redrawn += items_[j].kind == ItemKind::PlanetTriangle && cache_.boxes[static_cast<size_t>(items_[j].index)].Overlaps(run.box);
    if (redrawn > most) break;
  }
  return planet > 0 && redrawn <= most;
}

void MeshDrawer::Paint(Painter& painter, bool fromTexture) {
  const glm::mat4 identity(1.0f);
  size_t nextRun = 0;
  for (size_t i = 0; i < items_.size(); ++i) {
    const Item& it = items_[i];
    switch (it.kind) {
      case ItemKind::PlanetTriangle:
        if (!fromTexture) {
          painter.Triangles(nullptr, &cache_.tris[static_cast<size_t>(it.index) * 3], 3);
          break;
        }
        // The planet's triangles still to come in the order go over what came between.
        if (nextRun < runs_.size() && runs_[nextRun].end == i) DrawCacheTriangles(painter, i, runs_[nextRun++].box);
        // The whole picture goes down at the farthest kept triangle, when everything behind it has
        // been painted; the other kept triangles then need no drawing of their own.
        if (i == firstPlanet_) {
          // The copy does not go through the painter's queue, so what is waiting there must be
          // drawn first.
          painter.Flush();
          const SDL_Rect src{0, 0, cache_.area.w, cache_.area.h};
          if (cache_.surface) painter.CopyCovered(cache_.surface, cache_.area.x, cache_.area.y);
          else SDL_RenderCopy(painter.renderer(), cache_.texture, &src, &cache_.area);
        }
        break;
      case ItemKind::Triangle:
        painter.Triangles(nullptr, &tris_[it.index * 3], 3);
        break;
      case ItemKind::Billboard: {
        const Billboard& b = boards_[it.index];
        painter.Quad(b.sprite->texture.get(), identity, b.rect, {{0, 0}, {1, 1}}, b.color);
        break;
      }
    }
  }
}

// Runs after everything else and tests no depth, so a sparkle shows even when its effect is behind
// a mesh.
void MeshDrawer::DrawSparkles(Painter& painter, SpriteLibrary& sprites, const Eye& eye) {
  // Sparkles of effects in the 3D world go over it.
  const glm::mat4 identity(1.0f);
  const Sprite* spark = sprites.Get("ui/sparkle");
  ProceduralLook::Sparkle sparks[64];
  for (engine::ParticleSystem* ps : effects_) {
    if (ps->node()->isUI() || !spark) continue;
    glm::vec2 at;
    float depth;
    if (!eye.Project(ps->node()->WorldPosition(), at, depth)) continue;
    // The fixed array limits each effect to 64 sparkles.
    const int n = ProceduralLook::Sparkles(*ps, 40.0f, sparks, 64);
    for (int i = 0; i < n; ++i) {
      // Offset and size are taken as canvas units without dividing by depth, so this step does not
      // shrink sparkles with distance.
      const glm::vec2 c = at + sparks[i].offset, h(sparks[i].size * 0.5f);
      painter.Quad(spark->texture.get(), identity, {c - h, c + h}, {{0, 0}, {1, 1}},
                   {Channel(ps->color.r), Channel(ps->color.g), Channel(ps->color.b), Channel(ps->color.a * sparks[i].alpha)});
    }
  }
}

}  // namespace backend
