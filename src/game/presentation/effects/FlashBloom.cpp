/*
 * Shakes one node and fades a set of images. The glow and the shake timer are static, so other
 * code sets them without an instance, and Update turns them into position and opacity.
 */
#include "game/presentation/effects/FlashBloom.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/PreferenceStore.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "platform/Haptics.h"

namespace game {

namespace {
// Draws points in a cube and keeps the first inside the sphere, which spreads them evenly; about
// half the draws pass.
glm::vec3 RandomInUnitSphere() {
  for (;;) {
    glm::vec3 p{engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f),
                engine::Random::Range(-1.0f, 1.0f)};
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}
}  // namespace

void FlashBloom::Start() {
  if (!shakeTrans) shakeTrans = node();
  // Update writes this position back whenever no shake runs, so moving the node elsewhere has no
  // lasting effect.
  originalPos = shakeTrans->localPosition;
  materials.clear();
  if (meshObj) meshObj->GetComponentsInChildren<engine::Image>(materials, true);
  phoneShake = engine::PlayerPrefs::GetInt("PhoneShake", 1) != 0;
}

void FlashBloom::Update() {
  if (shakeTime > 0) {
    // Offsets add up from frame to frame, so the node wanders until the shake ends and it snaps
    // back.
    shakeTrans->localPosition = shakeTrans->localPosition + RandomInUnitSphere() * shakeAmount;
    shakeTime -= engine::Time::deltaTime * decreaseFactor;
  } else {
    shakeTrans->localPosition = originalPos;
  }
  // The halo is the "glow": fully opaque at factor 10, faint at factor 1.
  const float t = std::clamp((GlowFactor - minGlow) / (maxGlow - minGlow), 0.0f, 1.0f);
  // A fill of 0 gives factor 10 and opacity 1; a fill of 0.5 gives 5.5 and 0.625; a fill of 1
  // gives 1 and 0.25.
  for (auto* m : materials) m->color.a = 0.25f + 0.75f * t;
}

void FlashBloom::SetProgress(float fill) { GlowFactor = maxGlow - (maxGlow - minGlow) * fill; }

bool FlashBloom::Canshake() { return GlowFactor <= minGlow; }

void FlashBloom::SetShake() {
  shakeTime = shakeBeginTime;
  SetPhoneShake();
}

void FlashBloom::SetPhoneShake() {
  if (phoneShake) platform::Haptics::Vibrate();
}

}  // namespace game
