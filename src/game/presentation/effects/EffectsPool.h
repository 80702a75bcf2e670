#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class Node;
}

namespace game {

// The main scene's store of reusable effect objects, one pool per id (PoolEnums). Objects are
// built from the id's template on demand, handed out active and parked inactive when given back.
class EffectsPool : public engine::Component {
 public:
  using Template = std::function<void(engine::Node& root)>;

  static EffectsPool* Instance();
  void Awake() override;
  void OnDestroy() override;

  void SetTemplate(int id, Template build);
  // An active object of pool `id`; nullptr when the id has no template or `maxLive` of its
  // objects are out (a burst then shows fewer effects instead of growing the pool).
  engine::Node* Take(int id);
  void Give(engine::Node* obj, int id);
  int parked(int id) const;
  // Objects of `id` handed out and not given back.
  int live(int id) const;
  // Objects of `id` built so far (out plus parked).
  int built(int id) const { return live(id) + parked(id); }

  // Most objects of one id out at once, and most kept parked once a burst is over.
  int maxLive = 48;
  int maxParked = 24;
  // What each id keeps parked after the app asks for memory back.
  int minParked = 4;
  void Trim();

  // The lap-income effect of a runner: a coin flies from `node` to the coin counter and the
  // gain text floats where the runner is.
  void CreateCoinEffect(const std::string& text, engine::Node* node);

 private:
  std::map<int, Template> templates_;
  std::map<int, std::vector<engine::Node*>> parked_;
  std::map<int, std::vector<engine::Handle<engine::Node>>> out_;
};

}  // namespace game
