#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {
class Text;
}

namespace game {

// Types a text out character by character into the Text on its node.
class TypeWriter : public engine::Component {
 public:
  float charsPerSecond = 40;
  // Called once the whole text shows, typed out or finished at once.
  std::function<void()> onFinish;

  void Awake() override;
  void Update() override;
  void Play(const std::string& text);
  // Shows the whole text now.
  void Finish();
  bool finished() const { return finished_; }
  const std::string& fullText() const { return full_; }

 private:
  void Show(size_t chars);
  engine::Text* text_ = nullptr;
  std::string full_;
  std::vector<size_t> cuts_;  // byte offset after each character
  size_t shown_ = 0;
  float elapsed_ = 0;
  bool finished_ = true;
};

}  // namespace game
