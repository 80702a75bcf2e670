// End-to-end: a new player buys every mist of the game and evolves the planet through all four
// eras, driven by the real binary through tests/app/scripts/eras_to_the_last_era.txt.
#include <gtest/gtest.h>

#include "BoardInvariant.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "../support/TestFolder.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

struct Mist {
  int id, era, next;
  double bonus;
};

// Rows keep their document order, and the test walks them in that order, so the config must list
// mists grouped by ascending era.
std::vector<Mist> MistChain() {
  pugi::xml_document doc;
  doc.load_file((fs::path(TINYARK_SOURCE_DIR) / "assets" / "config" / "MistConfig.xml").c_str());
  std::vector<Mist> chain;
  for (pugi::xml_node row : doc.document_element().children())
    chain.push_back({row.child("Id").text().as_int(), row.child("Era").text().as_int(), row.child("NextId").text().as_int(),
                     row.child("Bonus").text().as_double()});
  return chain;
}

int EraToLevel(int era) {
  pugi::xml_document doc;
  doc.load_file((fs::path(TINYARK_SOURCE_DIR) / "assets" / "config" / "EraConfig.xml").c_str());
  return doc.document_element().child(("Era" + std::to_string(era)).c_str()).child("ToLevel").text().as_int();
}

// Levels of the occupied blocks, highest first. Sorting makes comparisons independent of where an
// animal stands, and lets the test keep the strongest ones by cutting the tail.
std::vector<int> Animals(const json& state) {
  std::vector<int> out;
  for (const json& b : state["blocks"])
    if (b["BuildLv"].get<int>() > 0) out.push_back(b["BuildLv"]);
  std::sort(out.rbegin(), out.rend());
  return out;
}

bool InScenes(const json& state, const std::string& name) {
  for (const json& s : state["scenes"])
    if (s == name) return true;
  return false;
}

