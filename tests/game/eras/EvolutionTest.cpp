// The era change: the mask, the interlude, the next planet, and what a player keeps.
#include <algorithm>

#include "engine/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/ScreenEffects.h"
#include "engine/ui/Text.h"
#include "game/flow/hud/EvolveMask.h"
#include "game/guide/DialogBox.h"
#include "game/guide/TypeWriter.h"
#include "game/presentation/Localization.h"
#include "ErasFixture.h"
#include "game/state/DataManager.h"
#include "game/state/GameTables.h"
#include "game/state/Purse.h"

namespace game::test {
namespace {

using D = DataManager;

class EvolutionTest : public ErasFixture {
 protected:
  // An era-2 player one mist short of the end, with a board of five animals.
  void StartNearTheEndOfEraTwo() {
    StartInEra(2, 206);
    GiveRiches();
    PutAnimals({12, 5, 17, 9, 15});
    Frames(2);
  }
  void EvolveFromThePopUp() {
    if (!D::IsEraComplete()) BuyNextMist();
    Run("press BtnNext");
    Run("press BtnEvolve");
  }
  bool MaskShown() { return CanvasManager::Instance()->evolveMask->shown(); }
  // Runs until the interlude has played its lines and the next era began (at most half a minute).
  void UntilTheInterludeEnds() {
    for (int i = 0; i < 30 * 60 && (InterludeLoaded() || Game().evolving); ++i) Frames(1);
  }
};

TEST_F(EvolutionTest, EvolvingKeepsWalletsBonusAndTheThreeBestAnimalsAndBuildsTheNextPlanet) {
  StartNearTheEndOfEraTwo();
  EvolveFromThePopUp();
  const BigNumber coins = Purse::Get().coins;
  EXPECT_TRUE(Game().evolving);
  EXPECT_TRUE(MaskShown());
  Wait(1.1f);  // the fade to black
  ASSERT_TRUE(InterludeLoaded());
  EXPECT_FALSE(Game().MainCamera->enabled());
  EXPECT_EQ(Game().planet, nullptr);
  ASSERT_NE(InterludeController::Instance(), nullptr);
  // The old planet plays on in the interlude with its sparks lit.
  engine::Node* aura = engine::Engine::Instance().GetScene("Interlude")->Find("EvolveAura");
  ASSERT_NE(aura, nullptr);
  EXPECT_TRUE(aura->activeInHierarchy());
  EXPECT_EQ(BoardLevels(), (std::vector<int>{17, 15, 12}));
  EXPECT_EQ(D::CurEra(), 2);  // the era changes only once the interlude is over
  EXPECT_FALSE(Find("HudCanvas")->GetComponent<engine::CanvasGroup>()->blocksRaycasts);

  for (int i = 0; i < 30 * 60 && InterludeLoaded(); ++i) Frames(1);  // it ends once its lines are read
  EXPECT_FALSE(InterludeLoaded());
  EXPECT_EQ(D::CurEra(), 3);
  EXPECT_EQ(ManagerUserInfo::GetIntDataByKey("era_id"), 3);
  EXPECT_EQ(D::CurMistId(), 207);
  EXPECT_FLOAT_EQ(D::MistBonus(), Bonus(207));
  EXPECT_EQ(D::GetUnlockedMistCount(), 0);
  EXPECT_EQ(D::EraLimitedLevel(), GameTables::Get().EraMap.at(3).ToLevel);
  EXPECT_TRUE(Purse::Get().coins.Equals(coins));
  ASSERT_NE(Game().planet, nullptr);
  EXPECT_EQ(Game().planet->name(), "Silurian");
  EXPECT_TRUE(Game().MainCamera->enabled());
  EXPECT_EQ(Game().Sphere->parent(), Game().planet);
  EXPECT_EQ(MistsShown(), D::GetMistCountOfEra(3));
  EXPECT_TRUE(Reborn().MistLock->activeSelf());
  for (const CarGameManager::Bubble& b : Game().Bubbles)
    if (b.Go) {
      EXPECT_TRUE(b.Go->IsChildOf(Game().planet));
    }
  EXPECT_TRUE(Find("HudCanvas")->GetComponent<engine::CanvasGroup>()->blocksRaycasts);

  Wait(1.1f);  // the fade back in, then the greeting
  EXPECT_FALSE(MaskShown());
  EXPECT_FALSE(Game().evolving);
  EXPECT_TRUE(Game().DialogsAfterEvolve->activeSelf());
  Wait(3.1f);
  EXPECT_FALSE(Game().DialogsAfterEvolve->activeSelf());
}

TEST_F(EvolutionTest, ASecondEvolveWhileOneRunsChangesNothing) {
  StartNearTheEndOfEraTwo();
  EvolveFromThePopUp();
  Game().Evolve();  // a second tap
  Wait(0.5f);
  Game().Evolve();  // during the fade
  Run("press BtnEraPanel");  // the mask takes the tap
  EXPECT_EQ(Popup().Page(), "");
  EXPECT_FALSE(Reborn().StatPanel->activeSelf());
  Wait(0.7f);
  ASSERT_TRUE(InterludeLoaded());
  Game().Evolve();  // during the interlude
  Wait(16.0f);
  EXPECT_EQ(D::CurEra(), 3);
  EXPECT_FALSE(InterludeLoaded());
  // And an era that is not complete does not evolve at all.
  Game().Evolve();
  Wait(8.0f);
  EXPECT_EQ(D::CurEra(), 3);
  EXPECT_FALSE(Game().evolving);
}

// The interlude reads: the frame is not twirled while it plays, each line stays long enough to
// be read, a tap goes on to the next, and Skip stays until the end.
TEST_F(EvolutionTest, TheInterludesLinesCanBeReadAndTappedOn) {
  StartNearTheEndOfEraTwo();
  EvolveFromThePopUp();
  Wait(0.5f);
  EXPECT_TRUE(engine::ScreenEffects::twirl.has_value()) << "the fade into the era change turns";
  Wait(0.6f);
  ASSERT_TRUE(InterludeLoaded());
  engine::Scene& story = *engine::Engine::Instance().GetScene("Interlude");
  auto* dialog = story.Find("InterludeDialog")->GetComponent<DialogBox>();
  const std::string first = dialog->content->text();
  Wait(2.5f);
  EXPECT_FALSE(engine::ScreenEffects::twirl.has_value()) << "the texts and Skip must stay straight";
  EXPECT_TRUE(story.Find("BtnSkip")->activeInHierarchy());
  dialog->typeWriter->Finish();
  EXPECT_EQ(dialog->content->text(), game::Localization::GetTextValue("interlude_2_1")) << "the first line is still up after 2.5 s";
  Run("press InterludeDialog");
  Frames(2);
  dialog->typeWriter->Finish();
  EXPECT_EQ(dialog->content->text(), game::Localization::GetTextValue("interlude_2_2")) << "a tap goes on";
  Wait(5);
  EXPECT_TRUE(story.Find("BtnSkip")->activeInHierarchy()) << "Skip stays while lines remain";
  Wait(10);
  EXPECT_FALSE(InterludeLoaded());
  EXPECT_EQ(D::CurEra(), 3);
}

TEST_F(EvolutionTest, SkippingBeforeTheFirstLineStillEntersTheNextEra) {
  StartNearTheEndOfEraTwo();
  EvolveFromThePopUp();
  Wait(1.1f);
  ASSERT_TRUE(InterludeLoaded());
  Run("press BtnSkip");
  Frames(2);
  EXPECT_FALSE(InterludeLoaded());
  EXPECT_EQ(D::CurEra(), 3);
}

TEST_F(EvolutionTest, AKillDuringTheInterludeRestartsInTheOldEraWithTheCutBoard) {
  StartNearTheEndOfEraTwo();
  EvolveFromThePopUp();
  Wait(2.0f);
  ASSERT_TRUE(InterludeLoaded());
  RestartApp();
  Frames(2);
  EXPECT_EQ(D::CurEra(), 2);
  EXPECT_EQ(D::CurMistId(), 207);
  EXPECT_TRUE(D::IsEraComplete());
  EXPECT_EQ(BoardLevels(), (std::vector<int>{17, 15, 12}));
  EXPECT_EQ(Game().planet->name(), "Ordovician");
  // The evolution is offered again and goes through.
  Run("press BtnEraPanel");
  EXPECT_EQ(Popup().Page(), "overview");
  Run("press BtnNext");
  Run("press BtnEvolve");
  Wait(1.2f);
  UntilTheInterludeEnds();
  EXPECT_EQ(D::CurEra(), 3);
  std::vector<int> kept = BoardLevels();
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, (std::vector<int>{12, 15, 17}));
}

TEST_F(EvolutionTest, TheEraLimitLiftsWithTheNextEra) {
  StartInEra(1, 104);
  GiveRiches();
  PutAnimals({10, 10});
  Frames(2);
  Run("drag slot:0 slot:1");
  Frames(2);
  EXPECT_EQ(BoardLevels(), (std::vector<int>{10, 10}));
  BuyNextMist();
  EvolveFromThePopUp();
  Wait(1.2f);
  UntilTheInterludeEnds();
  ASSERT_EQ(D::CurEra(), 2);
  Run("drag slot:0 slot:1");
  Frames(2);
  EXPECT_EQ(BoardLevels(), (std::vector<int>{11}));
}

TEST_F(EvolutionTest, TheLastEraOffersNoEvolution) {
  StartInEra(4, 410);
  GiveRiches();
  BuyNextMist();
  EXPECT_TRUE(D::IsEraComplete());
  EXPECT_EQ(Popup().Page(), "");
  Game().Evolve();
  Wait(2);
  EXPECT_FALSE(InterludeLoaded());
  EXPECT_EQ(D::CurEra(), 4);
}

}  // namespace
}  // namespace game::test
