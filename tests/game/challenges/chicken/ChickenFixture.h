#pragma once
#include <string>

#include "../../MainSceneFixture.h"
#include "engine/Engine.h"
#include "game/challenges/chicken/Blade.h"
#include "game/challenges/chicken/BladeController.h"
#include "game/challenges/chicken/ChickenGameManager.h"
#include "game/challenges/chicken/ChickenScene.h"
#include "game/challenges/chicken/LevelGenerator.h"

namespace game::test {

// The chicken game entered from a started main scene, with a chosen animal and chicken level.
class ChickenFixture : public MainSceneFixture {
 protected:
  void EnterChicken(int animalLevel, int chickenLevel, bool guideSeen = true) {
    ManagerUserInfo::SetDataByKey("GetMaxBuildLv", animalLevel);
    engine::PlayerPrefs::SetInt("Last Level", chickenLevel);
    ManagerUserInfo::SetDataByKey("NewPlayerStep5", 1);
    ManagerUserInfo::SetDataByKey("NewPlayerStep6", guideSeen ? 1 : 0);
    StartMainScene();
    ASSERT_TRUE(engine::Engine::Instance().LoadScene(kChickenScene));
    Frames(2);
    ASSERT_NE(ChickenGameManager::instance, nullptr);
  }

  ChickenGameManager& Chicken() { return *ChickenGameManager::instance; }
  BladeController& Controller() { return *Chicken().controller; }
  const TowerLayout& Layout() { return Chicken().generator->layout(); }
  engine::Node* FindInChicken(const std::string& name) { return engine::Engine::Instance().GetScene(kChickenScene)->Find(name); }
};

}  // namespace game::test
