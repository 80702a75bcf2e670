#pragma once
#include "engine/Component.h"

namespace game {

// A short-lived coin gain mark: gone one second after it appears.
class CoinUpView : public engine::Component {
 public:
  void Start() override;
};

}  // namespace game
