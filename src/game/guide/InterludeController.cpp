/*
 * Runs the interlude between two eras. Awake takes over the main camera's pose and the old planet
 * from EvolutionHost, Start switches on the era's effects and starts the story, and Update turns
 * the planet meanwhile. The story's end and the skip button both lead to Finish, which hands
 * control back to the host once.
 */
#include "game/guide/InterludeController.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "game/guide/DialogBox.h"
#include "game/guide/EvolutionHost.h"
#include "game/guide/InterludeEffect.h"
#include "game/presentation/Localization.h"
#include "game/state/DataManager.h"

namespace game {

namespace {
InterludeController* gInstance = nullptr;
}

InterludeController* InterludeController::Instance() { return gInstance; }

void InterludeController::Awake() {
  gInstance = this;
  era = DataManager::CurEra();
  EvolutionHost* host = EvolutionHost::current;
  if (!host) return;
  if (Camera && Camera->node()) {
    const glm::mat4 m = host->MainCameraWorld();
    // Column 3 of the matrix is the translation, and the upper 3x3 gives the rotation, which holds
    // as long as the main camera is not scaled.
    Camera->node()->localPosition = glm::vec3(m[3]);
    Camera->node()->localRotation = glm::quat_cast(glm::mat3(m));
  }
  planet_ = host->TakePlanet();
  // Moved under this scene, the planet goes when the interlude is unloaded.
  if (planet_ && PlanetHolder) planet_->SetParent(PlanetHolder, true);
}

void InterludeController::Start() {
  // An era of 0 wraps to a huge index, which the size check below rejects.
  const size_t index = static_cast<size_t>(era - 1);
  if (index < Effects.size())
    for (engine::Node* fx : Effects[index].Effects)
      if (fx) fx->SetActive(true);
  std::vector<InterludeEffect*> extra;
  for (engine::Scene* scene : engine::Engine::Instance().scenes()) scene->root()->GetComponentsInChildren(extra, true);
  for (InterludeEffect* e : extra)
    for (engine::Node* fx : e->Effects)
      if (fx) fx->SetActive(true);
  lines_ = StartRoutine(PlayLines());
}

void InterludeController::Update() {
  if (!planet_) return;
  const glm::quat spin = glm::angleAxis(glm::radians(kSpinDegreesPerSecond * engine::Time::deltaTime), glm::vec3(0, 1, 0));
  // Multiplying from the left turns the planet about its parent's vertical axis, so a tilted
  // planet keeps its tilt.
  planet_->localRotation = spin * planet_->localRotation;
}

float InterludeController::ReadingSeconds(const std::string& text) {
  // Characters, not bytes: a Chinese line is as long to read as its signs.
  size_t chars = 0;
  // In UTF-8, continuation bytes have the form 10xxxxxx and are not counted, so a three-byte
  // Chinese sign adds 1, as a Latin letter does.
  for (unsigned char c : text) chars += (c & 0xC0) != 0x80 ? 1 : 0;
  return std::max(kLineAtLeast, 1.0f + kSecondsPerCharacter * static_cast<float>(chars));
}

// Each line stays until it can have been read, or until a tap; the era changes once the last
// line is through, with Skip there all along.
engine::Routine InterludeController::PlayLines() {
  const size_t index = static_cast<size_t>(era - 1);
  if (index < Effects.size() && Dialog && !Effects[index].DialogConfigs.empty()) {
    Dialog->tapsEnabled = true;
    Dialog->onTapFinished = [this] { tapped_ = true; };
    for (const DialogConfig& line : Effects[index].DialogConfigs) {
      Dialog->Show(line);
      // Cleared for each line, or the tap that ended one line would end the next at once.
      tapped_ = false;
      // The longer of the two times wins, so DialogInterval is a lower limit. The count starts
      // when the line is shown and includes the typing.
      const float stay = std::max(DialogInterval, ReadingSeconds(Localization::GetTextValue(line.DialogTag)));
      for (float shown = 0; shown < stay && !tapped_; shown += engine::Time::deltaTime) co_await engine::WaitFrames{1};
    }
    Dialog->onTapFinished = nullptr;
    Dialog->Close();
  } else {
    co_await engine::WaitSeconds{kSkipShownFor};
  }
  co_await engine::WaitSeconds{kExitAfterSkipHidden};
  Finish();
}

void InterludeController::Skip() {
  // Stopped first, so that the story cannot go on to show another line after the box is closed.
  StopRoutine(lines_);
  if (Dialog) {
    Dialog->onTapFinished = nullptr;
    Dialog->Close();
  }
  Finish();
}

void InterludeController::Finish() {
  if (finished_) return;
  // Set before the host is called, so a second call, such as another tap on skip, does nothing.
  finished_ = true;
  if (EvolutionHost* host = EvolutionHost::current) host->FinishEvolve();
  else engine::Log("Interlude: no main scene to enter the next era");
}

void InterludeController::OnDestroy() {
  StopAllRoutines();
  // Clears the pointer only if it is still this one, so a newer controller stays registered.
  if (gInstance == this) gInstance = nullptr;
}

}  // namespace game
