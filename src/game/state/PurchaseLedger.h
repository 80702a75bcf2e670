#pragma once
#include <string>
#include <vector>

namespace game {

// What the game asked the store for and which transactions it has granted, saved at once, so
// that a purchase is granted exactly once whether its answer comes twice or after a restart.
// Requests are kept one per purchase asked: an earlier run's purchase of a product may still
// be handed over while the same product is asked again.
class PurchaseLedger {
 public:
  // The requests not yet answered, oldest first.
  static std::vector<std::string> Asked();
  static bool IsAsked(const std::string& product);
  static void Ask(const std::string& product);
  // One request of the product is answered without a purchase (cancelled, failed).
  static void Forget(const std::string& product);
  static bool IsGranted(const std::string& transaction);
  // Records the grant; one request of the product is answered.
  static void NoteGranted(const std::string& transaction, const std::string& product);

  // Granted transactions kept; stores never hand over one that old again.
  static constexpr size_t kKept = 64;
  // Requests kept; older ones that were never answered are dropped.
  static constexpr size_t kAskedKept = 8;
};

}  // namespace game
