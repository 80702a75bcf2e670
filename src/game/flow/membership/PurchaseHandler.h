#pragma once
#include <string>

#include "platform/PurchaseStore.h"

namespace game {

class CarGameManager;

// The store's answers, while the main scene runs: diamond packs and the gold membership are
// granted once per transaction and only for what was asked; failed and cancelled purchases
// only take the waiting overlay away.
class PurchaseHandler {
 public:
  struct Pack {
    const char* product;
    int diamonds;
    const char* event;
  };
  // The diamond packs by product name; null for other names.
  static const Pack* FindPack(const std::string& product);
  // "960 Diamonds Pack" for 960.
  static std::string PackProduct(int diamonds);

  // Hooks the store's events and starts purchasing (the controller, while active).
  static void Listen();
  // Stops listening unless a newer controller has taken over (a scene loaded again).
  static void Stop(const CarGameManager* owner);

  static void OnPurchaseCompleted(const std::string& product, const std::string& transaction);
  static void OnPurchaseFailed(const std::string& product, platform::PurchaseStore::Answer answer);
  static void OnRestoreCompleted();
  static void OnRestoreFailed();

 private:
  static void HideLoading();
};

}  // namespace game
