#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace game {

// Which network an ad event came from, and where the ad stood; every handler in the game
// ignores both.
enum class AdNetworkId { Default, Kestro };
enum class AdLocation { Default };

// A multicast ad event. Handlers may add or remove handlers while it is raised; one removed
// during a raise is not called any more.
class AdEvent {
 public:
  using Handler = std::function<void(AdNetworkId, AdLocation)>;

  int Add(Handler handler);
  void Remove(int id);
  void Raise(AdNetworkId network, AdLocation location);
  int listenerCount() const { return static_cast<int>(handlers_.size()); }
  // A new process starts with no handlers; ids keep counting so a stale one removes nothing.
  void Reset() { handlers_.clear(); }

 private:
  bool Has(int id) const;
  std::vector<std::pair<int, Handler>> handlers_;
  int nextId_ = 1;
};

}  // namespace game
