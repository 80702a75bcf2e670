#include "backend/sdl/AnimalIcons.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "backend/sdl/Texture.h"

namespace backend {

namespace {
constexpr Rgba kBlue{70, 140, 240, 255}, kRed{230, 70, 60, 255}, kGreen{60, 180, 90, 255}, kGold{245, 190, 40, 255},
    kPurple{150, 90, 220, 255};

// Level n is entry n - 1, following the animal names of the game's level table.
const std::array<AnimalIcons::Look, AnimalIcons::kLevels> kLooks{{
    {"🕷️", 0, 1, 1, 0.85f},                // Spider
    {"🐍", 0, 1, 1, 0.9f},                 // Snake
    {"🐊", 0, 1, 1, 0.95f},                // Crocodile
    {"🦕", 150, 1.1f, 1, 0.9f, kGold},     // Stegosaurus
    {"🐢", 25, 0.5f, 0.9f, 0.95f},         // Euoplocephalus, an armoured one
    {"🦏", 0, 1, 1.15f, 0.9f, kGreen, {170, 215, 140, 255}},  // Triceratops
    {"🦕", 0, 1, 1, 1},                    // Brachiosaurus
    {"🦖", 0, 1, 1, 1},                    // Tyrannosaurus rex
    {"🦖", 200, 1, 1.1f, 0.85f, kBlue},    // Velociraptor
    {"🐉", 0, 1, 1, 1},                    // Pterosaur
    {"🦅", 0, 1, 1, 0.95f},                // Eagle
    {"🐦‍⬛", 0, 1, 1, 0.95f},               // Vulture
    {"🕊️", 0, 1, 1, 0.9f},                // Seagull
    {"🦜", 0, 1, 1, 0.9f},                 // Parrot
    {"🐧", 0, 1, 1, 0.9f},                 // Penguin
    {"🦩", 0, 1, 1, 0.95f},                // Flamingo
    {"🦤", 0, 1, 1, 1},                    // Ostrich
    {"🐇", 0, 1, 1, 0.9f},                 // Rabbit
    {"🐈", 0, 1, 1, 0.9f},                 // Cat
    {"🐕", 0, 0.6f, 0.55f, 0.95f, kRed},   // Doberman pinscher
    {"🦮", 0, 1, 1, 0.95f},                // Golden retriever
    {"🐕‍🦺", 0, 1, 1, 1},                   // Great Dane
    {"🦊", 0, 1, 1, 0.9f},                 // Fox
    {"🦊", 0, 0.08f, 1.35f, 0.9f, kBlue},  // Arctic fox
    {"🐺", 0, 1, 1.1f, 0.95f, kGold, {215, 160, 110, 255}},  // Brown wolf
    {"🐺", 0, 1, 1, 1},                    // Wolf
    {"🐂", 0, 1, 1, 1},                    // Cattle
    {"🐃", 0, 1, 1, 1},                    // Buffalo
    {"🐄", 0, 1, 1, 1},                    // Cow
    {"🐎", 0, 0.6f, 0.6f, 0.95f, kGreen},  // Wild horse
    {"🦓", 0, 1, 1, 1},                    // Zebra
    {"🐎", 0, 1, 1, 1},                    // Horse
    {"🦌", 0, 1, 1, 0.95f},                // Deer
    {"🦌", -20, 1.3f, 1.1f, 0.95f, kRed},  // Sika deer
    {"🦌", 0, 0.7f, 0.6f, 1, kPurple},     // Sambar
    {"🦒", 0, 1, 1, 1},                    // Giraffe
    {"🐫", 0, 1, 1, 1},                    // Camel
    {"🦛", 0, 1, 1, 1},                    // Hippopotamus
    {"🐗", 0, 1, 1, 1},                    // Wild boar
    {"🐼", 0, 1, 1, 1},                    // Panda
    {"🐻‍❄️", 0, 1, 1, 1},                   // Polar bear
    {"🐻", 0, 1, 1, 1},                    // Bear
    {"🦏", 0, 1, 1, 1},                    // Rhinoceros
    {"🐘", 0, 1, 1, 1},                    // Elephant
    {"🦣", 0, 1, 1, 1},                    // Mammoth
    {"🐅", 0, 0.05f, 1.3f, 1, kBlue},      // White tiger
    {"🐅", 0, 1, 1, 1},                    // Bengal tiger
    {"🦁", 0, 1, 1, 1},                    // Lion
    {"🦧", 0, 1, 1, 1},                    // Orangutan
    {"🧍", 0, 1, 1, 1},                    // Human
}};

// A disc in the level's own hue, for machines without the emoji font.
Bitmap Disc(int level) {
  Bitmap b(AnimalIcons::kSize, AnimalIcons::kSize);
  b.FillCircle(64, 64, 56, {255, 255, 255, 255});
  b.FillCircle(64, 64, 50, {235, 120, 70, 255});
  b.AdjustHsl(static_cast<float>(level * 137 % 360), 1, 1);
  // Rings by tens so that the levels stay apart at a glance.
  for (int i = 0; i < (level - 1) / 10; ++i) b.FillRing(64, 64, 44 - i * 7.0f, 41 - i * 7.0f, {255, 255, 255, 200});
  return b;
}
}  // namespace

const AnimalIcons::Look& AnimalIcons::LookOf(int level) { return kLooks[std::clamp(level, 1, kLevels) - 1]; }

std::optional<int> AnimalIcons::LevelOf(std::string_view name) {
  constexpr std::string_view kPrefix = "animal/";
  if (name.substr(0, kPrefix.size()) != kPrefix) return std::nullopt;
  name.remove_prefix(kPrefix.size());
  int level = 0;
  auto [p, ec] = std::from_chars(name.data(), name.data() + name.size(), level);
  if (ec != std::errc() || p != name.data() + name.size() || level < 1 || level > kLevels) return std::nullopt;
  return level;
}

SpriteArt AnimalIcons::Make(int level, FontLibrary& fonts) {
  const Look& look = LookOf(level);
  SpriteArt art;
  art.pixelsPerUnit = 1.0f;
  Bitmap glyph = fonts.EmojiBitmap(look.glyph);
  if (glyph.empty()) {
    art.bitmap = Disc(level);
    return art;
  }
  if (look.hue != 0 || look.saturation != 1 || look.lightness != 1) glyph.AdjustHsl(look.hue, look.saturation, look.lightness);
  if (look.tint != Rgba{255, 255, 255, 255})
    for (int i = 0; i < glyph.width() * glyph.height(); ++i) {
      Rgba& p = glyph.data()[i];
      p = {static_cast<uint8_t>(p.r * look.tint.r / 255), static_cast<uint8_t>(p.g * look.tint.g / 255),
           static_cast<uint8_t>(p.b * look.tint.b / 255), p.a};
    }
  // Fit the glyph into the box at the level's size, centred.
  const float box = kSize * look.size;
  const float f = std::min(box / glyph.width(), box / glyph.height());
  const int w = std::max(1, static_cast<int>(std::lround(glyph.width() * f)));
  const int h = std::max(1, static_cast<int>(std::lround(glyph.height() * f)));
  Bitmap out(kSize, kSize);
  out.Composite(glyph.Scaled(w, h), (kSize - w) / 2, (kSize - h) / 2);
  if (look.badge.a > 0) {
    out.FillCircle(kSize - 16, 16, 12, {255, 255, 255, 255});
    out.FillCircle(kSize - 16, 16, 9, look.badge);
  }
  art.bitmap = std::move(out);
  return art;
}

}  // namespace backend
