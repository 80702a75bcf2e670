#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <system_error>

#include "GameReset.h"
#include "TestFolder.h"

// Every test starts as in a new process (the whole game state reset) and in a fresh temporary
// folder of its own as the working folder, so that neither state nor files left by one test
// reach the next, whatever the order.
namespace {

class FreshTestEnvironment : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    game::test::ResetWholeGame();
    std::error_code ec;
    home_ = std::filesystem::current_path(ec);
    folder_ = std::make_unique<::TestFolder>("cwd");
    std::filesystem::current_path(folder_->path(), ec);
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    std::error_code ec;
    std::filesystem::current_path(home_, ec);
    folder_.reset();
  }

  std::filesystem::path home_;
  std::unique_ptr<::TestFolder> folder_;
};

const bool kInstalled = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshTestEnvironment);
  return true;
}();

}  // namespace
