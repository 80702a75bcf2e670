#include <gtest/gtest.h>

#include "backend/null/NullAudio.h"

namespace backend {
namespace {

// A day of headless play makes millions of sound calls: the record keeps the latest only.
TEST(NullAudioTest, RecordKeepsTheLatestCallsWithinItsBound) {
  NullAudio audio;
  const int loop = audio.Play("music", 0.5f, true);
  for (size_t i = 0; i < NullAudio::kKeptCalls * 4; ++i) audio.Play("effect" + std::to_string(i % 7), 1.0f, false);
  audio.SetVolume(loop, 0.25f);
  ASSERT_EQ(audio.calls.size(), NullAudio::kKeptCalls);
  EXPECT_EQ(audio.calls.back().op, "volume");
  EXPECT_EQ(audio.calls.back().clip, "music");
  EXPECT_EQ(audio.calls.front().op, "play");
  // The voices themselves are not part of the record and stay.
  EXPECT_TRUE(audio.IsPlaying(loop));
  audio.Stop(loop);
  EXPECT_FALSE(audio.IsPlaying(loop));
  EXPECT_EQ(audio.calls.back().op, "stop");
}

}  // namespace
}  // namespace backend
