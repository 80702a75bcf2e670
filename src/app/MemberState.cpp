/*
 * Gathers the membership, store, dial and quest fields from three kinds of source: saved user
 * data, the platform services and the windows of the current scene. Saved data and services are
 * read unconditionally. The scene's objects may be absent, so each is tested before use.
 */
#include "app/MemberState.h"

#include "engine/Node.h"
#include "game/flow/CanvasManager.h"
#include "game/state/ManagerUserInfo.h"
#include "game/state/PlayerProgress.h"
#include "game/state/PurchaseLedger.h"
#include "game/state/SavedRecords.h"
#include "game/windows/CarDialView.h"
#include "game/windows/CarQuestsView.h"
#include "game/windows/WindowRegistry.h"
#include "platform/AdNetwork.h"
#include "platform/PurchaseStore.h"

namespace app {

void AddMemberState(nlohmann::json& j) {
  using game::ManagerUserInfo;
  // Pending purchases and ownership come from the store, while `asked` comes from the game's own
  // ledger, which lets a script compare the two sides.
  auto& store = platform::PurchaseStore::Instance();
  j["member"] = {{"isGoldVip", game::PlayerProgress::Get().isGoldVip},
                 {"VipSubscribeTime", ManagerUserInfo::GetIntDataByKey("VipSubscribeTime")},
                 {"IsGetDailyVipReward", ManagerUserInfo::GetIntDataByKey("IsGetDailyVipReward")},
                 {"SpeedBuffNum", ManagerUserInfo::GetFloatDataByKey("SpeedBuffNum")},
                 {"adsRemoved", platform::AdNetwork::Instance().IsAdRemoved()}};
  // The HUD may be missing; `loading` here and `questMarker` below then read false.
  game::CanvasManager* hud = game::CanvasManager::Instance();
  j["store"] = {{"initialized", store.initialized()},
                {"pending", store.pending()},
                {"asked", game::PurchaseLedger::Asked()},
                {"subscribed", store.IsOwned("Gold Membership")},
                {"unfinished", store.unfinished()},
                {"loading", hud && hud->Loading && hud->Loading->activeSelf()}};
  game::WindowRegistry* windows = game::WindowRegistry::Instance();
  // `dial` is present only when the registry exists and has this view. Note the inverted flag:
  // isRotate is false while the dial spins, so `spinning` is its negation. Without the image the
  // angle reads 0.
  if (auto* dial = windows ? windows->View<game::CarDialView>("DialView") : nullptr)
    j["dial"] = {{"adsCount", ManagerUserInfo::GetIntDataByKey("DialAdsCount")},
                 {"adsTime", ManagerUserInfo::GetLongDataByKey("DialAdsTime")},
                 {"spinning", !dial->isRotate},
                 {"angle", dial->imgPiece ? dial->imgPiece->LocalEuler().z : 0.0f},
                 {"lastPiece", dial->lastPiece}};
  nlohmann::json quests = nlohmann::json::array();
  // Taken from the saved records, so the quests are listed even when their window was never built.
  for (const game::ModelTask& t : game::SavedRecords::Get().taskInfoList)
    quests.push_back({{"TaskId", t.TaskId}, {"Cur", t.CurAchieveNum}, {"Need", t.NeedAchieveNum}, {"IsGet", t.IsGet}});
  j["quests"] = quests;
  j["questMarker"] = hud && hud->questsNewObj && hud->questsNewObj->activeSelf();
  // Counts the rows the view holds, daily and other together, for comparison with `quests`; the
  // field is left out when there is no such view.
  if (auto* view = windows ? windows->View<game::CarQuestsView>("CarQuestsView") : nullptr)
    j["questRows"] = view->dailyTasks.size() + view->tasks.size();
}

}  // namespace app
