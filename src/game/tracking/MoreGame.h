#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {
class Animator;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

// The cross-promotion banner: a small button that cycles through the maker's other games (from
// the ad-info service) and opens the one shown. The same answer carries the remote game state,
// which can put up a notice that blocks the game: an update is needed, or the game is locked.
class MoreGame : public engine::Component {
 public:
  static constexpr const char* kPath = "/vostrelphp/getAdsInfo.php";

  std::string APPSTORE_ID = "[YOUR_APPSTORE_ID]";
  engine::Image* AdImage = nullptr;
  engine::Node* AdButton = nullptr;
  float ANIMTAION_CHANGE_TIME = 20;
  engine::Animator* MoreGameAnimator = nullptr;
  engine::Node* panel = nullptr;  // the notice
  engine::Node* noBtn = nullptr;
  engine::Text* panelTitle = nullptr;
  engine::Text* panelInfo = nullptr;
  engine::Text* okBtnText = nullptr;
  engine::Text* noBtnText = nullptr;
  float intervalTime = 5;
  float curTime = 0;
  bool isStartChangeTexture = false;
  std::vector<std::string> spriteUrlArr, adsUrlArr, aidArr;
  std::string curAdsUrl;
  std::string curImageUrl;  // the picture on the button
  int curIndex = 0;
  float curAnimtionTime = 0;
  std::string RequestUrl;
  std::string version;
  std::string internetVersion, internetLocked;
  std::string PLAYSTORE_LINK;

  static MoreGame* Instance() { return instance_; }
  // Builds the banner under `hud` and the notice on a layer of its own over every window.
  static MoreGame* Build(engine::Node* hud, engine::Node* noticeLayer);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void OnHttpResponse(bool ok, const std::string& body);
  void CheckGameState();
  void OnSkipUrl();
  void OnOk();
  void OnNo();
  // Whether the banner shows, and what the notice says: "", "update" or "locked".
  bool shown() const;
  const std::string& notice() const { return notice_; }

 private:
  void ShowNotice(const std::string& infoKey, bool withNo);
  void HideNotice();
  std::string notice_;
  engine::Node* okBtn_ = nullptr;
  bool checkNextFrame_ = false;
  static inline MoreGame* instance_ = nullptr;
};

}  // namespace game
