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
  // The base versions mark the component as not needing that phase, so that the frame loop
  // visits only the components that do something in it.
  virtual void FixedUpdate() { skips_ |= 1u << 0; }
  virtual void Update() { skips_ |= 1u << 1; }
  virtual void LateUpdate() { skips_ |= 1u << 2; }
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
  size_t slot_ = SIZE_MAX;  // index in the engine's list of every component
  uint64_t order_ = 0;      // registration order, the order of every pass
  uint8_t skips_ = 0;       // phases found to do nothing (bit per phase)
  uint8_t listed_ = 0;      // phases whose list holds this component
};

}  // namespace engine

#include "engine/Node.h"

template <class T>
T* engine::Component::GetComponent() const {
  return node_ ? node_->GetComponent<T>() : nullptr;
}
