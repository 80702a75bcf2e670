/*
 * Shows a banner that turns through promoted games, and a notice when the service reports a lock
 * or a newer version. Start sends one request; OnHttpResponse stores the games and leaves the lock
 * and version check to the next Update, which also changes the picture. A tap opens the address
 * stored with the picture on show. While the notice is up it holds the shared
 * WindowFlags::isUIOpen, which HideNotice or OnDestroy gives back.
 */
#include "game/tracking/MoreGame.h"

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/HudStyle.h"
#include "game/presentation/LocalText.h"
#include "game/presentation/WindowFlags.h"
#include "game/tracking/AsyncImageDownload.h"
#include "game/tracking/GameVersion.h"
#include "game/tracking/PromoData.h"
#include "game/tracking/ServiceSettings.h"
#include "platform/Browser.h"
#include "platform/Http.h"

namespace game {

using namespace hud;

MoreGame* MoreGame::Build(engine::Node* hud, engine::Node* noticeLayer) {
  // The banner's place stays; only the button comes and goes.
  engine::Node* root = Box(hud, "MoreGame", {234, 498}, {66, 66});
  // Created before the widgets, because the button callbacks capture its pointer and the widgets
  // are kept in its fields.
  auto* mg = root->AddComponent<MoreGame>();
  engine::Button* b = MakeButton(root, "AdButton", "ui/button", {0, 0}, {66, 66}, [mg]() { mg->OnSkipUrl(); });
  mg->AdButton = b->node();
  mg->AdImage = Picture(b->node(), "AdImage", "", {0, 0}, {58, 58});
  mg->MoreGameAnimator = b->node()->AddComponent<engine::Animator>();

  // The notice covers the whole screen: nothing under it takes a touch.
  engine::Node* p = noticeLayer->AddUIChild("MoreGameNotice");
  p->rect.anchorMin = {0, 0};
  p->rect.anchorMax = {1, 1};
  p->rect.sizeDelta = {0, 0};
  Panel(p, "Dim", {0, 0}, {720, 1600}, Palette::kDim, true);
  engine::Image* box = Panel(p, "Box", {0, 0}, {600, 460}, engine::Color::Rgb(250, 240, 220), true);
  box->cornerRadius = 30;
  mg->panelTitle = Label(box->node(), "panelTitle", "", {0, 160}, {540, 60}, 34, Palette::kInk);
  mg->panelInfo = Label(box->node(), "panelInfo", "", {0, 30}, {540, 160}, 28, Palette::kInk);
  engine::Button* ok = MakeButton(box->node(), "MoreGameOK", "ui/button_green", {-130, -150}, {220, 84}, [mg]() { mg->OnOk(); });
  mg->okBtnText = Label(ok->node(), "okBtnText", "", {0, 0}, {200, 70}, 30);
  mg->okBtn_ = ok->node();
  engine::Button* no = MakeButton(box->node(), "MoreGameNO", "ui/button_grey", {130, -150}, {220, 84}, [mg]() { mg->OnNo(); });
  mg->noBtnText = Label(no->node(), "noBtnText", "", {0, 0}, {200, 70}, 30);
  mg->noBtn = no->node();
  mg->panel = p;
  p->SetActive(false);
  return mg;
}

void MoreGame::Awake() { instance_ = this; }

void MoreGame::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
  // A notice_ with text means the notice is still up. The flag outlives this object, so it is
  // given back here, but only in that case, as another window may be holding it.
  if (!notice_.empty()) WindowFlags::isUIOpen = false;
}

void MoreGame::Start() {
  if (AdButton) AdButton->SetActive(false);
  const std::string appId = ServiceSettings::Get("app_id");
  // This desktop opens web links only: the store page's web address.
  PLAYSTORE_LINK = "https://play.google.com/store/apps/details?id=" + appId;
  version = ServiceSettings::Get("app_version");
  internetVersion = internetLocked = "";
  if (panel) panel->SetActive(false);
  const std::string service = ServiceSettings::ServiceUrl();
  // Without a request there is no answer, so the button stays hidden and no lock or version check
  // runs.
  if (service.empty()) return;  // no service: the banner stays away
  RequestUrl = service + kPath;
  platform::Http::Request r;
  r.url = RequestUrl;
  r.post = true;
  r.form = {{"appid", appId}};
  engine::Handle<MoreGame> self(this);
  platform::Http::Instance().Send(std::move(r), [self](const platform::Http::Response& res) {
    if (MoreGame* mg = self.get()) mg->OnHttpResponse(res.ok, res.body);
  });
}

