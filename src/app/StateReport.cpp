/*
 * Builds single-line JSON snapshots of the running game: State gathers money, progress, board,
 * shop and windows, Texts the words readable on screen, and Nodes what a press can reach. The
 * helpers each build one section from live managers and stored records; a manager may be absent in
 * the current scene, so its fields then fall back to null, zero, false, -1 or an empty value, or
 * are left out. State merges these sections into one object and passes it on to the Add functions
 * for the rest. Texts and Nodes walk the UI tree instead and filter what they meet. Everything
 * leaves through Dump, which keeps bad bytes from breaking a report.
 */
#include "app/StateReport.h"
#include "app/WindowsReport.h"

#include "app/ChickenState.h"
#include "app/CaptureState.h"
#include "app/GuideState.h"
#include "app/MemberState.h"
#include "app/RunnerState.h"
#include "app/PromoState.h"

#include <algorithm>
#include <map>
#include <vector>
#include <nlohmann/json.hpp>
#include <regex>

#include "engine/Engine.h"
#include "engine/PreferenceStore.h"
#include "engine/Input.h"
#include "engine/PointerEvents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITree.h"
#include "game/ads/AdsManagerScript.h"
#include "game/board/Animal.h"
#include "game/board/Block.h"
#include "game/board/BlocksManager.h"
#include "game/board/Role.h"
#include "game/challenges/capture/Item.h"
#include "game/flow/CanvasManager.h"
#include "game/flow/CarGameManager.h"
#include "game/flow/mist/RebornController.h"
#include "game/flow/mist/RebornPopup.h"
#include "game/guide/InterludeController.h"
#include "game/presentation/WindowFlags.h"
#include "game/state/BoostState.h"
#include "game/state/DataManager.h"
#include "game/state/ManagerBlock.h"
#include "game/state/GameFlags.h"
#include "game/state/ManagerUserInfo.h"
#include "game/state/OfflineEarnings.h"
#include "game/state/PlayerProgress.h"
#include "game/state/Purse.h"
#include "game/state/SavedRecords.h"
#include "game/state/SessionCounters.h"
#include "game/windows/BoostGrants.h"
#include "game/windows/CarOfflineWindowView.h"
#include "game/windows/BuildFreeUpView.h"
#include "game/windows/BuildingUnlockView.h"
#include "game/windows/IllustratedHandbookItemView.h"
#include "game/windows/IllustratedHandbookManager.h"
#include "game/windows/ShopItemView.h"
#include "game/windows/ShopManager.h"
#include "game/windows/SuperMergeView.h"
#include "game/windows/UnlockReward.h"
#include "game/windows/WindowRegistry.h"
#include "platform/AdNetwork.h"

