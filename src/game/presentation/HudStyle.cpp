/*
 * Builds HUD parts as node trees: each recipe makes a node, adds its components, sets their look
 * and returns the piece that a caller goes on changing. Box places the nodes below a canvas root
 * or window, and the larger recipes nest the smaller ones, so a change to Box, Picture or Label
 * reaches buttons and windows too. Nothing is remembered between calls, so callers that update a
 * text or bar later must keep the returned pointer or pass an out parameter.
 */
#include "game/presentation/HudStyle.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace game::hud {

engine::Node* CanvasLayer(engine::Scene& scene, const std::string& name, int order) {
  engine::Node* root = scene.AddRoot(name, true);
  // Anchors in opposite corners with a zero size delta make the root follow the screen's size
  // instead of having one of its own.
  root->rect.anchorMin = {0, 0};
  root->rect.anchorMax = {1, 1};
  root->rect.sizeDelta = {0, 0};
  root->AddComponent<engine::Canvas>()->sortingOrder = order;
  return root;
}

// The anchors stay as AddUIChild leaves them; only size and position are set, with z at 0.
engine::Node* Box(engine::Node* parent, const std::string& name, glm::vec2 pos, glm::vec2 size) {
  engine::Node* n = parent->AddUIChild(name);
  n->rect.sizeDelta = size;
  n->localPosition = {pos.x, pos.y, 0};
  return n;
}

engine::Image* Panel(engine::Node* parent, const std::string& name, glm::vec2 pos, glm::vec2 size,
                     engine::Color color, bool catches) {
  engine::Node* n = Box(parent, name, pos, size);
  auto* img = n->AddComponent<engine::Image>();
  img->shape = engine::Image::Shape::RoundRect;
  // The radius follows the shorter side, so long panels keep evenly round ends: a 400 by 70 panel
  // gets 70 * 0.3 = 21.
  img->cornerRadius = std::min(size.x, size.y) * 0.3f;
  img->color = color;
  img->raycastTarget = catches;
  return img;
}

engine::Image* Picture(engine::Node* parent, const std::string& name, const std::string& sprite, glm::vec2 pos,
                       glm::vec2 size) {
  engine::Node* n = Box(parent, name, pos, size);
  auto* img = n->AddComponent<engine::Image>();
  img->sprite = sprite;
  // Pictures lie on buttons as icons, so they must let the pointer through to the button below.
  img->raycastTarget = false;
  return img;
}

engine::Text* Label(engine::Node* parent, const std::string& name, const std::string& text, glm::vec2 pos,
                    glm::vec2 size, int fontSize, engine::Color color, engine::Text::Align align) {
  engine::Node* n = Box(parent, name, pos, size);
  auto* t = n->AddComponent<engine::Text>();
  t->fontSize = fontSize;
  t->color = color;
  t->bold = true;
  t->alignment = align;
  t->bestFit = true;
  // Wrapping needs room for about two lines. At font size 18 the limit is 39.6, so a caption box
  // 28 high stays on one line, while one 50 high wraps.
  t->wrap = size.y > fontSize * 2.2f;
  // Light texts get a dark outline to read over the planet; dark texts sit on light panels.
  const bool light = color.r * 0.3f + color.g * 0.59f + color.b * 0.11f > 0.5f;
  // The weights add up to 1, so white measures 1.0 and gets the outline, while kInk measures about
  // 0.2 and gets a fully transparent one.
  t->outlineColor = light ? Palette::kOutline : engine::Color{0, 0, 0, 0};
  t->outlineWidth = 2;
  t->SetText(text);
  return t;
}

engine::Button* MakeButton(engine::Node* parent, const std::string& name, const std::string& sprite, glm::vec2 pos,
                           glm::vec2 size, std::function<void()> onClick) {
  engine::Node* n = Box(parent, name, pos, size);
  auto* img = n->AddComponent<engine::Image>();
  img->sprite = sprite;
  img->type = engine::Image::Type::Sliced;
  // Sliced art is meant to stretch to the given size, so the sprite's own proportions must not
  // limit it.
  img->preserveAspect = false;
  auto* b = n->AddComponent<engine::Button>();
  // An empty function is not added, because calling an empty std::function throws; such a button
  // can still be given a listener later.
  if (onClick) b->AddListener(std::move(onClick));
  return b;
}