// After a failed request or a body that does not parse, nothing changes. Otherwise the arrays are
// refilled side by side: one index gives the picture, address and id of the same game. An empty
// list leaves the rotation off, but the lock and version are still checked.
void MoreGame::OnHttpResponse(bool ok, const std::string& body) {
  if (!ok) return;
  RootAdsData data;
  if (!PromoData::ParseMoreGame(body, data)) return;
  spriteUrlArr.clear();
  adsUrlArr.clear();
  aidArr.clear();
  for (const PromoGame& g : data.games) {
    spriteUrlArr.push_back(g.image);
    adsUrlArr.push_back(g.ads_url);
    aidArr.push_back(g.aid);
  }
  if (!spriteUrlArr.empty()) {
    curTime = intervalTime + 1;  // the first picture shows at once
    isStartChangeTexture = true;
  }
  internetLocked = data.locked;
  internetVersion = data.game_version;
  checkNextFrame_ = true;
}

void MoreGame::Update() {
  if (checkNextFrame_) {
    // Cleared first, so the check runs once for an answer and a notice the player closed does not
    // return on the next frame.
    checkNextFrame_ = false;
    CheckGameState();
  }
  if (!isStartChangeTexture || spriteUrlArr.empty()) return;
  curTime += engine::Time::deltaTime;
  if (curTime > intervalTime) {
    // The index steps on after use and wraps here: with 3 games, showing number 2 leaves 3, and
    // the next turn starts again at 0.
    if (curIndex >= static_cast<int>(spriteUrlArr.size())) curIndex = 0;
    curImageUrl = spriteUrlArr[static_cast<size_t>(curIndex)];
    AsyncImageDownload::SetAsyncImage(curImageUrl, AdImage);
    if (AdButton) AdButton->SetActive(true);
    // Changed together with the picture, so OnSkipUrl opens the game that was last put on the
    // banner.
    curAdsUrl = adsUrlArr[static_cast<size_t>(curIndex)];
    curTime = 0;
    ++curIndex;
  }
  curAnimtionTime += engine::Time::deltaTime;
  if (curAnimtionTime > ANIMTAION_CHANGE_TIME) {
    curAnimtionTime = 0;
    if (MoreGameAnimator) MoreGameAnimator->Play(engine::Random::Range(0, 2) == 0 ? "donghua_1" : "donghua_2");
  }
}

// The address is empty until the first picture is set; a call before that does nothing.
void MoreGame::OnSkipUrl() {
  if (!curAdsUrl.empty()) platform::Browser::Open(curAdsUrl);
}

namespace {
std::string Trim(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t\r\n");
  // For blank text there is no start position, and substr would throw on npos.
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(" \t\r\n") - a + 1);
}
}  // namespace

// An empty lock text or "1" means the game is open, and only then are the versions compared. Any
// other text, such as "0", locks it. Both values are trimmed, so "1" with a line break after it
// still counts as open.
void MoreGame::CheckGameState() {
  const std::string locked = Trim(internetLocked);
  if (locked.empty() || locked == "1") {
    if (GameVersion::NeedsUpdate(version, Trim(internetVersion))) {
      ShowNotice("MoreGameTipsInfoVersion", true);
      notice_ = "update";
      engine::Log("Game Error: Game Need Update!");
    }
    return;
  }
  ShowNotice("MoreGameTipsInfoLocked", false);
  notice_ = "locked";
  engine::Log("Game Error: Game Locked!");
}

// Fills the one panel for both cases. The update notice can be declined; the locked one has only
// the OK button. The -130 below repeats the button's place from Build, so the two must change
// together.
void MoreGame::ShowNotice(const std::string& infoKey, bool withNo) {
  if (!panel) return;
  panelTitle->SetText(LocalText("MoreGameTipsTitle"));
  panelInfo->SetText(LocalText(infoKey));
  okBtnText->SetText(LocalText("MoreGameOKBtn"));
  noBtnText->SetText(LocalText("MoreGameNOBtn"));
  noBtn->SetActive(withNo);
  // Alone, the OK button takes the middle.
  okBtn_->localPosition.x = withNo ? -130.0f : 0.0f;
  panel->SetActive(true);
  WindowFlags::isUIOpen = true;
}

// Clearing notice_ along with the flag keeps OnDestroy from releasing the flag a second time, when
// another window might hold it.
void MoreGame::HideNotice() {
  if (panel) panel->SetActive(false);
  notice_.clear();
  WindowFlags::isUIOpen = false;
}

void MoreGame::OnOk() {
  const bool quit = Trim(internetLocked) != "1";
  HideNotice();
  if (quit) {
    engine::Engine::Instance().Quit();
    return;
  }
  platform::Browser::Open(PLAYSTORE_LINK);
  engine::Log("Open Store");
}

void MoreGame::OnNo() { HideNotice(); }

bool MoreGame::shown() const { return AdButton && AdButton->activeSelf(); }

}  // namespace game
