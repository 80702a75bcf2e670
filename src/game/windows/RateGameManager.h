#pragma once
#include <string>

#include "game/windows/HudWindow.h"

namespace engine {
class Node;
}

namespace game {

// The rating window: asks the store's review dialog for a rating and gives 50 diamonds once the
// player has gone through with it; after that the store refuses further requests.
class RateGameManager : public HudWindow {
 public:
  static constexpr const char* kName = "rateGame";
  static constexpr double kRewardDiamonds = 50;
  // The player's last answer this run: "" (none yet), "later", "asked" (the store's dialog is up),
  // "rated".
  static inline std::string answer;

  static RateGameManager* Instance() { return instance_; }
  static engine::Node* Build(engine::Node* layer);
  // Opens the window after a new animal level when the store may be asked and the level has
  // moved on since the last showing ("ShowRateLv"); true when it opened.
  static bool OfferAfterUnlock(int maxBuildLv);

  void Awake() override;
  void OnDestroy() override;
  void OpenCallBack();
  void CloseCallBack();
  void RateGameLaterCallBack();
  void ClickOpenRateView();
  // The store's success answer; pays even when the window is gone by then.
  static void RateGameUserAction();

 private:
  static inline RateGameManager* instance_ = nullptr;
};

}  // namespace game
