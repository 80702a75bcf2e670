// The autoplay: its command line, and a short run of the first era checked against the pacing
// bounds stated in docs/balance.md.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "BinaryRun.h"
#include "app/Options.h"
#include "app/autoplay/PacingRun.h"

namespace app::test {
namespace {

class Autoplay : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "tinyark-autoplay-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
  }
  void TearDown() override { fs::remove_all(root_); }
  fs::path root_;
};

TEST(AutoplayOptions, HoursThatAreNotAPositiveNumberAreRefused) {
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"--autoplay", "abc"}, "--autoplay needs a number of hours"},
      {{"--autoplay", "0"}, "--autoplay needs a number of hours"},
      {{"--autoplay", "-2"}, "--autoplay needs a number of hours"},
      {{"--autoplay", "nan"}, "--autoplay needs a number of hours"},
      {{"--autoplay", "inf"}, "--autoplay needs a number of hours"},
      {{"--autoplay", "2h"}, "--autoplay needs a number of hours"},
      {{"--autoplay"}, "--autoplay needs a value"},
      {{"--autoplay", "1", "--ads", "some"}, "--ads needs all or none"},
      {{"--report", "dir"}, "go with --autoplay"},
      {{"--autoplay", "1", "--script", "x.txt"}, "cannot go together"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(Options::Parse(c.args, error)) << c.args[0];
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
  std::string error;
  auto o = Options::Parse({"--autoplay", "2.5", "--ads", "all", "--report", "r"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_DOUBLE_EQ(o->autoplayHours, 2.5);
  EXPECT_TRUE(o->autoplayAds);
  EXPECT_TRUE(o->headless);
}

TEST_F(Autoplay, TheFirstEraKeepsThePaceStatedInTheBalanceNotes) {
  const BinaryRun r = RunWithArgs({"--autoplay", "2", "--seed", "7", "--data-dir", (root_ / "data").string(), "--report",
                               (root_ / "report").string()},
                              root_ / "run");
  ASSERT_EQ(r.status, 0) << r.err;
  const auto run = PacingRun::Load(root_ / "report" / "pacing-ads-none.tsv");
  ASSERT_TRUE(run) << r.out;
  // docs/balance.md, "Intended pacing": the first merge within 10 s ...
  const auto merge = run->When("animal", 2);
  ASSERT_TRUE(merge);
  EXPECT_LE(*merge, 10.0);
  // ... a new animal level at least every 10 minutes up to the first era's last (level 10) ...
  double last = 0;
  for (int lv = 2; lv <= 10; ++lv) {
    const auto t = run->When("animal", lv);
    ASSERT_TRUE(t) << "animal level " << lv << " never reached";
    EXPECT_LE(*t - last, 600.0) << "animal level " << lv;
    last = *t;
  }
  // ... the second era within an hour and a half of play without ads ...
  const auto era2 = run->When("era", 2);
  ASSERT_TRUE(era2) << Slurp(root_ / "report" / "pacing.md");
  EXPECT_LE(*era2, 1.5 * 3600);
  // ... and on the way no half hour without a new animal level or mist.
  for (const auto& w : run->waits) {
    if (w.start < *era2) {
      EXPECT_LT(w.length, 1800.0) << "from " << w.start << " s: " << w.reason;
    }
  }
  // The challenges lesson took the bot into the capture game, and it came back to play on.
  EXPECT_EQ(run->challengesLeft, 1);
  // It bought the income upgrades of the first era through the exchange and the shop.
  EXPECT_GE(run->upgrades, 1);
  // The income is sampled as shown, never as the nothing right after the evolution.
  for (const auto& s : run->samples) {
    if (s.t > 0) {
      EXPECT_GE(s.income, 0) << "at " << s.t << " s";
    }
  }
  // The report and its plot are written.
  const std::string md = Slurp(root_ / "report" / "pacing.md");
  EXPECT_NE(md.find("| animal level 10 |"), std::string::npos);
  const std::string png = Slurp(root_ / "report" / "pacing.png");
  ASSERT_GT(png.size(), 1000u);
  EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
}

TEST_F(Autoplay, ADamagedSaveIsPlayedOnFromWhatTheGameLoads) {
  const fs::path data = root_ / "data";
  fs::create_directories(data);
  std::ofstream(data / "BlockInfoXML.xml") << "not a record file";
  const BinaryRun r = RunWithArgs({"--autoplay", "0.05", "--seed", "3", "--data-dir", data.string()}, root_ / "run");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("game hours in"), std::string::npos) << r.out;
  EXPECT_TRUE(fs::exists(data / "BlockInfoXML.xml.bad"));
}

}  // namespace
}  // namespace app::test
