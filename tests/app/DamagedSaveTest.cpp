/*
 * Runs the real game on data folders that are damaged, locked, read-only, linked or holding a
 * pipe, and checks what it loads, repairs, sets aside and reports. One played save is made once
 * for the suite; a test copies it, alters the copy, plays a short script on it through RunBinary
 * and compares the printed states, the ".bad" names and the log. Unreadable files are expected
 * under ".bad" with a new start in their place, while readable ones with wrong values are expected
 * to be mended where they are. The base folder must stay untouched, since later tests copy it too.
 * The last test loads a stored fixture instead of the played save.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <functional>
#include <map>

#include "BinaryRun.h"
#include "game/state/SavedKeys.h"
#include "game/state/XmlManager.h"
#include "../support/TestFolder.h"
#include "../support/ForeignCipher.h"

namespace app::test {
namespace {

using nlohmann::json;

// The fields are taken as text, so a record can carry values no number could hold, such as the
// level "abc". The id also names the element: id -1 gives <Block-1>, which the negative-ids case
// relies on.
std::string Block(int id, const std::string& buildId, const std::string& lv, const std::string& state) {
  return "<Block" + std::to_string(id) + "><BlockId>" + std::to_string(id) + "</BlockId><BuildId>" + buildId +
         "</BuildId><BuildLv>" + lv + "</BuildLv><BuildState>" + state + "</BuildState></Block" + std::to_string(id) + ">";
}

// The text goes through the game's own encryption, so the file gets past decryption and what is
// tested is how the game deals with the XML inside. An existing file is replaced whole.
void WriteRecords(const fs::path& dir, const char* file, const std::string& xml) {
  std::ofstream(dir / file, std::ios::binary) << game::XmlManager::Encrypt(xml);
}

// Writes entries straight into the preference database, as an editor would.
void SetPref(const fs::path& dir, const std::string& key, int kind, const std::string& value) {
  // Kind 0 holds an int, 1 a float and 2 text. Long and double values are stored as text, so they
  // are passed with kind 2 and put in quotes, while the other kinds go in as bare numbers:
  // ("Level", 0, "5") ends in VALUES ('Level', 0, 5).
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((dir / "prefs.sqlite").c_str(), &db), SQLITE_OK);
  const std::string sql = "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES ('" + key + "', " +
                          std::to_string(kind) + ", " + (kind == 2 ? "'" + value + "'" : value) + ")";
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  // The connection is closed before the game starts, so that no lock of this process gets in its
  // way.
  sqlite3_close(db);
}

// Gives "(none)" when the database cannot be opened or has no such key, which keeps a missing
// entry apart from one that holds empty text. The BoxLevel check needs that difference.
std::string GetPref(const fs::path& dir, const std::string& key) {
  sqlite3* db = nullptr;
  std::string out = "(none)";
  // Opened for reading, so a look at a missing database does not create one.
  if (sqlite3_open_v2((dir / "prefs.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, ("SELECT value FROM prefs WHERE key = '" + key + "'").c_str(), -1, &st, nullptr);
    // The text belongs to the statement and is gone after sqlite3_finalize, so it is copied into
    // the string first. The statement is null when preparing failed, for example without a prefs
    // table, and "(none)" then stands.
    if (st && sqlite3_step(st) == SQLITE_ROW) out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return out;
}

// The levels come in the order of the records, so a position in the result is a slot of the board.
// 0 is an empty slot and -1 a withdrawn one.
std::vector<int> Levels(const json& s) {
  std::vector<int> out;
  for (const json& b : s["blocks"]) out.push_back(b["BuildLv"]);
  return out;
}

// One kind of damage and what the game should make of it. The name also becomes a folder name, so
// it has to be unique among the cases and fit for a path.
struct Case {
  const char* name;
  std::function<void(const fs::path& dir)> damage;
  // Must be in sorted order, because the names found are sorted before the two lists are compared.
  // An empty list states that nothing was set aside.
  std::vector<std::string> setAside;  // names expected under ".bad"
  // Checks on the state after the start, the state after one purchase, the folder and its log.
  std::function<void(const json& start, const json& bought, const fs::path& dir, const std::string& log)> check;
  // Also changes the script: the prelude has no shop button, so two states are printed without a
  // purchase and `bought` is then just a second look at the start.
  bool newPlayer = false;  // the preferences were lost: the game begins with the prelude
};

// The played folder costs a whole run of the game, so it is made once and shared. The tests stay
// independent because they work on copies under root_, with names of their own.
class DamagedSave : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = std::make_unique<::TestFolder>("damaged");
    root_ = folder_->path();
    base_ = MakePlayedFolder(root_);
  }
  static void TearDownTestSuite() { folder_.reset(); }

  // Damages a copy of the played folder, starts the game on it, buys once and quits.
  void Check(const Case& c) {
    SCOPED_TRACE(c.name);
    // The script and the outputs go to a sibling folder ending in "-run", so the data folder holds
    // the game's files alone when it is searched for ".bad" names.
    const fs::path dir = root_ / c.name;
    CopyFolder(base_, dir);
    c.damage(dir);
    const std::string script = c.newPlayer ? "frames 3\nstate\nstate\nquit\n"
                                           : "frames 3\nstate\npress mainShopBuyBtn\nframes 3\nstate\nquit\n";
    const BinaryRun r = RunBinary(dir, script, root_ / (std::string(c.name) + "-run"));
    EXPECT_EQ(r.status, 0) << r.err;
    // An assertion rather than an expectation, as both states are indexed below. When it fails the
    // function returns here, and the damaged folder is left on disk for a look.
    ASSERT_EQ(r.states.size(), 2u) << r.out << r.err;
    EXPECT_EQ(r.states[0]["scenes"][0], c.newPlayer ? "Prelude" : "mainScene");
    // A directory is listed in no particular order, hence the sort before comparing.
    auto aside = SetAside(dir);
    std::sort(aside.begin(), aside.end());
    EXPECT_EQ(aside, c.setAside);
    // Runs after the game has quit, so the files and the log are in their final form. It has to
    // come before the folder is removed.
    if (c.check) c.check(r.states[0], r.states[1], dir, Slurp(dir / "log.txt"));
    fs::remove_all(dir);
  }

  static inline std::unique_ptr<::TestFolder> folder_;  // the played folder, shared by the suite
  static inline fs::path root_, base_;
};

TEST_F(DamagedSave, RecordFilesThatCannotBeReadAreSetAsideAndBegunAgain) {
  // A board begun again has one level 1 animal in the first of four slots. The purchase puts
  // another into the second slot, which shows that the new board can be played and not just shown.
  const auto freshBoard = [](const json& start, const json& bought, const fs::path&, const std::string&) {
    EXPECT_EQ(Levels(start), (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(Levels(bought), (std::vector<int>{1, 1, 0, 0}));
  };
  // The level 2 in here differs from the level 1 of a new board, so it would show up in the state
  // if the cut file were taken as good after all.
  const std::string valid = game::XmlManager::Encrypt("<BlockInfo>" + Block(0, "1", "2", "0") + "</BlockInfo>");
  const Case cases[] = {
      {"garbage", [](const fs::path& d) { std::ofstream(d / "BlockInfoXML.xml") << "not a record file"; },
       {"BlockInfoXML.xml.bad"}, freshBoard},
      {"empty", [](const fs::path& d) { std::ofstream(d / "BlockInfoXML.xml", std::ios::trunc); },
       {"BlockInfoXML.xml.bad"}, freshBoard},
      {"truncated", [&](const fs::path& d) { std::ofstream(d / "BlockInfoXML.xml") << valid.substr(0, 30); },
       {"BlockInfoXML.xml.bad"}, freshBoard},
      {"wrong-key",
       [](const fs::path& d) {
         // Well-formed records under a different key: decrypting them with the game's key must not
         // give a board. The level 9 would give it away if it did.
         std::ofstream(d / "BlockInfoXML.xml")
             << ::test::EncryptWithKey("<BlockInfo>" + Block(0, "1", "9", "0") + "</BlockInfo>", std::string(32, '7'));
       },
       {"BlockInfoXML.xml.bad"}, freshBoard},
      {"huge", [](const fs::path& d) { std::ofstream(d / "BlockInfoXML.xml") << std::string(5 << 20, 'A'); },
       {"BlockInfoXML.xml.bad"},
       [&](const json& s, const json& b, const fs::path& p, const std::string& log) {
         // The size has its own log message, so this case checks both the usual outcome and that
         // the file was turned down for being too big. 5 << 20 is 5,242,880 characters.
         freshBoard(s, b, p, log);
         EXPECT_NE(log.find("too big"), std::string::npos) << log;
       }},
      {"deep",
       [](const fs::path& d) {
         // 20,000 elements inside one another make about 140 kB of valid XML. The nesting itself
         // is the damage here: a reader that calls itself for each level could run out of stack.
         std::string xml = "<BlockInfo>";
         for (int i = 0; i < 20000; ++i) xml += "<a>";
         for (int i = 0; i < 20000; ++i) xml += "</a>";
         WriteRecords(d, "BlockInfoXML.xml", xml + "</BlockInfo>");
       },
       {"BlockInfoXML.xml.bad"},
       [&](const json& s, const json& b, const fs::path& p, const std::string& log) {
         freshBoard(s, b, p, log);
         // The file is read after the run, so this is the new board as saved, not the deep one.
         // The limit of 4096 bytes leaves room for a few records.
         EXPECT_LT(fs::file_size(p / "BlockInfoXML.xml"), 4096u) << "written compact";
       }},
      {"tasks", [](const fs::path& d) { std::ofstream(d / "TaskInfoXML.xml") << "###"; }, {"TaskInfoXML.xml.bad"},
       nullptr},
      {"prefs-garbage",
       [](const fs::path& d) {
         // The copied log and its index go first, so that the planted log below is the one lying
         // beside the broken database. Removing a file that is not there is no error.
         fs::remove(d / "prefs.sqlite-wal");
         fs::remove(d / "prefs.sqlite-shm");
         std::ofstream(d / "prefs.sqlite") << std::string(4096, 'x');
         std::ofstream(d / "prefs.sqlite-wal") << "old log";
       },
       {"prefs.sqlite.bad"},
       [](const json&, const json&, const fs::path& dir, const std::string&) {
         // The new database does not pick up the old one's log.
         EXPECT_EQ(Slurp(dir / "prefs.sqlite-wal").find("old log"), std::string::npos);
       },
       true},
  };
  for (const Case& c : cases) Check(c);
}

// Every case here expects an empty list of set-aside files. The records can be read, so the game
// has to mend single values and keep the rest of the save.
TEST_F(DamagedSave, DamageThatParsesIsRepairedAgainstTheTables) {
  const Case cases[] = {
      {"white-space",
       [](const fs::path& d) {
         std::string text = Slurp(d / "BlockInfoXML.xml");
         std::string wrapped;
         // Breaks the text into lines of 76 characters; substr stops at the end by itself, so 200
         // characters give pieces of 76, 76 and 48. The played board looks like a new one, so it
         // is the empty ".bad" list that proves the file was read.
         for (size_t i = 0; i < text.size(); i += 76) wrapped += text.substr(i, 76) + "\r\n";
         std::ofstream(d / "BlockInfoXML.xml") << "  " << wrapped << "\n";
       },
       {},
       [](const json& start, const json&, const fs::path&, const std::string&) {
         EXPECT_EQ(Levels(start), (std::vector<int>{1, 0, 0, 0}));
       }},
      {"bad-fields",
       [](const fs::path& d) {
         WriteRecords(d, "BlockInfoXML.xml",
                      "<BlockInfo>" + Block(0, "1", "abc", "0") + Block(1, "1", "99", "0") + Block(2, "1", "3", "7") +
                          "<Block3><BlockId>3</BlockId></Block3>" + Block(4, "1", "-5", "0") + "</BlockInfo>");
       },
       {},
       [](const json& start, const json& bought, const fs::path&, const std::string& log) {
         // The fifth slot is beyond a level-1 board: withdrawn, as the board does.
         EXPECT_EQ(Levels(start), (std::vector<int>{0, 0, 0, 0, -1}));
         // The first slot held the level "abc" and was emptied by the repair, so the purchase
         // finds it free. A slot that merely looked empty would not take the animal.
         EXPECT_EQ(Levels(bought)[0], 1);
         EXPECT_NE(log.find("board repaired"), std::string::npos) << log;
       }},
      {"missing-board",
       [](const fs::path& d) {
         // Without a board file there is nothing to set aside, but the preferences still claim an
         // income of 12 from runners that are gone. The two have to be brought in line, both in
         // the state and in the database.
         fs::remove(d / "BlockInfoXML.xml");
         SetPref(d, "IncomeSecond", 2, "12");
         SetPref(d, "IncomeSecondUnit", 0, "1");
       },
       {},
       [](const json& start, const json&, const fs::path& dir, const std::string& log) {
         EXPECT_EQ(Levels(start), (std::vector<int>{1, 0, 0, 0}));
         EXPECT_EQ(start["incomeSec"]["m"], 0.0) << "no runner makes it up";
         EXPECT_EQ(GetPref(dir, "IncomeSecond"), "0");
         EXPECT_NE(log.find("income per second is cleared"), std::string::npos) << log;
       }},
      {"negative-ids",
       [](const fs::path& d) {
         WriteRecords(d, "BlockInfoXML.xml",
                      "<BlockInfo>" + Block(-1, "1", "4", "0") + Block(-2, "1", "4", "0") + "</BlockInfo>");
       },
       {},
       [](const json& start, const json&, const fs::path&, const std::string&) {
         EXPECT_EQ(start["slots"], 4) << "rebuilt to the level's slots";
       }},
      {"many-records",
       [](const fs::path& d) {
         // The records run from 0 to 1499. The first limit keeps 512 and drops 988, and the board
         // then drops those it has no slot for, which is why two log texts are looked for.
         std::string xml = "<BlockInfo>" + Block(0, "1", "1", "0");
         for (int i = 1; i < 1500; ++i) xml += Block(i, "1", "2", "0");
         WriteRecords(d, "BlockInfoXML.xml", xml + "</BlockInfo>");
       },
       {},
       [](const json& start, const json&, const fs::path& dir, const std::string& log) {
         EXPECT_LE(start["blocks"].size(), 15u);
         EXPECT_NE(log.find("beyond 512 are dropped"), std::string::npos) << log;
         EXPECT_NE(log.find("records dropped"), std::string::npos) << log;
         // The saved file has to shrink as well, or the next start would go through the same 1500
         // records again.
         EXPECT_LT(fs::file_size(dir / "BlockInfoXML.xml"), 8192u);
       }},
      {"runners-over-cap",
       [](const fs::path& d) {
         std::string xml = "<BlockInfo>";
         for (int i = 0; i < 4; ++i) xml += Block(i, "1", "1", "1");
         WriteRecords(d, "BlockInfoXML.xml", xml + "</BlockInfo>");
       },
       {},
       [](const json& start, const json&, const fs::path&, const std::string&) {
         // Four animals are marked as running, more than the level allows. The number reported and
         // the records marked running are checked separately, since lowering the counter alone
         // would leave the board at odds with it.
         EXPECT_EQ(start["roleNum"], start["roleMaxNum"]);
         int running = 0;
         for (const json& b : start["blocks"]) running += b["BuildState"].get<int>() == 1;
         EXPECT_EQ(running, start["roleMaxNum"].get<int>());
       }},
      {"purchases",
       [](const fs::path& d) {
         auto text = game::XmlManager::Decrypt(Slurp(d / "BuildInfoXML.xml"));
         // Returns from this lambda alone; the run still goes on, with the purchases undamaged.
         ASSERT_TRUE(text);
         std::string xml = *text;
         const std::string at = "<BuyNum>0</BuyNum>";
         // The first count of 0 becomes -7. The file needs at least one such count: without it
         // find gives npos and replace throws.
         xml.replace(xml.find(at), at.size(), "<BuyNum>-7</BuyNum>");
         // Goes in right behind the first tag. This record, with its unknown id and level -5, is
         // the "1 dropped" of the log line, and the -7 above is the "1 counts reset".
         xml.insert(xml.find('>') + 1, "<Buildx><BuildLv>-5</BuildLv><BuildId>x</BuildId><BuyNum>1</BuyNum></Buildx>");
         WriteRecords(d, "BuildInfoXML.xml", xml);
       },
       {},
       [](const json&, const json& bought, const fs::path&, const std::string& log) {
         EXPECT_EQ(Levels(bought)[1], 1) << "the shop sells level 1";
         EXPECT_NE(log.find("purchase records repaired: 1 dropped, 1 counts reset"), std::string::npos) << log;
       }},
      {"boosts",
       [](const fs::path& d) {
         auto text = game::XmlManager::Decrypt(Slurp(d / "BuffInfoXML.xml"));
         ASSERT_TRUE(text);
         std::string xml = *text;
         const size_t at = xml.find("<BuffState>");
         // Replaces from the opening tag up to the closing one, so the old value does not matter:
         // <BuffState>0</BuffState> becomes <BuffState>9</BuffState>. One changed field must give
         // exactly one reset in the log.
         xml.replace(at, xml.find("</BuffState>", at) - at, "<BuffState>9");
         WriteRecords(d, "BuffInfoXML.xml", xml);
       },
       {},
       [](const json&, const json&, const fs::path&, const std::string& log) {
         EXPECT_NE(log.find("boost records repaired: 1 fields reset"), std::string::npos) << log;
       }},
      {"extreme-levels",
       [](const fs::path& d) {
         SetPref(d, "Level", 0, std::to_string(INT_MAX));
         SetPref(d, "recent_level_reward", 0, std::to_string(INT_MIN));
         SetPref(d, "CoinsUnit", 0, std::to_string(INT_MAX));
         SetPref(d, "equipmentId1", 0, std::to_string(INT_MAX));
         // Three entries that are no usable levels: too high, not a number and negative. The boxes
         // themselves still count as the player's, so three animals are due.
         SetPref(d, "BoxLevel", 2, "99,abc,-4");
       },
       {},
       [](const json& start, const json& bought, const fs::path& dir, const std::string& log) {
         EXPECT_EQ(start["lv"], 1);
         EXPECT_EQ(start["coins"]["u"], 0);
         // A bound on the log catches a message repeated frame after frame because of a value that
         // was not mended.
         EXPECT_LT(fs::file_size(dir / "log.txt"), 64u * 1024);
         // Three boxes of random levels, none lost: they land on the free slots.
         int animals = 0;
         for (const json& b : bought["blocks"]) animals += b["BuildLv"].get<int>() > 0 ? 1 : 0;
         // The player's own animal and the three boxes make 4. More is allowed, since the script
         // also buys one.
         EXPECT_GE(animals, 4) << bought["blocks"];
         // The boxes have been handed out, so the list must be empty in the save; otherwise the
         // next start would give them again.
         EXPECT_EQ(GetPref(dir, "BoxLevel"), "");
         EXPECT_NE(log.find("SaveRepair: Level"), std::string::npos) << log;
       }},
  };
  for (const Case& c : cases) Check(c);
}

// Every saved number at the ends of its type, read and played with for a while: the start
// brings them into range, and nothing overflows on the way (the asan preset's sanitizer stops the
// game on any signed overflow).
TEST_F(DamagedSave, ExtremeValuesOfEverySavedNumberAreSafe) {
  // Both ends are tried in separate runs, as a value that is too high and one that is too low can
  // fail in different sums.
  for (const bool high : {true, false}) {
    const std::string name = high ? "extreme-high" : "extreme-low";
    SCOPED_TRACE(name);
    const fs::path dir = root_ / name;
    CopyFolder(base_, dir);
    for (const game::SavedKeys::Entry& e : game::SavedKeys::All()) {
      if (e.key == "prelude_watched") continue;
      std::vector<std::string> keys{std::string(e.key)};
      // An entry marked as a prefix names a family of keys, so two members of it are written: a
      // prefix "abc" gives "abc1" and "abc2".
      if (e.isPrefix) keys = {std::string(e.key) + "1", std::string(e.key) + "2"};
      for (const std::string& key : keys) {
        using K = game::SavedKeys::Kind;
        // The stored kind follows the type: int 0, float 1, and long and double as text under 2.
        // 3.4e38 and 1e308 lie just inside the ranges of float and double, so they are read as
        // finite numbers that overflow once multiplied. Strings keep their saved values.
        switch (e.kind) {
          case K::Int: SetPref(dir, key, 0, std::to_string(high ? INT_MAX : INT_MIN)); break;
          case K::Float: SetPref(dir, key, 1, high ? "3.4e38" : "-3.4e38"); break;
          case K::Long: SetPref(dir, key, 2, high ? "9223372036854775807" : "-9223372036854775808"); break;
          case K::Double: SetPref(dir, key, 2, high ? "1e308" : "-1e308"); break;
          case K::String: break;
        }
      }
    }
    // The shop below opens from the third animal level; every other number stays at its end.
    SetPref(dir, "GetMaxBuildLv", 0, "3");
    const BinaryRun r = RunBinary(dir,
                                  "frames 3\nstate\npress mainShopBuyBtn\nframes 20\ndrag slot:0 slot:1\nframes 20\n"
                                  "press shopBtn\nframes 120\nstate\nquit\n",
                                  root_ / (name + "-run"));
    // A sanitizer stop or a crash shows here, as the status is then no longer 0.
    EXPECT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.states.size(), 2u) << r.out << r.err;
    EXPECT_EQ(r.states[0]["scenes"][0], "mainScene");
    EXPECT_EQ(r.states[0]["lv"], 1);
    // Coins may be earned and spent during the run, so the unit is held to a range and not to one
    // value. Both INT_MAX and INT_MIN have to end up inside it.
    EXPECT_GE(r.states[1]["coins"]["u"].get<int>(), 0);
    EXPECT_LE(r.states[1]["coins"]["u"].get<int>(), 1000);
    EXPECT_LT(fs::file_size(dir / "log.txt"), 256u * 1024);
    EXPECT_EQ(SetAside(dir), std::vector<std::string>{});
    fs::remove_all(dir);
  }
}

TEST_F(DamagedSave, LinksInTheDataFolderAreNeverWrittenThrough) {
  const fs::path outside = root_ / "outside.txt";
  const Case c{"links",
               [&](const fs::path& d) {
                 std::ofstream(outside) << "keep me";
                 // A save that writes a temporary file under this name and follows the link would
                 // overwrite the file outside.
                 fs::create_symlink(outside, d / "BlockInfoXML.xml.tmp");
                 fs::remove(d / "TaskInfoXML.xml");
                 fs::create_symlink(outside, d / "TaskInfoXML.xml");
                 fs::remove(d / "log.txt");
                 fs::create_symlink(outside, d / "log.txt");
               },
               {"TaskInfoXML.xml.bad"},
               [&](const json&, const json& bought, const fs::path& dir, const std::string&) {
                 EXPECT_EQ(Slurp(outside), "keep me");
                 EXPECT_EQ(Levels(bought), (std::vector<int>{1, 1, 0, 0}));
                 // The game is expected to have a log file of its own by now. is_symlink looks at
                 // the entry itself and does not follow it.
                 EXPECT_FALSE(fs::is_symlink(dir / "log.txt"));
                 EXPECT_TRUE(fs::is_symlink(dir / "TaskInfoXML.xml.bad")) << "the link itself, set aside";
               }};
  Check(c);
  const fs::path outsideDb = root_ / "outside.sqlite";
  fs::copy_file(base_ / "prefs.sqlite", outsideDb, fs::copy_options::overwrite_existing);
  // The bytes are kept from before the run, because opening a database through the link could
  // change it even without a new entry.
  const std::string before = Slurp(outsideDb);
  const Case prefs{"prefs-link",
                   [&](const fs::path& d) {
                     fs::remove(d / "prefs.sqlite");
                     fs::remove(d / "prefs.sqlite-wal");
                     fs::remove(d / "prefs.sqlite-shm");
                     fs::create_symlink(outsideDb, d / "prefs.sqlite");
                   },
                   {"prefs.sqlite.bad"},
                   nullptr,
                   true};
  Check(prefs);
  // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both whole databases on a mismatch.
  EXPECT_TRUE(Slurp(outsideDb) == before) << "the database behind the link was written";
}

TEST_F(DamagedSave, ALockedDatabaseIsKeptAndTheGameRunsWithoutSaving) {
  const fs::path dir = root_ / "locked";
  CopyFolder(base_, dir);
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open((dir / "prefs.sqlite").c_str(), &holder), SQLITE_OK);
  // With a write-ahead log, BEGIN EXCLUSIVE alone still lets other processes read; the exclusive
  // locking mode keeps them out altogether. The update writes back the same values, so it takes
  // the write lock without changing the save.
  ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; "
                                 "UPDATE prefs SET value = value WHERE key = 'Coins';",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  const BinaryRun r = RunBinary(dir, "frames 3\nstate\nquit\n", root_ / "locked-run");
  EXPECT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.states.size(), 1u) << r.err;
  EXPECT_NE(Slurp(dir / "log.txt").find("runs without saving"), std::string::npos);
  EXPECT_EQ(r.states[0]["saving"], false);
  // The lock has to be gone before the second start below, which expects the full save.
  sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
  // A locked database is not a damaged one. Setting it aside would take the player's save away
  // while another process is using it.
  EXPECT_EQ(SetAside(dir), std::vector<std::string>{});
  // Once the other process lets go, the next start has the whole save.
  const BinaryRun again = RunBinary(dir, "frames 3\nstate\nquit\n", root_ / "locked-run2");
  ASSERT_EQ(again.states.size(), 1u) << again.err;
  EXPECT_EQ(again.states[0]["scenes"][0], "mainScene");
  EXPECT_DOUBLE_EQ(again.states[0]["coins"]["m"].get<double>(), 20.0);
  EXPECT_EQ(again.states[0]["saving"], true);
  EXPECT_TRUE(again.states[0]["warning"].is_null());
}

// Makes a folder and its entries unwritable, and writable again when it goes. Root writes
// through modes, so there the entries are made immutable instead.
class Unwritable {
 public:
  explicit Unwritable(fs::path dir) : dir_(std::move(dir)) {
    std::vector<fs::path> entries;
    for (const auto& e : fs::directory_iterator(dir_)) entries.push_back(e.path());
    entries.push_back(dir_);
    if (::geteuid() == 0) {
      // Attr stands on the left of && so that it runs for the remaining entries even after one has
      // failed.
      for (const fs::path& p : entries) ok_ = Attr(p, "+i") && ok_;
    } else {
      for (const fs::path& p : entries) fs::permissions(p, fs::perms::owner_write | fs::perms::group_write |
                                                                 fs::perms::others_write, fs::perm_options::remove);
    }
    // Whether it worked, whatever the file system allows.
    const int fd = ::open((dir_ / "probe").c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    // The probe decides, not the calls above: if a new file can be created, the folder is still
    // writable. The probe is removed again, so that it does not count as a change to the folder.
    if (fd >= 0) {
      ::close(fd);
      fs::remove(dir_ / "probe");
      ok_ = false;
    }
  }
  // Lets later runs write to the folder and the suite delete it. It also runs when the test is
  // skipped, because the skip leaves the block that holds the object.
  ~Unwritable() {
    if (::geteuid() == 0) {
      Attr(dir_, "-i");
      for (const auto& e : fs::directory_iterator(dir_)) Attr(e.path(), "-i");
    } else {
      fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
      for (const auto& e : fs::directory_iterator(dir_))
        fs::permissions(e.path(), fs::perms::owner_write, fs::perm_options::add);
    }
  }
  bool ok() const { return ok_; }

 private:
  static bool Attr(const fs::path& p, const char* flag) {
    const std::string cmd = std::string("chattr ") + flag + " '" + p.string() + "' 2>/dev/null";
    // False when chattr is missing, is not permitted or is not supported by the file system. Its
    // messages are thrown away, as the caller reports the outcome by skipping.
    return std::system(cmd.c_str()) == 0;
  }
  fs::path dir_;
  bool ok_ = true;
};

TEST_F(DamagedSave, AReadOnlyFolderPlaysTheSaveWithoutSavingAndLeavesItAsItWas) {
  const fs::path dir = root_ / "read-only";
  CopyFolder(base_, dir);
  std::map<std::string, std::string> before;
  // Names and contents together, so a file added, removed or changed by the run makes the maps
  // differ.
  for (const auto& e : fs::directory_iterator(dir)) before[e.path().filename().string()] = Slurp(e.path());
  BinaryRun r;
  {
    // The block ends the lock right after the run, before the files are compared and the game is
    // started again. The outputs of the run go to a folder outside the locked one.
    Unwritable lock(dir);
    if (!lock.ok()) GTEST_SKIP() << "this file system lets the folder be written whatever its modes and flags";
    r = RunBinary(dir, "frames 3\nstate\npress mainShopBuyBtn\nframes 3\nstate\nquit\n", root_ / "read-only-run");
  }
  EXPECT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.states.size(), 2u) << r.out << r.err;
  // The player's own game, with the warning, and a purchase that works for this run.
  EXPECT_EQ(r.states[0]["scenes"][0], "mainScene");
  EXPECT_EQ(r.states[0]["saving"], false);
  EXPECT_EQ(r.states[0]["warning"], "Progress cannot be saved right now");
  EXPECT_DOUBLE_EQ(r.states[0]["coins"]["m"].get<double>(), 20.0);
  EXPECT_EQ(Levels(r.states[1]), (std::vector<int>{1, 1, 0, 0}));
  // Looked for in the terminal output, because the log file cannot be written in this folder.
  EXPECT_NE(r.err.find("runs without saving"), std::string::npos) << r.err;
  std::map<std::string, std::string> after;
  for (const auto& e : fs::directory_iterator(dir)) after[e.path().filename().string()] = Slurp(e.path());
  EXPECT_TRUE(after == before) << "the folder was changed";
  // Writable again: the save is whole and saving is back.
  const BinaryRun again = RunBinary(dir, "frames 3\nstate\nquit\n", root_ / "read-only-run2");
  ASSERT_EQ(again.states.size(), 1u) << again.err;
  // The purchase lived in memory alone: the run above showed {1, 1, 0, 0}, and the next start has
  // the single animal of the save.
  EXPECT_EQ(Levels(again.states[0]), (std::vector<int>{1, 0, 0, 0}));
  EXPECT_EQ(again.states[0]["saving"], true);
  EXPECT_EQ(SetAside(dir), std::vector<std::string>{});
}

TEST_F(DamagedSave, EachDamagedFileIsKeptWithATimeStamp) {
  const fs::path dir = root_ / "twice";
  CopyFolder(base_, dir);
  for (int i = 0; i < 6; ++i) {
    // The board is damaged anew before each start, as the run before has put a good one in its
    // place.
    std::ofstream(dir / "BlockInfoXML.xml") << "damage " << i;
    RunBinary(dir, "frames 3\nquit\n", root_ / "twice-run");
    // The clock of the headless game moves on; two in the same second get a counter.
  }
  const auto aside = SetAside(dir);
  // Of the damages 0 to 5 the first is kept together with 3, 4 and 5, while 1 and 2 are given up.
  // The first one keeps the plain ".bad" name, which the next check reads.
  EXPECT_EQ(aside.size(), 4u) << "the first and the newest three";
  EXPECT_EQ(Slurp(dir / "BlockInfoXML.xml.bad"), "damage 0");
}

TEST_F(DamagedSave, ASecondGameOnTheSameFolderRefusesToStart) {
  const fs::path dir = root_ / "two";
  CopyFolder(base_, dir);
  // The first game waits on a script that never ends until the second has tried.
  const fs::path fifo = root_ / "two.fifo";
  // A fifo as standard input holds the first game at a chosen point: it waits for more script for
  // as long as nothing is written.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  // Read-write: opening a fifo only to read would wait for a writer inside the spawn.
  posix_spawn_file_actions_addopen(&fa, 0, fifo.c_str(), O_RDWR, 0);
  posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
  std::string bin = TINYARK_BINARY, d = dir.string(), h = "--headless", dd = "--data-dir", s = "--script", dash = "-";
  char* argv[] = {bin.data(), h.data(), dd.data(), d.data(), s.data(), dash.data(), nullptr};
  pid_t first = 0;
  ASSERT_EQ(posix_spawn(&first, bin.c_str(), &fa, nullptr, argv, environ), 0);
  posix_spawn_file_actions_destroy(&fa);
  std::ofstream feed(fifo);
  feed << "frames 3\n" << std::flush;
  // Until the first game holds the folder's lock.
  for (int i = 0; i < 500; ++i) {
    const int fd = ::open((dir / "tinyark.lock").c_str(), O_RDWR);
    // Tries the lock without waiting. A refusal means that the game holds it; if the try succeeds,
    // closing the file gives the lock back. A lock file that does not exist yet counts as not
    // held. At 5 ms a round the wait ends after about 2.5 seconds at the latest.
    const bool held = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    if (fd >= 0) ::close(fd);
    if (held) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  const BinaryRun second = RunBinary(dir, "state\nquit\n", root_ / "two-run");
  // The quit line is what ends the first game. It holds the fifo open for writing too, so closing
  // `feed` would not give it an end of input, and the wait below would not return.
  feed << "quit\n" << std::flush;
  feed.close();
  int st = 0;
  ::waitpid(first, &st, 0);
  EXPECT_EQ(second.status, 1);
  EXPECT_NE(second.err.find("already running on the data folder"), std::string::npos) << second.err;
  // The second script asks for a state first, so an empty list shows that the game gave up before
  // it ran any command.
  EXPECT_TRUE(second.states.empty());
}

// A data folder reached through links on its way (a home on another disk) is the player's own:
// the saves are read and written as usual.
TEST_F(DamagedSave, ADataFolderReachedThroughALinkIsUsedAsItIs) {
  const fs::path real = root_ / "real-disk";
  fs::create_directories(real);
  CopyFolder(base_, real / "tinyark");
  fs::create_directory_symlink(real, root_ / "home-link");
  // The link is a folder on the way, while the last part of the path is a real folder. This is the
  // opposite of the links inside the data folder, which are refused.
  const fs::path dir = root_ / "home-link" / "tinyark";
  const BinaryRun r = RunBinary(dir, "frames 3\nstate\npress mainShopBuyBtn\nframes 3\nquit\n", root_ / "home-link-run");
  EXPECT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.states.size(), 1u) << r.err;
  EXPECT_EQ(r.states[0]["scenes"][0], "mainScene") << "the saves were not read";
  EXPECT_TRUE(r.states[0]["saving"].get<bool>());
  EXPECT_TRUE(SetAside(real / "tinyark").empty());
  // Goes through the link again, so both the write of the first run and this read have to reach
  // the same folder.
  const BinaryRun again = RunBinary(dir, "frames 3\nstate\nquit\n", root_ / "home-link-run");
  ASSERT_EQ(again.states.size(), 1u);
  EXPECT_EQ(Levels(again.states[0]), (std::vector<int>{1, 1, 0, 0})) << "the purchase was saved";
  fs::remove_all(real);
}

// The single-instance lock is a plain file locked without following links: a link (even
// dangling), a folder or a pipe in its place refuses the start with a clear message, and
// whatever a link points to stays untouched.
TEST_F(DamagedSave, ALockThatIsNotAPlainFileRefusesTheStart) {
  const fs::path outside = root_ / "lock-outside.txt";
  const std::pair<const char*, std::function<void(const fs::path&)>> cases[] = {
      {"dangling link", [&](const fs::path& lock) { fs::create_symlink(root_ / "nowhere", lock); }},
      {"link to a file", [&](const fs::path& lock) {
         std::ofstream(outside) << "keep me";
         fs::create_symlink(outside, lock);
       }},
      {"folder", [](const fs::path& lock) { fs::create_directory(lock); }},
      {"pipe", [](const fs::path& lock) { ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); }},
  };
  for (const auto& [name, plant] : cases) {
    SCOPED_TRACE(name);
    const fs::path dir = root_ / "lock";
    CopyFolder(base_, dir);
    // The copy may bring a lock file along. It has to go first, since creating a link, folder or
    // pipe fails where a file already stands.
    fs::remove(dir / "tinyark.lock");
    plant(dir / "tinyark.lock");
    const BinaryRun r = RunBinary(dir, "state\nquit\n", root_ / "lock-run");
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_TRUE(r.states.empty());
    EXPECT_NE(r.err.find("tinyark.lock is not a plain file"), std::string::npos) << r.err;
    fs::remove_all(dir);
  }
  // The file was written by the second case, and its content shows that opening the lock through
  // the link neither emptied nor changed it.
  EXPECT_EQ(Slurp(outside), "keep me");
}

// A pipe where the log or the preferences belong never hangs the start: the log goes to the
// terminal only, and preferences that cannot be opened leave the game running without saving.
TEST_F(DamagedSave, APipeAsTheLogOrThePreferencesDoesNotHangTheStart) {
  {
    const fs::path dir = root_ / "log-fifo";
    CopyFolder(base_, dir);
    fs::remove(dir / "log.txt");
    ASSERT_EQ(::mkfifo((dir / "log.txt").c_str(), 0600), 0);
    const BinaryRun r = RunBinary(dir, "frames 3\nstate\npress mainShopBuyBtn\nframes 3\nstate\nquit\n", root_ / "log-fifo-run");
    // A start that prints nothing for 30 seconds is killed by RunBinary, so a hang shows up here
    // as a negative status instead of stopping the tests.
    EXPECT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.states.size(), 2u) << r.err;
    EXPECT_TRUE(r.states[0]["saving"].get<bool>());
    EXPECT_EQ(Levels(r.states[1]), (std::vector<int>{1, 1, 0, 0}));
    // symlink_status asks about the entry without opening it; opening the pipe to read would wait
    // for a writer.
    EXPECT_EQ(fs::symlink_status(dir / "log.txt").type(), fs::file_type::fifo);
    fs::remove_all(dir);
  }
  const Case prefs{"prefs-fifo",
                   [](const fs::path& d) {
                     for (const char* f : {"prefs.sqlite", "prefs.sqlite-wal", "prefs.sqlite-shm"}) fs::remove(d / f);
                     ASSERT_EQ(::mkfifo((d / "prefs.sqlite").c_str(), 0600), 0);
                   },
                   {},
                   [](const json& start, const json&, const fs::path& dir, const std::string&) {
                     EXPECT_FALSE(start["saving"].get<bool>());
                     // Unlike a garbage database, the pipe is neither replaced nor set aside,
                     // which is why the list above is empty. With no preferences to read, the game
                     // starts with the prelude.
                     EXPECT_EQ(fs::symlink_status(dir / "prefs.sqlite").type(), fs::file_type::fifo) << "left alone";
                   },
                   true};
  Check(prefs);
}

}  // namespace
}  // namespace app::test

namespace app::test {
namespace {

// Files written by the game before the save path was reworked load to the same state, and the
// record files are left exactly as they were.
TEST(EarlierSave, LoadsUnchanged) {
  const fs::path fixture = fs::path(TINYARK_SOURCE_DIR) / "tests/game/state/fixtures/earlier-save";
  const ::TestFolder folder("earlier");
  const fs::path& root = folder.path();
  CopyFolder(fixture, root / "data");
  // This is the expected state stored beside the save, not part of it, so the game should not find
  // it in its folder.
  fs::remove(root / "data" / "state.json");
  const BinaryRun r = RunBinary(root / "data", "frames 3\nstate\nquit\n", root / "run");
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.states.size(), 1u) << r.err;
  // Fields added to the state report since then are not part of the save.
  const json expected = json::parse(Slurp(fixture / "state.json"));
  // Goes through the expected fields alone, so new ones in the report do no harm. A field that has
  // gone missing reads as null and fails against its stored value.
  for (const auto& [key, value] : expected.items()) EXPECT_EQ(r.states[0][key], value) << key;
  // Compared byte for byte with the fixture: a start without any play must not rewrite the files,
  // not even with the same content in another form.
  for (const char* file : {"BlockInfoXML.xml", "BuildInfoXML.xml", "BuffInfoXML.xml", "TaskInfoXML.xml", "AnimalsXML.xml"})
    EXPECT_TRUE(Slurp(root / "data" / file) == Slurp(fixture / file)) << file;
  EXPECT_EQ(SetAside(root / "data"), std::vector<std::string>{});
}

}  // namespace
}  // namespace app::test
