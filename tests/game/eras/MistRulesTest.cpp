// The era and mist state: what a player owns after each purchase and era, and bad saves.
#include <fstream>
#include <sstream>

#include "engine/ui/Text.h"
#include "game/state/IncomeFactor.h"
#include "game/flow/mist/MistItem.h"
#include "ErasFixture.h"
#include "../state/StateCaches.h"
#include "game/state/BoostState.h"
#include "game/state/DataManager.h"
#include "game/state/GameTables.h"
#include "game/state/Global.h"
#include "game/state/PlayerProgress.h"
#include "game/state/Purse.h"
#include "game/state/SavedRecords.h"
#include "game/state/SessionCounters.h"

namespace game::test {
namespace {

using D = DataManager;

class MistRulesTest : public ErasFixture {
 protected:
  // Reads the whole log afresh on each call, so a test can note its size before a step and later
  // look only at what was added. A log that cannot be opened gives an empty string.
  std::string LogText() {
    std::ifstream log(DataDir() / "log.txt");
    std::stringstream text;
    text << log.rdbuf();
    return text.str();
  }
};

TEST_F(MistRulesTest, ANewPlayerStartsInTheFirstEraWithoutMistOrBonus) {
  StartInEra(1, 0);
  EXPECT_EQ(D::CurEra(), 1);
  EXPECT_EQ(D::CurMistId(), 0);
  EXPECT_EQ(D::MistBonus(), 0.0f);
  EXPECT_EQ(D::GetUnlockedMistCount(), 0);
  // With -1 the search starts from the current mist: 0 leads to 100 here, and 105 leads to 200 in
  // the era 2 test below.
  EXPECT_EQ(D::GetNextMistId(-1), 100);
  const auto price = D::GetMistUpgradePrice(-1);
  ASSERT_TRUE(price.has_value());
  EXPECT_DOUBLE_EQ(
      price->number,
      BigNumber(GameTables::Get().MistMap.at(100).Price, GameTables::Get().MistMap.at(100).PriceUnit).number);
  EXPECT_EQ(D::EraLimitedLevel(), GameTables::Get().EraMap.at(1).ToLevel);
  // Nothing is cleared yet, so the patches on the planet must match the era's full mist count.
  EXPECT_EQ(MistsShown(), D::GetMistCountOfEra(1));
  EXPECT_TRUE(Reborn().MistLock->activeSelf());
}

// Asked during the story, before the tables are read, the era's mist count must not stay 0:
// the era would look complete and evolve with no mist cleared.
TEST_F(MistRulesTest, AMistCountAskedBeforeTheTablesAreReadIsNotKept) {
  game::test::ResetStateModels();
  ASSERT_TRUE(GameTables::Get().MistMap.empty());
  EXPECT_EQ(D::GetMistCountOfEra(1), 0);
  StartInEra(1, 0);
  // Starting the era fills the tables, so the same question now has to give 6. A 0 remembered from
  // the first call would fail here.
  EXPECT_EQ(D::GetMistCountOfEra(1), 6);
  EXPECT_FALSE(D::IsEraComplete());
}

TEST_F(MistRulesTest, TwoMistsBoughtRaiseTheBonusAndClearTheirPatches) {
  StartInEra(1, 0);
  SetCoins(BigNumber(20, 2));
  // The expected rest is a plain subtraction of numbers, which only holds while both prices share
  // the purse's unit 2. These two asserts stop the test if the table changes that.
  ASSERT_EQ(GameTables::Get().MistMap.at(100).PriceUnit, 2);
  ASSERT_EQ(GameTables::Get().MistMap.at(101).PriceUnit, 2);
  const double expected = 20.0 - GameTables::Get().MistMap.at(100).Price - GameTables::Get().MistMap.at(101).Price;
  BuyNextMist();
  BuyNextMist();
  EXPECT_EQ(D::CurMistId(), 101);
  EXPECT_EQ(D::GetUnlockedMistCount(), 2);
  // The bonus equals that of mist 101 alone, not 100 and 101 added together: a table entry is the
  // running total up to its mist.
  EXPECT_FLOAT_EQ(D::MistBonus(), Bonus(101));
  EXPECT_EQ(MistsShown(), D::GetMistCountOfEra(1) - 2);
  // Patches go out in child order, so two purchases darken children 0 and 1 and leave child 2
  // standing.
  EXPECT_FALSE(Reborn().Mists->children()[0]->activeSelf());
  EXPECT_FALSE(Reborn().Mists->children()[1]->activeSelf());
  EXPECT_TRUE(Reborn().Mists->children()[2]->activeSelf());
  EXPECT_EQ(Purse::Get().coins.units, 2);
  EXPECT_NEAR(Purse::Get().coins.number, expected, 1e-3);
  // The purchase must reach the saved data too, not just the state in memory.
  EXPECT_EQ(ManagerUserInfo::GetIntDataByKey("mist_id"), 101);
}

TEST_F(MistRulesTest, TheNextEraKeepsTheBonusWhileItsCountStartsAgain) {
  // Mist 105 is the last of era 1, so this is a player who has just evolved and bought nothing
  // since. The unlocked count looks at era 2 alone and gives 0, while the bonus follows the mist
  // id and stays.
  StartInEra(2, 105);
  EXPECT_EQ(D::GetUnlockedMistCount(), 0);
  EXPECT_FLOAT_EQ(D::MistBonus(), Bonus(105));
  EXPECT_EQ(D::GetNextMistId(-1), 200);
  const auto price = D::GetMistUpgradePrice(-1);
  ASSERT_TRUE(price.has_value());
  EXPECT_NEAR(price->number, GameTables::Get().MistMap.at(200).Price, 1e-4);
  EXPECT_EQ(MistsShown(), D::GetMistCountOfEra(2));
}

TEST_F(MistRulesTest, OnlyTheLastEraMergesWithoutALimit) {
  StartInEra(4, 305);
  // -1 stands for no merge limit. The limit is worked out from the current era when asked, so
  // going back to era 3 below brings its ToLevel back without a restart.
  EXPECT_EQ(D::EraLimitedLevel(), -1);
  D::SetCurEra(3);
  EXPECT_EQ(D::EraLimitedLevel(), GameTables::Get().EraMap.at(3).ToLevel);
}

TEST_F(MistRulesTest, TheEndOfTheChainHasNoPriceNoLockAndNoHint) {
  StartInEra(4, 411);
  // With coins to spare, a missing hint or price can only come from the chain having ended at 411,
  // not from an empty purse.
  GiveRiches();
  Frames(2);
  EXPECT_FALSE(D::GetMistUpgradePrice(-1).has_value());
  EXPECT_FALSE(Reborn()._price.has_value());
  EXPECT_EQ(Reborn().MistSubProgress->fillAmount, 0.0f);
  EXPECT_FALSE(Reborn().UnlockPanel->activeSelf());
  EXPECT_FALSE(Reborn().MistLock->activeSelf());
  // The last era's panel keeps showing the finished progress; no rebirth is offered.
  Run("press BtnEraPanel");
  Frames(2);
  EXPECT_TRUE(Reborn().StatPanel->activeSelf());
  EXPECT_EQ(Popup().Page(), "");
  EXPECT_FALSE(Reborn().BtnNextMist->activeSelf());
}

TEST_F(MistRulesTest, ABadSavedEraOrMistLoadsAsTheNearestValidStateAndSaysSo) {
  // The era is first brought into 1..4, then the mist into what that era allows: from the last
  // mist of the era before up to its own last. Era 2 therefore takes 105 to 207, so 103 rises to
  // 105 and 999 falls to 207; era 1 starts at 0 and ends at 105. The last two rows are valid and
  // must load unchanged.
  struct Case {
    int era, mist, wantEra, wantMist;
  } cases[] = {
      {0, 0, 1, 0},       {-3, 102, 1, 102},  {7, 411, 4, 411}, {2, 999, 2, 207},
      {2, 103, 2, 105},   {3, -5, 3, 207},    {1, 150, 1, 105}, {1, 205, 1, 105},
      {2, 105, 2, 105},   {1, 0, 1, 0},
  };
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.era) + "/" + std::to_string(c.mist));
    // Marks where this case's log text begins. The log has to keep growing across restarts, since
    // substr throws if this position lies past the end.
    const size_t logBefore = LogText().size();
    ManagerUserInfo::SetDataByKey("NewPlayer", 1);
    ManagerUserInfo::SetDataByKey("NewPlayerStep0", 1);
    ManagerUserInfo::SetDataByKey("era_id", c.era);
    ManagerUserInfo::SetDataByKey("mist_id", c.mist);
    // The correction happens on loading, so the keys are written first and every later case
    // restarts the app to load them again.
    if (first) StartMainScene();
    else RestartApp();
    first = false;
    Frames(2);
    EXPECT_EQ(D::CurEra(), c.wantEra);
    EXPECT_EQ(D::CurMistId(), c.wantMist);
    // The corrected pair is written back as well, so the next start finds a valid save.
    EXPECT_EQ(ManagerUserInfo::GetIntDataByKey("era_id"), c.wantEra);
    EXPECT_EQ(ManagerUserInfo::GetIntDataByKey("mist_id"), c.wantMist);
    ASSERT_NE(Game().planet, nullptr);
    // Eras count from 1 and the name array from 0: era 4 reads index 3. An era left at 0 would
    // index far out of range.
    EXPECT_EQ(Game().planet->name(), Global::PlanetsName[static_cast<size_t>(c.wantEra - 1)]);
    const std::string log = LogText().substr(logBefore);
    const bool fixed = c.era != c.wantEra || c.mist != c.wantMist;
    // The comparison works both ways: a corrected save must log one of the two messages, and a
    // valid one must log neither.
    EXPECT_EQ(log.find("cannot be current") != std::string::npos || log.find("is outside 1..4") != std::string::npos,
              fixed)
        << log;
  }
}

