#include "backend/sdl/ProceduralLook.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <numbers>
#include <string>
#include <string_view>

#include "engine/Animator.h"
#include "engine/AnimatorMotions.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"

namespace backend {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
// A trigger shows for this long after it was set; then the state's own look returns.
constexpr float kTriggerSeconds = 0.6f;

// `trigger`: a one-off cue, whose look must end where it began.
ProceduralLook::Look ByName(std::string name, float t, bool trigger) {
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  ProceduralLook::Look l;
  using engine::Motion;
  const Motion motion = engine::AnimatorMotions::Of(name);
  if (motion == Motion::Shake) {
    l.offset.x = std::sin(t * 45.0f) * 6.0f * std::max(0.3f, 1.0f - t);
  } else if (motion == Motion::Fade) {
    // A state stays faded out; a trigger only dips.
    if (trigger) l.scale = 1.0f - 0.1f * std::sin(std::clamp(t / 0.3f, 0.0f, 1.0f) * kPi);
    else l.alpha = std::clamp(1.0f - t / 0.4f, 0.0f, 1.0f);
  } else if (motion == Motion::Show) {
    const float k = std::clamp(t / 0.3f, 0.0f, 1.0f);
    l.scale = 0.6f + 0.4f * k + std::sin(k * kPi) * 0.15f;
    l.alpha = std::clamp(t / 0.15f, 0.0f, 1.0f);
  } else if (motion == Motion::Swell) {
    // Counters and icons that just received something swell and settle.
    const float k = std::clamp(t / 0.3f, 0.0f, 1.0f);
    l.scale = 1.0f + 0.25f * std::sin(k * kPi);
  } else if (motion == Motion::Spin) {
    l.rotation = -t * 180.0f;
  } else if (motion == Motion::Hop) {
    l.offset.y = std::abs(std::sin(t * kPi * 3.0f)) * 14.0f * std::max(0.0f, 1.0f - t / 1.5f);
  } else if (motion == Motion::Pulse) {
    l.scale = 1.0f + 0.06f * std::sin(t * 2.0f * kPi * 1.2f);
  } else if (!name.empty() && t < 0.25f) {
    // Any other change of state still shows as a small pop.
    l.scale = 1.0f + 0.08f * std::sin(t / 0.25f * kPi);
  }
  return l;
}
}  // namespace

ProceduralLook::Look ProceduralLook::Of(const engine::Animator& a) {
  if (!a.lastTrigger().empty() && a.stateTime() < kTriggerSeconds) return ByName(a.lastTrigger(), a.stateTime(), true);
  return ByName(a.state(), a.stateTime(), false);
}

glm::mat4 ProceduralLook::Around(const engine::Node& node, float& alpha) {
  glm::mat4 m(1.0f);
  for (const engine::Node* n = &node; n; n = n->parent()) {
    auto* a = n->GetComponent<engine::Animator>();
    if (!a || !a->isActiveAndEnabled()) continue;
    const Look l = Of(*a);
    alpha *= l.alpha;
    if (l.offset == glm::vec2(0.0f) && l.scale == 1.0f && l.rotation == 0.0f) continue;
    const glm::vec3 c = n->WorldPosition();
    glm::mat4 e = glm::translate(glm::mat4(1.0f), glm::vec3(glm::vec2(c) + l.offset, 0.0f));
    e = glm::rotate(e, glm::radians(l.rotation), glm::vec3(0, 0, 1));
    e = glm::scale(e, glm::vec3(l.scale, l.scale, 1.0f));
    e = glm::translate(e, glm::vec3(-glm::vec2(c), 0.0f));
    m = e * m;  // outer animators act last
  }
  return m;
}

int ProceduralLook::Sparkles(const engine::ParticleSystem& ps, float extent, Sparkle* out, int max) {
  if (!ps.isPlaying() || !ps.isActiveAndEnabled()) return 0;
  const int n = std::clamp(ps.count, 0, max);
  const float duration = std::max(ps.duration, 0.05f);
  const float spread = extent * 0.5f + 50.0f;
  for (int i = 0; i < n; ++i) {
    // Spread evenly by the golden angle; looping systems stagger their sparkles in time.
    const float angle = i * 2.39996f;
    float phase = ps.time() / duration;
    if (ps.loop) phase = std::fmod(phase + static_cast<float>(i) / std::max(n, 1), 1.0f);
    phase = std::clamp(phase, 0.0f, 1.0f);
    const float r = extent * 0.2f + spread * std::sqrt(phase) * (0.6f + 0.4f * std::fmod(i * 0.618f, 1.0f));
    out[i] = {{std::cos(angle) * r, std::sin(angle) * r}, 14.0f + 14.0f * (1.0f - phase), 1.0f - phase};
  }
  return n;
}

}  // namespace backend
