/*
 * Runs a countdown behind a caption and a spinner. Show sets the texts and arms the timer, Update
 * runs it down and swaps the spinner for the failure text when it ends, and Hide disarms it. Build
 * has to attach the component to a node before Of can find it there.
 */
#include "game/windows/WaitingCard.h"

#include "engine/Animator.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/HudStyle.h"
#include "game/presentation/LocalText.h"

namespace game {

void WaitingCard::Show(const std::string& waiting, float timeout, const std::string& failed) {
  if (caption) caption->SetText(waiting);
  if (spinner) spinner->SetActive(true);
  // With 0 or less the timer stays disarmed, and the card waits until Hide.
  timing_ = timeout > 0;
  left_ = timeout;
  // Cleared here and not in Hide, so a caller can still read the outcome after the card is closed.
  timedOut_ = false;
  failed_ = failed;
  node()->SetActive(true);
}

void WaitingCard::Hide() {
  timing_ = false;
  node()->SetActive(false);
}

void WaitingCard::Update() {
  if (!timing_) return;
  left_ -= engine::Time::unscaledDeltaTime;
  if (left_ > 0) return;
  // Disarming makes the expiry run once: with a timeout of 2 and frames of 0.5 seconds, the fourth
  // frame ends the wait and the fifth returns at the top.
  timing_ = false;
  timedOut_ = true;
  if (spinner) spinner->SetActive(false);
  if (caption) caption->SetText(failed_);
}

WaitingCard* WaitingCard::Of(engine::Node* loading) { return loading ? loading->GetComponent<WaitingCard>() : nullptr; }

WaitingCard* WaitingCard::Build(engine::Node* root) {
  using namespace hud;
  auto* card = root->AddComponent<WaitingCard>();
  auto* dim = root->AddComponent<engine::Image>();
  dim->color = Palette::kDim;
  // A dark card of its own, so the spinner and its caption read over any window.
  engine::Image* sheet = Panel(root, "LoadingCard", {0, 0}, {420, 300}, engine::Color::Rgb(40, 30, 60));
  sheet->cornerRadius = 28;
  engine::Image* spin = Picture(sheet->node(), "Spinner", "ui/spinner", {0, 40}, {110, 110});
  spin->node()->AddComponent<engine::Animator>()->Play("spin");
  card->spinner = spin->node();
  card->caption = Label(sheet->node(), "LoadingText", LocalText("Loading"), {0, -60}, {390, 90}, 28);
  engine::Button* close =
      MakeButton(sheet->node(), "BtnWaitClose", "ui/button_red", {185, 125}, {64, 64}, [card]() { card->Hide(); });
  Picture(close->node(), "Icon", "ui/close", {0, 0}, {36, 36});
  card->closeBtn = close->node();
  return card;
}

}  // namespace game
