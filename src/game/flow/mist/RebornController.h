#pragma once
#include <array>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "game/ads/RewardedAdListener.h"
#include "game/state/BigNumber.h"

namespace engine {
class Animator;
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class RebornPopup;
class SphereRotator;

// The mist screen of the main scene: the era's mist progress and the next mist's price on the
// HUD, the lock over the next mist on the planet, the mist info panel (full price, or half
// price after a rewarded ad), the era panel and the rebirth pop-up once the era is complete.
class RebornController : public engine::Component {
 public:
  static RebornController* Instance();

  SphereRotator* sphereRotator = nullptr;
  RebornPopup* rebornPopup = nullptr;
  engine::Image* MistProgress = nullptr;
  engine::Image* MistSubProgress = nullptr;
  engine::Text* TextMistProgress = nullptr;
  engine::Text* TextMistProgressInStat = nullptr;
  engine::Image* ImageEra = nullptr;
  // The era badge pulses while the planet is ready to evolve.
  engine::Animator* eraBadge = nullptr;
  engine::Node* UnlockPanel = nullptr;
  engine::Node* StatPanel = nullptr;
  std::array<std::string, 4> EraSprites = {"ui/planet1", "ui/planet2", "ui/planet3", "ui/planet4"};
  std::optional<BigNumber> _price;
  std::optional<BigNumber> _halfPrice;
  std::array<engine::Image*, 3> PointsInProgress{};
  std::array<engine::Image*, 3> ThreeEras{};
  std::array<engine::Text*, 3> EraNames{};  // under the badges
  engine::Image* LeftProgress = nullptr;
  engine::Image* RightProgress = nullptr;
  std::string PointCyan = "ui/point_cyan";
  std::string PointOrange = "ui/point_orange";
  engine::Node* MistInfo = nullptr;
  engine::Node* MistLock = nullptr;
  engine::Text* TextMistName = nullptr;
  engine::Text* TextOldBuff = nullptr;
  engine::Text* TextNewBuff = nullptr;
  engine::Text* TextFullPrice = nullptr;
  engine::Text* TextHalfPrice = nullptr;
  engine::Button* BtnFull = nullptr;
  engine::Button* BtnHalf = nullptr;
  bool isopen = false;
  bool isstart = false;
  bool _eventRegistered = false;
  engine::Node* Mists = nullptr;
  engine::Text* prompt = nullptr;  // the bonus text template
  engine::Node* pre = nullptr;     // where its copies float up
  float newbuff = 0;
  float oldbuff = 0;
  engine::Text* unlockpanel_text = nullptr;
  // On the era panel: straight to the next mist, while one is left.
  engine::Node* BtnNextMist = nullptr;

  static constexpr float kHintFirst = 6.0f;
  static constexpr float kHintPause = 50.0f;
  static constexpr float kHintAgain = 4.0f;
  static constexpr float kLockHeight = 16.0f;
  static constexpr float kPromptSeconds = 3.0f;

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

  // The planet's rotator, its "Mists" and its lock marker, handed over with each planet (all
  // null while no planet stands).
  void SetPlanet(SphereRotator* rotator, engine::Node* mists, engine::Node* lock);

  void Init();
  void UpdateProgress();
  void UpdateSubProgress();
  void AdjustPriceBtn();
  void closeunlock();
  void openunlock();
  void ShowStatPanel();
  void FocusMist();
  void ShowMistInfo();
  void HideMistInfo();
  void UnlockMist(bool hasDiscount);
  void UnlockMistByWatchAd();
  void OnRewardedAdCompleted();
  void OnRewardedAdSkipped();

  // The three eras around the current one on a panel; `currentFill` is the current era's bar.
  void ShowThreeEras(const std::array<engine::Image*, 3>& points, const std::array<engine::Image*, 3>& eras,
                     const std::array<engine::Text*, 3>& names, engine::Image* left, engine::Image* right,
                     float currentFill) const;
  // The first of the three eras shown: the one before the current, within 1..2.
  static int FirstShownEra();
  // The fill of the bar towards a price: 1 once the coins reach it.
  static float Fraction(const BigNumber& coins, const BigNumber& price);
  // The whole percent a mist adds to the bonus, halves to even.
  static int BonusStep(float newShare, float oldShare);

 private:
  engine::Routine CallLater(float seconds, void (RebornController::*fn)());
  void CancelHint();
  void SetHintText();
  void ShowMists();
  void ShowBonusPrompt();
  engine::RoutineId close_ = 0;
  engine::RoutineId open_ = 0;
  RewardedAdListener ads_;
};

}  // namespace game
