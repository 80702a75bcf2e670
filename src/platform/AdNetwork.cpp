#include "platform/AdNetwork.h"

#include "engine/Log.h"

namespace platform {

AdNetwork& AdNetwork::Instance() {
  static AdNetwork n;
  return n;
}

void AdNetwork::Update(float dt) {
  for (float& l : loaded_) l += dt;
}

bool AdNetwork::IsReady(Kind kind) const {
  if (override_ >= 0) return override_ == 1;
  return !showing_ && loaded_[static_cast<int>(kind)] >= loadSeconds;
}

void AdNetwork::SetReadyOverride(bool ready) { override_ = ready ? 1 : 0; }

bool AdNetwork::Show(Kind kind, const std::string& place) {
  if (showing_ || !IsReady(kind)) return false;
  showing_ = true;
  showingKind_ = kind;
  place_ = place;
  loaded_[static_cast<int>(kind)] = 0;  // the next one loads again
  engine::Log("ad shown: " + place);
  return true;
}

void AdNetwork::Finish(Outcome outcome) {
  if (!showing_) return;
  showing_ = false;
  const Kind kind = showingKind_;
  const std::string place = place_;
  auto copy = listeners_;
  for (auto& [id, l] : copy) l(kind, outcome, place);
}

int AdNetwork::AddListener(Listener l) {
  listeners_.emplace_back(nextId_, std::move(l));
  return nextId_++;
}

void AdNetwork::RemoveListener(int id) { std::erase_if(listeners_, [id](auto& p) { return p.first == id; }); }

void AdNetwork::Reset() {
  loaded_[0] = loaded_[1] = 0;
  override_ = -1;
  showing_ = false;
  listeners_.clear();
}

}  // namespace platform
