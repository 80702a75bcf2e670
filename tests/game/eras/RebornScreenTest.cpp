// The mist screen: the affordability hint, the era panel, the info panel and the rebirth pop-up.
#include <cmath>

#include "engine/Animator.h"
#include "engine/ui/Button.h"
#include "game/board/SphereRotator.h"
#include "engine/ui/Text.h"
#include "game/presentation/StringExtensions.h"
#include "ErasFixture.h"
#include "game/presentation/WindowFlags.h"
#include "game/state/DataManager.h"
#include "game/state/GameTables.h"
#include "game/state/Purse.h"

namespace game::test {
namespace {

using D = DataManager;

class RebornScreenTest : public ErasFixture {
 protected:
  bool HintShown() { return Reborn().UnlockPanel->activeSelf(); }
};

// Counted from the moment the coins suffice, the hint shows from 0 to 6 s, rests for 50 s, shows
// from 56 to 60 s and is due again at 110 s. The waits add up to looks at 5.8, 6.2, 55.8, 56.4,
// 60.0, 60.6 and 110.8 s, a little to either side of each change. Altering one wait moves all the
// later ones.
TEST_F(RebornScreenTest, AnAffordableMistIsAnnouncedForSixSecondsThenFourEveryFiftyFour) {
  StartInEra(1, 0);
  const MistConfig& first = GameTables::Get().MistMap.at(100);
  // The hint's threshold is half the price, which is what a mist costs after a completed ad. 0.4
  // and 0.6 of the price lie clearly on either side of it.
  const BigNumber under(first.Price * 0.4, first.PriceUnit), over(first.Price * 0.6, first.PriceUnit);
  SetCoins(under);  // under half of the first price
  Frames(1);
  EXPECT_FALSE(HintShown());
  SetCoins(over);  // over half of it
  EXPECT_TRUE(HintShown());
  Wait(5.8f);
  EXPECT_TRUE(HintShown());
  Wait(0.4f);
  EXPECT_FALSE(HintShown());
  Wait(49.6f);
  EXPECT_FALSE(HintShown());
  Wait(0.6f);
  EXPECT_TRUE(HintShown());
  Wait(3.6f);
  EXPECT_TRUE(HintShown());
  Wait(0.6f);
  EXPECT_FALSE(HintShown());
  // Falling under half stops the cycle at once.
  Wait(50.2f);
  EXPECT_TRUE(HintShown());
  SetCoins(under);
  EXPECT_FALSE(HintShown());
  Wait(60);
  EXPECT_FALSE(HintShown());
}

TEST_F(RebornScreenTest, TheSubProgressIsTheCoinsShareOfTheNextPrice) {
  StartInEra(1, 0);
  SetCoins(BigNumber(0.62, 2));
  // Coins and price are both in unit 2 here, so the share is a plain quotient. With 5 of the same
  // unit the coins exceed the price and the bar must stop at 1.
  EXPECT_NEAR(Reborn().MistSubProgress->fillAmount, 0.62f / GameTables::Get().MistMap.at(100).Price, 1e-4f);
  SetCoins(BigNumber(5, 2));
  EXPECT_FLOAT_EQ(Reborn().MistSubProgress->fillAmount, 1.0f);
}

TEST_F(RebornScreenTest, TheEraPanelShowsThreeErasAroundTheCurrentOne) {
  // The strip holds three neighbouring eras and stops at the ends: era 1 shows 1 to 3, while eras
  // 3 and 4 both show 2 to 4. A past era has a cyan point, the current one an orange point with a
  // halo, and a coming one no point. The bars count cleared mists: 302 is the third of ten in era
  // 3, so the left bar is full and the right one is at 3/10. In era 4 the right bar carries that
  // era's own 4/12.
  struct Case {
    int era, mist;
    const char* sprites[3];
    const char* points[3];  // empty: hidden
    bool halo[3];
    float left, right;
  } cases[] = {
      {1, 101, {"ui/planet1", "ui/planet2", "ui/planet3"}, {"ui/point_orange", "", ""}, {true, false, false}, 2.0f / 6, 0},
      {3, 302, {"ui/planet2", "ui/planet3", "ui/planet4"}, {"ui/point_cyan", "ui/point_orange", ""},
       {false, true, false}, 1, 3.0f / 10},
      {4, 403, {"ui/planet2", "ui/planet3", "ui/planet4"}, {"ui/point_cyan", "ui/point_cyan", "ui/point_orange"},
       {false, false, true}, 1, 4.0f / 12},
  };
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.era);
    ManagerUserInfo::SetDataByKey("NewPlayer", 1);
    ManagerUserInfo::SetDataByKey("era_id", c.era);
    ManagerUserInfo::SetDataByKey("mist_id", c.mist);
    // Era and mist are read at the start, so later cases need a restart to pick up the keys
    // written above.
    if (first) StartMainScene();
    else RestartApp();
    first = false;
    Frames(2);
    Run("press BtnEraPanel");
    Frames(1);
    ASSERT_TRUE(Reborn().StatPanel->activeSelf());
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(Reborn().ThreeEras[i]->sprite, c.sprites[i]) << i;
      engine::Image* mark = Reborn().PointsInProgress[i];
      // Turned into a std::string so that the text is compared; two const char pointers would be
      // compared by address.
      EXPECT_EQ(mark->node()->activeSelf(), std::string(c.points[i]) != "") << i;
      if (mark->node()->activeSelf()) {
        EXPECT_EQ(mark->sprite, c.points[i]) << i;
        // The halo is the first child of the point, so the order of a point's children matters
        // here.
        EXPECT_EQ(mark->node()->children().front()->activeSelf(), c.halo[i]) << i;
      }
    }
    EXPECT_NEAR(Reborn().LeftProgress->fillAmount, c.left, 1e-5f);
    EXPECT_NEAR(Reborn().RightProgress->fillAmount, c.right, 1e-5f);
  }
}

