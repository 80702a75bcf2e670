/*
 * Keeps a tree of named nodes in which a parent owns its children and each node owns its
 * components. Adding or moving a node goes through AdoptChild, which links it and then passes the
 * scene and the active state down the subtree. Components are registered with the engine when
 * attached and awoken when their node is effectively active. Positions are resolved upwards: a
 * world matrix asks the parent for its own first, and UI nodes add an offset from their anchors
 * and the parent's size.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/Component.h"
#include "engine/Engine.h"

namespace engine {

Node::Node(std::string name, bool ui) : name_(std::move(name)), ui_(ui) {}

Node::~Node() {
  // Children first, then own components, so that a component's destructor still finds its node.
  children_.clear();
  RemoveComponentsNow();
}

void Node::RemoveComponentsNow() {
  // The engine was given raw pointers in Attach, so each is withdrawn before its component is
  // freed.
  for (auto& c : components_) Engine::Instance().Unregister(c.get());
  components_.clear();
}

Node* Node::AddChild(std::string name) { return AdoptChild(std::make_unique<Node>(std::move(name), false)); }

Node* Node::AddUIChild(std::string name) { return AdoptChild(std::make_unique<Node>(std::move(name), true)); }

Node* Node::AdoptChild(std::unique_ptr<Node> child, int index) {
  Node* raw = child.get();
  raw->parent_ = this;
  // The default index of -1, like one past the end, appends.
  if (index < 0 || index > childCount())
    children_.push_back(std::move(child));
  else
    children_.insert(children_.begin() + index, std::move(child));
  // The scene goes first, so that components awoken by RefreshActive already find it.
  raw->SetScene(scene_);
  raw->RefreshActive(activeInHierarchy_);
  return raw;
}

// The node keeps its old scene and active state until it is adopted again, and dropping the result
// destroys the whole subtree.
std::unique_ptr<Node> Node::ReleaseFromParent() {
  if (!parent_) return nullptr;
  auto& sib = parent_->children_;
  auto it = std::find_if(sib.begin(), sib.end(), [this](auto& p) { return p.get() == this; });
  std::unique_ptr<Node> self = std::move(*it);
  sib.erase(it);
  parent_ = nullptr;
  return self;
}

void Node::SetParent(Node* newParent, bool keepWorldPosition) {
  // A parent taken from this node's own subtree would close the tree into a loop.
  if (!newParent || newParent == parent_ || newParent == this || newParent->IsChildOf(this)) return;
  // Taken before the release, while the old parent still counts. Only the position is carried
  // over; rotation and scale keep their local values.
  const glm::mat4 world = WorldMatrix();
  auto self = ReleaseFromParent();
  if (!self) return;
  if (keepWorldPosition) {
    const glm::mat4 local = glm::inverse(newParent->WorldMatrix()) * world;
    localPosition = glm::vec3(local[3]);
    if (ui_) {  // rect nodes keep their anchors; only the offset moves
      parent_ = newParent;  // AnchorOffset reads the new parent
      glm::vec2 off = AnchorOffset() - glm::vec2(localPosition);
      localPosition -= glm::vec3(off, 0.0f);
      parent_ = nullptr;
    }
  }
  newParent->AdoptChild(std::move(self));
}

int Node::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& sib = parent_->children_;
  for (size_t i = 0; i < sib.size(); ++i)
    if (sib[i].get() == this) return static_cast<int>(i);
  return 0;
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  Node* p = parent_;
  auto self = ReleaseFromParent();
  // Clamped after the release, when the list is one shorter: of three siblings two remain, so 1 <<
  // 30 becomes 2 and the node goes last.
  index = std::clamp(index, 0, p->childCount());
  self->parent_ = p;
  p->children_.insert(p->children_.begin() + index, std::move(self));
}

// Takes one path part per level; an empty path gives this node itself.
Node* Node::Find(std::string_view path) const {
  const Node* cur = this;
  while (!path.empty() && cur) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Node* next = nullptr;
    for (auto& c : cur->children_)
      if (c->name_ == part) {
        next = c.get();
        break;
      }
    cur = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Node*>(cur);
}

// Each child's subtree is searched before the next sibling, so a nested match can win over a later
// direct child.
Node* Node::FindDeep(std::string_view name) const {
  for (auto& c : children_) {
    if (c->name_ == name) return c.get();
    if (Node* n = c->FindDeep(name)) return n;
  }
  return nullptr;
}

bool Node::IsChildOf(const Node* ancestor) const {
  for (const Node* n = parent_; n; n = n->parent_)
    if (n == ancestor) return true;
  return false;
}

glm::vec2 Node::Size() const {
  if (!ui_) return rect.sizeDelta;
  glm::vec2 parentSize = parent_ && parent_->ui_ ? parent_->Size() : glm::vec2(0.0f);
  // With anchors 0 to 1, a parent 400 wide and a sizeDelta of -20, the width is 380. SetSize
  // solves the same sum for sizeDelta.
  return rect.sizeDelta + (rect.anchorMax - rect.anchorMin) * parentSize;
}

void Node::SetSize(glm::vec2 size) {
  glm::vec2 parentSize = parent_ && parent_->ui_ ? parent_->Size() : glm::vec2(0.0f);
  rect.sizeDelta = size - (rect.anchorMax - rect.anchorMin) * parentSize;
}

glm::vec2 Node::AnchorOffset() const {
  glm::vec2 off(localPosition);
  if (!ui_ || !parent_ || !parent_->ui_) return off;
  const glm::vec2 ps = parent_->Size();
  // The anchor reference point inside the parent's rect, relative to the parent's pivot.
  const glm::vec2 anchor = glm::mix(rect.anchorMin, rect.anchorMax, rect.pivot);
  // With both anchors at 1, a centred parent pivot and a parent 400 wide, the anchor adds 200, so
  // a localPosition.x of -10 ends at 190.
  return off + (anchor - parent_->rect.pivot) * ps;
}

namespace {
// Bit for bit, so that the cached matrix is the one these very values make (signed zeros too).
template <class T>
bool Same(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

glm::mat4 Node::LocalMatrix() const {
  bool changed = false;
  return LocalMatrixNoting(changed);
}

// Only ever raises `changed`, so a caller's own reasons for a rebuild survive the call.
glm::mat4 Node::LocalMatrixNoting(bool& changed) const {
  glm::vec3 pos = localPosition;
  if (ui_) pos = glm::vec3(AnchorOffset(), localPosition.z);
  else if (Same(local_.position, localPosition) && Same(local_.rotation, localRotation) && Same(local_.scale, localScale))
    return local_.matrix;
  changed = true;
  // A point is scaled first, then rotated, then moved.
  glm::mat4 m = glm::translate(glm::mat4(1.0f), pos);
  m *= glm::mat4_cast(localRotation);
  m = glm::scale(m, localScale);
  if (!ui_) local_ = {localPosition, localRotation, localScale, m};
  return m;
}

namespace {
// Shared by all nodes, so no two matrices get the same stamp; 0 is left to mean "none made yet".
uint64_t lastStamp = 0;
}  // namespace

const glm::mat4& Node::WorldMatrixStamped(uint64_t& stamp) const {
  uint64_t parentStamp = 0;
  const glm::mat4* parentWorld = parent_ ? &parent_->WorldMatrixStamped(parentStamp) : nullptr;
  // A rebuilt parent has a new stamp, which no longer matches the one noted here, so the rebuild
  // spreads down without parents tracking their children.
  bool changed = ui_ || world_.stamp == 0 || world_.parent != parent_ || world_.parentStamp != parentStamp;
  const glm::mat4 local = LocalMatrixNoting(changed);
  if (changed) {
    world_.matrix = parentWorld ? *parentWorld * local : local;
    world_.parent = parent_;
    world_.parentStamp = parentStamp;
    world_.stamp = ++lastStamp;
  }
  stamp = world_.stamp;
  return world_.matrix;
}

glm::mat4 Node::WorldMatrix() const {
  uint64_t stamp = 0;
  return WorldMatrixStamped(stamp);
}

glm::vec3 Node::WorldPosition() const { return glm::vec3(WorldMatrix()[3]); }

void Node::SetWorldPosition(const glm::vec3& p) {
  glm::vec3 local = p;
  if (parent_) local = glm::vec3(glm::inverse(parent_->WorldMatrix()) * glm::vec4(p, 1.0f));
  if (ui_) {
    // The part of the offset that comes from the anchors alone; it is taken off because
    // AnchorOffset adds it back when the matrix is made.
    const glm::vec2 anchorPart = AnchorOffset() - glm::vec2(localPosition);
    local -= glm::vec3(anchorPart, 0.0f);
  }
  localPosition = local;
}

// Worked out from the quaternion, so the angles may differ from those set while the rotation is
// the same.
glm::vec3 Node::LocalEuler() const { return glm::degrees(glm::eulerAngles(localRotation)); }

void Node::SetLocalEuler(const glm::vec3& degrees) { localRotation = glm::quat(glm::radians(degrees)); }

Rect Node::WorldRect() const {
  const glm::vec2 s = Size();
  const glm::vec2 lo = -rect.pivot * s;
  const glm::vec2 hi = (glm::vec2(1.0f) - rect.pivot) * s;
  const glm::mat4 m = WorldMatrix();
  // Starts inside out, so the first corner sets both ends. All four corners are needed, since
  // under rotation any of them can be the outermost.
  Rect r{glm::vec2(1e30f), glm::vec2(-1e30f)};
  for (glm::vec2 c : {lo, hi, glm::vec2(lo.x, hi.y), glm::vec2(hi.x, lo.y)}) {
    glm::vec2 w(m * glm::vec4(c, 0.0f, 1.0f));
    r.min = glm::min(r.min, w);
    r.max = glm::max(r.max, w);
  }
  return r;
}

void Node::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // A node without a parent counts as having an active one.
  RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void Node::RefreshActive(bool parentActive) {
  const bool now = activeSelf_ && parentActive;
  if (now == activeInHierarchy_) {
    // A fresh node under an inactive parent must still pass its state down.
    if (!now)
      for (auto& c : children_) c->activeInHierarchy_ = false;
    return;
  }
  // Set before the components are told, so that they read the new state from their node.
  activeInHierarchy_ = now;
  for (auto& c : components_) {
    // A component that has not awoken yet waits here for its node's first activation; afterwards
    // its own enabled flag counts too.
    if (now && !c->awoken_) Engine::Instance().Awaken(c.get());
    else c->SetActiveState(now && c->enabled_);
  }
  for (auto& ch : children_) ch->RefreshActive(now);
}

void Node::SetScene(Scene* s) {
  scene_ = s;
  for (auto& c : children_) c->SetScene(s);
}

void Node::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  // The node link must be in place before the engine sees the component, as awakening may use it.
  raw->node_ = this;
  components_.push_back(std::move(c));
  Engine::Instance().Register(raw);
  if (activeInHierarchy_) Engine::Instance().Awaken(raw);
}

void Node::Destroy() {
  if (destroyed_) return;
  // The flag keeps a node from being queued twice.
  destroyed_ = true;
  Engine::Instance().QueueDestroy(this);
}

void Node::DestroyChildren() {
  for (auto& c : children_) c->Destroy();
}

}  // namespace engine
