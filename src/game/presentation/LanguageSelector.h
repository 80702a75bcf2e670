#pragma once
#include <string>

#include "engine/Component.h"
#include "game/presentation/SystemLanguage.h"

namespace game {

// Chooses the text tables when the scene wakes; it must wake before the first window reads a text.
class LanguageSelector : public engine::Component {
 public:
  void Awake() override;

  // The text-table code of a device language; a language without tables of its own (Russian,
  // for one) reads the English table.
  static std::string TextTableCode(SystemLanguage language);
  // Chinese or simplified Chinese; traditional Chinese is not included.
  static bool IsChinese();
};

}  // namespace game
