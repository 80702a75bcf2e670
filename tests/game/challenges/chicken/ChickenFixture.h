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
  bool Shown(const std::string& name) {
    engine::Node* n = FindInChicken(name);
    return n && n->activeInHierarchy();
  }

  // Breaks every line below height h (above it too when `above`), leaving `keep`.
  void ClearLines(float below, float above = 1e9f, int keep = -1) {
    const auto& lines = Layout().lines();
    for (size_t i = 0; i < lines.size(); ++i)
      if (static_cast<int>(i) != keep && (lines[i].y < below || lines[i].y > above)) Chicken().generator->BreakLine(static_cast<int>(i));
  }
  // The highest line with an obstacle, and the angle of its first one.
  int ObstacleLine(float& angle) {
    const auto& lines = Layout().lines();
    for (int i = static_cast<int>(lines.size()) - 1; i >= 0; --i)
      for (int k = 0; k < TowerLayout::kSectors; ++k)
        if (lines[static_cast<size_t>(i)].kinds[static_cast<size_t>(k)] == BlopKind::Obstacle) {
          angle = TowerLayout::SectorCentre(lines[static_cast<size_t>(i)], k);
          return i;
        }
    return -1;
  }
  void Place(float height, float angle) {
    Controller().rb->localPosition.y = height;
    Controller().SetAngle(angle);
  }
  // Holding at the screen's centre descends without turning.
  void Hold() { Run("down 360,640"); }
  void Release() { Run("up 360,640"); }
  // Lands on the finish with every line out of the way.
  void WinWhileHolding() {
    ClearLines(3.0f);
    Place(2.5f, 0);
    Hold();
    Wait(1.0f);
    ASSERT_STREQ(Chicken().Result(), "won");
  }
  bool InMainScene() { return engine::Engine::Instance().GetScene("mainScene") && !engine::Engine::Instance().GetScene(kChickenScene); }
};

}  // namespace game::test
