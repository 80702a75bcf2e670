#include "game/challenges/runner/Gamemanager.h"

#include "game/challenges/runner/RunnerSave.h"
#include "game/presentation/SoundManager.h"

namespace game::runner {

namespace {
Gamemanager* g_instance = nullptr;
}

Gamemanager* Gamemanager::Instance() { return g_instance; }

void Gamemanager::Awake() {
  g_instance = this;
  const RunnerSetUp saved = RunnerSave::Saved();
  length = saved.length;
  noAnimals = saved.noAnimals;
  // The track is laid for the saved run until the start screen sets the run up.
  course.distance = length;
  course.cap = noAnimals;
}

void Gamemanager::Start() {
  if (SoundManager* s = SoundManager::Instance()) s->PlayBGM(BGMCate::SubbleUpAnimal);
}

void Gamemanager::OnDestroy() {
  if (g_instance == this) g_instance = nullptr;
}

}  // namespace game::runner
