#include <gtest/gtest.h>

#include <limits>

#include "MemberFixture.h"
#include "game/flow/membership/PurchaseHandler.h"
#include "engine/ui/Text.h"
#include "game/state/GameFlags.h"
#include "game/state/PurchaseLedger.h"
#include "game/windows/CarDiamondItemView.h"
#include "game/windows/GemShopView.h"
#include "platform/AdNetwork.h"
#include "platform/Tracking.h"

namespace game::test {
namespace {

using Answer = platform::PurchaseStore::Answer;

class StorePurchaseTest : public MemberFixture {};

TEST_F(StorePurchaseTest, EachPackAsksForItsProductAndPaysItsDiamondsOnceWithItsReport) {
  Start();
  const struct { int item; const char* product; int diamonds; const char* event; } packs[] = {
      {0, "30 Diamonds Pack", 30, "but_0.99"},      {1, "180 Diamonds Pack", 180, "but_4.99"},
      {2, "420 Diamonds Pack", 420, "but_9.99"},    {3, "960 Diamonds Pack", 960, "but_19.99"},
      {4, "2550 Diamonds Pack", 2550, "but_49.99"}, {5, "5700 Diamonds Pack", 5700, "but_99.99"}};
  Run("press diamondAddBtn");
  ASSERT_TRUE(IsOpen("CarDiamondStoreView"));
  for (const auto& p : packs) {
    const double before = Diamonds();
    platform::Tracking::Instance().Clear();
    Run("press BuyDiamond" + std::to_string(p.item));
    EXPECT_EQ(Store().pending(), p.product);
    EXPECT_TRUE(GameFlags::isAd);
    Run("store complete");
    EXPECT_NEAR(Diamonds() - before, p.diamonds, 1e-6) << p.product;
    EXPECT_EQ(platform::Tracking::Instance().Count(p.event), 1) << p.product;
    EXPECT_FALSE(GameFlags::isAd);
    // The same answer again, as a flaky store sends it: nothing more.
    Run("store repeat");
    EXPECT_NEAR(Diamonds() - before, p.diamonds, 1e-6) << p.product;
    EXPECT_EQ(platform::Tracking::Instance().Count(p.event), 1);
  }
  EXPECT_TRUE(Store().unfinished().empty());
  EXPECT_NE(Log().find("was granted already"), std::string::npos);
}

TEST_F(StorePurchaseTest, CancelledFailedAndUnaskedAnswersGrantNothing) {
  Start();
  const double before = Diamonds();
  Run("press diamondAddBtn");
  for (const char* answer : {"cancel", "fail"}) {
    Run("press BuyDiamond3");
    Run(std::string("store ") + answer);
    EXPECT_EQ(Diamonds(), before) << answer;
    EXPECT_TRUE(PurchaseLedger::Asked().empty());
    EXPECT_FALSE(GameFlags::isAd);
    EXPECT_TRUE(Store().pending().empty());
  }
  // A completion for a product nobody asked for.
  Run("store complete 180 Diamonds Pack");
  EXPECT_EQ(Diamonds(), before);
  EXPECT_NE(Log().find("180 Diamonds Pack, which was not asked for, grants nothing"), std::string::npos);
  // Nor a purchase without the store.
  Store().Reset();
  Run("press BuyDiamond0");
  EXPECT_TRUE(Store().pending().empty());
  EXPECT_TRUE(PurchaseLedger::Asked().empty());
}

TEST_F(StorePurchaseTest, APurchaseAnsweredJustBeforeTheGameEndsIsGrantedOnceAfterTheRestart) {
  Start();
  Run("press diamondAddBtn");
  Run("press BuyDiamond1");
  ASSERT_TRUE(Store().Respond(Answer::Completed));
  // The game ends before the answer reaches it.
  const double before = Diamonds();
  Restart();
  EXPECT_NEAR(Diamonds() - before, 180, 1e-6);
  EXPECT_TRUE(Store().unfinished().empty());
  // The grant finished the transaction, so a second start has nothing left to hand over and the
  // balance stays.
  Restart();
  EXPECT_NEAR(Diamonds() - before, 180, 1e-6);
}

TEST_F(StorePurchaseTest, APurchaseWaitingOverARestartIsStillAnsweredOnce) {
  Start();
  Run("press diamondAddBtn");
  Run("press BuyDiamond0");
  const double before = Diamonds();
  Restart();
  // The pending purchase belongs to the store and outlives the game. The request must outlive it
  // too, or the answer below would be turned away as not asked for.
  EXPECT_EQ(Store().pending(), "30 Diamonds Pack");
  Run("store complete");
  EXPECT_NEAR(Diamonds() - before, 30, 1e-6);
  Run("store complete");  // nothing waits any more
  EXPECT_NEAR(Diamonds() - before, 30, 1e-6);
}


TEST_F(StorePurchaseTest, PurchasesStillArriveAfterTheMainSceneIsLoadedAgain) {
  Start();
  // As on the way back from a mini-game.
  ASSERT_TRUE(engine::Engine::Instance().LoadScene("mainScene"));
  Frames(3);
  const double before = Diamonds();
  Run("press diamondAddBtn");
  Run("press BuyDiamond0");
  Run("store complete");
  // Exactly 30 shows that one listener is at work after the reload: none would give 0, and a
  // second one must not add another 30.
  EXPECT_NEAR(Diamonds() - before, 30, 1e-6);
}


TEST_F(StorePurchaseTest, TwoPaidPurchasesOfOnePackAreBothGrantedWhicheverComesFirst) {
  Start();
  const double before = Diamonds();
  Run("press diamondAddBtn");
  Run("press BuyDiamond0");
  // The first answer finds nobody listening (the game was in another scene) and stays unfinished.
  Store().ClearEvents();
  ASSERT_TRUE(Store().Respond(platform::PurchaseStore::Answer::Completed));
  Wait(0.6f);
  PurchaseHandler::Listen();
  // Listening again does not by itself bring back the answer that was missed; that happens at the
  // next start.
  EXPECT_EQ(Diamonds(), before);
  Run("press BuyDiamond0");
  Run("store complete");
  EXPECT_NEAR(Diamonds() - before, 30, 1e-6);
  Restart();  // the store hands over the first one again
  // Both purchases carry the same product name, so paying once per product would stop at 30. They
  // have to be told apart as two purchases, 30 + 30 = 60.
  EXPECT_NEAR(Diamonds() - before, 60, 1e-6);
  EXPECT_TRUE(Store().unfinished().empty());
  EXPECT_TRUE(PurchaseLedger::Asked().empty());
}

// A kill before the frame of a request or of its answer ends loses the whole step; after the
// frame the whole step is kept. Either way the purchase is granted exactly once in the end.
TEST_F(StorePurchaseTest, AKillAroundARequestOrItsAnswerKeepsTheStepWholeOrNotAtAll) {
  Start();
  const std::string pack = "180 Diamonds Pack";
  const double before = Diamonds();
  auto killAndStart = [&] {
    KillAndRestart();
    Wait(0.5f);
  };

  ASSERT_TRUE(CarDiamondItemView::RequestPurchase(pack));
  killAndStart();
  EXPECT_EQ(Store().pending(), "") << "a request killed in its frame is not half kept";
  EXPECT_TRUE(PurchaseLedger::Asked().empty());

  ASSERT_TRUE(CarDiamondItemView::RequestPurchase(pack));
  Frames(1);
  killAndStart();
  ASSERT_EQ(Store().pending(), pack);
  ASSERT_EQ(PurchaseLedger::Asked(), std::vector<std::string>{pack});

  // The answer killed in its frame: the store still waits and answers again.
  ASSERT_TRUE(Store().Respond(Answer::Completed));
  killAndStart();
  ASSERT_EQ(Store().pending(), pack);
  EXPECT_EQ(Diamonds(), before);

  // The answer committed, the game killed before it heard it: handed over at the next start.
  ASSERT_TRUE(Store().Respond(Answer::Completed));
  Frames(1);
  killAndStart();
  EXPECT_NEAR(Diamonds() - before, 180, 1e-6);
  EXPECT_TRUE(Store().pending().empty());
  Restart();
  EXPECT_NEAR(Diamonds() - before, 180, 1e-6);
  EXPECT_TRUE(Store().unfinished().empty());
  EXPECT_TRUE(PurchaseLedger::Asked().empty());
}

// The store's transaction counter at its largest starts again rather than overflowing; each
// purchase is still granted once.
TEST_F(StorePurchaseTest, TheLastTransactionNumberIsFollowedByTheFirst) {
  engine::PlayerPrefs::SetInt("platform.store.next", std::numeric_limits<int>::max());
  Start();
  const double before = Diamonds();
  Run("press diamondAddBtn");
  for (int i = 0; i < 2; ++i) {
    Run("press BuyDiamond0");
    Run("store complete");
  }
  EXPECT_NEAR(Diamonds() - before, 60, 1e-6);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("platform.store.next"), 2);
}

TEST_F(StorePurchaseTest, TheDiscountPanelCountsItsHourDown) {
  Start();
  Run("press diamondAddBtn");
  engine::Node* discount = Find("Discount");
  EXPECT_FALSE(discount->activeSelf());  // no offer runs
  auto* panel = discount->GetComponent<GemShopView>();
  panel->InitDiscount();
  // This is the text InitDiscount writes at first, while the panel is still hidden. It is not the
  // value the countdown starts from.
  EXPECT_EQ(panel->discountLeftTime->text(), "24:00:00");
  discount->SetActive(true);
  Wait(2.0f);
  // Once active, the panel counts down from one hour: 3600 - 2 = 3598 seconds, which is 59 minutes
  // and 58 seconds.
  EXPECT_EQ(panel->discountLeftTime->text(), "00:59:58");
}

}  // namespace
}  // namespace game::test
