#pragma once
#include <SDL.h>

#include <vector>

#include "backend/sdl/Painter.h"
#include "backend/sdl/SpriteLibrary.h"

namespace engine {
class Engine;
class MeshRenderer;
class ParticleSystem;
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
// its triangles is drawn over the texture and the planet's nearer triangles over it again. The
// other large meshes that turn with it (its mists) are kept in the same texture where the frame
// writes triangles straight; a few triangles turning towards or away from the eye mend the
// texture round them rather than redraw it.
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
  // Times it was mended round a few triangles that came or went instead.
  long cachePatches() const { return cachePatches_; }

 private:
  enum class ItemKind {
    Triangle,        // index into tris_
    Billboard,       // index into boards_
    PlanetTriangle,  // index of a triangle of the planet's texture, into cache_
  };
  struct Item {
    float depth;     // of the object: small things on a big mesh sort as a whole
    float subDepth;  // of the triangle itself, inside its object
    ItemKind kind;
    int index;
  };
  // The main camera's view of the world for one frame.
  struct Eye {
    glm::mat4 view, proj;
    glm::vec3 position;
    float halfW, halfH;  // half the canvas, in UI units
    float nearClip;
    // UI units of a world point and its depth; false behind the camera.
    bool Project(const glm::vec3& world, glm::vec2& ui, float& depth) const;
  };
  struct Box {
    glm::vec2 lo, hi;
    bool Overlaps(const Box& o) const { return lo.x < o.hi.x && o.lo.x < hi.x && lo.y < o.hi.y && o.lo.y < hi.y; }
  };
  // The planet as last drawn into its texture: triangles in output pixels.
  struct Cache {
    std::vector<const void*> owners;  // the mesh renderers drawn, the planet's first
    std::vector<uint32_t> visible;    // of each triangle drawn: its owner (top byte) and first index
    std::vector<SDL_Vertex> tris;
    std::vector<float> depths;
    std::vector<Box> boxes;  // of each triangle
    SDL_Texture* texture = nullptr;
    // Instead of the texture where the frame is written straight: drawn and copied by our own
    // fills, the same pixels without a render target.
    SDL_Surface* surface = nullptr;
    SDL_Rect area{0, 0, 0, 0};  // of the texture, in output pixels
    bool ready() const { return texture || surface; }
  };
  // The stages of a frame, in order.
  // Every mesh renderer and 3D effect of the loaded scenes, with the renderers' world radii.
  void Collect(engine::Engine& engine);
  // The renderer drawn through the texture, or none.
  const void* PickPlanet(Painter& painter) const;
  // One item for a billboard; one per visible triangle of a mesh, back faces culled.
  void AddBillboard(const engine::MeshRenderer& r, float radius, const Eye& eye, SpriteLibrary& sprites);
  // Whether a mesh is kept in the planet's texture with it (the planet itself among them).
  bool Joins(const engine::MeshRenderer& r, float radius, const void* planet) const;
  // A kept mesh's triangles go to the texture's list (see-through ones too when the frame writes
  // triangles `straight`); AddPlanet then makes their items.
  void AddMesh(const engine::MeshRenderer& r, float radius, const Eye& eye, bool kept, bool straight, Painter& painter);
  void AddPlanet(Painter& painter);
  // After the sort: the runs between the planet's triangles; whether the planet comes from its
  // texture this frame.
  bool PlanRuns(Painter& painter);
  void Paint(Painter& painter, bool fromTexture);
  void DrawSparkles(Painter& painter, SpriteLibrary& sprites, const Eye& eye);

  // Keeps the cache when `fresh` is close enough to it; otherwise takes `fresh` and redraws.
  void Refresh(Painter& painter, std::vector<const void*>& owners, std::vector<uint32_t>& visible, std::vector<SDL_Vertex>& fresh,
               std::vector<float>& depths);
  // Keeps the texture when only a few triangles came or went, drawing again round them alone;
  // false when a new texture is needed.
  bool Patch(Painter& painter, const std::vector<uint32_t>& visible, const std::vector<SDL_Vertex>& fresh,
             const std::vector<float>& depths);
  struct PatchWork {
    std::vector<uint32_t> visible, order;
    std::vector<SDL_Vertex> tris, shifted;
    std::vector<float> depths;
    std::vector<Box> changed;
  } patch_;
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
  std::vector<engine::MeshRenderer*> renderers_;
  std::vector<engine::ParticleSystem*> effects_;
  std::vector<float> radii_;  // of each renderer
  float smallLimit_ = 0;      // radius under which an object sorts as a whole
  size_t firstPlanet_ = 0;    // the planet's first item in the order
  Cache cache_;
  struct Projected {  // of one mesh's vertices
    std::vector<glm::vec2> ui;
    std::vector<float> depth;
    std::vector<char> ok;
    std::vector<SDL_Color> col;
    std::vector<glm::vec3> worldPos, worldNormal;
  } scratch_;
  std::vector<const void*> owners_;  // of this frame's triangles for the texture
  std::vector<size_t> kept_;         // their items
  std::vector<uint32_t> freshVisible_;
  std::vector<SDL_Vertex> freshTris_;
  std::vector<float> freshDepths_;
  int lastTriangles_ = 0;
  long cacheRedraws_ = 0;
  long cachePatches_ = 0;
};

}  // namespace backend
