#pragma once

namespace game {

// The window the locked slot opens on its membership page (the More window).
class MembershipOffer {
 public:
  virtual void ShowMembershipPage() = 0;

 protected:
  ~MembershipOffer() = default;
};

}  // namespace game
