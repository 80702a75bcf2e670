#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Handle.h"

namespace engine {

class Component;
class Scene;

// The rect of a UI node, in canvas units: anchors inside the parent's rect, pivot inside its own.
struct RectData {
  glm::vec2 anchorMin{0.5f, 0.5f};
  glm::vec2 anchorMax{0.5f, 0.5f};
  glm::vec2 pivot{0.5f, 0.5f};
  glm::vec2 sizeDelta{100.0f, 100.0f};
};

// An axis-aligned rectangle in UI world units (origin at the screen centre, y up).
struct Rect {
  glm::vec2 min{0};
  glm::vec2 max{0};
  bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Rect& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
  }
  glm::vec2 Center() const { return (min + max) * 0.5f; }
  glm::vec2 Size() const { return max - min; }
};

// A named object in a scene tree, with a transform and attached components.
class Node {
 public:
  explicit Node(std::string name, bool ui = false);
  ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  const LifeToken& lifeToken() const { return token_; }

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  std::string tag;

  // Active state: own flag and the effective one through the parents.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // Hierarchy.
  Node* parent() const { return parent_; }
  Scene* scene() const { return scene_; }
  Node* AddChild(std::string name);     // a plain (3D or grouping) node
  Node* AddUIChild(std::string name);   // a node with a rect
  // Moves this node (and ownership) under `newParent`; keeps the world position when asked.
  void SetParent(Node* newParent, bool keepWorldPosition = false);
  int childCount() const { return static_cast<int>(children_.size()); }
  Node* GetChild(int i) const { return i >= 0 && i < childCount() ? children_[i].get() : nullptr; }
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
  // A direct or nested child by path ("Panel/Close").
  Node* Find(std::string_view path) const;
  // The first node of this name anywhere below (depth first), active or not.
  Node* FindDeep(std::string_view name) const;
  bool IsChildOf(const Node* ancestor) const;

  // Transform (3D; UI nodes use x, y and their rect).
  glm::vec3 localPosition{0.0f};
  glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale{1.0f};
  glm::mat4 LocalMatrix() const;
  glm::mat4 WorldMatrix() const;
  glm::vec3 WorldPosition() const;
  void SetWorldPosition(const glm::vec3& p);
  glm::vec3 LocalEuler() const;                 // degrees
  void SetLocalEuler(const glm::vec3& degrees);

  // UI rect.
  bool isUI() const { return ui_; }
  RectData rect;
  glm::vec2 Size() const;  // resolved size, including stretching anchors
  void SetSize(glm::vec2 size);
  // Where the pivot sits relative to the parent's pivot, from the anchors and localPosition.
  glm::vec2 AnchorOffset() const;
  Rect WorldRect() const;
  // Children drawn and hit only inside this node's rect (scroll views).
  bool clipChildren = false;

  // Components.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& ch : children_)
      if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto& ch : children_) ch->GetComponentsInChildren<T>(out, includeInactive);
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Node* n = this; n; n = n->parent_)
      if (auto* t = n->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Destroyed at the end of the frame (at once outside a frame is never needed).
  void Destroy();
  bool destroyed() const { return destroyed_; }
  void DestroyChildren();

 private:
  friend class Scene;
  friend class Engine;
  void Attach(std::unique_ptr<Component> c);
  void SetScene(Scene* s);
  void RefreshActive(bool parentActive);
  Node* AdoptChild(std::unique_ptr<Node> child, int index = -1);
  std::unique_ptr<Node> ReleaseFromParent();
  void RemoveComponentsNow();

  LifeToken token_;
  std::string name_;
  bool ui_;
  // The 3D local matrix last made and what it was made from: game code reads world positions
  // up the same parents many times a frame, while most of them have not moved.
  struct MatrixCache {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    glm::mat4 matrix{1.0f};
  };
  mutable MatrixCache local_;
  // The world matrix last made, valid while the local values and the parent's world matrix
  // (known by its stamp) stay the same. Every new world matrix gets a new stamp.
  struct WorldCache {
    const Node* parent = nullptr;
    uint64_t parentStamp = 0;
    uint64_t stamp = 0;
    glm::mat4 matrix{1.0f};
  };
  mutable WorldCache world_;
  // The world matrix with its stamp; a UI node's depends on sizes and anchors, so it is made anew.
  const glm::mat4& WorldMatrixStamped(uint64_t& stamp) const;
  // The local matrix; `changed` says whether it differs from the one last made.
  glm::mat4 LocalMatrixNoting(bool& changed) const;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;
  Node* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
