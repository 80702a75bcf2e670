#pragma once
#include <string>
#include <string_view>

#include "engine/SpriteLooks.h"

namespace game {

// The looks of the animal levels, from the content table "looks/animals.txt": one line per level
// with its sprite's glyph, colour shift, size, badge and drawn art ("draw=NAME" reads the shapes
// of "looks/drawings/NAME.txt"). Registered as "animal/<level>" for the front end to draw.
class AnimalLooks {
 public:
  // Reads the table (a few hundred short lines); the number of levels with a look.
  static int Load();
  // Reads "looks/motions.txt", how animator states show; the number of words read.
  static int LoadMotions();
  // Both tables.
  static void LoadAll();
  // One table line ("4 Stegosaurus draw=stegosaurus"); false with `error` set when it does not read.
  static bool ParseLine(std::string_view line, int& level, engine::SpriteLook& look, std::string& error);
  // The shapes of a drawing file's text; false with `error` on a bad line.
  static bool ParseDrawing(std::string_view text, engine::SpriteLook& look, std::string& error);
};

}  // namespace game
