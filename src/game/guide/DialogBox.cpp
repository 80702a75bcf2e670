/*
 * Builds a dialog box in code and plays lines in it. Show picks the speaker, creating the portrait
 * when it is first needed, sets the name and passes the localized line to the TypeWriter. Taps go
 * by the TypeWriter's state: an unfinished line is completed, a finished one is reported through
 * onTapFinished. The box never closes itself on a tap; whoever set the callback decides what
 * follows.
 */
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
constexpr engine::Color kNameInk = engine::Color::Rgb(150, 80, 30);
// A portrait 150 wide centred here spans x from -320 to -170. That is inside the box's left edge
// at -330 and clear of the text, which starts at 75 - 235 = -160.
constexpr glm::vec3 kCorner{-245, 10, 0};
}  // namespace

DialogBox* DialogBox::Build(engine::Node* parent, const std::string& name, float y) {
  engine::Node* box = parent->AddUIChild(name);
  box->localPosition = {0, y, 0};
  box->rect.sizeDelta = {660, 220};
  auto* bg = box->AddComponent<engine::Image>();
  bg->sprite = "ui/window";
  bg->color = kCard;
  auto* view = box->AddComponent<DialogBox>();

  engine::Node* speaker = box->AddUIChild("DialogName");
  speaker->localPosition = {75, 80, 0};
  speaker->rect.sizeDelta = {470, 36};
  view->speakerName = speaker->AddComponent<engine::Text>();
  view->speakerName->fontSize = 24;
  view->speakerName->color = kNameInk;
  view->speakerName->alignment = engine::Text::Align::MiddleLeft;

  engine::Node* text = box->AddUIChild("DialogText");
  text->localPosition = {75, -14, 0};
  text->rect.sizeDelta = {470, 150};
  view->content = text->AddComponent<engine::Text>();
  view->content->fontSize = 26;
  view->content->color = kInk;
  view->content->alignment = engine::Text::Align::MiddleLeft;
  view->content->bestFit = true;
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

std::string DialogBox::NameKeyOf(NpcType type) {
  switch (type) {
    case NpcType::Man: return "npc_man";
    case NpcType::Woman: return "npc_woman";
    case NpcType::Doctor: return "npc_doctor";
    default: return "";
  }
}

std::string DialogBox::StateOf(NpcAction action) {
  switch (action) {
    case NpcAction::Salute: return "Salute";
    case NpcAction::Speak: return "Speak";
    case NpcAction::Upset: return "Upset";
    default: return "Idle";
  }
}

// The type less one is the index into both npcs_ and kNames, so their order has to follow the
// enum. A type outside the three slots gives null.
engine::Animator* DialogBox::GetNpc(NpcType type) {
  const int i = static_cast<int>(type) - 1;
  if (i < 0 || i >= static_cast<int>(npcs_.size())) return nullptr;
  if (!npcs_[i]) {
    static const char* kNames[] = {"Astronaut", "Mary", "Jonson"};
    engine::Node* npc = node()->AddUIChild(kNames[i]);
    npc->localPosition = kCorner;
    npc->rect.sizeDelta = {150, 150};
    auto* picture = npc->AddComponent<engine::Image>();
    picture->sprite = PortraitOf(type);
    // The portrait lets taps through, so that they reach the box behind it.
    picture->raycastTarget = false;
    npcs_[i] = npc->AddComponent<engine::Animator>();
  }
  return npcs_[i];
}

void DialogBox::Show(const DialogConfig& line) {
  node()->SetActive(true);
  // Hides the portraits made so far except this speaker's. A line without a speaker matches no
  // index, so all of them go.
  for (size_t i = 0; i < npcs_.size(); ++i)
    if (npcs_[i] && static_cast<int>(i) != static_cast<int>(line.NpcType) - 1) npcs_[i]->node()->SetActive(false);
  if (engine::Animator* npc = GetNpc(line.NpcType)) {
    npc->node()->SetActive(true);
    npc->Play(StateOf(line.NpcAction));
  }
  const std::string nameKey = NameKeyOf(line.NpcType);
  // An empty key blanks the name instead of being looked up, so the last speaker's name does not
  // linger.
  if (speakerName) speakerName->SetText(nameKey.empty() ? "" : Localization::GetTextValue(nameKey));
  ShowText(line.DialogTag);
}

void DialogBox::ShowText(const std::string& tag) {
  if (typeWriter) typeWriter->Play(Localization::GetTextValue(tag));
}

void DialogBox::Close() { node()->SetActive(false); }

bool DialogBox::shown() const { return node()->activeSelf(); }

void DialogBox::OnPointerClick(const engine::PointerEventData&) {
  if (!tapsEnabled) return;
  // The first tap on a line still being typed completes it and returns; it takes another tap to
  // move on.
  if (typeWriter && !typeWriter->finished()) {
    typeWriter->Finish();
    return;
  }
  if (onTapFinished) onTapFinished();
}

}  // namespace game