TEST_F(MistRulesTest, AMistCellShowsItsOwnShareOfTheBonus) {
  StartInEra(1, 101);
  // Fixed bonuses make the share known whatever the table holds: 0.15 less 0.10 is 0.05, shown as
  // 5%.
  GameTables::Get().MistMap.at(101).Bonus = 0.10f;
  GameTables::Get().MistMap.at(102).Bonus = 0.15f;
  engine::Node* cellNode = MainScene().AddRoot("TestCell", true);
  auto* cell = cellNode->AddComponent<MistItem>();
  cell->Name = cellNode->AddComponent<engine::Text>();
  cell->Tick = cellNode->AddUIChild("Tick");
  cell->UpdateContent(102);
  EXPECT_EQ(cell->lastid, 101);
  EXPECT_EQ(cell->bonus, 5);
  EXPECT_NE(cell->Name->text().find("5%"), std::string::npos) << cell->Name->text();
  EXPECT_NE(cell->Name->text().find("<color=#E38B38>"), std::string::npos);
  // The tick marks mists already cleared. The current one is 101, so 102 has none and 100 below
  // gets one.
  EXPECT_FALSE(cell->Tick->activeSelf());
  cell->UpdateContent(100);
  // Mist 100 opens the chain, so there is no earlier mist to subtract and its whole bonus is its
  // share.
  EXPECT_EQ(cell->lastid, 0);
  EXPECT_EQ(cell->oldbuff, 0.0f);
  EXPECT_TRUE(cell->Tick->activeSelf());
}

