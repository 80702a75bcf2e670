/*
 * Simulates an in-app store whose answers come as delayed callbacks run from Tick. Purchase fills
 * the single pending slot, Respond empties it and schedules either a failure or, through Complete,
 * a completion; Complete first records the transaction in the preferences, where it stays until
 * Finish removes it. Initialize hands the recorded ones over again, so a handler can see the same
 * transaction more than once and has to recognise it by its name. A pending product saved by an
 * earlier run is read back by Reset, not by the constructor.
 */
#include "platform/PurchaseStore.h"

#include <algorithm>
#include <limits>
#include <sstream>

#include "engine/Log.h"
#include "engine/PreferenceStore.h"

namespace platform {

namespace {
// What the device's store keeps, apart from the game's own keys.
const std::string kPending = "platform.store.pending";
const std::string kUnfinished = "platform.store.unfinished";
const std::string kNext = "platform.store.next";
// A prefix: the product name is appended, as in "platform.store.owned.Gold Membership", and the
// value 1 means owned.
const std::string kOwned = "platform.store.owned.";

// "transaction product" pairs, one per line.
std::vector<std::pair<std::string, std::string>> ReadUnfinished() {
  std::vector<std::pair<std::string, std::string>> out;
  std::istringstream lines(engine::PlayerPrefs::GetString(kUnfinished));
  std::string line;
  while (std::getline(lines, line)) {
    // Splits at the first space only, because product names contain spaces: "T3 Gold Membership"
    // gives "T3" and "Gold Membership". A line without a space is dropped.
    const size_t space = line.find(' ');
    if (space != std::string::npos) out.emplace_back(line.substr(0, space), line.substr(space + 1));
  }
  return out;
}

void WriteUnfinished(const std::vector<std::pair<std::string, std::string>>& list) {
  std::string text;
  for (const auto& [tx, product] : list) text += tx + " " + product + "\n";
  engine::PlayerPrefs::SetString(kUnfinished, text);
  engine::PlayerPrefs::Store().RequestSave();
}
}  // namespace

// The store's own configuration: the names the game buys by, and the prices the store shows.
PurchaseStore::PurchaseStore()
    : products_{{"30 Diamonds Pack", Kind::Consumable, "$0.99", "¥6"},
                {"180 Diamonds Pack", Kind::Consumable, "$4.99", "¥30"},
                {"420 Diamonds Pack", Kind::Consumable, "$9.99", "¥68"},
                {"960 Diamonds Pack", Kind::Consumable, "$19.99", "¥128"},
                {"2550 Diamonds Pack", Kind::Consumable, "$49.99", "¥328"},
                {"5700 Diamonds Pack", Kind::Consumable, "$99.99", "¥648"},
                {"Gold Membership", Kind::Subscription, "$4.99", "¥30"}} {}

// Never destroyed: listeners may stop listening at exit.
PurchaseStore& PurchaseStore::Instance() {
  static PurchaseStore* s = new PurchaseStore();
  return *s;
}

void PurchaseStore::Tick(float dt) { Instance().Update(dt); }

void PurchaseStore::Update(float dt) {
  now_ += dt;
  // Run what is due in the order it was scheduled; a run may schedule more.
  while (true) {
    // Searches from the front again after each run. With now_ at 0.6, an entry due at 0.5 runs
    // before one due at 0.4 that was scheduled later.
    auto it = std::find_if(scheduled_.begin(), scheduled_.end(), [&](const Scheduled& s) { return s.at <= now_; });
    if (it == scheduled_.end()) return;
    auto run = std::move(it->run);
    // Moved out and erased before it runs, since the run may call Schedule and invalidate the
    // iterator.
    scheduled_.erase(it);
    run();
  }
}

void PurchaseStore::Schedule(float seconds, std::function<void()> run) { scheduled_.push_back({now_ + seconds, std::move(run)}); }

const PurchaseStore::Product* PurchaseStore::Find(const std::string& name) const {
  for (const Product& p : products_)
    if (p.name == name) return &p;
  return nullptr;
}

void PurchaseStore::Initialize() {
  // The second flag stops a repeated call during the delay from scheduling another start.
  if (initialized_ || initializing_) return;
  initializing_ = true;
  Schedule(initSeconds, [this] {
    initializing_ = false;
    initialized_ = true;
    engine::Log("purchases initialised");
    // Sent ahead of the purchases that come again; those are read into a copy, so a handler may
    // call Finish during the loop.
    if (events_.initialized) events_.initialized();
    // Completed purchases the game has not finished come again.
    for (const auto& [tx, product] : ReadUnfinished())
      if (events_.completed) events_.completed(product, tx);
  });
}

void PurchaseStore::SetPending(const std::string& product) {
  pending_ = product;
  if (product.empty()) engine::PlayerPrefs::DeleteKey(kPending);
  else engine::PlayerPrefs::SetString(kPending, product);
  // Committed at the end of the frame with whatever the game records of the same request.
  engine::PlayerPrefs::Store().RequestSave();
}

bool PurchaseStore::Purchase(const std::string& name) {
  if (!initialized_) {
    engine::Log("purchase of " + name + " refused: purchases are not initialised");
    return false;
  }
  if (!Find(name)) {
    engine::Log("purchase refused: no product " + name);
    return false;
  }
  if (!pending_.empty()) {
    engine::Log("purchase of " + name + " refused: " + pending_ + " waits for its answer");
    return false;
  }
  SetPending(name);
  engine::Log("purchase of " + name + " asked");
  return true;
}

// Returns the stored number and stores its successor: 7 gives "T7" and leaves 8. It requests no
// save; WriteUnfinished, called later in Complete, does.
std::string PurchaseStore::NewTransaction() {
  // A damaged counter starts again at 1 rather than overflowing.
  int n = engine::PlayerPrefs::GetInt(kNext, 1);
  if (n < 1) n = 1;
  engine::PlayerPrefs::SetInt(kNext, n == std::numeric_limits<int>::max() ? 1 : n + 1);
  return "T" + std::to_string(n);
}

bool PurchaseStore::Respond(Answer answer) {
  const std::string product = pending_;
  if (product.empty()) return false;
  SetPending("");
  if (answer == Answer::Completed) {
    Complete(product);
    return true;
  }
  engine::Log("purchase of " + product + (answer == Answer::Cancelled ? " cancelled" : " failed"));
  // Unlike a completion, a cancelled or failed answer is recorded nowhere, so its event is lost if
  // the run ends first.
  Schedule(answerSeconds, [this, product, answer] {
    if (events_.failed) events_.failed(product, answer);
  });
  return true;
}

void PurchaseStore::Complete(const std::string& product) {
  // Recorded at once, so that a run ending before the event still gets the purchase next time.
  const std::string tx = NewTransaction();
  auto list = ReadUnfinished();
  list.emplace_back(tx, product);
  const Product* p = Find(product);
  if (p && p->kind == Kind::Subscription) engine::PlayerPrefs::SetInt(kOwned + product, 1);
  WriteUnfinished(list);
  last_ = tx + " " + product;
  engine::Log("purchase of " + product + " completed as " + tx);
  Schedule(answerSeconds, [this, product, tx] {
    if (events_.completed) events_.completed(product, tx);
  });
}

void PurchaseStore::Deliver(const std::string& product) {
  // Also settles a waiting purchase of the same product; one of another product goes on waiting.
  if (pending_ == product) SetPending("");
  Complete(product);
}

// Leaves the unfinished list alone, so even a transaction already finished is sent again under its
// old name.
bool PurchaseStore::Repeat() {
  if (last_.empty()) return false;
  const size_t space = last_.find(' ');
  const std::string tx = last_.substr(0, space), product = last_.substr(space + 1);
  Schedule(answerSeconds, [this, product, tx] {
    if (events_.completed) events_.completed(product, tx);
  });
  return true;
}

void PurchaseStore::Finish(const std::string& transaction) {
  auto list = ReadUnfinished();
  const auto before = list.size();
  std::erase_if(list, [&](const auto& e) { return e.first == transaction; });
  // An unknown or already finished transaction changes nothing, so nothing is written.
  if (list.size() != before) WriteUnfinished(list);
}

std::vector<std::string> PurchaseStore::unfinished() const {
  std::vector<std::string> out;
  for (const auto& e : ReadUnfinished()) out.push_back(e.first);
  return out;
}

bool PurchaseStore::IsOwned(const std::string& subscription) const {
  return engine::PlayerPrefs::GetInt(kOwned + subscription, 0) == 1;
}

void PurchaseStore::Own(const std::string& subscription) {
  engine::PlayerPrefs::SetInt(kOwned + subscription, 1);
  engine::PlayerPrefs::Store().RequestSave();
}

void PurchaseStore::Lapse(const std::string& subscription) {
  engine::PlayerPrefs::SetInt(kOwned + subscription, 0);
  engine::PlayerPrefs::Store().RequestSave();
  engine::Log("subscription " + subscription + " lapsed");
}

void PurchaseStore::Restore() {
  // Fixed at the call, not at the event: with the default delays, Initialize at 0 and Restore at
  // 0.2 give restored(false) at 0.6, although initialisation ended at 0.3.
  const bool ok = initialized_;
  Schedule(answerSeconds, [this, ok] {
    if (events_.restored) events_.restored(ok);
  });
}

void PurchaseStore::Reset() {
  scheduled_.clear();
  initializing_ = false;
  initialized_ = false;
  last_.clear();
  // The handlers go too, so SetEvents has to be called again before the next events.
  events_ = {};
  pending_ = engine::PlayerPrefs::GetString(kPending);
}

}  // namespace platform
