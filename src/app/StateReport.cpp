#include "app/StateReport.h"

#include "app/MemberState.h"

#include <map>
#include <nlohmann/json.hpp>
#include <regex>

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITree.h"
#include "game/board/BlocksManager.h"
#include "game/flow/CanvasManager.h"
#include "game/flow/CarGameManager.h"
#include "game/flow/mist/RebornController.h"
#include "game/flow/mist/RebornPopup.h"
#include "game/guide/InterludeController.h"
#include "engine/ui/Image.h"
#include "game/state/DataManager.h"
#include "game/state/ManagerBlock.h"
#include "game/state/ManagerUserInfo.h"
#include "game/state/OfflineEarnings.h"
#include "game/windows/BoostGrants.h"
#include "game/windows/CarOfflineWindowView.h"
#include "game/windows/WindowRegistry.h"
#include "game/windows/WindowFlags.h"
#include "platform/AdNetwork.h"

namespace app {

using nlohmann::json;

namespace {

json Money(const game::BigNumber& n) { return {{"m", n.number}, {"u", n.units}, {"text", n.ToString()}}; }

// Every active node tagged "Window" is an open window.
void CollectWindows(const engine::Node* n, json& out) {
  if (!n->activeInHierarchy()) return;
  if (n->tag == "Window") out.push_back(n->name());
  for (const auto& c : n->children()) CollectWindows(c.get(), out);
}

json Warning() {
  engine::Node* w = engine::Engine::Instance().Find("Warning");
  if (!w) return nullptr;
  auto* t = w->GetComponentInChildren<engine::Text>();
  if (!t || t->text().empty()) return nullptr;
  return t->text();
}

// The text as it reads on screen: the rich-text tags are not shown.
std::string Visible(const std::string& text) {
  static const std::regex tags(R"(</?(color|b|i|size)(=[^>]*)?>)");
  return std::regex_replace(text, tags, "");
}

// What the mist screen and the era change show.
json MistScreen() {
  json m;
  game::CarGameManager* gm = game::CarGameManager::Instance();
  game::RebornController* reborn = game::RebornController::Instance();
  m["evolving"] = gm && gm->evolving;
  m["planet"] = gm && gm->planet ? json(gm->planet->name()) : json(nullptr);
  int shown = 0;
  if (reborn && reborn->Mists)
    for (const auto& c : reborn->Mists->children()) shown += c->activeSelf() ? 1 : 0;
  m["mistsShown"] = shown;
  m["lockShown"] = reborn && reborn->MistLock && reborn->MistLock->activeSelf();
  m["unlockPanel"] = reborn && reborn->UnlockPanel && reborn->UnlockPanel->activeSelf();
  m["subProgress"] = reborn && reborn->MistSubProgress ? reborn->MistSubProgress->fillAmount : 0.0f;
  m["price"] = reborn && reborn->_price ? Money(*reborn->_price) : json(nullptr);
  m["popup"] = reborn && reborn->rebornPopup ? json(reborn->rebornPopup->Page()) : json("");
  m["interlude"] = game::InterludeController::Instance() != nullptr;
  return m;
}

}  // namespace

std::string StateReport::State() {
  using D = game::DataManager;
  auto& e = engine::Engine::Instance();
  json j;
  json scenes = json::array();
  json windows = json::array();
  for (engine::Scene* s : e.scenes()) {
    if (s->name() != "DontDestroyOnLoad") scenes.push_back(s->name());
    CollectWindows(s->root(), windows);
  }
  j["scenes"] = scenes;
  j["coins"] = Money(D::coins);
  j["diamond"] = Money(D::diamond);
  j["pathCoins"] = Money(D::pathCoins);
  j["incomeSec"] = Money(D::incomeSec);
  j["incomeAll"] = Money(D::incomeAll);
  j["lv"] = D::lv;
  j["exp"] = D::exp;
  j["allExp"] = D::allExp;
  j["getMaxBuildLv"] = D::getMaxBuildLv;
  j["roleNum"] = D::roleNum;
  j["roleMaxNum"] = D::roleMaxNum;
  j["MaxBlocksOfLevel"] = D::MaxBlocksOfLevel;
  j["era"] = D::CurEra();
  j["mist"] = D::CurMistId();
  j["mistBonus"] = D::MistBonus();
  j["mistUnlocked"] = D::GetUnlockedMistCount();
  j["mistCount"] = D::GetMistCountOfEra(D::CurEra());
  j["eraLimitedLevel"] = D::EraLimitedLevel();
  j["mistScreen"] = MistScreen();
  j["buffSpeed"] = D::buffSpeed;
  j["buffIncome"] = D::buffIncome;
  j["boosts"] = {{"speed", D::buffSpeedTime}, {"income", D::buffIncomeTime}, {"autoMerge", D::buffAutoMergeTime}};
  j["boostsOn"] = {{"speed", game::CarGameManager::isSpeedUp}, {"income", game::CarGameManager::isIncomeUp}};
  j["freeBoosts"] = {{"speed", game::BoostGrants::FreeGrantReady("LastSpeedUpFreeTime")},
                     {"autoMerge", game::BoostGrants::FreeGrantReady("LastAutoMergeFreeTime")}};
  j["speedAdCount"] = game::ManagerUserInfo::GetIntDataByKey("SpeedUpAdCount");
  json offline = {{"seconds", D::offLineTimeSec}, {"away", game::OfflineEarnings::awaySeconds}, {"multiple", D::offLineMultiple}};
  if (game::WindowRegistry* w = game::WindowRegistry::Instance())
    if (auto* view = w->View<game::CarOfflineWindowView>(game::CarOfflineWindowView::kName); view && w->IsOpen(view->node()->name())) {
      const game::BigNumber& base = view->income;
      offline["base"] = Money(base);
      offline["claim"] = Money(game::BigNumber(base.number * 2, base.units));
      offline["ad"] = Money(game::BigNumber(base.number * 8, base.units));
    }
  j["offline"] = offline;
  game::BlocksManager* board = game::BlocksManager::Instance();
  j["slots"] = board ? static_cast<int>(board->Blocks.size()) : 0;
  json blocks = json::array();
  for (const game::ModelBlock& b : game::ManagerBlock::GetBlockXmlData())
    blocks.push_back({{"BlockId", b.BlockId}, {"BuildId", b.BuildId}, {"BuildLv", b.BuildLv}, {"BuildState", b.BuildState}});
  j["blocks"] = blocks;
  j["windows"] = windows;
  j["flags"] = {{"isUILayer", game::WindowFlags::isUILayer},
                {"isUIOpen", game::WindowFlags::isUIOpen},
                {"isPopUp", game::WindowFlags::isPopUp},
                {"isAd", game::CarGameManager::isAd}};
  j["warning"] = Warning();
  j["adShowing"] = platform::AdNetwork::Instance().showing();
  game::CanvasManager* hud = game::CanvasManager::Instance();
  j["isAdLoading"] = hud && hud->isAdLoading;
  j["levelRewardCountdown"] = hud ? hud->levelRewardCountdown : -1.0f;
  AddMemberState(j);
  return j.dump();
}

std::string StateReport::Texts() {
  json j = json::object();
  std::map<std::string, int> seen;
  engine::UITree::Walk(engine::Engine::Instance(), [&](const engine::UITree::Visit& v) {
    auto* t = v.node->GetComponent<engine::Text>();
    if (!t || !t->isActiveAndEnabled() || t->text().empty() || v.alpha * t->color.a <= 0.01f) return;
    int n = ++seen[v.node->name()];
    j[n == 1 ? v.node->name() : v.node->name() + "#" + std::to_string(n)] = Visible(t->text());
  });
  return j.dump();
}

}  // namespace app
