#pragma once
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "game/ads/AdsManagerBuilder.h"
#include "game/ads/AdsManagerScript.h"
#include "game/ads/InterstitialPacing.h"
#include "game/ads/KestroAdsScript.h"
#include "game/flow/CarGameManager.h"
#include "game/state/GameFlags.h"
#include "game/state/SessionCounters.h"
#include "platform/AdNetwork.h"
#include "platform/Tracking.h"
#include "../state/StateTestEnv.h"

namespace game::test {

// The ad manager alone, built into a scene of its own as the launcher builds it, on a fresh
// data folder; both ad stand-ins start with no ad loaded and a one-second load time.
class AdsTestEnv : public StateTestEnv {
 protected:
  using Net = platform::AdNetwork;

  void SetUp() override {
    StateTestEnv::SetUp();
    auto& e = engine::Engine::Instance();
    e.Reset();
    e.SetBackend(nullptr);
    e.SetAudio(nullptr);
    Net::Instance().Reset();
    Net::Instance().loadSeconds = Net::Placements().loadSeconds = 1;
    Net::cardCompletes = false;
    platform::Tracking::Instance().Clear();
    GameFlags::isAd = false;
    InterstitialPacing::openNum = 0;
    InterstitialPacing::needOpenNum = 5;
    SessionCounters::Get().showInterstitialNum = 0;
    e.RegisterScene("AdsTest", [](engine::Scene& s) { BuildAdsManager(s); });
    e.RegisterScene("Other", [](engine::Scene&) {});
    e.LoadScene("AdsTest");
    Frames(1);
  }

  void TearDown() override {
    engine::Engine::Instance().Reset();
    Net::Instance().Reset();
    Net::cardCompletes = true;
    StateTestEnv::TearDown();
  }

  // Frames of 1/60 s; the ad stand-ins load with them, as in the app.
  static void Frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) {
      Net::Tick(dt);
      engine::Engine::Instance().Step(dt);
    }
  }
  static void LoadAds() { Frames(70); }
  static int Tracked(const std::string& name) { return platform::Tracking::Instance().Count(name); }
};

}  // namespace game::test
