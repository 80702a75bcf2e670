/*
 * Drives the sound manager and judges it by the record of the sound output, where a call keeps its
 * op, clip, loop flag and volume. The fixture puts a manager with a looping source into the empty
 * scene, and its helpers turn the record into strings or counts. Two saved settings, SoundMusic
 * and SoundEffect, and the static ad flag decide what is heard, so a test sets them before the
 * call it checks. The record grows through a test and is cleared where just the later calls
 * matter.
 */
#include <functional>
#include <string>
#include <vector>

#include "PresentationTestEnv.h"
#include "engine/AudioSource.h"
#include "game/flow/CarGameManager.h"
#include "game/presentation/SoundManager.h"
#include "game/state/GameFlags.h"
#include "game/state/ManagerUserInfo.h"

namespace game::test {
namespace {

class SoundManagerTest : public PresentationTestEnv {
 protected:
  // The base set-up comes first because it builds the engine and the scene. The ad flag is static
  // and outlives a test, so it is cleared on both sides.
  void SetUp() override {
    PresentationTestEnv::SetUp();
    GameFlags::isAd = false;
  }
  void TearDown() override {
    GameFlags::isAd = false;
    PresentationTestEnv::TearDown();
  }

  // The source goes on before the manager, whose bgm is already set when AddComponent returns. The
  // loop flag set here is the one the first test looks for in the recorded play call.
  static SoundManager* AddManager(engine::Scene& scene) {
    engine::Node* node = scene.AddRoot("SoundManager");
    node->AddComponent<engine::AudioSource>()->loop = true;
    return node->AddComponent<SoundManager>();
  }

  // Joins op and clip, as in "play bgm_Main", so that a whole sequence can be compared in order.
  // Volume and loop are left out and have to be read from the record itself.
  std::vector<std::string> Calls() const {
    std::vector<std::string> out;
    for (const auto& c : audio.calls) out.push_back(c.op + " " + c.clip);
    return out;
  }
  int Plays(const std::string& clip) const {
    int n = 0;
    for (const auto& c : audio.calls) n += c.op == "play" && c.clip == clip;
    return n;
  }
};

TEST_F(SoundManagerTest, CategoriesSwitchTheClipAndARepeatRestartsIt) {
  SoundManager* sound = AddManager(S());
  EXPECT_EQ(sound->mCate, BGMCate::Main);
  EXPECT_EQ(sound->bgm->clip, "bgm_Main");

  // The manager already holds the main clip at this point, yet nothing has been recorded: the list
  // below starts with the play made by this call.
  sound->PlayBGM(BGMCate::Main);  // the main scene starting
  sound->PlayBGM(BGMCate::SpeedUp);
  EXPECT_EQ(sound->mCate, BGMCate::SpeedUp);
  EXPECT_TRUE(sound->bgm->isPlaying());
  sound->PlayBGM(BGMCate::SpeedUp);
  // Three requests give five records. The first has nothing to stop; the other two stop the
  // running clip before they play, even when the category stays the same.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"play bgm_Main", "stop bgm_Main", "play bgm_SpeedUp",
                                               "stop bgm_SpeedUp", "play bgm_SpeedUp"}));
  EXPECT_TRUE(audio.calls.back().loop);

  // The values 7 and -1 are expected to give the main music, just as 0 does.
  const std::vector<std::pair<int, std::string>> clips = {
      {0, "bgm_Main"}, {1, "bgm_SpeedUp"}, {2, "bgm_Subble"}, {3, "bgm_Rescue"}, {4, "bgm_Capture"}, {7, "bgm_Main"}, {-1, "bgm_Main"}};
  for (const auto& [value, clip] : clips) {
    sound->PlayBGM(static_cast<BGMCate>(value));
    EXPECT_EQ(sound->bgm->clip, clip) << value;
    EXPECT_EQ(audio.calls.back().op + " " + audio.calls.back().clip, "play " + clip) << value;
  }
}

TEST_F(SoundManagerTest, MusicOffKeepsTheCategoryUntilMusicComesBack) {
  SoundManager* sound = AddManager(S());
  sound->PlayBGM(BGMCate::Main);
  ManagerUserInfo::SetDataByKey("SoundMusic", 0);
  sound->SoundBGM();  // the settings switch
  EXPECT_FALSE(sound->bgm->isPlaying());
  audio.calls.clear();

  // The request is dropped, not remembered: mCate stays Main, so the music that comes back below
  // is bgm_Main and not bgm_SpeedUp.
  sound->PlayBGM(BGMCate::SpeedUp);  // a speed grant while music is off
  EXPECT_EQ(sound->mCate, BGMCate::Main);
  EXPECT_TRUE(audio.calls.empty());

  ManagerUserInfo::SetDataByKey("SoundMusic", 1);
  sound->SoundBGM();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"play bgm_Main"}));
  EXPECT_TRUE(sound->bgm->isPlaying());
}

