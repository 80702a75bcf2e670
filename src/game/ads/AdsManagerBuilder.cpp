#include "game/ads/AdsManagerBuilder.h"

#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdCardView.h"
#include "game/ads/AdsManagerScript.h"
#include "game/ads/KestroAdsScript.h"
#include "game/presentation/HudStyle.h"

namespace game {

namespace {

engine::Node* Stretch(engine::Node* n) {
  n->rect.anchorMin = {0, 0};
  n->rect.anchorMax = {1, 1};
  n->rect.sizeDelta = {0, 0};
  return n;
}

engine::Text* AddText(engine::Node* parent, const char* name, glm::vec2 pos, glm::vec2 size, int fontSize) {
  auto* t = hud::Box(parent, name, pos, size)->AddComponent<engine::Text>();
  t->fontSize = fontSize;
  t->bold = true;
  t->color = engine::Color::Rgb(255, 255, 255);
  return t;
}

void BuildAdCard(engine::Scene& scene) {
  engine::Node* root = Stretch(scene.AddRoot("AdCardCanvas", true));
  root->AddComponent<engine::Canvas>()->sortingOrder = 1000;
  auto* view = root->AddComponent<AdCardView>();

  engine::Node* card = Stretch(root->AddUIChild("AdCard"));
  auto* shade = card->AddComponent<engine::Image>();
  shade->color = engine::Color::Rgb(20, 24, 36);  // catches every touch while an ad runs
  view->card = card;
  view->title = AddText(card, "AdTitle", {0, 240}, {600, 120}, 96);
  view->countdown = AddText(card, "AdCountdown", {0, 40}, {300, 140}, 110);

  engine::Node* close = card->AddUIChild("adCloseBtn");
  close->rect.anchorMin = close->rect.anchorMax = {1, 1};
  close->localPosition = {-80, -90, 0};
  close->rect.sizeDelta = {110, 110};
  auto* bg = close->AddComponent<engine::Image>();
  bg->sprite = "ui/button";
  bg->shape = engine::Image::Shape::Circle;
  bg->color = engine::Color::Rgb(230, 230, 235);
  close->AddComponent<engine::Button>();
  engine::Text* label = AddText(close, "adCloseText", {0, 0}, {110, 110}, 30);
  label->color = engine::Color::Rgb(40, 40, 50);
  view->closeBtn = close;
  card->SetActive(false);
}

}  // namespace

void BuildAdsManager(engine::Scene& scene) {
  engine::Node* manager = scene.AddRoot("AdsManager");
  manager->AddComponent<AdsManagerScript>();
  manager->AddComponent<KestroAdsScript>();
  BuildAdCard(scene);
}

}  // namespace game