engine::Button* IconButton(engine::Node* parent, const std::string& name, const std::string& icon,
                           const std::string& caption, glm::vec2 pos, std::function<void()> onClick,
                           engine::Text** captionOut) {
  // The layout is fixed for a 96 by 96 button: the icon sits 8 above the centre, and the caption's
  // box, 28 high around -34, ends exactly on the button's lower edge at -48.
  engine::Button* b = MakeButton(parent, name, "ui/button_yellow", pos, {96, 96}, std::move(onClick));
  Picture(b->node(), "Icon", icon, {0, 8}, {62, 62});
  engine::Text* t = Label(b->node(), name + "Caption", caption, {0, -34}, {110, 28}, 18);
  if (captionOut) *captionOut = t;
  return b;
}

engine::Image* Bar(engine::Node* parent, const std::string& name, glm::vec2 pos, glm::vec2 size, engine::Color fill) {
  engine::Node* n = Box(parent, name, pos, size);
  auto* bg = n->AddComponent<engine::Image>();
  bg->sprite = "ui/bar_bg";
  bg->type = engine::Image::Type::Sliced;
  bg->preserveAspect = false;
  bg->raycastTarget = false;
  // Being 6 smaller in both directions and centred, the fill leaves a margin of 3 of the
  // background on each side.
  engine::Node* f = Box(n, name + "Fill", {0, 0}, size - glm::vec2(6, 6));
  auto* img = f->AddComponent<engine::Image>();
  img->sprite = "ui/bar_fill";
  img->type = engine::Image::Type::Filled;
  img->fillMethod = engine::Image::FillMethod::Horizontal;
  img->preserveAspect = false;
  img->color = fill;
  img->raycastTarget = false;
  // The bar starts empty; the caller moves it by setting fillAmount on the returned image.
  img->fillAmount = 0;
  return img;
}

engine::Node* WindowFrame(engine::Node* window, const std::string& title, glm::vec2 size, engine::Text** titleOut,
                          std::function<void()> onClose) {
  // The caller's node itself is stretched and becomes the dim layer, so hiding that node hides the
  // whole window with it.
  window->rect.anchorMin = {0, 0};
  window->rect.anchorMax = {1, 1};
  window->rect.sizeDelta = {0, 0};
  auto* dim = window->AddComponent<engine::Image>();
  dim->color = Palette::kDim;
  dim->raycastTarget = true;  // the board under a window takes no touches
  engine::Node* panel = Box(window, "Panel", {0, 40}, size);
  auto* bg = panel->AddComponent<engine::Image>();
  bg->sprite = "ui/window";
  bg->type = engine::Image::Type::Sliced;
  bg->preserveAspect = false;
  // MainHud's FloatCeiling finds window titles by the name "TitleBar", so renaming this node would
  // let floating numbers run over the title. The ribbon is 70 high and centred 10 below the
  // panel's top edge, so it stands out 25 above it.
  engine::Image* ribbon = Panel(panel, "TitleBar", {0, size.y / 2 - 10}, {size.x * 0.8f, 70},
                                engine::Color::Rgb(235, 130, 60));
  engine::Text* t = Label(ribbon->node(), "Title", title, {0, 0}, {size.x * 0.75f, 60}, 34);
  if (titleOut) *titleOut = t;
  // The 64 wide button is centred 24 inside the right edge, so it reaches 8 past the panel's side.
  engine::Button* close = MakeButton(panel, "BtnClose", "ui/button_red", {size.x / 2 - 24, size.y / 2 - 10},
                                     {64, 64}, std::move(onClose));
  Picture(close->node(), "Icon", "ui/close", {0, 0}, {36, 36});
  return panel;
}

}  // namespace game::hud
