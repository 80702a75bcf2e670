/*
 * Checks how rewarded ads travel from a request through the manager to one of two ad networks, and
 * how the result comes back to the listeners. A test registers its handlers, runs enough frames
 * for an ad to load, asks for a show and then ends the ad itself through the network's Finish. The
 * networks and the manager's listener lists are shared static state that the fixture sets up again
 * for each test. The last two tests let the on-screen card, with its close button and countdown,
 * take part.
 */
#include <gtest/gtest.h>

#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "game/ads/AdCardView.h"
#include "game/ads/RewardedAdListener.h"
#include "AdsTestEnv.h"

namespace game::test {
namespace {

class AdsManagerTest : public AdsTestEnv {};

// One listener with its own counters. The handlers capture the counters by reference, so a Window
// must stay alive and in place for as long as it listens.
struct Window {
  RewardedAdListener ads;
  int paid = 0;
  int skipped = 0;
};

TEST_F(AdsManagerTest, ReadinessFollowsTheLoadTimeAndTheDriverOverride) {
  EXPECT_FALSE(AdsManagerScript::IsRewardedAdReady());
  LoadAds();
  EXPECT_TRUE(AdsManagerScript::IsRewardedAdReady());
  EXPECT_TRUE(AdsManagerScript::IsInterstitialAdReady());
  // The override beats the ad that LoadAds has just loaded. It is set on the default network
  // alone, yet it must silence the second one too, or the manager would still answer yes.
  Net::Instance().SetReadyOverride(false);
  EXPECT_FALSE(AdsManagerScript::IsRewardedAdReady()) << "ready off holds for the second network too";
  Net::Instance().SetReadyOverride(true);
  EXPECT_TRUE(AdsManagerScript::IsRewardedAdReady());
}

TEST_F(AdsManagerTest, OneCompletedAdPaysEveryWindowListeningAtThatMoment) {
  Window whileOpen, oneRequest, closed;
  whileOpen.ads.Listen([&] { ++whileOpen.paid; }, [&] { ++whileOpen.skipped; });
  oneRequest.ads.ListenOnce([&] { ++oneRequest.paid; }, [&] { ++oneRequest.skipped; });
  closed.ads.Listen([&] { ++closed.paid; }, [] {});
  closed.ads.Stop();
  LoadAds();

  AdsManagerScript::ShowRewardedAd("SpeedUp");
  ASSERT_TRUE(Net::Instance().showing());
  EXPECT_EQ(whileOpen.paid + oneRequest.paid, 0) << "nothing is paid at request time";
  Net::Instance().Finish(Net::Outcome::Completed);
  EXPECT_EQ(whileOpen.paid, 1);
  EXPECT_EQ(oneRequest.paid, 1);
  EXPECT_EQ(closed.paid, 0);
  EXPECT_FALSE(oneRequest.ads.listening()) << "a one-request listener leaves after its result";
  EXPECT_TRUE(whileOpen.ads.listening());

  // The second round ends in a skip. The one-request listener left after the first result, so its
  // skip count has to stay at 0 while the lasting listener counts one.
  LoadAds();
  AdsManagerScript::ShowRewardedAd("SpeedUp");
  Net::Instance().Finish(Net::Outcome::Skipped);
  EXPECT_EQ(whileOpen.paid, 1);
  EXPECT_EQ(whileOpen.skipped, 1);
  EXPECT_EQ(oneRequest.skipped, 0);
}

TEST_F(AdsManagerTest, AHandlerThatClosesAnotherWindowKeepsItFromBeingPaid) {
  Window first, second;
  // The first handler removes the second listener while the result is still being delivered.
  // Delivery must therefore check that a listener is still registered before calling it, not work
  // through a list taken beforehand.
  first.ads.Listen([&] { ++first.paid; second.ads.Stop(); }, [] {});
  second.ads.Listen([&] { ++second.paid; }, [] {});
  LoadAds();
  AdsManagerScript::ShowRewardedAd("Dial");
  Net::Instance().Finish(Net::Outcome::Completed);
  EXPECT_EQ(first.paid, 1);
  EXPECT_EQ(second.paid, 0);
}

TEST_F(AdsManagerTest, TheSecondNetworkStandsInWhenTheDefaultHasNoAd) {
  Window w;
  w.ads.Listen([&] { ++w.paid; }, [&] { ++w.skipped; });
  LoadAds();
  // Shows an ad directly on the default network, past the manager, so that only the second network
  // can answer the readiness question.
  ASSERT_TRUE(Net::Instance().Show(Net::Kind::Rewarded, "elsewhere"));  // the default one is busy
  ASSERT_TRUE(AdsManagerScript::IsRewardedAdReady());
  AdsManagerScript::ShowRewardedAd("UFO");
  ASSERT_TRUE(Net::Placements().showing()) << "readiness said yes, so the show must follow";
  EXPECT_EQ(Net::Placements().showingPlace(), "rewarded");
  Net::Placements().Finish(Net::Outcome::Completed);
  EXPECT_EQ(w.paid, 1);
  EXPECT_EQ(Tracked("KestroAdsRewardComplete"), 1);
  // The ad put up directly on the default network is still open. Clearing the counter makes the
  // next check count that ad's result alone.
  w.paid = 0;
  Net::Instance().Finish(Net::Outcome::Completed);
  EXPECT_EQ(w.paid, 1) << "the default network's result is forwarded as well";

  LoadAds();
  // Goes straight to the second network's script, so this part does not need the default network
  // to be busy.
  KestroAdsScript::ShowRewardedAd(AdsManagerScript::rewardedAdId);
  Net::Placements().Finish(Net::Outcome::Skipped);
  EXPECT_EQ(w.skipped, 1);
  EXPECT_EQ(Tracked("KestroAdsRewardSkip"), 1);
}

TEST_F(AdsManagerTest, NoShowWhenNoNetworkHasAnAd) {
  Window w;
  w.ads.Listen([&] { ++w.paid; }, [&] { ++w.skipped; });
  // No frames have run to load an ad, so the request finds nothing on either network. The Finish
  // below comes with no ad on screen and must not reach the listener.
  AdsManagerScript::ShowRewardedAd("Bubble");
  EXPECT_EQ(platform::AdNetwork::Showing(), nullptr);
  Net::Instance().Finish(Net::Outcome::Completed);
  EXPECT_EQ(w.paid, 0);
}

TEST_F(AdsManagerTest, OneManagerLivesAcrossSceneLoads) {
  AdsManagerScript* first = AdsManagerScript::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(AdsManagerScript::rewardedAdId, "rewarded");
  EXPECT_EQ(AdsManagerScript::interstitialAdId, "interstitial");
  auto& e = engine::Engine::Instance();
  e.LoadScene("Other");
  Frames(1);
  e.LoadScene("AdsTest");  // builds a second manager, which removes itself
  Frames(2);
  EXPECT_EQ(AdsManagerScript::Instance(), first);
  int managers = 0;
  // Looks at the root nodes of every scene, because the surviving manager need not sit in the
  // scene loaded last. Nodes already marked as destroyed do not count.
  for (engine::Scene* s : e.scenes())
    for (auto& n : s->root()->children())
      if (n->GetComponent<AdsManagerScript>() && !n->destroyed()) ++managers;
  EXPECT_EQ(managers, 1);

  // If both managers forwarded results, this single ad would pay twice.
  Window w;
  w.ads.Listen([&] { ++w.paid; }, [] {});
  LoadAds();
  AdsManagerScript::ShowRewardedAd("Offline");
  Net::Instance().Finish(Net::Outcome::Completed);
  EXPECT_EQ(w.paid, 1) << "forwarded once, by the surviving manager";
}

TEST_F(AdsManagerTest, AnInactiveManagerForwardsNothing) {
  Window w;
  w.ads.Listen([&] { ++w.paid; }, [] {});
  LoadAds();
  AdsManagerScript::Instance()->node()->SetActive(false);
  AdsManagerScript::ShowRewardedAd("Offline");
  Net::Instance().Finish(Net::Outcome::Completed);
  EXPECT_EQ(w.paid, 0);
  // A result that came in while the manager was inactive is dropped, not held back: the final
  // count of 1 comes from the second ad alone.
  AdsManagerScript::Instance()->node()->SetActive(true);
  LoadAds();
  AdsManagerScript::ShowRewardedAd("Offline");
  Net::Instance().Finish(Net::Outcome::Completed);
  EXPECT_EQ(w.paid, 1);
}

TEST_F(AdsManagerTest, LoadRequestsStartALoadWhenAutoLoadIsOff) {
  LoadAds();
  auto& net = Net::Instance();
  net.autoLoad = false;
  // Uses up the ad loaded while automatic loading was still on. Without this the network would
  // stay ready and the next check would prove nothing.
  AdsManagerScript::ShowRewardedAd("Dial");
  net.Finish(Net::Outcome::Completed);
  LoadAds();
  EXPECT_FALSE(net.IsReady(Net::Kind::Rewarded)) << "nothing loads without a request";
  AdsManagerScript::RequestRewardedAdLoad();
  LoadAds();
  EXPECT_TRUE(net.IsReady(Net::Kind::Rewarded));
}

// The card stands for the ad on screen: closing it early skips, sitting it out completes.
class AdCardTest : public AdsTestEnv {
 protected:
  // Searches every scene, and returns null when none holds a card.
  AdCardView* Card() {
    for (engine::Scene* s : engine::Engine::Instance().scenes())
      if (engine::Node* n = s->Find("AdCardCanvas"))
        if (auto* v = n->GetComponent<AdCardView>()) return v;
    return nullptr;
  }
};

TEST_F(AdCardTest, ClosingEarlySkipsAndTheCountdownCompletes) {
  // The fixture switches this off in SetUp, so the countdown pays only in tests that turn it on.
  Net::cardCompletes = true;
  Window w;
  w.ads.Listen([&] { ++w.paid; }, [&] { ++w.skipped; });
  AdCardView* card = Card();
  ASSERT_NE(card, nullptr);
  LoadAds();
  AdsManagerScript::ShowRewardedAd("SpeedUp");
  Frames(1);
  EXPECT_TRUE(card->shown());
  // The skip reaches the listener within the click itself, while the card needs one more frame to
  // hide.
  card->closeBtn->GetComponent<engine::Button>()->Invoke();
  EXPECT_EQ(w.skipped, 1);
  EXPECT_EQ(w.paid, 0);
  Frames(1);
  EXPECT_FALSE(card->shown());

  LoadAds();
  AdsManagerScript::ShowRewardedAd("SpeedUp");
  // 14 s is 840 frames, and the card is still counting. The 70 frames after that bring the total
  // to about 15.2 s, so the countdown has to end between those two moments.
  Frames(60 * 14);
  EXPECT_EQ(w.paid, 0);
  EXPECT_TRUE(card->shown());
  Frames(70);
  EXPECT_EQ(w.paid, 1);
  EXPECT_FALSE(card->shown());
}

TEST_F(AdCardTest, ScriptsAnswerAdsThemselves) {
  Window w;
  w.ads.Listen([&] { ++w.paid; }, [&] { ++w.skipped; });
  LoadAds();
  AdsManagerScript::ShowRewardedAd("SpeedUp");
  // 30 s is well past the point where the countdown would have completed the ad.
  Frames(60 * 30);
  EXPECT_EQ(w.paid, 0) << "without the card's timing the ad waits for `ad complete`";
  EXPECT_TRUE(Card()->shown());
  platform::AdNetwork::Showing()->Finish(Net::Outcome::Completed);
  Frames(1);
  EXPECT_EQ(w.paid, 1);
  EXPECT_FALSE(Card()->shown());
}

}  // namespace
}  // namespace game::test
