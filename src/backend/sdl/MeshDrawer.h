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
class MeshDrawer {
 public:
  void Draw(engine::Engine& engine, Painter& painter, SpriteLibrary& sprites);
  int lastTriangles() const { return lastTriangles_; }

 private:
  struct Item {
    float depth;     // of the object: small things on a big mesh sort as a whole
    float subDepth;  // of the triangle itself, inside its object
    int kind;        // 0 triangle, 1 billboard
    int index;
  };
  struct Billboard {
    const Sprite* sprite;
    engine::Rect rect;  // UI units
    SDL_Color color;
  };
  std::vector<SDL_Vertex> tris_;
  std::vector<Billboard> boards_;
  std::vector<Item> items_;
  int lastTriangles_ = 0;
};

}  // namespace backend
