#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/Component.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace game {

// The glowing free-animal object: glows strongest while empty and dimmest when full; a merge or a
// free egg shakes it for a moment.
class FlashBloom : public engine::Component {
 public:
  engine::Node* meshObj = nullptr;   // the glowing object
  engine::Node* shakeTrans = nullptr;  // the node that shakes; its own node when unset
  std::vector<engine::Image*> materials;
  static inline float GlowFactor = 10;
  static inline float maxGlow = 10;
  static inline float minGlow = 1;
  static inline float shakeBeginTime = 0.2f;
  static inline float shakeTime = 0;
  float shakeAmount = 1;
  float decreaseFactor = 1;
  glm::vec3 originalPos{0};
  static inline bool phoneShake = true;

  void Start() override;
  void Update() override;

  static void SetProgress(float fill);
  static bool Canshake();
  static void SetShake();
  static void SetPhoneShake();
};

}  // namespace game
