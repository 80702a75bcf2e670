#pragma once
#include <filesystem>
#include <string>

namespace engine {

class Engine;

// What the engine needs of a front end: draw a frame and, where there are pixels, save one.
class Backend {
 public:
  virtual ~Backend() = default;
  virtual void Draw(Engine& engine) = 0;
  virtual bool Screenshot(const std::filesystem::path& /*file*/) { return false; }
};

// Sound output: a handle per playing clip.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual int Play(const std::string& clip, float volume, bool loop) = 0;
  virtual void Stop(int voice) = 0;
  virtual void Pause(int voice) = 0;
  virtual void Resume(int voice) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  virtual bool IsPlaying(int voice) const = 0;
};

}  // namespace engine
