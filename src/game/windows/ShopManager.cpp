/*
 * Runs the shop window: two tabs, animals and upgrades, each a recycling list whose rows are
 * filled from SavedRecords by index. OnShown starts every opening through SetBuildList and
 * SelectTab, which ends in the callback of the chosen tab. Those callbacks swap the lists and set
 * the row count only while their isLoad flag is down, so lowering a flag is the way to force a
 * refill. CloseCallBack lowers both flags, and OnHidden undoes what OnShown registered.
 */
#include "game/windows/ShopManager.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManagerScript.h"
#include "game/ads/InterstitialPacing.h"
#include "game/presentation/HudStyle.h"
#include "game/presentation/LocalText.h"
#include "game/presentation/MainHud.h"
#include "game/presentation/SoundManager.h"
#include "game/state/BoostState.h"
#include "game/state/DataManager.h"
#include "game/state/GameFlags.h"
#include "game/state/PlayerProgress.h"
#include "game/state/SavedRecords.h"
#include "game/windows/BuildFreeUpView.h"
#include "game/windows/OtherItemView.h"
#include "game/windows/ShopItemView.h"

namespace game {

namespace {
using namespace hud;
// Set in Build, not in the constructor, so the latest shop built is the current one. The
// destructor clears it only if it still points to the shop being destroyed.
ShopManager* gInstance = nullptr;
constexpr glm::vec2 kPanel{660, 1000};
constexpr glm::vec2 kList{640, 780};

// Both lists take the same area and are shown in turn. At a height of 780 centred on -75, a list
// reaches from -465 to 315, which keeps it inside the 1000-high panel and below the tabs, whose
// lower edge is at 342.
engine::RecyclingList* List(engine::Node* panel, const std::string& name, float rowHeight) {
  engine::Node* n = Box(panel, name, {0, -75}, kList);
  // The list catches drags over its gaps too; it is not drawn, the window's panel shows through.
  n->AddComponent<engine::Image>()->color = engine::Color{1, 1, 1, 0};
  auto* list = n->AddComponent<engine::RecyclingList>();
  list->rowHeight = rowHeight;
  list->spacing = 10;
  list->topSpace = 14;
  list->bottomSpace = 14;
  return list;
}

// A tab button: child 0 is its look while another tab is selected, child 1 while it is.
engine::Node* Tab(engine::Node* panel, const std::string& name, const std::string& icon, const std::string& caption,
                  float x, std::function<void()> onClick) {
  engine::Button* b = MakeButton(panel, name, "ui/button", {x, 385}, {300, 86}, std::move(onClick));
  // The button's own image stays as the invisible press area, while the two looks above it carry
  // the visible pictures.
  b->GetComponent<engine::Image>()->color = engine::Color{1, 1, 1, 0};
  for (int selected = 0; selected < 2; ++selected) {
    engine::Node* look = Box(b->node(), selected ? "Selected" : "Unselected", {0, 0}, {300, 86});
    auto* img = look->AddComponent<engine::Image>();
    img->sprite = selected ? "ui/button_yellow" : "ui/button_grey";
    img->type = engine::Image::Type::Sliced;
    img->preserveAspect = false;
    // The looks cover the whole button and must let presses through to it.
    img->raycastTarget = false;
    Picture(look, "Icon", icon, {-100, 0}, {56, 56});
    Label(look, name + "Caption" + (selected ? "On" : "Off"), caption, {30, 0}, {200, 60}, 30);
  }
  return b->node();
}
}  // namespace

ShopManager* ShopManager::Instance() { return gInstance; }

ShopManager::~ShopManager() {
  if (gInstance == this) gInstance = nullptr;
}

engine::Node* ShopManager::Build(engine::Node* layer) {
  engine::Node* win = layer->AddUIChild("store");
  auto* view = win->AddComponent<ShopManager>();
  gInstance = view;
  engine::Node* panel = WindowFrame(win, LocalText("Shop"), kPanel, nullptr, [view]() { view->CloseCallBack(); });
  // The result of Find is used unchecked, so WindowFrame has to give its close button exactly this
  // name.
  panel->Find("BtnClose")->SetName("ShopClose");
  panel->localPosition.y = -20;  // under the coin counter shown over the shop
  view->buildBtn = Tab(panel, "buildBtn", "animal/1", LocalText("ShopAnimals"), -155, [view]() { view->SelectTab(0); });
  view->OtherBtn = Tab(panel, "OtherBtn", "ui/pathcoin", LocalText("ShopUpgrades"), 155, [view]() { view->SelectTab(1); });
  for (int lv = 1; lv <= 10; ++lv) {
    view->SpritesMap["runaway" + std::to_string(lv)] = "ui/runner";
    view->SpritesMap["discount" + std::to_string(lv)] = "ui/shop";
  }

  view->buildScrollView = List(panel, "buildScrollView", ShopItemView::kHeight);
  view->buildScrollView->makeRow = [](engine::Node* content) { return ShopItemView::Build(content); };
  // Looks the record up at fill time instead of holding a pointer, so changed records show on the
  // next fill. An index past the end leaves the row untouched.
  view->buildScrollView->fillRow = [](engine::Node* row, int i) {
    if (i < static_cast<int>(SavedRecords::Get().buildInfoList.size()))
      row->GetComponent<ShopItemView>()->InitModelData(&SavedRecords::Get().buildInfoList[i]);
  };
  view->otherScrollView = List(panel, "otherScrollView", OtherItemView::kHeight);
  view->otherScrollView->makeRow = [](engine::Node* content) { return OtherItemView::Build(content); };
  view->otherScrollView->fillRow = [view](engine::Node* row, int i) {
    if (i >= static_cast<int>(SavedRecords::Get().buffInfoList.size())) return;
    auto* item = row->GetComponent<OtherItemView>();
    // The row gets a pointer to the view's map, not a copy, so the map must live as long as the
    // rows do. Both fields are set on each fill, ahead of InitModelData.
    item->icons = &view->SpritesMap;
    item->bought = [view] { view->CloseCallBack(); };
    item->InitModelData(&SavedRecords::Get().buffInfoList[i]);
  };
  view->otherScrollView->node()->SetActive(false);
  // An upgrade taken in the other window closes the shop as well, whereas a plain purchase there
  // keeps it open and refreshes the rows.
  BuildFreeUpView::upgraded.Connect(view->lifeToken(), [view] { view->CloseCallBack(); });
  // The row of the animal bought shows the next, higher price.
  BuildFreeUpView::bought.Connect(view->lifeToken(), [view] { view->buildScrollView->Refresh(); });
  win->SetActive(false);
  return win;
}

// With 30 records and a limit of 10 there are 11 rows; with a limit of 30 there is no record left
// for a teaser and the count stays 30. A limit of -1 or 0 gives all the records.
int ShopManager::BuildRowCount(int limitedCount) {
  const int all = static_cast<int>(SavedRecords::Get().buildInfoList.size());
  // The levels of this era, and one more row that shows the next era's range.
  return limitedCount > 0 ? std::min(all, limitedCount + 1) : all;
}

// Switches the looks by child index, so the order in which Tab creates them matters, then lets the
// tab's callback show and load its list.
void ShopManager::SelectTab(int tab) {
  tab_ = tab;
  for (int i = 0; i < 2; ++i) {
    engine::Node* b = i == 0 ? buildBtn : OtherBtn;
    if (!b) continue;
    if (engine::Node* off = b->GetChild(0)) off->SetActive(i != tab);
    if (engine::Node* on = b->GetChild(1)) on->SetActive(i == tab);
  }
  if (tab == 0)
    BuildBtnCallBack();
  else
    OtherBtnCallBack();
}

// A value other than 0 or 1 changes nothing at all. The discount is stored before the tab is
// selected, so that BuildBtnCallBack sees no change and does not clear the list needlessly.
void ShopManager::SetBuildList(int loadType) {
  if (loadType != 0 && loadType != 1) return;
  discount = BoostState::Get().buffCutPrice;
  isLoadBuild = isLoadOther = false;
  SelectTab(loadType);
}

void ShopManager::BuildBtnCallBack() {
  if (SoundManager* s = SoundManager::Instance()) s->SoundUIOpen();
  if (BoostState::Get().buffCutPrice != discount) {
    // Prices on the rows were worked out with the old discount.
    isLoadBuild = false;
    discount = BoostState::Get().buffCutPrice;
    buildScrollView->Clear();
  }
  otherScrollView->node()->SetActive(false);
  buildScrollView->node()->SetActive(true);
  // Going back and forth between the tabs ends here and keeps the rows; the discount check above
  // must come first, as it can lower this flag.
  if (isLoadBuild) return;
  isLoadBuild = true;
  LimitedCount = DataManager::EraLimitedLevel();
  buildScrollView->SetCount(BuildRowCount(LimitedCount));
}

// The upgrades are loaded when their tab is first selected after an opening, not along with the
// animals.
void ShopManager::OtherBtnCallBack() {
  if (SoundManager* s = SoundManager::Instance()) s->SoundUIOpen();
  otherScrollView->node()->SetActive(true);
  buildScrollView->node()->SetActive(false);
  if (isLoadOther) return;
  isLoadOther = true;
  otherScrollView->SetCount(static_cast<int>(SavedRecords::Get().buffInfoList.size()));
}

void ShopManager::CloseCallBack() {
  MainHud* hud = MainHud::Instance();
  // Closing waits for a loading ad, because hiding the rows would end their listening and the
  // reward would be lost.
  if (hud && hud->isAdLoading) return;
  CleanView();
  InterstitialPacing::ShowInterstitialAd();
  if (hud && hud->coinTextLeft) hud->coinTextLeft->SetActive(false);
  Close();
}

// Just the upgrade rows are cleared. The animal list keeps its rows, and its lowered flag has them
// filled again at the next opening.
void ShopManager::CleanView() {
  isLoadBuild = isLoadOther = false;
  otherScrollView->Clear();
}

// Turns a level into a row index: level 7 scrolls to row 6, and a saved 0 is held at the first
// row.
void ShopManager::Setposition() {
  buildScrollView->ScrollToItem(std::max(0, PlayerProgress::Get().showBuildBuyLv - 1));
}

// The handler's id is kept so that OnHidden can remove it; otherwise each opening would add one
// more. The interstitial is requested now because CloseCallBack is where it is shown.
void ShopManager::OnShown() {
  interstitialId_ = AdsManagerScript::InterstitialAdCompleted.Add([](AdNetworkId, AdLocation) { GameFlags::isAd = false; });
  MainHud* hud = MainHud::Instance();
  if (hud) hud->isOnShop = true;
  if (hud && hud->coinTextLeft) hud->coinTextLeft->SetActive(true);
  AdsManagerScript::RequestInterstitialAdLoad();
  // The rows are filled on every opening; the list keeps its row objects.
  SetBuildList(0);
  // The offset is reset after the rows are set and before Setposition, which would lose its effect
  // if the reset came later.
  buildScrollView->SetOffset(0);
  if (hud && hud->ShowBuildAd()) Setposition();
}

// Hides the coin counter here too, so that it also goes when the window is hidden by a way other
// than CloseCallBack.
void ShopManager::OnHidden() {
  AdsManagerScript::InterstitialAdCompleted.Remove(interstitialId_);
  interstitialId_ = 0;
  if (MainHud* hud = MainHud::Instance()) {
    hud->isOnShop = false;
    if (hud->coinTextLeft) hud->coinTextLeft->SetActive(false);
  }
}

}  // namespace game
