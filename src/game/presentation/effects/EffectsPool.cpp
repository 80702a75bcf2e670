/*
 * Keeps effect objects per id in two lists: parked ones, which the pool holds by plain pointer,
 * and ones handed out, tracked by handles because their users may destroy them. Take reuses a
 * parked object before it builds one from the template, and Give moves it back. SetTemplate has to
 * come before the first Take of an id, or that Take returns null. CreateCoinEffect is a user of
 * the pool itself and skips whatever part Take refuses.
 */
#include "game/presentation/effects/EffectsPool.h"

#include <algorithm>

#include "engine/AppSettings.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/presentation/MainHud.h"
#include "game/presentation/effects/LineMove.h"
#include "game/presentation/effects/PoolEnums.h"

namespace game {

namespace {
EffectsPool* instance = nullptr;
}

EffectsPool* EffectsPool::Instance() { return instance; }

void EffectsPool::Awake() {
  instance = this;
  engine::AppSettings::trimMemory.Connect(lifeToken(), [this]() { Trim(); });
}

// Pops from the back until minParked remain, so 10 parked with a minimum of 4 lose 6. Objects
// handed out are not touched.
void EffectsPool::Trim() {
  for (auto& [id, list] : parked_) {
    while (static_cast<int>(list.size()) > minParked) {
      if (!list.back()->destroyed()) list.back()->Destroy();
      list.pop_back();
    }
  }
}

void EffectsPool::OnDestroy() {
  // A newer pool may have registered itself before the old one is destroyed; only the registered
  // pool clears the pointer.
  if (instance == this) instance = nullptr;
}

void EffectsPool::SetTemplate(int id, Template build) { templates_[id] = std::move(build); }

engine::Node* EffectsPool::Take(int id) {
  auto& out = out_[id];
  // Dead handles are swept out only when the list looks full, so the usual Take avoids the scan.
  if (static_cast<int>(out.size()) >= maxLive) {
    // Objects destroyed while out (with their new parent) no longer count.
    std::erase_if(out, [](const engine::Handle<engine::Node>& h) { return !h || h->destroyed(); });
    if (static_cast<int>(out.size()) >= maxLive) return nullptr;
  }
  auto& list = parked_[id];
  while (!list.empty()) {
    engine::Node* n = list.back();
    list.pop_back();
    if (n->destroyed()) continue;
    n->SetActive(true);
    // The last user may have left the object scaled and its particles finished. Position and
    // parent are not reset here, so the caller places the object.
    n->localScale = glm::vec3(1);
    if (auto* ps = n->GetComponent<engine::ParticleSystem>()) ps->Play();
    out.emplace_back(n);
    return n;
  }
  auto it = templates_.find(id);
  if (it == templates_.end()) return nullptr;
  engine::Node* n = node()->AddUIChild(PoolEnums::GetPoolKey(id));
  it->second(*n);
  out.emplace_back(n);
  return n;
}

void EffectsPool::Give(engine::Node* obj, int id) {
  if (!obj || obj->destroyed()) return;
  auto& out = out_[id];
  // The object stops counting as live before the parking limit is checked, so it frees its place
  // even when it is destroyed below.
  std::erase_if(out, [obj](const engine::Handle<engine::Node>& h) { return !h || h.get() == obj; });
  obj->SetActive(false);
  auto& list = parked_[id];
  // Beyond what a normal moment needs the object goes; a burst leaves no lasting growth.
  if (static_cast<int>(list.size()) >= maxParked) {
    obj->Destroy();
    return;
  }
  // A user may have moved the object to another layer, as CreateCoinEffect does with the gain
  // text; parked there, it would be destroyed along with that layer.
  if (obj->parent() != node()) obj->SetParent(node());
  list.push_back(obj);
}

int EffectsPool::live(int id) const {
  auto it = out_.find(id);
  if (it == out_.end()) return 0;
  int n = 0;
  // Handles of destroyed objects can stay in the list until Take sweeps it, so the list's size
  // alone could be too high.
  for (const auto& h : it->second) n += h && !h->destroyed() ? 1 : 0;
  return n;
}

int EffectsPool::parked(int id) const {
  auto it = parked_.find(id);
  return it == parked_.end() ? 0 : static_cast<int>(it->second.size());
}

void EffectsPool::CreateCoinEffect(const std::string& text, engine::Node* from) {
  MainHud* hud = MainHud::Instance();
  if (!hud || !from) return;
  const glm::vec3 ui = MainHud::TransformWorldToUIPosition(from->WorldPosition());
  if (engine::Node* coin = Take(PoolEnums::Animal_Num)) {
    coin->SetWorldPosition(ui);
    auto* mover = coin->GetComponent<LineMove>();
    if (!mover) mover = coin->AddComponent<LineMove>();
    const glm::vec3 to = hud->CoinRef ? hud->CoinRef->WorldPosition() : ui;
    // The landing callback runs half a second later, when the pool or the HUD may be gone; handles
    // let it notice that and do nothing.
    engine::Handle<EffectsPool> self(this);
    engine::Handle<MainHud> canvas(hud);
    mover->MoveTo(to.x, to.y, to.z, 0.5f, [self, canvas, to]() {
      if (!self || !canvas) return;
      if (engine::Node* burst = self->Take(PoolEnums::Animal_Baodian)) {
        burst->SetWorldPosition(to);
        canvas->CollectObj(burst, 1.0f, PoolEnums::Animal_Baodian);
      }
    });
    hud->CollectObj(coin, 0.6f, PoolEnums::Animal_Num);
  }
  if (engine::Node* gain = Take(PoolEnums::FloatGain)) {
    if (hud->EffectLayer) gain->SetParent(hud->EffectLayer);
    if (engine::Node* label = gain->GetChild(0))
      if (auto* t = label->GetComponent<engine::Text>()) t->SetText(text);
    // A runner at the planet's top would put its gain on the counters above: it stays under them.
    glm::vec3 at = ui;
    const glm::vec2 size = gain->rect.sizeDelta;
    // With a ceiling of 500 and a text 40 high, the centre goes no higher than 500 - 4 - 20 = 476;
    // a runner at 450 keeps its text at 450.
    at.y = std::min(at.y, hud->FloatCeiling(at.x - size.x / 2, at.x + size.x / 2, false) - 4 - size.y / 2);
    gain->SetWorldPosition(at);
    hud->CollectObj(gain, 1.0f, PoolEnums::FloatGain);
  }
}

}  // namespace game
