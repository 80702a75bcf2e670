/*
 * Collects what the game's windows, the banner and the effects hold at the moment of the call into
 * one JSON object. AddWindowsState looks up the window registry once and passes it to the window
 * helpers, which accept a null registry and fetch their own view from it. Without its view a
 * helper answers null, so the key still appears, except that the profile and the rank keep the
 * fields that need no view. The banner and the effects come from their own singletons.
 */
#include "app/WindowsReport.h"

#include "engine/AudioSource.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/CanvasManager.h"
#include "game/flow/hud/CarBannerView.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/effects/EffectsPool.h"
#include "game/presentation/effects/FlashBloom.h"
#include "game/presentation/effects/PoolEnums.h"
#include "game/state/ManagerUserInfo.h"
#include "game/state/SessionCounters.h"
#include "game/windows/BubbleView.h"
#include "game/windows/ExchangeView.h"
#include "game/windows/MoreLayerView.h"
#include "game/windows/RankItemView.h"
#include "game/windows/RankView.h"
#include "game/windows/UserInfoView.h"
#include "game/windows/WindowRegistry.h"
#include "platform/Haptics.h"

namespace app {

using nlohmann::json;

namespace {
json Money(const game::BigNumber& n) { return {{"m", n.number}, {"u", n.units}, {"text", n.ToString()}}; }
// A null text becomes JSON null, so a reader can tell a missing label from an empty one.
json TextOf(const engine::Text* t) { return t ? json(t->text()) : json(nullptr); }
bool Shown(const engine::Node* n) { return n && n->activeInHierarchy(); }

json Exchange(game::WindowRegistry* r) {
  auto* v = r ? r->View<game::ExchangeView>("ExchangeView") : nullptr;
  if (!v) return nullptr;
  return {{"amount", Money(v->exchangeNum)},
          {"cost", Money(v->useCoinsNum)},
          {"canExchange", v->exchangeBtn && v->exchangeBtn->interactable},
          {"secondView", game::ExchangeView::isSecondView}};
}

json Bubble(game::WindowRegistry* r) {
  auto* v = r ? r->View<game::BubbleView>("BubbleView") : nullptr;
  if (!v) return nullptr;
  return {{"factor", v->_factor}, {"claimed", v->claimed()}, {"free", TextOf(v->Gains)}, {"ad", TextOf(v->WatchGains)}};
}

json Profile(game::WindowRegistry* r) {
  // p starts as JSON null and becomes an object at the first keyed write, so the sound fields
  // survive the early return when the window has no view.
  json p;
  p["soundEffect"] = game::ManagerUserInfo::GetIntDataByKey("SoundEffect");
  p["soundMusic"] = game::ManagerUserInfo::GetIntDataByKey("SoundMusic");
  game::SoundManager* s = game::SoundManager::Instance();
  p["musicPlaying"] = s && s->bgm && s->bgm->isPlaying();
  auto* v = r ? r->View<game::UserInfoView>("UserInfoView") : nullptr;
  if (!v) return p;
  p["page"] = v->page();
  p["level"] = TextOf(v->playerLvText);
  p["coins"] = TextOf(v->coinText);
  p["income"] = TextOf(v->incomeSecText);
  p["rank"] = TextOf(v->rankingText);
  p["gloryLit"] = v->gloryLit();
  p["collect"] = TextOf(v->CollectText);
  // A null toggle or a null first child reads as off; otherwise the child's own active flag
  // decides.
  auto on = [](engine::Node* toggle) { return toggle && toggle->GetChild(0) && toggle->GetChild(0)->activeSelf(); };
  p["effectToggleOn"] = on(v->SoundEffectBtn);
  p["musicToggleOn"] = on(v->SoundMusicBtn);
  return p;
}

json Rank(game::WindowRegistry* r) {
  json k;
  k["saved"] = game::SessionCounters::Get().rank;
  auto* v = r ? r->View<game::RankView>("RankView") : nullptr;
  if (!v) return k;
  k["shown"] = TextOf(v->rankText);
  k["loaded"] = v->isLoadRank;
  if (game::RankItemView* row = v->userItem) {
    // The rank text and the medal are reported only while their nodes are shown, so a hidden one
    // gives null instead of the content it still holds.
    k["rowRank"] = Shown(row->rankText ? row->rankText->node() : nullptr) ? TextOf(row->rankText) : json(nullptr);
    const bool medal = row->rankIcon && Shown(row->rankIcon->node());
    k["medal"] = medal ? json(row->rankIcon->sprite) : json(nullptr);
    k["name"] = TextOf(row->nameText);
    k["score"] = TextOf(row->assertText);
  }
  return k;
}

json More(game::WindowRegistry* r) {
  auto* v = r ? r->View<game::MoreLayerView>("MoreLayerView") : nullptr;
  if (!v) return nullptr;
  // Created as an array, so a view without tab buttons gives an empty list and not null; entry i
  // is the state of tab i.
  json tabs = json::array();
  for (size_t i = 0; i < v->TabButtons.size(); ++i) tabs.push_back(v->TabOpen(static_cast<int>(i)));
  return {{"open", Shown(v->node())}, {"page", v->_curIndex}, {"switching", v->_isSwitching}, {"tabs", tabs}};
}

json Banner() {
  game::CanvasManager* hud = game::CanvasManager::Instance();
  auto* b = hud && hud->banner ? hud->banner->GetComponent<game::CarBannerView>() : nullptr;
  if (!b) return nullptr;
  return {{"entry", b->ActiveEntry()}, {"waiting", b->waiting()}};
}

json Effects() {
  json e;
  e["glowFactor"] = game::FlashBloom::GlowFactor;
  e["shaking"] = game::FlashBloom::shakeTime > 0;
  e["phoneShake"] = game::FlashBloom::phoneShake;
  e["vibrations"] = platform::Haptics::count();
  json pools = json::object();
  // Entry 0 of the key table is passed over: with four keys, ids 1, 2 and 3 are asked. A pool with
  // nothing built gets no entry.
  if (game::EffectsPool* p = game::EffectsPool::Instance())
    for (int id = 1; id < static_cast<int>(game::PoolEnums::PoolKey.size()); ++id)
      if (p->built(id) > 0) pools[game::PoolEnums::GetPoolKey(id)] = {{"live", p->live(id)}, {"parked", p->parked(id)}};
  e["pools"] = pools;
  return e;
}
}  // namespace

void AddWindowsState(json& j) {
  game::WindowRegistry* r = game::WindowRegistry::Instance();
  j["exchange"] = Exchange(r);
  j["bubble"] = Bubble(r);
  j["profile"] = Profile(r);
  j["rank"] = Rank(r);
  j["moreLayer"] = More(r);
  j["banner"] = Banner();
  j["effects"] = Effects();
}

}  // namespace app
