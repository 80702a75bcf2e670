/*
 * Shows the level-up window and pays each level's reward once. Payment happens in GetReward,
 * reached from InitView for a level without a wait, from DelayClaim when a wait ends, from the
 * claim button through ClaimPassed, from a watched ad through GetAllReward, and from
 * CheckUnclaimedReward for rewards still open. A saved flag per level makes a later arrival do
 * nothing, and saved claim moments carry a wait over into the next run. Open must come before
 * InitView, because Open clears isShowCon and InitView sets it.
 */
#include "game/flow/levels/LevelUpView.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdPlaces.h"
#include "game/board/BlocksManager.h"
#include "game/flow/CanvasManager.h"
#include "game/flow/CarGameManager.h"
#include "game/presentation/LocalText.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/WindowFlags.h"
#include "game/state/BigNumber.h"
#include "game/state/GameFlags.h"
#include "game/state/GameTables.h"
#include "game/state/ManagerUserInfo.h"
#include "game/state/PlayerProgress.h"
#include "game/state/SavedKeys.h"
#include "game/state/Wallet.h"

namespace game {

namespace {
LevelUpView* gInstance = nullptr;

void SetShown(engine::Node* n, bool on) {
  if (n && n->activeSelf() != on) n->SetActive(on);
}

void SetText(engine::Text* t, const std::string& s) {
  if (t) t->SetText(s);
}

// The speaker's name above the line: "npc_" + the type's name in lower case.
std::string NpcName(NpcType type) {
  switch (type) {
    case NpcType::Man: return LocalText("npc_man");
    case NpcType::Woman: return LocalText("npc_woman");
    case NpcType::Doctor: return LocalText("npc_doctor");
    case NpcType::None: break;
  }
  return {};
}


void OnButton(engine::Node* n, std::function<void()> fn) {
  if (!n) return;
  if (auto* b = n->GetComponent<engine::Button>()) b->AddListener(std::move(fn));
}

}  // namespace

LevelUpView* LevelUpView::Instance() { return gInstance; }

void LevelUpView::Awake() {
  gInstance = this;
  if (window) window->SetActive(false);
  if (CanvasManager* hud = CanvasManager::Instance()) hud->lvUpView = node();
}

void LevelUpView::Start() {
  OnButton(BtnAd, [this] { WatchAds(); });
  // A level whose moment lies ahead is not paid here and keeps its timer; the window closes either
  // way.
  OnButton(BtnClaim, [this] {
    ClaimPassed();
    Close();
  });
  OnButton(BtnClose, [this] { Close(); });
}

void LevelUpView::Update() {
  // Both flags must be clear, so that a queued level-up does not open over another window.
  if (queuedLevel_ > 0 && !WindowFlags::isUIOpen && !WindowFlags::isUILayer) ShowQueued();
}

LevelUpView::~LevelUpView() {
  // A newer view may already have put itself here in its Awake; without the check the old one
  // would wipe that pointer.
  if (gInstance == this) gInstance = nullptr;
}

// Read with the key's own default (1): a new player's level 1 has no reward to claim.
int LevelUpView::RecentRewardClaimedLevel() { return std::max(0, SavedKeys::GetInt(_recentLevelRewardKey)); }

int LevelUpView::LastRewardLevel() {
  // Bounded by the table, whatever the saved level says.
  const int top = GameTables::Get().LevelMap.empty() ? 0 : GameTables::Get().LevelMap.rbegin()->first;
  // With a table that ends at 40, a player at level 45 gives 40. An empty table gives 0, so the
  // reward loops, which start at 1 or higher, do not run.
  return std::min(PlayerProgress::Get().lv, top);
}

void LevelUpView::SetRecentRewardClaimedLevel(int lv) { ManagerUserInfo::SetDataByKey(_recentLevelRewardKey, lv); }

// Points into LevelMap itself; null when the table has no row for lv, so callers must check.
const LevelConfig* LevelUpView::Config(int lv) {
  auto it = GameTables::Get().LevelMap.find(lv);
  return it == GameTables::Get().LevelMap.end() ? nullptr : &it->second;
}

// With restore false the level's timer and countdown start here. With restore true the level is
// only shown, and paid just when it has no wait and lies above the last claimed level. The fields
// level and isShowCon change even when the row is missing.
void LevelUpView::InitView(int lv, bool showCon, bool restore) {
  isShowCon = showCon;
  level = lv;
  const LevelConfig* cfg = Config(lv);
  if (!cfg) {
    engine::Log("LevelUpView: no level row " + std::to_string(lv));
    return;
  }

  // Integer division drops the last digit: level 7 gives 0 and the labels 1, 3, 5, 8, 10; level 13
  // gives 10 and the labels 11, 13, 15, 18, 20.
  const int decade = lv / 10 * 10;
  for (size_t i = 0; i < lvReward.size() && i < rlv.size(); ++i)
    SetText(lvReward[i], "Lv." + std::to_string(decade + rlv[i]));
  SetText(lvText, std::to_string(lv));
  if (progress) progress->fillAmount = static_cast<float>(lv) / static_cast<float>(lv - lv % 10 + 10);
  SetText(TextTitle, LocalText(LevelTitlePrefix + std::to_string(lv)));

  SetShown(reawrdBlock, lv <= 10);
  SetShown(reawrdPath, lv < 10);
  if (TextGold) {
    SetShown(TextGold->node(), cfg->GoldReward > 0);
    if (cfg->GoldReward > 0) TextGold->SetText("+" + BigNumber(cfg->GoldReward, cfg->GlodRewardUnit).ToString());
  }
  if (TextDiamond) {
    SetShown(TextDiamond->node(), cfg->Diamond > 0);
    if (cfg->Diamond > 0) TextDiamond->SetText("+" + std::to_string(cfg->Diamond));
  }
  SetShown(BtnAd, cfg->WaitTime > 0);
  // Alone, the claim button stands in the middle.
  if (BtnClaim) BtnClaim->localPosition.x = cfg->WaitTime > 0 ? 140.0f : 0.0f;
  // The video hint only where there is a wait and the video button that skips it.
  if (des11) {
    const bool hint = PlayerProgress::Get().getMaxBuildLv > 5 && cfg->WaitTime > 0;
    SetShown(des11->node(), hint);
    if (hint) des11->SetText(LocalText("small_game_label_2"));
  }

  if (cfg->WaitTime <= 0) {
    // Shown again for a level already handled (level 1 of a new player, say): nothing to pay.
    if (!restore || lv > RecentRewardClaimedLevel()) GetReward(lv);
    return;
  }
  if (!restore) {
    if (CanvasManager* hud = CanvasManager::Instance()) hud->SetLevelRewardCountdown(static_cast<float>(cfg->WaitTime));
    ScheduleClaim(lv, static_cast<float>(cfg->WaitTime));
  }
  // A saved moment is left alone, or each opening of the window would push the claim further away.
  if (!ExistClaimTime(lv)) SetClaimTime(lv, cfg->WaitTime);
}

void LevelUpView::ShowLatestView() {
  Open();
  // The field level stays 1 until InitView has run for another level, so the first opening fills
  // the window from the player's progress and later ones keep what it shows.
  if (level == 1) InitView(PlayerProgress::Get().lv, false, true);
}

void LevelUpView::ScheduleClaim(int lv, float seconds) { StartRoutine(DelayClaim(lv, seconds)); }

engine::Routine LevelUpView::DelayClaim(int lv, float seconds) {
  co_await engine::WaitSeconds{seconds};
  // Looked up again because the wait may outlast the view that started it. If an ad paid the level
  // meanwhile, the flag check in GetReward ends this quietly.
  if (LevelUpView* v = LevelUpView::Instance()) v->GetReward(lv);
}

// The claimed flag is read first and written after the payment, so any number of timers and
// buttons may lead here. A level without a row is neither paid nor marked.
void LevelUpView::GetReward(int lv) {
  if (IsRewardClaimed(lv)) return;
  const LevelConfig* cfg = Config(lv);
  if (!cfg) {
    engine::Log("LevelUpView: no level row " + std::to_string(lv));
    return;
  }
  const int roles = PlayerProgress::Get().roleMaxNum;
  PlayerProgress::Get().MaxBlocksOfLevel = cfg->MaxBlock;
  // The limit is set anew from the row, not added to, so a member's two extra slots must be put
  // back: MaxRunning 5 gives 7.
  PlayerProgress::Get().roleMaxNum = cfg->MaxRunning + (PlayerProgress::Get().isGoldVip == 1 ? 2 : 0);
  CanvasManager* hud = CanvasManager::Instance();
  if (cfg->GoldReward > 0) Wallet::Change(Currency::Coins, "+", BigNumber(cfg->GoldReward, cfg->GlodRewardUnit));
  if (cfg->Diamond > 0) {
    Wallet::Change(Currency::Diamond, "+", BigNumber(static_cast<double>(cfg->Diamond), 0));
    if (hud) hud->ShowDiamondAnimation();
    if (SoundManager* s = SoundManager::Instance()) s->SoundRewardClaim();
  }
  if (lv <= 10)
    if (BlocksManager* board = BlocksManager::Instance()) board->CreateBlock(std::nullopt);
  SetRewardClaimed(lv, true);
  // The mark only rises: claiming level 5 after level 6 leaves it at 6.
  if (lv > RecentRewardClaimedLevel()) SetRecentRewardClaimedLevel(lv);
  // A claim that comes after the level-up itself (waiting time, ad) still shows its new slot.
  if (PlayerProgress::Get().roleMaxNum != roles)
    if (CarGameManager* game = CarGameManager::Instance()) game->CreatePaths();
}

// Does not look at the claim moments, which is how a watched ad skips the wait. The loop reads its
// start once, so the mark that GetReward raises meanwhile does not shift it.
void LevelUpView::GetAllReward() {
  for (int lv = RecentRewardClaimedLevel() + 1; lv <= LastRewardLevel(); ++lv) GetReward(lv);
  if (CanvasManager* hud = CanvasManager::Instance()) hud->SetLevelRewardCountdown(-1);
}

void LevelUpView::ClaimPassed() {
  for (int lv = RecentRewardClaimedLevel() + 1; lv <= LastRewardLevel(); ++lv)
    if (IsPassClaimTime(lv)) GetReward(lv);
}

void LevelUpView::WatchAds() {
  if (SoundManager* s = SoundManager::Instance()) s->SoundUIClick();
  if (CanvasManager* hud = CanvasManager::Instance()) hud->ShowRewardAd(std::string(AdPlace::LevelUp));
}

// Timers end with the run but claim moments are saved, so each level above the last claimed one is
// either paid now or given a timer for the rest of its wait.
void LevelUpView::CheckUnclaimedReward() {
  const int64_t now = engine::Clock::NowSeconds();
  for (int lv = RecentRewardClaimedLevel() + 1; lv <= LastRewardLevel(); ++lv) {
    const std::optional<int64_t> at = GetClaimTime(lv);
    const LevelConfig* cfg = Config(lv);
    const int64_t wait = cfg ? cfg->WaitTime : 0;
    if (!at || *at <= now || wait <= 0) {
      GetReward(lv);
      continue;
    }
    // A moment further off than the level's wait (the device clock was set back) is brought
    // back to the wait, and saved so, so that the reward still comes.
    if (*at - now > wait) SetClaimTime(lv, static_cast<int>(wait));
    // The variable at still holds the old moment, so the cut is made here too: 4000 seconds ahead
    // with a wait of 300 schedules 300.
    const auto left = static_cast<float>(std::min(*at - now, wait));
    ScheduleClaim(lv, left);
    // Several levels can be waiting at once; the HUD countdown follows the player's current level
    // alone.
    if (lv == PlayerProgress::Get().lv)
      if (CanvasManager* hud = CanvasManager::Instance()) hud->SetLevelRewardCountdown(left);
  }
}

void LevelUpView::QueueLevelUp(int lv) { queuedLevel_ = lv; }

void LevelUpView::ShowQueued() {
  if (queuedLevel_ <= 0) return;
  const int lv = queuedLevel_;
  // Cleared before opening, so that the next Update does not show the same level again.
  queuedLevel_ = 0;
  Open();
  InitView(lv, true, true);
}

bool LevelUpView::IsRewardClaimed(int lv) {
  return ManagerUserInfo::GetIntDataByKey(_levelRewardClaimedKey + std::to_string(lv)) == 1;
}

void LevelUpView::SetRewardClaimed(int lv, bool value) {
  ManagerUserInfo::SetDataByKey(_levelRewardClaimedKey + std::to_string(lv), value ? 1 : 0);
}

bool LevelUpView::ExistClaimTime(int lv) {
  return !ManagerUserInfo::GetStringValueByKey(_levelRewardClaimTime + std::to_string(lv)).empty();
}

void LevelUpView::SetClaimTime(int lv, int waitTime) {
  ManagerUserInfo::SetDataByKey(_levelRewardClaimTime + std::to_string(lv),
                                FormatClaimTime(engine::Clock::NowSeconds() + waitTime));
}

bool LevelUpView::IsPassClaimTime(int lv) {
  const std::optional<int64_t> at = GetClaimTime(lv);
  return !at || *at <= engine::Clock::NowSeconds();
}

std::optional<int64_t> LevelUpView::GetClaimTime(int lv) {
  return ParseClaimTime(ManagerUserInfo::GetStringValueByKey(_levelRewardClaimTime + std::to_string(lv)));
}

std::string LevelUpView::FormatClaimTime(int64_t utcSeconds) {
  using namespace std::chrono;
  const sys_seconds t{seconds{utcSeconds}};
  // Rounds towards the past, so the time of day is never negative. For example, 90061 seconds is
  // one whole day and 01:01:01.
  const sys_days day = floor<days>(t);
  const year_month_day ymd{day};
  const hh_mm_ss hms{t - day};
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), static_cast<int>(hms.hours().count()),
                static_cast<int>(hms.minutes().count()), static_cast<int>(hms.seconds().count()));
  return buf;
}

