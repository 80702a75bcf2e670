#pragma once
#include "engine/Routine.h"
#include <glm/glm.hpp>

#include "engine/Component.h"
#include "game/state/BigNumber.h"

namespace engine {
class Button;
class Node;
class ParticleSystem;
class Text;
}  // namespace engine

namespace game {

// Turns coins into path coins at 10,000 coins each, in an amount the player picks.
class ExchangeView : public engine::Component {
 public:
  engine::Text* exchangeNumText = nullptr;
  engine::Text* useCoinsText = nullptr;
  engine::Button* exchangeBtn = nullptr;
  engine::ParticleSystem* effect1 = nullptr;
  engine::Node* effect2 = nullptr;  // carries a LineMove
  BigNumber exchangeNum{0, 1};
  BigNumber min{0, 1};
  BigNumber one{1, 1};
  BigNumber useCoinsNum{0, 1};
  static inline bool isSecondView = false;
  engine::Node* Target = nullptr;
  engine::ParticleSystem* Halo = nullptr;
  engine::Text* rateText = nullptr;

  // Builds the window, hidden, under the windows' layer.
  static engine::Node* Build(engine::Node* layer);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void Min();
  void Add();
  void Minus();
  void Max();
  bool Check();
  void SetUseCoinsText();
  void Exchange();
  void BtnClose();
  // The coin cost of `n` path coins: n x 10,000.
  static BigNumber CostOf(const BigNumber& n);
  // The most whole path coins that `coins` pay for, whatever form the coins are in.
  static BigNumber MaxFor(const BigNumber& coins);
  // What `+` and `-` add and take: the largest power of ten within `max` (at least one).
  static BigNumber StepFor(const BigNumber& max);
  // The amount after one press of + (direction 1) or - (direction -1): a step up to at most
  // MaxFor(coins), or a step down to no less than nothing.
  static BigNumber Stepped(const BigNumber& amount, int direction, const BigNumber& coins);

 private:
  void ShowAmount();
  engine::Routine ExchangeEffects();
  engine::Routine HideHaloLater();
  glm::vec3 effect2Home_{0};
  bool effectRunning_ = false;
};

}  // namespace game
