#pragma once
#include <string>

#include "engine/Component.h"

namespace engine {
class Node;
class Scene;
class Text;
}  // namespace engine

namespace game {

// The purchase stand-in's confirmation card, over everything while a purchase waits: the
// product, its price, and buttons to buy or cancel. The script driver may answer instead.
class StoreCardView : public engine::Component {
 public:
  engine::Node* card = nullptr;
  engine::Text* product = nullptr;
  engine::Text* price = nullptr;

  static void Build(engine::Scene& scene);

  void Update() override;
  // What the card calls a product: "960 Diamonds" for "960 Diamonds Pack".
  static std::string Title(const std::string& product);
  void Confirm();
  void Cancel();

 private:
  std::string shown_;
};

}  // namespace game
