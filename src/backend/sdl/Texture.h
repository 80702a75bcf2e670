#pragma once
#include <SDL.h>

#include <utility>

#include "backend/sdl/Bitmap.h"

namespace backend {

// An SDL texture with its size, freed with its owner.
class Texture {
 public:
  Texture() = default;
  ~Texture() { Reset(); }
  Texture(Texture&& o) noexcept : tex_(std::exchange(o.tex_, nullptr)), w_(o.w_), h_(o.h_) {}
  Texture& operator=(Texture&& o) noexcept {
    if (this != &o) {
      Reset();
      tex_ = std::exchange(o.tex_, nullptr);
      w_ = o.w_;
      h_ = o.h_;
    }
    return *this;
  }
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // An alpha-blended, smoothly scaled texture of the bitmap; empty (and one log line) on failure.
  static Texture FromBitmap(SDL_Renderer* renderer, const Bitmap& bitmap);
  // The surface's pixels as a bitmap, whatever its format.
  static Bitmap ToBitmap(SDL_Surface* surface);

  SDL_Texture* get() const { return tex_; }
  explicit operator bool() const { return tex_ != nullptr; }
  int width() const { return w_; }
  int height() const { return h_; }

 private:
  void Reset() {
    if (tex_) SDL_DestroyTexture(tex_);
    tex_ = nullptr;
  }
  SDL_Texture* tex_ = nullptr;
  int w_ = 0, h_ = 0;
};

}  // namespace backend
