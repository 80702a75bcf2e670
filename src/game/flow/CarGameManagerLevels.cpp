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
#include "game/state/DataManager.h"
#include "game/state/ManagerUserInfo.h"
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
  using D = DataManager;
  D::exp += exp;
  ManagerUserInfo::SetDataByKey("Exp", D::exp);
  float p = Progress(D::exp, D::userConfigDic);
  D::allExp += exp;
  ManagerUserInfo::SetDataByKey("AllExp", D::allExp);

  CanvasManager* hud = CanvasManager::Instance();
  // One level per merge; surplus experience waits for the next one.
  if (p >= 1 && D::lv < ManagerUserInfo::MaxLevel) {
    const FieldMap oldRow = std::move(D::userConfigDic);
    D::lv += 1;
    if (D::lv > 4) {
      AppsflyerMgr::TrackEvent("userlevel_" + std::to_string(D::lv), "1");
      CnorvaTrace::RecordEventCheckPlayerLv(D::lv);
    }
    if (hud && hud->playerLvText) hud->playerLvText->SetText(std::to_string(D::lv));
    ManagerUserInfo::SetDataByKey("Level", D::lv);
    D::exp -= CarGlobalKeyValue::GetIntDataByKey(oldRow, "Exp", 0);
    ManagerUserInfo::SetDataByKey("Exp", D::exp);
    D::userConfigDic = CarGlobalKeyValue::GetXmlDataByKey(ManagerUserInfo::root, UserRow(D::lv));
    D::nextUserConfigDic =
        CarGlobalKeyValue::GetXmlDataByKey(ManagerUserInfo::root, UserRow(std::min(ManagerUserInfo::MaxLevel, D::lv + 1)));
    p = Progress(D::exp, D::userConfigDic);

    if (LevelUpView* view = LevelUpView::Instance()) {
      // Behind a new-animal announcement the window waits for it to close; the rewards are
      // handled now all the same, so that none waits on a window.
      if (D::lv > 4) {
        if (queue)
          view->QueueLevelUp(D::lv);
        else
          view->Open();
      }
      // A claim that raises the runner limit adds its slot marker (LevelUpView::GetReward).
      view->InitView(D::lv, false, false);
    }
  }

  if (hud) {
    if (hud->expImg) hud->expImg->fillAmount = std::clamp(p, 0.0f, 1.0f);
    hud->UpdatePlayerTitle();
  }
}

}  // namespace game
