/*
 * Turns tagged text into runs that each have one colour and one weight. Parse walks the text once,
 * gathering characters in a buffer and cutting a run when a tag changes the style. ParseColor
 * decides whether a colour tag is valid.
 */
#include "backend/sdl/TextMarkup.h"

#include <array>
#include <charconv>
#include <utility>

namespace backend {

std::optional<Rgba> TextMarkup::ParseColor(std::string_view v) {
  static constexpr std::array<std::pair<std::string_view, Rgba>, 12> kNames{{
      {"white", {255, 255, 255, 255}}, {"black", {0, 0, 0, 255}},       {"red", {255, 0, 0, 255}},
      {"green", {0, 128, 0, 255}},     {"blue", {0, 0, 255, 255}},      {"yellow", {255, 255, 0, 255}},
      {"orange", {255, 165, 0, 255}},  {"grey", {128, 128, 128, 255}},  {"gray", {128, 128, 128, 255}},
      {"cyan", {0, 255, 255, 255}},    {"magenta", {255, 0, 255, 255}}, {"purple", {128, 0, 128, 255}},
  }};
  // The length test keeps a lone quote, which is both first and last character, from being
  // stripped as a pair.
  if (!v.empty() && v.front() == '"' && v.back() == '"' && v.size() >= 2) v = v.substr(1, v.size() - 2);
  for (auto& [name, c] : kNames)
    if (v == name) return c;
  if (v.empty() || v[0] != '#' || (v.size() != 7 && v.size() != 9)) return std::nullopt;
  uint8_t ch[4] = {0, 0, 0, 255};
  // "#FF8000" fills three channels and alpha stays 255; nine characters fill the fourth too.
  for (size_t i = 0; i * 2 + 1 < v.size(); ++i) {
    unsigned x = 0;
    auto [p, ec] = std::from_chars(v.data() + 1 + i * 2, v.data() + 3 + i * 2, x, 16);
    // "1G" parses as 1 without an error, so the end pointer must be checked as well.
    if (ec != std::errc() || p != v.data() + 3 + i * 2) return std::nullopt;
    ch[i] = static_cast<uint8_t>(x);
  }
  return Rgba{ch[0], ch[1], ch[2], ch[3]};
}

std::vector<TextMarkup::Run> TextMarkup::Parse(std::string_view text, bool bold) {
  std::vector<Run> runs;
  // The bottom entry is never popped, so back() is valid even after surplus closing tags.
  std::vector<std::optional<Rgba>> colors{std::nullopt};
  int boldDepth = 0;
  std::string current;
  auto flush = [&] {
    if (current.empty()) return;
    runs.push_back({std::move(current), colors.back(), bold || boldDepth > 0});
    // A moved-from string has unspecified content, so it is cleared before reuse.
    current.clear();
  };
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      const size_t end = text.find('>', i);
      if (end != std::string_view::npos) {
        const std::string_view tag = text.substr(i + 1, end - i - 1);
        bool known = true;
        if (tag.rfind("color=", 0) == 0) {
          if (auto c = ParseColor(tag.substr(6))) {
            flush();
            colors.push_back(c);
          } else {
            known = false;
          }
        } else if (tag == "/color") {
          flush();
          if (colors.size() > 1) colors.pop_back();
        } else if (tag == "b") {
          flush();
          ++boldDepth;
        } else if (tag == "/b") {
          flush();
          if (boldDepth > 0) --boldDepth;
        } else if (!(tag == "i" || tag == "/i" || tag == "/size" || tag.rfind("size=", 0) == 0)) {
          known = false;
        }
        if (known) {
          i = end + 1;
          continue;
        }
      }
    }
    // Only the '<' of an unknown tag is taken here, so in "<<b>" the second '<' still opens bold.
    current += text[i++];
  }
  flush();
  return runs;
}

}  // namespace backend
