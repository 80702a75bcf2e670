/*
 * Checks the sound assets and the SDL audio player that plays them. The first two tests read the
 * WAV files directly and open no player; the fixture tests each open a player of their own, on the
 * dummy driver unless the environment names another. They follow a voice by the number Play
 * returns: zero or more addresses it in IsPlaying, Pause, Resume and Stop, while a negative number
 * means that nothing was started.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "backend/sdl/SdlAudio.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace {
// Every clip the sound service plays by name.
std::vector<std::string> ClipNames() {
  std::vector<std::string> names = {"bgm_Main", "bgm_SpeedUp", "bgm_Subble", "bgm_Rescue", "bgm_Capture",
                                    "effectPayCash", "effectOnRoad", "effectOnRoadReward", "effectMerge",
                                    "effectUnlock", "effectLevelUp", "effectLocationSwitch", "effectUIClick",
                                    "effectUIOpen", "effectUIQuit", "effectRewardClaim", "effectCurrencyExchange",
                                    "effectBallonShow", "effecBoxOpen", "taozhong", "special", "reng", "win", "lost",
                                    "click"};
  // Numbers run from 1 to 50 without zero padding, so the names go from AnimalSounds1 to
  // AnimalSounds50.
  for (int i = 1; i <= 50; ++i) names.push_back("AnimalSounds" + std::to_string(i));
  return names;
}

class SdlAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SetLogToStderr(false);
    // The final 0 keeps a driver already set in the environment. SDL reads the variable when its
    // audio starts, so it has to be in place before Open.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    audio_ = backend::SdlAudio::Open();
    // A skip here also keeps the test body from running, which is why the tests use audio_ without
    // a null check.
    if (!audio_) GTEST_SKIP() << "no sound device, not even the dummy one";
  }
  std::unique_ptr<backend::SdlAudio> audio_;
};
}  // namespace

TEST(SoundAssets, EveryClipTheGameNamesHasAFile) {
  const auto dir = engine::Resources::AssetsDir() / "sounds";
  // EXPECT goes on after a failure, so one run lists all the missing clips.
  for (const std::string& n : ClipNames()) EXPECT_TRUE(std::filesystem::is_regular_file(dir / (n + ".wav"))) << n;
}

// Music stored at another rate would be resampled whole at start: slow, and a large copy.
TEST(SoundAssets, MusicIsStoredAtTheDeviceRate) {
  for (const char* name : {"bgm_Main", "bgm_SpeedUp", "bgm_Subble", "bgm_Rescue", "bgm_Capture"}) {
    const auto file = engine::Resources::AssetsDir() / "sounds" / (std::string(name) + ".wav");
    SDL_AudioSpec format{};
    Uint8* buf = nullptr;
    Uint32 len = 0;
    ASSERT_TRUE(SDL_LoadWAV(file.c_str(), &format, &buf, &len)) << name;
    // Only the format is compared, so the samples are freed before the checks.
    SDL_FreeWAV(buf);
    EXPECT_EQ(format.freq, backend::SdlAudio::kRate) << name;
    EXPECT_EQ(format.channels, 1) << name;
  }
}

TEST_F(SdlAudioTest, PlaysStopsAndPausesVoices) {
  // The loop flag keeps the music from ending by itself, so a false IsPlaying below can come only
  // from Pause or Stop.
  const int music = audio_->Play("bgm_Main", 0.5f, true);
  ASSERT_GE(music, 0);
  EXPECT_TRUE(audio_->IsPlaying(music));
  audio_->Pause(music);
  EXPECT_FALSE(audio_->IsPlaying(music));
  audio_->Resume(music);
  EXPECT_TRUE(audio_->IsPlaying(music));
  const int click = audio_->Play("effectUIClick", 1.0f, false);
  EXPECT_NE(click, music);
  audio_->Stop(music);
  EXPECT_FALSE(audio_->IsPlaying(music));
  audio_->Stop(music);  // twice is harmless
}

TEST_F(SdlAudioTest, BackgroundPausesOnlyWhatPlaysAndResumesOnlyThat) {
  const int music = audio_->Play("bgm_Main", 1.0f, true);
  const int other = audio_->Play("bgm_SpeedUp", 1.0f, true);
  audio_->Pause(other);  // the game paused this one itself
  audio_->SetBackground(true);
  EXPECT_FALSE(audio_->IsPlaying(music));
  // Resuming everything that stands still would wake the other voice too and fail the last check.
  audio_->SetBackground(false);
  EXPECT_TRUE(audio_->IsPlaying(music));
  EXPECT_FALSE(audio_->IsPlaying(other));
}

TEST_F(SdlAudioTest, MissingOrEscapingClipsStaySilent) {
  EXPECT_LT(audio_->Play("noSuchClip", 1.0f, false), 0);
  // A name that climbs out of the sounds folder is refused just like an unknown one.
  EXPECT_LT(audio_->Play("../../etc/passwd", 1.0f, false), 0);
  EXPECT_LT(audio_->Play("", 1.0f, false), 0);
  EXPECT_FALSE(audio_->IsPlaying(12345));
  audio_->SetVolume(12345, 0.5f);  // an unknown voice is ignored
}

TEST_F(SdlAudioTest, OneShotsEndAndTooManyAtOnceAreRefused) {
  const int click = audio_->Play("effectUIClick", 1.0f, false);  // a tenth of a second
  ASSERT_GE(click, 0);
  // Waits at most 100 times 20 ms, two seconds, and leaves early once the voice ends; the check
  // after it catches a voice that never does.
  for (int i = 0; i < 100 && audio_->IsPlaying(click); ++i) SDL_Delay(20);
  EXPECT_FALSE(audio_->IsPlaying(click));
  int accepted = 0;
  // Looped clips hold on to their voices and the click has already given its own back, so of
  // kMaxVoices + 5 requests exactly the last five must be refused.
  for (int i = 0; i < backend::SdlAudio::kMaxVoices + 5; ++i) accepted += audio_->Play("bgm_Main", 0.1f, true) >= 0;
  EXPECT_EQ(accepted, backend::SdlAudio::kMaxVoices);
}
