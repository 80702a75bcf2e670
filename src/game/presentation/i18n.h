#pragma once
#include <any>
#include <map>
#include <string>

#include "engine/Component.h"
#include "engine/ui/Color.h"
#include "game/presentation/SystemLanguage.h"

namespace engine {
class Text;
}

namespace game {

// A labelled UI text: shows the older XML table's text of `m_tag` on its own text component,
// in the font its language needs, reshaped for right-to-left display on Arabic devices.
class i18n : public engine::Component {
 public:
  enum class ColorType : int {
    COLOR_WHITE = 0,
    COLOR_WHITE_ASH = 1,
    COLOR_PASTEL_YELLOW = 2,
    COLOR_COIR_BROWNNESS = 3,
    COLOR_ONDINE = 4,
    COLOR_LIGHT_GRASS_GREEN = 5,
    COLOR_CROCI = 6,
    COLOR_LIGHT_RED = 7,
    COLOR_LIGHT_GRAY = 8,
    COLOR_LIGHT_YELLOW = 9,
    COLOR_DARK_YELLOW = 10,
    COLOR_BLUE = 11,
    COLOR_PURPLE = 12,
    COLOR_DARK_GRASS = 13,
    COLOR_LIGHT_PURPLE = 14,
    COLOR_LITTLE_YELLOW = 15,
    COLOR_CITY_MONSTER_1 = 16,
  };

  // The font family simplified Chinese texts are drawn in.
  static inline const std::string kChineseFontName = "SourceHanSansCN-Normal";

  std::string arabicFont;
  std::string m_tag;
  ColorType m_colorType = ColorType::COLOR_WHITE;
  // Empty until the first Chinese text asks for it.
  static inline std::string ChineseFont;
  SystemLanguage m_editor = SystemLanguage::English;
  int m_arabicLineWrapping = 0;
  static inline std::map<ColorType, engine::Color> m_colorDic;
  engine::Text* m_text = nullptr;
  std::any param;

  void Awake() override;
  void ChangeTextByFormat(std::any obj = {});

  // The font family a text of the device's language needs; empty keeps the text's own font.
  static std::string GetTextFont();
  // White for a value outside the palette.
  static engine::Color GetColor(ColorType colorType);
  static engine::Color GetColor(int r, int g, int b);
};

}  // namespace game
