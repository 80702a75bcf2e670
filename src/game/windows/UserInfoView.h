#pragma once
#include <string>
#include <vector>

#include "game/windows/HudWindow.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

// The profile: the player's figures, the glory page of the ranking achievements and the sound
// switches (sound, music, vibration, usage events).
class UserInfoView : public HudWindow {
 public:
  engine::Node* UserInfoLayer = nullptr;
  engine::Node* AchievementLayer = nullptr;
  engine::Node* SettingLayer = nullptr;
  std::vector<engine::Node*> TabBtns;  // child 0 the normal look, child 1 the selected one
  engine::Text* playerName = nullptr;
  engine::Text* playerLvText = nullptr;
  engine::Text* coinText = nullptr;
  engine::Text* incomeSecText = nullptr;
  engine::Text* rankingText = nullptr;
  engine::Text* CollectText = nullptr;
  engine::Image* equipImg1 = nullptr;
  engine::Image* equipImg2 = nullptr;
  engine::Text* equipLv1 = nullptr;  // "Lv n" under the images, or "--" without one
  engine::Text* equipLv2 = nullptr;
  engine::Node* SoundEffectBtn = nullptr;  // child 0 the look for on, child 1 for off
  engine::Node* SoundMusicBtn = nullptr;
  engine::Node* PhoneShakeBtn = nullptr;  // the vibration switch, the same look
  engine::Node* TrackingBtn = nullptr;    // sending usage events, the same look
  std::vector<engine::Node*> GolryButtons;  // achievements 1872..1881; child 1 the lit look
  std::vector<std::string> SpriteRunaways;
  std::vector<std::string> SpriteDiscounts;

  static constexpr int kFirstGlory = 1872;
  static constexpr int kGloryCount = 10;

  static engine::Node* Build(engine::Node* layer);

  void Awake() override;
  void InitUserData();
  void ChangeTabBtnState(int index);
  void InitGloryData();
  void SetSound();
  void InitMusicUIState();
  void SetSoundEffect();
  void SetSoundMusic();
  void SetPhoneShake();
  void SetTracking();
  // Shows page index (0 figures, 1 glory, 2 settings) and fills it.
  void ShowPage(int index);
  int page() const { return page_; }
  int gloryLit() const { return gloryLit_; }
  // The rank as shown: the number, or "--" without one.
  static std::string RankText(int rank);

 protected:
  void OnShown() override;

 private:
  int page_ = 0;
  int gloryLit_ = 0;
};

}  // namespace game
