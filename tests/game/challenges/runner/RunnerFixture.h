#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../../MainSceneFixture.h"
#include "engine/Engine.h"
#include "engine/PreferenceStore.h"
#include "game/challenges/runner/Gamemanager.h"
#include "game/challenges/runner/RunnerEntry.h"
#include "game/challenges/runner/RunnerSceneBuilder.h"
#include "game/challenges/runner/mainplayer.h"
#include "game/challenges/runner/taptooostart.h"
#include "game/state/Purse.h"
#include "platform/AdNetwork.h"
#include "platform/Tracking.h"

namespace game::runner::test {

// The runner scene entered from a started main scene, with the shipped tables. By default the
// first-run guide is already seen, so the start screen waits for its tap.
class RunnerFixture : public game::test::MainSceneFixture {
 protected:
  bool UseShippedTables() const override { return true; }

  void SetUp() override {
    MainSceneFixture::SetUp();
    engine::PlayerPrefs::SetInt("newplay", 1);
    platform::Tracking::Instance().Clear();
  }
  void TearDown() override {
    platform::AdNetwork::Instance().Reset();
    MainSceneFixture::TearDown();
  }

  // Enters the runner scene (a rewarded ad always ready) and runs its first frames.
  void EnterRunner() {
    if (!CarGameManager::Instance()) StartMainScene();
    platform::AdNetwork::Instance().SetReadyOverride(true);
    engine::Engine::Instance().LoadScene(kRunnerSceneName);
    Frames(2);
    ASSERT_NE(Gamemanager::Instance(), nullptr) << "the runner scene did not load";
  }

  // A paid retry carrying `carried` into the run, which then starts by itself.
  static void Retry(float carried) {
    engine::PlayerPrefs::SetInt("again", 1);
    engine::PlayerPrefs::SetFloat("value", carried);
  }
  // Plays the run to its result without steering.
  void RideHome() {
    ASSERT_TRUE(RunUntil([&] { return Player().result() != mainplayer::Result::None; }, 120)) << "no result";
  }
  double Diamonds() const { return Purse::Get().diamond.number * std::pow(1000.0, Purse::Get().diamond.units); }
  bool Shown(const std::string& name) {
    engine::Node* n = engine::Engine::Instance().Find(name);
    return n && n->activeInHierarchy();
  }
  RunnerCourse& Course() { return Gamemanager::Instance()->course; }
  mainplayer& Player() { return *mainplayer::Instance(); }
  taptooostart& Start() { return *taptooostart::Instance(); }
  // Runs frames until `done` holds, at most `seconds` of game time.
  template <class Pred>
  bool RunUntil(Pred done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (done()) return true;
      Frames(1);
    }
    return done();
  }
  void AnswerAd(bool complete) {
    auto* ads = platform::AdNetwork::Showing();
    ASSERT_NE(ads, nullptr) << "no ad is showing";
    ads->Finish(complete ? platform::AdNetwork::Outcome::Completed : platform::AdNetwork::Outcome::Skipped);
    Frames(1);
  }
};

}  // namespace game::runner::test
