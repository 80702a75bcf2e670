/*
 * Fills a UI card with a native ad and builds that card in code. Start asks the default network
 * for an ad if none is loaded, and Update polls the loaded flag each frame. When the flag is set,
 * Update shows the card, copies the ad into its widgets and clears the flag, which makes the
 * filling happen once per load. BuildNativeAdCard creates the nodes and sets the pointers that
 * Update uses.
 */
#include "game/ads/NativeAds.h"

#include <sstream>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/HudStyle.h"
#include "platform/AdNetwork.h"

namespace game {

void NativeAds::Awake() {
  if (rootTrans) rootTrans->SetActive(false);
  rateMat = rateImage;
}

void NativeAds::Start() {
  auto& net = platform::AdNetwork::Instance();
  if (!net.IsNativeAdLoaded()) net.LoadNativeAd();
}

void NativeAds::Update() {
  auto& net = platform::AdNetwork::Instance();
  if (!net.IsNativeAdLoaded()) return;
  const platform::AdNetwork::NativeAd& ad = net.nativeAd();
  if (rootTrans) rootTrans->SetActive(true);
  net.HideBanner();
  // An ad without an icon leaves the previous sprite in place; the main picture below follows the
  // same rule.
  if (img_icon && !ad.iconTexture.empty()) img_icon->sprite = ad.iconTexture;
  if (t_title) t_title->SetText(ad.headline);
  if (t_des) t_des->SetText(ad.body);
  if (t_install) t_install->SetText(ad.callToAction);
  if (img_mainAds && !ad.imageTextures.empty()) img_mainAds->sprite = ad.imageTextures.front();
  // Ratings run to 5 and fillAmount to 1, so 4.5 stars fill 0.9 of the strip.
  if (rateMat) rateMat->fillAmount = static_cast<float>(ad.starRating / 5.0);
  if (t_price) t_price->SetText(ad.price);
  std::ostringstream line;
  line << "native ad: " << ad.advertiser << " | " << ad.body << " | " << ad.callToAction << " | " << ad.headline << " | "
       << ad.price << " | " << ad.store << " | " << ad.starRating;
  engine::Log(line.str());
  if (img_mainAds) net.RegisterNativeClickable(img_mainAds->node());
  // Marks the ad as used. Without this the card would be refilled, logged and registered again on
  // every frame.
  net.SetNativeAdLoaded(false);
}

namespace {

engine::Text* CardText(engine::Node* parent, const char* name, glm::vec2 pos, glm::vec2 size, int fontSize) {
  auto* t = hud::Box(parent, name, pos, size)->AddComponent<engine::Text>();
  t->fontSize = fontSize;
  t->color = engine::Color::Rgb(50, 50, 60);
  t->bestFit = true;
  t->alignment = engine::Text::Align::MiddleLeft;
  return t;
}

engine::Image* CardImage(engine::Node* parent, const char* name, glm::vec2 pos, glm::vec2 size) {
  return hud::Box(parent, name, pos, size)->AddComponent<engine::Image>();
}

}  // namespace

engine::Node* BuildNativeAdCard(engine::Node* parent) {
  engine::Node* holder = parent->AddUIChild("NativeAds");
  holder->rect.sizeDelta = {600, 240};
  auto* card = holder->AddComponent<NativeAds>();
  // The visible part is a child of the holder, so hiding it does not deactivate the node that
  // carries NativeAds, and Update can go on polling.
  engine::Node* root = holder->AddUIChild("rootTrans");
  root->rect.sizeDelta = {600, 240};
  root->AddComponent<engine::Image>()->color = engine::Color::Rgb(250, 248, 240);
  card->rootTrans = root;
  card->img_mainAds = CardImage(root, "img_mainAds", {-190, 0}, {200, 200});
  card->img_icon = CardImage(root, "img_icon", {-50, 70}, {64, 64});
  // The icon overlaps no button of its own, so it is kept from catching pointer events.
  card->img_icon->raycastTarget = false;
  card->t_title = CardText(root, "t_title", {110, 75}, {260, 40}, 28);
  card->t_des = CardText(root, "t_des", {60, 15}, {360, 60}, 20);
  card->t_price = CardText(root, "t_price", {-20, -50}, {120, 34}, 22);
  engine::Image* stars = CardImage(root, "rateImage", {100, -50}, {150, 28});
  stars->sprite = "ui/stars";
  // fillAmount only has an effect on an image of the Filled type.
  stars->type = engine::Image::Type::Filled;
  stars->raycastTarget = false;
  card->rateImage = stars;
  engine::Image* install = CardImage(root, "btnInstall", {190, -80}, {150, 56});
  install->sprite = "ui/button_green";
  card->t_install = CardText(install->node(), "t_install", {0, 0}, {140, 48}, 24);
  card->t_install->alignment = engine::Text::Align::MiddleCenter;
  card->t_install->color = engine::Color::Rgb(255, 255, 255);
  return holder;
}

}  // namespace game
