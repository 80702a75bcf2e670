/*
 * Plays the main scene with drags, presses and waits and checks what the planet and board make of
 * them: runners and their income, bubbles, eggs from pending boxes, and the balloon with its
 * offer. StartPlaying comes first in each test, because it sets the tutorial and level keys that
 * the scene starts with. Effects are mostly checked after Frames or Wait, which let the scene's
 * own updates run. Results are read from shared state such as PlayerProgress and Purse and from
 * the saved keys, and several tests write that state directly to set up a case.
 */
#include <gtest/gtest.h>

#include "engine/PointerEvents.h"

#include "../MainSceneFixture.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/board/Animal.h"
#include "game/board/Balloon.h"
#include "game/board/Block.h"
#include "game/board/BlocksManager.h"
#include "game/board/Egg.h"
#include "game/board/PlanetLook.h"
#include "game/board/PlanetTouchArea.h"
#include "game/board/Role.h"
#include "game/presentation/WindowFlags.h"
#include "game/state/BoostState.h"
#include "game/state/DataManager.h"
#include "game/state/GameTables.h"
#include "game/state/ManagerBlock.h"
#include "game/state/PlayerProgress.h"
#include "game/state/Purse.h"
#include "game/windows/BubbleView.h"
#include "game/windows/CommonAdWindowView.h"

