/*
 * Steps an image through a list of sprite names by elapsed time. Start settles the image and the
 * frame count that Update and ShowCurrent then rely on.
 */
#include "game/presentation/effects/AnimatedSprite.h"

#include "engine/Node.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"

namespace game {

void AnimatedSprite::Start() {
  if (!Image) Image = (obj ? obj : node())->GetComponent<engine::Image>();
  // Without an explicit list the prefix names the frames: prefix0, prefix1, ...
  if (Sprites.empty() && !SpriteNamePrefix.empty())
    for (int i = 0; i < 8; ++i) Sprites.push_back(SpriteNamePrefix + std::to_string(i));
  // Counted once, so code that changes `Sprites` later must keep at least this many entries.
  _maxIndex = static_cast<int>(Sprites.size());
  if (_curIndex >= _maxIndex) _curIndex = 0;
  ShowCurrent();
}

void AnimatedSprite::Update() {
  // An interval of zero or less would keep the loop below from ending.
  if (_maxIndex == 0 || FrameInterval <= 0) return;
  _elapsed += engine::Time::deltaTime;
  bool changed = false;
  // A slow frame may skip sprites: 0.25 seconds at an interval of 0.1 advances two and carries
  // 0.05 over.
  while (_elapsed >= FrameInterval) {
    _elapsed -= FrameInterval;
    _curIndex = (_curIndex + 1) % _maxIndex;
    changed = true;
  }
  if (changed) ShowCurrent();
}

void AnimatedSprite::ShowCurrent() {
  if (!Image || _maxIndex == 0) return;
  Image->sprite = Sprites[_curIndex];
  if (KeepNativeSize && _curIndex < static_cast<int>(NativeSizes.size()) && NativeSizes[_curIndex] > 0)
    Image->node()->SetSize({NativeSizes[_curIndex], NativeSizes[_curIndex]});
}

}  // namespace game
