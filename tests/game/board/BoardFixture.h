#pragma once
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "../MainSceneFixture.h"
#include "app/StateReport.h"
#include "engine/Resources.h"
#include "engine/ui/Text.h"
#include "game/board/Animal.h"
#include "game/board/Block.h"
#include "game/board/BlocksManager.h"
#include "game/state/DataManager.h"
#include "game/state/ManagerBlock.h"
#include "game/state/ManagerUserInfo.h"

namespace game::test {

// The main scene with the board's own tables: 50 animal levels (price 100 x level, profit
// level per second, merge experience 5 x level), player levels whose usable slots are 3 + level
// (capped at 13) and runner places 1 + level / 2, eras of levels 1-10, 11-20, 21-35 and 36-50.
class BoardFixture : public MainSceneFixture {
 protected:
  void SetUp() override {
    MainSceneFixture::SetUp();
    const std::filesystem::path config = engine::Resources::AssetsDir() / "config";
    std::error_code ec;
    std::filesystem::remove(config, ec);
    std::filesystem::create_directory_symlink(std::filesystem::path(TINYARK_SOURCE_DIR) / "tests/game/board/fixtures/config",
                                              config, ec);
    ASSERT_FALSE(ec) << ec.message();
    // A returning player: no starting gift, and the tutorial steps as each test sets them.
    PastTheTutorial(false);
  }

  // Saves a board before the start: levels[i] on slot i (0 = empty), running ones on the planet,
  // and a player level (by default the one whose reward gives that many usable slots).
  void SaveBoard(const std::vector<int>& levels, const std::vector<int>& running = {}, int playerLevel = 0) {
    ManagerBlock::LoadBlockInfoXml();
    for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
      const bool runs = std::find(running.begin(), running.end(), i) != running.end();
      ManagerBlock::SetBlockXmlData({i, levels[i] > 0 ? "1" : "0", levels[i], runs ? 1 : 0});
    }
    const int level = playerLevel > 0 ? playerLevel : std::max(1, static_cast<int>(levels.size()) - 3);
    ManagerUserInfo::SetDataByKey("Level", level);
    ManagerUserInfo::SetDataByKey("recent_level_reward", level);
  }
  void SaveCoins(double coins) {
    ManagerUserInfo::SetDataByKey("Coins", BigNumber::MantissaToText(coins));
    ManagerUserInfo::SetDataByKey("CoinsUnit", 1);
  }

  BlocksManager& Board() { return *BlocksManager::Instance(); }
  Block* Slot(int i) { return Board().Blocks.at(i); }
  static std::vector<ModelBlock> Records() { return ManagerBlock::GetBlockXmlData(); }
  // The saved level of each of the first n slots.
  static std::vector<int> Levels(int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(ManagerBlock::RecordOf(i).value_or(ModelBlock{}).BuildLv);
    return out;
  }
  // What stands on the first n slots: the animal's level, 0 for none.
  std::vector<int> AnimalLevels(int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(Slot(i)->animal ? Slot(i)->animal->level : 0);
    return out;
  }
  // A drag through the script driver, then the frames the animal needs to settle.
  void Drag(const std::string& from, const std::string& to) {
    Run("drag " + from + " " + to);
    Frames(8);
  }
  static nlohmann::json State() { return nlohmann::json::parse(app::StateReport::State()); }
  static std::string Warning() {
    const auto w = State()["warning"];
    return w.is_string() ? w.get<std::string>() : std::string();
  }
  // Comparable size of an amount, whatever form it is in.
  static double Value(const BigNumber& b) { return b.number * std::pow(1000.0, b.units); }
};

}  // namespace game::test
