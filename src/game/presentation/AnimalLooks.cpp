/*
 * Turns text tables into sprite looks and animator motions. Load reads the animal table line by
 * line, ParseLine fills a fresh look from the key=value words, and a draw key pulls in a second
 * file through ParseDrawing, which appends its shapes to the same look. The parsers report failure
 * through a bool and an error string; the loaders add the line number, log it and go on, so one
 * bad line costs only itself. Results go to the engine's registries, not to any state here.
 */
#include "game/presentation/AnimalLooks.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <vector>

#include "engine/AnimatorMotions.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace game {

namespace {

// The whole word must be a number: "1.5" passes, while "1.5x" and an empty string fail. `out` may
// already be overwritten when this returns false.
bool Number(std::string_view s, float& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

// "#rrggbb" or "#rrggbbaa".
bool Colour(std::string_view s, engine::Color& out) {
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
  // Alpha starts at 255, so the six-digit form comes out opaque. "#ff800040" gives 255, 128, 0 and
  // an alpha of 64/255, about 0.25.
  int v[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < (s.size() - 1) / 2; ++i) {
    auto [p, ec] = std::from_chars(s.data() + 1 + 2 * i, s.data() + 3 + 2 * i, v[i], 16);
    if (ec != std::errc() || p != s.data() + 3 + 2 * i) return false;
  }
  out = engine::Color::Rgb(v[0], v[1], v[2], v[3] / 255.0f);
  return true;
}

// Splits on whitespace of any length, so repeated spaces, tabs and a trailing carriage return
// produce no empty words.
std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> out;
  std::istringstream in{std::string(line)};
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

}  // namespace

// Shapes are added to what `look` already holds, in file order. On failure the shapes of the
// earlier lines stay in it, so the caller has to drop the look.
bool AnimalLooks::ParseDrawing(std::string_view text, engine::SpriteLook& look, std::string& error) {
  using K = engine::Shape::Kind;
  std::istringstream in{std::string(text)};
  std::string raw;
  int n = 0;
  while (std::getline(in, raw)) {
    ++n;
    std::string_view line = raw;
    if (line.empty() || line.front() == '#') continue;
    auto w = Words(line);
    if (w.empty()) continue;
    engine::Shape s;
    const std::string& kind = w[0];
    // The number of values the shape needs: a minimum for a polygon (three points of two numbers),
    // an exact count for the others, except that an ellipse may carry a fifth.
    size_t want = 0;
    if (kind == "circle") s.kind = K::Circle, want = 3;
    else if (kind == "ellipse") s.kind = K::Ellipse, want = 4;
    else if (kind == "poly") s.kind = K::Polygon, want = 6;
    else if (kind == "capsule") s.kind = K::Capsule, want = 5;
    else return error = "line " + std::to_string(n) + ": unknown shape " + kind, false;
    // The colour is the last word of the line. In these returns the comma operator fills `error`
    // first and then yields false.
    if (w.size() < 2 || !Colour(w.back(), s.color)) return error = "line " + std::to_string(n) + ": no colour", false;
    // Everything between the kind and the colour is a value: "circle 0 0 5 #ff0000" stores 0, 0
    // and 5.
    for (size_t i = 1; i + 1 < w.size(); ++i) {
      float v = 0;
      if (!Number(w[i], v)) return error = "line " + std::to_string(n) + ": bad number " + w[i], false;
      s.v.push_back(v);
    }
    const bool countOk = s.kind == K::Polygon ? s.v.size() >= want && s.v.size() % 2 == 0
                                              : s.v.size() == want || (s.kind == K::Ellipse && s.v.size() == 5);
    if (!countOk) return error = "line " + std::to_string(n) + ": wrong number of values for " + kind, false;
    look.shapes.push_back(std::move(s));
  }
  return true;
}

// Both outputs may be partly filled when this fails. The second word, the name, is required but
// not read; keys start at the third.
bool AnimalLooks::ParseLine(std::string_view line, int& level, engine::SpriteLook& look, std::string& error) {
  auto w = Words(line);
  if (w.size() < 3) return error = "needs a level, a name and a look", false;
  auto [p, ec] = std::from_chars(w[0].data(), w[0].data() + w[0].size(), level);
  if (ec != std::errc() || p != w[0].data() + w[0].size()) return error = "bad level " + w[0], false;
  bool drawn = false;
  for (size_t i = 2; i < w.size(); ++i) {
    const auto eq = w[i].find('=');
    if (eq == std::string::npos) return error = "expected key=value, not " + w[i], false;
    const std::string key = w[i].substr(0, eq), value = w[i].substr(eq + 1);
    if (key == "glyph") {
      look.glyph = value;
    } else if (key == "size") {
      if (!Number(value, look.size) || look.size <= 0 || look.size > 1) return error = "bad size " + value, false;
    } else if (key == "hsl") {
      // Cuts one number off the front per round: "30,0.1,-0.2" gives 30, then 0.1, then -0.2. An
      // empty part, as in "30,,1", is not a number and fails the line.
      std::vector<float> v;
      std::string_view rest = value;
      while (!rest.empty()) {
        const auto comma = rest.find(',');
        float x = 0;
        if (!Number(rest.substr(0, comma), x)) return error = "bad hsl " + value, false;
        v.push_back(x);
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
      }
      if (v.size() != 3) return error = "hsl needs hue,saturation,lightness", false;
      look.hue = v[0], look.saturation = v[1], look.lightness = v[2];
    } else if (key == "tint") {
      if (!Colour(value, look.tint)) return error = "bad tint " + value, false;
    } else if (key == "badge") {
      if (!Colour(value, look.badge)) return error = "bad badge " + value, false;
    } else if (key == "draw") {
      auto text = engine::Resources::LoadText("looks/drawings/" + value + ".txt");
      if (!text) return error = "no drawing " + value, false;
      std::string why;
      if (!ParseDrawing(*text, look, why)) return error = "drawing " + value + " " + why, false;
      drawn = true;
    } else {
      return error = "unknown key " + key, false;
    }
  }
  // Checked after the loop because the keys may come in any order.
  if (look.glyph.empty() && !drawn) return error = "neither a glyph nor a drawing", false;
  return true;
}

int AnimalLooks::LoadMotions() {
  // Names are compared exactly, so a motion line must start with the lower-case name directly
  // followed by its colon.
  static const std::pair<std::string_view, engine::Motion> kNames[] = {
      {"shake", engine::Motion::Shake}, {"fade", engine::Motion::Fade}, {"show", engine::Motion::Show},
      {"swell", engine::Motion::Swell}, {"spin", engine::Motion::Spin}, {"hop", engine::Motion::Hop},
      {"pulse", engine::Motion::Pulse}};
  auto text = engine::Resources::LoadText("looks/motions.txt");
  // Without the file the motions set earlier stay in place, since Set is not reached.
  if (!text) return 0;
  std::vector<std::pair<std::string, engine::Motion>> words;
  std::istringstream in(*text);
  std::string raw;
  int n = 0;
  while (std::getline(in, raw)) {
    ++n;
    if (raw.empty() || raw.front() == '#') continue;
    const auto colon = raw.find(':');
    // With no colon the name is the whole line, which is then what the log shows.
    const std::string name = raw.substr(0, colon);
    const auto* kind = std::find_if(std::begin(kNames), std::end(kNames), [&](const auto& k) { return k.first == name; });
    if (colon == std::string::npos || kind == std::end(kNames)) {
      engine::Log("looks/motions.txt line " + std::to_string(n) + ": unknown motion " + name);
      continue;
    }
    for (auto& w : Words(std::string_view(raw).substr(colon + 1))) words.emplace_back(std::move(w), kind->second);
  }
  // Counted before the move, after which the size of `words` can't be relied on.
  const int count = static_cast<int>(words.size());
  engine::AnimatorMotions::Set(std::move(words));
  return count;
}

void AnimalLooks::LoadAll() {
  Load();
  LoadMotions();
}

int AnimalLooks::Load() {
  int loaded = 0;
  auto text = engine::Resources::LoadText("looks/animals.txt");
  if (!text) return loaded;
  std::istringstream in(*text);
  std::string raw;
  int n = 0;
  while (std::getline(in, raw)) {
    // Comments and blank lines count too, so the logged number matches the file.
    ++n;
    if (raw.empty() || raw.front() == '#') continue;
    int level = 0;
    engine::SpriteLook look;
    std::string error;
    if (!ParseLine(raw, level, look, error)) {
      engine::Log("looks/animals.txt line " + std::to_string(n) + ": " + error);
      continue;
    }
    engine::SpriteLooks::Set("animal/" + std::to_string(level), std::move(look));
    // Counts accepted lines, so a level listed twice adds two.
    ++loaded;
  }
  return loaded;
}

}  // namespace game
