#include "backend/sdl/MeshDrawer.h"

#include <algorithm>

#include "backend/sdl/ProceduralLook.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleSystem.h"

namespace backend {

namespace {
const glm::vec3 kLight = glm::normalize(glm::vec3(-0.4f, 0.7f, 0.6f));
constexpr float kAmbient = 0.45f, kDiffuse = 0.7f;
// Objects smaller than this share of the largest mesh sort as a whole.
constexpr float kSmallShare = 0.35f;

}  // namespace

void MeshDrawer::Draw(engine::Engine& engine, Painter& painter, SpriteLibrary& sprites) {
  lastTriangles_ = 0;
  engine::Camera* cam = engine::Camera::Main();
  if (!cam || !cam->isActiveAndEnabled()) return;
  const glm::mat4 view = cam->View(), proj = cam->Projection();
  const glm::vec3 eye = cam->node()->WorldPosition();
  const float halfW = engine::kCanvasWidth * 0.5f, halfH = engine::CanvasHeight() * 0.5f;
  tris_.clear();
  boards_.clear();
  items_.clear();

  std::vector<engine::MeshRenderer*> renderers;
  std::vector<engine::ParticleSystem*> effects;
  for (engine::Scene* s : engine.scenes()) {
    s->root()->GetComponentsInChildren(renderers);
    s->root()->GetComponentsInChildren(effects);
  }
  // Canvas units of the UI world for a point of the 3D world; false behind the camera.
  auto project = [&](const glm::vec3& world, glm::vec2& ui, float& depth) {
    const glm::vec4 v = view * glm::vec4(world, 1.0f);
    depth = -v.z;
    if (depth <= cam->nearClip) return false;
    const glm::vec4 c = proj * v;
    ui = {c.x / c.w * halfW, c.y / c.w * halfH};
    return true;
  };

  // World bounding radii, to tell the big meshes from the small things on them.
  auto radiusOf = [](const engine::MeshRenderer& r, const glm::mat4& model) {
    const float scale = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                                  glm::length(glm::vec3(model[2]))});
    if (!r.mesh) return r.billboardSize * 0.5f * scale;
    float far = 0.0f;
    for (const glm::vec3& p : r.mesh->positions) far = std::max(far, glm::length(p));
    return far * scale;
  };
  std::vector<float> radii(renderers.size(), 0.0f);
  float largest = 0.0f;
  for (size_t i = 0; i < renderers.size(); ++i)
    if (renderers[i]->isActiveAndEnabled())
      largest = std::max(largest, radii[i] = radiusOf(*renderers[i], renderers[i]->node()->WorldMatrix()));
  const float smallLimit = largest * kSmallShare;

  for (size_t ri = 0; ri < renderers.size(); ++ri) {
    engine::MeshRenderer* r = renderers[ri];
    if (!r->isActiveAndEnabled()) continue;
    engine::Node* node = r->node();
    const glm::mat4 model = node->WorldMatrix();
    const float radius = radii[ri];
    const bool small = radius < smallLimit;
    const float objectDepth = -(view * model[3]).z - radius;
    if (!r->billboardSprite.empty()) {
      const Sprite* sp = sprites.Get(r->billboardSprite);
      glm::vec2 ui;
      float depth;
      if (!sp || !project(glm::vec3(model[3]), ui, depth)) continue;
      float alpha = 1.0f;
      glm::mat4 look = ProceduralLook::Around(*node, alpha);
      // World size at that depth in canvas units: the projection's vertical scale.
      const float size = r->billboardSize * proj[1][1] * halfH / depth * glm::length(glm::vec3(model[1]));
      const float aspect = sp->size.y > 0 ? sp->size.x / sp->size.y : 1.0f;
      glm::vec2 half(size * 0.5f * std::min(aspect, 1.0f), size * 0.5f / std::max(aspect, 1.0f));
      glm::vec2 centre = glm::vec2(look[3]) + ui;
      half *= glm::length(glm::vec2(look[0]));
      const SDL_Color c{Channel(r->tint.r), Channel(r->tint.g), Channel(r->tint.b), Channel(r->tint.a * alpha)};
      boards_.push_back({sp, {centre - half, centre + half}, c});
      items_.push_back({small ? objectDepth : depth, depth, 1, static_cast<int>(boards_.size()) - 1});
      continue;
    }
    if (!r->mesh) continue;
    const engine::Mesh& mesh = *r->mesh;
    const glm::mat3 normalMat = glm::transpose(glm::inverse(glm::mat3(model)));
    const size_t nv = mesh.positions.size();
    std::vector<glm::vec2> ui(nv);
    std::vector<float> depth(nv);
    std::vector<char> ok(nv);
    std::vector<SDL_Color> col(nv);
    std::vector<glm::vec3> worldPos(nv), worldNormal(nv);
    for (size_t i = 0; i < nv; ++i) {
      worldPos[i] = glm::vec3(model * glm::vec4(mesh.positions[i], 1.0f));
      ok[i] = project(worldPos[i], ui[i], depth[i]);
      const glm::vec3 n = i < mesh.normals.size() ? glm::normalize(normalMat * mesh.normals[i]) : glm::vec3(0.0f);
      worldNormal[i] = n;
      const float light = i < mesh.normals.size() ? kAmbient + kDiffuse * std::max(0.0f, glm::dot(n, kLight)) : 1.0f;
      const engine::Color base = i < mesh.colors.size() ? mesh.colors[i] : engine::Color{};
      col[i] = {Channel(base.r * r->tint.r * light), Channel(base.g * r->tint.g * light), Channel(base.b * r->tint.b * light),
                Channel(base.a * r->tint.a)};
    }
    const bool cull = !mesh.normals.empty();
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
      const uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
      if (a >= nv || b >= nv || c >= nv || !ok[a] || !ok[b] || !ok[c]) continue;
      if (cull) {
        const glm::vec3 centre = (worldPos[a] + worldPos[b] + worldPos[c]) / 3.0f;
        const glm::vec3 n = worldNormal[a] + worldNormal[b] + worldNormal[c];
        if (glm::dot(n, eye - centre) < 0.0f) continue;
      }
      for (uint32_t k : {a, b, c}) {
        const glm::vec2 p = painter.letterbox().ToPixel(ui[k]);
        tris_.push_back({{p.x, p.y}, col[k], {0, 0}});
      }
      const float own = (depth[a] + depth[b] + depth[c]) / 3.0f;
      items_.push_back({small ? objectDepth : own, own, 0, static_cast<int>(tris_.size() / 3) - 1});
      ++lastTriangles_;
    }
  }

  std::stable_sort(items_.begin(), items_.end(), [](const Item& x, const Item& y) {
    return x.depth != y.depth ? x.depth > y.depth : x.subDepth > y.subDepth;
  });
  const glm::mat4 identity(1.0f);
  for (const Item& it : items_) {
    if (it.kind == 0) {
      painter.Triangles(nullptr, &tris_[it.index * 3], 3);
    } else {
      const Billboard& b = boards_[it.index];
      painter.Quad(b.sprite->texture.get(), identity, b.rect, {{0, 0}, {1, 1}}, b.color);
    }
  }

  // Sparkles of effects in the 3D world go over it.
  const Sprite* spark = sprites.Get("ui/sparkle");
  ProceduralLook::Sparkle sparks[64];
  for (engine::ParticleSystem* ps : effects) {
    if (ps->node()->isUI() || !spark) continue;
    glm::vec2 at;
    float depth;
    if (!project(ps->node()->WorldPosition(), at, depth)) continue;
    const int n = ProceduralLook::Sparkles(*ps, 40.0f, sparks, 64);
    for (int i = 0; i < n; ++i) {
      const glm::vec2 c = at + sparks[i].offset, h(sparks[i].size * 0.5f);
      painter.Quad(spark->texture.get(), identity, {c - h, c + h}, {{0, 0}, {1, 1}},
                   {Channel(ps->color.r), Channel(ps->color.g), Channel(ps->color.b), Channel(ps->color.a * sparks[i].alpha)});
    }
  }
}

}  // namespace backend
