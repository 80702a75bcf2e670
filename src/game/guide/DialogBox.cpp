#include "game/guide/DialogBox.h"

#include "engine/Animator.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/guide/TypeWriter.h"
#include "game/presentation/Localization.h"

namespace game {

namespace {
constexpr engine::Color kCard = engine::Color::Rgb(255, 248, 232, 0.97f);
constexpr engine::Color kInk = engine::Color::Rgb(70, 45, 30);
}  // namespace

DialogBox* DialogBox::Build(engine::Node* parent, const std::string& name, float y) {
  engine::Node* box = parent->AddUIChild(name);
  box->localPosition = {0, y, 0};
  box->rect.sizeDelta = {660, 210};
  auto* bg = box->AddComponent<engine::Image>();
  bg->sprite = "ui/window";
  bg->color = kCard;
  auto* view = box->AddComponent<DialogBox>();

  engine::Node* face = box->AddUIChild("Portrait");
  face->localPosition = {-245, 10, 0};
  face->rect.sizeDelta = {150, 150};
  view->portrait = face->AddComponent<engine::Image>();
  view->portrait->raycastTarget = false;
  view->portraitAnimator = face->AddComponent<engine::Animator>();

  engine::Node* text = box->AddUIChild("DialogText");
  text->localPosition = {75, 0, 0};
  text->rect.sizeDelta = {470, 180};
  view->content = text->AddComponent<engine::Text>();
  view->content->fontSize = 28;
  view->content->color = kInk;
  view->content->alignment = engine::Text::Align::MiddleLeft;
  view->typeWriter = text->AddComponent<TypeWriter>();
  box->SetActive(false);
  return view;
}

std::string DialogBox::PortraitOf(NpcType type) {
  switch (type) {
    case NpcType::Woman: return "ui/npc_woman";
    case NpcType::Doctor: return "ui/npc_doctor";
    default: return "ui/npc_man";
  }
}

void DialogBox::Show(const DialogConfig& line) {
  node()->SetActive(true);
  if (portrait) portrait->sprite = PortraitOf(line.NpcType);
  if (portraitAnimator) {
    static const char* kActions[] = {"idle", "celebrate", "pulse", "shake"};
    const int a = static_cast<int>(line.NpcAction);
    portraitAnimator->Play(kActions[a >= 0 && a < 4 ? a : 0]);
  }
  if (typeWriter) typeWriter->Play(Localization::GetTextValue(line.DialogTag));
}

void DialogBox::Close() { node()->SetActive(false); }

void DialogBox::OnPointerClick(const engine::PointerEventData&) {
  if (!tapsEnabled) return;
  if (typeWriter && !typeWriter->finished()) {
    typeWriter->Finish();
    return;
  }
  if (onTapFinished) onTapFinished();
}

}  // namespace game
