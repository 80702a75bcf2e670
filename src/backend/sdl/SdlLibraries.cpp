/*
 * Starts SDL and its helper libraries in the constructor of a process-wide instance, and shuts
 * them down in its destructor. Video and audio are separate subsystems, each with a flag that
 * makes a repeated start return at once.
 */
#include "backend/sdl/SdlLibraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <string>

#include "engine/Log.h"

namespace backend {

SdlLibraries& SdlLibraries::Instance() {
  static SdlLibraries libs;
  return libs;
}

SdlLibraries::SdlLibraries() {
  if (SDL_Init(0) != 0) {
    engine::Log(std::string("sdl: cannot start: ") + SDL_GetError());
    return;
  }
  if (TTF_Init() != 0) {
    engine::Log(std::string("sdl: cannot start the font library: ") + TTF_GetError());
    return;
  }
  // Without PNG support this only logs: ready_ still becomes true, since fonts work.
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) engine::Log(std::string("sdl: no PNG support: ") + IMG_GetError());
  ready_ = true;
}

SdlLibraries::~SdlLibraries() {
  StopAudio();
  IMG_Quit();
  if (TTF_WasInit()) TTF_Quit();
  SDL_Quit();
}

bool SdlLibraries::StartVideo() {
  if (video_) return true;
  // The caller tells the player; SDL_GetError keeps the reason.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
  video_ = true;
  return true;
}

bool SdlLibraries::StartAudio() {
  if (audio_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    engine::Log(std::string("sdl: no sound: ") + SDL_GetError());
    return false;
  }
  audio_ = true;
  return true;
}

// Clearing the flag lets a later StartAudio start the subsystem again.
void SdlLibraries::StopAudio() {
  if (!audio_) return;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  audio_ = false;
}

}  // namespace backend
