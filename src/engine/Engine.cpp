/*
 * Drives the frame and owns what lives in it: scenes, the component registry, the phase lists,
 * routines and queued work. A component enters through Register and Awaken, gets its Start in Step
 * and joins the phase lists through Track; DestroyNode and Unregister take it out again. Work that
 * would pull the tree apart during a frame is queued and applied near the end of Step, destroys
 * before scene loads. The registry and the phase lists mark departures with null, so that a walk
 * in progress keeps its place.
 */
#include "engine/Engine.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/Time.h"
#include "engine/Tweens.h"

namespace engine {

Engine& Engine::Instance() {
  static Engine engine;
  return engine;
}

Engine::Engine() : tweens_(std::make_unique<Tweens>()) {}

Engine::~Engine() {
  // Scenes go first, while the lists that node destructors reach through Unregister still exist.
  // Left to the member order, those lists would be destroyed before the scenes.
  scenes_.clear();
  persistent_.reset();
}

void Engine::Reset() {
  // Cleared before the loop below: with the flag set, UnloadScene would only queue names, and the
  // loop would never empty scenes_.
  inFrame_ = false;
  pendingLoads_.clear();
  pendingUnloads_.clear();
  // Components get their OnDisable/OnDestroy so that single instances let go of themselves.
  while (!scenes_.empty()) UnloadScene(scenes_.back()->name());
  // UnloadScene looks only in scenes_, so the persistent holder needs its destroy callbacks sent
  // here.
  if (persistent_)
    for (auto& c : persistent_->root()->children()) DestroyNode(c.get());
  persistent_.reset();
  pendingDestroy_.clear();
  for (PhaseList& list : phases_) {
    std::erase_if(list.entries, [](const PhaseEntry& e) { return !e.component; });
    list.holes = 0;
    list.cursor = SIZE_MAX;
  }
  routines_.clear();
  tweens_->KillAll();
  input_ = Input();
  paused_ = quit_ = false;
  fixedAccumulator_ = 0;
  Time::time = Time::unscaledTime = 0;
  Time::deltaTime = Time::unscaledDeltaTime = 0;
  Time::timeScale = 1;
  Time::frameCount = 0;
}

void Engine::RegisterScene(const std::string& name, SceneBuilder build) { builders_[name] = std::move(build); }

bool Engine::LoadScene(const std::string& name, LoadMode mode) {
  if (!builders_.count(name)) {
    Log("LoadScene: no scene named " + name);
    return false;
  }
  if (inFrame_)
    pendingLoads_.emplace_back(name, mode);
  else
    LoadNow(name, mode);
  return true;
}

void Engine::UnloadScene(const std::string& name) {
  if (inFrame_) {
    pendingUnloads_.push_back(name);
    return;
  }
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s->name() == name; });
  if (it == scenes_.end()) return;
  // The scene leaves the list before its callbacks run, so an OnDestroy that looks up or unloads
  // scenes neither finds this one nor disturbs the iterator.
  std::unique_ptr<Scene> gone = std::move(*it);
  scenes_.erase(it);
  for (auto& c : gone->root()->children()) DestroyNode(c.get());
  gone.reset();
}

void Engine::LoadNow(const std::string& name, LoadMode mode) {
  if (mode == LoadMode::Single) {
    while (!scenes_.empty()) {
      std::string n = scenes_.back()->name();
      UnloadScene(n);
    }
  }
  auto scene = std::make_unique<Scene>(name);
  Scene* raw = scene.get();
  // Listed before the builder runs, so that the builder and the Awakes that follow can already
  // find the scene.
  scenes_.push_back(std::move(scene));
  // The scope closes when the function returns, after the builder, and releases the collected
  // Awakes unless an outer scope is still open.
  BuildScope scope;
  builders_[name](*raw);
}

int Engine::sceneCount() const { return static_cast<int>(scenes_.size()); }

Scene* Engine::GetScene(std::string_view name) const {
  for (auto& s : scenes_)
    if (s->name() == name) return s.get();
  return nullptr;
}

// The oldest loaded scene is the active one; additive loads join at the back and leave it
// unchanged.
Scene* Engine::activeScene() const { return scenes_.empty() ? nullptr : scenes_.front().get(); }

std::vector<Scene*> Engine::scenes() const {
  std::vector<Scene*> out;
  for (auto& s : scenes_) out.push_back(s.get());
  if (persistent_) out.push_back(persistent_.get());
  return out;
}

