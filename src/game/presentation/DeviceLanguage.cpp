/*
 * Works out the device's language from a forced choice or else from the locale variables, and
 * gives it out as an enum value or a name. Both sources pass through FromLocale, which cuts the
 * tag into lowercase subtags and looks the first one up, while Chinese is settled by the later
 * subtags. The override is the only changing state kept here; while it is unset, Current reads the
 * environment again on each call. The XML table gets a callback rather than a value, so it sees
 * later overrides too.
 */
#include "game/presentation/DeviceLanguage.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <vector>

#include "engine/Log.h"
#include "game/state/XMLFileMgr.h"

namespace game {

namespace {

// A static inside the function is built on first use, so it is ready even when called while other
// files' globals are starting up.
std::optional<SystemLanguage>& Override() {
  static std::optional<SystemLanguage> language;
  return language;
}

// Name indexes this by the enum's value, so the order must match SystemLanguage. The last entry
// also answers for values outside the list.
constexpr std::array<const char*, 43> kNames = {
    "Afrikaans", "Arabic",     "Basque",    "Belarusian", "Bulgarian",     "Catalan",           "Chinese",
    "Czech",     "Danish",     "Dutch",     "English",    "Estonian",      "Faroese",           "Finnish",
    "French",    "German",     "Greek",     "Hebrew",     "Hungarian",     "Icelandic",         "Indonesian",
    "Italian",   "Japanese",   "Korean",    "Latvian",    "Lithuanian",    "Norwegian",         "Polish",
    "Portuguese", "Romanian",  "Russian",   "SerboCroatian", "Slovak",     "Slovenian",         "Spanish",
    "Swedish",   "Thai",       "Turkish",   "Ukrainian",  "Vietnamese",    "ChineseSimplified", "ChineseTraditional",
    "Unknown"};

// The code is compared with a lowercased subtag, so an entry with capitals would not be found.
struct IsoLanguage {
  std::string_view code;
  SystemLanguage language;
};

// ISO 639 codes, including the older ones some systems still report (iw, in, no).
constexpr IsoLanguage kIso[] = {
    {"af", SystemLanguage::Afrikaans},  {"ar", SystemLanguage::Arabic},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},  {"bs", SystemLanguage::SerboCroatian}, {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},      {"da", SystemLanguage::Danish},        {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},      {"en", SystemLanguage::English},       {"es", SystemLanguage::Spanish},
    {"et", SystemLanguage::Estonian},   {"eu", SystemLanguage::Basque},        {"fi", SystemLanguage::Finnish},
    {"fo", SystemLanguage::Faroese},    {"fr", SystemLanguage::French},        {"he", SystemLanguage::Hebrew},
    {"hr", SystemLanguage::SerboCroatian}, {"hu", SystemLanguage::Hungarian},  {"id", SystemLanguage::Indonesian},
    {"in", SystemLanguage::Indonesian}, {"is", SystemLanguage::Icelandic},     {"it", SystemLanguage::Italian},
    {"iw", SystemLanguage::Hebrew},     {"ja", SystemLanguage::Japanese},      {"ko", SystemLanguage::Korean},
    {"lt", SystemLanguage::Lithuanian}, {"lv", SystemLanguage::Latvian},       {"nb", SystemLanguage::Norwegian},
    {"nl", SystemLanguage::Dutch},      {"nn", SystemLanguage::Norwegian},     {"no", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},     {"pt", SystemLanguage::Portuguese},    {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian},    {"sk", SystemLanguage::Slovak},        {"sl", SystemLanguage::Slovenian},
    {"sr", SystemLanguage::SerboCroatian}, {"sv", SystemLanguage::Swedish},    {"th", SystemLanguage::Thai},
    {"tr", SystemLanguage::Turkish},    {"uk", SystemLanguage::Ukrainian},     {"vi", SystemLanguage::Vietnamese},
};

// tolower is undefined for negative values, which a plain char can hold for non-ASCII bytes, hence
// the cast to unsigned char first.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Splits at "_" and "-" and drops empty pieces: "zh_Hant-TW" gives "zh", "hant", "tw".
std::vector<std::string> Subtags(std::string_view tag) {
  std::vector<std::string> parts;
  size_t start = 0;
  // The last piece moves start to size + 1, which ends the loop: for "de", end is 2 and start
  // becomes 3. After a trailing separator start equals size, and that round adds nothing.
  while (start <= tag.size()) {
    size_t end = tag.find_first_of("_-", start);
    if (end == std::string_view::npos) end = tag.size();
    if (end > start) parts.push_back(Lower(tag.substr(start, end - start)));
    start = end + 1;
  }
  return parts;
}

// Script subtags say it best; failing that the region decides; plain "zh" stays undecided.
SystemLanguage ChineseVariant(const std::vector<std::string>& subtags) {
  // Subtag 0 is the language itself. The first match wins, so "zh-Hant-CN" is traditional because
  // its script comes before its region.
  for (size_t i = 1; i < subtags.size(); ++i) {
    const std::string& s = subtags[i];
    if (s == "hans" || s == "cn" || s == "sg") return SystemLanguage::ChineseSimplified;
    if (s == "hant" || s == "tw" || s == "hk" || s == "mo") return SystemLanguage::ChineseTraditional;
  }
  return SystemLanguage::Chinese;
}

}  // namespace

SystemLanguage DeviceLanguage::FromLocale(std::string_view locale) {
  // "ll_CC.codeset@modifier": only the language and its subtags matter.
  locale = locale.substr(0, locale.find_first_of(".@"));
  // Checked after the cut, so "C.UTF-8" counts as "C". The comparison is case-sensitive.
  if (locale.empty() || locale == "C" || locale == "POSIX") return SystemLanguage::English;
  const std::vector<std::string> subtags = Subtags(locale);
  // A locale made of separators only, such as "_", gets past the check above but has no subtags,
  // and front() needs one.
  if (subtags.empty()) return SystemLanguage::English;
  const std::string& language = subtags.front();
  if (language == "zh") return ChineseVariant(subtags);
  // Regions play no part here: "pt_BR" and "pt_PT" both give Portuguese.
  for (const IsoLanguage& iso : kIso)
    if (iso.code == language) return iso.language;
  return SystemLanguage::Unknown;
}

SystemLanguage DeviceLanguage::FromEnvironment() {
  // The first variable that is set and not empty decides alone, even if its language is unknown.
  // With LC_ALL=C and LANG=de_DE the answer is English.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return FromLocale(value);
  }
  return SystemLanguage::English;
}

SystemLanguage DeviceLanguage::Current() { return Override() ? *Override() : FromEnvironment(); }

void DeviceLanguage::SetOverride(std::string_view code) {
  if (code.empty()) {
    Override().reset();
  } else {
    // An unknown code is stored as well, so Current then returns Unknown instead of going back to
    // the environment.
    Override() = FromLocale(code);
    if (*Override() == SystemLanguage::Unknown)
      engine::Log("Language: unknown language code " + std::string(code) + ", texts fall back to English");
  }
  ConnectXmlTable();
}

std::string DeviceLanguage::Name(SystemLanguage language) {
  // A negative value turns into a huge index in this cast, so it also ends up as "Unknown".
  const auto index = static_cast<size_t>(language);
  return index < kNames.size() ? kNames[index] : kNames.back();
}

void DeviceLanguage::ConnectXmlTable() {
  XMLFileMgr::SystemLanguage = [] { return Name(Current()); };
}

}  // namespace game
