#pragma once

namespace game {

class BuyButton;
class MainHud;

// The free-animal offer: from level 4 of the free table on, the buy button's animal is free for
// an ad once a minute, and its pop-up comes two minutes after it last closed. Both clocks run
// as plain seconds of play.
class FreeAnimalOffer {
 public:
  FreeAnimalOffer(MainHud& hud, BuyButton& buy) : hud_(hud), buy_(buy) {}

  float _freeAnimalCountdown = 120;
  // Seconds of play before the offer returns once it was used.
  static constexpr float kFreeOfferReturn = 60;

  void Tick(float dt);
  // Opens the offer's window when it is due; false when it is not.
  bool OpenWindow();
  void ResetCountdown() { _freeAnimalCountdown = 120; }
  // The "FreeBuildLv" of the free-build row for the highest level reached; 0 when absent.
  int FreeBuildLv();

 private:
  MainHud& hud_;
  BuyButton& buy_;
  int freeBuildLvFor_ = -1;  // the highest level freeBuildLv_ was read for
  int freeBuildLv_ = 0;
};

}  // namespace game
