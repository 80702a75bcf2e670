#include "game/flow/membership/GoldVip.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "game/ads/AdsManagerScript.h"
#include "game/board/BlocksManager.h"
#include "game/flow/CanvasManager.h"
#include "game/flow/CarGameManager.h"
#include "game/presentation/SoundManager.h"
#include "game/state/BoostState.h"
#include "game/state/BoostTimes.h"
#include "game/state/DailyGrant.h"
#include "game/state/GameFlags.h"
#include "game/state/ManagerUserInfo.h"
#include "game/state/Membership.h"
#include "game/state/PlayerProgress.h"
#include "game/state/Wallet.h"
#include "platform/AdNetwork.h"
#include "platform/PurchaseStore.h"

namespace game {

namespace {
// The running scene's board once built; during a scene change the old one may still answer.
BlocksManager* Board() {
  BlocksManager* board = BlocksManager::Instance();
  CarGameManager* game = CarGameManager::Instance();
  if (!board || !game || board->node()->scene() != game->node()->scene() || board->Blocks.empty()) return nullptr;
  return board;
}

void ShowSlots() {
  if (CarGameManager* g = CarGameManager::Instance()) g->CreatePaths();
}
}  // namespace

constexpr const char* kRewardDay = "DailyVipRewardDay";

bool GoldVip::StoreOwns() { return platform::PurchaseStore::Instance().IsOwned(Membership::kProduct); }
bool GoldVip::StoreReady() { return platform::PurchaseStore::Instance().initialized(); }

void GoldVip::NewRun() {
  slotsAdded_ = false;
  slotsOwed_ = false;
  if (CarGameManager* g = CarGameManager::Instance()) g->isVipPast = false;
}

void GoldVip::GoldVipOverdue() {
  if (PlayerProgress::Get().isGoldVip == 1 && StoreReady() && !StoreOwns()) {
    DoExpire();
    return;
  }
  // The runner limit was loaded from the level alone; members keep their two extra slots.
  if (PlayerProgress::Get().isGoldVip == 1 && !slotsAdded_) {
    PlayerProgress::Get().roleMaxNum += kExtraSlots;
    slotsAdded_ = true;
    ShowSlots();
  }
}

void GoldVip::GoldVipRestore() {
  CarGameManager* g = CarGameManager::Instance();
  if (PlayerProgress::Get().isGoldVip != 0 || (g && g->isVipPast) || !StoreOwns()) return;
  engine::Log("GoldVip: the store owns the subscription; the membership is restored");
  MakeMember();
}

void GoldVip::OnIapSucceed() {
  if (PlayerProgress::Get().isGoldVip == 1 && !StoreOwns()) GoldVipOverdue();
  if (PlayerProgress::Get().isGoldVip == 0 && StoreOwns()) GoldVipRestore();
  // The day's diamonds waited for the store to confirm the membership.
  if (PlayerProgress::Get().isGoldVip == 1) GetDailyVipReward();
}

void GoldVip::BoardBuilt() {
  if (!slotsOwed_) return;
  slotsOwed_ = false;
  if (PlayerProgress::Get().isGoldVip != 1) return;
  if (BlocksManager* board = Board()) {
    board->BuyBlocks(kExtraSlots);
    ManagerUserInfo::SaveData();
  }
}

void GoldVip::GetGoldVipReward() {
  CanvasManager* hud = CanvasManager::Instance();
  const bool clicked = hud && hud->memberSubClicked;
  if (StoreOwns() && PlayerProgress::Get().isGoldVip == 1 && clicked) {
    // A renewal bought while already a member.
    ManagerUserInfo::SetDataByKey("VipSubscribeTime", ManagerUserInfo::GetIntDataByKey("VipSubscribeTime") + 7);
  } else if (PlayerProgress::Get().isGoldVip == 0) {
    if (hud) hud->ShowCongratulationView(6);
    MakeMember();
  }
  if (hud) hud->memberSubClicked = false;
}

void GoldVip::MakeMember() {
  PlayerProgress::Get().isGoldVip = 1;
  ManagerUserInfo::SetDataByKey("IsGoldVip", 1);
  // A board not built yet gets the member's slots when it is.
  if (BlocksManager* board = Board()) board->BuyBlocks(kExtraSlots);
  else slotsOwed_ = true;
  BoostState::Get().buffSpeed = kSpeed;
  ManagerUserInfo::SetDataByKey("SpeedBuffNum", kSpeed);
  platform::AdNetwork::Instance().RemoveAds();
  GetDailyVipReward();
  if (!slotsAdded_) {
    PlayerProgress::Get().roleMaxNum += kExtraSlots;
    slotsAdded_ = true;
  }
  ShowSlots();
  ManagerUserInfo::SaveData();
  Membership::changed.Emit();
}

void GoldVip::GetDailyVipReward() {
  // Once per local day, and only while the store confirms the membership: a lapse the store has
  // not reported yet pays nothing.
  if (!StoreReady() || !StoreOwns()) return;
  if (ManagerUserInfo::GetIntDataByKey("IsGetDailyVipReward") != 0) DailyGrant::SeedFromLoginTime(kRewardDay);
  if (!DailyGrant::Due(kRewardDay)) return;
  DailyGrant::Mark(kRewardDay);
  if (SoundManager* s = SoundManager::Instance()) s->SoundRewardClaim();
  // Diamonds are counted at units 0 everywhere; (50, 1) would be 50 thousand.
  Wallet::Change(Currency::Diamond, "+", BigNumber(kDailyDiamonds, 0));
  if (CanvasManager* hud = CanvasManager::Instance()) hud->ShowDiamondAnimation();
  ManagerUserInfo::SetDataByKey("IsGetDailyVipReward", 1);
}

void GoldVip::DoExpire() {
  engine::Log("GoldVip: the subscription is no longer owned; the membership ends");
  if (CarGameManager* g = CarGameManager::Instance()) g->isVipPast = true;
  ManagerUserInfo::SetDataByKey("IsGoldVip", 0);
  PlayerProgress::Get().isGoldVip = 0;
  ManagerUserInfo::SetDataByKey("VipSubscribeTime", 0);
  // The runners lose the member's pace at once, under a running speed boost as well.
  ManagerUserInfo::SetDataByKey("SpeedBuffNum", 1.0f);
  BoostState::Get().buffSpeed = BoostTimes::BaseSpeed() * (GameFlags::isSpeedUp ? 4.0f : 1.0f);
  platform::AdNetwork::Instance().ResetRemoveAds();
  if (BlocksManager* board = Board()) board->WithdrawBlocks();
  // The two runner slots go with the membership, as the two board slots do.
  if (slotsAdded_) {
    PlayerProgress::Get().roleMaxNum -= kExtraSlots;
    slotsAdded_ = false;
    ShowSlots();
  }
  ManagerUserInfo::SaveData();
  if (CanvasManager* hud = CanvasManager::Instance()) hud->InitData();
  Membership::changed.Emit();
}

}  // namespace game