namespace game::test {
namespace {

using D = DataManager;

// The main scene with the tutorial past the steps that keep animals off the planet.
class PlanetSceneTest : public MainSceneFixture {
 protected:
  void StartPlaying(int level = 1) {
    ManagerUserInfo::SetDataByKey("NewPlayerStep2", 1);
    ManagerUserInfo::SetDataByKey("NewPlayerStep3", 1);
    ManagerUserInfo::SetDataByKey("Level", level);
    StartMainScene();
  }
  BlocksManager& Board() { return *BlocksManager::Instance(); }
  int CountEggs() {
    int n = 0;
    for (Block* b : Board().Blocks) n += b->HasEgg() ? 1 : 0;
    return n;
  }
  // Runners are counted as the Role components below the planet's sphere, not from roleNum, so a
  // test can compare the two. Without a sphere the count is 0.
  int CountRunners() {
    std::vector<Role*> roles;
    if (Game().Sphere) Game().Sphere->GetComponentsInChildren<Role>(roles, true);
    return static_cast<int>(roles.size());
  }
  // Only usable slots are looked at, since the list of blocks also ends with the locked slot. A
  // slot with an egg on it is not empty.
  int FreeSlots() {
    int n = 0;
    for (int i = 0; i < Board().UsableSlotCount(); ++i) n += Board().Blocks[i]->IsEmpty() ? 1 : 0;
    return n;
  }
};

TEST_F(PlanetSceneTest, PlanetOfTheEraStandsInTheUpperHalfUnderTheDropArea) {
  StartPlaying();
  Frames(2);
  engine::Node* area = Find("planet");
  ASSERT_NE(area, nullptr);
  EXPECT_GT(area->WorldPosition().y, 50.0f);
  EXPECT_GT(area->rect.sizeDelta.x, 300.0f);
  ASSERT_NE(Game().Sphere, nullptr);
  // The runners' sphere hangs under the era's planet, so the planet is reached as its parent.
  engine::Node* planet = Game().Sphere->parent();
  ASSERT_NE(planet, nullptr);
  EXPECT_EQ(planet->name(), "Cambrian");
  EXPECT_FALSE(Board().ObstaclesP.empty()) << "the planet's obstacles reach the board";
}

TEST_F(PlanetSceneTest, DraggingOnThePlanetSpinsItAndItTurnsSlowlyWhenLeftAlone) {
  StartPlaying();
  Frames(2);
  engine::Node* planet = Game().Sphere->parent();
  // The angle between two rotations is twice the arc cosine of their dot product: 0.99985 gives
  // about 2 degrees. The absolute value is needed because q and -q are the same rotation, and the
  // limit of 1 because a dot product rounded above it would give NaN.
  auto angle = [](glm::quat a, glm::quat b) { return glm::degrees(2 * std::acos(std::min(1.0f, std::abs(glm::dot(a, b))))); };
  glm::quat before = planet->localRotation;
  Wait(2.0f);
  // Of the two seconds the first passes idle, which leaves one second of turning, so 1 to 3
  // degrees are accepted.
  EXPECT_NEAR(angle(before, planet->localRotation), 2.0f, 1.0f) << "about 2 degrees a second after the first idle second";
  before = planet->localRotation;
  Run("drag planet 560,400");
  EXPECT_GT(angle(before, planet->localRotation), 20.0f);
  // Right after a drag the planet holds still for a second.
  before = planet->localRotation;
  Wait(0.5f);
  EXPECT_LT(angle(before, planet->localRotation), 0.01f);
}

TEST_F(PlanetSceneTest, TappingAShownBubbleOnThePlanetOpensTheBubbleWindow) {
  StartPlaying();
  Frames(2);
  ASSERT_FALSE(Game().Bubbles.empty());
  CarGameManager::Bubble& bubble = Game().Bubbles[0];
  ASSERT_NE(bubble.Go, nullptr);
  // Turn the bubble to the camera and show it with a factor.
  engine::Node* planet = Game().Sphere->parent();
  // Read from the right: the inverse takes the bubble's direction back to up, then UpTo(0, 0, 1)
  // takes up to +z, the side the camera looks from.
  planet->localRotation = PlanetLook::UpTo(glm::vec3(0, 0, 1)) * glm::inverse(PlanetLook::UpTo(bubble.Go->localPosition));
  bubble.Go->SetActive(true);
  bubble.Factor = 3;
  engine::Camera* cam = engine::Camera::Main();
  // The point is worked out after the planet is turned, otherwise the tap would go to the bubble's
  // old place. It is converted from screen to UI coordinates, which the tap position uses.
  const glm::vec2 at = engine::Camera::ScreenToUI(glm::vec2(cam->WorldToScreenPoint(bubble.Go->WorldPosition())));
  CanvasManager* hud = CanvasManager::Instance();
  ASSERT_NE(hud->BubbleView, nullptr);
  engine::PointerEventData tap;
  tap.position = at;
  Find("planet")->GetComponent<PlanetTouchArea>()->OnPointerClick(tap);
  EXPECT_TRUE(hud->BubbleView->activeSelf());
  EXPECT_FLOAT_EQ(hud->BubbleView->GetComponent<BubbleView>()->_factor, Game().GetTotalBubblesFactor());
}

TEST_F(PlanetSceneTest, IncomePerSecondRisesWithARunnerAndFallsWhenItIsCalledBack) {
  StartPlaying();
  ASSERT_NE(Board().BlockAt(0)->animal, nullptr);
  Run("drag slot:0 planet");
  Frames(2);
  EXPECT_EQ(CountRunners(), 1);
  EXPECT_EQ(PlayerProgress::Get().roleNum, 1);
  EXPECT_DOUBLE_EQ(PlayerProgress::Get().incomeSec.number, 1);
  EXPECT_EQ(PlayerProgress::Get().incomeSec.units, 1);
  // The number and its unit are saved under two keys, so both are checked: either one alone could
  // stand for another amount.
  EXPECT_EQ(ManagerUserInfo::GetStringValueByKey("IncomeSecond"), "1");
  EXPECT_EQ(ManagerUserInfo::GetIntDataByKey("IncomeSecondUnit"), 1);

  Frames(10);  // the dropped animal settles back on its slot
  Run("press slot:0");
  Frames(2);
  EXPECT_EQ(CountRunners(), 0);
  EXPECT_EQ(PlayerProgress::Get().roleNum, 0);
  EXPECT_LT(PlayerProgress::Get().incomeSec.number, 0.01);
  EXPECT_EQ(ManagerUserInfo::GetStringValueByKey("IncomeSecond"), "0");
}

TEST_F(PlanetSceneTest, IncomeTextMultipliesTheBoostsButTheSavedIncomeStaysRaw) {
  StartPlaying();
  CanvasManager* hud = CanvasManager::Instance();
  ASSERT_NE(hud, nullptr);
  ASSERT_NE(hud->incomeSecText, nullptr);
  BoostState::Get().buffSpeed = 2;
  BoostState::Get().buffIncome = 1.5f;
  // Starting from no income, adding 4 shows 4 x 2 x 1.5 = 12, while the keys keep the plain 4. A
  // saved 12 would be multiplied again the next time it is shown.
  hud->UpdateIncomeSec("+", BigNumber(4, 0));
  EXPECT_EQ(hud->incomeSecText->text(), "12" + CanvasManager::LocalText("PerSecond"));
  EXPECT_EQ(ManagerUserInfo::GetStringValueByKey("IncomeSecond"), "4");
  EXPECT_EQ(ManagerUserInfo::GetIntDataByKey("IncomeSecondUnit"), 0);
  // A withdrawn record shows the raw figure.
  hud->UpdateOther("-", BigNumber(1, 0));
  // Taking 1 away leaves 4 - 1 = 3; with the boosts the text would read 9.
  EXPECT_EQ(hud->incomeSecText->text(), "3" + CanvasManager::LocalText("PerSecond"));
  hud->ClearIncomeSec();
  EXPECT_EQ(PlayerProgress::Get().incomeSec.number, 0);
  EXPECT_EQ(PlayerProgress::Get().incomeSec.units, 0);
  EXPECT_EQ(ManagerUserInfo::GetStringValueByKey("IncomeSecond"), "0");
}

TEST_F(PlanetSceneTest, RunnerOnARewardPointPaysItsValueWithoutTheMistBonus) {
  StartPlaying();
  Run("drag slot:0 planet");
  Frames(2);
  std::vector<Role*> roles;
  Game().Sphere->GetComponentsInChildren<Role>(roles, true);
  ASSERT_EQ(roles.size(), 1u);
  Role* role = roles[0];
  engine::Node* area = Game().Sphere->parent()->Find("Reward0");
  ASSERT_NE(area, nullptr);
  ASSERT_EQ(area->tag, "Reward");
  // The mist entry is added and made the current one, so that a payment with its bonus would
  // differ from the runner's plain value.
  GameTables::Get().MistMap[100] = MistConfig{100, 1, 0.5f, 101, 0, 0};
  PlayerProgress::Get().curMistId = 100;
  role->_elapsed = 0;  // no lap in between
  const BigNumber before = Purse::Get().coins;
  // The runner is a child of the sphere and the area a child of the planet, so the copied local
  // position brings them together as long as both parents share origin, scale and rotation.
  role->node()->localPosition = area->localPosition;
  Frames(1);
  EXPECT_TRUE(area->GetComponentInChildren<engine::ParticleSystem>(true)->isPlaying());
  EXPECT_TRUE(Purse::Get().coins.Equals(before)) << "paid 0.4 s later";
  Wait(0.5f);
  BigNumber expected = before;
  expected.Add(role->value);
  // IsBiggerThan also holds for equal numbers, so with the next check it pins the coins to the old
  // sum plus the runner's value.
  EXPECT_TRUE(Purse::Get().coins.IsBiggerThan(expected));
  EXPECT_FALSE(Purse::Get().coins.IsBiggerAndNotEquals(expected));
}

TEST_F(PlanetSceneTest, RestoredRunnerPaysLapsWithoutAddingItsIncomeAgain) {
  StartPlaying();
  Run("drag slot:0 planet");
  Frames(2);
  ASSERT_EQ(PlayerProgress::Get().incomeSec.number, 1);
  RestartApp();
  Frames(2);
  EXPECT_EQ(CountRunners(), 1);
  EXPECT_EQ(PlayerProgress::Get().roleNum, 1) << "counted once, in its first frame";
  // The saved income already contains this runner's 1; if the restored runner added its share
  // again, the figure would be 2.
  EXPECT_DOUBLE_EQ(PlayerProgress::Get().incomeSec.number, 1);
  EXPECT_EQ(PlayerProgress::Get().incomeSec.units, 1);
  const BigNumber before = Purse::Get().coins;
  Wait(6.0f);
  BigNumber after = Purse::Get().coins;
  EXPECT_TRUE(after.IsBiggerAndNotEquals(before)) << "a lap was paid";
}

TEST_F(PlanetSceneTest, TenPendingBoxesOnFiveFreeSlotsDropOnePerFrameOldestFirst) {
  StartPlaying(3);
  // Two level rewards' worth of slots: six usable slots, one holding the first animal.
  Board().CreateBlock(std::nullopt);
  Board().CreateBlock(std::nullopt);
  Frames(1);
  ASSERT_EQ(FreeSlots(), 5);
  PlayerProgress::Get().boxLevel = {1, 2, 3, 1, 2, 3, 1, 2, 3, 1};
  D::SetBoxList();
  for (int frame = 1; frame <= 5; ++frame) {
    // A frame places one box at most, even with several slots free, so after frame 3 there are
    // three eggs and seven boxes left.
    Frames(1);
    EXPECT_EQ(CountEggs(), frame);
    EXPECT_EQ(PlayerProgress::Get().boxLevel.size(), 10u - frame);
  }
  // With no free slot the other five boxes must stay queued and in order. The first five, 1, 2, 3,
  // 1, 2, are gone, which leaves 3, 1, 2, 3, 1.
  Frames(5);
  EXPECT_EQ(CountEggs(), 5);
  EXPECT_EQ(PlayerProgress::Get().boxLevel, (std::vector<int>{3, 1, 2, 3, 1}));
  EXPECT_EQ(ManagerUserInfo::GetStringValueByKey("BoxLevel"), "3,1,2,3,1");
  // Each egg hatches a second after it landed, into the level it was queued with.
  Wait(1.2f);
  EXPECT_EQ(CountEggs(), 0);
  std::vector<int> hatched;
  // Slot 0 is skipped because it holds the animal that stood there from the start. The others were
  // filled in slot order, so their levels read in queue order.
  for (int i = 0; i < Board().UsableSlotCount(); ++i)
    if (Board().Blocks[i]->animal && i != 0) hatched.push_back(Board().Blocks[i]->animal->level);
  EXPECT_EQ(hatched, (std::vector<int>{1, 2, 3, 1, 2}));
}

TEST_F(PlanetSceneTest, UnhatchedEggComesBackAsItsAnimalAfterARestart) {
  StartPlaying();
  Board().CreateGiftBox(3, "box");
  Frames(2);
  ASSERT_TRUE(Board().BlockAt(1)->HasEgg());
  ASSERT_EQ(Board().BlockAt(1)->animal, nullptr);
  // The slot has an egg and no animal at this point, so the animal found later comes from the
  // saved record. The single frame after the restart is too short for an egg to hatch.
  RestartApp();
  Frames(1);
  Block* slot = Board().BlockAt(1);
  ASSERT_NE(slot->animal, nullptr);
  EXPECT_EQ(slot->animal->level, 3);
  EXPECT_FALSE(slot->HasEgg());
  auto record = ManagerBlock::RecordOf(1);
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->BuildLv, 3);
  EXPECT_EQ(record->BuildId, "1");
}

TEST_F(PlanetSceneTest, TappedEggHatchesAtOnceUnlessAWindowLayerIsOpen) {
  StartPlaying();
  Board().CreateGiftBox(2, "box");
  Frames(1);
  Block* slot = Board().BlockAt(1);
  ASSERT_TRUE(slot->HasEgg());
  WindowFlags::isUILayer = true;
  // The handler is called directly, past whatever a window would cover, so it is the egg itself
  // that has to ignore the tap.
  slot->egg->GetComponent<Egg>()->OnPointerClick({});
  Frames(1);
  EXPECT_TRUE(slot->HasEgg()) << "ignored while a window layer is open";
  WindowFlags::isUILayer = false;
  // Only a few frames have passed since the egg was placed, far less than the second it needs, so
  // hatching now is the work of the tap.
  slot->egg->GetComponent<Egg>()->OnPointerClick({});
  Frames(1);
  EXPECT_FALSE(slot->HasEgg());
  ASSERT_NE(slot->animal, nullptr);
  EXPECT_EQ(slot->animal->level, 2);
}

TEST_F(PlanetSceneTest, FreeEggFliesToTheSlotItReservedAndHatches) {
  StartPlaying();
  Board().CreateGiftBox(2, "box_normal");
  Block* slot = Board().BlockAt(1);
  EXPECT_TRUE(slot->HasEgg()) << "reserved from the moment it sets off";
  EXPECT_FALSE(slot->IsEmpty());
  // The wait has to cover the flight as well as the second before hatching.
  Wait(3.0f);
  EXPECT_FALSE(slot->HasEgg());
  ASSERT_NE(slot->animal, nullptr);
  EXPECT_EQ(slot->animal->level, 2);
}

TEST_F(PlanetSceneTest, PressesOnEmptySpaceOrThePlanetFeedTheFreeAnimalGlow) {
  StartPlaying();
  Frames(2);
  CanvasManager* hud = CanvasManager::Instance();
  struct Case {
    const char* target;
    // Whether a press on the target should bring the glow the gain of a tap.
    bool feeds;
  } cases[] = {{"planet", true}, {"620,1060", true}, {"mainShopBuyBtn", false}};
  for (const Case& c : cases) {
    Wait(1.5f);  // the glow takes a tap again
    // Set again for each case, so the outcome does not depend on what the press before it left
    // behind.
    hud->animalGlow._getAnimalReady = true;
    const float before = hud->animalGlow._btnElapsed;
    Run(std::string("press ") + c.target);
    // Frames may pass during the press and move the counter by themselves, so the gain is held to
    // a bound and not to an exact value.
    const float gained = hud->animalGlow._btnElapsed - before;
    if (c.feeds)
      EXPECT_GE(gained, hud->animalGlow._btnClickGain - 0.01f) << c.target;
    else
      EXPECT_LT(gained, 0.5f) << c.target;
  }
}

TEST_F(PlanetSceneTest, BalloonCrossesTheScreenAndLandsItsFlagsWhenItFliesOff) {
  StartPlaying();
  engine::Node* node = Find("ballon");
  auto* balloon = node->GetComponent<Balloon>();
  auto* animator = node->GetComponent<engine::Animator>();
  animator->SetBool("isShow", true);
  animator->SetBool("isRight", true);
  Frames(2);
  ASSERT_TRUE(balloon->flying());
  const float startX = node->localPosition.x;
  Wait(balloon->flightSeconds * 0.5f);
  EXPECT_LT(node->localPosition.x, startX) << "from the right side to the left";
  // Half a flight and another 0.6 make 1.1 flights, so the balloon is past its end and must have
  // cleared its flags and parked out of view.
  Wait(balloon->flightSeconds * 0.6f);
  EXPECT_FALSE(balloon->flying());
  EXPECT_FALSE(animator->GetBool("isShow"));
  EXPECT_FALSE(animator->GetBool("isRight"));
  EXPECT_FLOAT_EQ(node->localPosition.x, Balloon::kOutOfViewX);
}

// The balloon flies under the HUD: a button it crosses takes the tap, the balloon elsewhere its own.
TEST_F(PlanetSceneTest, TheHudsButtonsWinOverTheBalloon) {
  StartPlaying();
  // A highest level of 5 is past the 3 that OpenUfo asks for, so the level cannot be why the
  // reward page stays closed.
  PlayerProgress::Get().getMaxBuildLv = 5;
  engine::Node* node = Find("ballon");
  auto* balloon = node->GetComponent<Balloon>();
  auto* animator = node->GetComponent<engine::Animator>();
  animator->SetBool("isShow", true);
  animator->SetBool("isRight", true);
  Frames(2);
  ASSERT_TRUE(balloon->flying());
  // A tap on the balloon where it crosses the More button.
  engine::PointerEventData tap;
  tap.position = glm::vec2(Find("BtnMore")->WorldRect().Center());
  // The tap is given to the balloon but lies at the centre of the More button, so the balloon's
  // handler has to pass it on to the button.
  balloon->OnPointerClick(tap);
  EXPECT_TRUE(Find("MoreLayerView")->activeSelf()) << "the button under the balloon";
  EXPECT_FALSE(balloon->rewardPage->activeSelf()) << "the balloon took the button's tap";
}

TEST_F(PlanetSceneTest, BalloonOffersItsRewardAndTheQueueNeverOffersASecondIncomeBoost) {
  StartPlaying();
  engine::Node* node = Find("ballon");
  ASSERT_NE(node, nullptr);
  auto* balloon = node->GetComponent<Balloon>();
  ASSERT_NE(balloon, nullptr);
  ASSERT_NE(balloon->rewardPage, nullptr);

  PlayerProgress::Get().getMaxBuildLv = 5;
  balloon->rewardType = 1;
  BoostState::Get().buffIncomeTime = 100;
  balloon->OpenUfo();
  EXPECT_FALSE(balloon->rewardPage->activeSelf()) << "no income boost while one runs";
  // The running boost is ended before the level is lowered, so the second refusal is down to the
  // level alone.
  BoostState::Get().buffIncomeTime = 0;
  PlayerProgress::Get().getMaxBuildLv = 2;
  balloon->OpenUfo();
  EXPECT_FALSE(balloon->rewardPage->activeSelf()) << "not before level 3";

  // A tap opens the offer of four gift boxes; paying for it queues them.
  balloon->rewardType = 0;
  node->GetComponent<engine::Animator>()->SetBool("isShow", true);
  node->GetComponent<engine::Animator>()->SetBool("isLeft", true);
  Frames(30);
  EXPECT_TRUE(balloon->flying());
  // Opening the offer also ends the flight: the show flag drops and the balloon goes to its place
  // out of view.
  balloon->ViewReward();
  EXPECT_TRUE(balloon->rewardPage->activeSelf());
  EXPECT_FALSE(balloon->flying());
  EXPECT_FALSE(node->GetComponent<engine::Animator>()->GetBool("isShow"));
  EXPECT_FLOAT_EQ(node->localPosition.x, Balloon::kOutOfViewX);
  EXPECT_TRUE(WindowFlags::isUIOpen);
  EXPECT_EQ(balloon->rewardPage->tag, "Window") << "listed with the other open windows";
  auto* offer = balloon->rewardPage->GetComponent<CommonAdWindowView>();
  // Too few diamonds and no diamond store: a warning says why, nothing is paid or queued.
  CanvasManager::Instance()->diamondStore = nullptr;
  // The offer costs 10 diamonds, as the later step from 50 to 40 shows, so 9 is one short.
  Purse::Get().diamond = BigNumber(9, 0);
  // The queue is emptied so that the four boxes counted after the purchase are the offer's own.
  PlayerProgress::Get().boxLevel.clear();
  offer->BtnBuyCallBack();
  ASSERT_NE(CanvasManager::Instance()->Warning, nullptr);
  EXPECT_TRUE(CanvasManager::Instance()->Warning->activeSelf());
  EXPECT_TRUE(PlayerProgress::Get().boxLevel.empty());
  EXPECT_NEAR(Purse::Get().diamond.number, 9, 1e-9);
  EXPECT_TRUE(balloon->rewardPage->activeSelf());
  Purse::Get().diamond = BigNumber(50, 0);
  offer->BtnBuyCallBack();
  // Counted before the next frame runs, because each frame may drop a queued box onto a free slot
  // and shorten the queue.
  EXPECT_EQ(PlayerProgress::Get().boxLevel.size(), 4u);
  EXPECT_NEAR(Purse::Get().diamond.number, 40, 1e-9);
  Frames(2);
  EXPECT_FALSE(balloon->rewardPage->activeSelf());
  EXPECT_FALSE(WindowFlags::isUIOpen);
}

TEST_F(PlanetSceneTest, ARunnerBehindThePlanetsHorizonIsHiddenNotHangingBesideTheRim) {
  StartPlaying();
  Frames(2);
  Run("drag slot:0 planet");
  Frames(2);
  std::vector<Role*> roles;
  Game().Sphere->GetComponentsInChildren<Role>(roles, true);
  ASSERT_EQ(roles.size(), 1u);
  engine::Node* runner = roles[0]->node();
  auto* icon = runner->Find("Model")->GetComponent<engine::MeshRenderer>();
  // The eye is read once, so the loop relies on a camera that stands still, while the planet's
  // centre is read anew in each frame.
  const glm::vec3 eye = engine::Camera::Main()->node()->WorldPosition();
  bool seenFront = false, seenBack = false;
  // At 60 frames a second this allows 40 seconds, and it ends as soon as the runner has been seen
  // on both sides.
  for (int i = 0; i < 60 * 40 && !(seenFront && seenBack); ++i) {
    Frames(1);
    const glm::vec3 centre = Game().Sphere->WorldPosition();
    const glm::vec3 out = glm::normalize(runner->WorldPosition() - centre), toEye = eye - centre;
    // A point on a sphere is in view when the cosine between its direction and the direction to
    // the eye exceeds radius over distance. With the eye two radii away the limit is 0.5, so
    // points up to 60 degrees from the line to the eye are seen.
    const float cosine = glm::dot(out, glm::normalize(toEye)), horizon = PlanetLook::kRadius / glm::length(toEye);
    if (std::abs(cosine - horizon) < 0.05f) continue;  // right on the horizon either may hold
    const bool front = cosine > horizon;
    EXPECT_EQ(icon->enabled(), front) << "frame " << i;
    (front ? seenFront : seenBack) = true;
  }
  // Without this check a runner that stayed on one side would pass, and the other state of the
  // icon would go untested.
  EXPECT_TRUE(seenFront && seenBack) << "the runner should go round the planet within 40 s";
}

}  // namespace
}  // namespace game::test
