#include <cmath>
#include <string>
#include <vector>

#include "../../board/BoardFixture.h"
#include "engine/CanvasSize.h"

namespace game::test {
namespace {

// The main screen's parts each keep their own space on a 9:16 and on a taller 9:19.5 screen:
// the HUD's rows (on the taller one below its notch band), the planet with room for the runners
// on its rim, and the full board of a member (15 slots) with the era's mist bar above it and the
// bottom bar below.
class MainScreenLayoutTest : public BoardFixture, public ::testing::WithParamInterface<float> {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    // After the fixture's reset of the game state, which puts the canvas back to 9:16.
    engine::SetCanvasHeight(GetParam());
  }
  void TearDown() override {
    BoardFixture::TearDown();
    engine::SetCanvasHeight(engine::kCanvasHeight);
  }

  engine::Rect RectOf(const std::string& name) {
    engine::Node* n = MainScene().Find(name);
    EXPECT_NE(n, nullptr) << name;
    return n ? n->WorldRect() : engine::Rect{};
  }
};

// Shown together on the main screen (some only while a boost runs), by row.
const std::vector<std::string> kTopHud = {
    "TopBar",        "LevelBadge",     "playerNameText", "expImg",       "DiamondPill",     "PathCoinPill",
    "BtnSettings",   "CoinPill",       "incomeSecText",  "playerBuffText", "bufftimetext",  "pathContent",
    "SpeedTimePanel", "freeAnimalGlow", "BtnOpenAutoMergePage", "questsBtn",    "vipBtn",  "BtnHandbook",
    "ChallengeToggle", "MoreGame",     "CnorvaCPE"};
const std::vector<std::string> kBottomHud = {"MistBarBack", "BtnEraPanel", "BottomBar", "recycle",
                                             "spin",        "mainShopBuyBtn", "speedBtn", "shopBtn"};
// Parts drawn inside another part.
bool Inside(const engine::Rect& a, const engine::Rect& b) {
  return a.min.x >= b.min.x && a.max.x <= b.max.x && a.min.y >= b.min.y && a.max.y <= b.max.y;
}
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}
// How far a rect is from a disc's edge (negative: they meet).
float Clearance(const engine::Rect& r, glm::vec2 centre, float radius) {
  const glm::vec2 nearest = glm::clamp(centre, r.min, r.max);
  return glm::distance(nearest, centre) - radius;
}

TEST_P(MainScreenLayoutTest, HudPlanetAndBoardDoNotMeet) {
  ManagerUserInfo::SetDataByKey("IsGoldVip", 1);
  ManagerUserInfo::SetDataByKey("NewPlayerStep5", 1);
  StartMainScene();
  for (int i = 0; i < 20; ++i) Board().CreateBlock(std::nullopt);
  Frames(2);
  ASSERT_EQ(Board().Blocks.size(), 15u);
  const float halfH = engine::CanvasHeight() / 2;
  const engine::Rect canvas{{-engine::kCanvasWidth / 2, -halfH}, {engine::kCanvasWidth / 2, halfH}};

  std::vector<std::pair<std::string, engine::Rect>> hud;
  for (const auto* row : {&kTopHud, &kBottomHud})
    for (const auto& name : *row) hud.emplace_back(name, RectOf(name));
  for (size_t i = 0; i < hud.size(); ++i) {
    EXPECT_TRUE(Inside(hud[i].second, canvas)) << hud[i].first << " leaves the screen";
    for (size_t j = i + 1; j < hud.size(); ++j) {
      const auto& [a, ra] = hud[i];
      const auto& [b, rb] = hud[j];
      if (a == "TopBar" || a == "BottomBar") continue;  // the bars are the backdrop of their rows
      EXPECT_FALSE(Overlap(ra, rb)) << a << " and " << b << " overlap";
    }
  }

  // The planet with its runners' rim, clear of every HUD part.
  const engine::Rect planet = RectOf("planet");
  const glm::vec2 centre = planet.Center();
  const float radius = (planet.max.x - planet.min.x) / 2;
  EXPECT_GT(radius, 180.0f);
  constexpr float kRunnerRim = 35.0f;
  for (const auto& [name, r] : hud) {
    if (name == "TopBar" || name == "BottomBar") continue;
    EXPECT_GE(Clearance(r, centre, radius), kRunnerRim) << name << " meets the planet or its runners";
  }
  EXPECT_LT(RectOf("TopBar").min.y, halfH);
  // A tall phone's top is its notch and status bar: the top row keeps clear of that band.
  const float notch = GetParam() > engine::kCanvasHeight ? 60.0f : 0.0f;
  for (const auto& name : kTopHud) EXPECT_LE(RectOf(name).max.y, halfH - notch) << name << " in the notch band";

  // Every slot on the screen, off the planet and clear of the HUD.
  for (Block* b : Board().Blocks) {
    const engine::Rect r = b->node()->WorldRect();
    const std::string name = b->node()->name();
    EXPECT_TRUE(Inside(r, canvas)) << name;
    EXPECT_GE(Clearance(r, centre, radius), kRunnerRim) << name << " meets the planet";
    for (const auto& [hudName, hr] : hud) EXPECT_FALSE(Overlap(r, hr)) << name << " under " << hudName;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, MainScreenLayoutTest, ::testing::Values(1280.0f, 1560.0f),
                         [](const auto& p) { return p.param == 1280.0f ? "NineBySixteen" : "NineByNineteenAndAHalf"; });

}  // namespace
}  // namespace game::test