TEST_F(SoundManagerTest, StopAndPauseTheMusicSource) {
  SoundManager* sound = AddManager(S());
  sound->StopBGM();  // nothing playing: nothing to stop
  EXPECT_TRUE(audio.calls.empty());
  sound->PlayBGM(BGMCate::Main);
  sound->PauseBGM();
  EXPECT_FALSE(sound->bgm->isPlaying());
  sound->PlayBGM(sound->mCate);  // after an ad: the current music from its start
  EXPECT_TRUE(sound->bgm->isPlaying());
  sound->StopBGM();
  EXPECT_FALSE(sound->bgm->isPlaying());
  // The paused source still gets a stop before its second play, so the clip restarts instead of
  // resuming. The StopBGM made before any music left no record.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"play bgm_Main", "pause bgm_Main", "stop bgm_Main", "play bgm_Main",
                                               "stop bgm_Main"}));
}

struct Effect {
  const char* name;
  std::function<void(SoundManager&)> play;
  std::string clip;
  bool silentDuringAd;
};

// Built at first use and kept for the run. Clip names are compared letter for letter. The
// PlayUIQuit row ignores its argument, because the static call finds the manager through the
// instance.
const std::vector<Effect>& Effects() {
  static const std::vector<Effect> effects = {
      {"SoundPayCash", [](SoundManager& s) { s.SoundPayCash(); }, "effectPayCash", true},
      {"SoundOnRoad", [](SoundManager& s) { s.SoundOnRoad(); }, "effectOnRoad", true},
      {"SoundOnRoadReward", [](SoundManager& s) { s.SoundOnRoadReward(); }, "effectOnRoadReward", true},
      {"SoundBoxOpen", [](SoundManager& s) { s.SoundBoxOpen(); }, "effecBoxOpen", true},
      {"SoundMerge(false)", [](SoundManager& s) { s.SoundMerge(false); }, "effectMerge", false},
      {"SoundMerge(true)", [](SoundManager& s) { s.SoundMerge(true); }, "effectUnlock", false},
      {"SoundLevelUp", [](SoundManager& s) { s.SoundLevelUp(); }, "effectLevelUp", false},
      {"SoundLocationSwitch", [](SoundManager& s) { s.SoundLocationSwitch(); }, "effectLocationSwitch", false},
      {"SoundUIClick", [](SoundManager& s) { s.SoundUIClick(); }, "effectUIClick", false},
      {"SoundUIOpen", [](SoundManager& s) { s.SoundUIOpen(); }, "effectUIOpen", false},
      {"SoundUIQuit", [](SoundManager& s) { s.SoundUIQuit(); }, "effectUIQuit", false},
      {"PlayUIQuit", [](SoundManager&) { SoundManager::PlayUIQuit(); }, "effectUIQuit", false},
      {"SoundRewardClaim", [](SoundManager& s) { s.SoundRewardClaim(); }, "effectRewardClaim", false},
      {"SoundCurrencyExchange", [](SoundManager& s) { s.SoundCurrencyExchange(); }, "effectCurrencyExchange", false},
      {"SoundBalloonShow", [](SoundManager& s) { s.SoundBalloonShow(); }, "effectBallonShow", false},
      {"SoundAnimal(1)", [](SoundManager& s) { s.SoundAnimal(1); }, "AnimalSounds1", false},
      {"SoundAnimal(50)", [](SoundManager& s) { s.SoundAnimal(50); }, "AnimalSounds50", false},
      {"SoundLassoCatch", [](SoundManager& s) { s.SoundLassoCatch(); }, "taozhong", false},
      {"SoundSpecialCatch", [](SoundManager& s) { s.SoundSpecialCatch(); }, "special", false},
      {"SoundLassoThrow", [](SoundManager& s) { s.SoundLassoThrow(); }, "reng", false},
      {"Soundwin", [](SoundManager& s) { s.Soundwin(); }, "win", false},
      {"Soundlost", [](SoundManager& s) { s.Soundlost(); }, "lost", false},
  };
  return effects;
}

