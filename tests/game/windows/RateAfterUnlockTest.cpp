// The rating window after a new animal level, as the player reaches it.
#include <gtest/gtest.h>

#include <fstream>

#include "WindowsFixture.h"
#include "game/windows/RateGameManager.h"
#include "platform/StoreReview.h"

namespace game::test {
namespace {

class RateAfterUnlockTest : public WindowsFixture {};

TEST_F(RateAfterUnlockTest, ClaimingLevelSevenAsksForARatingOnceItsLevelMovedOn) {
  Start(6, {6, 6});
  Run("drag slot:0 slot:1");
  Frames(5);
  ASSERT_TRUE(IsOpen("buildingUnlock"));
  Run("press UnlockClaim");
  Frames(3);
  EXPECT_TRUE(IsOpen(RateGameManager::kName));
  EXPECT_EQ(ManagerUserInfo::GetIntDataByKey("ShowRateLv"), 7);
  Run("press RateLaterBtn");
  EXPECT_EQ(RateGameManager::answer, "later");
  EXPECT_FALSE(IsOpen(RateGameManager::kName));
}

TEST_F(RateAfterUnlockTest, NotAskedWhenTheStoreRefuses) {
  // Rated on an earlier run: the store's stand-in remembers it in the data folder.
  std::ofstream(DataDir() / "store_review.txt") << "disabled\n";
  Start(6, {6, 6});
  ASSERT_TRUE(platform::StoreReview::Instance().disabled());
  Run("drag slot:0 slot:1");
  Frames(5);
  Run("press UnlockClaim");
  Frames(3);
  EXPECT_FALSE(IsOpen(RateGameManager::kName));
  EXPECT_EQ(ManagerUserInfo::GetIntDataByKey("ShowRateLv"), 0);
}

}  // namespace
}  // namespace game::test
