#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Backend.h"
#include "engine/CanvasSize.h"
#include "engine/Component.h"
#include "engine/Input.h"
#include "engine/Scene.h"

namespace engine {

class Tweens;


// Owns the loaded scenes and runs the frame loop:
// input -> fixed steps -> pending Starts -> Update -> routines -> tweens -> LateUpdate ->
// end-of-frame routines -> destroys -> scene loads -> draw.
class Engine {
 public:
  static Engine& Instance();
  // Destroys every scene and pending work; registered scenes, prefabs and the backend stay.
  void Reset();

  enum class LoadMode { Single, Additive };
  using SceneBuilder = std::function<void(Scene&)>;
  void RegisterScene(const std::string& name, SceneBuilder build);
  bool HasScene(const std::string& name) const { return builders_.count(name) != 0; }
  // During a frame the load happens at its end; outside a frame at once. False for an unknown name.
  bool LoadScene(const std::string& name, LoadMode mode = LoadMode::Single);
  void UnloadScene(const std::string& name);
  // Loaded scenes, not counting the one holding persistent nodes.
  int sceneCount() const;
  Scene* GetScene(std::string_view name) const;
  Scene* activeScene() const;
  // Loaded scenes, oldest first, persistent holder last when present.
  std::vector<Scene*> scenes() const;
  // Moves a root node into the persistent holder, which survives every load.
  void DontDestroyOnLoad(Node* node);
  // First active node of that name, topmost (latest loaded) scene first.
  Node* Find(std::string_view name) const;

  void Step(float dt);
  bool inFrame() const { return inFrame_; }

  Input& input() { return input_; }
  Tweens& tweens() { return *tweens_; }

  void SetBackend(Backend* b) { backend_ = b; }
  Backend* backend() const { return backend_; }
  void SetAudio(AudioOutput* a) { audio_ = a; }
  AudioOutput* audio() const { return audio_; }

  // The app going to the background and back.
  void SetPaused(bool paused);
  bool paused() const { return paused_; }
  // Tells every component, then raises the quit flag the app loop watches.
  void Quit();
  bool quitRequested() const { return quit_; }

  // Awake/OnEnable of components added while building a scene or prefab wait for the whole
  // tree, so that builders can wire fields before any component runs.
  class BuildScope {
   public:
    BuildScope();
    ~BuildScope();
  };

 private:
  friend class Node;
  friend class Component;
  friend class Input;
  Engine();
  ~Engine();

  void Register(Component* c);
  void Unregister(Component* c);
  void Awaken(Component* c);
  void QueueStart(Component* c) { pendingStart_.push_back(c); }
  void QueueDestroy(Node* n) { pendingDestroy_.push_back(n); }
  RoutineId AddRoutine(Component* owner, Routine r);
  void StopRoutine(RoutineId id);
  void StopRoutines(Component* owner);
  template <class Pred>
  void StopRoutinesWhere(Pred&& match);
  void RunRoutines(bool endOfFrame);
  void RunDestroys();
  void ApplyLoads();
  void LoadNow(const std::string& name, LoadMode mode);
  void DestroyNode(Node* n);
  template <class Fn>
  void ForEachComponent(Fn&& fn);

  // The frame's passes over live, started components, each in registration order.
  enum Phase { kFixedPhase, kUpdatePhase, kLatePhase, kPhaseCount };
  struct PhaseEntry {
    uint64_t order;
    Component* component;  // nullptr once it left; the hole goes when no pass is running
  };
  struct PhaseList {
    std::vector<PhaseEntry> entries;
    size_t cursor = SIZE_MAX;  // the entry being visited, while a pass runs
    size_t holes = 0;
  };
  // Joins or leaves the phase lists as the component becomes live and started, or stops being.
  void Track(Component* c);
  void Untrack(Component* c);
  void Unlist(Component* c, int phase);
  void RunPhase(int phase, void (Component::*fn)());

  std::map<std::string, SceneBuilder, std::less<>> builders_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> persistent_;
  std::vector<std::pair<std::string, LoadMode>> pendingLoads_;
  std::vector<std::string> pendingUnloads_;

  std::vector<Component*> components_;
  size_t freeSlots_ = 0;
  uint64_t nextOrder_ = 1;
  PhaseList phases_[kPhaseCount];
  std::vector<Component*> pendingStart_;
  std::vector<Handle<Node>> pendingDestroy_;
  std::vector<Component*> pendingAwake_;
  int buildDepth_ = 0;

  struct RoutineEntry {
    RoutineId id;
    Component* owner;
    std::unique_ptr<Routine> routine;
    bool running;
    bool stopped;
  };
  std::vector<RoutineEntry> routines_;
  RoutineId nextRoutine_ = 1;

  std::unique_ptr<Tweens> tweens_;
  Input input_;
  Backend* backend_ = nullptr;
  AudioOutput* audio_ = nullptr;
  bool inFrame_ = false;
  bool paused_ = false;
  bool quit_ = false;
  double fixedAccumulator_ = 0;
};

}  // namespace engine
