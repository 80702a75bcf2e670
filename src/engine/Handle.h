#pragma once
#include <memory>

namespace engine {

// Nodes and components hand out a life token; a Handle reads as null once its object is gone,
// so callbacks that outlive their target (tweens, routines, listeners) stay safe.
class LifeToken {
 public:
  LifeToken() : alive_(std::make_shared<bool>(true)) {}
  ~LifeToken() { *alive_ = false; }
  LifeToken(const LifeToken&) = delete;
  LifeToken& operator=(const LifeToken&) = delete;
  std::weak_ptr<bool> Watch() const { return alive_; }

 private:
  std::shared_ptr<bool> alive_;
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T* obj) : obj_(obj), alive_(obj ? obj->lifeToken().Watch() : std::weak_ptr<bool>{}) {}  // NOLINT
  // The token's flag turns false only as the token itself goes, so a token not yet expired is
  // alive: read without taking a lock (two atomic writes) at every use.
  T* get() const { return alive_.expired() ? nullptr : obj_; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  T* obj_ = nullptr;
  std::weak_ptr<bool> alive_;
};

}  // namespace engine
