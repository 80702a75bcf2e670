/*
 * Finds the HUD's parts by name and keeps them up to date for the main loop. FindHudParts has to
 * run first, as it fills hud_ and two fields of bubbles; a part that was not found stays null and
 * its setter skips it. The speed clock and the income factor label remember what they last showed,
 * so calling them often does not rebuild the same text.
 */
#include <cstdio>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/state/BoostState.h"
#include "game/state/TimeText.h"
#include "game/flow/CanvasManager.h"
#include "game/flow/CarGameManager.h"
#include "game/state/IncomeFactor.h"
#include "game/presentation/MainHud.h"
#include "game/presentation/StringExtensions.h"

namespace game {

namespace {
// A missing root, node or component gives null alike, so one null test is enough for the caller.
template <class T>
T* FindComponent(engine::Node* root, std::string_view name) {
  engine::Node* n = root ? root->FindDeep(name) : nullptr;
  return n ? n->GetComponent<T>() : nullptr;
}
}  // namespace

void CarGameManager::FindHudParts() {
  engine::Node* root = node()->scene() ? node()->scene()->root() : nullptr;
  if (!root) return;
  hud_.speedTip = root->FindDeep("TextSpeedTip");
  hud_.speedTimePanel = root->FindDeep("SpeedTimePanel");
  hud_.speedTimeText = FindComponent<engine::Text>(root, "speedTimeText");
  hud_.goldRain = FindComponent<engine::ParticleSystem>(root, "goldRainEffect");
  hud_.incomeSecText = FindComponent<engine::Text>(root, "incomeSecText");
  hud_.buffIncomeText = FindComponent<engine::Text>(root, "playerBuffText");
  bubbles.coinCounter = root->FindDeep("coinText");
  bubbles.bubbleView = root->FindDeep("BubbleView");
  hud_.pathLabel = FindComponent<engine::Text>(root, "pathContent");
  hud_.newTipObj = root->FindDeep("newTipObj");
  hud_.questsNewObj = root->FindDeep("questsNewObj");
}

void CarGameManager::ShowQuestMarkers(bool on) {
  if (hud_.newTipObj) hud_.newTipObj->SetActive(on);
  if (hud_.questsNewObj) hud_.questsNewObj->SetActive(on);
}

void CarGameManager::SetSpeedTip(bool value) {
  // A tip about the speed button is no use before the button shows.
  const MainHud* hud = MainHud::Instance();
  // A request to show becomes a request to hide while the button is missing or inactive, so a tip
  // already up is taken down too.
  if (value && !(hud && hud->speedBtn && hud->speedBtn->activeInHierarchy())) value = false;
  if (hud_.speedTip && hud_.speedTip->activeSelf() != value) hud_.speedTip->SetActive(value);
}

bool CarGameManager::SpeedTipShown() const { return hud_.speedTip && hud_.speedTip->activeSelf(); }

void CarGameManager::ShowGoldRain(bool on) {
  if (!hud_.goldRain) return;
  // Play is skipped while the rain is running, so repeated calls with true do not disturb it.
  if (on && !hud_.goldRain->isPlaying()) hud_.goldRain->Play();
  if (!on) hud_.goldRain->Stop();
}

void CarGameManager::ShowSpeedTime(bool on) {
  if (hud_.speedTimePanel && hud_.speedTimePanel->activeSelf() != on) hud_.speedTimePanel->SetActive(on);
  if (!on) {
    // No second on the clock equals -1, so the next boost writes its text even if it starts on the
    // second shown last.
    shownSpeedSeconds_ = -1;
    return;
  }
  const int seconds = static_cast<int>(TimeText::Whole(BoostState::Get().buffSpeedTime, false));
  if (seconds == shownSpeedSeconds_ || !hud_.speedTimeText) return;
  shownSpeedSeconds_ = seconds;
  // The same clock as the income and auto-merge boosts beside it.
  hud_.speedTimeText->SetText(TimeText::Clock(seconds));
}

bool CarGameManager::HudTextChanged(const engine::Text* text, unsigned shownVersion) {
  return text && text->version() != shownVersion;
}

void CarGameManager::ShowIncomeSec(const std::string& text) {
  if (CanvasManager* hud = canvasManager()) hud->UpdateIncomeSecText(text);
}

void CarGameManager::SetBuffIncomeText() {
  const float factor = IncomeFactor::Now();
  // The factor alone is not enough: if other code has written to the label, its version no longer
  // matches the one kept, and the text is put back even though the factor is the same.
  if (!hud_.buffIncomeText || (factor == shownBuffFactor_ && !HudTextChanged(hud_.buffIncomeText, shownBuffVersion_)))
    return;
  shownBuffFactor_ = factor;
  hud_.buffIncomeText->SetText(StringExtensions::Format(StringExtensions::Localize("Income"), {IncomeFactor::Percent(factor)}));
  // Read after SetText, so that this method's own write is not taken for a foreign one at the next
  // call.
  shownBuffVersion_ = hud_.buffIncomeText->version();
}

}  // namespace game
