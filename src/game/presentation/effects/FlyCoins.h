#pragma once
#include <functional>
#include <glm/glm.hpp>

#include "engine/Component.h"
#include "game/presentation/effects/PoolEnums.h"

namespace engine {
class Node;
}

namespace game {

// A reward fly-out: a burst travels from the start to the end, then coins (or diamonds) pop up
// around the start and fly one after another to the end. Objects come from the effects pool.
class FlyCoins : public engine::Component {
 public:
  glm::vec2 xRange{2, -2};
  glm::vec2 yRange{2, -2};
  int count = 10;
  float coinMoveSpeed = 0.5f;  // seconds of each coin's flight
  float singleDurationScale = 3;
  std::function<void()> OnCompleted;
  int curPoolID = PoolEnums::Fx_item_coins;
  std::function<void()> shakeEvents;  // each coin that lands
  std::function<void()> rollingText;  // the first coin that lands
  engine::Node* startTrans = nullptr;
  engine::Node* endTrans = nullptr;

  // The HUD's fly-out, whose end is the coin counter; null while no HUD lives.
  static FlyCoins* Main();
  void Awake() override;
  void OnDestroy() override;
  // Coins from a UI world position to the coin counter.
  void ToCounter(glm::vec3 from, int quantity, std::function<void()> completed = nullptr);

  void InstanceFxCoins(int poolId, glm::vec2 xr, glm::vec2 yr, float speed, float scale, int quantity, glm::vec3 start,
                       glm::vec3 end);
  void InstanceFxCoins(int poolId, glm::vec2 xr, glm::vec2 yr, float speed, float scale, int quantity);
  void InstanceFxCoins(glm::vec3 start, glm::vec3 end, int quantity, std::function<void()> completed);
  void InstanceFxDiamonds(glm::vec3 start, glm::vec3 end, int quantity, std::function<void()> completed);
  void OnCompletedShake();

 private:
  void Burst(glm::vec3 start, glm::vec3 end, std::function<void()> done);
  void Coins(glm::vec3 start, glm::vec3 end, int quantity);
};

}  // namespace game