std::optional<int64_t> LevelUpView::ParseClaimTime(const std::string& text) {
  using namespace std::chrono;
  int y = 0, h = 0, mi = 0, s = 0;
  unsigned mo = 0, d = 0;
  char tail = 0;
  // The separator may be spaces or a T and is not counted, so a full moment gives exactly 6.
  // Anything but white space after the seconds lands in tail and makes it 7, and empty or cut-off
  // text gives less; both are refused.
  const int n = std::sscanf(text.c_str(), " %d-%u-%u%*[ T]%d:%d:%d %c", &y, &mo, &d, &h, &mi, &s, &tail);
  if (n != 6) return std::nullopt;
  const year_month_day ymd{year{y}, month{mo}, day{d}};
  // The ok() check refuses days such as 30 February. Second 60 passes and runs on into the next
  // minute.
  if (!ymd.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 60) return std::nullopt;
  const sys_seconds t = sys_days{ymd} + hours{h} + minutes{mi} + seconds{s};
  return t.time_since_epoch().count();
}

void LevelUpView::UpdateCountdown(const std::string& text) {
  if (!TextCountdown) return;
  SetShown(TextCountdown->node(), !text.empty());
  if (!text.empty() && TextCountdown->text() != text) TextCountdown->SetText(text);
}

bool LevelUpView::isOpen() const { return window && window->activeInHierarchy(); }

