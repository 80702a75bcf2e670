#pragma once
#include <optional>
#include <string>
#include <vector>

namespace app {

// What a player sees on the screen, read from the game's own models once per decision: the only
// place of the autoplay that reads the game state. Amounts are log10 of the money, so that the
// fourth era's sums fit.
struct PlayView {
  struct Slot {
    int id = 0;
    int level = 0;       // 0: empty
    bool running = false;
    bool busy = false;   // an egg or a box that has not opened yet
  };

  bool mainScene = false;
  bool prelude = false;
  bool busy = false;         // an evolution, the interlude or the way into a mini-game is under way
  bool windowOpen = false;
  bool adShowing = false;
  double coins = 0;          // log10
  double income = 0;         // log10 of the runners' base coins per second (-inf: none)
  double earning = 0;        // log10 of the coins per second shown: with the bonuses and boosts
  double incomeFactor = 1;   // the base income factor plus the mist bonus (what a lap is multiplied by)
  int level = 0, maxAnimal = 0, era = 1, mistsCleared = 0, mistsOfEra = 0;
  int eraLimit = 0;          // the highest level animals merge to in this era
  int runners = 0, runnerPlaces = 0;
  std::vector<Slot> slots;
  double buyPrice = 0;       // log10
  int buyLevel = 0;
  bool buyIsAd = false;
  std::optional<double> mistPrice;  // log10 of the next mist's price
  bool boostSpeed = false, boostAutoMerge = false;
  bool freeSpeed = false, freeAutoMerge = false;
  bool glowVisible = false;
  // The path-coin wallet and the next income upgrade of the shop: its id, its price in path
  // coins (log10) and the share it adds to the income.
  double pathCoins = 0;
  int upgradeId = 0;
  double upgradePrice = 0;
  double upgradeGain = 0;
  bool exchangeOpen = false;
  double exchangeAmount = 0;  // log10 of the path coins chosen in the exchange window
  // The tutorial's hand: what it points at, and where a drag goes.
  std::string tutorialPress, tutorialTo;

  // The shop's rows in view that sell for coins: level and price (log10).
  struct ShopRow {
    int level = 0;
    double price = 0;
    bool enabled = false;
  };
  bool shopOpen = false;
  std::vector<ShopRow> shopRows;

  static PlayView Read();
  // Scrolls the open shop so that the row of `level` is at the top, as a player's swipe would.
  static void ScrollShopTo(int level);
  static double Log10(double mantissa, int units);
};

}  // namespace app
