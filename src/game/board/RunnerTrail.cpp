/*
 * Records where a runner has been and shapes those points into a ribbon mesh with two vertices per
 * point. Start moves the node into the planet's space with an identity transform, so the runner's
 * local positions serve directly as mesh coordinates. LateUpdate then records a point once the
 * runner has gone far enough and calls Rebuild. The point and frame lists run in parallel, so an
 * insertion or removal in one must be matched in the other.
 */
#include "game/board/RunnerTrail.h"

#include "engine/MeshRenderer.h"
#include "engine/Node.h"
#include "game/board/RandomTrackOnSphere.h"

namespace game {

void RunnerTrail::Start() {
  renderer_ = GetComponent<engine::MeshRenderer>();
  if (!renderer_) renderer_ = node()->AddComponent<engine::MeshRenderer>();
  // It changes as its runner moves: cheaper drawn straight than kept with the planet.
  renderer_->keepInTexture = false;
  if (!mesh_) mesh_ = std::make_shared<engine::Mesh>();
  // The renderer and the trail share one mesh object, so what Rebuild writes is what gets drawn.
  renderer_->mesh = mesh_;
  // The track is looked up through the parents, so this must come before SetParent takes the node
  // away from the runner. Without a track or a planet the trail stays attached and LateUpdate
  // records nothing.
  auto* track = node()->GetComponentInParent<RandomTrackOnSphere>();
  engine::Node* space = track ? track->Planet() : nullptr;
  if (!space) return;
  runner_ = track->node();
  detached_ = true;
  node()->SetParent(space, false);
  node()->localPosition = glm::vec3(0.0f);
  node()->localRotation = glm::quat(1, 0, 0, 0);
  node()->localScale = glm::vec3(1.0f);
}

void RunnerTrail::SetColors(engine::Color start, engine::Color end) {
  startColor = start;
  endColor = end;
  // Before Start there is no mesh; the stored colours are picked up by the first Rebuild that has
  // two points.
  if (mesh_) Rebuild();
}

void RunnerTrail::LateUpdate() {
  engine::Node* runner = runner_.get();
  if (!detached_) return;
  // Once detached, the trail no longer goes down with the runner's subtree, so it has to remove
  // itself.
  if (!runner || runner->destroyed()) {
    if (!node()->destroyed()) node()->Destroy();
    return;
  }
  const glm::vec3 here = runner->localPosition;
  if (!points_.empty()) {
    const glm::vec3 d = here - points_.front();
    // The distance is compared squared: with minStep 2, a move counts from a squared length of 4.
    if (glm::dot(d, d) < minStep * minStep) return;
  }
  points_.insert(points_.begin(), here);
  // The new frame starts unmade, which makes Rebuild work it out.
  frames_.insert(frames_.begin(), Frame{});
  if (static_cast<int>(points_.size()) > maxPoints) {
    points_.pop_back();
    frames_.pop_back();
  }
  Rebuild();
}

void RunnerTrail::Rebuild() {
  if (!mesh_) return;
  const int n = static_cast<int>(points_.size());
  // One point spans no strip. Resetting shapedFor_ makes the next real strip build its colours and
  // triangles anew.
  if (n < 2) {
    mesh_->positions.clear();
    mesh_->normals.clear();
    mesh_->colors.clear();
    mesh_->indices.clear();
    shapedFor_ = 0;
    return;
  }
  const size_t verts = static_cast<size_t>(2 * n);
  mesh_->positions.resize(verts);
  mesh_->normals.resize(verts);
  // The fade and the strip's triangles follow the number of points alone: made again only when
  // it or the colours change, not at each recorded point.
  if (shapedFor_ != n || shapedColors_[0] != startColor || shapedColors_[1] != endColor) {
    shapedFor_ = n;
    shapedColors_[0] = startColor;
    shapedColors_[1] = endColor;
    mesh_->colors.resize(verts);
    mesh_->indices.clear();
    for (int i = 0; i < n; ++i) {
      // Runs from 0 at the runner to 1 at the tail; n is at least 2 here, so the divisor is never
      // zero.
      const float k = static_cast<float>(i) / static_cast<float>(n - 1);
      const engine::Color c{startColor.r + (endColor.r - startColor.r) * k,
                            startColor.g + (endColor.g - startColor.g) * k,
                            startColor.b + (endColor.b - startColor.b) * k,
                            startColor.a + (endColor.a - startColor.a) * k};
      mesh_->colors[2 * i] = mesh_->colors[2 * i + 1] = c;
      if (i + 1 < n) {
        const uint32_t a = static_cast<uint32_t>(2 * i);
        // Two triangles join this point's vertex pair to the next one's. For i = 1 they are 2, 4,
        // 3 and 3, 4, 5.
        mesh_->indices.insert(mesh_->indices.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
      }
    }
  }
  for (int i = 0; i < n; ++i) {
    const glm::vec3 p = points_[i];
    // A point keeps its up and side while it keeps its neighbour: only the newest and the last
    // (whose neighbour is the one before it) are worked out again.
    Frame& frame = frames_[static_cast<size_t>(i)];
    if (!frame.made || i == 0 || i + 1 == n) {
      // The last point has no older neighbour and looks to the newer one instead. Both forms point
      // towards the runner, so the side does not flip at the tail.
      const glm::vec3 along = i + 1 < n ? points_[i] - points_[i + 1] : points_[i - 1] - points_[i];
      // The length tests here and on the side keep normalize away from near-zero vectors, which
      // would put NaN into the mesh.
      frame.up = glm::dot(p, p) > 1e-12f ? glm::normalize(p) : glm::vec3(0, 1, 0);
      frame.side = glm::cross(along, frame.up);
      frame.side = glm::dot(frame.side, frame.side) > 1e-12f ? glm::normalize(frame.side) : glm::vec3(1, 0, 0);
      frame.made = true;
    }
    const glm::vec3 up = frame.up, side = frame.side;
    const float k = static_cast<float>(i) / static_cast<float>(n - 1);
    // The ribbon narrows to 30 percent at the tail: a width of 4 gives a half width of 2 at the
    // runner and 0.6 at the end.
    const float half = width * 0.5f * (1.0f - 0.7f * k);
    mesh_->positions[2 * i] = p + side * (half * -1.0f) + up * 0.4f;
    mesh_->positions[2 * i + 1] = p + side * (half * 1.0f) + up * 0.4f;
    mesh_->normals[2 * i] = mesh_->normals[2 * i + 1] = up;
  }
}

}  // namespace game
