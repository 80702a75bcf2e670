#pragma once

namespace game {

// The gold membership's effects: two extra board slots, two extra runner slots, the speed
// factor 1.5, no interstitial ads and 50 diamonds on the first start of each day; given once
// when the membership starts and taken back once when it ends. Kept in step with the store's
// subscription at every start of the main scene and when purchasing finishes initialising.
class GoldVip {
 public:
  // At the start of the main scene, after loading: a member whose subscription the store no
  // longer owns loses the membership; otherwise a member gets the extra runner slots again.
  static void GoldVipOverdue();
  // At the start, and once purchasing is initialised: an owned subscription makes a
  // non-member a member, unless the membership ended in this run.
  static void GoldVipRestore();
  // The membership ends.
  static void DoExpire();
  // The membership was bought.
  static void GetGoldVipReward();
  // Today's 50 diamonds, once a day.
  static void GetDailyVipReward();
  // Purchasing finished initialising.
  static void OnIapSucceed();

  static constexpr int kExtraSlots = 2;
  static constexpr float kSpeed = 1.5f;
  static constexpr double kDailyDiamonds = 50;

  // A new run of the main scene: nothing applied yet, no expiry seen.
  static void NewRun();
  // The board of this run is built: a membership restored before it gets its slots now.
  static void BoardBuilt();

 private:
  static void MakeMember();
  static bool StoreOwns();
  static bool StoreReady();
  // Whether this run's runner limit holds the member's two slots.
  static inline bool slotsAdded_ = false;
  // Made a member before this run's board was built: its two slots are added once it is.
  static inline bool slotsOwed_ = false;
};

}  // namespace game
