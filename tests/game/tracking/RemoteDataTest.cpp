// Reading what the service sends: versions and answers of the wrong form.
#include <gtest/gtest.h>

#include "game/tracking/GameVersion.h"
#include "game/tracking/PromoData.h"

namespace game::test {
namespace {

// Parts are compared as numbers, so 1.10 is greater than 1.9 although it sorts lower as text.
// Missing parts count as zero, which makes 1.9.0 equal to 1.9 but 1.9.1 greater. Text that is no
// version, or a part too large for a 32-bit integer, must never ask for an update.
TEST(GameVersionTest, UpdateOnlyForAGreaterDottedVersion) {
  const struct {
    const char *local, *remote;
    bool update;
  } cases[] = {{"1.9", "1.10", true},  {"1.9", "1.9", false},   {"1.9", "", false},     {"1.10", "1.9", false},
               {"1.9", "2.0", true},   {"1.9", "1.9.1", true},  {"1.9", "1.9.0", false}, {"1.9", "one.two", false},
               {"1.9", "1", false},    {"1.9", "1.2.3.4.5", false}, {"1.9", "99999999999.0", false}};
  for (const auto& c : cases) EXPECT_EQ(GameVersion::NeedsUpdate(c.local, c.remote), c.update) << c.local << " -> " << c.remote;
}

// Of seven elements only ids 1, 2 and 5 survive. Dropped are an unknown status 7, an id that is a
// number, an object with no id and a bare string. A null description costs the offer nothing.
TEST(PromoDataTest, OffersOfTheWrongFormAreDroppedAndTheRestKept) {
  std::vector<AdsItem> offers;
  ASSERT_TRUE(PromoData::ParseOffers(R"([
      {"aid": "1", "appname": "A", "complete": 2, "reward_value": 50, "reward_type": 0, "reward_key": 1},
      {"aid": "2", "complete": "1", "reward_value": "30"},
      {"aid": "3", "complete": 7},
      {"aid": 4},
      {"complete": 2},
      "nothing",
      {"aid": "5", "description": null}])",
                                     offers));
  ASSERT_EQ(offers.size(), 3u);
  EXPECT_EQ(offers[0].complete, CompleteStatus::Completed);
  EXPECT_EQ(offers[0].SetPrefToString(), "GameReward_NewReward_50");
  EXPECT_EQ(offers[1].complete, CompleteStatus::NotComplete) << "numbers sent as text are read";
  EXPECT_EQ(offers[1].reward_value, 30);
  EXPECT_EQ(offers[2].aid, "5");
}

// The return value separates a bad answer from an empty one: "[]" is valid and returns true with
// no offers, while the other bodies return false.
TEST(PromoDataTest, AnswersThatAreNotTheExpectedJsonGiveNothing) {
  std::vector<AdsItem> offers;
  for (const char* body : {"error", "", "{\"ads\": 3}", "<html></html>", "[{\"aid\": \"1\""}) {
    EXPECT_FALSE(PromoData::ParseOffers(body, offers)) << body;
    EXPECT_TRUE(offers.empty());
  }
  EXPECT_TRUE(PromoData::ParseOffers("[]", offers));
  EXPECT_TRUE(offers.empty());
  RootAdsData games;
  EXPECT_FALSE(PromoData::ParseMoreGame("[1, 2]", games));
  ASSERT_TRUE(PromoData::ParseMoreGame(R"({"ads": [{"image": 5}, {"image": "i", "ads_url": "u", "aid": "a"}],
                                           "locked": 0, "game_version": "1.10"})",
                                       games));
  // The first game has a number for its image and is dropped alone; the rest of the answer is
  // still read.
  ASSERT_EQ(games.games.size(), 1u);
  EXPECT_EQ(games.locked, "") << "a lock flag of the wrong type is no lock";
  EXPECT_EQ(games.game_version, "1.10");
}

// All 200 entries are well formed, so only the limit can shorten the list. Exceeding it is no
// failure: the parse still returns true.
TEST(PromoDataTest, ListsAreCutAtTheirLimit) {
  std::string body = "[";
  for (int i = 0; i < 200; ++i) body += (i ? "," : "") + std::string("{\"aid\": \"") + std::to_string(i) + "\"}";
  std::vector<AdsItem> offers;
  ASSERT_TRUE(PromoData::ParseOffers(body + "]", offers));
  EXPECT_EQ(offers.size(), PromoData::kMaxEntries);
}

}  // namespace
}  // namespace game::test
