#include <gtest/gtest.h>

#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "game/ads/AdCardView.h"
#include "game/ads/RewardedAdListener.h"
#include "AdsTestEnv.h"
#include "game/state/GameFlags.h"

namespace game::test {
namespace {

class AdsManagerTest : public AdsTestEnv {};

// Stands for one open window: its listener and how often it was paid or skipped. The callbacks
// capture the counters by reference, so a Window has to stay in place while it listens.
struct Window {
  RewardedAdListener ads;
  int paid = 0;
  int skipped = 0;
};

TEST_F(AdsManagerTest, ReadinessFollowsTheLoadTimeAndTheDriverOverride) {
  EXPECT_FALSE(AdsManagerScript::IsRewardedAdReady());
  // Until here only the single frame of SetUp has run, far short of the one-second load; LoadAds
  // runs 70 frames of 1/60 s, about 1.17 s.
  LoadAds();
  EXPECT_TRUE(AdsManagerScript::IsRewardedAdReady());
  EXPECT_TRUE(AdsManagerScript::IsInterstitialAdReady());
  // Both networks hold a loaded ad by now, so the answer turns to no only if the override reaches
  // the second one too.
  Net::Instance().SetReadyOverride(false);
  EXPECT_FALSE(AdsManagerScript::IsRewardedAdReady()) << "ready off holds for the second network too";
  Net::Instance().SetReadyOverride(true);
  EXPECT_TRUE(AdsManagerScript::IsRewardedAdReady());
}

// Two windows open at once, each listening for its own place: one video pays the one that asked.
TEST_F(AdsManagerTest, OneCompletedAdPaysOnlyThePlaceThatAskedForIt) {
  Window asker, other, oneRequest, closed;
  asker.ads.Listen("SpeedUp", [&] { ++asker.paid; }, [&] { ++asker.skipped; });
  other.ads.Listen("Dial", [&] { ++other.paid; }, [&] { ++other.skipped; });
  oneRequest.ads.ListenOnce("SpeedUp", [&] { ++oneRequest.paid; }, [&] { ++oneRequest.skipped; });
  // Listens for the right place but stops before the show, so its count has to stay at 0.
  closed.ads.Listen("SpeedUp", [&] { ++closed.paid; }, [] {});
  closed.ads.Stop();
  LoadAds();

  // SetUp leaves isAd false; raising it by hand makes the later check prove that finishing the ad
  // clears it.
  GameFlags::isAd = true;
  AdsManagerScript::ShowRewardedAd("SpeedUp");
  ASSERT_TRUE(Net::Instance().showing());
  EXPECT_EQ(AdsManagerScript::ShowingPlace(), "SpeedUp");
  EXPECT_EQ(asker.paid + oneRequest.paid, 0) << "nothing is paid at request time";
  Net::Instance().Finish(Net::Outcome::Completed);
  EXPECT_EQ(asker.paid, 1);
  EXPECT_EQ(oneRequest.paid, 1);
  EXPECT_EQ(other.paid + other.skipped, 0) << "the dial did not ask for this video";
  EXPECT_EQ(closed.paid, 0);
  EXPECT_FALSE(GameFlags::isAd) << "the end of an ad always ends the ad state";
  EXPECT_FALSE(oneRequest.ads.listening()) << "a one-request listener leaves after its result";
  EXPECT_TRUE(asker.ads.listening());

  LoadAds();
  AdsManagerScript::ShowRewardedAd("Dial");
  Net::Instance().Finish(Net::Outcome::Skipped);
  EXPECT_EQ(other.skipped, 1);
  EXPECT_EQ(asker.skipped, 0);
  EXPECT_EQ(asker.paid, 1);

  // A result of the second network carries the place that asked as well.
  LoadAds();
  // Shown directly on the network, past the manager, so that the request for the dial below has to
  // go to the second network.
  ASSERT_TRUE(Net::Instance().Show(Net::Kind::Rewarded, "elsewhere"));  // the default one is busy
  AdsManagerScript::ShowRewardedAd("Dial");
  ASSERT_TRUE(Net::Placements().showing());
  EXPECT_EQ(AdsManagerScript::ShowingPlace(), "elsewhere") << "the first network's ad is up";
  // No window listens for "elsewhere", so this completion pays nobody; the dial's count of 1 below
  // comes from the second network's result alone.
  Net::Instance().Finish(Net::Outcome::Completed);
  EXPECT_EQ(AdsManagerScript::ShowingPlace(), "Dial");
  Net::Placements().Finish(Net::Outcome::Completed);
  EXPECT_EQ(other.paid, 1);
  EXPECT_EQ(asker.paid, 1);
}

TEST_F(AdsManagerTest, AHandlerThatClosesAnotherWindowKeepsItFromBeingPaid) {
  Window first, second;
  // The first handler stops the second listener while the same result is still being handed out.
  // This relies on listeners being called in the order they started listening.
  first.ads.Listen("Dial", [&] { ++first.paid; second.ads.Stop(); }, [] {});
  second.ads.Listen("Dial", [&] { ++second.paid; }, [] {});
  LoadAds();
  AdsManagerScript::ShowRewardedAd("Dial");
  Net::Instance().Finish(Net::Outcome::Completed);
  EXPECT_EQ(first.paid, 1);
  EXPECT_EQ(second.paid, 0);
}

TEST_F(AdsManagerTest, TheSecondNetworkStandsInWhenTheDefaultHasNoAd) {
  Window w;
  w.ads.Listen("UFO", [&] { ++w.paid; }, [&] { ++w.skipped; });
  LoadAds();
  ASSERT_TRUE(Net::Instance().Show(Net::Kind::Rewarded, "elsewhere"));  // the default one is busy
  ASSERT_TRUE(AdsManagerScript::IsRewardedAdReady());
  AdsManagerScript::ShowRewardedAd("UFO");
  ASSERT_TRUE(Net::Placements().showing()) << "readiness said yes, so the show must follow";
  // The second network is given the ad id as its place, not "UFO"; the manager itself keeps the
  // place that asked and hands it on with the result.
  EXPECT_EQ(Net::Placements().showingPlace(), "rewarded");
  Net::Placements().Finish(Net::Outcome::Completed);
  EXPECT_EQ(w.paid, 1);
  EXPECT_EQ(Tracked("KestroAdsRewardComplete"), 1);
  Net::Instance().Finish(Net::Outcome::Completed);
  EXPECT_EQ(w.paid, 1) << "the video asked for elsewhere pays nothing here";

  // Both networks have spent their ads, so both need a new load before the skip is tried the same
  // way.
  LoadAds();
  ASSERT_TRUE(Net::Instance().Show(Net::Kind::Rewarded, "elsewhere"));
  AdsManagerScript::ShowRewardedAd("UFO");
  Net::Placements().Finish(Net::Outcome::Skipped);
  EXPECT_EQ(w.skipped, 1);
  EXPECT_EQ(Tracked("KestroAdsRewardSkip"), 1);
}

TEST_F(AdsManagerTest, NoShowWhenNoNetworkHasAnAd) {
  Window w;
  w.ads.Listen("Bubble", [&] { ++w.paid; }, [&] { ++w.skipped; });
  AdsManagerScript::ShowRewardedAd("Bubble");
  EXPECT_EQ(platform::AdNetwork::Showing(), nullptr);
  // Finishing with no ad up must not produce a result, or the listener would be paid for a video
  // that never ran.
  Net::Instance().Finish(Net::Outcome::Completed);
  EXPECT_EQ(w.paid, 0);
}

TEST_F(AdsManagerTest, OneManagerLivesAcrossSceneLoads) {
  // Kept to compare with the instance after the scene changes: the same object has to survive, not
  // an equal replacement.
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
  // The survivor may stand in a scene other than the one just loaded, so the count covers them
  // all. Nodes already marked destroyed are left out.
  int managers = 0;
  for (engine::Scene* s : e.scenes())
    for (auto& n : s->root()->children())
      if (n->GetComponent<AdsManagerScript>() && !n->destroyed()) ++managers;
  EXPECT_EQ(managers, 1);

  Window w;
  // A duplicate that still forwarded results would raise this count to 2.
  w.ads.Listen("Offline", [&] { ++w.paid; }, [] {});
  LoadAds();
  AdsManagerScript::ShowRewardedAd("Offline");
  Net::Instance().Finish(Net::Outcome::Completed);
  EXPECT_EQ(w.paid, 1) << "forwarded once, by the surviving manager";
}

TEST_F(AdsManagerTest, AnInactiveManagerForwardsNothing) {
  Window w;
  w.ads.Listen("Offline", [&] { ++w.paid; }, [] {});
  LoadAds();
  AdsManagerScript::Instance()->node()->SetActive(false);
  AdsManagerScript::ShowRewardedAd("Offline");
  Net::Instance().Finish(Net::Outcome::Completed);
  EXPECT_EQ(w.paid, 0);
  // The total below is 1, not 2, so the result missed while the manager was inactive is not
  // delivered late.
  AdsManagerScript::Instance()->node()->SetActive(true);
  LoadAds();
  AdsManagerScript::ShowRewardedAd("Offline");
  Net::Instance().Finish(Net::Outcome::Completed);
  EXPECT_EQ(w.paid, 1);
}

TEST_F(AdsManagerTest, LoadRequestsStartALoadWhenAutoLoadIsOff) {
  LoadAds();
  auto& net = Net::Instance();
  // Switched off only after the first load, so there is still one ad to show and use up.
  net.autoLoad = false;
  AdsManagerScript::ShowRewardedAd("Dial");
  net.Finish(Net::Outcome::Completed);
  LoadAds();
  EXPECT_FALSE(net.IsReady(Net::Kind::Rewarded)) << "nothing loads without a request";
  // The request only starts the load; the ad is ready once the load time has passed in frames.
  AdsManagerScript::RequestRewardedAdLoad();
  LoadAds();
  EXPECT_TRUE(net.IsReady(Net::Kind::Rewarded));
}

// The card stands for the ad on screen: closing it early skips, sitting it out completes.
class AdCardTest : public AdsTestEnv {
 protected:
  // Gives the first card found in the loaded scenes, or null when there is none.
  AdCardView* Card() {
    for (engine::Scene* s : engine::Engine::Instance().scenes())
      if (engine::Node* n = s->Find("AdCardCanvas"))
        if (auto* v = n->GetComponent<AdCardView>()) return v;
    return nullptr;
  }
};

TEST_F(AdCardTest, ClosingEarlySkipsAndTheCountdownCompletes) {
  // SetUp turns the card's own timing off, and the countdown below needs it.
  Net::cardCompletes = true;
  Window w;
  w.ads.Listen("SpeedUp", [&] { ++w.paid; }, [&] { ++w.skipped; });
  AdCardView* card = Card();
  ASSERT_NE(card, nullptr);
  LoadAds();
  AdsManagerScript::ShowRewardedAd("SpeedUp");
  Frames(1);
  EXPECT_TRUE(card->shown());
  // The skip is reported within the button call, while the card itself hides on the next frame.
  card->closeBtn->GetComponent<engine::Button>()->Invoke();
  EXPECT_EQ(w.skipped, 1);
  EXPECT_EQ(w.paid, 0);
  Frames(1);
  EXPECT_FALSE(card->shown());

  LoadAds();
  AdsManagerScript::ShowRewardedAd("SpeedUp");
  // 840 frames are 14 s, still within the countdown; the 70 frames after them bring the total to
  // 910, about 15.2 s, by which time the ad has completed.
  Frames(60 * 14);
  EXPECT_EQ(w.paid, 0);
  EXPECT_TRUE(card->shown());
  Frames(70);
  EXPECT_EQ(w.paid, 1);
  EXPECT_FALSE(card->shown());
}

TEST_F(AdCardTest, ScriptsAnswerAdsThemselves) {
  Window w;
  w.ads.Listen("SpeedUp", [&] { ++w.paid; }, [&] { ++w.skipped; });
  LoadAds();
  AdsManagerScript::ShowRewardedAd("SpeedUp");
  // 30 s, about twice the time in which the card completed the ad in the test above.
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
