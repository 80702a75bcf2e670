/*
 * Keeps handlers under rising ids and calls them in the order they were added. Raise walks a copy
 * of the list, so a handler added during a raise waits for the next one.
 */
#include "game/ads/AdEvent.h"

#include <algorithm>

namespace game {

int AdEvent::Add(Handler handler) {
  handlers_.emplace_back(nextId_, std::move(handler));
  return nextId_++;
}

void AdEvent::Remove(int id) { std::erase_if(handlers_, [id](auto& h) { return h.first == id; }); }

bool AdEvent::Has(int id) const {
  return std::any_of(handlers_.begin(), handlers_.end(), [id](auto& h) { return h.first == id; });
}

void AdEvent::Raise(AdNetworkId network, AdLocation location) {
  const auto copy = handlers_;
  // Has looks in the live list, which is how a removal during the raise takes effect.
  for (auto& [id, handler] : copy)
    if (handler && Has(id)) handler(network, location);
}

}  // namespace game