void Engine::DontDestroyOnLoad(Node* node) {
  if (!node) return;
  if (!persistent_) persistent_ = std::make_unique<Scene>("DontDestroyOnLoad");
  if (node->scene() == persistent_.get()) return;
  node->SetParent(persistent_->root());
  node->SetScene(persistent_.get());
}

namespace {
// Depth first in sibling order: a child is tested before its own subtree, and an inactive child
// hides everything below it.
Node* FindActive(const Node* n, std::string_view name) {
  for (auto& c : n->children()) {
    if (!c->activeInHierarchy()) continue;
    if (c->name() == name) return c.get();
    if (Node* f = FindActive(c.get(), name)) return f;
  }
  return nullptr;
}
}  // namespace

Node* Engine::Find(std::string_view name) const {
  // A persistent node wins over one of the same name in a loaded scene.
  if (persistent_)
    if (Node* n = FindActive(persistent_->root(), name)) return n;
  for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it)
    if (Node* n = FindActive((*it)->root(), name)) return n;
  return nullptr;
}

// --- components ---

void Engine::Register(Component* c) {
  // order_ is never reused and fixes the component's turn in the phase lists, while slot_ is just
  // its current index in components_ and changes when RunDestroys compacts.
  c->order_ = nextOrder_++;
  c->slot_ = components_.size();
  components_.push_back(c);
}

void Engine::Unregister(Component* c) {
  // The pointer check keeps a repeated call from counting the slot as free twice. The slot is
  // nulled, not erased, so the other components' indexes stay valid.
  if (c->slot_ < components_.size() && components_[c->slot_] == c) {
    components_[c->slot_] = nullptr;
    ++freeSlots_;
  }
  c->slot_ = SIZE_MAX;
  Untrack(c);
  std::erase(pendingStart_, c);
  std::erase(pendingAwake_, c);
  StopRoutines(c);
}

void Engine::Awaken(Component* c) {
  if (c->awoken_ || c->destroyed_) return;
  if (buildDepth_ > 0) {
    // Attach and a later RefreshActive can both offer the same component during one build, so it
    // is queued only once.
    if (std::find(pendingAwake_.begin(), pendingAwake_.end(), c) == pendingAwake_.end()) pendingAwake_.push_back(c);
    return;
  }
  c->awoken_ = true;
  c->Awake();
  // Awake may disable the component or deactivate its node, so these are read after it returns.
  if (!c->destroyed_ && c->node_->activeInHierarchy() && c->enabled_) c->SetActiveState(true);
}

Engine::BuildScope::BuildScope() { ++Instance().buildDepth_; }

Engine::BuildScope::~BuildScope() {
  Engine& e = Instance();
  // Only the outermost scope releases the queue: a scope closing inside another takes the depth
  // from 2 to 1 and leaves its Awakes waiting.
  if (--e.buildDepth_ > 0) return;
  // Awake in the order the components were added; ones added by an Awake join the queue.
  for (size_t i = 0; i < e.pendingAwake_.size(); ++i) {
    Component* c = e.pendingAwake_[i];
    // A component whose node is inactive is dropped from the queue; RefreshActive awakens it once
    // the node becomes active.
    if (c && c->node_ && c->node_->activeInHierarchy()) {
      // Cleared before the call, because an Awake that opens its own BuildScope walks this same
      // queue again from the start.
      e.pendingAwake_[i] = nullptr;
      e.Awaken(c);
    }
  }
  e.pendingAwake_.clear();
}

void Engine::Track(Component* c) {
  // Entries stay sorted by order_, so a component switched off and on again returns to its old
  // turn.
  if (!c->live_ || !c->started_ || c->destroyed_) return;
  for (int p = 0; p < kPhaseCount; ++p) {
    const uint8_t bit = 1u << p;
    if ((c->listed_ | c->skips_) & bit) continue;
    PhaseList& list = phases_[p];
    auto it = std::lower_bound(list.entries.begin(), list.entries.end(), c->order_,
                               [](const PhaseEntry& e, uint64_t order) { return e.order < order; });
    if (it != list.entries.end() && it->order == c->order_) {
      it->component = c;  // back into the hole it left
      --list.holes;
    } else {
      // With the cursor at 5, an insert at 3 pushes the visited entry to 6. The cursor follows, or
      // that component would be called twice.
      const size_t at = static_cast<size_t>(it - list.entries.begin());
      list.entries.insert(it, {c->order_, c});
      // A pass running over the list keeps its place.
      if (list.cursor != SIZE_MAX && at <= list.cursor) ++list.cursor;
    }
    c->listed_ |= bit;
  }
}