TEST_F(RebornScreenTest, HalfPriceAfterACompletedAdOnlyAndASkippedAdKeepsThePanel) {
  StartInEra(1, 0);
  // The amount lies between 1.24 and 2.48, so the full price is refused while the half price can
  // be paid. Both answers are tested with one purse.
  SetCoins(BigNumber(1.5, 2));  // half of 2.48M, not all of it
  Run("press BtnEraPanel");
  Run("press BtnNextMist");
  Frames(1);
  ASSERT_TRUE(Reborn().MistInfo->activeSelf());
  // Short of the full price, "Pay in full" answers: it says why and the panel stays.
  Run("press BtnFull");
  engine::Node* warning = CanvasManager::Instance()->Warning;
  EXPECT_TRUE(warning->activeSelf());
  // The lookup includes inactive children, so the text is found whatever state its node is in.
  EXPECT_EQ(warning->GetChild(0)->GetComponentInChildren<engine::Text>(true)->text(), CanvasManager::LocalText("NoMoreCoin"));
  EXPECT_TRUE(Reborn().MistInfo->activeSelf());
  EXPECT_EQ(D::CurMistId(), 0);
  EXPECT_TRUE(Reborn().BtnHalf->interactable);
  // The planet's rotator is off while the info panel is open, and it must come back on once the
  // purchase closes the panel, as checked at the end.
  EXPECT_FALSE(Reborn().sphereRotator->enabled());
  Run("ad ready on");
  Run("press BtnHalf");
  Frames(2);
  Run("ad skip");
  Frames(2);
  EXPECT_EQ(D::CurMistId(), 0);
  EXPECT_TRUE(Reborn().MistInfo->activeSelf());
  // A skipped ad pays nothing and leaves the button usable, so the same press can start a second
  // try without reopening the panel.
  Run("press BtnHalf");
  Frames(2);
  Run("ad complete");
  Frames(2);
  EXPECT_EQ(D::CurMistId(), 100);
  // The purse may hold the rest in a smaller unit, so it is brought back to unit 2 first: 260 of
  // unit 1 becomes 260 / 1000 = 0.26, which is 1.5 less half of 2.48.
  EXPECT_NEAR(Purse::Get().coins.number * std::pow(1000.0, Purse::Get().coins.units - 2),
              1.5 - GameTables::Get().MistMap.at(100).Price / 2, 1e-3);
  EXPECT_FALSE(Reborn().MistInfo->activeSelf());
  EXPECT_TRUE(Reborn().sphereRotator->enabled());
  // The purchase must also release the UI layer flag, or the game would go on as if a window were
  // open.
  EXPECT_FALSE(WindowFlags::isUILayer);
}

