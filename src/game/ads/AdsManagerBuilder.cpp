/*
 * Builds two things into a scene: a node that carries both ad scripts, and a full-screen ad card
 * on a canvas of its own. The card is put together from small helpers that add a box with a text
 * or an image under a parent node. Parts that AdCardView works with are stored in its fields as
 * they are made, so the view has no need to look them up by name. The picture parts let touches
 * through, while the card's background and the close mark take them.
 */
#include "game/ads/AdsManagerBuilder.h"

#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdCardView.h"
#include "game/ads/AdsManagerScript.h"
#include "game/ads/KestroAdsScript.h"
#include "game/presentation/HudStyle.h"

namespace game {

namespace {

// Anchors at opposite corners with no extra size make the node fill its parent at whatever size
// that has.
engine::Node* Stretch(engine::Node* n) {
  n->rect.anchorMin = {0, 0};
  n->rect.anchorMax = {1, 1};
  n->rect.sizeDelta = {0, 0};
  return n;
}

// Texts start out white and bold; a caller that needs another look, such as the tagline, changes
// the returned text afterwards.
engine::Text* AddText(engine::Node* parent, const char* name, glm::vec2 pos, glm::vec2 size, int fontSize) {
  auto* t = hud::Box(parent, name, pos, size)->AddComponent<engine::Text>();
  t->fontSize = fontSize;
  t->bold = true;
  t->color = engine::Color::Rgb(255, 255, 255);
  return t;
}

// Raycasts are off, so a part made here never takes a touch meant for the node behind it. The
// corner radius is set for circles and plain rectangles too, though it is meant for RoundRect.
engine::Image* Fill(engine::Node* parent, const char* name, glm::vec2 pos, glm::vec2 size, engine::Color color,
                    engine::Image::Shape shape = engine::Image::Shape::RoundRect, float corner = 24) {
  auto* img = hud::Box(parent, name, pos, size)->AddComponent<engine::Image>();
  img->color = color;
  img->shape = shape;
  img->cornerRadius = corner;
  img->raycastTarget = false;
  return img;
}

// The tint is plain white so that the sprite keeps its own colours, and the box is square.
engine::Image* Art(engine::Node* parent, const char* name, const char* sprite, glm::vec2 pos, float size) {
  engine::Image* img = Fill(parent, name, pos, {size, size}, engine::Color{1, 1, 1, 1});
  img->sprite = sprite;
  return img;
}

// The stand-in ad: a full-screen advert for a made-up game of ours ("Harbour Hop"), clearly
// marked as an ad, with the countdown ring and the close mark in the top corners.
void BuildAdCard(engine::Scene& scene) {
  engine::Node* root = hud::CanvasLayer(scene, "AdCardCanvas", 1000);
  auto* view = root->AddComponent<AdCardView>();

  engine::Node* card = Stretch(root->AddUIChild("AdCard"));
  auto* shade = card->AddComponent<engine::Image>();
  shade->color = engine::Color::Rgb(32, 120, 200);  // catches every touch while an ad runs
  view->card = card;

  // The advert's own picture: sea, sun and a little ship hopping between islands.
  Fill(card, "AdSea", {0, -330}, {720, 700}, engine::Color::Rgb(20, 90, 170), engine::Image::Shape::Rect);
  Fill(card, "AdSun", {200, 330}, {170, 170}, engine::Color::Rgb(255, 214, 90), engine::Image::Shape::Circle);
  Fill(card, "AdIslandLeft", {-210, 40}, {300, 120}, engine::Color::Rgb(240, 210, 140), engine::Image::Shape::Circle);
  Fill(card, "AdIslandRight", {230, -10}, {260, 100}, engine::Color::Rgb(240, 210, 140), engine::Image::Shape::Circle);
  Art(card, "AdPalm", "ui/palm", {-230, 120}, 130);
  Art(card, "AdShip", "ui/ark", {10, 80}, 190);
  Art(card, "AdStarA", "ui/star", {-120, 230}, 70);
  Art(card, "AdStarB", "ui/stars", {90, 250}, 60);

  engine::Image* banner = Fill(card, "AdBanner", {0, -190}, {600, 250}, engine::Color::Rgb(255, 255, 255, 0.95f));
  banner->cornerRadius = 36;
  view->title = AddText(banner->node(), "AdGameName", {0, 70}, {560, 80}, 56);
  view->title->color = engine::Color::Rgb(20, 90, 170);
  view->tagline = AddText(banner->node(), "AdTagline", {0, -10}, {580, 70}, 26);
  view->tagline->color = engine::Color::Rgb(60, 70, 90);
  view->tagline->bold = false;
  // Looks like a button but has no Button component, and as a Fill it takes no touches, so they
  // land on the card.
  engine::Image* play = Fill(banner->node(), "AdPlay", {0, -82}, {300, 74}, engine::Color::Rgb(70, 190, 90));
  play->sprite = "ui/button_green";
  play->type = engine::Image::Type::Sliced;
  // The sliced sprite has to cover the whole 300 by 74 box; keeping its aspect would leave part of
  // the box bare.
  play->preserveAspect = false;
  view->play = AddText(play->node(), "AdPlayText", {0, 2}, {280, 64}, 32);
  view->rewardHint = AddText(card, "AdRewardHint", {0, -420}, {640, 60}, 26);

  // What makes it an ad: the tag top left, the seconds ring and the close mark top right.
  engine::Node* tag = hud::Box(card, "AdTag", {0, 0}, {96, 48});
  // Pinned to the card's top left corner, so the offset below holds on any screen shape: 70 in
  // from the left and 50 down.
  tag->rect.anchorMin = tag->rect.anchorMax = {0, 1};
  tag->localPosition = {70, -50, 0};
  auto* tagBg = tag->AddComponent<engine::Image>();
  tagBg->color = engine::Color::Rgb(255, 200, 40);
  tagBg->shape = engine::Image::Shape::RoundRect;
  tagBg->cornerRadius = 12;
  tagBg->raycastTarget = false;
  view->tag = AddText(tag, "AdTagText", {0, 0}, {90, 44}, 26);
  view->tag->color = engine::Color::Rgb(40, 30, 10);

  engine::Node* ring = hud::Box(card, "AdCountdownRing", {0, 0}, {84, 84});
  ring->rect.anchorMin = ring->rect.anchorMax = {1, 1};
  // Measured from the top right corner. The close mark sits at -62, which is 98 further right;
  // both are 84 wide, so a gap of 14 stays between them.
  ring->localPosition = {-160, -60, 0};
  Fill(ring, "AdRingBack", {0, 0}, {84, 84}, engine::Color::Rgb(0, 0, 0, 0.45f), engine::Image::Shape::Circle);
  engine::Image* fill = Fill(ring, "AdRingFill", {0, 0}, {84, 84}, engine::Color::Rgb(255, 255, 255));
  fill->sprite = "ui/ring";
  // A radial fill can draw just part of the ring, which is how it can show time running out.
  fill->type = engine::Image::Type::Filled;
  fill->fillMethod = engine::Image::FillMethod::Radial360;
  fill->fillOrigin = 2;
  view->ring = fill;
  view->countdown = AddText(ring, "AdCountdown", {0, 0}, {70, 60}, 32);

  engine::Node* close = card->AddUIChild("adCloseBtn");
  close->rect.anchorMin = close->rect.anchorMax = {1, 1};
  close->localPosition = {-62, -60, 0};
  close->rect.sizeDelta = {84, 84};
  auto* bg = close->AddComponent<engine::Image>();
  bg->color = engine::Color::Rgb(0, 0, 0, 0.45f);
  bg->shape = engine::Image::Shape::Circle;
  // The round background above keeps its raycasts and receives the touch; the mark added next is
  // made by Art and lets touches through to it.
  close->AddComponent<engine::Button>();
  Art(close, "adCloseMark", "ui/close", {0, 0}, 64);
  view->closeBtn = close;
  // Only the card is switched off. The root that holds AdCardView stays active, so the view is
  // there to switch the card on.
  card->SetActive(false);
}

}  // namespace

// Both scripts share one node, so when AdsManagerScript makes that node outlive the scene, the
// second network's adapter stays with it.
void BuildAdsManager(engine::Scene& scene) {
  engine::Node* manager = scene.AddRoot("AdsManager");
  manager->AddComponent<AdsManagerScript>();
  manager->AddComponent<KestroAdsScript>();
  BuildAdCard(scene);
}

}  // namespace game
