/*
 * Builds the prelude page in code: a plain background, a title, the story text and a continue
 * button that calls PreludeScreen. Text is looked up by key through Localize while the scene is
 * being built. The services come first, so the page also works as the first scene loaded.
 */
#include "game/flow/PreludeBuilder.h"

#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/LauncherBuilder.h"
#include "game/flow/PreludeScreen.h"
#include "game/presentation/StringExtensions.h"

namespace game {

namespace {
// The position is relative to the parent, so the same helper places page text and the button's
// label.
engine::Text* AddText(engine::Node* parent, const char* name, const char* key, glm::vec2 pos, glm::vec2 size, int fontSize) {
  engine::Node* n = parent->AddUIChild(name);
  n->localPosition = {pos, 0};
  n->rect.sizeDelta = size;
  auto* t = n->AddComponent<engine::Text>();
  t->fontSize = fontSize;
  t->SetText(StringExtensions::Localize(key));
  return t;
}
}  // namespace

void BuildPrelude(engine::Scene& scene) {
  BuildPersistentServices(scene);
  engine::Node* canvas = scene.AddRoot("PreludeCanvas", true);
  canvas->rect.anchorMin = {0, 0};
  canvas->rect.anchorMax = {1, 1};
  canvas->rect.sizeDelta = {0, 0};
  canvas->AddComponent<engine::Canvas>();
  auto* bg = canvas->AddComponent<engine::Image>();
  bg->color = engine::Color::Rgb(24, 36, 64);
  // The background takes no taps, which leaves the button as the page's target.
  bg->raycastTarget = false;
  auto* screen = canvas->AddComponent<PreludeScreen>();

  AddText(canvas, "PreludeTitle", "prelude_title", {0, 260}, {620, 100}, 44)->bold = true;
  AddText(canvas, "PreludeText", "prelude_text", {0, 20}, {600, 360}, 30);

  engine::Node* btn = canvas->AddUIChild("BtnContinue");
  btn->localPosition = {0, -360, 0};
  btn->rect.sizeDelta = {320, 96};
  auto* img = btn->AddComponent<engine::Image>();
  img->sprite = "ui/button";
  img->color = engine::Color::Rgb(240, 170, 60);
  // The captured pointer stays valid for the button's life, as the button is a child of the canvas
  // node that holds the screen.
  btn->AddComponent<engine::Button>()->AddListener([screen] { screen->Continue(); });
  // The label is 20 units narrower and 16 lower than its button, leaving a margin around the text.
  AddText(btn, "BtnContinueText", "prelude_continue", {0, 0}, {300, 80}, 34);
}

}  // namespace game
