/*
 * Runs a wall of paid offers: it asks a service for this device's offers, shows them in turn on a
 * small card, opens the chosen one in the browser and hands out rewards for completed ones. Start
 * waits for the needed ids, InitAdsGameInfo sends the request, and OnResponse passes the answer to
 * ScreeningAds and ShowRewardPanel. Claims come first: the card turns only while
 * isStartChangeTexture is set, and a claim on screen stops it. AdsList and ReceivedRewardList hold
 * indexes into rootAdsData, so they must be rebuilt whenever it is replaced.
 */
#include "game/tracking/CnorvaCPE.h"

#include <algorithm>

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/PreferenceStore.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/HudStyle.h"
#include "game/presentation/LocalText.h"
#include "game/presentation/StringExtensions.h"
#include "game/presentation/WindowFlags.h"
#include "game/state/ManagerUserInfo.h"
#include "game/state/Wallet.h"
#include "game/state/XMLFileMgr.h"
#include "game/tracking/AsyncImageDownload.h"
#include "game/tracking/ServiceSettings.h"
#include "platform/Browser.h"
#include "platform/Http.h"

namespace game {

using namespace hud;

namespace {
// Prefix of the saved mark of a claimed offer. If it changed, earlier marks would no longer be
// found and paid offers could be claimed again.
constexpr const char* kClaimKey = "CPE_Completed_";

// Percent-encodes a value for a query string, byte by byte. A space is 0x20, its halves index "2"
// and "0" in hex, and so "a b" becomes "a%20b".
std::string UrlEncode(const std::string& s) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // Read as unsigned: std::isalnum is undefined for negative values, and the shift below must give
  // 0 to 15.
  for (unsigned char c : s) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(hex[c >> 4]);
      out.push_back(hex[c & 15]);
    }
  }
  return out;
}

engine::Node* FullScreen(engine::Node* layer, const std::string& name) {
  engine::Node* n = layer->AddUIChild(name);
  n->rect.anchorMin = {0, 0};
  n->rect.anchorMax = {1, 1};
  n->rect.sizeDelta = {0, 0};
  Panel(n, "Dim", {0, 0}, {720, 1600}, Palette::kDim, true);
  return n;
}
}  // namespace

