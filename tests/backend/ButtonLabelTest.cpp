// A button's label stays on its button: sized for one line, it shrinks rather than leave a word
// (or the last character of a Japanese phrase) on a line of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "RenderFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

class ButtonLabelTest : public RenderTest {
 protected:
  void SetUp() override {
    width_ = 720;
    height_ = 1280;
    RenderTest::SetUp();
  }
  // The rows and columns of the white ink inside a UI rect: {top, bottom, left, right} in pixels.
  struct Ink {
    int top = 1 << 20, bottom = -1, left = 1 << 20, right = -1;
  };
  Ink WhiteInk(glm::vec2 lo, glm::vec2 hi) const {
    const backend::Letterbox box(width_, height_);
    const glm::vec2 a = box.ToPixel({lo.x, hi.y}), b = box.ToPixel({hi.x, lo.y});
    Ink ink;
    for (int y = static_cast<int>(a.y); y < static_cast<int>(b.y); ++y)
      for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x) {
        const backend::Rgba p = PixelAt(x, y);
        if (p.r < 200 || p.g < 200 || p.b < 200) continue;
        ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
        ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
      }
    return ink;
  }
  // A text of `size` at font size 30 over a dark panel, on a button or not.
  engine::Text* Caption(const std::string& text, glm::vec2 size, bool onButton, glm::vec2 at = {0, 0}) {
    if (!canvas_) canvas_ = AddCanvas("Canvas");
    engine::Image* face = AddPanel(canvas_, at, {size.x + 100, size.y + 100}, engine::Color::Rgb(40, 60, 160), "Face");
    if (onButton) face->node()->AddComponent<engine::Button>();
    engine::Node* n = face->node()->AddUIChild("Caption");
    n->rect.sizeDelta = size;
    auto* t = n->AddComponent<engine::Text>();
    t->fontSize = 30;
    t->bestFit = true;
    t->color = engine::Color::Rgb(255, 255, 255);
    t->SetText(text);
    return t;
  }
  engine::Node* canvas_ = nullptr;
};

// The level-up window's video button: a caption of 180 x 84 beside the video mark.
TEST_F(ButtonLabelTest, AButtonCaptionKeepsToOneLineInsideItsRect) {
  engine::Text* caption = Caption("", {180, 84}, true);
  for (const char* label : {"Claim now", "立即领取", "今すぐ受け取る", "動画を見て2倍受け取る", "Jetzt holen"}) {
    SCOPED_TRACE(label);
    caption->SetText(label);
    Draw();
    const Ink ink = WhiteInk({-140, -90}, {140, 90});
    ASSERT_GE(ink.bottom, 0) << "no text drawn";
    EXPECT_LT(ink.bottom - ink.top, 40) << "the label broke into a second line";
    EXPECT_GE(ink.left, 360 - 90);
    EXPECT_LE(ink.right, 360 + 90);
  }
}

// Room for several lines, or no button: a phrase still wraps between its characters.
TEST_F(ButtonLabelTest, TextsWithRoomForLinesStillWrapTheirPhrases) {
  const std::string phrase = "走っている動物は持てません。タップで呼び戻してから合体しよう";
  Caption(phrase, {300, 200}, true, {0, 300});
  Caption(phrase, {300, 200}, false, {0, -300});
  Draw();
  for (float y : {300.0f, -300.0f}) {
    SCOPED_TRACE(y);
    const Ink ink = WhiteInk({-200, y - 150}, {200, y + 150});
    EXPECT_GT(ink.bottom - ink.top, 60) << "a paragraph was squeezed onto one line";
  }
}

}  // namespace
