#pragma once
#include <string>

#include "engine/Component.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

// Announces a reward: an icon, a text, a size.
class CongratulationWindowView : public engine::Component {
 public:
  engine::Image* icon = nullptr;
  engine::Text* des = nullptr;
  int type = 0;
  engine::Node* commonReward = nullptr;
  engine::Node* vipReward = nullptr;
  engine::Node* frameIcon = nullptr;
  engine::Node* coinreward = nullptr;

  void OnEnable() override;
  void OnDisable() override;
  void InitWithIcon(const std::string& sp, const std::string& description, float w, float y, bool hasFrame);
  void InitWithType(int t);

 private:
  bool openedFlag_ = false;  // whether this window raised isUIOpen itself
};

}  // namespace game
