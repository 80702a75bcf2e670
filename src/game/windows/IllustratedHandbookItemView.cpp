/*
 * Lays out one handbook entry and refills it for whichever level its cell is given. Build creates
 * the nodes once, mirrored for the right-hand side, and InitItemData then sets pictures, texts and
 * visibility from the level, its era and the player's highest level. A refill may follow a
 * different level, so InitItemData resets what the previous one left. Taps are passed on through
 * two callbacks that the owner of the list sets.
 */
#include "game/windows/IllustratedHandbookItemView.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/BuildRow.h"
#include "game/presentation/HudStyle.h"
#include "game/presentation/LocalText.h"
#include "game/presentation/MainHud.h"
#include "game/presentation/StringExtensions.h"
#include "game/state/ModelBuild.h"
#include "game/state/PlayerProgress.h"
#include "game/state/SavedRecords.h"
#include "game/windows/UnlockReward.h"

namespace game {

namespace {
using namespace hud;

// Skips the call when the node already has the wanted state, and accepts a null node.
void Shown(engine::Node* n, bool on) {
  if (n && n->activeSelf() != on) n->SetActive(on);
}
}  // namespace

engine::Node* IllustratedHandbookItemView::Build(engine::Node* cell, const std::string& name, bool right) {
  engine::Node* item = Box(cell, name, {0, 0}, {600, 300});
  auto* v = item->AddComponent<IllustratedHandbookItemView>();
  const float s = right ? -1.0f : 1.0f;  // the even layout is the odd one mirrored
  // The link runs from this entry's planet to the next one's, on the other side.
  engine::Image* line = Panel(item, "NextLine", {0, -150}, {380, 12}, engine::Color::Rgb(200, 170, 120, 0.8f));
  line->cornerRadius = 6;
  // The tilt is -22 degrees in the left layout and 22 in the right one, so the line leans towards
  // the side of the next entry.
  line->node()->SetLocalEuler({0, 0, s * -22.0f});
  v->NextLine = line->node();
  engine::Image* ring = Picture(item, "Ring", "ui/ring", {-170 * s, 0}, {200, 200});
  ring->color = engine::Color::Rgb(230, 190, 110);
  v->EraPlanetImage = Picture(item, "EraPlanetImage", "ui/planet1", {-170 * s, 0}, {180, 180});
  v->AnimalIcon = Picture(item, "AniamlIcon", "", {-170 * s, 6}, {120, 120});
  engine::Image* tip = Panel(item, "CurEraTipGameObject", {-170 * s, 112}, {150, 40}, engine::Color::Rgb(240, 90, 70));
  tip->cornerRadius = 20;
  Label(tip->node(), "CurEraTipText", LocalText("HandbookCurrent"), {0, 0}, {140, 36}, 20);
  v->CurEraTipGameObject = tip->node();
  v->EraPlanetNameText = Label(item, "EraPlanetNameText", "", {90 * s, 60}, {330, 80}, 26, Palette::kInk);
  v->Level = Label(item, "Level", "", {-170 * s, -112}, {140, 34}, 24, engine::Color::Rgb(110, 80, 60));
  // The callbacks hold the view by pointer; the buttons are children of the same node that owns
  // the view.
  engine::Button* info = MakeButton(item, "InfoIcon", "ui/button_blue", {90 * s + 150, 100}, {50, 50},
                                    [v]() { v->onClickInfo(); });
  Label(info->node(), "InfoMark", "i", {0, 0}, {40, 40}, 28);
  v->InfoIcon = info->node();
  engine::Button* reward = MakeButton(item, "RewardButton", "ui/button_green", {90 * s, -30}, {300, 96},
                                      [v]() { v->WatchAdToGetReward(); });
  Picture(reward->node(), "Icon", "ui/ad", {-110, 12}, {44, 44});
  Picture(reward->node(), "Coin", "ui/coin", {-110, -24}, {30, 30});
  v->GetReward = Label(reward->node(), "GetReward", LocalText("Text_get_reward"), {25, 18}, {220, 36}, 24);
  v->RewardValue = Label(reward->node(), "RewardValue", "", {25, -20}, {220, 36}, 26, Palette::kGold);
  v->RewardButton = reward->node();
  return item;
}

void IllustratedHandbookItemView::InitItemData(const ModelBuild& modelBuild, const EraConfig& era) {
  eraConfig = era;
  animalLevel = modelBuild.BuildLv;
  const std::vector<std::string>& planets = EraPlanetSprite;
  // The last picture is the locked look, so the index stops at size - 2. With five pictures, era 1
  // gives 0, era 4 gives 3, era 6 is held at 3 and an id of 0 gives 0.
  EraPlanetImage->sprite = planets[std::clamp(era.Id - 1, 0, static_cast<int>(planets.size()) - 2)];
  EraPlanetImage->color = engine::Color::Rgb(255, 255, 255);
  Shown(CurEraTipGameObject, animalLevel == PlayerProgress::Get().getMaxBuildLv);
  // Hidden first because the previous level may have offered a reward; only the check at the end
  // shows it again.
  Shown(RewardButton, false);
  // The last level has no next entry to link to.
  Shown(NextLine, animalLevel < static_cast<int>(SavedRecords::Get().buildInfoList.size()));
  // The node names carry the level, so they have to be set before the locked branch turns
  // animalLevel into 0.
  RewardButton->SetName("HandbookReward" + std::to_string(animalLevel));
  InfoIcon->SetName("HandbookInfo" + std::to_string(animalLevel));
  Level->SetText("Lv." + std::to_string(animalLevel));
  // This text stays for a locked level; a reached one replaces it further down.
  EraPlanetNameText->SetText(LocalText("UnkownHandbookName"));
  if (animalLevel > PlayerProgress::Get().getMaxBuildLv) {
    Shown(AnimalIcon->node(), false);
    Shown(InfoIcon, false);
    Shown(CurEraTipGameObject, false);
    // With 0 both tap handlers do nothing, since they ask for a level of at least 1.
    animalLevel = 0;
    EraPlanetImage->sprite = planets.back();
    EraPlanetImage->color = engine::Color::Rgb(170, 170, 185);
    return;
  }
  AnimalIcon->sprite = MainHud::AnimalIconOf(animalLevel);
  Shown(AnimalIcon->node(), true);
  Shown(InfoIcon, true);
  buildConfigInfo = BuildRow::Of(animalLevel);
  EraPlanetNameText->SetText(StringExtensions::Format(
      LocalText("HandbookName"),
      {LocalText("era_name" + std::to_string(era.Id)), LocalText("Building" + std::to_string(animalLevel))}));
  // Only a level that was unlocked and left without its reward offers it here.
  if (UnlockReward::State(animalLevel) == 0) {
    const BigNumber claim = UnlockReward::Claim(animalLevel);
    // Only the number is doubled and the units stay: a claim of 300 with units 1 is passed on as
    // 600 with units 1.
    rewardBig = BigNumber(claim.number * 2, claim.units);
    RewardValue->SetText("+" + rewardBig.ToString());
    Shown(RewardButton, true);
  }
}

void IllustratedHandbookItemView::onClickInfo() {
  // The callback is empty until the handbook sets it, and calling an empty std::function would
  // throw.
  if (showInfo && animalLevel >= 1) showInfo(animalLevel);
}

void IllustratedHandbookItemView::WatchAdToGetReward() {
  // Hands over the doubled amount worked out by the last InitItemData, so the text on the button
  // and the payment agree.
  if (watchAd && animalLevel >= 1) watchAd(animalLevel, rewardBig);
}

}  // namespace game
