#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"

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
  // An active object of pool `id`, or nullptr when the id has no template.
  engine::Node* Take(int id);
  void Give(engine::Node* obj, int id);
  int parked(int id) const;

  // The lap-income effect of a runner: a coin flies from `node` to the coin counter and the
  // gain text floats where the runner is.
  void CreateCoinEffect(const std::string& text, engine::Node* node);

 private:
  std::map<int, Template> templates_;
  std::map<int, std::vector<engine::Node*>> parked_;
};

}  // namespace game
