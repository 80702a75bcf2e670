#pragma once

namespace backend {

// SDL and its text and image libraries, started once for the process and shut at its end.
// Video and audio start only when asked for, so that headless drawing needs no display.
class SdlLibraries {
 public:
  static SdlLibraries& Instance();
  // Text and images are usable.
  bool ready() const { return ready_; }
  // False when no display (reason in SDL_GetError) or no audio device (logged) can be used.
  bool StartVideo();
  bool StartAudio();
  void StopAudio();

 private:
  SdlLibraries();
  ~SdlLibraries();
  bool ready_ = false;
  bool video_ = false;
  bool audio_ = false;
};

}  // namespace backend
