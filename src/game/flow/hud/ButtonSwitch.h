#pragma once
#include <string>

#include "engine/Component.h"

namespace engine {
class Node;
}

namespace game {

// An on/off switch of a saved setting (1 on, 0 off; absent reads as on).
class ButtonSwitch : public engine::Component {
 public:
  std::string settingName;
  engine::Node* on = nullptr;
  engine::Node* off = nullptr;
  bool isOn = true;

  void OnEnable() override;
  void Switch();

 private:
  void Apply();
};

}  // namespace game
