/*
 * Plays one capture game on the scene: it turns taps into board turns, shows what changed and
 * handles the end. Select asks the CaptureBoard, which holds the rules, for a Turn; if the animal
 * moved, PlaceCat hops it and the result waits for the landing. A win is stored before its screen
 * shows, and the exits run through Leave. Two flags guard this flow: moving_ drops taps during a
 * hop, and leaving_, once set, stops further turns and exits.
 */
#include "game/challenges/capture/GameController.h"

#include <cmath>

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManagerScript.h"
#include "game/challenges/capture/CaptureReward.h"
#include "game/challenges/capture/CaptureSave.h"
#include "game/challenges/capture/Item.h"
#include "game/flow/GameScenes.h"
#include "game/presentation/LocalText.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/StringExtensions.h"
#include "game/tracking/AppsflyerMgr.h"

namespace game {

namespace {
// The places the capture game asks ads for: an answer to another place pays nothing here.
constexpr const char* kDoublePlace = "CaptureAnimalRewardx2";
constexpr const char* kContinuePlace = "FailedContinue";
}  // namespace

namespace {
GameController* instance = nullptr;

void SetText(engine::Text* t, const std::string& s) {
  if (t) t->SetText(s);
}
}  // namespace

GameController* GameController::Instance() { return instance; }

// The preview board is drawn before play begins, with the animal hidden until StartGame places it.
void GameController::Awake() {
  instance = this;
  captureLevel = CaptureSave::Level();
  board_ = std::make_unique<CaptureBoard>(captureLevel, curMode);
  board_->InitMap();
  ShowBoard();
  if (cat) cat->SetActive(false);
}

void GameController::Start() {
  SetText(t_level, StringExtensions::Format(LocalText("ChallengeLevel"), {std::to_string(captureLevel)}));
  Talk("sjm_StartGuideRoleTalk", "Speak");
  if (btnRestart) btnRestart->SetActive(false);
  if (SoundManager* s = SoundManager::Instance()) s->PlayBGM(BGMCate::CaptureAnimal);
  // The screen opens from the main scene's curtain.
  if (curtain) {
    curtain->color.a = 1;
    // The curtain is switched off once it is clear. The callback holds a handle instead of the
    // pointer because the node may be gone by the time the fade ends.
    engine::Engine::Instance().tweens().Fade(curtain, 0, kLeaveSeconds).OnComplete(
        [h = engine::Handle<engine::Node>(curtain->node())] {
          if (engine::Node* n = h.get()) n->SetActive(false);
        });
  }
}

void GameController::OnDestroy() {
  // Clears only its own pointer, so a newer controller that has already taken the slot keeps it.
  if (instance == this) instance = nullptr;
}

// Repaints every pot from the board, for the moments when the whole layout may change: the
// preview, the start and a continue. A tap repaints just its own pot in Select.
void GameController::ShowBoard() {
  for (int r = 0; r < HexGrid::kRows; ++r)
    for (int c = 0; c < HexGrid::kCols; ++c)
      if (Item* pot = potArr[static_cast<size_t>(r)][static_cast<size_t>(c)]) pot->SetBlocked(!board_->IsOpen({r, c}));
  SetText(t_turns, StringExtensions::Format(LocalText("capture_turns"), {std::to_string(board_->costStep())}));
}

void GameController::StartGame() {
  if (board_->started() || leaving_) return;
  if (startViewObj) startViewObj->SetActive(false);
  if (btnRestart) btnRestart->SetActive(false);
  if (replayScreen) replayScreen->SetActive(false);
  if (faildScreen) faildScreen->SetActive(false);
  board_->StartGame();
  ShowBoard();
  PlaceCat(false, board_->animal());
}

// The board has already moved the animal, so the goal is read from it and only the old cell is
// passed in. Without a hop, that cell serves just for the facing.
void GameController::PlaceCat(bool hop, Cell from) {
  if (!cat || !catItem) return;
  cat->SetActive(true);
  const Cell to = board_->animal();
  catItem->rowIndex = to.row;
  catItem->columnIndex = to.col;
  // It stands a little above its pot's centre, as if in it.
  const glm::vec2 lift{0, 12};
  const glm::vec2 a = Item::CellPosition(from.row, from.col) + lift, b = Item::CellPosition(to.row, to.col) + lift;
  // Faces the way it goes.
  if (b.x != a.x) cat->localScale.x = std::abs(cat->localScale.x) * (b.x < a.x ? -1.0f : 1.0f);
  auto& tweens = engine::Engine::Instance().tweens();
  // An earlier hop must not go on writing its positions over the one set here.
  tweens.Kill(cat);
  if (!hop) {
    cat->localPosition = {b, 0};
    moving_ = false;
    return;
  }
  moving_ = true;
  engine::Handle<engine::Node> h(cat);
  // The sine bends the path into an arc: it adds 0 at both ends and 26 halfway, where t is 0.5.
  tweens.Value(0, 1, kHopSeconds, [h, a, b](float t) {
          if (engine::Node* n = h.get()) n->localPosition = {glm::mix(a, b, t) + glm::vec2(0, std::sin(t * 3.14159f) * 26), 0};
        }, cat)
      .SetEase(engine::Ease::Linear)
      .OnComplete([this] {
        moving_ = false;
        if (board_->result() == CaptureBoard::Result::Won) Win();
        else if (board_->result() == CaptureBoard::Result::Lost) Lose();
      });
}

void GameController::Select(Item* item) {
  // A tap while the animal hops, or once the screen is leaving, is not a turn.
  if (!item || moving_ || leaving_) return;
  const Cell cell{item->rowIndex, item->columnIndex};
  // Read before the board's Select, which may move the animal; the hop needs the old cell.
  const Cell from = board_->animal();
  const CaptureBoard::Turn turn = board_->Select(cell);
  if (!turn.counted) return;
  if (SoundManager* s = SoundManager::Instance()) s->SoundUIClick();
  if (turn.blocked)
    if (Item* pot = potArr[static_cast<size_t>(cell.row)][static_cast<size_t>(cell.col)]) {
      pot->SetBlocked(true);
      pot->Flash();
    }
  SetText(t_turns, StringExtensions::Format(LocalText("capture_turns"), {std::to_string(board_->costStep())}));
  if (turn.moved) {
    PlaceCat(true, from);  // the result shows when the hop lands
    return;
  }
  // A turn without a hop can still have won, and no landing would report it. A loss is looked for
  // only when a hop lands.
  if (board_->result() == CaptureBoard::Result::Won) Win();
}

void GameController::Win() {
  if (cat)
    if (auto* a = cat->GetComponent<engine::Animator>()) a->Play("celebrate");
  won_ = CaptureReward::Coins(board_->costStep(), CaptureSave::MaxBuildLv(), CaptureSave::Era());
  captureCoin = static_cast<float>(won_.number);
  captureUnit = won_.units;
  // Saved at once: a kill from here on still pays this win, once, in the main scene.
  CaptureSave::SaveWin(won_, captureLevel + 1);
  SetText(t_coin, "+" + won_.ToString());
  SetText(t_costStep, StringExtensions::Format(LocalText("s_sjm_CostStep"), {std::to_string(board_->costStep())}));
  SetText(t_nextViewTitle, LocalText("s_sjm_NextViewTitle"));
  // Read back after the save, so at the top level it shows the capped number and not one beyond
  // it.
  SetText(t_nextViewLevel, StringExtensions::Format(LocalText("s_sjm_NextViewLevel"), {std::to_string(CaptureSave::Level())}));
  if (curMode == CaptureMode::Easy) Talk("s_sjm_VictoryRoleTalk", "Salute");
  if (replayScreen) replayScreen->SetActive(true);
}

void GameController::Lose() {
  if (faildScreen) faildScreen->SetActive(true);
  if (btnRestart) btnRestart->SetActive(true);
  SetText(t_failedTitle, LocalText("s_sjm_FailedViewTitle"));
  SetText(t_failedDes, LocalText("s_sjm_FailedViewDes"));
  SetText(t_failedBack, LocalText("s_sjm_FailedViewBack"));
  SetText(t_failedContinue, LocalText("s_sjm_FailedViewContinue"));
  SetText(t_failedWatchAds, LocalText("s_sjm_FailedViewWatchAds"));
  Talk("s_sjm_FailedRoleTalk", "Upset");
}

void GameController::Talk(const std::string& key, const std::string& action) {
  if (!roleTalk) return;
  roleTalk->SetActive(true);
  SetText(roleTalkText, LocalText(key));
  if (roleTalkNpc) roleTalkNpc->Play(action);
}

void GameController::BackToMain() {
  if (leaving_ || board_->result() != CaptureBoard::Result::Won) return;
  Leave();
}

void GameController::BackRewardx2() {
  if (leaving_ || board_->result() != CaptureBoard::Result::Won) return;
  // Listening starts before the ad is requested, so that the answer finds its listener.
  doubleAd_.Listen(
      kDoublePlace,
      [this] {
        SoundManager::ResumeBGM();
        doubleAd_.Stop();
        if (leaving_) return;
        BigNumber twice = won_;
        twice.number *= 2;  // kept unbalanced, as the single win is
        // Replaces the single prize that Win stored instead of adding to it, so a win of 5 leaves
        // 10 waiting, not 15. captureLevel has not changed since, so the next level comes out the
        // same.
        CaptureSave::SaveWin(twice, captureLevel + 1);
        AppsflyerMgr::TrackEvent("show_rewarded_CaptureAnimalMode", "1");
        AppsflyerMgr::TrackEvent("total_rewarded", "1");
        Leave();
      },
      [] { SoundManager::ResumeBGM(); });
  AdsManagerScript::ShowRewardedAd(kDoublePlace);
}

void GameController::FailedBackToMain() {
  if (leaving_ || board_->result() != CaptureBoard::Result::Lost) return;
  Leave();
}

void GameController::FailedContinue() {
  if (leaving_ || board_->result() != CaptureBoard::Result::Lost) return;
  continueAd_.Listen(
      kContinuePlace,
      [this] {
        continueAd_.Stop();
        SoundManager::ResumeBGM();
        if (leaving_ || board_->result() != CaptureBoard::Result::Lost) return;
        if (faildScreen) faildScreen->SetActive(false);
        Talk("sjm_StartGuideRoleTalk", "Speak");
        // The board must be reset first, because ShowBoard and PlaceCat both read their state from
        // it.
        board_->Restart();
        ShowBoard();
        PlaceCat(false, board_->animal());
      },
      [] { SoundManager::ResumeBGM(); });
  AdsManagerScript::ShowRewardedAd(kContinuePlace);
}

// Works in any state of the board and saves nothing itself; a win is already stored by then.
void GameController::GiveUp() {
  if (!leaving_) Leave();
}

// The flag goes up first and is not lowered again, and stopping both listeners keeps a late ad
// answer from acting on a closing screen.
void GameController::Leave() {
  leaving_ = true;
  doubleAd_.Stop();
  continueAd_.Stop();
  if (transitionAnim) transitionAnim->SetTrigger("Close");
  if (curtain) {
    curtain->node()->SetActive(true);
    engine::Engine::Instance().tweens().Fade(curtain, 1, kLeaveSeconds);
  }
  StartRoutine(LeaveLater());
}

engine::Routine GameController::LeaveLater() {
  // Waits as long as the curtain's fade, so the scene changes once the screen is dark.
  co_await engine::WaitSeconds{kLeaveSeconds};
  engine::Engine::Instance().LoadScene(kMainScene);
}

}  // namespace game
