#pragma once
#include <string>
#include <string_view>

namespace engine {
class Text;
}

namespace game {

// Right-to-left display of Arabic: letters take their joined forms and every line is put in
// display order, so a renderer that draws left to right shows it correctly.
class ArabicText {
 public:
  // Each "\n"-separated line is reordered on its own.
  static std::string Reshape(std::string_view text);
  // Breaks the text at spaces into lines no wider than `width` at `fontSize`, then reshapes
  // each line; a word longer than the width gets a line of its own.
  static std::string ReshapeWrapped(std::string_view text, float width, int fontSize);
  // Sets `content` on `text`, reshaped whole, or wrapped to the text's own width (XMLFileMgr
  // puts its Arabic texts up through this).
  static void SetText(engine::Text& text, std::string_view content, bool withLineWrapping);
};

}  // namespace game
