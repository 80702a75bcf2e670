#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {
class Animator;
class Image;
class Node;
class ParticleSystem;
class Text;
}  // namespace engine

namespace game::runner {

class Camerafollow;
class CowCanvasManager;
class Gamemanager;

// The rider: rushes out along the track, turns at the distance and on the way back lassoes the
// animals its loop sweeps over while the finger steers it across; home, it opens the result.
class mainplayer : public engine::Component {
 public:
  enum class Result { None, Won, Lost };
  static constexpr float kThrowDelay = 2.0f;
  static constexpr float kButtonDelay = 1.5f;
  static constexpr float kShakeSeconds = 2.0f;
  static constexpr float kCatchShowStep = 0.2f;
  static constexpr float kReachSeconds = 0.3f;

  // Null outside the runner scene.
  static mainplayer* Instance();

  Gamemanager* gm = nullptr;
  // Raised as the result shows (the start screen rotates its tips for the next run).
  std::function<void()> onResult;
  CowCanvasManager* canvas = nullptr;
  Camerafollow* cameraFollow = nullptr;

  float sensitivity = 0.3f;
  int ropespeed = 8;
  int distanctotravel = 140;
  int total_animals = 3;
  int animalscaptured = 0;
  float calcdist = 0;
  float lastvalue = 0;  // the half total a paid retry starts from
  float mul = 1;
  float value = 0;
  float target = 0;
  bool isstart = false;
  std::vector<float> list;  // what each catch added

  // Scene parts.
  engine::Node* rope = nullptr;  // the lasso's loop, whirling overhead
  engine::Animator* anim = nullptr;
  engine::ParticleSystem* finishparticleeffect = nullptr;
  engine::Text* disttext = nullptr;  // the distance, over the rider
  engine::Text* txt = nullptr;       // catches "n/total"
  engine::Text* nowvaluetext = nullptr;
  engine::Text* progresstext = nullptr;
  engine::Image* progress = nullptr;
  engine::Text* textGold = nullptr;
  engine::Node* GamePanel = nullptr;
  engine::Node* startpanel = nullptr;
  engine::Node* levelcompletepanel = nullptr;
  engine::Text* current_level = nullptr;
  engine::Text* windes = nullptr;
  engine::Node* reward = nullptr;
  engine::Text* rewardnum = nullptr;
  engine::Node* valueBox = nullptr;  // the loss's total, shown instead of the reward
  engine::Text* valueText = nullptr;
  engine::Node* collect_btn = nullptr;
  engine::Node* three_btn = nullptr;
  engine::Node* next_btn = nullptr;
  engine::Node* return_btn = nullptr;
  engine::Node* again_btn = nullptr;
  engine::Node* again = nullptr;
  engine::Node* TargetTransform = nullptr;  // where catch pop-ups fly to
  engine::Node* popLayer = nullptr;

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

  // The run starts (the start screen's tap or the retry countdown).
  void Go();
  Result result() const { return result_; }
  // Diamonds this run has put in the wallet.
  int diamonds = 0;
  int rewardDiamonds = 0;

 private:
  void Caught(int index);
  void RefreshValue();
  void RefreshCounter();
  void Arrive();
  void ShowResult();
  void PopUp(const std::string& text, glm::vec2 from, bool red);
  glm::vec2 RiderOnScreen(float up) const;
  engine::Routine ThrowLater();
  engine::Routine RefreshProgress();
  engine::Routine ShowCatches();
  engine::Routine ShowButtonsLater(bool won);

  Result result_ = Result::None;
  bool shown_ = false;
  bool firstRefresh_ = true;
  bool refreshing_ = false;
  glm::vec3 reachTo_{0};  // where the loop flies to catch, from the rider
  float reach_ = 0;       // seconds left of that throw
  float spin_ = 0;
  glm::vec2 lastMousePos_{0};
  bool wasDown_ = false;
  long long shownDistance_ = -1;
};

}  // namespace game::runner
