#pragma once
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "backend/sdl/Letterbox.h"
#include "engine/Node.h"

namespace backend {

// A colour channel from 0..1 to a vertex colour byte.
// Rounded half away from zero as std::lround does, without its library call: adding the half
// in double precision is exact for these values.
inline uint8_t Channel(float v) {
  return static_cast<uint8_t>(static_cast<int>(static_cast<double>(std::clamp(v, 0.0f, 1.0f) * 255.0f) + 0.5));
}

// Batches textured triangles for SDL_RenderGeometry. Positions come in UI units through a
// node's world matrix and end in output pixels through the letterbox; a texture or clip change
// flushes the batch.
class Painter {
 public:
  explicit Painter(SDL_Renderer* renderer) : renderer_(renderer) {}
  // The surface a software renderer draws into: flat triangles are then written straight.
  void SetSurface(SDL_Surface* surface) { surface_ = surface; }

  SDL_Renderer* renderer() const { return renderer_; }
  void Begin(const Letterbox& box);
  void Flush();
  const Letterbox& letterbox() const { return box_; }

  // Clip in UI units; nullptr lifts it (the canvas area stays the limit).
  void SetClip(const engine::Rect* clip);

  // A local rectangle (y up) with its texture area (v down), cut to `cut` when given.
  void Quad(SDL_Texture* tex, const glm::mat4& m, const engine::Rect& local, const engine::Rect& uv, SDL_Color c,
            const engine::Rect* cut = nullptr);
  // Nine pieces: the borders keep their size (in local units, shrunk when the rect is smaller),
  // the middle stretches. `uvBorder` is the border as fractions of the texture (left, right, top, bottom).
  void NineSlice(SDL_Texture* tex, const glm::mat4& m, const engine::Rect& local, glm::vec4 border, glm::vec4 uvBorder,
                 SDL_Color c, const engine::Rect* cut = nullptr);
  // A pie of the rect from `startDeg` (0 = right, counter-clockwise positive) sweeping `sweepDeg`.
  void Pie(SDL_Texture* tex, const glm::mat4& m, const engine::Rect& local, const engine::Rect& uv, float startDeg,
           float sweepDeg, SDL_Color c);
  // Triangles already in output pixels (meshes).
  void Triangles(SDL_Texture* tex, const SDL_Vertex* v, int count);

  // The surface this frame is written into straight (software, no target, no scale), or none.
  SDL_Surface* directSurface();
  // Copies the opaque pixels of `src` (clear or opaque only) with its top left at (x, y), as SDL
  // blends such a texture; false when the frame is not written straight.
  bool CopyCovered(const SDL_Surface* src, int x, int y);

  glm::vec2 ToPixel(const glm::mat4& m, glm::vec2 local) const;
  long drawCalls() const { return drawCalls_; }
  // Nine-sliced images drawn from their pixels kept at the size shown; for tests and benchmarks.
  long slicesFromCache() const { return slicesFromCache_; }
  // Frames a kept nine-slice stays unused before it is dropped.
  static constexpr long kSliceFrames = 120;

 private:
  void Use(SDL_Texture* tex);
  // Draws a whole texture placed 1:1 straight into the surface; false when it cannot.
  bool BlitWhole(SDL_Texture* tex, glm::vec2 topLeft, glm::vec2 bottomRight, SDL_Color c);
  // Draws the batch (the pieces of one nine-slice, from `from`) from its pixels kept at their
  // size, made once by SDL itself; false when it cannot.
  bool SliceFromCache(SDL_Texture* tex, size_t from, SDL_Color c);
  bool Keepable(const glm::mat4& m) const;
  bool FillDirectly();
  // Whether this frame's pixels may be written straight into the surface (no target texture,
  // no scale, no viewport offset), with the clip to keep to.
  bool DirectClip(SDL_Rect& clip);
  void Vertex(const glm::mat4& m, glm::vec2 local, glm::vec2 uv, SDL_Color c);

  SDL_Renderer* renderer_;
  Letterbox box_;
  SDL_Texture* texture_ = nullptr;
  std::vector<SDL_Vertex> verts_;
  std::vector<int> indices_;
  SDL_Surface* surface_ = nullptr;
  std::vector<SDL_Vertex> flat_;
  long drawCalls_ = 0;
  // The untinted pixels (RGBA) of nine-slices as SDL stretches them, by texture and pieces.
  struct Slice {
    std::vector<uint32_t> pixels;
    std::vector<uint32_t> tinted;  // premultiplied with `tint`, for a tinted blend
    SDL_Color tint{255, 255, 255, 255};
    int w = 0, h = 0;
    long lastFrame = 0;
  };
  std::unordered_map<std::string, Slice> slices_;
  std::unordered_map<std::string, long> seen_;  // not kept yet: the frame each was last drawn
  bool slicing_ = false;                        // the pieces of a nine-slice go as one
  size_t sliceBytes_ = 0;
  long frame_ = 0;
  long slicesFromCache_ = 0;
  SDL_Texture* scratch_ = nullptr;  // where a new slice is drawn
  int scratchW_ = 0, scratchH_ = 0;
 public:
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;
};

}  // namespace backend
