#pragma once
#include <climits>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "game/ads/AdPlaces.h"
#include "game/ads/RewardedAdListener.h"
#include "game/state/BigNumber.h"
#include "game/windows/HudWindow.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

// What the speed and automatic-merge windows share: a daily free grant that turns into an ad
// grant once taken, a grant for 10 diamonds refused while the boost is nearly full, and the
// rewarded-ad hook while shown.
class BoostWindow : public HudWindow {
 public:
  engine::Text* time = nullptr;
  engine::Text* price = nullptr;
  engine::Image* progress = nullptr;
  engine::Node* freeBtn = nullptr;
  engine::Node* adBtn = nullptr;
  engine::Node* effectBtn = nullptr;  // the glow behind the grant buttons
  BigNumber priceNumber{10, 0};
  int freeCount = 0;
  long long waitTime = 86400;
  // The guide's lines (text keys), said one at a time, each once before repeats; the speed
  // window has them.
  std::vector<std::string> dialogConfigs;
  engine::Node* dialog = nullptr;  // the speech bubble
  engine::Text* dialogText = nullptr;
  int _dialogIndex = INT_MAX;
  std::vector<int> _randomList;

  BoostWindow() { resetsAutoPopUp = true; }

  // The free button and the ad button both call this.
  void BtnFreeCallBack();
  void BtnBuyCallBack();
  virtual void ShowRewardedAd() = 0;
  // Shows the free button while today's free grant is left, else the ad button.
  void UpdateFreeCount();
  // The next guide line, hidden again after three seconds.
  void ShowDialog();
  // A text key's text in the explanations' highlight colour.
  static std::string Highlight(const std::string& key);

 protected:
  // The grant of the free button, and of the ad or diamond purchase.
  virtual void FreeGrant() = 0;
  virtual void PaidGrant() = 0;
  virtual void OnAdCompleted() = 0;
  virtual void OnAdSkipped() = 0;
  virtual float TimeLeft() const = 0;
  virtual float TimeLimit() const = 0;
  // Seconds below the cap at which the diamond grant is still sold.
  virtual float BuyMargin() const = 0;
  // The saved key of the day of the last free grant, and the warning key of a full boost.
  virtual const char* FreeTimeKey() const = 0;
  virtual const char* LimitWarningKey() const = 0;
  // The place this window names with its ad requests.
  virtual std::string_view AdPlaceName() const = 0;

  void OnShown() override;
  void OnHidden() override;
  // The time bar follows the boost, and the free button the day: it returns at midnight.
  void ShowProgress();

 private:
  engine::Routine HideDialogLater();
  RewardedAdListener ads_;
  long long checkedSecond_ = -1;
  engine::RoutineId dialogRoutine_ = 0;
};

}  // namespace game
