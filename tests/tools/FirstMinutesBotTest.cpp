// The first-minutes bot plays the real game from a fresh start: it must get through the lessons
// (their mask takes every touch but the one the hand shows) to measure anything.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "../support/TestFolder.h"

namespace {

TEST(FirstMinutesBot, PlaysThroughTheLessonsIntoTheFirstLevels) {
  TestFolder folder("bot");
  const std::string command = "python3 \"" TINYARK_SOURCE_DIR "/tools/first_minutes_bot.py\" --binary \"" TINYARK_BINARY
                              "\" --minutes 1 --seed 7 --data-dir \"" + (folder / "data").string() + "\" 2>&1";
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  char buffer[4096];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  const int status = pclose(pipe);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
  // The lessons end with the first merges and a runner; a minute of play goes on from there.
  for (const char* reached : {"animal level 3", "animal level 4", "player level 2"})
    EXPECT_NE(output.find(reached), std::string::npos) << reached << "\n" << output;
}

}  // namespace