TEST_F(RebornScreenTest, APurchaseAnnouncesTheBonusItAdds) {
  StartInEra(2, 201);  // 201 -> 202 adds what the table says
  GiveRiches();
  BuyNextMist();
  ASSERT_EQ(D::CurMistId(), 202);
  engine::Node* shown = Reborn().pre->Find("MistPrompt");
  ASSERT_NE(shown, nullptr);
  // The prompt names the added share, not the new total, so the expected text is built from the
  // difference between the two table entries.
  const int step = RebornController::BonusStep(Bonus(202), Bonus(201));
  EXPECT_EQ(shown->GetComponent<engine::Text>()->text(),
            StringExtensions::Localize("small_game_label_31") + std::to_string(step) + "%");
  Wait(3.2f);
  EXPECT_EQ(Reborn().pre->Find("MistPrompt"), nullptr);
}

// The hint that a mist can be cleared goes with the last mist, and does not come back.
TEST_F(RebornScreenTest, NoMistHintAfterTheLastMist) {
  // Era 2 runs from 200 to 207, so from 206 a single purchase completes it.
  StartInEra(2, 206);
  // The riches outlast the purchase, so a hint that disappears afterwards does so for want of a
  // next mist.
  GiveRiches();
  Frames(1);
  ASSERT_TRUE(HintShown());
  BuyNextMist();
  ASSERT_TRUE(D::IsEraComplete());
  Frames(1);
  EXPECT_FALSE(HintShown());
  EXPECT_EQ(Reborn().eraBadge->state(), "pulse") << "the main screen says the planet can evolve";
  Run("press BtnClose");
  // Twelve looks, five seconds apart, span a minute, which is longer than the hint's 54 second
  // cycle.
  for (int i = 0; i < 12; ++i) {
    Wait(5);
    EXPECT_FALSE(HintShown()) << "after " << 5 * (i + 1) << " s";
  }
}

TEST_F(RebornScreenTest, TheLastMistOfAnEraOpensTheOverviewThenTheDecision) {
  StartInEra(2, 206);
  GiveRiches();
  BuyNextMist();
  ASSERT_TRUE(D::IsEraComplete());
  EXPECT_EQ(Popup().Page(), "overview");
  // The pop-up opens from the purchase itself, with no button pressed, and has to claim the UI
  // layer just as a window opened by hand does.
  EXPECT_TRUE(WindowFlags::isUILayer);
  EXPECT_EQ(Popup().TextMistProgress->text(), "8/8");
  EXPECT_FALSE(Reborn().MistLock->activeSelf());
  EXPECT_EQ(MistsShown(), 0);
  Run("press BtnNext");
  EXPECT_EQ(Popup().Page(), "decision");
  // The decision page already shows the planet and name of era 3, the one the player would evolve
  // into.
  EXPECT_EQ(Popup().ImagePlanet->sprite, "ui/planet3");
  EXPECT_NE(Popup().TextDesc->text().find(StringExtensions::Localize("era_name3")), std::string::npos);
  // Closed, it comes back from the era button until the player evolves.
  Run("press BtnClose");
  EXPECT_EQ(Popup().Page(), "");
  Run("press BtnEraPanel");
  EXPECT_EQ(Popup().Page(), "overview");
  // With the era complete, the era button leads to the pop-up instead of the progress panel. The
  // last era differs: with no rebirth to offer, its button still opens the panel.
  EXPECT_FALSE(Reborn().StatPanel->activeSelf());
}

}  // namespace
}  // namespace game::test