namespace app {

using nlohmann::json;

namespace {
// Names and texts come from outside (a signed-in player's name) and from saves: bytes that are
// not UTF-8 are shown replaced, never a failure of the whole report.
std::string Dump(const nlohmann::json& j) { return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }
}  // namespace

namespace {

json Money(const game::BigNumber& n) { return {{"m", n.number}, {"u", n.units}, {"text", n.ToString()}}; }

// Every active node tagged "Window" is an open window.
void CollectWindows(const engine::Node* n, json& out) {
  // Nothing below an inactive node can be active in the hierarchy, so the whole branch is skipped.
  // A window inside another is listed as well, after its parent.
  if (!n->activeInHierarchy()) return;
  if (n->tag == "Window") out.push_back(n->name());
  for (const auto& c : n->children()) CollectWindows(c.get(), out);
}

// Gives JSON null when the node is not found, has no text component or shows an empty text.
json Warning() {
  engine::Node* w = engine::Engine::Instance().Find("Warning");
  if (!w) return nullptr;
  auto* t = w->GetComponentInChildren<engine::Text>();
  if (!t || t->text().empty()) return nullptr;
  return t->text();
}

// The text as it reads on screen: the rich-text tags are not shown.
std::string Visible(const std::string& text) {
  // Built once and kept, since compiling a regex is costly. "<color=#ff0000>Hi</color>" becomes
  // "Hi", while a tag of another name stays in the text.
  static const std::regex tags(R"(</?(color|b|i|size)(=[^>]*)?>)");
  return std::regex_replace(text, tags, "");
}

// The node from `n` upwards that takes a press or a drag, or nullptr.
engine::Node* Pressable(engine::Node* n) {
  // Climbing lets an icon or label inside a button lead to the button itself. The nearest node
  // with a fitting handler wins, and a null start gives nullptr.
  for (; n; n = n->parent())
    for (auto& c : n->components()) {
      // A disabled handler takes no input, so the search goes on with the other components and
      // then the parents.
      if (!c->isActiveAndEnabled()) continue;
      if (dynamic_cast<engine::IPointerClickHandler*>(c.get()) || dynamic_cast<engine::IPointerDownHandler*>(c.get()) ||
          dynamic_cast<engine::IBeginDragHandler*>(c.get()))
        return n;
    }
  return nullptr;
}

// The shop's rows in view, its upgrade lines and the purchase counts.
json Shop() {
  using D = game::DataManager;
  json j;
  game::ShopManager* shop = game::ShopManager::Instance();
  // Without a shop the tab reads 0 and LimitedCount below reads -1, while the upgrades and
  // purchase counts come from saved records and are filled in either way.
  j["tab"] = shop ? shop->tab() : 0;
  json rows = json::array();
  // A shop that exists but is hidden reports an empty row list, so `rows` tells what the player
  // could see and `rowCount` is worked out apart from it.
  if (shop && shop->buildScrollView && shop->node()->activeInHierarchy()) {
    std::vector<game::ShopItemView*> views;
    shop->buildScrollView->content()->GetComponentsInChildren(views);
    for (game::ShopItemView* v : views)
      rows.push_back({{"lv", v->buildLv},
                      {"payType", v->payType},
                      {"priceKind", v->priceKind()},
                      {"price", Money(v->priceBigNumber)},
                      {"button", v->buyBtnText ? v->buyBtnText->text() : ""},
                      {"interactable", v->buyBtn && v->buyBtn->interactable},
                      {"nextEra", v->nextEra()}});
    // Sorted by level, so the output does not depend on the order in which the list holds its row
    // nodes.
    std::sort(rows.begin(), rows.end(), [](const json& a, const json& b) { return a["lv"] < b["lv"]; });
  }
  j["rows"] = rows;
  j["rowCount"] = game::ShopManager::BuildRowCount(D::EraLimitedLevel());
  j["LimitedCount"] = shop ? shop->LimitedCount : -1;
  json upgrades = json::array();
  for (const game::ModelBuff& b : game::SavedRecords::Get().buffInfoList)
    upgrades.push_back({{"BuffId", b.BuffId}, {"BuffType", b.BuffType}, {"BuffLv", b.BuffLv}, {"BuffState", b.BuffState}});
  j["upgrades"] = upgrades;
  json buyNum = json::array();
  // Each count is identified only by its place in the array, which is the record's place in
  // buildInfoList.
  for (const game::ModelBuild& b : game::SavedRecords::Get().buildInfoList) buyNum.push_back(b.BuyNum);
  j["buyNum"] = buyNum;
  j["buffCutPrice"] = game::BoostState::Get().buffCutPrice;
  j["equipmentId1"] = game::PlayerProgress::Get().equipmentId1;
  j["equipmentId2"] = game::PlayerProgress::Get().equipmentId2;
  j["maxBuildByCoinLv"] = game::PlayerProgress::Get().maxBuildByCoinLv;
  j["isFree"] = game::PlayerProgress::Get().isFree;
  return j;
}

// The unlock, free-upgrade, super-merge and handbook windows, and the open unlock rewards.
json Windows() {
  // Without a registry this stays JSON null, which State then iterates as having no entries.
  // Otherwise a window's key appears only when its view is found, so a reader must expect missing
  // keys.
  json j;
  game::WindowRegistry* r = game::WindowRegistry::Instance();
  if (!r) return j;
  if (auto* u = r->View<game::BuildingUnlockView>("buildingUnlock"))
    j["unlock"] = {{"level", u->unlockLevel}, {"claim", Money(u->claimBig)}, {"reward", Money(u->rewardBig)}};
  if (auto* f = r->View<game::BuildFreeUpView>("buildingFreeUp"))
    j["freeUp"] = {{"buildLv", f->buildLv}, {"upLv", f->upLv}, {"price", Money(f->priceBigNumber)}};
  if (auto* m = r->View<game::SuperMergeView>("SuperMergeView"))
    j["superMerge"] = {{"curLevel", m->curLevel}, {"finalLevel", m->finalLevel}};
  if (auto* h = r->View<game::IllustratedHandbookManager>("IllustratedHandbook")) {
    json rewards = json::array();
    std::vector<game::IllustratedHandbookItemView*> entries;
    h->AnimalScrollViewObject->content()->GetComponentsInChildren(entries);
    // An entry counts as a waiting reward while its button is active in the hierarchy.
    for (auto* e : entries)
      if (e->RewardButton->activeInHierarchy()) rewards.push_back({{"lv", e->animalLevel}, {"reward", Money(e->rewardBig)}});
    j["handbook"] = {{"offset", h->AnimalScrollViewObject->offset()}, {"rewards", rewards},
                     {"info", h->InfoView->activeSelf()}};
  }
  json open = json::array();
  // The highest level is included. With a maximum of 5 and state 0 at levels 2 and 4, the list is
  // [2,4].
  for (int lv = 1; lv <= game::PlayerProgress::Get().getMaxBuildLv; ++lv)
    if (game::UnlockReward::State(lv) == 0) open.push_back(lv);
  j["openUnlockRewards"] = open;
  return j;
}

// What the mist screen and the era change show.
json MistScreen() {
  // Both managers are tested anew for each field, because either may be missing without the other.
  json m;
  game::CarGameManager* gm = game::CarGameManager::Instance();
  game::RebornController* reborn = game::RebornController::Instance();
  m["evolving"] = gm && gm->evolving;
  m["planet"] = gm && gm->planet ? json(gm->planet->name()) : json(nullptr);
  int shown = 0;
  // activeSelf reads each mist's own switch, so mists count even while a parent hides them all.
  if (reborn && reborn->Mists)
    for (const auto& c : reborn->Mists->children()) shown += c->activeSelf() ? 1 : 0;
  m["mistsShown"] = shown;
  m["lockShown"] = reborn && reborn->MistLock && reborn->MistLock->activeSelf();
  m["unlockPanel"] = reborn && reborn->UnlockPanel && reborn->UnlockPanel->activeSelf();
  m["subProgress"] = reborn && reborn->MistSubProgress ? reborn->MistSubProgress->fillAmount : 0.0f;
  // A missing price is null, whereas a missing popup below is an empty string.
  m["price"] = reborn && reborn->_price ? Money(*reborn->_price) : json(nullptr);
  m["popup"] = reborn && reborn->rebornPopup ? json(reborn->rebornPopup->Page()) : json("");
  m["interlude"] = game::InterludeController::Instance() != nullptr;
  return m;
}

}  // namespace

// Assembles the full state under one object. Most values are read straight from the singletons
// holding them, so the report reflects the moment of the call and a script must run its frames
// first to see their effect.
std::string StateReport::State() {
  using D = game::DataManager;
  auto& e = engine::Engine::Instance();
  json j;
  json scenes = json::array();
  json windows = json::array();
  for (engine::Scene* s : e.scenes()) {
    // The persistent scene is left out of the names, but its windows are still collected below,
    // since a window may live there.
    if (s->name() != "DontDestroyOnLoad") scenes.push_back(s->name());
    CollectWindows(s->root(), windows);
  }
  j["scenes"] = scenes;
  j["coins"] = Money(game::Purse::Get().coins);
  j["diamond"] = Money(game::Purse::Get().diamond);
  j["pathCoins"] = Money(game::Purse::Get().pathCoins);
  j["incomeSec"] = Money(game::PlayerProgress::Get().incomeSec);
  j["incomeAll"] = Money(game::Purse::Get().incomeAll);
  j["lv"] = game::PlayerProgress::Get().lv;
  j["exp"] = game::PlayerProgress::Get().exp;
  j["allExp"] = game::PlayerProgress::Get().allExp;
  j["getMaxBuildLv"] = game::PlayerProgress::Get().getMaxBuildLv;
  j["roleNum"] = game::PlayerProgress::Get().roleNum;
  // The runners on the planet (their levels) and what they make per second before multipliers:
  // the board's running records and the income must agree with them.
  json runners = json::array();
  game::BigNumber runnersIncome(0, 0);
  // Without the manager or its Sphere the list stays empty and the income stays at the zero it
  // started with.
  if (game::CarGameManager* gm = game::CarGameManager::Instance(); gm && gm->Sphere)
    for (auto& child : gm->Sphere->children())
      if (const auto* r = child->GetComponent<game::Role>(); r && !child->destroyed()) {
        // A node marked destroyed may still hang among the children; counting it would put both
        // the list and the sum out of step with the board.
        runners.push_back(r->level);
        runnersIncome.Add(r->profitSec);
      }
  j["runners"] = runners;
  j["runnersIncome"] = Money(runnersIncome);
  j["roleMaxNum"] = game::PlayerProgress::Get().roleMaxNum;
  j["MaxBlocksOfLevel"] = game::PlayerProgress::Get().MaxBlocksOfLevel;
  j["era"] = D::CurEra();
  j["mist"] = D::CurMistId();
  j["mistBonus"] = D::MistBonus();
  j["mistUnlocked"] = D::GetUnlockedMistCount();
  j["mistCount"] = D::GetMistCountOfEra(D::CurEra());
  j["eraLimitedLevel"] = D::EraLimitedLevel();
  j["mistScreen"] = MistScreen();
  j["buffSpeed"] = game::BoostState::Get().buffSpeed;
  j["buffIncome"] = game::BoostState::Get().buffIncome;
  // These values come from BoostState and the `boostsOn` switches from GameFlags. They are
  // separate sources, so one can be checked against the other.
  j["boosts"] = {{"speed", game::BoostState::Get().buffSpeedTime},
                 {"income", game::BoostState::Get().buffIncomeTime},
                 {"autoMerge", game::BoostState::Get().buffAutoMergeTime}};
  j["boostsOn"] = {{"speed", game::GameFlags::isSpeedUp}, {"income", game::GameFlags::isIncomeUp}};
  j["freeBoosts"] = {{"speed", game::BoostGrants::FreeGrantReady("LastSpeedUpFreeTime")},
                     {"autoMerge", game::BoostGrants::FreeGrantReady("LastAutoMergeFreeTime")}};
  j["speedAdCount"] = game::ManagerUserInfo::GetIntDataByKey("SpeedUpAdCount");
  // The fields `base`, `claim` and `ad` join these three only while the offline window exists and
  // is open.
  json offline = {{"seconds", game::SessionCounters::Get().offLineTimeSec},
                  {"away", game::OfflineEarnings::awaySeconds},
                  {"multiple", game::SessionCounters::Get().offLineMultiple}};
  if (game::WindowRegistry* w = game::WindowRegistry::Instance())
    if (auto* view = w->View<game::CarOfflineWindowView>(game::CarOfflineWindowView::kName); view && w->IsOpen(view->node()->name())) {
      // The factors 2 and 8 are written here, not taken from `multiple`: a base number of 1.5
      // gives 3 for `claim` and 12 for `ad`, in the same units.
      const game::BigNumber& base = view->income;
      offline["base"] = Money(base);
      offline["claim"] = Money(game::BigNumber(base.number * 2, base.units));
      offline["ad"] = Money(game::BigNumber(base.number * 8, base.units));
    }
  j["offline"] = offline;
  game::BlocksManager* board = game::BlocksManager::Instance();
  // The slot count needs a live board and is 0 without one; the blocks below come from the stored
  // block data and are listed regardless.
  j["slots"] = board ? static_cast<int>(board->Blocks.size()) : 0;
  json blocks = json::array();
  for (const game::ModelBlock& b : game::ManagerBlock::GetBlockXmlData())
    blocks.push_back({{"BlockId", b.BlockId}, {"BuildId", b.BuildId}, {"BuildLv", b.BuildLv}, {"BuildState", b.BuildState}});
  j["blocks"] = blocks;
  j["windows"] = windows;
  j["flags"] = {{"isUILayer", game::WindowFlags::isUILayer},
                {"isUIOpen", game::WindowFlags::isUIOpen},
                {"isPopUp", game::WindowFlags::isPopUp},
                {"isAd", game::GameFlags::isAd}};
  j["warning"] = Warning();
  // False when the preference store could not be opened: this run keeps nothing.
  j["saving"] = engine::PlayerPrefs::Store().Saving();
  // The ad on screen on either network, with the place that asked for it.
  const std::string adPlace = game::AdsManagerScript::ShowingPlace();
  j["adShowing"] = platform::AdNetwork::Showing() != nullptr;
  // Both branches are wrapped in json because the conditional needs one common type; the empty one
  // prints as null.
  j["adPlace"] = adPlace.empty() ? json() : json(adPlace);
  game::CanvasManager* hud = game::CanvasManager::Instance();
  j["isAdLoading"] = hud && hud->isAdLoading;
  // Here -1 means that there is no HUD to ask.
  j["levelRewardCountdown"] = hud ? hud->levelRewardCountdown : -1.0f;
  j["shop"] = Shop();
  // The object needs a name of its own: items() refers to it, and a temporary could be gone before
  // the loop body runs.
  const json windowsState = Windows();
  // Lifts the window keys to the top level, where a name already used in `j` would be overwritten
  // without notice.
  for (auto& [k, v] : windowsState.items()) j[k] = v;
  // These calls share the one object, so their keys must differ from those above and from each
  // other.
  AddMemberState(j);
  AddPromoState(j);
  AddWindowsState(j);
  AddGuideState(j);
  AddChickenState(j);
  AddCaptureState(j);
  AddRunnerState(j);
  return Dump(j);
}

// Maps node names to shown texts. Repeated names are numbered in walk order, giving "Label",
// "Label#2" and so on, so a number can shift when an earlier text appears or goes. The JSON object
// sorts its keys, so the output does not follow the screen order.
std::string StateReport::Texts() {
  // Started as an object so that a screen without text prints {} and not null.
  json j = json::object();
  std::map<std::string, int> seen;
  engine::UITree::Walk(engine::Engine::Instance(), [&](const engine::UITree::Visit& v) {
    auto* t = v.node->GetComponent<engine::Text>();
    // Inherited and own opacity multiply: 0.1 times 0.05 is 0.005, which counts as unseen. The
    // test stands before the counter, so hidden texts use up no number.
    if (!t || !t->isActiveAndEnabled() || t->text().empty() || v.alpha * t->color.a <= 0.01f) return;
    int n = ++seen[v.node->name()];
    j[n == 1 ? v.node->name() : v.node->name() + "#" + std::to_string(n)] = Visible(t->text());
  });
  return Dump(j);
}

// Lists each press target once, with its place on the canvas. A graphic must accept raycasts, lead
// to a target, have its centre on the canvas and inside any clip, and win the hit test there.
std::string StateReport::Nodes() {
  auto& engine = engine::Engine::Instance();
  const engine::Rect canvas{{-engine::kCanvasWidth / 2, -engine::CanvasHeight() / 2},
                            {engine::kCanvasWidth / 2, engine::CanvasHeight() / 2}};
  std::vector<engine::Node*> seen;
  json list = json::array();
  engine::UITree::Walk(engine, [&](const engine::UITree::Visit& v) {
    if (!v.blocksRaycasts) return;
    auto* g = v.node->GetComponent<engine::Graphic>();
    if (!g || !g->raycastTarget || !g->isActiveAndEnabled()) return;
    engine::Node* target = Pressable(v.node);
    // Several graphics of one button lead to the same target, so those after the listed one are
    // dropped.
    if (!target || std::find(seen.begin(), seen.end(), target) != seen.end()) return;
    // Listed only when a press on its centre reaches it: on the canvas and not covered.
    const glm::vec2 c = v.node->WorldRect().Center();
    if (!canvas.Contains(c) || (v.hasClip && !v.clip.Contains(c))) return;
    engine::Node* hit = engine::Input::HitTest(engine, c);
    // The hit may be another node of the same button, such as its label, so the targets are
    // compared and not the nodes themselves.
    if (!hit || Pressable(hit) != target) return;
    // Recorded only after the hit test passed: if one graphic of a target is covered, another can
    // still get the target listed.
    seen.push_back(target);
    const engine::Rect r = target->WorldRect();
    // The rectangle is left, top, width and height in canvas pixels from the top left, the system
    // Resolve reads for points. On a canvas 1000 by 2000, a node from (-100,-50) to (100,50) gives
    // [400,950,200,100].
    json entry = {{"name", target->name()},
                  {"rect", {std::lround(r.min.x + engine::kCanvasWidth / 2), std::lround(engine::CanvasHeight() / 2 - r.max.y),
                            std::lround(r.max.x - r.min.x), std::lround(r.max.y - r.min.y)}}};
    // Animals share one name; the driver reaches them through their slot.
    if (auto* a = target->GetComponent<game::Animal>(); a && a->Block) entry["target"] = "slot:" + std::to_string(a->Block->BlockId);
    // Written in the form ResolveCell parses, so a script can use it unchanged as a pointer
    // target. Entries without a `target` are addressed by their name.
    if (auto* pot = target->GetComponent<game::Item>())
      entry["target"] = "cell:" + std::to_string(pot->rowIndex) + "," + std::to_string(pot->columnIndex);
    list.push_back(std::move(entry));
  });
  return Dump(json{{"nodes", list}});
}

}  // namespace app
