/*
 * Shows the state of the chicken game on its HUD by switching panels and writing texts. Start sets
 * the opening screen, OnGameStarted swaps the menu for the progress bar, and ShowWon or ShowLost
 * replaces the gameplay panel. Both end screens bring in one of their nodes later, through the
 * ShowAfter routine. Unassigned widgets are skipped.
 */
#include "game/challenges/chicken/UIManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Animator.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/challenges/chicken/ChickenSave.h"
#include "game/presentation/LocalText.h"
#include "game/presentation/StringExtensions.h"

namespace game {

namespace {
void Show(engine::Node* n, bool on) {
  if (n && n->activeSelf() != on) n->SetActive(on);
}
}  // namespace

void UIManager::Awake() { instance = this; }

void UIManager::OnDestroy() {
  // Another manager may have taken over `instance` already; its registration must survive this
  // one's end.
  if (instance == this) instance = nullptr;
}

void UIManager::Start() {
  Show(guideLayer, !ChickenSave::GuideDone());
  Show(wonPanel, false);
  Show(lostPanel, false);
  Show(backBtn, false);
  Show(gameplayPanel, true);
  Show(menuPanel, true);
  if (menuAnim) menuAnim->SetBool("isOpened", true);
}

void UIManager::ShowLevels(int level) {
  if (currentLevel) currentLevel->SetText(std::to_string(level));
  if (nextLevel) nextLevel->SetText(std::to_string(level + 1));
  if (menuLevel) menuLevel->SetText(StringExtensions::Format(LocalText("ChallengeLevel"), {std::to_string(level)}));
}

void UIManager::ShowProgress(float progress) {
  if (progressBar) progressBar->fillAmount = progress;
  if (PercentText) {
    // The percent is cut, not rounded, so 0.999 still reads 99%. The text is set only when it
    // changes, though the bar moves on each call.
    const int percent = std::clamp(static_cast<int>(progress * 100.0f), 0, 100);
    const std::string text = std::to_string(percent) + "%";
    if (PercentText->text() != text) PercentText->SetText(text);
  }
}

void UIManager::ShowCombo(float bonusTimer) {
  // Exactly 0 leaves the bar as it is, shown or hidden.
  if (bonusTimer < 0) Show(comboBar, false);
  else if (bonusTimer > 0) Show(comboBar, true);
  // Each call closes a tenth of the gap to a quarter of the timer: with a timer of 4 the circle
  // goes from 0 to 0.1, then 0.19.
  if (bonusCircle) bonusCircle->fillAmount += (bonusTimer * 0.25f - bonusCircle->fillAmount) * 0.1f;
}

void UIManager::ShowBonus(bool on) { Show(bonusEffect, on); }

void UIManager::ShowGuideTip(bool on) { Show(guideTip, on); }

void UIManager::OnGameStarted() {
  if (menuAnim) menuAnim->SetBool("isOpened", false);
  Show(menuPanel, false);
  Show(progressBarObject, true);
}

void UIManager::ShowWon(const std::string& text, int diamonds) {
  if (winText) winText->SetText(text);
  Show(gameplayPanel, false);
  Show(wonPanel, true);
  if (valuetext) valuetext->SetText("+" + std::to_string(diamonds));
  Show(watchcollect, true);
  Show(collect, false);
  StartRoutine(ShowAfter(collect, 1.5f));
}

void UIManager::ShowLost() {
  Show(gameplayPanel, false);
  Show(lostPanel, true);
  // An earlier loss may have left the button on, since ShowGameplay does not hide it.
  Show(backBtn, false);
  StartRoutine(ShowAfter(backBtn, 1.5f));
}

void UIManager::ShowGameplay() {
  Show(lostPanel, false);
  Show(gameplayPanel, true);
}

void UIManager::HideLostPanel() { Show(lostPanel, false); }

void UIManager::BackToMain() { backToMain.Emit(); }

engine::Routine UIManager::ShowAfter(engine::Node* node, float seconds) {
  co_await engine::WaitSeconds{seconds};
  Show(node, true);
}

}  // namespace game
