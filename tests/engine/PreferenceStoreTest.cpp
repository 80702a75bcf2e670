/*
 * Tests the preference store against real files in a fresh folder, and the log file after it. A
 * store keeps changes in memory until Save commits them, so most tests save, open a second store
 * on the same path and read back what really reached the disk. Staged files travel with the
 * entries of the same save and are written beside the database. The harder cases make trouble for
 * real: a rival SQLite connection, a child process that dies, and a file size limit that acts as a
 * full disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Log.h"
#include "engine/PreferenceStore.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <unistd.h>

#include "../support/TestFolder.h"

namespace fs = std::filesystem;

class PreferenceStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SetLogToStderr(false);
    file = dir / "prefs.sqlite";
  }
  ::TestFolder folder{"prefs"};
  // Refers into folder, which must therefore be declared before it.
  const fs::path& dir = folder.path();
  fs::path file;
};

TEST_F(PreferenceStoreTest, TypedValuesSurviveAReopen) {
  {
    engine::PreferenceStore p;
    ASSERT_TRUE(p.Open(file));
    p.SetInt("lv", 7);
    p.SetFloat("speed", 2.5f);
    p.SetString("coins", "123.45");
    p.SetString("gone", "x");
    p.DeleteKey("gone");
    EXPECT_TRUE(p.Save());
    // The store is destroyed at the end of this block, and that must not count as a save.
    p.SetInt("unsaved", 1);  // never saved: lost on purpose
  }
  engine::PreferenceStore p;
  ASSERT_TRUE(p.Open(file));
  EXPECT_EQ(p.GetInt("lv"), 7);
  EXPECT_FLOAT_EQ(p.GetFloat("speed"), 2.5f);
  EXPECT_EQ(p.GetString("coins"), "123.45");
  EXPECT_FALSE(p.HasKey("gone"));
  EXPECT_FALSE(p.HasKey("unsaved"));
}

TEST_F(PreferenceStoreTest, MissingOrOtherKindReadsAsTheDefault) {
  engine::PreferenceStore p;
  ASSERT_TRUE(p.Open(file));
  p.SetString("name", "ark");
  EXPECT_EQ(p.GetInt("nothing", 42), 42);
  // The key exists but holds a string: the default comes back, with no attempt to convert.
  EXPECT_EQ(p.GetInt("name", 5), 5);
  EXPECT_FLOAT_EQ(p.GetFloat("name", 1.5f), 1.5f);
  EXPECT_EQ(p.GetString("nothing", "def"), "def");
}

TEST_F(PreferenceStoreTest, GarbageFileIsMovedAsideAndDefaultsServe) {
  {
    // The inner block closes the stream, so the bytes are on disk before the store opens the file.
    std::ofstream out(file, std::ios::binary);
    out << "this is not a database at all, just some bytes that happen to be here";
  }
  engine::PreferenceStore p;
  ASSERT_TRUE(p.Open(file));
  EXPECT_EQ(p.GetInt("lv", 1), 1);
  EXPECT_TRUE(fs::exists(dir / "prefs.sqlite.bad"));
  p.SetInt("lv", 3);
  EXPECT_TRUE(p.Save());
  // Opened while p is still open, so the saved value must be visible to another connection
  // already.
  engine::PreferenceStore again;
  ASSERT_TRUE(again.Open(file));
  EXPECT_EQ(again.GetInt("lv"), 3);
}

TEST_F(PreferenceStoreTest, ABusyDatabaseIsKeptAndNothingIsSaved) {
  {
    engine::PreferenceStore p;
    ASSERT_TRUE(p.Open(file));
    p.SetInt("lv", 12);
    ASSERT_TRUE(p.Save());
  }
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // In WAL mode BEGIN EXCLUSIVE alone still lets others read; the exclusive locking mode keeps
  // them out as well. The UPDATE sets each value to itself, so no data changes.
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE prefs SET value = value;",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  {
    engine::PreferenceStore p;
    EXPECT_FALSE(p.Open(file));
    EXPECT_FALSE(p.IsOpen());
    p.SetInt("lv", 1);
    EXPECT_FALSE(p.Save());
  }
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // A busy database is not a damaged one: it must not be moved aside as garbage is, and the 12
  // saved earlier must still be there.
  EXPECT_FALSE(fs::exists(dir / "prefs.sqlite.bad"));
  engine::PreferenceStore p;
  ASSERT_TRUE(p.Open(file));
  EXPECT_EQ(p.GetInt("lv"), 12);
}

TEST_F(PreferenceStoreTest, AStagedFileCommitsWithTheEntriesAndAKilledWriteIsFinishedAtTheNextOpen) {
  const fs::path records = dir / "records.txt";
  // A child process commits twice and dies before the second file write is due.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  // The child leaves through _exit on every path, so it runs no destructors: the store is not
  // closed, and the test folder it shares with the parent is not removed.
  if (child == 0) {
    engine::PreferenceStore p;
    if (!p.Open(file)) _exit(1);
    p.SetInt("coins", 10);
    p.StageFile("records.txt", [] { return std::optional<std::string>("first"); });
    p.Save();
    p.SetInt("coins", 4);
    p.StageFile("records.txt", [] { return std::optional<std::string>("second"); });
    p.Save();
    _exit(0);  // no Close: as a kill would leave it
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  std::ifstream before(records);
  // The second save has committed its entries and text, but the file on disk still holds the first
  // text. The next Open must write the second, so that file and coins agree again.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(before), {}), "first");
  engine::PreferenceStore p;
  ASSERT_TRUE(p.Open(file));
  EXPECT_EQ(p.GetInt("coins"), 4);
  std::ifstream after(records);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(after), {}), "second");
}

TEST_F(PreferenceStoreTest, AFileThatDidNotChangeIsNotWritten) {
  engine::PreferenceStore p;
  ASSERT_TRUE(p.Open(file));
  int asked = 0;
  // An empty optional means the file has not changed. The function is asked once, nothing is
  // written, and the request still counts as done.
  p.StageFile("same.txt", [&] {
    ++asked;
    return std::optional<std::string>();
  });
  EXPECT_TRUE(p.SaveRequested());
  EXPECT_TRUE(p.Save());
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(fs::exists(dir / "same.txt"));
  EXPECT_FALSE(p.SaveRequested());
}

TEST(LogFile, RepeatsAreCountedAndTheFileIsRotatedAtItsLimit) {
  const ::TestFolder folder("log");
  const fs::path& dir = folder.path();
  engine::SetLogToStderr(false);
  engine::SetLogFile(dir / "log.txt");
  for (int i = 0; i < 100000; ++i) engine::Log("Level reward for level 7");
  engine::Log("done");
  auto read = [](const fs::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  // The first line is written at once and the other 99999 are counted; the count is written when a
  // different line arrives.
  EXPECT_EQ(read(dir / "log.txt"), "Level reward for level 7\n(the line above repeated 99999 more times)\ndone\n");
  // 999 letters and a digit make 1000 characters, so the loop writes about twice the limit. The
  // changing digit keeps neighbouring lines different, or they would be counted as repeats and
  // never fill the file.
  const std::string line(999, 'x');
  for (size_t i = 0; i < 2 * engine::kLogFileLimit / 1000; ++i) engine::Log(line + std::to_string(i % 10));
  EXPECT_LE(fs::file_size(dir / "log.txt"), engine::kLogFileLimit);
  EXPECT_LE(fs::file_size(dir / "log.txt.1"), engine::kLogFileLimit);
  engine::SetLogFile(dir / "log-unused.txt");
  engine::SetLogToStderr(true);
}

namespace {
// No file of this process grows past `bytes` while it lives: a full disk, for this process only.
class FileSizeLimit {
 public:
  // By default SIGXFSZ kills the process; ignored, it lets the write fail with an error the store
  // can handle. Only the soft limit is lowered, because a process may raise that again up to the
  // hard one without special rights.
  explicit FileSizeLimit(rlim_t bytes) {
    old_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit small = saved_;
    small.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &small);
  }
  // The limit goes back first, so the signal is still ignored while the small limit holds.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, old_);
  }

 private:
  rlimit saved_{};
  void (*old_)(int) = nullptr;
};
}  // namespace

TEST_F(PreferenceStoreTest, AFullDiskIsSaidAndEverythingWaitingIsSavedOnceThereIsRoom) {
  {
    engine::PreferenceStore p;
    ASSERT_TRUE(p.Open(file));
    p.SetInt("before", 1);
    ASSERT_TRUE(p.Save());
    {
      FileSizeLimit full(1);
      p.SetInt("first", 2);
      p.StageFile("Board.xml", [] { return std::optional<std::string>(std::string(30000, 'b')); });
      EXPECT_FALSE(p.Save());
      // A failed save leaves the store open with its changes in memory, and Saving reports the
      // trouble until a save succeeds.
      EXPECT_FALSE(p.Saving());
      EXPECT_TRUE(p.IsOpen());
      p.SetInt("second", 3);  // the next frame's change, while the disk is still full
      EXPECT_FALSE(p.Save());
      EXPECT_EQ(p.GetInt("first"), 2) << "kept in memory";
    }
    // The limit ended with the inner block. This one save must bring over both entries and the
    // staged file from the failed attempts.
    EXPECT_TRUE(p.Save());
    EXPECT_TRUE(p.Saving());
  }
  engine::PreferenceStore p;
  ASSERT_TRUE(p.Open(file));
  EXPECT_EQ(p.GetInt("before"), 1);
  EXPECT_EQ(p.GetInt("first"), 2);
  EXPECT_EQ(p.GetInt("second"), 3);
  std::error_code ec;
  // With an error code, a missing file gives the largest possible size instead of throwing, and so
  // fails the comparison.
  EXPECT_EQ(fs::file_size(dir / "Board.xml", ec), 30000u);
}

TEST_F(PreferenceStoreTest, TheLogStaysSmallOverManyCommitsOfFiles) {
  engine::PreferenceStore p;
  ASSERT_TRUE(p.Open(file));
  for (int i = 0; i < 200; ++i) {
    p.SetInt("n", i);
    // The letter changes with each round, so the file differs each time. 200 saves of 20000 bytes
    // are 4 MB of text, far above the 256 KB allowed below: the log has to reuse its space while
    // the store stays open.
    p.StageFile("Board.xml", [i] { return std::optional<std::string>(std::string(20000, static_cast<char>('a' + i % 26))); });
    ASSERT_TRUE(p.Save());
  }
  std::error_code ec;
  const auto wal = fs::file_size(file.string() + "-wal", ec);
  EXPECT_LT(wal, 256u * 1024) << "a log that grows with every action fills a small disk";
}
