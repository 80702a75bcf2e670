#pragma once
#include <string>

namespace game {

// What the game asked the store for and which transactions it has granted, saved at once, so
// that a purchase is granted exactly once whether its answer comes twice or after a restart.
class PurchaseLedger {
 public:
  // The product last asked for and not yet answered; empty when none.
  static std::string Asked();
  static void Ask(const std::string& product);
  static void Forget();
  static bool IsGranted(const std::string& transaction);
  // Records the grant; the product's request is answered.
  static void NoteGranted(const std::string& transaction);

  // Granted transactions kept; stores never hand over one that old again.
  static constexpr size_t kKept = 64;
};

}  // namespace game
