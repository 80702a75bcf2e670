#pragma once
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/PointerEvents.h"

namespace engine {

// Calls its listeners on a click; shrinks a little while pressed.
class Button : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
 public:
  bool interactable = true;
  float pressedScale = 0.94f;

  int AddListener(std::function<void()> fn);
  void RemoveListener(int id);
  void RemoveAllListeners() { listeners_.clear(); }
  // What a click does, also for code that presses the button itself.
  void Invoke();

  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void OnPointerClick(const PointerEventData& e) override;
  void OnDisable() override;

 private:
  bool Usable() const;
  std::vector<std::pair<int, std::function<void()>>> listeners_;
  int nextId_ = 1;
  bool pressed_ = false;
};

}  // namespace engine
