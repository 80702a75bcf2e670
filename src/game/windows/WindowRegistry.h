#pragma once
#include <deque>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Signal.h"

namespace engine {
class Node;
}

namespace game {

// One line of the window catalogue: the node name and the function that builds the window,
// hidden, under the windows' layer.
struct WindowEntry {
  const char* name;
  engine::Node* (*build)(engine::Node* layer);
};

// The main scene's windows: builds every catalogued window, opens, closes and queues them, and
// knows which one is on top. Lives on the windows' layer node.
class WindowRegistry : public engine::Component {
 public:
  // Null while no windows' layer lives.
  static WindowRegistry* Instance();
  // Every window of the main scene, in drawing order (WindowCatalog.cpp).
  static const std::vector<WindowEntry>& Catalog();

  // Builds every catalogued window under this node.
  void BuildAll();
  engine::Node* Find(const std::string& name) const;
  template <class T>
  T* View(const std::string& name) const {
    engine::Node* n = Find(name);
    return n ? n->template GetComponent<T>() : nullptr;
  }

  // Shows the window; false when there is no such window.
  bool Open(const std::string& name);
  void Close(const std::string& name);
  bool IsOpen(const std::string& name) const;
  // Opens the window once no other window is open (the level-up view counts as one).
  void Queue(const std::string& name);
  size_t queued() const { return queue_.size(); }
  // The open window opened last; empty when none is open.
  std::string Top() const;

  // Windows report here as they show and hide, however they were opened.
  void NoteShown(engine::Node* window);
  void NoteHidden(engine::Node* window);

  // Raised when a window hides; `restartsPopUps` for the windows whose closing restarts the
  // automatic pop-up countdown.
  static inline engine::Signal<const std::string&, bool> closed;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct Built {
    std::string name;
    engine::Handle<engine::Node> node;
  };
  std::vector<Built> windows_;
  std::vector<engine::Handle<engine::Node>> openOrder_;
  std::deque<std::string> queue_;
};

}  // namespace game

#include "engine/Node.h"
