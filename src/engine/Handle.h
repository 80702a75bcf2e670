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
  const bool* Flag() const { return alive_.get(); }

 private:
  std::shared_ptr<bool> alive_;
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T* obj)  // NOLINT
      : obj_(obj), alive_(obj ? obj->lifeToken().Watch() : std::weak_ptr<bool>{}), flag_(obj ? obj->lifeToken().Flag() : nullptr) {}
  // While the token has not expired its flag is there to read: no lock (two atomic writes) at
  // every use. The flag still counts, as a callback running keeps a going token from expiring.
  T* get() const { return !alive_.expired() && *flag_ ? obj_ : nullptr; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  T* obj_ = nullptr;
  std::weak_ptr<bool> alive_;
  const bool* flag_ = nullptr;
};

}  // namespace engine
