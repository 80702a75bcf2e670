#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "engine/ui/Color.h"
#include "engine/ui/Text.h"

namespace engine {
class Button;
class Image;
class Node;
class Scene;
}  // namespace engine

namespace game::hud {

// The HUD's look: colours and the small node recipes every HUD part and window is built from.
struct Palette {
  static constexpr engine::Color kInk = engine::Color::Rgb(70, 45, 30);
  static constexpr engine::Color kWhite = engine::Color::Rgb(255, 255, 255);
  static constexpr engine::Color kOutline = engine::Color::Rgb(60, 35, 20, 0.9f);
  static constexpr engine::Color kPill = engine::Color::Rgb(40, 30, 60, 0.72f);
  static constexpr engine::Color kGold = engine::Color::Rgb(255, 214, 80);
  static constexpr engine::Color kDiamond = engine::Color::Rgb(140, 220, 255);
  static constexpr engine::Color kTeal = engine::Color::Rgb(120, 230, 210);
  static constexpr engine::Color kDim = engine::Color::Rgb(10, 10, 30, 0.6f);
  static constexpr engine::Color kWarning = engine::Color::Rgb(200, 60, 50);
};

// A root of `scene` covering the screen, with a canvas drawn in `order` (higher on top).
engine::Node* CanvasLayer(engine::Scene& scene, const std::string& name, int order);
// A UI child at `pos` (relative to the parent's centre) of `size`.
engine::Node* Box(engine::Node* parent, const std::string& name, glm::vec2 pos, glm::vec2 size);
// A round-cornered panel in a colour (no pointer catching unless `catches`).
engine::Image* Panel(engine::Node* parent, const std::string& name, glm::vec2 pos, glm::vec2 size,
                     engine::Color color, bool catches = false);
// A sprite picture.
engine::Image* Picture(engine::Node* parent, const std::string& name, const std::string& sprite, glm::vec2 pos,
                       glm::vec2 size);
// A text with an outline so that it reads on any background.
engine::Text* Label(engine::Node* parent, const std::string& name, const std::string& text, glm::vec2 pos,
                    glm::vec2 size, int fontSize, engine::Color color = Palette::kWhite,
                    engine::Text::Align align = engine::Text::Align::MiddleCenter);
// A rounded button from the "ui/button_*" art, calling `onClick`.
engine::Button* MakeButton(engine::Node* parent, const std::string& name, const std::string& sprite, glm::vec2 pos,
                           glm::vec2 size, std::function<void()> onClick);
// A button showing an icon with a caption under it (the HUD's side buttons).
engine::Button* IconButton(engine::Node* parent, const std::string& name, const std::string& icon,
                           const std::string& caption, glm::vec2 pos, std::function<void()> onClick,
                           engine::Text** captionOut = nullptr);
// A horizontal bar; returns the fill image.
engine::Image* Bar(engine::Node* parent, const std::string& name, glm::vec2 pos, glm::vec2 size, engine::Color fill);
// A full-screen dim layer that catches the pointer, with a window panel on it; returns the panel.
engine::Node* WindowFrame(engine::Node* window, const std::string& title, glm::vec2 size, engine::Text** titleOut,
                          std::function<void()> onClose);

}  // namespace game::hud
