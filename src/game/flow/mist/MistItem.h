#pragma once
#include <string>

#include "engine/Component.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

// One cell of the era's mist list: the mist's name with its own bonus share, and a tick once
// it is bought.
class MistItem : public engine::Component {
 public:
  int id = 0;
  engine::Text* Name = nullptr;
  engine::Node* Tick = nullptr;
  float newbuff = 0;
  float oldbuff = 0;
  int lastid = 0;
  int bonus = 0;  // whole percent
  static inline const std::string MistNamePrefix = "mist_name";

  void OnEnable() override;
  void UpdateContent(int num);
};

}  // namespace game