void Engine::Unlist(Component* c, int p) {
  const uint8_t bit = 1u << p;
  if (!(c->listed_ & bit)) return;
  PhaseList& list = phases_[p];
  auto it = std::lower_bound(list.entries.begin(), list.entries.end(), c->order_,
                             [](const PhaseEntry& e, uint64_t order) { return e.order < order; });
  if (it != list.entries.end() && it->component == c) {
    // The entry stays as a hole, which keeps a running pass's index right and lets Track put the
    // component back in the same place.
    it->component = nullptr;
    ++list.holes;
  }
  c->listed_ &= static_cast<uint8_t>(~bit);
}

void Engine::Untrack(Component* c) {
  for (int p = 0; c->listed_ && p < kPhaseCount; ++p) Unlist(c, p);
}

void Engine::RunPhase(int p, void (Component::*fn)()) {
  PhaseList& list = phases_[p];
  const uint8_t bit = 1u << p;
  // The size is read again on each turn, so a component tracked during the pass still runs in it
  // if its order lies ahead.
  for (list.cursor = 0; list.cursor < list.entries.size(); ++list.cursor) {
    Component* c = list.entries[list.cursor].component;
    if (!c) continue;
    (c->*fn)();
    // The base version ran: nothing to do in this phase, ever.
    if (c->skips_ & bit) Unlist(c, p);
  }
  list.cursor = SIZE_MAX;
  // Compacting waits for the end of the pass and for enough holes: 20 in 70 entries qualify (80 >
  // 70), 20 in 100 do not.
  if (list.holes > 16 && list.holes * 4 > list.entries.size()) {
    std::erase_if(list.entries, [](const PhaseEntry& e) { return !e.component; });
    list.holes = 0;
  }
}

template <class Fn>
void Engine::ForEachComponent(Fn&& fn) {
  // The count is taken up front, so components registered by a callback are not called in this
  // round.
  const size_t n = components_.size();
  for (size_t i = 0; i < n; ++i)
    if (Component* c = components_[i]; c && c->live_ && !c->destroyed_) fn(c);
}

// --- routines ---

RoutineId Engine::AddRoutine(Component* owner, Routine r) {
  RoutineId id = nextRoutine_++;
  // The routine sits on the heap because Begin may add further routines and make the vector move
  // its entries while this one is running.
  routines_.push_back({id, owner, std::make_unique<Routine>(std::move(r)), false, false});
  const size_t index = routines_.size() - 1;
  routines_[index].running = true;
  routines_[index].routine->Begin();
  // The entry may have moved while the routine ran; look it up again.
  for (auto& e : routines_)
    if (e.id == id) {
      e.running = false;
      // A routine that finishes at once still returns its id, while one stopped during its first
      // stretch returns 0. The emptied entry stays until RunRoutines erases it, since an outer
      // walk may be indexing the vector.
      if (e.stopped || e.routine->Done()) {
        e.routine.reset();
        return e.stopped ? 0 : id;
      }
      break;
    }
  return id;
}

template <class Pred>
void Engine::StopRoutinesWhere(Pred&& match) {
  // A routine stopping itself is freed once its step returns.
  for (auto& e : routines_)
    if (e.routine && match(e)) {
      e.stopped = true;
      if (!e.running) e.routine.reset();
    }
}

void Engine::StopRoutine(RoutineId id) {
  StopRoutinesWhere([id](const RoutineEntry& e) { return e.id == id; });
}

void Engine::StopRoutines(Component* owner) {
  StopRoutinesWhere([owner](const RoutineEntry& e) { return e.owner == owner; });
}

void Engine::RunRoutines(bool endOfFrame) {
  // Routines added during the walk lie beyond n and get their first Step in the next pass.
  const size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    if (!routines_[i].routine || routines_[i].stopped) continue;
    routines_[i].running = true;
    Routine* r = routines_[i].routine.get();
    const bool alive = r->Step(Time::deltaTime, Time::unscaledDeltaTime, endOfFrame);
    routines_[i].running = false;
    if (!alive || routines_[i].stopped) routines_[i].routine.reset();
  }
  std::erase_if(routines_, [](const RoutineEntry& e) { return !e.routine; });
}

