#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace game {

// Frame-by-frame animation of an image: the next sprite every `FrameInterval` seconds, wrapping.
class AnimatedSprite : public engine::Component {
 public:
  std::string SpriteNamePrefix;
  float FrameInterval = 0.1f;
  engine::Image* Image = nullptr;  // its own image when unset
  engine::Node* obj = nullptr;
  bool KeepNativeSize = false;
  std::vector<std::string> Sprites;
  // The size a sprite is shown at with KeepNativeSize; the image's size when absent.
  std::vector<float> NativeSizes;

  void Start() override;
  void Update() override;
  int current() const { return _curIndex; }

 private:
  void ShowCurrent();
  float _elapsed = 0;
  int _curIndex = 0;
  int _maxIndex = 0;
};

}  // namespace game
