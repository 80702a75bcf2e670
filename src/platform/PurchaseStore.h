#pragma once
#include <functional>
#include <string>
#include <vector>

namespace platform {

// Our stand-in for the platform's in-app purchase service. Products are known by name; a
// purchase waits for an answer (the confirmation card in a window, the script driver headless)
// and the answer arrives a short while later as completed, cancelled or failed. A completed
// purchase stays unfinished until the game finishes it, and is handed over again at every
// initialisation until then, as a phone's store does. Owned subscriptions are kept across runs
// and can lapse. Events arrive on the main thread from Tick.
class PurchaseStore {
 public:
  enum class Kind { Consumable, Subscription };
  enum class Answer { Completed, Cancelled, Failed };

  struct Product {
    std::string name;
    Kind kind;
    std::string price;    // as the store shows it, currency included
    std::string priceCn;  // in the Chinese storefront
  };

  struct Events {
    std::function<void()> initialized;
    // The product and the transaction, which names one purchase for good.
    std::function<void(const std::string& product, const std::string& transaction)> completed;
    std::function<void(const std::string& product, Answer answer)> failed;
    std::function<void(bool ok)> restored;
  };

  static PurchaseStore& Instance();
  // Advances the delayed answers and the initialisation; the front end calls it once a frame.
  static void Tick(float dt);

  // Seconds from a call to its event.
  float answerSeconds = 0.4f;
  float initSeconds = 0.3f;

  const std::vector<Product>& products() const { return products_; }
  const Product* Find(const std::string& name) const;

  // Starts initialising; `initialized` follows after initSeconds. Again while initialised: nothing.
  void Initialize();
  bool initialized() const { return initialized_; }

  // Asks for a product; false (logged) when not initialised, unknown, or another purchase waits.
  bool Purchase(const std::string& name);
  // The product waiting for an answer, empty when none (kept across runs).
  const std::string& pending() const { return pending_; }
  // Answers the waiting purchase; false when none waits. The event follows after answerSeconds.
  bool Respond(Answer answer);
  // Hands over a completed transaction for a product, asked for or not (a store that
  // misbehaves, or a purchase made elsewhere); the driver's `store complete NAME`.
  void Deliver(const std::string& product);
  // Hands over the last completed transaction once more; false when there was none.
  bool Repeat();
  // The game has granted the transaction; it is not handed over again.
  void Finish(const std::string& transaction);
  std::vector<std::string> unfinished() const;

  bool IsOwned(const std::string& subscription) const;
  // The subscription is owned, as when bought on another device with the same account.
  void Own(const std::string& subscription);
  // The subscription ends (not renewed); the game learns it at its next check.
  void Lapse(const std::string& subscription);
  // Asks the store to look up the owned subscriptions again; `restored` follows (false when not
  // initialised), after which IsOwned answers.
  void Restore();

  void SetEvents(Events events) { events_ = std::move(events); }
  void ClearEvents() { events_ = {}; }
  // A fresh process: not initialised, nothing scheduled; what the device keeps is read again.
  void Reset();

 private:
  PurchaseStore();
  struct Scheduled {
    float at;
    std::function<void()> run;
  };
  void Schedule(float seconds, std::function<void()> run);
  void Update(float dt);
  void Complete(const std::string& product);
  std::string NewTransaction();

  std::vector<Product> products_;
  std::vector<Scheduled> scheduled_;
  float now_ = 0;
  bool initializing_ = false;
  bool initialized_ = false;
  bool answering_ = false;
  void SetPending(const std::string& product);
  std::string pending_;  // kept in memory too: the card asks every frame
  std::string last_;     // "transaction product" of the last completion
  Events events_;
};

}  // namespace platform
