// End to end: the chicken game played through the real binary, one command at a time, steering
// from what `state` says of the line of blobs below the animal.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "../support/TestFolder.h"
#include "DriverSession.h"

using nlohmann::json;

namespace {

class ChickenPlay : public ::testing::Test {
 protected:
  // A player past the tutorial with the challenges open and an animal of `level` on the main
  // screen, who then presses the chicken button.
  json EnterChicken(int level) {
    std::string s = "frames 2\n";
    for (const char* key : {"NewPlayer", "NewPlayerStep0", "NewPlayerStep1", "NewPlayerStep2", "NewPlayerStep3", "NewPlayerStep4",
                            "NewPlayerStep5", "NewPlayerStep6", "NewPlayerExtraBoosts", "NewPlayerExtraMist", "NewPlayerExtraShop"})
      s += std::string("pref-set ") + key + " int 1\n";
    s += "pref-set GetMaxBuildLv int " + std::to_string(level) + "\n";
    s += "press BtnSkip\nframes 5\n";
    game_.Send(s);
    diamondsBefore_ = game_.State()["diamond"]["m"].get<double>();
    game_.Send("press ChallengeToggle\npress ChallengeMode2Btn\nwait 1");
    return game_.State();
  }

  // An angle where the animal touches no obstacle of the next line: 0 when it is safe there,
  // else the nearest one with some room either side.
  static double SafeAngle(const json& next, double margin) {
    auto blocked = [&](double a) {
      for (const json& s : next)
        if (s["obstacle"].get<bool>()) {
          const double from = s["fromDeg"].get<double>() - margin, to = s["toDeg"].get<double>() + margin;
          for (double turn : {-360.0, 0.0, 360.0})
            if (a >= from + turn && a <= to + turn) return true;
        }
      return false;
    };
    for (int d = 0; d <= 180; d += 2) {
      if (!blocked(d)) return d;
      if (!blocked(-d)) return -d;
    }
    return 0;
  }
  static double ObstacleAngle(const json& next) {
    for (const json& s : next)
      if (s["obstacle"].get<bool>()) return (s["fromDeg"].get<double>() + s["toDeg"].get<double>()) / 2;
    return 0;
  }

  // Holds on, steering towards `aim` (the angle of the next line to ride into) until the run ends
  // or `frames` run out; a sector to the right (positive) comes to the animal with the finger left
  // of the centre. Too close to turn in time, it lets go and steers with short taps.
  json Ride(bool avoid, int frames = 6000) {
    json c;
    bool holding = false;
    for (int spent = 0; spent < frames;) {
      c = game_.State()["chicken"];
      if (c.is_null() || (c["result"] != "playing" && c["result"] != "start")) break;
      const json& next = c["nextRing"];
      const double aim = avoid ? SafeAngle(next, 4) : ObstacleAngle(next);
      const double gap = c["nextRingY"].is_null() ? 99 : c["height"].get<double>() - c["nextRingY"].get<double>();
      const int x = std::abs(aim) < 3 ? 360 : aim > 0 ? 60 : 660;
      const std::string at = std::to_string(x) + ",640";
      if (std::abs(aim) < 3 || gap > 1.6 || !avoid) {
        game_.Send(holding ? "move " + at : "down " + at);
        holding = true;
        game_.Send("frames 2");
        spent += 3;
      } else {
        if (holding) game_.Send("up " + at + "\nframes 8");
        holding = false;
        game_.Send("down " + at + "\nframes 2\nup " + at + "\nframes 3");
        spent += 16;
      }
    }
    if (holding) game_.Send("up 360,640");
    return game_.State();
  }

  std::string Err() {
    std::ifstream in(folder_ / "err.txt");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  TestFolder folder_{"chicken-play"};
  app::test::DriverSession game_{folder_ / "data", folder_ / "err.txt"};
  double diamondsBefore_ = 0;
};

TEST_F(ChickenPlay, AWinByHoldingAndSteeringIsCollectedTimesFourInTheMainGame) {
  ASSERT_TRUE(game_.running());
  json s = EnterChicken(25);
  ASSERT_EQ(s["scenes"], json::array({"Level 0"})) << Err();
  EXPECT_EQ(s["chicken"]["result"], "start");
  EXPECT_EQ(s["chicken"]["rings"], 9);
  s = Ride(true);
  ASSERT_EQ(s["chicken"]["result"], "won") << s["chicken"].dump();
  EXPECT_EQ(s["chicken"]["diamonds"], 3);
  EXPECT_GT(s["chicken"]["points"].get<int>(), 20) << "it cut its way down";
  game_.Send("ad ready on\npress LevelLoader\nad complete\nwait 1");
  s = game_.State();
  ASSERT_EQ(s["scenes"], json::array({"mainScene"}));
  EXPECT_TRUE(s["chicken"].is_null());
  EXPECT_DOUBLE_EQ(s["diamond"]["m"].get<double>() - diamondsBefore_, 12);
  EXPECT_EQ(game_.Quit(), 0);
}

TEST_F(ChickenPlay, AnObstacleLosesAndAnAdContinuesTheRun) {
  ASSERT_TRUE(game_.running());
  EnterChicken(9);
  json s = Ride(false);
  ASSERT_EQ(s["chicken"]["result"], "lost") << s["chicken"].dump();
  game_.Send("wait 1");
  s = game_.State();
  EXPECT_EQ(s["chicken"]["result"], "lost");
  const double bounced = s["chicken"]["height"].get<double>();
  game_.Send("ad ready on\npress WatchAd\nad complete\nframes 2");
  s = game_.State();
  EXPECT_EQ(s["chicken"]["result"], "playing");
  EXPECT_NEAR(s["chicken"]["height"].get<double>(), bounced, 0.1);
  // On from where it bounced, now steering clear, down to the finish.
  s = Ride(true);
  EXPECT_EQ(s["chicken"]["result"], "won") << s["chicken"].dump();
  game_.Send("wait 2\npress collect\nwait 1");
  s = game_.State();
  ASSERT_EQ(s["scenes"], json::array({"mainScene"}));
  EXPECT_DOUBLE_EQ(s["diamond"]["m"].get<double>() - diamondsBefore_, 2);
  EXPECT_EQ(game_.Quit(), 0);
}

}  // namespace