TEST_F(SoundManagerTest, EffectsPlayOnceByNameAndFollowTheirGates) {
  SoundManager* sound = AddManager(S());
  for (const Effect& effect : Effects()) {
    SCOPED_TRACE(effect.name);
    // A row runs three times: effects on, effects on during an ad, and effects off without an ad.
    // Clearing the record before each run ties the counts to that one call.
    audio.calls.clear();
    GameFlags::isAd = false;
    ManagerUserInfo::SetDataByKey("SoundEffect", 1);
    effect.play(*sound);
    EXPECT_EQ(Plays(effect.clip), 1);
    EXPECT_FALSE(audio.calls.back().loop);

    audio.calls.clear();
    GameFlags::isAd = true;
    effect.play(*sound);
    EXPECT_EQ(Plays(effect.clip), effect.silentDuringAd ? 0 : 1);

    audio.calls.clear();
    GameFlags::isAd = false;
    ManagerUserInfo::SetDataByKey("SoundEffect", 0);
    effect.play(*sound);
    // An empty record also rules out a volume change, which matters for the effects that duck the
    // music.
    EXPECT_TRUE(audio.calls.empty());
  }
}

TEST_F(SoundManagerTest, AnimalLevelWithoutAVoiceIsSilent) {
  SoundManager* sound = AddManager(S());
  // Levels 0 and 51 lie one step outside the voices 1 and 50 that the effects table plays.
  sound->SoundAnimal(0);
  sound->SoundAnimal(51);
  EXPECT_TRUE(audio.calls.empty());
  EXPECT_NE(LogText().find("no animal sound for level 51"), std::string::npos);
}

TEST_F(SoundManagerTest, WinDucksTheMusicForTwoSeconds) {
  SoundManager* sound = AddManager(S());
  sound->PlayBGM(BGMCate::SubbleUpAnimal);
  sound->Soundwin();
  EXPECT_FLOAT_EQ(sound->bgm->volume(), 0.2f);
  Frames(60);  // one second
  EXPECT_FLOAT_EQ(sound->bgm->volume(), 0.2f);
  // The 60 frames before and these 70 make 130 / 60, about 2.17 seconds, which is just past the
  // two seconds of the duck.
  Frames(70);
  EXPECT_FLOAT_EQ(sound->bgm->volume(), 1.0f);
  EXPECT_FLOAT_EQ(audio.calls.back().volume, 1.0f);
  EXPECT_EQ(audio.calls.back().op, "volume");

  // With effects off there is no clip to make room for, so the music must keep its full volume.
  ManagerUserInfo::SetDataByKey("SoundEffect", 0);
  sound->Soundlost();
  EXPECT_FLOAT_EQ(sound->bgm->volume(), 1.0f);
  EXPECT_EQ(Plays("lost"), 0);
}

TEST_F(SoundManagerTest, OneManagerSurvivesSceneLoads) {
  EXPECT_EQ(SoundManager::Instance(), nullptr);
  SoundManager::PlayUIQuit();  // no manager yet: nothing happens
  EXPECT_TRUE(audio.calls.empty());

  SoundManager* first = AddManager(S());
  first->PlayBGM(BGMCate::SpeedUp);
  // The next scene adds a manager of its own, so two compete after the load. The first has to stay
  // the instance, with its category and its playing music untouched.
  E().RegisterScene("Next", [](engine::Scene& scene) { AddManager(scene); });
  E().LoadScene("Next");
  Frames(1);

  EXPECT_EQ(SoundManager::Instance(), first);
  EXPECT_EQ(first->mCate, BGMCate::SpeedUp);
  EXPECT_TRUE(first->bgm->isPlaying());
  int managers = 0;
  for (engine::Scene* scene : E().scenes()) {
    std::vector<SoundManager*> found;
    scene->root()->GetComponentsInChildren(found, true);
    // A manager whose node is already marked destroyed may still be found in the tree, so it adds
    // 0 and the sum is the number of living ones.
    for (SoundManager* s : found) managers += s->node()->destroyed() ? 0 : 1;
  }
  EXPECT_EQ(managers, 1);

  E().Reset();
  EXPECT_EQ(SoundManager::Instance(), nullptr);
}

TEST_F(SoundManagerTest, AManagerWithoutASourceGetsOne) {
  SoundManager* sound = S().AddRoot("bare")->AddComponent<SoundManager>();
  ASSERT_NE(sound->bgm, nullptr);
  sound->PlayBGM(BGMCate::Main);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"play bgm_Main"}));
}

}  // namespace
}  // namespace game::test
