/*
 * Builds a native ad card and checks that it stays hidden until an ad has loaded, then copies that
 * ad's texts, picture and rating. Filling consumes the load, so the card changes again only after
 * another one.
 */
#include <gtest/gtest.h>

#include "AdsTestEnv.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/NativeAds.h"

namespace game::test {
namespace {

class NativeAdsTest : public AdsTestEnv {
 protected:
  NativeAds* BuildCard() {
    engine::Engine::BuildScope scope;  // wired before it wakes, as in a scene builder
    engine::Scene* s = engine::Engine::Instance().GetScene("AdsTest");
    engine::Node* canvas = s->AddRoot("Canvas", true);
    return BuildNativeAdCard(canvas)->GetComponent<NativeAds>();
  }
};

TEST_F(NativeAdsTest, TheCardIsFilledOncePerLoad) {
  NativeAds* card = BuildCard();
  Frames(1);
  EXPECT_FALSE(card->rootTrans->activeSelf()) << "hidden until an ad is loaded";
  Frames(70);
  ASSERT_TRUE(card->rootTrans->activeSelf());
  const auto& ad = Net::Instance().nativeAd();
  EXPECT_EQ(card->t_title->text(), ad.headline);
  EXPECT_EQ(card->t_install->text(), ad.callToAction);
  EXPECT_EQ(card->img_mainAds->sprite, ad.imageTextures.front());
  // The rating is out of five, so 4 stars would fill 0.8 of the bar.
  EXPECT_FLOAT_EQ(card->rateMat->fillAmount, static_cast<float>(ad.starRating / 5));
  EXPECT_EQ(Net::Instance().nativeClickable(), card->img_mainAds->node());
  EXPECT_FALSE(Net::Instance().IsNativeAdLoaded()) << "the load is used up";

  // A marker text: any further fill would overwrite it with the headline, so its survival proves
  // that none happened.
  card->t_title->SetText("seen");
  Frames(70);
  EXPECT_EQ(card->t_title->text(), "seen") << "no second fill without a second load";
  Net::Instance().LoadNativeAd();
  Frames(70);
  EXPECT_EQ(card->t_title->text(), ad.headline);
}

}  // namespace
}  // namespace game::test
