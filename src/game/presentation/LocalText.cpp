/*
 * Treats a result equal to the key as a miss in the XML table and only then asks Localization.
 */
#include "game/presentation/LocalText.h"

#include "game/presentation/Localization.h"
#include "game/state/XMLFileMgr.h"

namespace game {

std::string LocalText(const std::string& key) {
  std::string s = XMLFileMgr::GetContentByKey(key);
  return s == key ? Localization::GetTextValue(key) : s;
}

}  // namespace game
