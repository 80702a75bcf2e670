/*
 * Runs the balloon's offer window, where a reward is had for diamonds or for watching an ad. Build
 * lays out the hidden window with the titles and icons of both offers, and SetData picks the one
 * to show. Paying and a completed ad both end in GetReward, which grants the reward, announces it
 * and closes the window. Ad results arrive through a listener that runs from OnShown to OnHidden.
 * The field type ties it together: it selects the title, the icon and the reward.
 */
#include "game/windows/CommonAdWindowView.h"

#include <algorithm>

#include "engine/Node.h"
#include "game/ads/AdPlaces.h"
#include "engine/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/MainGame.h"
#include "game/presentation/LocalText.h"
#include "game/presentation/Localization.h"
#include "game/presentation/MainHud.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/WindowFlags.h"
#include "game/state/DataManager.h"
#include "game/state/GameFlags.h"
#include "game/state/PlayerProgress.h"
#include "game/state/Purse.h"
#include "game/state/Wallet.h"
#include "game/windows/BoostGrants.h"

namespace game {

namespace {
// Dark text for the light offer panel; buttons pass white.
constexpr engine::Color kPanelText = engine::Color::Rgb(70, 50, 30);

// Makes a bold, self-fitting text node. The outline depends on red and green alone: white passes
// at 1.0 each, while the default brown has a red of 70/255, about 0.27, and stays plain.
engine::Text* Label(engine::Node* parent, const std::string& name, const std::string& text, glm::vec2 pos, glm::vec2 size,
                    int fontSize, engine::Color color = kPanelText) {
  engine::Node* n = parent->AddUIChild(name);
  n->localPosition = glm::vec3(pos, 0);
  n->rect.sizeDelta = size;
  auto* t = n->AddComponent<engine::Text>();
  t->SetText(text);
  t->fontSize = fontSize;
  t->color = color;
  t->bold = true;
  t->bestFit = true;
  // White texts carry the HUD's dark outline.
  if (color.r > 0.9f && color.g > 0.9f) {
    t->outlineColor = engine::Color::Rgb(60, 35, 20, 0.9f);
    t->outlineWidth = 2;
  }
  return t;
}

// Nine-slice drawing keeps the sprite's corners intact at any size; the aspect is released so that
// the picture fills the whole rect.
engine::Image* Sliced(engine::Node* n, const char* sprite) {
  auto* img = n->AddComponent<engine::Image>();
  img->sprite = sprite;
  img->type = engine::Image::Type::Sliced;
  img->preserveAspect = false;
  return img;
}

// The raised buttons of the other windows, in the same sprites.
engine::Button* ButtonNode(engine::Node* parent, const std::string& name, const std::string& text, glm::vec2 pos,
                           const char* sprite) {
  engine::Node* n = parent->AddUIChild(name);
  n->localPosition = glm::vec3(pos, 0);
  n->rect.sizeDelta = {230, 84};
  Sliced(n, sprite);
  // The caption lets the pointer through, so a press on the text lands on the button's own image.
  Label(n, "Label", text, {0, 2}, {210, 70}, 28, engine::Color::Rgb(255, 255, 255))->raycastTarget = false;
  return n->AddComponent<engine::Button>();
}
}  // namespace

engine::Node* CommonAdWindowView::Build(engine::Node* layer) {
  engine::Node* win = layer->AddUIChild("CommonAdWindow");
  win->tag = "Window";
  // Anchors at opposite corners with no extra size make the window, and so its dimming image,
  // cover the whole layer.
  win->rect.anchorMin = {0, 0};
  win->rect.anchorMax = {1, 1};
  win->rect.sizeDelta = {0, 0};
  auto* dim = win->AddComponent<engine::Image>();
  dim->color = engine::Color::Rgb(10, 10, 30, 0.6f);  // as every window's
  auto* view = win->AddComponent<CommonAdWindowView>();

  // The frame of the other windows: cream panel with a brown edge, an orange title ribbon.
  engine::Node* panel = win->AddUIChild("Panel");
  panel->rect.sizeDelta = {580, 640};
  panel->localPosition = {0, 40, 0};
  Sliced(panel, "ui/window");
  engine::Node* ribbon = panel->AddUIChild("TitleBar");
  ribbon->rect.sizeDelta = {464, 70};
  // The panel reaches 320 above its centre, so a ribbon 70 high centred at 310 spans 275 to 345
  // and straddles the top edge.
  ribbon->localPosition = {0, 310, 0};
  auto* ribbonImg = ribbon->AddComponent<engine::Image>();
  ribbonImg->color = engine::Color::Rgb(235, 130, 60);
  ribbonImg->shape = engine::Image::Shape::RoundRect;
  ribbonImg->cornerRadius = 21;
  ribbonImg->raycastTarget = false;

  engine::Node* glow = panel->AddUIChild("effectBg");
  glow->rect.sizeDelta = {300, 300};
  glow->localPosition = {0, 70, 0};
  auto* glowFx = glow->AddComponent<engine::ParticleSystem>();
  glowFx->loop = true;
  glowFx->playOnAwake = true;
  view->effectBg = glow;

  const char* titleKeys[2] = {"ufo_title_box", "ufo_title_income"};
  const char* icons[2] = {"ui/giftbox", "ui/coin"};
  // The loop index is the offer type, and entry i of titles and types must belong together. Both
  // pairs lie on the same spot, so just one of each may be active at a time.
  for (int i = 0; i < 2; ++i) {
    view->titles.push_back(Label(ribbon, std::string("title") + std::to_string(i), Localization::GetTextValue(titleKeys[i]),
                                 {0, 0}, {430, 60}, 32, engine::Color::Rgb(255, 255, 255))->node());
    engine::Node* icon = panel->AddUIChild(std::string("type") + std::to_string(i));
    icon->rect.sizeDelta = {180, 180};
    icon->localPosition = {0, 70, 0};
    auto* img = icon->AddComponent<engine::Image>();
    img->sprite = icons[i];
    img->raycastTarget = false;
    view->types.push_back(icon);
  }
  Label(panel, "desc", Localization::GetTextValue("ufo_desc"), {0, -70}, {500, 70}, 26);

  // Starts without a caption; SetData writes the price into it through view->price.
  auto* buy = ButtonNode(panel, "ufoBuyBtn", "", {-130, -200}, "ui/button_blue");
  // The price reads as diamonds: the icon on the left, the amount beside it.
  engine::Node* priceLabel = buy->node()->Find("Label");
  priceLabel->localPosition = {24, 0, 0};
  priceLabel->rect.sizeDelta = {140, 70};
  engine::Node* gem = buy->node()->AddUIChild("DiamondIcon");
  gem->rect.sizeDelta = {52, 52};
  gem->localPosition = {-58, 0, 0};
  auto* gemImg = gem->AddComponent<engine::Image>();
  gemImg->sprite = "ui/diamond";
  gemImg->raycastTarget = false;
  view->price = priceLabel->GetComponent<engine::Text>();
  // The listeners hold a handle rather than the bare pointer, and test it, so a press after the
  // view is gone does nothing.
  engine::Handle<CommonAdWindowView> h(view);
  buy->AddListener([h] {
    if (h) h->BtnBuyCallBack();
  });
  auto* ad = ButtonNode(panel, "ufoAdBtn", Localization::GetTextValue("ufo_watch_ad"), {130, -200}, "ui/button_green");
  // The video mark every ad button carries, the caption beside it.
  engine::Node* adLabel = ad->node()->Find("Label");
  adLabel->localPosition = {26, 2, 0};
  adLabel->rect.sizeDelta = {160, 70};
  engine::Node* mark = ad->node()->AddUIChild("VideoMark");
  mark->rect.sizeDelta = {50, 50};
  mark->localPosition = {-78, 0, 0};
  auto* markImg = mark->AddComponent<engine::Image>();
  markImg->sprite = "ui/ad";
  markImg->raycastTarget = false;
  // The sparkle on the ad button; Update switches it together with effectBg.
  view->effectBtn = ad->node()->AddUIChild("effectBtn");
  view->effectBtn->AddComponent<engine::ParticleSystem>()->loop = true;
  ad->AddListener([h] {
    if (h) h->ShowRewardedAd();
  });
  engine::Node* close = panel->AddUIChild("ufoCloseBtn");
  close->rect.sizeDelta = {64, 64};
  // Half the panel is 290 wide, so the button spans 234 to 298: just clear of the ribbon, which
  // ends at 232, and 8 over the panel's edge.
  close->localPosition = {266, 310, 0};
  Sliced(close, "ui/button_red");
  engine::Node* cross = close->AddUIChild("Icon");
  cross->rect.sizeDelta = {36, 36};
  auto* crossImg = cross->AddComponent<engine::Image>();
  crossImg->sprite = "ui/close";
  crossImg->raycastTarget = false;
  close->AddComponent<engine::Button>()->AddListener([h] {
    if (h) h->BtnCloseCallback();
  });
  win->SetActive(false);
  return win;
}

// Has to be called before the window is shown, because Build leaves the choice between the two
// offers open. For type 1, entry 0 of both lists goes off and entry 1 comes on; a type outside the
// lists hides them all.
void CommonAdWindowView::SetData(int t) {
  type = t;
  for (size_t i = 0; i < titles.size(); ++i)
    if (titles[i]) titles[i]->SetActive(static_cast<int>(i) == type);
  for (size_t i = 0; i < types.size(); ++i)
    if (types[i]) types[i]->SetActive(static_cast<int>(i) == type);
  if (price) price->SetText(priceDiamond.ToString());
}

void CommonAdWindowView::OnShown() {
  // The window is reused, so banners collected at an earlier opening are dropped here and don't
  // get announced again.
  showBannerTypes.clear();
  ads_.Listen(AdPlace::UFO, [this] { OnRewardedAdCompleted(); }, [this] { OnRewardedAdSkipped(); });
}

// Ends the listening begun in OnShown, so ad results are taken only while the window is up.
void CommonAdWindowView::OnHidden() { ads_.Stop(); }

// Keeps the particle effects off while another layer is open and brings them back afterwards. Each
// switch is made only on a change of state, as this runs every frame. The offer's icon is only
// turned on here, never off, and type is range-checked because SetData stores whatever it is
// given.
void CommonAdWindowView::Update() {
  const bool otherLayer = WindowFlags::isOtherLayerOpen;
  if (!otherLayer) {
    if (type >= 0 && type < static_cast<int>(types.size()) && types[type] && !types[type]->activeSelf())
      types[type]->SetActive(true);
    if (effectBg && !effectBg->activeSelf()) effectBg->SetActive(true);
    if (effectBtn && !effectBtn->activeSelf()) effectBtn->SetActive(true);
  } else {
    if (effectBg && effectBg->activeSelf()) effectBg->SetActive(false);
    if (effectBtn && effectBtn->activeSelf()) effectBtn->SetActive(false);
  }
}

// Charges the same priceDiamond that SetData displays, then starts the reward. When the diamonds
// don't suffice nothing is taken and the offer stays open.
void CommonAdWindowView::BtnBuyCallBack() {
  MainHud* hud = MainHud::Instance();
  SoundManager* sound = SoundManager::Instance();
  if (Purse::Get().diamond.IsBiggerThan(priceDiamond)) {
    if (sound) sound->SoundPayCash();
    Wallet::Change(Currency::Diamond, "-", priceDiamond);
    StartRoutine(GetReward());
    return;
  }
  if (sound) sound->SoundUIClick();
  // Without a diamond store in the scene the player at least learns why nothing happened.
  if (hud && hud->diamondStore) hud->diamondStore->SetActive(true);
  else if (hud) hud->ShowWarning(LocalText("NoMoreDiamond"));
}

// Only asks for the ad. The reward comes later through OnRewardedAdCompleted, which is reached
// because OnShown listens for the same place, AdPlace::UFO.
void CommonAdWindowView::ShowRewardedAd() {
  if (SoundManager* sound = SoundManager::Instance()) sound->SoundUIClick();
  if (MainHud* hud = MainHud::Instance()) hud->ShowRewardAd(std::string(AdPlace::UFO));
}

// Brings back the music and clears the ad flag before granting the reward, just as the skipped
// case does without one.
void CommonAdWindowView::OnRewardedAdCompleted() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayBGM(sound->mCate);
  GameFlags::isAd = false;
  // Watching counts towards the daily task from build level 8 on; at level 7 it doesn't. Buying
  // with diamonds does not count.
  if (PlayerProgress::Get().getMaxBuildLv > 7)
    if (MainGame* gm = MainGame::Instance()) gm->UpdateDailyTask("1901");
  StartRoutine(GetReward());
}

