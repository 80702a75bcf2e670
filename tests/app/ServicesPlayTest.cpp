// The real binary against the local cross-promotion service: what a script sees of the offer
// wall, the reminders and the event receivers.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "../support/TestFolder.h"
#include "LocalService.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The result of one run. `lines` keeps just the output lines that start with a brace, so its
// indexes follow the commands that print a JSON object.
struct Played {
  int status;
  std::vector<json> lines;
  std::string err;
};

// Runs a script on dir/data and leaves that folder in place, so a second call with the same dir
// continues from the preferences the first one saved. An empty url leaves out the --service-url
// option.
Played Play(const std::string& script, const std::string& url, const fs::path& dir) {
  std::ofstream(dir / "script.txt") << script;
  const std::string cmd = std::string(TINYARK_BINARY) + " --headless --seed 1 --data-dir " + (dir / "data").string() +
                          (url.empty() ? "" : " --service-url " + url) + " --script " + (dir / "script.txt").string() +
                          " >" + (dir / "out").string() + " 2>" + (dir / "err").string();
  const int rc = std::system(cmd.c_str());
  Played p{WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, {}, ""};
  std::ifstream out(dir / "out");
  // Parsing without exceptions turns a broken line into a discarded value, which keeps its place
  // in the list.
  for (std::string line; std::getline(out, line);)
    if (!line.empty() && line[0] == '{') p.lines.push_back(json::parse(line, nullptr, false));
  std::ifstream err(dir / "err");
  p.err.assign(std::istreambuf_iterator<char>(err), {});
  return p;
}

// Played in a run of its own, so that the preferences are already stored when the run under test
// starts.
const char* kPastTheStory =
    "pref-set prelude_watched int 1\n"
    "pref-set NewPlayer int 1\npref-set NewPlayerStep0 int 1\npref-set NewPlayerStep1 int 1\n"
    "pref-set NewPlayerStep2 int 1\npref-set NewPlayerStep3 int 1\npref-set NewPlayerStep4 int 1\n"
    "pref-set NewPlayerStep5 int 1\nquit\n";

TEST(ServicesPlay, ClaimRemindersAndEventsAsAScriptSeesThem) {
  const TestFolder folder("services-play");
  tools::LocalService service(TINYARK_SERVICE_FIXTURES);
  // The service must be running before its url() is handed to the game.
  ASSERT_TRUE(service.Start());
  ASSERT_EQ(Play(kPastTheStory, "", folder.path()).status, 0);
  const Played p = Play(
      "wait 0.5\nnetwork\nnetwork\nstate\npress CpeClaim\nstate\nevents 3\npause\nstate\nresume\nnetwork\nstate\n",
      service.url(), folder.path());
  ASSERT_EQ(p.status, 0) << p.err;
  // Four `state` lines and one `events` line; the `network` commands add no object.
  ASSERT_EQ(p.lines.size(), 5u);
  const json& first = p.lines[0];
  EXPECT_TRUE(first["promo"]["shown"]);
  EXPECT_EQ(first["promo"]["icon"], service.url() + "/icons/rocket.png");
  EXPECT_TRUE(first["promo"]["claimPanel"]);
  EXPECT_EQ(first["promo"]["offers"].size(), 3u);
  EXPECT_EQ(first["rating"]["level"], 0);
  EXPECT_EQ(first["notifications"], json::array());

  const json& claimed = p.lines[1]["promo"];
  EXPECT_FALSE(claimed["claimPanel"]);
  // Compares the whole object, so an extra or missing field fails as well as a wrong value.
  EXPECT_EQ(claimed["offers"][2], (json{{"aid", "103"}, {"complete", 2}, {"reward", 20}, {"claimed", true}}));

  const json& events = p.lines[2]["events"];
  ASSERT_EQ(events.size(), 3u);
  for (const json& e : events) {
    EXPECT_TRUE(e["name"].is_string() && e["value"].is_string() && e["time"].is_number_integer()) << e;
  }
  EXPECT_EQ(events.back()["to"], "tracker");

  // Pausing schedules both reminders. The last state, taken after `resume`, must show the list
  // empty again.
  const json& away = p.lines[3]["notifications"];
  ASSERT_EQ(away.size(), 2u);
  EXPECT_EQ(away[0]["category"], "notification.category.offline");
  EXPECT_EQ(away[1]["category"], "notification.category.secondday");
  EXPECT_EQ(p.lines[4]["notifications"], json::array());
  // One request at the start and one after `resume`; the second `network` in a row must not cause
  // another.
  EXPECT_EQ(service.Hits(tools::LocalService::kOffersPath), 2) << "returning asks the wall again";
}

TEST(ServicesPlay, WithoutAServiceEverythingStaysQuietlyOff) {
  const TestFolder folder("services-off");
  ASSERT_EQ(Play(kPastTheStory, "", folder.path()).status, 0);
  const Played p = Play("wait 0.5\nnetwork\nstate\n", "", folder.path());
  ASSERT_EQ(p.status, 0) << p.err;
  ASSERT_EQ(p.lines.size(), 1u);
  EXPECT_FALSE(p.lines[0]["promo"]["shown"]);
  EXPECT_FALSE(p.lines[0]["promo"]["offerCard"]);
  // With no service address given, not even a failed request may show up in the error output.
  EXPECT_EQ(p.err.find("http"), std::string::npos) << p.err;
}

TEST(ServicesPlay, BadEventCountsAndServiceAddressesAreRefused) {
  const TestFolder folder("services-bad");
  // Zero and 1001 lie just outside the accepted range of 1 to 1000, and "many" is not a number.
  for (const char* script : {"events 0\n", "events many\n", "events 1001\n"}) {
    const Played p = Play(script, "", folder.path());
    EXPECT_EQ(p.status, 2) << script;
    EXPECT_NE(p.err.find("events needs a count from 1 to 1000"), std::string::npos) << p.err;
  }
  // An address with another scheme must be refused at the command line, even though the script
  // itself is valid.
  const Played p = Play("state\n", "file:///etc/passwd", folder.path());
  EXPECT_NE(p.status, 0);
  EXPECT_NE(p.err.find("--service-url needs an http:// or https:// address"), std::string::npos) << p.err;
}

}  // namespace
