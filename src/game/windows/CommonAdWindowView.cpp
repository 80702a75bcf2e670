#include "game/windows/CommonAdWindowView.h"

#include <algorithm>

#include "engine/Node.h"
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
#include "game/state/Wallet.h"
#include "game/windows/BoostGrants.h"

namespace game {

namespace {
// Dark text for the light offer panel; buttons pass white.
constexpr engine::Color kPanelText = engine::Color::Rgb(70, 50, 30);

engine::Text* Label(engine::Node* parent, const std::string& name, const std::string& text, glm::vec2 pos, glm::vec2 size,
                    int fontSize, engine::Color color = kPanelText) {
  engine::Node* n = parent->AddUIChild(name);
  n->localPosition = glm::vec3(pos, 0);
  n->rect.sizeDelta = size;
  auto* t = n->AddComponent<engine::Text>();
  t->SetText(text);
  t->fontSize = fontSize;
  t->color = color;
  t->bestFit = true;
  return t;
}

engine::Button* ButtonNode(engine::Node* parent, const std::string& name, const std::string& text, glm::vec2 pos,
                           engine::Color color) {
  engine::Node* n = parent->AddUIChild(name);
  n->localPosition = glm::vec3(pos, 0);
  n->rect.sizeDelta = {220, 80};
  auto* img = n->AddComponent<engine::Image>();
  img->sprite = "ui/button";
  img->shape = engine::Image::Shape::RoundRect;
  img->color = color;
  Label(n, "Label", text, {0, 0}, {200, 70}, 28, engine::Color::Rgb(255, 255, 255))->raycastTarget = false;
  return n->AddComponent<engine::Button>();
}
}  // namespace

engine::Node* CommonAdWindowView::Build(engine::Node* layer) {
  engine::Node* win = layer->AddUIChild("CommonAdWindow");
  win->tag = "Window";
  win->rect.anchorMin = {0, 0};
  win->rect.anchorMax = {1, 1};
  win->rect.sizeDelta = {0, 0};
  auto* dim = win->AddComponent<engine::Image>();
  dim->color = engine::Color{0, 0, 0, 0.55f};
  auto* view = win->AddComponent<CommonAdWindowView>();

  engine::Node* panel = win->AddUIChild("Panel");
  panel->rect.sizeDelta = {560, 620};
  auto* bg = panel->AddComponent<engine::Image>();
  bg->sprite = "ui/panel";
  bg->shape = engine::Image::Shape::RoundRect;
  bg->color = engine::Color::Rgb(255, 246, 224);

  engine::Node* glow = panel->AddUIChild("effectBg");
  glow->rect.sizeDelta = {300, 300};
  glow->localPosition = {0, 70, 0};
  auto* glowFx = glow->AddComponent<engine::ParticleSystem>();
  glowFx->loop = true;
  glowFx->playOnAwake = true;
  view->effectBg = glow;

  const char* titleKeys[2] = {"ufo_title_box", "ufo_title_income"};
  const char* icons[2] = {"ui/giftbox", "ui/coin"};
  for (int i = 0; i < 2; ++i) {
    view->titles.push_back(Label(panel, std::string("title") + std::to_string(i), Localization::GetTextValue(titleKeys[i]),
                                 {0, 240}, {500, 60}, 34)->node());
    engine::Node* icon = panel->AddUIChild(std::string("type") + std::to_string(i));
    icon->rect.sizeDelta = {180, 180};
    icon->localPosition = {0, 70, 0};
    auto* img = icon->AddComponent<engine::Image>();
    img->sprite = icons[i];
    img->raycastTarget = false;
    view->types.push_back(icon);
  }
  Label(panel, "desc", Localization::GetTextValue("ufo_desc"), {0, -60}, {500, 60}, 24);

  auto* buy = ButtonNode(panel, "ufoBuyBtn", "", {-125, -190}, engine::Color::Rgb(120, 180, 255));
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
  engine::Handle<CommonAdWindowView> h(view);
  buy->AddListener([h] {
    if (h) h->BtnBuyCallBack();
  });
  auto* ad = ButtonNode(panel, "ufoAdBtn", Localization::GetTextValue("ufo_watch_ad"), {125, -190},
                        engine::Color::Rgb(120, 210, 120));
  view->effectBtn = ad->node()->AddUIChild("effectBtn");
  view->effectBtn->AddComponent<engine::ParticleSystem>()->loop = true;
  ad->AddListener([h] {
    if (h) h->ShowRewardedAd();
  });
  engine::Node* close = panel->AddUIChild("ufoCloseBtn");
  close->rect.sizeDelta = {64, 64};
  close->localPosition = {245, 275, 0};
  auto* closeImg = close->AddComponent<engine::Image>();
  closeImg->sprite = "ui/close";
  closeImg->shape = engine::Image::Shape::Circle;
  closeImg->color = engine::Color::Rgb(230, 90, 80);
  close->AddComponent<engine::Button>()->AddListener([h] {
    if (h) h->BtnCloseCallback();
  });
  win->SetActive(false);
  return win;
}

void CommonAdWindowView::SetData(int t) {
  type = t;
  for (size_t i = 0; i < titles.size(); ++i)
    if (titles[i]) titles[i]->SetActive(static_cast<int>(i) == type);
  for (size_t i = 0; i < types.size(); ++i)
    if (types[i]) types[i]->SetActive(static_cast<int>(i) == type);
  if (price) price->SetText(priceDiamond.ToString());
}

void CommonAdWindowView::OnShown() {
  showBannerTypes.clear();
  ads_.Listen([this] { OnRewardedAdCompleted(); }, [this] { OnRewardedAdSkipped(); });
}

void CommonAdWindowView::OnHidden() { ads_.Stop(); }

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

void CommonAdWindowView::BtnBuyCallBack() {
  MainHud* hud = MainHud::Instance();
  SoundManager* sound = SoundManager::Instance();
  if (DataManager::diamond.IsBiggerThan(priceDiamond)) {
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

void CommonAdWindowView::ShowRewardedAd() {
  if (SoundManager* sound = SoundManager::Instance()) sound->SoundUIClick();
  if (MainHud* hud = MainHud::Instance()) hud->ShowRewardAd("UFO");
}

void CommonAdWindowView::OnRewardedAdCompleted() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayBGM(sound->mCate);
  GameFlags::isAd = false;
  if (DataManager::getMaxBuildLv > 7)
    if (MainGame* gm = MainGame::Instance()) gm->UpdateDailyTask("1901");
  StartRoutine(GetReward());
}

void CommonAdWindowView::OnRewardedAdSkipped() {
  GameFlags::isAd = false;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayBGM(sound->mCate);
}

void CommonAdWindowView::AddBanner(int entry) {
  if (std::find(showBannerTypes.begin(), showBannerTypes.end(), entry) == showBannerTypes.end())
    showBannerTypes.push_back(entry);
}

engine::Routine CommonAdWindowView::GetReward() {
  if (type == 1) {
    AddBanner(2);
    BoostGrants::AddIncome(kIncomeSeconds, kIncomeFactor);
  } else {
    AddBanner(3);
    const int level = DataManager::GetBuildBoxLv(1, DataManager::getMaxBuildLv);
    for (int i = 0; i < kGiftBoxes; ++i) DataManager::boxLevel.push_back(level);
    DataManager::SetBoxList();
  }
  co_await engine::WaitFrames{1};
  if (MainHud* hud = MainHud::Instance()) hud->ShowBuffGetBanner(showBannerTypes);
  Close();
}

void CommonAdWindowView::BtnCloseCallback() {
  if (MainHud* hud = MainHud::Instance()) hud->ShowBuffGetBanner(showBannerTypes);
  Close();
}

}  // namespace game
