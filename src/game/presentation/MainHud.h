#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "game/state/BigNumber.h"

namespace engine {
class Animator;
class Node;
class Text;
}  // namespace engine

namespace game {

// The main screen's overlay as the rooms below the HUD see it: the scene places they put things
// into and the messages they may show. The HUD (flow/CanvasManager) is the one implementation.
class MainHud : public engine::Component {
 public:
  // Null while no main HUD lives.
  static MainHud* Instance();

  // Scene places, wired by the HUD builder.
  engine::Node* BlockLayer = nullptr;
  engine::Node* AnimalLayer = nullptr;
  engine::Node* EffectLayer = nullptr;
  engine::Node* CoinRef = nullptr;
  engine::Node* HeadRef = nullptr;
  engine::Node* GuideLayer = nullptr;
  engine::Node* start_tra = nullptr;
  engine::Node* speedBtn = nullptr;
  engine::Node* shopBtn = nullptr;
  engine::Node* recycle = nullptr;  // the recycle bin
  engine::Node* questsNewObj = nullptr;
  engine::Node* newTipObj = nullptr;
  engine::Node* diamondStore = nullptr;
  engine::Node* store = nullptr;
  engine::Animator* coinimgAnimation = nullptr;
  engine::Animator* coinAnimation = nullptr;
  engine::Node* buildingUnlock = nullptr;  // the new-animal window, when the scene has one
  engine::Text* pathContent = nullptr;     // runner counter "n/max"
  engine::Node* autoMergeTitle = nullptr;     // the auto-merge button's caption, hidden while the time shows
  engine::Text* autoMergeTimeText = nullptr;  // on the auto-merge button, hidden while no time is left
  engine::Node* BubbleView = nullptr;
  engine::Node* FreeAnimalPopup = nullptr;
  engine::Node* congratulationView = nullptr;
  engine::Node* coinTextLeft = nullptr;  // the node of leftCoinText, shown over some windows
  engine::Text* leftCoinText = nullptr;
  engine::Node* Loading = nullptr;
  engine::Node* offlineView = nullptr;  // the offline-earnings window, when the scene has one
  // The buttons of the boost windows and the dial, pressed by the automatic pop-ups.
  engine::Node* BtnOpenSpeedPage = nullptr;
  engine::Node* BtnOpenDialPage = nullptr;
  engine::Node* BtnOpenAutoMergePage = nullptr;
  bool isOnShop = false;
  bool isAdLoading = false;
  bool memberSubClicked = false;
  // One sprite name per animal level; level L at index L - 1.
  std::vector<std::string> AnimalIcons = DefaultAnimalIcons();
  static std::vector<std::string> DefaultAnimalIcons();
  // The sprite of animal level `lv`, from the live HUD when there is one.
  static std::string AnimalIconOf(int lv);
  // The runner counter text "n/max" on the live HUD.
  static void RefreshRoleCounter();

  // Messages.
  virtual void ShowWarning(const std::string& text) = 0;
  virtual void ShowPrompt(int type, const std::string& value) = 0;
  virtual void ShowBuffGetBanner(const std::vector<int>& types) = 0;
  virtual void ShowCongratulationViewWithIcon(const std::string& sprite, const std::string& text, float w, float y,
                                              bool hasFrame) = 0;
  virtual void ShowDiamondAnimation() = 0;
  virtual void TrashSmokeEffectShow() = 0;
  // Opens the planet bubbles' window with their total reward factor.
  virtual void OpenBubbleWindow(float factor) = 0;
  // Rewarded ads for every window: shows one at `place` or warns "NetWordBroken".
  virtual void ShowRewardAd(const std::string& place) = 0;

  virtual void ChangePopUp() = 0;
  // A level-up window waits for the screen to clear.
  virtual bool LevelUpQueued() const = 0;

  // The buy button and the free-animal offer; ShowBuildAd: the button offers its animal for an ad.
  virtual bool ShowBuildAd() const = 0;
  virtual void InitCanvas() = 0;
  virtual void InitShowBuild() = 0;
  virtual void GetAnimalByClick() = 0;
  virtual void ResetFreeAnimalCountdown() = 0;
  // The "FreeBuildLv" of the free-build row for the highest level reached; 0 when absent.
  virtual int FreeBuildLv() = 0;

  // Income per second of the runners.
  virtual void UpdateIncomeSec(const std::string& symbol, const BigNumber& amount) = 0;
  virtual void UpdateOther(const std::string& symbol, const BigNumber& amount) = 0;
  virtual void ClearIncomeSec() = 0;

  // Gives `node` back to pool `id` after `sec` seconds.
  void CollectObj(engine::Node* node, float sec, int id);

  // The top bar's counters and captions, which a floating number must never end on.
  std::vector<engine::Node*> counters;
  // The lowest bottom edge of what a floating number over [left, right] must stay under: the
  // counters, and with `titles` also the title bars of the windows showing (a number over a
  // window). A very large value when nothing stands above that span.
  float FloatCeiling(float left, float right, bool titles) const;
  static glm::vec3 TransformWorldToUIPosition(const glm::vec3& world);
  // "hh:mm:ss" of whole seconds.
  static std::string ClockText(int seconds);

 protected:
  // The HUD names itself the current one when it wakes, and stops being it when destroyed.
  void BecomeCurrent();
  void StopBeingCurrent();
};

}  // namespace game