TEST(MistNumbers, BonusStepsRoundHalvesToEvenAndPercentTextsDropZeros) {
  // In float, 0.35 less 0.25 comes out just under 0.1, so cutting off the decimals could give 9;
  // rounding gives 10. In the third case 2.5 lies halfway and goes to the even 2, not to 3.
  EXPECT_EQ(RebornController::BonusStep(0.35f, 0.25f), 10);
  EXPECT_EQ(RebornController::BonusStep(0.15f, 0.10f), 5);
  EXPECT_EQ(RebornController::BonusStep(0.025f, 0.0f), 2);
  EXPECT_EQ(IncomeFactor::Percent(0.25f), "25%");
  EXPECT_EQ(IncomeFactor::Percent(0.125f), "12.5%");
  EXPECT_EQ(IncomeFactor::Percent(0.0f), "0%");
}

TEST(MistNumbers, TheBarTowardsAPriceIsTheCoinsShareOfIt) {
  // One unit step is a factor of 1000, so 500 of unit 2 against 2 of unit 3 is 500 / 2000 = 0.25.
  // More coins than the price stop at 1, and 1 of unit 1 is two steps down: 1 / 2,000,000.
  EXPECT_FLOAT_EQ(RebornController::Fraction(BigNumber(500, 2), BigNumber(2, 3)), 0.25f);
  EXPECT_FLOAT_EQ(RebornController::Fraction(BigNumber(3, 3), BigNumber(2, 3)), 1.0f);
  EXPECT_FLOAT_EQ(RebornController::Fraction(BigNumber(2, 3), BigNumber(2, 3)), 1.0f);
  EXPECT_NEAR(RebornController::Fraction(BigNumber(1, 1), BigNumber(2, 3)), 0.5e-6f, 1e-9f);
}

}  // namespace
}  // namespace game::test