CnorvaCPE* CnorvaCPE::Build(engine::Node* hud, engine::Node* panelLayer) {
  engine::Node* root = Box(hud, "CnorvaCPE", {310, 498}, {66, 66});
  auto* cpe = root->AddComponent<CnorvaCPE>();
  engine::Button* card = MakeButton(root, "CpeAdButton", "ui/button", {0, 0}, {66, 66}, [cpe]() { cpe->ShowAdsPanel(); });
  cpe->AdButton = card->node();
  cpe->AdImage = Picture(card->node(), "CpeAdImage", "", {0, 0}, {58, 58});
  // The card pays diamonds: its badge tells it from the banner beside it.
  Picture(card->node(), "CpeBadge", "ui/diamond", {22, -22}, {28, 28});
  cpe->AdsGameAnimator = card->node()->AddComponent<engine::Animator>();

  // The offer shown on the card, opened large.
  engine::Node* ads = FullScreen(panelLayer, "AdsPanel");
  engine::Image* box = Panel(ads, "Box", {0, 0}, {620, 760}, engine::Color::Rgb(250, 240, 220), true);
  box->cornerRadius = 30;
  cpe->MoreGameTitle = Label(box->node(), "MoreGameTitle", "", {0, 320}, {560, 60}, 36, Palette::kInk);
  cpe->BigAdsImage = Picture(box->node(), "BigAdsImage", "", {0, 150}, {220, 220});
  cpe->AdsDec = Label(box->node(), "AdsDec", "", {0, -20}, {560, 110}, 26, Palette::kInk);
  cpe->RewardNumText = Label(box->node(), "RewardNumText", "", {0, -100}, {300, 50}, 32, engine::Color::Rgb(200, 110, 20));
  Picture(cpe->RewardNumText->node(), "Diamond", "ui/diamond", {-110, 0}, {44, 44});
  engine::Button* dl = MakeButton(box->node(), "CpeDownload", "ui/button_green", {0, -200}, {360, 90},
                                  [cpe]() { cpe->OnDownloadButtonClick(); });
  cpe->DownloadText = Label(dl->node(), "DownloadText", "", {0, 0}, {340, 76}, 28);
  cpe->DownloadBtn = dl->node();
  // Sits at the same place as the download button; ShowOffer turns one of the two on and the other
  // off.
  cpe->AlreadyText = Label(box->node(), "AlreadyText", "", {0, -200}, {560, 60}, 28, Palette::kInk);
  cpe->AdsTips = Label(box->node(), "AdsTips", "", {0, -300}, {560, 90}, 20, Palette::kInk);
  engine::Button* close = MakeButton(box->node(), "CpeAdsClose", "ui/button_grey", {270, 340}, {60, 60}, [cpe]() { cpe->Close(); });
  Label(close->node(), "X", "X", {0, 0}, {50, 50}, 30);
  cpe->AdsPanel = ads;
  ads->SetActive(false);

  // The claim of a completed offer.
  engine::Node* reward = FullScreen(panelLayer, "RewardPanel");
  engine::Image* rbox = Panel(reward, "Box", {0, 0}, {620, 700}, engine::Color::Rgb(250, 240, 220), true);
  rbox->cornerRadius = 30;
  cpe->RewardTitle = Label(rbox->node(), "RewardTitle", "", {0, 290}, {560, 60}, 36, Palette::kInk);
  cpe->RewardBigAdsImage = Picture(rbox->node(), "RewardBigAdsImage", "", {0, 120}, {200, 200});
  cpe->RewardDec = Label(rbox->node(), "RewardDec", "", {0, -50}, {560, 120}, 26, Palette::kInk);
  cpe->RewardNum = Label(rbox->node(), "RewardNum", "", {0, -140}, {300, 50}, 34, engine::Color::Rgb(200, 110, 20));
  Picture(cpe->RewardNum->node(), "Diamond", "ui/diamond", {-110, 0}, {44, 44});
  engine::Button* claim = MakeButton(rbox->node(), "CpeClaim", "ui/button_yellow", {0, -250}, {320, 90},
                                     [cpe]() { cpe->OnClickClaimReward(); });
  cpe->ReceivedBtnText = Label(claim->node(), "ReceivedBtnText", "", {0, 0}, {300, 76}, 30);
  engine::Button* rclose = MakeButton(rbox->node(), "CpeRewardClose", "ui/button_grey", {270, 310}, {60, 60},
                                      [cpe]() { cpe->CloseRewardPanel(); });
  Label(rclose->node(), "X", "X", {0, 0}, {50, 50}, 30);
  cpe->RewardPanel = reward;
  reward->SetActive(false);
  return cpe;
}

void CnorvaCPE::Awake() { instance_ = this; }

void CnorvaCPE::OnDestroy() {
  // A newer wall may have taken the pointer in its own Awake; then it must stay.
  if (instance_ == this) instance_ = nullptr;
  if (AdsPanel && AdsPanel->activeSelf()) SetPanelFlags(false);
}

