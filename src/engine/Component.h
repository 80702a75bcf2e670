#pragma once
#include <cstdint>
#include <vector>

#include "engine/Handle.h"
#include "engine/Routine.h"

namespace engine {

class Node;

using RoutineId = uint64_t;

// Behaviour attached to a node. Life: Awake (first time the node is active), OnEnable,
// Start (before the first Update), Update, LateUpdate, OnDisable, OnDestroy.
class Component {
 public:
  Component() = default;
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  const LifeToken& lifeToken() const { return token_; }
  Node* node() const { return node_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  // Waiting routines run until their first wait at once, and stop when this component is
  // disabled or destroyed.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  template <class T>
  T* GetComponent() const;

 private:
  friend class Node;
  friend class Engine;
  void SetActiveState(bool on);  // OnEnable / OnDisable as the effective state changes

  LifeToken token_;
  Node* node_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // OnEnable called and OnDisable not yet
  bool destroyed_ = false;
  bool startQueued_ = false;
  size_t slot_ = SIZE_MAX;  // index in the engine's update list
};

}  // namespace engine

#include "engine/Node.h"

template <class T>
T* engine::Component::GetComponent() const {
  return node_ ? node_->GetComponent<T>() : nullptr;
}