TEST(EraPlayThrough, EveryMistAndThreeEvolutionsFromANewPlayerToTheLastEra) {
  const ::TestFolder folder("eras");
  const fs::path& dir = folder.path();
  const fs::path script = fs::path(TINYARK_SOURCE_DIR) / "tests" / "app" / "scripts" / "eras_to_the_last_era.txt";
  const std::string cmd = std::string(TINYARK_BINARY) + " --headless --seed 3 --lang en --data-dir " +
                          (dir / "data").string() + " --script " + script.string() + " >" + (dir / "out").string() +
                          " 2>" + (dir / "err").string();
  const int rc = std::system(cmd.c_str());
  ASSERT_EQ(WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, 0);
  std::vector<json> states;
  std::ifstream out(dir / "out");
  // This parse throws on malformed text, so the run's standard output must hold nothing but JSON
  // lines.
  for (std::string line; std::getline(out, line);) states.push_back(json::parse(line));
  fs::remove_all(dir);

  const std::vector<Mist> chain = MistChain();
  const char* planets[] = {"Cambrian", "Ordovician", "Silurian", "Devonian"};
  size_t at = 0;
  // States are consumed strictly in the order the script printed them; at() throws if the test
  // asks for one too many.
  auto next = [&]() -> const json& { return states.at(at++); };
  // Two states before the first purchase, one per mist, and two for each of the three evolutions:
  // a chain of 10 mists would need 2 + 10 + 6 = 18. Stopping here on a mismatch keeps later checks
  // from being compared with the wrong state.
  ASSERT_EQ(states.size(), 2u + chain.size() + 3 * 2);
  for (const json& s : states) EXPECT_EQ(app::test::BoardFault(s), "") << s["blocks"];

  const json& fresh = next();
  EXPECT_EQ(fresh["era"], 1);
  EXPECT_EQ(fresh["mist"], 0);
  EXPECT_EQ(fresh["mistBonus"], 0.0);
  EXPECT_EQ(fresh["mistUnlocked"], 0);
  std::vector<int> board = Animals(next());
  EXPECT_EQ(board, (std::vector<int>{2, 1, 1, 1}));

  size_t mist = 0;
  double bonus = 0;
  for (int era = 1; era <= 4; ++era) {
    SCOPED_TRACE("era " + std::to_string(era));
    int count = 0;
    for (const Mist& m : chain) count += m.era == era ? 1 : 0;
    // `bought` restarts in each era while `mist` runs on through the whole chain.
    for (int bought = 1; bought <= count; ++bought, ++mist) {
      const json& s = next();
      const Mist& m = chain[mist];
      ASSERT_EQ(m.era, era);
      EXPECT_EQ(s["era"], era);
      EXPECT_EQ(s["mist"], m.id);
      EXPECT_NEAR(s["mistBonus"].get<double>(), m.bonus, 1e-5);
      // The bonus must rise strictly with each purchase, across era borders too, and the first
      // must exceed zero.
      EXPECT_GT(m.bonus, bonus);
      bonus = m.bonus;
      EXPECT_EQ(s["mistUnlocked"], bought);
      EXPECT_EQ(s["mistCount"], count);
      // With three mists in an era, the second purchase leaves one shown and no popup; the third
      // leaves none and opens "overview", except in era 4, which has no evolution after it.
      EXPECT_EQ(s["mistScreen"]["mistsShown"], count - bought);
      EXPECT_EQ(s["mistScreen"]["planet"], planets[era - 1]);
      EXPECT_EQ(s["mistScreen"]["popup"], bought == count && era < 4 ? "overview" : "");
      EXPECT_EQ(Animals(s), board);
    }
    // The last era has no interlude states to consume, so the loop must leave before next() is
    // called again.
    if (era == 4) break;

    const json& during = next();
    EXPECT_TRUE(InScenes(during, "Interlude"));
    EXPECT_TRUE(during["mistScreen"]["interlude"].get<bool>());
    EXPECT_TRUE(during["mistScreen"]["evolving"].get<bool>());
    EXPECT_TRUE(during["mistScreen"]["planet"].is_null());
    // While the interlude plays, the state still reports the old era although the board has
    // already been cut.
    EXPECT_EQ(during["era"], era);
    // Evolution keeps at most the three highest animals: {2, 1, 1, 1} becomes {2, 1, 1}, and later
    // evolutions leave it alone. The min stops resize from padding a shorter board with zeros.
    board.resize(std::min<size_t>(board.size(), 3));
    EXPECT_EQ(Animals(during), board);

    const json& after = next();
    EXPECT_FALSE(InScenes(after, "Interlude"));
    EXPECT_FALSE(after["mistScreen"]["evolving"].get<bool>());
    EXPECT_EQ(after["era"], era + 1);
    // `mist` already points past the last purchase, hence the - 1. The mist and its bonus carry
    // over into the new era, while the unlocked count starts again from zero.
    EXPECT_EQ(after["mist"], chain[mist - 1].id);
    EXPECT_NEAR(after["mistBonus"].get<double>(), bonus, 1e-5);
    EXPECT_EQ(after["mistUnlocked"], 0);
    EXPECT_EQ(after["mistScreen"]["mistsShown"], after["mistCount"]);
    // The array is zero-based, so index `era` names the planet of the next era: after era 1 it is
    // "Ordovician".
    EXPECT_EQ(after["mistScreen"]["planet"], planets[era]);
    EXPECT_TRUE(after["mistScreen"]["lockShown"].get<bool>());
    // Era 4 is expected to report -1 for its level limit; eras 2 and 3 take theirs from the
    // config.
    EXPECT_EQ(after["eraLimitedLevel"], era + 1 == 4 ? -1 : EraToLevel(era + 1));
    EXPECT_EQ(Animals(after), board);
  }
  // Both counters must end exactly at the end, which proves that no config row and no printed
  // state went unchecked.
  EXPECT_EQ(mist, chain.size());
  EXPECT_EQ(at, states.size());
  // After the final mist there is no price left to show and no lock.
  EXPECT_TRUE(states.back()["mistScreen"]["price"].is_null());
  EXPECT_FALSE(states.back()["mistScreen"]["lockShown"].get<bool>());
}

}  // namespace