void CnorvaCPE::Start() {
  if (AdButton) AdButton->SetActive(false);
  if (AdsPanel) AdsPanel->SetActive(false);
  if (RewardPanel) RewardPanel->SetActive(false);
  ReceivedRewardList.clear();
  AdsList.clear();
  MoreGameTitle->SetText(LocalText("CpeMoreGameTitle"));
  RewardTitle->SetText(LocalText("CpeRewardTitle"));
  ReceivedBtnText->SetText(LocalText("CpeReceived"));
  AlreadyText->SetText(LocalText("CpeAlready"));
  AdsTips->SetText(LocalText("CpeTips"));
  RewardDecStr = LocalText("CpeRewardDec");
  const std::string service = ServiceSettings::ServiceUrl();
  NormalRequestUrl = service.empty() ? "" : service + ServiceSettings::Get("offers_path", "/vostrelphp/getCpeInfo.php");
  TestRequestUrl = service.empty() ? "" : service + ServiceSettings::Get("offers_test_path", "/vostrelphp/getCpeInfo.php");
  isTest = ServiceSettings::Get("offers_test") == "1";
  if (service.empty()) return;  // no service: the wall stays away
  bridge_ = std::make_unique<NorvaCPE>();
  // The callbacks hold a handle and check it, because an answer can come after this component is
  // gone.
  engine::Handle<CnorvaCPE> self(this);
  if (isNeedGAID) {
    // Set before TryGetGAID, so that an answer arriving during the call is not missed. Once the
    // first request was started, a late id is stored but starts no second one.
    bridge_->OnGetGAIDSuccessfully = [self](const std::string& id) {
      if (CnorvaCPE* c = self.get(); c && !id.empty()) {
        c->GAID = id;
        c->initGAIDComplete = true;
        if (!c->initAdsComplete) c->RefreshIds();
      }
    };
    if (bridge_->TryGetGAID(GAID) == GAIDState::Success) initGAIDComplete = true;
  }
  if (isNeedUDID) {
    bridge_->OnGetUDIDSuccessfully = [self](const std::string& id) {
      if (CnorvaCPE* c = self.get(); c && !id.empty()) {
        c->UDID = id;
        c->initUDIDComplete = true;
        if (!c->initAdsComplete) c->RefreshIds();
      }
    };
    if (bridge_->TryGetUDID(UDID) == GAIDState::Success) initUDIDComplete = true;
  }
  RefreshIds();
}

// Goes on only when each id marked as needed has arrived. With both flags set, the first id to
// arrive stops here and the second one starts the request.
void CnorvaCPE::RefreshIds() {
  if ((isNeedGAID && !initGAIDComplete) || (isNeedUDID && !initUDIDComplete)) return;
  InitAdsGameInfo();
}

// Drops the current lists and asks the service again, at the start and on each return to the app.
// initAdsComplete records that this point was reached, not that an answer came.
void CnorvaCPE::InitAdsGameInfo() {
  isStartChangeTexture = false;
  initAdsComplete = true;
  ReceivedRewardList.clear();
  AdsList.clear();
  RequestUrl = isTest ? TestRequestUrl : NormalRequestUrl;
  if (AdsPanel && AdsPanel->activeSelf()) {
    AdsPanel->SetActive(false);
    SetPanelFlags(false);
  }
  if (RequestUrl.empty()) return;
  platform::Http::Request r;
  r.url = RequestUrl;
  r.post = true;
  r.form = {{"deviceid", GAID}, {"appid", ServiceSettings::Get("app_id")}, {"language", XMLFileMgr::GetSysLanguage()}};
  engine::Handle<CnorvaCPE> self(this);
  platform::Http::Instance().Send(std::move(r), [self](const platform::Http::Response& res) {
    if (CnorvaCPE* c = self.get()) c->OnResponse(res.ok, res.body);
  });
}

// After a failed request, an empty list or a body that does not parse, the old offers stay in
// rootAdsData but the index lists are left as InitAdsGameInfo made them: empty, so the card has
// nothing to show.
void CnorvaCPE::OnResponse(bool ok, const std::string& body) {
  if (!ok || body == "[]") return;
  std::vector<AdsItem> offers;
  if (!PromoData::ParseOffers(body, offers)) return;
  rootAdsData = std::move(offers);
  ScreeningAds();
  ShowRewardPanel();
}

bool CnorvaCPE::Claimed(const std::string& aid) { return engine::PlayerPrefs::HasKey(kClaimKey + aid); }