engine::Routine LevelUpView::HideDialogLater() {
  co_await engine::WaitSeconds{3};
  SetShown(dialogBox, false);
}

void LevelUpView::Open() {
  if (!window) return;
  const bool wasOpen = isOpen();
  window->SetActive(true);
  // A window already open keeps its greeting, its ad listener and isShowCon, which is why the
  // state is read before SetActive.
  if (wasOpen) return;
  if (!DialogConfigs.empty() && dialogBox) {
    const auto& line = DialogConfigs[engine::Random::Range(0, static_cast<int>(DialogConfigs.size()))];
    SetText(dialogText, LocalText(line.DialogTag));
    SetText(dialogName, NpcName(line.NpcType));
    SetShown(dialogBox, true);
    // An older three-second wait would otherwise hide the new line too early.
    if (dialogRoutine_) StopRoutine(dialogRoutine_);
    dialogRoutine_ = StartRoutine(HideDialogLater());
  }
  isShowCon = false;
  if (PlayerProgress::Get().getMaxBuildLv > 5)
    if (SoundManager* s = SoundManager::Instance()) s->SoundLevelUp();
  WindowFlags::isUILayer = true;
  WindowFlags::isUIOpen = true;
  // Listens until Close calls Stop. A watched ad pays the levels still open and closes the window;
  // the other callback only resets the ad flag and the music, so the window stays open with its
  // buttons.
  ads_.Listen(AdPlace::LevelUp,
      [this] {
        SoundManager::ResumeBGM();
        GameFlags::isAd = false;
        GetAllReward();
        Close();
      },
      [] {
        GameFlags::isAd = false;
        SoundManager::ResumeBGM();
      });
}

void LevelUpView::Close() {
  // Without this, a call on a closed window would clear flags that another window may have set.
  if (!isOpen()) return;
  ads_.Stop();
  if (dialogRoutine_) StopRoutine(dialogRoutine_);
  dialogRoutine_ = 0;
  SetShown(dialogBox, false);
  window->SetActive(false);
  SoundManager::PlayUIQuit();
  WindowFlags::isUILayer = false;
  WindowFlags::isUIOpen = false;
  // True only when InitView was called with showCon after Open. The window flags are already
  // cleared when the congratulation is asked for.
  if (!isShowCon) return;
  CanvasManager* hud = CanvasManager::Instance();
  if (!hud) return;
  if (PlayerProgress::Get().getMaxBuildLv == 8)
    hud->ShowCongratulationViewWithIcon(SpriteDaily, LocalText("UnlockQuest"), 100, 100, false);
  else if (PlayerProgress::Get().getMaxBuildLv == 10)
    hud->ShowCongratulationViewWithIcon(SpriteTimekeeper, LocalText("UnlockBoosts"), 100, 100, false);
}

}  // namespace game
