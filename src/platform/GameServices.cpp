/*
 * Answers leaderboard score requests after a delay, from static state: one optional user, a rank
 * per board and a queue. LoadLocalUserScore queues a request, and Tick counts it down and answers
 * with the rank and user as they are at that moment.
 */
#include "platform/GameServices.h"

namespace platform {

bool GameServices::IsInitialised() { return user_.has_value(); }

const GameServices::LocalUser* GameServices::Local() { return user_ ? &*user_ : nullptr; }

void GameServices::LoadLocalUserScore(const std::string& leaderboard, ScoreCallback callback) {
  if (!user_ || !callback) return;
  pending_.push_back({leaderboard, std::move(callback), answerDelay});
}

void GameServices::Tick(float dt) {
  if (pending_.empty()) return;
  // Due requests are moved out first, since a callback that adds to pending_ would invalidate the
  // loop's iterator.
  std::vector<Pending> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    it->wait -= dt;
    if (it->wait <= 0) {
      due.push_back(std::move(*it));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  // Callbacks may ask again; they run after the list is settled.
  for (auto& p : due) {
    Score s;
    if (auto r = ranks_.find(p.leaderboard); r != ranks_.end()) s.rank = r->second;
    if (user_) s.userId = user_->id;
    p.callback(p.leaderboard, s);
  }
}

void GameServices::SignIn(LocalUser user) { user_ = std::move(user); }

void GameServices::SignOut() {
  user_.reset();
  // Waiting requests go with the user; their callbacks are not called.
  pending_.clear();
}

void GameServices::SetRank(const std::string& leaderboard, int rank) { ranks_[leaderboard] = rank; }

void GameServices::Reset() {
  user_.reset();
  ranks_.clear();
  pending_.clear();
  answerDelay = 0.5f;
}

}  // namespace platform
