#pragma once
#include <SDL.h>

#include "backend/sdl/Bitmap.h"
#include "engine/ScreenEffects.h"

namespace backend {

// The twirl of the finished frame, done on the CPU so that it works on the software renderer.
class TwirlPass {
 public:
  TwirlPass() = default;
  TwirlPass(const TwirlPass&) = delete;
  TwirlPass& operator=(const TwirlPass&) = delete;
  ~TwirlPass();

  // `src` twirled: each pixel takes the colour found at its offset from the centre, turned.
  static Bitmap Apply(const Bitmap& src, const engine::ScreenEffects::Twirl& twirl);
  // Reads the frame back, twirls it and draws it over the frame.
  void Run(SDL_Renderer* renderer, const engine::ScreenEffects::Twirl& twirl);

 private:
  SDL_Texture* frame_ = nullptr;
  int w_ = 0, h_ = 0;
};

}  // namespace backend
