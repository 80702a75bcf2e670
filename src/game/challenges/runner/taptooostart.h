#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "game/ads/RewardedAdListener.h"
#include "game/challenges/runner/RunnerRules.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace game::runner {

class CowCanvasManager;
class Gamemanager;
class mainplayer;
class spawnanimals;

// The runner's start screen and every button of the scene: the set-up shown before a run, the
// first-run guide, the tips, the retry countdown, the three upgrade offers, and the result
// panel's collect, four-fold, retry, return and next buttons. Rewarded ads are heard from the
// scene's start until a result button is pressed; the pending offer is the saved "ads_type".
class taptooostart : public engine::Component {
 public:
  enum AdsType { kNone = 0, kLength = 1, kSize = 2, kMultiple = 3, kThree = 4, kAgain = 5 };
  static constexpr float kTipSeconds = 3.0f;

  // Null outside the runner scene.
  static taptooostart* Instance();

  Gamemanager* gameManager = nullptr;
  mainplayer* player = nullptr;
  spawnanimals* spawner = nullptr;
  CowCanvasManager* canvas = nullptr;

  int length = 140;
  int noAnimals = 3;
  float multiple = 1;
  int64_t target = 0;
  int level = 1;  // the level this run plays
  int time = 4;   // the retry countdown

  engine::Text* Level = nullptr;
  engine::Text* Level_Target = nullptr;
  engine::Text* AnimalSize = nullptr;
  engine::Text* Length = nullptr;
  engine::Text* Text_multiple = nullptr;
  engine::Text* diamondtext = nullptr;
  engine::Text* nowtime = nullptr;
  engine::Text* Tips = nullptr;
  engine::Text* ResultTips = nullptr;
  engine::Button* Size = nullptr;
  engine::Node* startpanel = nullptr;
  engine::Node* Guidepanel = nullptr;
  engine::Node* npc1 = nullptr;
  engine::Node* npc2 = nullptr;
  engine::Node* collect_btn = nullptr;
  engine::Node* three_btn = nullptr;
  engine::Node* next_btn = nullptr;
  engine::Node* return_btn = nullptr;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void SetUp();
  // Controls.
  void tt();
  void clicknpc1();
  void clicknpc2();
  void LengthofRope();
  void SizeofAnimals();
  void Multiple();
  void collectbutton();
  void threebutton();
  void againbutton();
  void returnbutton();
  void NextLevel();

  // The tips rotation (also on the result panel).
  void StartTips();
  bool listening() const { return ads_.listening(); }

 private:
  void Offer(AdsType type, std::string_view place);
  void OnRewardCompleted();
  void OnRewardSkipped();
  void AfterClaim();
  engine::Routine Again();
  engine::Routine TipsLoop();
  std::string Tip() const;

  RewardedAdListener ads_;
  engine::RoutineId countdown_ = 0;
  engine::RoutineId tips_ = 0;
  bool started_ = false;
  bool claimed_ = false;
  bool retried_ = false;
};

}  // namespace game::runner
