/*
 * Builds the catalogued windows, then opens and closes them by name. BuildAll must run before
 * Find, Open or View can succeed. Shown windows report through NoteShown and NoteHidden, which
 * keep the order Top reads, while Update works through the queue.
 */
#include "game/windows/WindowRegistry.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Node.h"
#include "game/presentation/WindowFlags.h"

namespace game {

namespace {
WindowRegistry* instance = nullptr;
}

WindowRegistry* WindowRegistry::Instance() { return instance; }

void WindowRegistry::Awake() { instance = this; }

void WindowRegistry::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void WindowRegistry::BuildAll() {
  for (const WindowEntry& e : Catalog()) {
    engine::Node* win = e.build(node());
    // A window that fails to build is logged and skipped, and the others still get built.
    if (!win) {
      engine::Log("window " + std::string(e.name) + " was not built");
      continue;
    }
    win->tag = "Window";
    win->SetActive(false);
    windows_.push_back({e.name, win});
  }
}

engine::Node* WindowRegistry::Find(const std::string& name) const {
  for (const Built& b : windows_)
    if (b.name == name) return b.node.get();
  return nullptr;
}

bool WindowRegistry::Open(const std::string& name) {
  engine::Node* win = Find(name);
  if (!win) {
    engine::Log("no window " + name);
    return false;
  }
  win->SetActive(true);
  return true;
}

void WindowRegistry::Close(const std::string& name) {
  if (engine::Node* win = Find(name)) win->SetActive(false);
}

bool WindowRegistry::IsOpen(const std::string& name) const {
  engine::Node* win = Find(name);
  return win && win->activeInHierarchy();
}

void WindowRegistry::Queue(const std::string& name) {
  // A name already waiting is not added twice.
  if (std::find(queue_.begin(), queue_.end(), name) == queue_.end()) queue_.push_back(name);
}

std::string WindowRegistry::Top() const {
  // Searches from the latest shown, passing over windows that are gone or inactive.
  for (auto it = openOrder_.rbegin(); it != openOrder_.rend(); ++it)
    if (engine::Node* n = it->get(); n && n->activeInHierarchy()) return n->name();
  return {};
}

void WindowRegistry::NoteShown(engine::Node* window) {
  // Drops dead handles and any earlier entry, so a window shown again moves to the end.
  std::erase_if(openOrder_, [window](const auto& h) { return !h || h.get() == window; });
  openOrder_.emplace_back(window);
}

void WindowRegistry::NoteHidden(engine::Node* window) {
  std::erase_if(openOrder_, [window](const auto& h) { return !h || h.get() == window; });
}

void WindowRegistry::Update() {
  if (queue_.empty() || WindowFlags::isUIOpen || WindowFlags::isUILayer) return;
  // Copied because pop_front destroys the original.
  const std::string next = queue_.front();
  queue_.pop_front();
  Open(next);
}

}  // namespace game
