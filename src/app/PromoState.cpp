/*
 * Collects the cross-promotion, the offer wall, the reminders and the rating prompt into three
 * fields of the state. Each part reads its own singleton or service and changes nothing.
 */
#include "app/PromoState.h"

#include "engine/Node.h"
#include "game/state/ManagerUserInfo.h"
#include "game/tracking/CnorvaCPE.h"
#include "game/tracking/MoreGame.h"
#include "game/windows/RateGameManager.h"
#include "platform/Notifications.h"
#include "platform/StoreReview.h"

namespace app {

using nlohmann::json;

void AddPromoState(json& j) {
  // Every field starts with its value for "nothing there", so a script finds the same keys whether
  // or not the two promotion objects exist.
  json promo = {{"shown", false}, {"icon", nullptr}, {"gameState", nullptr}, {"notice", nullptr},
                {"offerCard", false}, {"offers", json::array()}, {"claimPanel", false}};
  if (const game::MoreGame* mg = game::MoreGame::Instance()) {
    promo["shown"] = mg->shown();
    // An address may remain while the icon is hidden, so `icon` needs both conditions.
    if (mg->shown() && !mg->curImageUrl.empty()) promo["icon"] = mg->curImageUrl;
    promo["gameState"] = {{"locked", mg->internetLocked}, {"version", mg->internetVersion}, {"appVersion", mg->version}};
    if (!mg->notice().empty()) promo["notice"] = mg->notice();
  }
  if (const game::CnorvaCPE* cpe = game::CnorvaCPE::Instance()) {
    promo["offerCard"] = cpe->shown();
    promo["claimPanel"] = cpe->RewardPanel && cpe->RewardPanel->activeSelf();
    // The offers are listed from the loaded data even when the card is closed. `claimed` is looked
    // up by the offer's aid, separately from `complete`, so a finished offer can still be waiting
    // for its reward.
    for (const game::AdsItem& a : cpe->rootAdsData)
      promo["offers"].push_back({{"aid", a.aid},
                                 {"complete", static_cast<int>(a.complete)},
                                 {"reward", a.reward_value},
                                 {"claimed", game::CnorvaCPE::Claimed(a.aid)}});
  }
  j["promo"] = promo;

  json reminders = json::array();
  for (const auto& n : platform::Notifications::Instance().scheduled())
    reminders.push_back({{"category", n.category}, {"title", n.title}, {"due", n.due}, {"repeat", n.repeat}});
  j["notifications"] = reminders;

  // Only `open` needs the prompt's object. The level is saved data, the answer is a static member
  // and `rated` belongs to the review service, so these three are reported in scenes without the
  // prompt.
  const game::RateGameManager* rate = game::RateGameManager::Instance();
  j["rating"] = {{"level", game::ManagerUserInfo::GetIntDataByKey("ShowRateLv")},
                 {"open", rate && rate->node()->activeInHierarchy()},
                 {"answer", game::RateGameManager::answer.empty() ? json(nullptr) : json(game::RateGameManager::answer)},
                 {"rated", platform::StoreReview::Instance().disabled()}};
}

}  // namespace app
