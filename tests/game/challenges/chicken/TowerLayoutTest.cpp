// The blade's contacts with hand-placed rings, computed from the layout alone.
#include "game/challenges/chicken/TowerLayout.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace game::test {
namespace {

using L = TowerLayout;

// One ring whose pattern does not turn: sector k spans [30k, 30k + 30) degrees on every line;
// sector 0 holds a blob, 1 an obstacle, 2 nothing, the rest blobs.
class HandPlacedRing : public ::testing::Test {
 protected:
  void SetUp() override {
    static constexpr std::array<RingTemplate, 1> kRing = {{{"oX.ooooooooo", 0, 0}}};
    const std::array<int, 1> rings = {0};
    layout.Build(rings, kRing);
  }
  std::vector<L::Contact> Touch(float h0, float h1, float a0, float a1) {
    std::vector<L::Contact> out;
    layout.Touching(h0, h1, a0, a1, out);
    return out;
  }
  static float LineY(int j) { return L::kBlockHeight / L::kLinesPerRing * static_cast<float>(j) + L::kLineHeight * 0.5f; }
  L layout;
};

TEST_F(HandPlacedRing, LinesStandWhereTheRingPutsThem) {
  ASSERT_EQ(layout.lines().size(), static_cast<size_t>(L::kLinesPerRing));
  EXPECT_FLOAT_EQ(layout.lines()[0].y, L::kLineHeight * 0.5f);
  EXPECT_FLOAT_EQ(layout.startHeight(), L::kBlockHeight);
  EXPECT_FLOAT_EQ(layout.playerStart(), L::kBlockHeight + 2);
  EXPECT_FLOAT_EQ(L::SectorCentre(layout.lines()[0], 1), 45.0f);
}

TEST_F(HandPlacedRing, TheBladeTouchesWhatItsStepSweepsOver) {
  const float y = LineY(2);
  struct Case {
    const char* what;
    float h0, h1, a0, a1;
    std::vector<std::pair<int, bool>> sectorsAndObstacle;
  };
  const Case cases[] = {
      {"a blob's middle", y + 0.1f, y - 0.1f, 15, 15, {{0, false}}},
      {"an obstacle's middle", y + 0.1f, y - 0.1f, 45, 45, {{1, true}}},
      {"an empty sector", y + 0.1f, y - 0.1f, 75, 75, {}},
      {"the edge between a blob and the obstacle", y + 0.1f, y - 0.1f, 30, 30, {{0, false}, {1, true}}},
      {"midway between two lines", (LineY(2) + LineY(3)) / 2 + 0.002f, (LineY(2) + LineY(3)) / 2 - 0.002f, 15, 15, {}},
      {"just above the line", y + L::kBlobHalfHeight + L::kBladeHalfHeight + 0.05f, y + L::kBlobHalfHeight + L::kBladeHalfHeight + 0.01f, 15, 15, {}},
      // A step longer than a line is thick still meets it.
      {"a long fall through the line", y + 2.0f, y - 2.0f, 15, 15, {{0, false}}},
      // Turning past a sector in one step touches it on the way.
      {"a turn across the obstacle", y, y, 20, 80, {{0, false}, {1, true}}},
      // Angles wrap: sector 11 spans -30..0 and sector 0 0..30.
      {"across the wrap", y, y, -5, 5, {{0, false}, {11, false}}},
  };
  for (const Case& c : cases) {
    std::vector<std::pair<int, bool>> got;
    for (const L::Contact& t : Touch(c.h0, c.h1, c.a0, c.a1)) {
      EXPECT_TRUE(t.line >= 1 && t.line <= 3) << c.what;
      if (t.line == 2) got.emplace_back(t.sector, t.obstacle);
    }
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, c.sectorsAndObstacle) << c.what;
  }
}

TEST_F(HandPlacedRing, ABrokenLineIsNotTouchedAndNotNext) {
  const float y = LineY(2);
  layout.Break(2);
  EXPECT_TRUE(Touch(y + 0.1f, y - 0.1f, 15, 15).empty());
  EXPECT_EQ(layout.NextLineBelow(y + 0.2f), 1);
  layout.Break(1);
  layout.Break(0);
  EXPECT_EQ(layout.NextLineBelow(y + 0.2f), -1);
}

TEST(TowerLayoutRings, EachRingTurnsAgainstTheOneBelowAndItsPatternTurnsDown) {
  static constexpr std::array<RingTemplate, 1> kTurning = {{{"oooooooooooo", 0, 60}}};
  const std::array<int, 3> rings = {0, 0, 0};
  L layout;
  layout.Build(rings, kTurning);
  ASSERT_EQ(layout.rings(), 3);
  const auto& lines = layout.lines();
  EXPECT_FLOAT_EQ(lines[L::kLinesPerRing].rotationDeg, L::kRotationOffset);
  EXPECT_FLOAT_EQ(lines[1].rotationDeg, -60.0f / L::kLinesPerRing);
  EXPECT_EQ(layout.RingAt(L::kBlockHeight * 1.5f), 1);
  EXPECT_EQ(layout.RingAt(layout.playerStart()), -1);
}

}  // namespace
}  // namespace game::test
