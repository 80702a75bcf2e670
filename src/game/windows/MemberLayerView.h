#pragma once
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "game/windows/HudWindow.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

class MainHud;

// The gold membership offer: what a member gets, the price, subscribing and restoring; once
// the player is a member it says so instead. The first opening ever greets the player.
class MemberLayerView : public HudWindow {
 public:
  engine::Node* effectBtn = nullptr;
  engine::Node* content = nullptr;
  engine::Node* privacyPolicy = nullptr;
  engine::Node* appstoreBtn = nullptr;
  engine::Node* googleplayBtn = nullptr;
  engine::Node* vipMemberBtn = nullptr;
  engine::Node* restoreBtn = nullptr;
  engine::Node* itemPrivatePolicy = nullptr;
  engine::Text* priceText = nullptr;
  engine::Node* greeting = nullptr;
  engine::Text* greetingText = nullptr;
  // Text keys of the greeting lines.
  std::vector<std::string> DialogConfigs = {"VipGreeting1", "VipGreeting2", "VipGreeting3"};
  // Settings: the pages the privacy link opens.
  std::string termsUrl = "https://tinyark.example/terms";
  std::string privacyUrl = "https://tinyark.example/privacy";
  // Whether the device is an Android phone (the Play store's button instead of the App Store's).
  bool android = false;
  static constexpr float kGreetingSeconds = 3;

  static engine::Node* Build(engine::Node* layer);

  void Start() override;
  void Update() override;
  void SubscribeGoldVip();
  void RestoreVip();
  void OpenPrivacyPolicyURL();

 protected:
  void OnShown() override;
  void OnHidden() override;

 private:
  engine::Routine HideGreetingLater();
  // The waiting card while the store answers, saying so when it does not.
  static void WaitForStore(MainHud* hud);
  static constexpr float kStoreWait = 10.0f;
};

}  // namespace game
