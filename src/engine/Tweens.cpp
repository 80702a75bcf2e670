/*
 * Creates tweens, advances them in creation order and ends them on request. The factories read the
 * start value at once and hand Add a closure that blends from it to the goal. Kill only marks a
 * tween as done and Step erases it after its pass, whereas KillAll empties the list directly.
 */
#include "engine/Tweens.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

Tween& Tweens::Add(Node* target, float duration, Tween::Apply apply) {
  // Held by pointer so that growth of the list leaves the returned reference good for chaining; it
  // ends when Step erases the tween or KillAll runs.
  tweens_.push_back(std::make_unique<Tween>(next_++, target, duration, std::move(apply)));
  return *tweens_.back();
}

Tween& Tweens::Value(float from, float to, float duration, std::function<void(float)> set, Node* target) {
  // From 2 to 10, an eased value of 0.25 sets 4.
  return Add(target, duration, [=, set = std::move(set)](float t) { set(from + (to - from) * t); });
}

Tween& Tweens::MoveLocal(Node* n, glm::vec3 to, float duration) {
  Handle<Node> h(n);
  // Read now, not when a delay ends, so changes made to the node during the delay are overwritten
  // by the first apply.
  const glm::vec3 from = n->localPosition;
  return Add(n, duration, [=](float t) {
    if (Node* m = h.get()) m->localPosition = glm::mix(from, to, t);
  });
}

Tween& Tweens::Move(Node* n, glm::vec3 worldTo, float duration) {
  Handle<Node> h(n);
  // Both ends are world positions, so a moving parent does not bend the path.
  const glm::vec3 from = n->WorldPosition();
  return Add(n, duration, [=](float t) {
    if (Node* m = h.get()) m->SetWorldPosition(glm::mix(from, worldTo, t));
  });
}

Tween& Tweens::Scale(Node* n, glm::vec3 to, float duration) {
  Handle<Node> h(n);
  const glm::vec3 from = n->localScale;
  return Add(n, duration, [=](float t) {
    if (Node* m = h.get()) m->localScale = glm::mix(from, to, t);
  });
}

Tween& Tweens::RotateLocal(Node* n, glm::vec3 eulerTo, float duration) {
  Handle<Node> h(n);
  const glm::vec3 from = n->LocalEuler();
  return Add(n, duration, [=](float t) {
    // Each angle is blended as a plain number: 350 to 10 passes 180 halfway instead of taking the
    // short way round.
    if (Node* m = h.get()) m->SetLocalEuler(glm::mix(from, eulerTo, t));
  });
}

Tween& Tweens::Fade(Graphic* g, float to, float duration) {
  // Watches the component itself, which may go away while its node, the tween's target, lives on.
  Handle<Graphic> h(g);
  const float from = g->color.a;
  return Add(g->node(), duration, [=](float t) {
    if (Graphic* m = h.get()) m->color.a = from + (to - from) * t;
  });
}

Tween& Tweens::Fade(CanvasGroup* g, float to, float duration) {
  Handle<CanvasGroup> h(g);
  const float from = g->alpha;
  return Add(g->node(), duration, [=](float t) {
    if (CanvasGroup* m = h.get()) m->alpha = from + (to - from) * t;
  });
}

Tween& Tweens::Fill(Image* img, float to, float duration) {
  Handle<Image> h(img);
  const float from = img->fillAmount;
  return Add(img->node(), duration, [=](float t) {
    if (Image* m = h.get()) m->fillAmount = from + (to - from) * t;
  });
}

Tween& Tweens::DelayedCall(float seconds, std::function<void()> fn, Node* target) {
  // With no duration, the tween finishes in the same step that uses up the delay. Even with zero
  // seconds, fn waits for a Step, and it is dropped if a given target goes away first. Chaining
  // another OnComplete replaces fn.
  return Add(target, 0.0f, [](float) {}).SetDelay(seconds).OnComplete(std::move(fn));
}

Tween* Tweens::Get(TweenId id) const {
  // Finished tweens stay listed until Step erases them, so they are filtered out here.
  for (auto& t : tweens_)
    if (t->id_ == id && !t->done_) return t.get();
  return nullptr;
}

void Tweens::Kill(TweenId id, bool complete) {
  Tween* t = Get(id);
  if (!t) return;
  if (complete) {
    t->apply_(Evaluate(t->ease_, 1.0f));
    t->Finish();
  }
  t->done_ = true;
}

int Tweens::Kill(Node* target, bool complete) {
  // Ids are collected first because a completion callback may add tweens and invalidate the
  // iteration. One that a callback has already ended is then skipped by Get, though it still
  // counts in the result.
  std::vector<TweenId> ids;
  for (auto& t : tweens_)
    if (!t->done_ && t->hasTarget_ && t->target_.get() == target) ids.push_back(t->id_);
  for (TweenId id : ids) Kill(id, complete);
  return static_cast<int>(ids.size());
}

// No final value is applied and no completion callback runs.
void Tweens::KillAll() { tweens_.clear(); }

void Tweens::Pause(TweenId id, bool paused) {
  if (Tween* t = Get(id)) t->paused = paused;
}

bool Tweens::IsActive(TweenId id) const { return Get(id) != nullptr; }

int Tweens::Count() const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) { return !t->done_; }));
}

void Tweens::Step(float dt, float unscaledDt) {
  // Tweens added by a callback start next frame.
  const size_t n = tweens_.size();
  // Indexed because a callback may grow the vector, which would invalidate iterators.
  for (size_t i = 0; i < n; ++i) tweens_[i]->Advance(dt, unscaledDt);
  std::erase_if(tweens_, [](auto& t) { return t->done_; });
}

}  // namespace engine
