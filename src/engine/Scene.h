#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/Node.h"

namespace engine {

// A loaded scene: a name and a tree of root nodes under a hidden root.
class Scene {
 public:
  explicit Scene(std::string name);
  ~Scene();
  const std::string& name() const { return name_; }
  Node* root() const { return root_.get(); }
  Node* AddRoot(std::string name, bool ui = false);
  // First node of that name anywhere in the scene, active or not.
  Node* Find(std::string_view name) const { return root_->FindDeep(name); }

 private:
  std::string name_;
  std::unique_ptr<Node> root_;
};

}  // namespace engine
