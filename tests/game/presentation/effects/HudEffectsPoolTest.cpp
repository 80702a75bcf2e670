/*
 * Follows pooled HUD effects from creation until their objects are parked again. One test repeats
 * the lap effect and expects no new nodes; the other counts the callbacks of a coin fly-out. Both
 * wait until the effects have ended, since objects are parked only then.
 */
#include "../../flow/hud/HudFixture.h"
#include "engine/ui/Text.h"
#include "game/presentation/effects/EffectsPool.h"
#include "game/presentation/effects/FlyCoins.h"
#include "game/presentation/effects/PoolEnums.h"

namespace game::test {
namespace {

using HudEffectsPoolTest = HudFixture;

TEST_F(HudEffectsPoolTest, TheLapEffectHandsItsObjectsBackAndReusesThem) {
  EffectsPool* pool = EffectsPool::Instance();
  ASSERT_NE(pool, nullptr);
  engine::Node* runner = MainScene().AddRoot("TestRunner");
  pool->CreateCoinEffect("+12", runner);
  Frames(1);
  engine::Node* gain = Hud().EffectLayer->FindDeep(PoolEnums::GetPoolKey(PoolEnums::FloatGain));
  ASSERT_NE(gain, nullptr);
  EXPECT_EQ(gain->GetComponentInChildren<engine::Text>()->text(), "+12");
  Wait(1.7f);  // the burst at the counter lasts a second after the coin lands
  EXPECT_EQ(pool->parked(PoolEnums::Animal_Num), 1);
  EXPECT_EQ(pool->parked(PoolEnums::Animal_Baodian), 1);
  EXPECT_EQ(pool->parked(PoolEnums::FloatGain), 1);

  // Taken once everything is parked, so a second run that reuses those objects leaves the number
  // unchanged.
  const int objects = pool->node()->childCount();
  pool->CreateCoinEffect("+13", runner);
  Wait(1.7f);  // the burst at the counter lasts a second after the coin lands
  EXPECT_EQ(pool->node()->childCount(), objects);  // nothing new was built
  EXPECT_EQ(pool->parked(PoolEnums::FloatGain), 1);
}

TEST_F(HudEffectsPoolTest, AFlyOutLandsEveryCoinAndReportsTheFirstAndTheLast) {
  engine::Node* holder = Hud().EffectLayer->AddUIChild("TestFly");
  auto* fly = holder->AddComponent<FlyCoins>();
  int rolled = 0, shakes = 0, completed = 0;
  fly->rollingText = [&]() { ++rolled; };
  fly->shakeEvents = [&]() { ++shakes; };
  // Four coins should give four shakes, one for each landing, but only one roll of the counter
  // text and one completion call.
  fly->InstanceFxCoins({0, -300, 0}, {0, 500, 0}, 4, [&]() { ++completed; });
  // Early enough that no coin has landed yet, so a shake fired at launch would be caught.
  Wait(0.3f);
  EXPECT_EQ(shakes, 0);
  Wait(2.0f);
  EXPECT_EQ(rolled, 1);
  EXPECT_EQ(shakes, 4);
  EXPECT_EQ(completed, 1);
  EffectsPool* pool = EffectsPool::Instance();
  // The four coins and one of each particle effect have to be parked again, so none is lost on the
  // way.
  EXPECT_EQ(pool->parked(PoolEnums::Fx_item_coins), 4);
  EXPECT_EQ(pool->parked(PoolEnums::Particle_Boom), 1);
  EXPECT_EQ(pool->parked(PoolEnums::Particle_Move), 1);
  EXPECT_EQ(pool->parked(PoolEnums::Particle_GoldFlash), 1);
}

}  // namespace
}  // namespace game::test
