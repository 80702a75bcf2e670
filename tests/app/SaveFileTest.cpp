/*
 * Exports a save from a played data folder, imports it again through the command line and the
 * settings panel, and checks what the folder holds afterwards. The fixture plays and exports once
 * per test, so its tests start from the same kind of folder and text. Success is judged by
 * comparing the `state` JSON that a replayed script prints, refusal by comparing the folder's
 * files byte for byte before and after. The last test runs no binary: it sends a PreferenceStore
 * through SaveArchive::Write and Read in-process.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/file.h>

#include <map>

#include "BinaryRun.h"
#include "engine/PreferenceStore.h"
#include "game/state/SaveArchive.h"

namespace app::test {
namespace {

using nlohmann::json;

// Every file of the folder with its bytes, but the log, which refusals write to.
std::map<std::string, std::string> Contents(const fs::path& dir) {
  // The iterator promises no order, so the files go into a map sorted by name and two snapshots
  // compare with ==. Subfolders are not entered.
  std::map<std::string, std::string> out;
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (name != "log.txt" && e.is_regular_file()) out[name] = Slurp(e.path());
  }
  return out;
}

// The body with a checksum line that matches it, as a careful forger would write.
std::string Signed(const std::string& body) {
  // Eight zero-padded hex digits: a sum of 0x1a2b is written as 00001a2b. The sum covers the body
  // up to and including its last line break.
  char crc[16];
  std::snprintf(crc, sizeof crc, "%08x", game::SaveArchive::Crc32(body));
  return body + "crc32 " + crc + "\n";
}

// Searches from the end, so an earlier "crc32 " inside a value would not cut the body short. With
// no checksum line, npos makes substr return the whole text.
std::string Body(const std::string& file) { return file.substr(0, file.rfind("crc32 ")); }

// Changes the first match and returns the text as it was when there is none. The edited cases
// below therefore depend on the played save containing the text they look for.
std::string Replace(std::string s, const std::string& from, const std::string& to) {
  const auto at = s.find(from);
  return at == std::string::npos ? s : s.replace(at, from.size(), to);
}

class SaveFile : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "tinyark-savefile-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    // The play has to finish before the export, because file_ must describe the same game that
    // played_ holds when a test starts.
    played_ = MakePlayedFolder(root_);
    // Some play beyond the start: purchases, a merge, a runner.
    RunBinary(played_,
              "frames 3\npress mainShopBuyBtn\npress mainShopBuyBtn\nframes 30\ndrag slot:1 slot:2\nframes 30\n"
              "press UnlockClose\nframes 3\ndrag slot:0 planet\nwait 5\nquit\n",
              root_ / "play");
    const BinaryRun r = RunWithArgs({"--data-dir", played_.string(), "--export-save", (root_ / "save.txt").string()}, root_ / "x");
    ASSERT_EQ(r.status, 0) << r.err;
    file_ = Slurp(root_ / "save.txt");
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path root_, played_;
  std::string file_;
};

TEST_F(SaveFile, ExportThenImportOnAFreshFolderGivesTheSameState) {
  // The test never creates this folder; the import is the first to use it.
  const fs::path fresh = root_ / "fresh";
  const BinaryRun imp = RunWithArgs({"--data-dir", fresh.string(), "--import-save", (root_ / "save.txt").string()}, root_ / "i");
  ASSERT_EQ(imp.status, 0) << imp.err;
  const std::string script = "frames 30\nstate\nquit\n";
  const BinaryRun a = RunBinary(played_, script, root_ / "ra");
  const BinaryRun b = RunBinary(fresh, script, root_ / "rb");
  ASSERT_EQ(a.states.size(), 1u) << a.err;
  ASSERT_EQ(b.states.size(), 1u) << b.err;
  // Equal states alone would also pass if both games were stuck in the prelude, so the scene is
  // checked first.
  EXPECT_EQ(a.states[0]["scenes"][0], "mainScene");
  EXPECT_EQ(a.states[0], b.states[0]);
  // The played game had moved on from the start: a runner and a merged animal.
  EXPECT_GE(a.states[0]["roleNum"].get<int>(), 1) << a.states[0].dump();
  EXPECT_EQ(b.states[0]["blocks"], a.states[0]["blocks"]);

  // The game the import replaced is kept aside, and imports back.
  std::vector<fs::path> aside;
  // rfind with position 0 can match at the start of the name and nowhere else, which makes it a
  // prefix test.
  for (const auto& e : fs::directory_iterator(fresh))
    if (e.path().filename().string().rfind("before-import-", 0) == 0) aside.push_back(e.path());
  // Looked up before the second import, which could add a file of its own. Even a folder with no
  // game yet leaves one behind.
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(RunWithArgs({"--data-dir", fresh.string(), "--import-save", aside[0].string()}, root_ / "i2").status, 0);
  const BinaryRun back = RunBinary(fresh, script, root_ / "rc");
  ASSERT_EQ(back.states.size(), 1u) << back.err;
  // The replaced game had never passed the prelude, so going back to it shows the prelude again.
  EXPECT_EQ(back.states[0]["scenes"][0], "Prelude");
}

TEST_F(SaveFile, ADamagedForeignOrNewerFileIsRefusedAndChangesNothing) {
  const std::string body = Body(file_);
  // Edits without a new checksum must be stopped by the checksum. Edits passed through Signed get
  // past it and reach the line checks. The count-wrong case puts a 1 before what follows `end `,
  // so 57 would become 157.
  const struct {
    const char* name;
    std::string content;  // nullopt-like: "-" means no file at all
    const char* message;
  } cases[] = {
      {"truncated-half", file_.substr(0, file_.size() / 2), "cut short"},
      {"truncated-before-checksum", body, "cut short"},
      {"last-byte-missing", file_.substr(0, file_.size() - 1), "cut short"},
      {"value-edited", Replace(file_, "pref i CoinsUnit 1", "pref i CoinsUnit 9"), "checksum"},
      {"checksum-edited", body + "crc32 0000zz00\n", "checksum"},
      {"newer-format", Signed(Replace(body, "TinyArkSave 1", "TinyArkSave 2")), "newer Tiny Ark"},
      {"not-a-save", "hello, world\n", "not a Tiny Ark save"},
      {"empty", "", "not a Tiny Ark save"},
      {"count-wrong", Signed(Replace(body, "\nend ", "\nend 1")), "damaged at line"},
      {"unknown-line", Signed(Replace(body, "\nend ", "\nrm -rf / now\nend ")), "damaged at line"},
      {"unknown-record", Signed(Replace(body, "record TaskInfoXML", "record Passwords")), "damaged at line"},
      {"record-not-xml", Signed(Replace(body, "record TaskInfoXML <TaskInfo>", "record TaskInfoXML <TaskInfo")),
       "damaged at line"},
      {"record-wrong-root", Signed(Replace(body, "record TaskInfoXML <TaskInfo>", "record TaskInfoXML <BlockInfo>")),
       "damaged at line"},
      {"int-out-of-range", Signed(Replace(body, "pref i CoinsUnit 1", "pref i CoinsUnit 99999999999")), "damaged at line"},
      {"bad-escape", Signed(Replace(body, "pref s Coins ", "pref s Coins %G")), "damaged at line"},
      {"duplicate-key", Signed(Replace(body, "\nend ", "\npref i CoinsUnit 5\nend ")), "damaged at line"},
      {"missing", "-", "cannot read"},
  };
  // Taken once for the whole table, so a change left by one case also fails the cases after it.
  const auto before = Contents(played_);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = root_ / (std::string(c.name) + ".txt");
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // binary reads them. The "empty" case still creates a file, of zero bytes, unlike "missing".
    if (c.content != "-") std::ofstream(file, std::ios::binary) << c.content;
    const BinaryRun r = RunWithArgs({"--data-dir", played_.string(), "--import-save", file.string()}, root_ / c.name);
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("nothing was changed"), std::string::npos) << r.err;
    EXPECT_EQ(Contents(played_), before);
  }
}

TEST_F(SaveFile, AnImportWaitsForTheRunningGameToClose) {
  // The game holds the folder's lock while it runs; an import beside it would be overwritten.
  const fs::path lock = played_ / "tinyark.lock";
  // O_CLOEXEC keeps the descriptor out of the child, which would otherwise inherit the lock along
  // with it.
  const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
  // Taken after the open above, which may itself add tinyark.lock to the folder.
  const auto before = Contents(played_);
  const BinaryRun r = RunWithArgs({"--data-dir", played_.string(), "--import-save", (root_ / "save.txt").string()}, root_ / "l");
  ::close(fd);
  EXPECT_EQ(r.status, 2) << r.err;
  EXPECT_NE(r.err.find("close it first"), std::string::npos) << r.err;
  EXPECT_EQ(Contents(played_), before);
}

// The settings panel: export, a declined and an accepted import, and a damaged file refused.
TEST_F(SaveFile, TheSettingsPanelExportsAndImportsAfterAConfirmation) {
  const std::string script =
      "frames 30\nstate\npress BtnSettings\nframes 3\npress BtnExportSave\nframes 3\ntexts\npress BtnSettings\n"
      "press mainShopBuyBtn\nframes 5\nstate\n"
      "press BtnSettings\nframes 3\npress BtnImportSave\nframes 3\npress BtnImportNo\nframes 3\nstate\n"
      "press BtnImportSave\nframes 3\npress BtnImportYes\nframes 30\nstate\nquit\n";
  const BinaryRun r = RunBinary(played_, script, root_ / "panel");
  ASSERT_EQ(r.status, 0) << r.err;
  // The `texts` line parses too: states 0, 2, 3 and 4 are the `state` lines.
  ASSERT_EQ(r.states.size(), 5u) << r.out << r.err;
  EXPECT_EQ(r.states[1]["SaveFilePath"], (played_ / "tinyark-save.txt").string());
  // The purchase must have changed the board, or the declined and accepted imports below could not
  // be told apart.
  EXPECT_NE(r.states[2]["blocks"], r.states[0]["blocks"]);
  EXPECT_EQ(r.states[3]["blocks"], r.states[2]["blocks"]);  // declined: nothing changed
  EXPECT_EQ(r.states[4]["blocks"], r.states[0]["blocks"]);
  EXPECT_EQ(r.states[4]["coins"], r.states[0]["coins"]);
  // An accepted import must leave no pending file, which a later start could find.
  EXPECT_FALSE(fs::exists(played_ / game::SaveArchive::kPendingImport));

  std::string damaged = Slurp(played_ / "tinyark-save.txt");
  // Flips the lowest bit of the middle byte, turning a 4 into a 5 for example. The length stays
  // the same, so this is not the truncated case.
  damaged[damaged.size() / 2] ^= 1;
  std::ofstream(played_ / "tinyark-save.txt", std::ios::binary) << damaged;
  // No BtnImportYes here: the refusal has to come from pressing BtnImportSave, before any
  // confirmation.
  const BinaryRun refused = RunBinary(
      played_, "frames 30\nstate\npress BtnSettings\nframes 3\npress BtnImportSave\nframes 3\ntexts\nstate\nquit\n",
      root_ / "refused");
  ASSERT_EQ(refused.states.size(), 3u) << refused.err;
  EXPECT_NE(refused.states[1]["SaveFileMessage"].get<std::string>().find("Nothing was changed"), std::string::npos)
      << refused.out;
  EXPECT_EQ(refused.states[2]["blocks"], refused.states[0]["blocks"]);
}

// Keys and texts with spaces, line breaks, percent signs and other scripts survive the file.
TEST(SaveArchive, EveryEntryReadsBackAsItWasWritten) {
  std::string pattern = (fs::temp_directory_path() / "tinyark-archive-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path dir = pattern;
  engine::PreferenceStore store;
  ASSERT_TRUE(store.Open(dir / "prefs.sqlite"));
  // Values chosen to break a careless format: percent decoding would turn an unescaped %41 into A,
  // the smallest int has no positive counterpart in 32 bits, 0.1f has no short exact decimal form,
  // and 1e-38f lies below the smallest normal float.
  const std::map<std::string, engine::PreferenceStore::Value> entries = {
      {"Name", std::string("Max  the %41 keeper\nline two\t")},
      {"Empty", std::string()},
      {"with space", 7},
      {"Chinese", std::string("方舟饲养员")},
      {"Min", std::numeric_limits<int32_t>::min()},
      {"Float", 0.1f},
      {"Tiny", 1e-38f},
      {"Negative", -2.5e9f},
  };
  for (const auto& [k, v] : entries) {
    // The type held by the variant picks the setter. The comparison at the end checks types too,
    // since an int 7 and a float 7 are different variants.
    if (auto* i = std::get_if<int32_t>(&v)) store.SetInt(k, *i);
    else if (auto* f = std::get_if<float>(&v)) store.SetFloat(k, *f);
    else store.SetString(k, std::get<std::string>(v));
  }
  const std::string text = game::SaveArchive::Write(store);
  // The tab in Name must be written in escaped form.
  EXPECT_EQ(text.find('\t'), std::string::npos);
  std::string error;
  auto contents = game::SaveArchive::Read(text, error);
  ASSERT_TRUE(contents) << error;
  // Sorting into a map makes the comparison independent of the order in which the entries were
  // read.
  std::map<std::string, engine::PreferenceStore::Value> back(contents->prefs.begin(), contents->prefs.end());
  EXPECT_EQ(back, entries);
  // The database is closed before its folder is deleted.
  store.Close();
  fs::remove_all(dir);
}

}  // namespace
}  // namespace app::test
