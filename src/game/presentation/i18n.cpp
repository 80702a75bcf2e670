/*
 * Puts the text of a tag on the node's text component, choosing the font and the Arabic or plain
 * route by language, and maps colour names to colours. Awake fetches the component and then runs
 * ChangeTextByFormat, which can be called again to refresh the label. The palette and the Chinese
 * font name are static, filled on first use and shared by all instances.
 */
#include "game/presentation/i18n.h"

#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "game/presentation/DeviceLanguage.h"
#include "game/presentation/XmlUIText.h"
#include "game/state/XMLFileMgr.h"

namespace game {

namespace {

bool DeviceIsArabic() { return DeviceLanguage::Current() == SystemLanguage::Arabic; }

// Fills the whole map in one assignment, so an empty map reliably means that it has not been built
// yet.
void BuildPalette() {
  using C = i18n::ColorType;
  i18n::m_colorDic = {
      {C::COLOR_WHITE, i18n::GetColor(255, 255, 255)},
      {C::COLOR_WHITE_ASH, i18n::GetColor(247, 247, 237)},
      {C::COLOR_PASTEL_YELLOW, i18n::GetColor(253, 233, 164)},
      {C::COLOR_COIR_BROWNNESS, i18n::GetColor(200, 187, 160)},
      {C::COLOR_ONDINE, i18n::GetColor(114, 222, 50)},
      {C::COLOR_LIGHT_GRASS_GREEN, i18n::GetColor(106, 152, 75)},
      {C::COLOR_CROCI, i18n::GetColor(253, 110, 14)},
      {C::COLOR_LIGHT_RED, i18n::GetColor(222, 50, 50)},
      {C::COLOR_LIGHT_GRAY, i18n::GetColor(167, 167, 155)},
      {C::COLOR_LIGHT_YELLOW, i18n::GetColor(244, 225, 145)},
      {C::COLOR_DARK_YELLOW, i18n::GetColor(253, 110, 14)},
      {C::COLOR_BLUE, i18n::GetColor(30, 144, 255)},
      {C::COLOR_PURPLE, i18n::GetColor(117, 1, 189)},
      {C::COLOR_DARK_GRASS, i18n::GetColor(139, 255, 120)},
      {C::COLOR_LIGHT_PURPLE, i18n::GetColor(255, 120, 244)},
      {C::COLOR_LITTLE_YELLOW, i18n::GetColor(253, 241, 193)},
      {C::COLOR_CITY_MONSTER_1, i18n::GetColor(185, 193, 216)},
  };
}

}  // namespace

void i18n::Awake() {
  m_text = GetComponent<engine::Text>();
  ChangeTextByFormat();
}

void i18n::ChangeTextByFormat(std::any obj) {
  const std::string font = GetTextFont();
  // This comes before the tag check, so a text without a tag still gets its font.
  if (!font.empty() && m_text) m_text->font = font;
  if (m_tag.empty()) return;
  // A call without an argument replaces an earlier value with an empty one.
  param = std::move(obj);
  if (!m_text) {
    engine::Log("content missing " + m_tag);
    return;
  }
  if (DeviceIsArabic())
    XmlUIText::SetArabicUIText(m_text, m_tag, false);
  else
    XmlUIText::SetUIText(m_text, m_tag);
}

std::string i18n::GetTextFont() {
  // The Arabic check comes first, so an Arabic device keeps the text's own font even when the
  // system language reads "Chinese".
  if (DeviceIsArabic() || XMLFileMgr::GetSysLanguage() != "Chinese") return {};
  // A name set beforehand is kept; the default only fills an empty one.
  if (ChineseFont.empty()) ChineseFont = kChineseFontName;
  return ChineseFont;
}

engine::Color i18n::GetColor(ColorType colorType) {
  if (m_colorDic.empty()) BuildPalette();
  auto it = m_colorDic.find(colorType);
  return it == m_colorDic.end() ? engine::Color{} : it->second;
}

engine::Color i18n::GetColor(int r, int g, int b) { return engine::Color::Rgb(r, g, b); }

}  // namespace game