// --- destroy ---

void Engine::DestroyNode(Node* n) {
  // This marks and notifies but frees nothing; the caller does that afterwards. Children come
  // before the node's own components, and a component already marked is skipped, so a child queued
  // along with its parent is not notified twice.
  n->destroyed_ = true;
  for (auto& ch : n->children()) DestroyNode(ch.get());
  for (auto& c : n->components()) {
    if (c->destroyed_) continue;
    if (c->live_) {
      c->live_ = false;
      Untrack(c.get());
      c->OnDisable();
    }
    c->destroyed_ = true;
    Untrack(c.get());
    StopRoutines(c.get());
    // OnDestroy pairs with Awake: a component that was never awoken gets neither.
    if (c->awoken_) c->OnDestroy();
  }
}

void Engine::RunDestroys() {
  // Destroying may queue more (OnDestroy destroying others); run until none is left.
  while (!pendingDestroy_.empty()) {
    std::vector<Handle<Node>> handles;
    handles.swap(pendingDestroy_);
    // The whole batch is notified before anything in it is freed, so callbacks can still reach
    // other nodes of the batch.
    for (auto& h : handles)
      if (Node* n = h.get()) DestroyNode(n);
    // Freeing a parent frees its queued children too; their handles then read null and are passed
    // over.
    for (auto& h : handles)
      if (Node* n = h.get()) {
        if (n->parent()) n->ReleaseFromParent().reset();
      }
  }
  if (freeSlots_ > 64 && freeSlots_ * 2 > components_.size()) {
    std::erase(components_, nullptr);
    // Compacting shifts the entries, so slot_ must be rewritten, or Unregister would no longer
    // find its component.
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->slot_ = i;
    freeSlots_ = 0;
  }
}

void Engine::ApplyLoads() {
  // Unloads go first, so a scene both unloaded and loaded in one frame ends up freshly built,
  // whichever was asked for first.
  auto unloads = std::move(pendingUnloads_);
  pendingUnloads_.clear();
  for (auto& n : unloads) UnloadScene(n);
  auto loads = std::move(pendingLoads_);
  pendingLoads_.clear();
  for (auto& [name, mode] : loads) LoadNow(name, mode);
}

// --- frame ---

void Engine::Step(float dt) {
  inFrame_ = true;
  ++Time::frameCount;
  Time::unscaledDeltaTime = dt;
  Time::deltaTime = dt * Time::timeScale;
  Time::unscaledTime += dt;
  Time::time += Time::deltaTime;

  input_.Dispatch(*this);

  // Unspent time carries over: with a fixed step of 0.02 and 0.05 collected, FixedUpdate runs
  // twice and 0.01 remains.
  fixedAccumulator_ += Time::deltaTime;
  while (fixedAccumulator_ >= Time::fixedDeltaTime) {
    fixedAccumulator_ -= Time::fixedDeltaTime;
    RunPhase(kFixedPhase, &Component::FixedUpdate);
  }

  // Starts queued during a Start run in the same pass, before any of them updates.
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i];
    if (!c) continue;
    if (!c->live_) {
      c->startQueued_ = false;
      continue;
    }
    // Track refuses components that are not started, so the flag comes first; tracking here puts
    // the component into this same frame's Update.
    c->started_ = true;
    Track(c);
    c->Start();
  }
  pendingStart_.clear();

  RunPhase(kUpdatePhase, &Component::Update);
  RunRoutines(false);
  tweens_->Step(Time::deltaTime, Time::unscaledDeltaTime);
  RunPhase(kLatePhase, &Component::LateUpdate);
  RunRoutines(true);
  RunDestroys();
  // Must be false before ApplyLoads, or UnloadScene would queue the names again instead of
  // unloading.
  inFrame_ = false;
  ApplyLoads();
  // What the frame's actions changed in the preferences and the record files commits together.
  if (PlayerPrefs::Store().SaveRequested()) PlayerPrefs::Save();
  if (backend_) backend_->Draw(*this);
}

void Engine::SetPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  ForEachComponent([paused](Component* c) { c->OnApplicationPause(paused); });
  // A phone may end an app in the background without another frame.
  if (paused) {
    PlayerPrefs::Save();
    PlayerPrefs::Store().WriteFiles();
  }
}

void Engine::Quit() {
  ForEachComponent([](Component* c) { c->OnApplicationQuit(); });
  quit_ = true;
}

}  // namespace engine