// Splits the offers by what is left to do. With offer 0 not completed, 1 completed and unclaimed,
// and 2 completed and claimed, AdsList gets 0, ReceivedRewardList gets 1, and 2 goes into neither.
void CnorvaCPE::ScreeningAds() {
  AdsList.clear();
  ReceivedRewardList.clear();
  for (size_t i = 0; i < rootAdsData.size(); ++i) {
    const AdsItem& a = rootAdsData[i];
    if (a.complete != CompleteStatus::Completed) AdsList.push_back(static_cast<int>(i));
    else if (!Claimed(a.aid)) ReceivedRewardList.push_back(static_cast<int>(i));
  }
}

// Shows the first claim in the list or, with none left, closes the panel and lets the card turn.
// It runs after an answer, after a claim, and from Update for a claim that had to wait.
void CnorvaCPE::ShowRewardPanel() {
  if (ReceivedRewardList.empty()) {
    if (RewardPanel && RewardPanel->activeSelf()) {
      RewardPanel->SetActive(false);
      SetPanelFlags(false);
    }
    isStartChangeTexture = true;
    // Past the interval already, so the next Update shows an offer without waiting.
    curTime = intervalTime + 1;
    return;
  }
  // Another window holds the screen: the claim waits until it closes.
  if (!RewardPanel->activeSelf() && WindowFlags::isUILayer) {
    claimWaiting_ = true;
    return;
  }
  claimWaiting_ = false;
  rewardIndex = ReceivedRewardList.front();
  const AdsItem& a = rootAdsData[static_cast<size_t>(rewardIndex)];
  AsyncImageDownload::SetAsyncImage(a.image, RewardBigAdsImage);
  RewardDec->SetText(StringExtensions::Format(RewardDecStr, {a.appname, a.description}));
  RewardNum->SetText("X " + std::to_string(a.reward_value));
  // When one claim follows another, the panel is still up and the flags are its own. For the same
  // reason only a closed panel has to wait above.
  if (!RewardPanel->activeSelf()) SetPanelFlags(true);
  RewardPanel->SetActive(true);
  isStartChangeTexture = false;
}

// Settles the first claim and moves on to the next. If an id is listed twice, the second entry
// finds the mark left by the first and pays nothing.
void CnorvaCPE::OnClickClaimReward() {
  if (ReceivedRewardList.empty()) return;
  // Refers to an element of rootAdsData, not of the index list, so it stays valid after the erase
  // below.
  const AdsItem& a = rootAdsData[static_cast<size_t>(ReceivedRewardList.front())];
  ReceivedRewardList.erase(ReceivedRewardList.begin());
  // Claimed once: a second answer listing it completed finds the key.
  if (!Claimed(a.aid)) {
    // The mark is written whatever the reward type is, and the save follows both the mark and the
    // diamonds. A game reward of 800 pays 500, the bound; one of 0 or less pays nothing.
    ManagerUserInfo::SetDataByKey(kClaimKey + a.aid, a.SetPrefToString());
    // Money rewards are paid outside the game; a game reward comes as diamonds, within a bound.
    if (a.reward_type == RewardType::GameReward && a.reward_value > 0)
      Wallet::Change(Currency::Diamond, "+", BigNumber(std::min(a.reward_value, kMaxRewardDiamonds), 0));
    ManagerUserInfo::SaveData();
    engine::Log("offer wall: offer " + a.aid + " claimed");
  }
  ShowRewardPanel();
}

// Closing is not claiming: no mark is written, so these offers come back when a later answer lists
// them as completed.
void CnorvaCPE::CloseRewardPanel() {
  claimWaiting_ = false;
  if (RewardPanel && RewardPanel->activeSelf()) {
    RewardPanel->SetActive(false);
    SetPanelFlags(false);
  }
  ReceivedRewardList.clear();
  isStartChangeTexture = true;
  curTime = intervalTime + 1;  // the card shows at once
}

