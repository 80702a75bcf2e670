#include "game/presentation/effects/EffectsPool.h"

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

void EffectsPool::Awake() { instance = this; }

void EffectsPool::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void EffectsPool::SetTemplate(int id, Template build) { templates_[id] = std::move(build); }

engine::Node* EffectsPool::Take(int id) {
  auto& list = parked_[id];
  while (!list.empty()) {
    engine::Node* n = list.back();
    list.pop_back();
    if (n->destroyed()) continue;
    n->SetActive(true);
    if (auto* ps = n->GetComponent<engine::ParticleSystem>()) ps->Play();
    return n;
  }
  auto it = templates_.find(id);
  if (it == templates_.end()) return nullptr;
  engine::Node* n = node()->AddUIChild(PoolEnums::GetPoolKey(id));
  it->second(*n);
  return n;
}

void EffectsPool::Give(engine::Node* obj, int id) {
  if (!obj || obj->destroyed()) return;
  obj->SetActive(false);
  if (obj->parent() != node()) obj->SetParent(node());
  parked_[id].push_back(obj);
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
    gain->SetWorldPosition(ui);
    hud->CollectObj(gain, 1.0f, PoolEnums::FloatGain);
  }
}

}  // namespace game
