#pragma once

namespace game {

// The window the balloon opens, told which reward it offers (the windows' common ad window).
class BalloonOffer {
 public:
  virtual void SetData(int type) = 0;

 protected:
  ~BalloonOffer() = default;
};

}  // namespace game