// Fills the card and the large panel together, so a tap opens the offer the card shows. Setting
// curTime to 0 starts that offer's full interval.
void CnorvaCPE::ShowOffer(const AdsItem& a) {
  AsyncImageDownload::SetAsyncImage(a.image, AdImage);
  const bool going = a.complete == CompleteStatus::NotComplete;
  DownloadText->SetText(a.appname);
  DownloadBtn->SetActive(!going);
  AlreadyText->node()->SetActive(going);
  AdsDec->SetText(a.description);
  RewardNumText->SetText("X " + std::to_string(a.reward_value));
  AsyncImageDownload::SetAsyncImage(a.image, BigAdsImage);
  curAid = a.aid;
  curAdsUrl = a.ads_url;
  curTime = 0;
  if (AdButton) AdButton->SetActive(true);
}

void CnorvaCPE::Update() {
  // Checked before the rotation flag, because a waiting claim must open even while the card stands
  // still.
  if (claimWaiting_ && !WindowFlags::isUILayer) ShowRewardPanel();
  if (!isStartChangeTexture) return;
  curTime += engine::Time::deltaTime;
  if (curTime > intervalTime && !AdsList.empty()) {
    // Steps first and wraps after: with 3 offers, 2 becomes 3 and goes back to 0. The check also
    // catches an index left over from a longer list.
    ++curIndex;
    if (curIndex >= static_cast<int>(AdsList.size()) || curIndex < 0) curIndex = 0;
    const int offer = AdsList[static_cast<size_t>(curIndex)];
    if (offer >= 0 && offer < static_cast<int>(rootAdsData.size())) ShowOffer(rootAdsData[static_cast<size_t>(offer)]);
    else curIndex = -1;
  }
  curAnimtionTime += engine::Time::deltaTime;
  if (curAnimtionTime > ANIMTAION_CHANGE_TIME) {
    curAnimtionTime = 0;
    if (AdsGameAnimator) AdsGameAnimator->Play(engine::Random::Range(0, 2) == 0 ? "donghua_1" : "donghua_2");
  }
}

// Needs an offer already shown and no other window on the layer. Rotation stops so that the open
// offer does not change under the player.
void CnorvaCPE::ShowAdsPanel() {
  if (curAid.empty() || WindowFlags::isUILayer) return;
  isStartChangeTexture = false;
  SetPanelFlags(true);
  AdsPanel->SetActive(true);
}

void CnorvaCPE::Close() {
  // Without this check, a call while the panel is closed would clear flags that another window had
  // set.
  if (!AdsPanel->activeSelf()) return;
  AdsPanel->SetActive(false);
  SetPanelFlags(false);
  isStartChangeTexture = true;
}

// Appends the offer id and the device id, both encoded. An address that already has a '?' goes on
// with "&aid=", any other with "?aid=".
std::string CnorvaCPE::TrackingLink(const AdsItem& offer) const {
  const char* joint = offer.ads_url.find('?') == std::string::npos ? "?" : "&";
  return offer.ads_url + joint + "aid=" + UrlEncode(offer.aid) + "&device_id=" + UrlEncode(GAID);
}

void CnorvaCPE::OnDownloadButtonClick() {
  // Close restarts the rotation, but the offer changes only in Update, so curAid still names the
  // tapped one. If no offer has that id, nothing opens.
  Close();
  for (const AdsItem& a : rootAdsData)
    if (a.aid == curAid) {
      curAdsUrl = TrackingLink(a);
      platform::Browser::Open(curAdsUrl);
      return;
    }
}

// Hides the card both on leaving and on return. Before the first request a return sends nothing,
// as RefreshIds will do it when the ids are there.
void CnorvaCPE::OnApplicationPause(bool paused) {
  if (AdButton) AdButton->SetActive(false);
  // The offers may have been completed while the player was away.
  if (!paused && initAdsComplete) InitAdsGameInfo();
}

// Other windows use these flags too, so they are changed only when one of the wall's panels really
// opens or closes.
void CnorvaCPE::SetPanelFlags(bool open) {
  WindowFlags::isUILayer = open;
  WindowFlags::isUIOpen = open;
}

bool CnorvaCPE::shown() const { return AdButton && AdButton->activeSelf(); }

}  // namespace game
