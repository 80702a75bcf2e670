/*
 * Shows short-lived messages on the main screen: a warning box, rising gain prompts, a boost
 * banner, the congratulation window and a puff of smoke. Overlapping calls share the warning box
 * and the pop-up flag, so an older timer must not end a newer request. Warnings compare a serial
 * number for this, while the pop-up flag stops the routine started before. Prompts need neither,
 * as each call makes its own copy and destroys it later.
 */
#include <string>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "engine/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/CanvasManager.h"
#include "game/presentation/effects/PromptRise.h"
#include "game/presentation/SoundManager.h"
#include "game/flow/hud/CarBannerView.h"
#include "game/presentation/WindowFlags.h"
#include "game/windows/CongratulationWindowView.h"

namespace game {


void CanvasManager::ShowWarning(const std::string& text) { ShowWarningFor(text, 2.0f); }

void CanvasManager::ShowWarningFor(const std::string& text, float seconds) {
  if (SoundManager* s = SoundManager::Instance()) s->SoundUIOpen();
  if (!Warning) return;
  Warning->SetActive(true);
  if (engine::Node* label = Warning->GetChild(0))
    if (auto* t = label->GetComponentInChildren<engine::Text>(true)) t->SetText(text);
  // Each warning keeps the box up for its own time.
  StartRoutine(HideWarningLater(++warningSerial_, seconds));
}

engine::Routine CanvasManager::HideWarningLater(int serial, float seconds) {
  co_await engine::WaitSeconds{seconds};
  // The serial differs if another warning came during the wait. Say the first warning asks for 2
  // seconds and a second one, a second later, asks for 6: the first routine wakes at 2, holds
  // serial 1 against 2 and leaves the box up, and the second hides it at 7.
  if (serial == warningSerial_ && Warning) Warning->SetActive(false);
}

void CanvasManager::ShowPrompt(int type, const std::string& value) {
  // The type is used as an index into prompt, so this test also keeps negative numbers out; the
  // next line checks the upper end.
  if (type != 0 && type != 1) return;
  if (type >= static_cast<int>(prompt.size()) || !prompt[type] || !start_tra) return;
  engine::Node* tpl = prompt[type];
  engine::Node* copy = start_tra->AddUIChild(tpl->name() + "(copy)");
  copy->rect = tpl->rect;
  copy->localPosition = {0, 0, 0};
  // The template is a text with an optional icon; copy what it shows.
  for (const auto& child : tpl->children()) {
    engine::Node* c = copy->AddUIChild(child->name());
    c->rect = child->rect;
    c->localPosition = child->localPosition;
    if (auto* img = child->GetComponent<engine::Image>()) {
      auto* i = c->AddComponent<engine::Image>();
      i->sprite = img->sprite;
      i->color = img->color;
      // The icon is only for show and must not catch touches meant for what lies under it.
      i->raycastTarget = false;
    }
    if (auto* txt = child->GetComponent<engine::Text>()) {
      auto* t = c->AddComponent<engine::Text>();
      t->fontSize = txt->fontSize;
      t->bold = txt->bold;
      t->color = txt->color;
      t->outlineColor = txt->outlineColor;
      t->alignment = txt->alignment;
      t->wrap = false;
      t->SetText("+" + value);
    }
  }
  // It rises, but ends below the counters and the title of any window showing: "+14.5K" once
  // came to rest on "19/s" and read "+914.5K".
  copy->AddComponent<PromptRise>()->Update();
  copy->SetActive(true);
  auto& tw = engine::Engine::Instance().tweens();
  // The handle is tested before use because the copy may already be gone when the 3 seconds are
  // over.
  tw.DelayedCall(3.0f, [h = engine::Handle<engine::Node>(copy)]() {
    if (h) h->Destroy();
  }, copy);
}

void CanvasManager::ShowBuffGetBanner(const std::vector<int>& types) {
  if (types.empty() || !banner) return;
  if (auto* view = banner->GetComponent<CarBannerView>()) view->Show(types);
}

void CanvasManager::ShowCongratulationView(int type) {
  if (!congratulationView) return;
  congratulationView->SetActive(true);
  if (auto* v = congratulationView->GetComponent<CongratulationWindowView>()) v->InitWithType(type);
}

void CanvasManager::ShowCongratulationViewWithIcon(const std::string& sprite, const std::string& text, float w,
                                                   float y, bool hasFrame) {
  if (!congratulationView) return;
  congratulationView->SetActive(true);
  if (auto* v = congratulationView->GetComponent<CongratulationWindowView>())
    v->InitWithIcon(sprite, text, w, y, hasFrame);
}

void CanvasManager::TrashSmokeEffectShow() {
  if (!trashSmokeEffect) return;
  // Stopped first so that a call during a running puff starts it anew.
  trashSmokeEffect->Stop();
  trashSmokeEffect->Play();
}

void CanvasManager::ChangePopUp() {
  WindowFlags::isPopUp = true;
  // Gives the newest call its full 30 seconds. Without it, a call at second 20 would have its flag
  // cleared at second 30 by the earlier routine.
  StopRoutine(popUpRoutine_);
  popUpRoutine_ = StartRoutine(ClearPopUpLater());
}

engine::Routine CanvasManager::ClearPopUpLater() {
  co_await engine::WaitSeconds{30.0f};
  WindowFlags::isPopUp = false;
}

}  // namespace game
