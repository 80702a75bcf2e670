/*
 * Checks how animal looks are read from text, from a single table line up to the whole shipped
 * table. ParseLine turns a line into a level and a SpriteLook, and may pull in a named drawing,
 * whose text ParseDrawing turns into shapes. Load does this for the shipped table and registers
 * the looks under names that SpriteLooks::Find understands. Both parsers return false and fill in
 * an error text when the input is bad. The assets folder must be set before anything shipped is
 * read.
 */
#include <gtest/gtest.h>

#include "engine/Resources.h"
#include "engine/SpriteLooks.h"
#include "game/presentation/AnimalLooks.h"

namespace game {
namespace {

TEST(AnimalLooksTest, TableLinesReadIntoLooks) {
  engine::Resources::SetAssetsDir(TINYARK_ASSETS_DIR);
  int level = 0;
  engine::SpriteLook look;
  std::string error;
  // One line that uses every key the parser is tested with. The first word is the level and the
  // second a name, and draw= brings in the eight shapes checked below.
  ASSERT_TRUE(AnimalLooks::ParseLine("34 SikaDeer glyph=🦌 hsl=-8,1.2,0.9 size=0.95 badge=#ff0000 draw=sika_spots", level,
                                     look, error))
      << error;
  EXPECT_EQ(level, 34);
  EXPECT_EQ(look.glyph, "🦌");
  EXPECT_FLOAT_EQ(look.hue, -8);
  EXPECT_FLOAT_EQ(look.saturation, 1.2f);
  EXPECT_FLOAT_EQ(look.size, 0.95f);
  EXPECT_EQ(look.badge, engine::Color::Rgb(255, 0, 0));
  EXPECT_EQ(look.shapes.size(), 8u);
  EXPECT_EQ(look.shapes[0].kind, engine::Shape::Kind::Circle);

  const struct {
    const char* line;
    const char* error;
  } bad[] = {{"5 Euoplocephalus", "needs a level, a name and a look"},
             {"x Spider glyph=🕷️", "bad level x"},
             {"5 Euoplocephalus size=0.5", "neither a glyph nor a drawing"},
             {"5 Euoplocephalus glyph=🐢 size=2", "bad size 2"},
             {"5 Euoplocephalus glyph=🐢 hsl=1,2", "hsl needs hue,saturation,lightness"},
             {"5 Euoplocephalus glyph=🐢 tint=red", "bad tint red"},
             {"5 Euoplocephalus draw=nothing", "no drawing nothing"},
             {"5 Euoplocephalus glyph=🐢 colour=#ffffff", "unknown key colour"}};
  for (const auto& c : bad) {
    engine::SpriteLook l;
    // The string is shared by the cases, so it is emptied to keep an earlier message from passing
    // for this one.
    error.clear();
    EXPECT_FALSE(AnimalLooks::ParseLine(c.line, level, l, error)) << c.line;
    EXPECT_EQ(error, c.error) << c.line;
  }
}

TEST(AnimalLooksTest, DrawingsReadShapeByShapeAndNameTheBadLine) {
  engine::SpriteLook look;
  std::string error;
  ASSERT_TRUE(AnimalLooks::ParseDrawing("# a comment\ncircle 1 2 3 #102030\nellipse 1 2 3 4 30 #10203040\n"
                                        "poly 0 0 10 0 10 10 #ffffff\ncapsule 0 0 5 5 2 #000000\n",
                                        look, error))
      << error;
  // The comment line makes no shape, so five lines give four. Each shape keeps its numbers in v
  // without the colour, which is why the ellipse has five.
  ASSERT_EQ(look.shapes.size(), 4u);
  EXPECT_EQ(look.shapes[1].v.size(), 5u);
  // The last two of eight hex digits are the opacity: 0x40 is 64, and 64 / 255 is about 0.25.
  EXPECT_FLOAT_EQ(look.shapes[1].color.a, 0x40 / 255.0f);
  // In turn: an unknown shape, a missing number, a polygon with just two points, a colour without
  // hex digits and a letter in place of a number.
  for (const char* text : {"square 1 2 3 #ffffff", "circle 1 2 #ffffff", "poly 0 0 1 1 #ffffff", "circle 1 2 3 white",
                           "circle 1 b 3 #ffffff"}) {
    engine::SpriteLook l;
    // The leading line break moves the bad text to the second line, so the number in the message
    // proves that empty lines are counted.
    EXPECT_FALSE(AnimalLooks::ParseDrawing(std::string("\n") + text, l, error)) << text;
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // beginning of the message and leaves its ending open.
    EXPECT_EQ(error.rfind("line 2: ", 0), 0u) << error;
  }
}

TEST(AnimalLooksTest, TheShippedTableGivesEveryLevelALook) {
  engine::Resources::SetAssetsDir(TINYARK_ASSETS_DIR);
  EXPECT_EQ(AnimalLooks::Load(), 50);
  // The looks are registered as "animal/" and the level, so level 7 is found as "animal/7". A gap
  // in the table is reported with its level.
  for (int lv = 1; lv <= 50; ++lv) EXPECT_NE(engine::SpriteLooks::Find("animal/" + std::to_string(lv)), nullptr) << lv;
}

}  // namespace
}  // namespace game
