// The cross-promotion banner, the offer wall and the remote game state against the local test
// service, over real HTTP on 127.0.0.1.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "LocalService.h"
#include "../MainSceneFixture.h"
#include "engine/ui/Image.h"
#include "game/presentation/WindowFlags.h"
#include "game/state/Purse.h"
#include "game/tracking/AsyncImageDownload.h"
#include "game/tracking/CnorvaCPE.h"
#include "game/tracking/MoreGame.h"
#include "game/windows/UserInfoView.h"
#include "game/windows/WindowRegistry.h"
#include "platform/Browser.h"
#include "platform/Http.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Runs the main scene against a service started for each test. Tests set special answers before
// StartMainScene, because the scene sends its first requests as it starts; Settle then carries the
// answers into the game.
class PromoServiceTest : public MainSceneFixture {
 protected:
  void SetUp() override {
    MainSceneFixture::SetUp();
    ASSERT_TRUE(service_.Start());
    // The address is known only once the service runs, and it must be set before a test starts the
    // scene.
    serviceUrl = service_.url();
  }
  void TearDown() override {
    // The scene goes down while the service can still answer, and the service stops after it.
    MainSceneFixture::TearDown();
    service_.Stop();
  }

  // Lets every request in flight answer, with the frames that act on the answers.
  void Settle() {
    // One round is not enough, because answers lead to further requests: the list of games arrives
    // first, and the frames that handle it ask for the icon. Each round waits for what is pending
    // and then gives the game two frames to react.
    for (int i = 0; i < 4; ++i) {
      platform::Http::Instance().WaitAll(8);
      Frames(2);
    }
  }
  // The game list's answer, replaced.
  void AnswerGames(const json& ads, const std::string& locked, const std::string& version) {
    service_.Answer(tools::LocalService::kAdsPath, json{{"ads", ads}, {"locked", locked}, {"game_version", version}}.dump());
  }
  std::string Log() const {
    std::ifstream in(DataDir() / "log.txt");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Turns the balance into a plain count, so that differences stay right when the amount moves to
  // another unit: 1.5 at unit 1 is 1500.
  static double Diamonds() { return Purse::Get().diamond.number * std::pow(1000.0, Purse::Get().diamond.units); }
  // The sprite lookup and the cache's file name both depend on the full address, so this has to
  // match the one in the service's list exactly.
  std::string Icon(const std::string& name) const { return service_.url() + "/icons/" + name + ".png"; }

  tools::LocalService service_{TINYARK_SERVICE_FIXTURES};
};

TEST_F(PromoServiceTest, BannerCyclesTheGamesAndOpensTheOneShown) {
  StartMainScene();
  Settle();
  MoreGame* mg = MoreGame::Instance();
  ASSERT_NE(mg, nullptr);
  ASSERT_TRUE(mg->shown());
  EXPECT_EQ(mg->curImageUrl, Icon("rocket"));
  EXPECT_EQ(mg->AdImage->sprite, AsyncImageDownload::SpriteOf(Icon("rocket")));
  EXPECT_EQ(mg->notice(), "") << "the fixture's game state is open and current";
  Run("press CpeRewardClose");  // the offer wall's claim comes first

  // Long enough for the banner to move on by one game; the Settle after it fetches the icon of the
  // game now shown.
  Wait(5.2f);
  Settle();
  EXPECT_EQ(mg->curImageUrl, Icon("fish"));
  EXPECT_EQ(mg->AdImage->sprite, AsyncImageDownload::SpriteOf(Icon("fish")));
  Run("press AdButton");
  ASSERT_FALSE(platform::Browser::opened().empty());
  EXPECT_EQ(platform::Browser::opened().back(), service_.url() + "/store/fish");
}

// Follows two offers through to payment. Offer 103 pays 20 diamonds and 101 pays 30, so the
// balance rises by 20 and then by 50 in total, and must stay there however often the service lists
// them as completed.
TEST_F(PromoServiceTest, OfferIsOpenedCompletedAndClaimedOnce) {
  StartMainScene();
  Settle();
  CnorvaCPE* cpe = CnorvaCPE::Instance();
  ASSERT_NE(cpe, nullptr);
  // Offer 103 is completed on the service: its claim comes first.
  ASSERT_TRUE(cpe->RewardPanel->activeSelf());
  const double before = Diamonds();
  Run("press CpeClaim");
  // The saved key for the offer's id is the mark that it has been paid, and it is what stops a
  // second payment later.
  EXPECT_EQ(engine::PlayerPrefs::GetString("CPE_Completed_103"), "GameReward_NormalReward_20");
  EXPECT_NEAR(Diamonds() - before, 20, 1e-6);
  EXPECT_FALSE(cpe->RewardPanel->activeSelf());

  // The card cycles the open offers (101 not started, 102 under way); 101 is taken up.
  Settle();
  // Which open offer the card shows at this point is not fixed, so it is given up to three changes
  // to reach 101.
  for (int i = 0; i < 3 && cpe->curAid != "101"; ++i) Wait(5.2f);
  ASSERT_EQ(cpe->curAid, "101");
  ASSERT_TRUE(cpe->shown());
  Run("press CpeAdButton");
  ASSERT_TRUE(cpe->AdsPanel->activeSelf());
  Run("press CpeDownload");
  const std::string link = service_.url() + "/cpe/track?aid=101&device_id=GAID";
  ASSERT_FALSE(platform::Browser::opened().empty());
  EXPECT_EQ(platform::Browser::opened().back(), link);
  // The browser's visit completes the offer at the service.
  platform::Http::Request visit;
  visit.url = link;
  // No handler is given because only the effect at the service matters. Waiting for the answer
  // makes sure that the offer is completed there before the resume below asks for the list.
  platform::Http::Instance().Send(visit, nullptr);
  platform::Http::Instance().WaitAll(8);

  // Back in the game the wall asks again and offers the claim.
  Run("pause");
  // Coming back from a pause makes the wall ask for its offers again, without a restart.
  Run("resume");
  Settle();
  ASSERT_TRUE(cpe->RewardPanel->activeSelf());
  Run("press CpeClaim");
  EXPECT_NEAR(Diamonds() - before, 50, 1e-6);

  // Answers that still list them completed pay nothing more, now or after a restart.
  Run("pause");
  Run("resume");
  Settle();
  EXPECT_FALSE(cpe->RewardPanel->activeSelf());
  RestartApp();
  Settle();
  EXPECT_FALSE(CnorvaCPE::Instance()->RewardPanel->activeSelf());
  EXPECT_NEAR(Diamonds() - before, 50, 1e-6);
  // The four requests are the first start, the two resumes and the restart.
  EXPECT_EQ(service_.Hits(tools::LocalService::kOffersPath), 4);
}

TEST_F(PromoServiceTest, TheClaimWaitsForAnOpenWindowToClose) {
  StartMainScene();
  // The window has to be open before the answers are handled, so that the completed offer arrives
  // while the board is taken.
  ASSERT_TRUE(WindowRegistry::Instance()->Open("UserInfoView"));
  Settle();
  CnorvaCPE* cpe = CnorvaCPE::Instance();
  EXPECT_FALSE(cpe->RewardPanel->activeSelf());
  // Closing the window is enough: the claim appears within two frames, with no new request.
  WindowRegistry::Instance()->View<UserInfoView>("UserInfoView")->Close();
  Frames(2);
  EXPECT_TRUE(cpe->RewardPanel->activeSelf());
  EXPECT_TRUE(WindowFlags::isUILayer) << "the claim holds the board in its turn";
}

TEST_F(PromoServiceTest, AnOfferClaimedBeforeShowsNeitherOnTheCardNorInTheClaim) {
  // Written before the scene starts, so the very first answer already meets an offer marked as
  // paid.
  ManagerUserInfo::SetDataByKey("CPE_Completed_103", std::string("GameReward_NormalReward_20"));
  StartMainScene();
  Settle();
  CnorvaCPE* cpe = CnorvaCPE::Instance();
  EXPECT_FALSE(cpe->RewardPanel->activeSelf());
  EXPECT_TRUE(cpe->ReceivedRewardList.empty());
  // Three changes are more than the two open offers need for a full round, so 103 would turn up if
  // it were still in the cycle.
  for (int i = 0; i < 3; ++i) {
    Wait(5.2f);
    EXPECT_NE(cpe->curAid, "103");
  }
}

TEST_F(PromoServiceTest, ClaimsPayGameRewardsInDiamondsWithinABound) {
  // A service that promises too much, and a reward paid outside the game.
  service_.Answer(tools::LocalService::kOffersPath, json::array({
      {{"aid", "big"}, {"appname", "A"}, {"complete", 2}, {"reward_value", 100000}, {"reward_type", 0}},
      {{"aid", "cash"}, {"appname", "B"}, {"complete", 2}, {"reward_value", 5}, {"reward_type", 1}}}).dump());
  StartMainScene();
  Settle();
  const double before = Diamonds();
  // The claims come up in the order of the list. The first promises 100000 diamonds and pays
  // kMaxRewardDiamonds.
  Run("press CpeClaim");
  EXPECT_NEAR(Diamonds() - before, CnorvaCPE::kMaxRewardDiamonds, 1e-6);
  // The second has reward type 1, which is paid outside the game: the balance stays as it was, but
  // the offer is still marked as claimed under its own key.
  Run("press CpeClaim");
  EXPECT_NEAR(Diamonds() - before, CnorvaCPE::kMaxRewardDiamonds, 1e-6);
  EXPECT_EQ(engine::PlayerPrefs::GetString("CPE_Completed_cash"), "AliPay_NormalReward_5");
  EXPECT_FALSE(CnorvaCPE::Instance()->RewardPanel->activeSelf());
}

TEST_F(PromoServiceTest, AnEmptyOfferListLeavesTheWallHidden) {
  service_.Answer(tools::LocalService::kOffersPath, "[]");
  StartMainScene();
  Settle();
  // Waits longer than one change of the card, so that the timer gets its chance to show a card
  // with nothing on it.
  Wait(6);
  EXPECT_FALSE(CnorvaCPE::Instance()->shown());
  EXPECT_FALSE(CnorvaCPE::Instance()->RewardPanel->activeSelf());
  EXPECT_TRUE(MoreGame::Instance()->shown()) << "the banner has its own list";
}

TEST_F(PromoServiceTest, EachIconIsDownloadedOnceAndKeptUnderItsHash) {
  StartMainScene();
  Settle();
  // Four changes go once round the three games and back to one already shown, so a repeat would
  // cause a second download if the first were not kept.
  for (int i = 0; i < 4; ++i) {
    Wait(5.2f);
    Settle();
  }
  // After the restart the pictures in memory are gone, and the unchanged count of hits shows that
  // they come from the files in ImageCache.
  RestartApp();
  Settle();
  for (const char* name : {"rocket", "fish", "gem"}) {
    EXPECT_EQ(service_.Hits("/icons/" + std::string(name) + ".png"), 1) << name;
    EXPECT_TRUE(fs::is_regular_file(DataDir() / "ImageCache" / std::to_string(AsyncImageDownload::Hash(Icon(name))))) << name;
  }
}

// Remote data that must not harm: a server that never answers, one that sends without end, a
// picture address that climbs out of its folder, links that are not web pages, broken JSON.
TEST_F(PromoServiceTest, AServerThatHangsLeavesTheBannerHiddenAndTheGameRunning) {
  service_.Hang(tools::LocalService::kAdsPath, 30);
  StartMainScene();
  // Frames go on while the request waits.
  Frames(30);
  // The request must still be open here, otherwise the frames above would not have run beside it.
  EXPECT_GT(platform::Http::Instance().pending(), 0u);
  EXPECT_FALSE(MoreGame::Instance()->shown());
  // The service holds its answer back for 30 seconds but the wait lasts 8, so it succeeds only if
  // the client gives up by its own timeout.
  EXPECT_TRUE(platform::Http::Instance().WaitAll(8)) << "the request outlived its timeout";
  Frames(2);
  EXPECT_FALSE(MoreGame::Instance()->shown());
  EXPECT_NE(Log().find("http: "), std::string::npos);
}

TEST_F(PromoServiceTest, AFiftyMegabyteBodyIsCutOffAndIgnored) {
  // 50u << 20 is 52,428,800 bytes. The log line checked below shows that the client stopped at its
  // size limit and did not take in the whole body.
  service_.Huge(tools::LocalService::kAdsPath, 50u << 20);
  StartMainScene();
  Settle();
  EXPECT_FALSE(MoreGame::Instance()->shown());
  EXPECT_NE(Log().find("answer over"), std::string::npos);
}

// The name of a cached file is the hash of the whole address in decimal digits, so no part of the
// address becomes part of a path.
TEST_F(PromoServiceTest, APictureAddressCannotWriteOutsideTheCache) {
  std::ifstream png(fs::path(TINYARK_SERVICE_FIXTURES) / "icons/gem.png", std::ios::binary);
  service_.Answer("/pic", std::string(std::istreambuf_iterator<char>(png), {}), "image/png");
  // Taken as a path from ImageCache, the two steps up would lead to the parent of the data folder,
  // which is why that folder is searched too.
  const std::string image = service_.url() + "/pic?name=../../escaped.png";
  AnswerGames(json::array({{{"image", image}, {"ads_url", service_.url() + "/store/x"}, {"aid", "x"}}}), "1", "1.9");
  StartMainScene();
  Settle();
  ASSERT_TRUE(MoreGame::Instance()->shown());
  const fs::path cached = DataDir() / "ImageCache" / std::to_string(AsyncImageDownload::Hash(image));
  EXPECT_TRUE(fs::is_regular_file(cached));
  for (const fs::path& dir : {DataDir(), DataDir().parent_path(), DataDir() / "ImageCache"})
    EXPECT_FALSE(fs::exists(dir / "escaped.png")) << dir;
  // Any file name with a character other than a digit would mean that text from the address got
  // through.
  for (const auto& e : fs::directory_iterator(DataDir() / "ImageCache"))
    EXPECT_EQ(e.path().filename().string().find_first_not_of("0123456789"), std::string::npos) << e.path();
}

TEST_F(PromoServiceTest, OnlyWebLinksAreOpenedOrDownloaded) {
  // Both addresses use the file scheme: the picture must not be copied into the cache, and the
  // link must not reach the browser.
  AnswerGames(json::array({{{"image", "file:///etc/hostname"}, {"ads_url", "file:///etc/passwd"}, {"aid", "x"}}}), "1", "1.9");
  StartMainScene();
  Settle();
  Run("press CpeRewardClose");
  // The count is compared before and after the press, so that links opened earlier don't matter.
  const size_t opened = platform::Browser::opened().size();
  Run("press AdButton");
  EXPECT_EQ(platform::Browser::opened().size(), opened);
  EXPECT_FALSE(fs::exists(DataDir() / "ImageCache" / std::to_string(AsyncImageDownload::Hash("file:///etc/hostname"))));
  EXPECT_NE(Log().find("refused to open a link that is not http or https"), std::string::npos);
}

TEST_F(PromoServiceTest, MalformedAnswersAreIgnoredWithOneLine) {
  // This answer breaks off in the middle and can't be parsed at all, while the next one is valid
  // JSON whose fields have the wrong types: a number for aid and text for complete. That single
  // entry is skipped and counted in the log.
  service_.Answer(tools::LocalService::kAdsPath, "{\"ads\": [ {\"image\": ");
  service_.Answer(tools::LocalService::kOffersPath, "{\"ads\": [{\"aid\": 7, \"complete\": \"done\"}]}");
  StartMainScene();
  Settle();
  EXPECT_FALSE(MoreGame::Instance()->shown());
  EXPECT_FALSE(CnorvaCPE::Instance()->shown());
  EXPECT_TRUE(CnorvaCPE::Instance()->rootAdsData.empty());
  const std::string log = Log();
  EXPECT_NE(log.find("Http Request None"), std::string::npos);
  EXPECT_NE(log.find("offer wall: 1 entries of the wrong form ignored"), std::string::npos);
}

// One remote state and what it must lead to. An empty notice means that the panel stays closed,
// and the two flags are then not looked at. okQuits tells whether OK ends the game or opens the
// store page.
struct NoticeCase {
  std::string name, locked, version, notice;
  bool withNo, okQuits;
};
// GoogleTest finds this by the type's namespace and prints the name for a failed case instead of
// the raw bytes of the struct.
void PrintTo(const NoticeCase& c, std::ostream* os) { *os << c.name; }

class GameStateNoticeTest : public PromoServiceTest, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(GameStateNoticeTest, ShowsTheNoticeOfTheRemoteState) {
  const NoticeCase& c = GetParam();
  // The list of games is empty, so only the lock and the version decide what is shown.
  AnswerGames(json::array(), c.locked, c.version);
  StartMainScene();
  Settle();
  MoreGame* mg = MoreGame::Instance();
  EXPECT_EQ(mg->notice(), c.notice);
  if (c.notice.empty()) {
    EXPECT_FALSE(mg->panel->activeSelf());
    return;
  }
  ASSERT_TRUE(mg->panel->activeSelf());
  EXPECT_EQ(mg->noBtn->activeSelf(), c.withNo);
  // The notice holds the board: a tap on a slot under it reaches the notice, not the game.
  EXPECT_TRUE(WindowFlags::isUIOpen);
  const size_t opened = platform::Browser::opened().size();
  Run("press MoreGameOK");
  // Quitting and opening the store exclude each other in these cases: the store page is expected
  // only where OK does not quit.
  EXPECT_EQ(engine::Engine::Instance().quitRequested(), c.okQuits);
  if (!c.okQuits) {
    ASSERT_EQ(platform::Browser::opened().size(), opened + 1);
    EXPECT_EQ(platform::Browser::opened().back(), "https://play.google.com/store/apps/details?id=com.tinyark.game");
  }
  EXPECT_FALSE(mg->panel->activeSelf());
}

// The version 1.10 must count as newer than 1.9, so the parts are compared as numbers, 10 against
// 9; as text, 1.10 would come first. A lock of "0" gives the locked notice even with the current
// version. With a newer version, "1" lets OK open the store, while an empty lock makes OK quit.
// The case names become test names, so they may hold only letters, digits and underscores and must
// differ.
INSTANTIATE_TEST_SUITE_P(
    Kinds, GameStateNoticeTest,
    ::testing::Values(NoticeCase{"OpenAndNewerVersion_UpdateWithNo_OkOpensStore", "1", "1.10", "update", true, false},
                      NoticeCase{"NoLockAndNewerVersion_Update_OkQuits", "", "1.10", "update", true, true},
                      NoticeCase{"Locked_NoticeWithoutNo_OkQuits", "0", "1.9", "locked", false, true},
                      NoticeCase{"OpenAndSameVersion_Nothing", "1", "1.9", "", false, false}),
    [](const ::testing::TestParamInfo<NoticeCase>& p) { return p.param.name; });

}  // namespace
}  // namespace game::test
