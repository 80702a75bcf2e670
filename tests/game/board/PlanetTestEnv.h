#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "game/board/BlocksManager.h"
#include "game/flow/CanvasManager.h"
#include "game/presentation/effects/EffectsPool.h"
#include "game/board/PlanetBuilder.h"
#include "game/board/RandomTrackOnSphere.h"
#include "game/board/Role.h"
#include "game/flow/CarGameManager.h"
#include "game/state/BoostState.h"
#include "game/state/Global.h"
#include "../state/StateTestEnv.h"
#include "game/state/PlayerProgress.h"

namespace game::test {

// A planet of one era in an otherwise empty scene, seen by a main camera at the origin, with a
// fresh game state and a fixed seed. No HUD and no board: runners count and pay into the state.
class PlanetTestEnv : public StateTestEnv {
 protected:
  void SetUp() override {
    StateTestEnv::SetUp();
    auto& e = engine::Engine::Instance();
    e.Reset();
    e.SetBackend(nullptr);
    e.SetAudio(nullptr);
    // A board without slots: the planet's obstacles go through it as in the game.
    e.RegisterScene("PlanetTest", [](engine::Scene& s) {
      s.AddRoot("Main Camera")->AddComponent<engine::Camera>();
      s.AddRoot("Board")->AddComponent<BlocksManager>();
      // A bare HUD: the wallets and the runner counter the runners write to.
      engine::Node* hud = s.AddRoot("Canvas", true);
      auto* canvas = hud->AddComponent<CanvasManager>();
      canvas->pathContent = hud->AddUIChild("pathContent")->AddComponent<engine::Text>();
      hud->AddComponent<EffectsPool>();
    });
    e.LoadScene("PlanetTest");
    engine::Random::Seed(7);
    RegisterPlanetPrefabs();
    BoostState::Get().buffSpeed = 1;
    BoostState::Get().buffIncome = 1;
    PlayerProgress::Get().roleNum = 0;
    PlayerProgress::Get().roleMaxNum = 8;
    PlayerProgress::Get().curMistId = 0;
    PlayerProgress::Get().incomeSec = BigNumber(0, 0);
  }

  void TearDown() override {
    engine::Engine::Instance().Reset();
    StateTestEnv::TearDown();
  }

  engine::Scene& Scene() { return *engine::Engine::Instance().GetScene("PlanetTest"); }
  void Frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) engine::Engine::Instance().Step(dt);
  }

  // The era's planet with the runners' space under it, as the controller builds it.
  engine::Node* MakePlanet(int era) {
    planet_ = engine::Resources::Instantiate("Prefabs/Planets/" + Global::PlanetsName[era - 1], Scene().root(), false);
    sphere_ = Scene().AddRoot("Sphere");
    sphere_->SetParent(planet_, true);
    BlocksManager::Instance()->InitObstacle(planet_);
    obstaclesP_ = BlocksManager::Instance()->ObstaclesP;
    obstaclesR_ = BlocksManager::Instance()->ObstaclesR;
    Frames(1);  // the planet places itself in front of the camera
    return planet_;
  }

  // A runner of `level` sent as the board sends one (before its first frame).
  engine::Node* MakeRunner(int level, bool restored = false) {
    engine::Node* n = engine::Resources::Instantiate(std::string(Global::AnimalFolder) + std::string(Global::AnimalNames[level - 1]),
                                                     sphere_, false);
    n->localScale = glm::vec3(1.5f);
    auto* role = n->GetComponent<Role>();
    role->level = level;
    role->circleTime = 5.8f;
    role->profitSec = BigNumber(10, 0);
    role->value = BigNumber(58, 0);
    role->isStart = restored;
    auto* track = n->GetComponent<RandomTrackOnSphere>();
    track->InitData();
    track->SetObstacles(obstaclesP_, obstaclesR_);
    return n;
  }

  engine::Node* planet_ = nullptr;
  engine::Node* sphere_ = nullptr;
  std::vector<glm::vec3> obstaclesP_;
  std::vector<float> obstaclesR_;
};

}  // namespace game::test