// No reward and no Close: the player can try the ad again, pay, or leave.
void CommonAdWindowView::OnRewardedAdSkipped() {
  GameFlags::isAd = false;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayBGM(sound->mCate);
}

// Keeps each entry once, so a banner is not listed twice for one opening.
void CommonAdWindowView::AddBanner(int entry) {
  if (std::find(showBannerTypes.begin(), showBannerTypes.end(), entry) == showBannerTypes.end())
    showBannerTypes.push_back(entry);
}

// Both ways of paying end here. Type 1 gives income at factor 5 for 300 seconds; any other type
// gives the gift boxes. The grant comes before the wait, so it is already made if the window is
// closed during that frame.
engine::Routine CommonAdWindowView::GetReward() {
  if (type == 1) {
    AddBanner(2);
    BoostGrants::AddIncome(kIncomeSeconds, kIncomeFactor);
  } else {
    AddBanner(3);
    // The box level is worked out once from the highest build level, so all four boxes are alike:
    // a result of 3 appends 3, 3, 3, 3. SetBoxList follows once the whole batch is in.
    const int level = DataManager::GetBuildBoxLv(1, PlayerProgress::Get().getMaxBuildLv);
    for (int i = 0; i < kGiftBoxes; ++i) PlayerProgress::Get().boxLevel.push_back(level);
    DataManager::SetBoxList();
  }
  // The wait moves the closing to a later frame, so an ad callback that started this routine has
  // returned before hiding the window stops its listener.
  co_await engine::WaitFrames{1};
  if (MainHud* hud = MainHud::Instance()) hud->ShowBuffGetBanner(showBannerTypes);
  Close();
}

// Leaves without granting anything. The banner list passed on is empty unless a reward was already
// given during this opening.
void CommonAdWindowView::BtnCloseCallback() {
  if (MainHud* hud = MainHud::Instance()) hud->ShowBuffGetBanner(showBannerTypes);
  Close();
}

}  // namespace game
