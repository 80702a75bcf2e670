// Experience and player levels.
#include <algorithm>
#include <limits>
#include <utility>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/CanvasManager.h"
#include "game/flow/CarGameManager.h"
#include "game/flow/levels/LevelUpView.h"
#include "game/state/CarGlobalKeyValue.h"
#include "game/state/GameTables.h"
#include "game/state/ManagerUserInfo.h"
#include "game/state/PlayerProgress.h"
#include "game/tracking/AppsflyerMgr.h"
#include "game/tracking/CnorvaTrace.h"

namespace game {

namespace {

std::string UserRow(int lv) { return "User" + std::to_string(lv); }

// Progress through a level; a need that does not parse counts as 0, so the next merge levels up.
float Progress(int exp, const FieldMap& row) {
  const float need = CarGlobalKeyValue::GetFloatDataByKey(row, "Exp", 0);
  return need > 0 ? static_cast<float>(exp) / need : std::numeric_limits<float>::infinity();
}

}  // namespace

void CarGameManager::RefreshLevelData(int exp, bool queue) {
  PlayerProgress::Get().exp += exp;
  ManagerUserInfo::SetDataByKey("Exp", PlayerProgress::Get().exp);
  float p = Progress(PlayerProgress::Get().exp, GameTables::Get().userConfigDic);
  PlayerProgress::Get().allExp += exp;
  ManagerUserInfo::SetDataByKey("AllExp", PlayerProgress::Get().allExp);

  CanvasManager* hud = CanvasManager::Instance();
  // One level per merge; surplus experience waits for the next one.
  if (p >= 1 && PlayerProgress::Get().lv < ManagerUserInfo::MaxLevel) {
    const FieldMap oldRow = std::move(GameTables::Get().userConfigDic);
    PlayerProgress::Get().lv += 1;
    if (PlayerProgress::Get().lv > 4) {
      AppsflyerMgr::TrackEvent("userlevel_" + std::to_string(PlayerProgress::Get().lv), "1");
      CnorvaTrace::RecordEventCheckPlayerLv(PlayerProgress::Get().lv);
    }
    if (hud && hud->playerLvText) hud->playerLvText->SetText(std::to_string(PlayerProgress::Get().lv));
    ManagerUserInfo::SetDataByKey("Level", PlayerProgress::Get().lv);
    PlayerProgress::Get().exp -= CarGlobalKeyValue::GetIntDataByKey(oldRow, "Exp", 0);
    ManagerUserInfo::SetDataByKey("Exp", PlayerProgress::Get().exp);
    GameTables::Get().userConfigDic =
        CarGlobalKeyValue::GetXmlDataByKey(ManagerUserInfo::root, UserRow(PlayerProgress::Get().lv));
    GameTables::Get().nextUserConfigDic = CarGlobalKeyValue::GetXmlDataByKey(
        ManagerUserInfo::root, UserRow(std::min(ManagerUserInfo::MaxLevel, PlayerProgress::Get().lv + 1)));
    p = Progress(PlayerProgress::Get().exp, GameTables::Get().userConfigDic);

    if (LevelUpView* view = LevelUpView::Instance()) {
      // Behind a new-animal announcement the window waits for it to close; the rewards are
      // handled now all the same, so that none waits on a window.
      if (PlayerProgress::Get().lv > 4) {
        if (queue)
          view->QueueLevelUp(PlayerProgress::Get().lv);
        else
          view->Open();
      }
      // A claim that raises the runner limit adds its slot marker (LevelUpView::GetReward).
      view->InitView(PlayerProgress::Get().lv, false, false);
    }
  }

  if (hud) {
    if (hud->expImg) hud->expImg->fillAmount = std::clamp(p, 0.0f, 1.0f);
    hud->UpdatePlayerTitle();
  }
}

}  // namespace game
