#pragma once
#include <SDL.h>

#include <vector>

#include "backend/sdl/Painter.h"
#include "backend/sdl/SpriteLibrary.h"

namespace engine {
class Engine;
}

namespace backend {

// The 3D world through the main camera: every active MeshRenderer's triangles, lit from one
// direction and culled where they face away, sprite billboards and the sparkles of 3D particle
// systems, all sorted back to front and drawn with SDL_RenderGeometry. There is no depth buffer:
// the largest meshes (the planet) sort triangle by triangle, while each small object (a rock, a
// ring, a cloud, a runner) sorts as a whole by its nearest point, so that what stands on the
// planet's surface is drawn over the surface beneath it.
//
// Smoothly shaded triangles are the software renderer's slowest work, and the planet is most of
// them: it is drawn into a texture of its own and that texture is reused while the planet has
// moved less than kStalePixels since (it turns a couple of degrees a second). A frame drawn from
// the texture is the frame the planet's triangles would give at that turn: what sorts between
// its triangles is drawn over the texture and the planet's nearer triangles over it again.
class MeshDrawer {
 public:
  // How far any corner of the planet may have moved on screen before its texture is redrawn.
  static constexpr float kStalePixels = 1.0f;
  static constexpr int kStaleColour = 2;
  // When more of the planet's triangles than this share would be drawn again over what sorts
  // between them (clouds in front of it), the frame draws them all as they come instead.
  static constexpr float kMostRedrawn = 0.2f;

  ~MeshDrawer();
  void Draw(engine::Engine& engine, Painter& painter, SpriteLibrary& sprites);
  int lastTriangles() const { return lastTriangles_; }
  // Times the planet's texture was drawn; for tests and benchmarks.
  long cacheRedraws() const { return cacheRedraws_; }

 private:
  struct Item {
    float depth;     // of the object: small things on a big mesh sort as a whole
    float subDepth;  // of the triangle itself, inside its object
    int kind;        // 0 triangle, 1 billboard, 2 triangle of the cached planet
    int index;
  };
  struct Box {
    glm::vec2 lo, hi;
    bool Overlaps(const Box& o) const { return lo.x < o.hi.x && o.lo.x < hi.x && lo.y < o.hi.y && o.lo.y < hi.y; }
  };
  // The planet as last drawn into its texture: triangles in output pixels.
  struct Cache {
    const void* owner = nullptr;  // the mesh renderer drawn
    std::vector<uint32_t> visible;  // first index of each triangle drawn
    std::vector<SDL_Vertex> tris;
    std::vector<float> depths;
    std::vector<Box> boxes;  // of each triangle
    SDL_Texture* texture = nullptr;
    SDL_Rect area{0, 0, 0, 0};  // of the texture, in output pixels
  };
  // Keeps the cache when `fresh` is close enough to it; otherwise takes `fresh` and redraws.
  void Refresh(Painter& painter, const void* owner, std::vector<uint32_t>& visible, std::vector<SDL_Vertex>& fresh,
               std::vector<float>& depths);
  void DrawCacheTriangles(Painter& painter, size_t from, const Box& over);
  // Between the planet's first and last triangle in the order: runs of other things, each with
  // the box it covers and where it ends.
  struct Run {
    size_t end;  // the planet triangle after it
    Box box;
  };
  std::vector<Run> runs_;
  static Box BoxOf(const SDL_Vertex* v, int n);
  struct Billboard {
    const Sprite* sprite;
    engine::Rect rect;  // UI units
    SDL_Color color;
  };
  std::vector<SDL_Vertex> tris_;
  std::vector<Billboard> boards_;
  std::vector<Item> items_;
  Cache cache_;
  std::vector<uint32_t> freshVisible_;
  std::vector<SDL_Vertex> freshTris_;
  std::vector<float> freshDepths_;
  int lastTriangles_ = 0;
  long cacheRedraws_ = 0;
};

}  // namespace backend
