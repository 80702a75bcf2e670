#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Handle.h"

namespace engine {

// A list of listeners called in the order they connected. A listener tied to a component (or
// node) by its life token is dropped once that object is destroyed, so models can raise a
// signal without knowing who listens.
template <class... Args>
class Signal {
 public:
  using Slot = std::function<void(Args...)>;
  using Id = uint64_t;

  // Lives as long as `owner`.
  Id Connect(const LifeToken& owner, Slot slot) { return Add(owner.Watch(), std::move(slot)); }
  // Lives until Disconnect.
  Id Connect(Slot slot) { return Add({}, std::move(slot)); }
  void Disconnect(Id id) {
    for (Entry& e : entries_)
      if (e.id == id) e.slot = nullptr;
  }
  void DisconnectAll() {
    for (Entry& e : entries_) e.slot = nullptr;
  }

  // Listeners connected during an emit hear the next one; ones disconnected are skipped at once.
  void Emit(Args... args) {
    ++emitting_;
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
      if (!entries_[i].slot) continue;
      if (entries_[i].owned && Gone(entries_[i].owner)) {
        entries_[i].slot = nullptr;
        continue;
      }
      Slot slot = entries_[i].slot;  // the listener may disconnect itself
      slot(args...);
    }
    if (--emitting_ == 0) Compact();
  }

  size_t size() const {
    size_t n = 0;
    for (const Entry& e : entries_) n += e.slot && !(e.owned && Gone(e.owner)) ? 1 : 0;
    return n;
  }

 private:
  struct Entry {
    Id id;
    bool owned;
    std::weak_ptr<bool> owner;
    Slot slot;
  };

  static bool Gone(const std::weak_ptr<bool>& owner) {
    auto alive = owner.lock();
    return !alive || !*alive;
  }
  Id Add(std::weak_ptr<bool> owner, Slot slot) {
    if (emitting_ == 0) Compact();
    const bool owned = !owner.expired();
    entries_.push_back({++nextId_, owned, std::move(owner), std::move(slot)});
    return nextId_;
  }
  void Compact() {
    std::erase_if(entries_, [](const Entry& e) { return !e.slot || (e.owned && Gone(e.owner)); });
  }

  std::vector<Entry> entries_;
  Id nextId_ = 0;
  int emitting_ = 0;
};

}  // namespace engine
