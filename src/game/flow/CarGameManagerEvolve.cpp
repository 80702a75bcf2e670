// The era change: the mask, the interlude, the next era's planet and the greeting.
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "game/board/BlocksManager.h"
#include "game/flow/CanvasManager.h"
#include "game/flow/CarGameManager.h"
#include "game/flow/mist/RebornController.h"
#include "game/guide/DialogBox.h"
#include "game/state/DataManager.h"
#include "game/state/ManagerUserInfo.h"

namespace game {

// Starts the era change, which then runs through callbacks: BeginEvolve leads to ShowInterlude,
// FinishEvolve to EnterNextEra and then the greeting. The evolving flag stays true from here until
// the new era has been entered, so a second request is refused.
void CarGameManager::Evolve() {
  if (evolving) {
    engine::Log("CarGameManager: the planet is already evolving");
    return;
  }
  if (DataManager::CurEra() >= DataManager::MaxEra || !DataManager::IsEraComplete()) {
    engine::Log("CarGameManager: era " + std::to_string(DataManager::CurEra()) + " cannot evolve yet");
    return;
  }
  evolving = true;
  finishing_ = false;
  // The HUD may call back after this controller is gone, so the callback holds a handle and tests
  // it.
  engine::Handle<CarGameManager> self(this);
  auto show = [self] {
    if (self) self->ShowInterlude();
  };
  if (CanvasManager* hud = canvasManager()) hud->BeginEvolve(show);
  else show();
}

void CarGameManager::ShowInterlude() {
  if (MainCamera) MainCamera->SetEnabled(false);
  ProduceBubble(false);
  if (BlocksManager* board = blocksManager()) board->ReserveAnimals();
  // The board is cut down for good; a kill from here on restarts in this era with it.
  ManagerUserInfo::SaveData();
  // Loaded on top of the main scene, which stays alive; the change then waits until FinishEvolve
  // is called.
  if (engine::Engine::Instance().LoadScene(InterludeName, engine::Engine::LoadMode::Additive)) return;
  // Without its story the era still changes: the old planet goes at once.
  engine::Log("CarGameManager: no interlude scene; the next era comes at once");
  if (engine::Node* old = TakePlanet()) old->Destroy();
  FinishEvolve();
}

// Hands the old planet over to the caller, as ShowInterlude shows by destroying it; null when
// there is none. The pointers that this class and its helpers hold into the planet are let go
// before it is returned.
engine::Node* CarGameManager::TakePlanet() {
  // The interlude shows the planet on its own: the main scene's screens step aside.
  ShowMainUi(false);
  engine::Node* old = planet;
  planet = nullptr;
  // The runners' space stays for the next planet.
  if (Sphere && old && Sphere->IsChildOf(old)) Sphere->SetParent(node()->scene()->root(), true);
  // The bubbles' objects belong to the planet's model, so these pointers would dangle once it is
  // destroyed.
  for (Bubble& b : Bubbles) b.Go = nullptr;
  if (BlocksManager* board = blocksManager()) board->InitObstacle(nullptr);
  if (RebornController* reborn = RebornController::Instance()) reborn->SetPlanet(nullptr, nullptr, nullptr);
  return old;
}

glm::mat4 CarGameManager::MainCameraWorld() const {
  return MainCamera && MainCamera->node() ? MainCamera->node()->WorldMatrix() : glm::mat4(1.0f);
}

void CarGameManager::FinishEvolve() {
  // Ignored outside an evolution and on a second call, so the era is unlocked once per evolution.
  if (!evolving || finishing_) return;
  finishing_ = true;
  engine::Handle<CarGameManager> self(this);
  auto enter = [self] {
    if (self) self->EnterNextEra();
  };
  auto done = [self] {
    if (!self) return;
    self->evolving = false;
    self->finishing_ = false;
    self->StartRoutine(self->ShowGreeting());
  };
  if (CanvasManager* hud = canvasManager()) hud->FinishEvolve(enter, done);
  else {
    enter();
    done();
  }
}

void CarGameManager::EnterNextEra() {
  CloseInterlude();
  // The era must be unlocked before CreatePlanet, which builds the current era's planet.
  // RebornController, emptied in TakePlanet, is set up again only after that planet has been
  // created.
  DataManager::UnlockEra();
  ManagerUserInfo::SaveData();
  CreatePlanet();
  if (RebornController* reborn = RebornController::Instance()) reborn->Init();
  ProduceBubble(false);
}

void CarGameManager::CloseInterlude() {
  engine::Engine::Instance().UnloadScene(InterludeName);
  if (MainCamera) MainCamera->SetEnabled(true);
  ShowMainUi(true);
}

void CarGameManager::ShowMainUi(bool shown) {
  if (shown) {
    for (auto& [root, alpha] : hiddenUi_)
      if (auto* group = root->GetComponent<engine::CanvasGroup>()) {
        group->alpha = alpha;
        group->blocksRaycasts = true;
      }
    hiddenUi_.clear();
    return;
  }
  // A second hide before a show would record the alpha of 0 set by the first, and the screens
  // would then come back invisible.
  if (!hiddenUi_.empty()) return;
  for (const auto& child : node()->scene()->root()->children()) {
    if (!child->isUI()) continue;
    auto* group = child->GetComponent<engine::CanvasGroup>();
    if (!group) group = child->AddComponent<engine::CanvasGroup>();
    hiddenUi_.emplace_back(child.get(), group->alpha);
    group->alpha = 0;
    group->blocksRaycasts = false;
  }
}

engine::Routine CarGameManager::ShowGreeting() {
  DialogBox* box = DialogsAfterEvolve ? DialogsAfterEvolve->GetComponent<DialogBox>() : nullptr;
  if (!box) co_return;
  box->tapsEnabled = true;
  // Runs after UnlockEra, so the number is that of the new era: entering era 2 shows
  // evolve_greeting_2.
  box->Show({"evolve_greeting_" + std::to_string(DataManager::CurEra()), NpcType::Doctor, NpcAction::Salute});
  co_await engine::WaitSeconds{kGreetingSeconds};
  box->Close();
}

}  // namespace game
