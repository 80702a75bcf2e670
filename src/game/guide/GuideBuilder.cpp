#include "game/guide/GuideBuilder.h"

#include "engine/Animator.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/HudStyle.h"
#include "game/guide/DialogBox.h"
#include "game/guide/GuideController.h"
#include "game/guide/TutorialController.h"
#include "game/guide/TutorialMask.h"

namespace game {

namespace {
using T = TutorialType;

// Buy, merge, send, each with a line before and after.
std::vector<TutorialStep> LessonScript() {
  return {{T::Dialog, "guide_welcome"}, {T::Buy, "guide_buy"},    {T::Dialog, "guide_bought"},
          {T::Merge, "guide_merge"},    {T::Dialog, "guide_merged"}, {T::Move, "guide_move"},
          {T::Dialog, "guide_done"}};
}

std::vector<TutorialController::ExtraLesson> LaterLessons() {
  // The mist's lesson starts when the bar says a mist can be cleared, and points at the bar,
  // which stays (the saying comes and goes). The shop's button shows from the start; its lesson
  // waits until there is more than one animal worth buying there. The challenges open at
  // animal level 6; the hand points at the capture game, the first that was playable.
  return {{"NewPlayerExtraBoosts", "guide_extra_boosts", "speedBtn", 0, ""},
          {"NewPlayerExtraMist", "guide_extra_mist", "MistBarBack", 0, "UnlockPanel"},
          {"NewPlayerExtraShop", "guide_extra_shop", "shopBtn", 4, ""},
          {"NewPlayerStep5", "guide_extra_challenge", "ChallengeMode3Btn", 6, ""}};
}
}  // namespace

engine::Node* BuildGuide(engine::Scene& scene) {
  engine::Node* root = hud::CanvasLayer(scene, "GuideCanvas", TutorialController::kMainOrder);

  engine::Node* maskNode = root->AddUIChild("GuideMask");
  maskNode->rect.anchorMin = {0, 0};
  maskNode->rect.anchorMax = {1, 1};
  maskNode->rect.sizeDelta = {0, 0};
  auto* mask = maskNode->AddComponent<TutorialMask>();
  maskNode->SetActive(false);

  engine::Node* tipPanel = root->AddUIChild("GuideTip");
  tipPanel->localPosition = {0, 440, 0};
  tipPanel->rect.sizeDelta = {620, 96};
  auto* tipBack = tipPanel->AddComponent<engine::Image>();
  tipBack->color = engine::Color::Rgb(255, 248, 232, 0.95f);
  tipBack->shape = engine::Image::Shape::RoundRect;
  tipBack->cornerRadius = 24;
  tipBack->raycastTarget = false;
  engine::Node* tipText = tipPanel->AddUIChild("GuideTipText");
  tipText->rect.sizeDelta = {580, 84};
  auto* tip = tipText->AddComponent<engine::Text>();
  tip->fontSize = 28;
  tip->bestFit = true;
  tip->color = engine::Color::Rgb(70, 45, 30);
  tipPanel->SetActive(false);

  engine::Node* hand = root->AddUIChild("Guide");
  hand->rect.sizeDelta = {96, 96};
  auto* handImg = hand->AddComponent<engine::Image>();
  handImg->sprite = "ui/hand";
  handImg->raycastTarget = false;
  hand->AddComponent<engine::Animator>()->Play("hint");
  hand->SetActive(false);

  DialogBox* view = DialogBox::Build(root, "GuideView", -300);

  auto* guide = root->AddComponent<GuideController>();
  guide->Mask = mask;
  guide->View = view;
  auto* tutorial = root->AddComponent<TutorialController>();
  tutorial->Mask = mask;
  tutorial->Guide = hand;
  tutorial->Tip = tip;
  tutorial->Steps = LessonScript();
  tutorial->Extras = LaterLessons();
  return maskNode;
}

}  // namespace game
