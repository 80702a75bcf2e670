/*
 * Runs the handbook window: a recycling list of level cells, an info bubble placed beside the
 * tapped entry, and the ad that pays an open unlock reward. Build wires the list so that new rows
 * get callbacks into this window and filled rows get their level. Opening sets the row count and
 * then scrolls to the highest level reached. For a reward, the listener is attached before the ad
 * is requested, and adLevel_ marks the request until an outcome arrives or the window hides.
 */
#include "game/windows/IllustratedHandbookManager.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "game/ads/AdPlaces.h"
#include "game/presentation/HudStyle.h"
#include "game/presentation/LocalText.h"
#include "game/presentation/MainHud.h"
#include "game/presentation/StringExtensions.h"
#include "game/state/GameFlags.h"
#include "game/state/PlayerProgress.h"
#include "game/state/SavedRecords.h"
#include "game/state/Wallet.h"
#include "game/windows/HandbookItemBaseView.h"
#include "game/windows/IllustratedHandbookItemView.h"
#include "game/windows/UnlockReward.h"

namespace game {

namespace {
using namespace hud;
// Points at the window built last; not owned.
IllustratedHandbookManager* gInstance = nullptr;
constexpr glm::vec2 kList{620, 880};
constexpr float kListY = -60;
}  // namespace

IllustratedHandbookManager* IllustratedHandbookManager::Instance() { return gInstance; }

IllustratedHandbookManager::~IllustratedHandbookManager() {
  // If a later Build has replaced the pointer, destroying the older window must not clear it.
  if (gInstance == this) gInstance = nullptr;
}

engine::Node* IllustratedHandbookManager::Build(engine::Node* layer) {
  engine::Node* win = layer->AddUIChild("IllustratedHandbook");
  auto* v = win->AddComponent<IllustratedHandbookManager>();
  gInstance = v;
  engine::Node* panel = WindowFrame(win, LocalText("HandbookTitle"), {660, 1060}, nullptr, [v]() { v->CloseView(); });
  panel->Find("BtnClose")->SetName("HandbookClose");
  v->collected = Label(panel, "HandbookCollected", "", {0, 440}, {560, 44}, 28, Palette::kInk);
  engine::Node* listNode = Box(panel, "AnimalScrollViewObject", {0, kListY}, kList);
  // Catches drags; not drawn, the window's panel shows through.
  listNode->AddComponent<engine::Image>()->color = engine::Color{1, 1, 1, 0};
  auto* list = listNode->AddComponent<engine::RecyclingList>();
  list->rowHeight = HandbookItemBaseView::kHeight;
  list->spacing = 0;
  list->topSpace = 0;
  list->bottomSpace = 0;
  list->makeRow = [v](engine::Node* content) {
    engine::Node* row = HandbookItemBaseView::Build(content);
    auto* cell = row->GetComponent<HandbookItemBaseView>();
    // Both layouts are wired, because a row may show an odd level now and an even one after a
    // refill.
    for (IllustratedHandbookItemView* item : {cell->LeftItem, cell->RightItem}) {
      item->showInfo = [v](int level) { v->ShowInfoView(level); };
      item->watchAd = [v](int level, const BigNumber& reward) { v->WatchAdToGetReward(level, reward); };
    }
    return row;
  };
  // List indices start at 0 and levels at 1, so row 0 shows level 1.
  list->fillRow = [](engine::Node* row, int i) { row->GetComponent<HandbookItemBaseView>()->UpdateContent(i + 1); };
  v->AnimalScrollViewObject = list;

  engine::Image* bubble = Panel(panel, "InfoView", {0, 0}, {420, 200}, engine::Color::Rgb(60, 45, 80, 0.95f), true);
  bubble->cornerRadius = 24;
  v->AnimalNameText = Label(bubble->node(), "AnimalNameText", "", {0, 55}, {380, 44}, 30, Palette::kGold);
  v->AnimalDescText = Label(bubble->node(), "AnimalDescText", "", {0, -20}, {380, 100}, 24);
  engine::Button* close = MakeButton(bubble->node(), "InfoClose", "ui/button_red", {190, 80}, {48, 48}, [v]() { v->CloseInfoView(); });
  Picture(close->node(), "Icon", "ui/close", {0, 0}, {28, 28});
  v->InfoView = bubble->node();
  v->InfoView->SetActive(false);
  win->SetActive(false);
  return win;
}

void IllustratedHandbookManager::OnShown() {
  CloseInfoView();
  // The count is capped at kLevels, so the text cannot read more than 50 of 50.
  collected->SetText(StringExtensions::Format(
      LocalText("HandbookCollected"),
      {std::to_string(std::min(PlayerProgress::Get().getMaxBuildLv, kLevels)), std::to_string(kLevels)}));
  // The count comes before the scroll, which needs the rows to exist. It is also capped by the
  // build list, as UpdateContent ignores levels beyond it.
  AnimalScrollViewObject->SetCount(std::min(kLevels, static_cast<int>(SavedRecords::Get().buildInfoList.size())));
  EnableContent();
}

void IllustratedHandbookManager::OnHidden() {
  CloseInfoView();
  // An ad still on its way pays nothing once the window is gone.
  ads_.Stop();
  // Frees the slot, or a request cut off by closing could block the next one while its ad is still
  // pending.
  adLevel_ = 0;
}

void IllustratedHandbookManager::EnableContent() {
  // Level 12 scrolls to index 11; with no level reached the index is held at 0.
  AnimalScrollViewObject->ScrollToItem(std::max(0, PlayerProgress::Get().getMaxBuildLv - 1));
}

glm::vec2 IllustratedHandbookManager::InfoViewPosition(int level) const {
  // The entry's centre in the panel's frame, the bubble over its name side.
  const float listTop = kListY + kList.y / 2;
  // With the list top at 380, an entry scrolled exactly to the top has its centre at 380 - 150 =
  // 230, and the bubble goes 60 lower, to 170.
  const float y = listTop + AnimalScrollViewObject->offset() - AnimalScrollViewObject->OffsetOf(level - 1) -
                  HandbookItemBaseView::kHeight / 2;
  // The bubble is 200 high, so keeping its centre 100 inside the list's edges, from -400 to 280,
  // keeps it within the list.
  const float lowest = kListY - kList.y / 2 + 100, highest = listTop - 100;
  return {level % 2 == 1 ? 90.0f : -90.0f, std::clamp(y - 60.0f, lowest, highest)};
}

void IllustratedHandbookManager::ShowInfoView(int animalLevel) {
  AnimalNameText->SetText(LocalText("Building" + std::to_string(animalLevel)));
  AnimalDescText->SetText(LocalText("BuildingDesc" + std::to_string(animalLevel)));
  // The position is taken once, for the scroll at the moment of the tap.
  const glm::vec2 p = InfoViewPosition(animalLevel);
  InfoView->localPosition = {p.x, p.y, 0};
  InfoView->SetActive(true);
}

void IllustratedHandbookManager::CloseInfoView() {
  if (InfoView) InfoView->SetActive(false);
}

void IllustratedHandbookManager::CloseView() {
  CloseInfoView();
  Close();
}

void IllustratedHandbookManager::WatchAdToGetReward(int level, const BigNumber& reward) {
  MainHud* hud = MainHud::Instance();
  // A stored level alone does not block: if no ad is running or loading, an earlier request got no
  // answer and a new tap may start over.
  const bool pending = GameFlags::isAd || (hud && hud->isAdLoading);
  // One request at a time, and only for a reward still open.
  if ((adLevel_ != 0 && pending) || UnlockReward::State(level) != 0) return;
  // Drops the listener of such an unanswered request, so that one ad cannot pay two levels.
  ads_.Stop();
  adLevel_ = level;
  // Copied, because the reference leads to the cell's rewardBig, which a refill may overwrite
  // before the ad ends.
  const BigNumber amount = reward;
  ads_.ListenOnce(AdPlace::IllustratedHandbookReward,
      [this, level, amount]() {
        GameFlags::isAd = false;
        adLevel_ = 0;
        // Checked again, since the reward may have been taken while the ad was running; without
        // this it could be paid twice.
        if (UnlockReward::State(level) != 0) return;
        UnlockReward::SetState(level, 1);
        Wallet::Change(Currency::Coins, "+", amount);
        // Refilling the cells removes the reward button, as the level's state is now 1.
        AnimalScrollViewObject->Refresh();
        if (MainHud* shown = MainHud::Instance()) shown->ShowPrompt(0, amount.ToString());
      },
      [this]() {
        GameFlags::isAd = false;
        adLevel_ = 0;
      });
  // Without a HUD no ad is shown; the level stays stored, but the pending test lets a later tap
  // through.
  if (hud) hud->ShowRewardAd(std::string(AdPlace::IllustratedHandbookReward));
}

}  // namespace game
