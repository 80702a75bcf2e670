/*
 * Reports what the tutorial is asking of the player and whether the idle hint is showing. Both
 * parts are read from live scene objects, while the tutorial's saved progress comes from the user
 * data and so is reported in any scene.
 */
#include "app/GuideState.h"

#include "engine/Node.h"
#include "engine/ui/Text.h"
#include "game/flow/CarGameManager.h"
#include "game/guide/GuideController.h"
#include "game/guide/TutorialController.h"
#include "game/guide/TutorialMask.h"
#include "game/state/ManagerUserInfo.h"

namespace app {

using nlohmann::json;

namespace {
json Rect(const engine::Rect& r) { return {r.min.x, r.min.y, r.max.x, r.max.y}; }
}  // namespace

void AddGuideState(json& j) {
  json t = json::object();
  // Without a tutorial controller these fields are missing from `tutorial`, not null; `dialog`
  // depends on its own controller in the same way.
  if (game::TutorialController* tc = game::TutorialController::Instance()) {
    const auto p = tc->Target();
    t["running"] = tc->running();
    t["step"] = tc->curStep();
    // A negative index means no extra lesson is running, so it must be tested before Extras is
    // indexed.
    t["extra"] = tc->extra() >= 0 ? json(tc->Extras[static_cast<size_t>(tc->extra())].Key) : json(nullptr);
    t["lesson"] = p.lesson;
    t["press"] = p.press.empty() ? json(nullptr) : json(p.press);
    t["to"] = p.to.empty() ? json(nullptr) : json(p.to);
    t["suspended"] = tc->suspended();
    // The whole chain of parents must be active, since a mask under a hidden parent is not on
    // screen. Its holes are read only then, and a hidden mask gives an empty list.
    const bool masked = tc->Mask && tc->Mask->node()->activeInHierarchy();
    t["mask"] = masked;
    json holes = json::array();
    if (masked)
      for (const engine::Rect& r : tc->Mask->holes()) holes.push_back(Rect(r));
    t["holes"] = holes;
    t["hand"] = tc->Guide && tc->Guide->activeInHierarchy();
  }
  if (game::GuideController* g = game::GuideController::Instance()) t["dialog"] = g->DialogShown();
  json keys = json::object();
  // These sit outside the controller test, so a script can check the saved progress even where no
  // tutorial object exists.
  for (const char* k : {"NewPlayer", "NewPlayerStep0", "NewPlayerStep1", "NewPlayerStep2", "NewPlayerStep3",
                        "NewPlayerStep4", "NewPlayerStep5", "NewPlayerExtraBoosts", "NewPlayerExtraMist",
                        "NewPlayerExtraShop"})
    keys[k] = game::ManagerUserInfo::GetIntDataByKey(k);
  t["keys"] = keys;
  j["tutorial"] = t;

  // `hint` is left out altogether without a game manager, whereas its `tip` is null when the text
  // is missing or hidden.
  if (game::CarGameManager* gm = game::CarGameManager::Instance())
    j["hint"] = {{"shown", gm->guide && gm->guide->activeSelf()},
                 {"started", gm->guideStart},
                 {"idle", gm->guideTime},
                 {"lesson", gm->isGuideStep},
                 {"tip", gm->hintTip && gm->hintTip->node()->activeInHierarchy() ? json(gm->hintTip->text()) : json(nullptr)}};
}

}  // namespace app
