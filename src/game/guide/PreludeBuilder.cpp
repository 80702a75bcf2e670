/*
 * Builds the story scene: a full-screen canvas whose own button moves the story on, three act
 * pictures, the box for the typed line and a skip button. One function draws each act into a node
 * of the same size and place, and the acts start switched off. PreludeController receives the
 * nodes and shows one act at a time; both buttons do nothing but call it.
 */
#include "game/guide/PreludeBuilder.h"

#include <cmath>
#include <string>

#include "engine/Animator.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/guide/PreludeController.h"
#include "game/guide/TypeWriter.h"
#include "game/presentation/Localization.h"

namespace game {

namespace {

// With raycastTarget off, a tap on a picture is left to the canvas's button.
engine::Image* Pic(engine::Node* parent, const std::string& name, const std::string& sprite, glm::vec2 pos, float size) {
  engine::Node* n = parent->AddUIChild(name);
  n->localPosition = {pos, 0};
  n->rect.sizeDelta = {size, size};
  auto* img = n->AddComponent<engine::Image>();
  img->sprite = sprite;
  img->raycastTarget = false;
  return img;
}

// Each act passes its own seed, which shifts the pattern so that the three skies differ, yet each
// looks the same on every run.
engine::Node* Stars(engine::Node* parent, int seed) {
  engine::Node* layer = parent->AddUIChild("Stars");
  layer->rect.sizeDelta = {720, 900};
  for (int i = 0; i < 26; ++i) {
    // The remainder keeps x within -340 to 339 and y within -410 to 409, inside the 720 by 900
    // layer. For seed 1 and i = 3, x is 860 mod 680 - 340 = -160 and y is 644 - 410 = 234.
    const float x = std::fmod(static_cast<float>(i * 263 + seed * 71), 680.0f) - 340.0f;
    const float y = std::fmod(static_cast<float>(i * 197 + seed * 53), 820.0f) - 410.0f;
    // The remainder of i by 4 steps the size through 14, 20, 26 and 32 and, below, the alpha from
    // 0.5 to 0.86, so larger stars shine more.
    engine::Image* s = Pic(layer, "Star" + std::to_string(i), "ui/sparkle", {x, y}, 14.0f + static_cast<float>(i % 4) * 6);
    s->color = engine::Color::Rgb(255, 250, 220, 0.5f + 0.12f * static_cast<float>(i % 4));
  }
  return layer;
}

// Act one: a lone planet in the dark.
void ActOne(engine::Node* act) {
  Stars(act, 1);
  engine::Image* glow = Pic(act, "Glow", "ui/glow", {0, 40}, 560);
  glow->color = engine::Color::Rgb(120, 170, 255, 0.55f);
  Pic(act, "Planet", "ui/planet1", {0, 40}, 360)->node()->AddComponent<engine::Animator>()->Play("spin");
}

// Act two: the first creatures wake around it.
void ActTwo(engine::Node* act) {
  Stars(act, 2);
  Pic(act, "Planet", "ui/planet1", {0, 20}, 300);
  const int levels[] = {1, 2, 3, 4, 5, 6};
  for (int i = 0; i < 6; ++i) {
    // 1.047 radians is about 60 degrees, so six animals close the ring of radius 230 around the
    // planet's centre at y 20. The 0.5 turns the whole ring: the first animal stands near (202,
    // 130). Another number of animals needs another angle.
    const float a = static_cast<float>(i) * 1.047f + 0.5f;
    engine::Image* animal = Pic(act, "Animal" + std::to_string(i), "animal/" + std::to_string(levels[i]),
                                {std::cos(a) * 230, 20 + std::sin(a) * 230}, 96);
    // Neighbours move differently: even ones pulse, odd ones bounce.
    animal->node()->AddComponent<engine::Animator>()->Play(i % 2 ? "bounce" : "pulse");
  }
}

// Act three: the ark carries life through the four ages.
void ActThree(engine::Node* act) {
  Stars(act, 3);
  // The planets stand 170 apart at x -255, -85, 85 and 255, which centres the row on the act.
  for (int era = 1; era <= 4; ++era)
    Pic(act, "Planet" + std::to_string(era), "ui/planet" + std::to_string(era), {-255.0f + 170.0f * (era - 1), 210}, 140);
  engine::Image* arrow = Pic(act, "Ages", "ui/arrow", {0, 100}, 90);
  arrow->color = engine::Color::Rgb(255, 214, 90);
  Pic(act, "Ark", "ui/ark", {0, -90}, 260)->node()->AddComponent<engine::Animator>()->Play("pulse");
  Pic(act, "Rider", "animal/8", {-60, -40}, 80);
  Pic(act, "Rider2", "animal/12", {60, -40}, 80);
}

}  // namespace

void BuildPrelude(engine::Scene& scene) {
  engine::Node* canvas = scene.AddRoot("PreludeCanvas", true);
  canvas->rect.anchorMin = {0, 0};
  canvas->rect.anchorMax = {1, 1};
  canvas->rect.sizeDelta = {0, 0};
  canvas->AddComponent<engine::Canvas>();
  auto* bg = canvas->AddComponent<engine::Image>();
  bg->color = engine::Color::Rgb(14, 20, 44);
  // The controller's Start plays the first line at once, so Acts, TW and Dialog have to be filled
  // in before it runs.
  auto* prelude = canvas->AddComponent<PreludeController>();
  // A tap anywhere on the story moves it on.
  canvas->AddComponent<engine::Button>()->AddListener([prelude] { prelude->Click(); });

  // The order is the order of the story: entry i fills Acts[i], which ShowAct shows as act i + 1.
  void (*acts[3])(engine::Node*) = {ActOne, ActTwo, ActThree};
  for (int i = 0; i < 3; ++i) {
    engine::Node* act = canvas->AddUIChild("Act" + std::to_string(i + 1));
    act->localPosition = {0, 150, 0};
    act->rect.sizeDelta = {720, 900};
    acts[i](act);
    act->SetActive(false);
    prelude->Acts[static_cast<size_t>(i)] = act;
  }

  engine::Node* dialog = canvas->AddUIChild("Dialog");
  dialog->localPosition = {0, -420, 0};
  dialog->rect.sizeDelta = {660, 260};
  auto* card = dialog->AddComponent<engine::Image>();
  card->sprite = "ui/window";
  card->color = engine::Color::Rgb(255, 248, 232, 0.95f);
  // The card covers part of the canvas; off, it leaves taps on the line to the button behind it.
  card->raycastTarget = false;
  engine::Node* line = dialog->AddUIChild("DialogText");
  line->rect.sizeDelta = {600, 220};
  auto* text = line->AddComponent<engine::Text>();
  text->fontSize = 32;
  text->color = engine::Color::Rgb(70, 45, 30);
  prelude->TW = line->AddComponent<TypeWriter>();
  prelude->Dialog = dialog;
  // ShowNextDialog switches the box on together with its first line.
  dialog->SetActive(false);

  engine::Node* skip = canvas->AddUIChild("BtnSkip");
  skip->localPosition = {260, 580, 0};
  skip->rect.sizeDelta = {160, 70};
  auto* skipImg = skip->AddComponent<engine::Image>();
  skipImg->sprite = "ui/button";
  skipImg->color = engine::Color::Rgb(90, 100, 140, 0.9f);
  // Ends the whole prelude, where the canvas's button only finishes a line or moves one line on.
  skip->AddComponent<engine::Button>()->AddListener([prelude] { prelude->Skip(); });
  engine::Node* caption = skip->AddUIChild("BtnSkipText");
  caption->rect.sizeDelta = {150, 60};
  auto* skipText = caption->AddComponent<engine::Text>();
  skipText->SetText(Localization::GetTextValue("story_skip"));
  skipText->fontSize = 28;
  skipText->bestFit = true;
}

}  // namespace game
