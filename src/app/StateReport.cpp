#include "app/StateReport.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITree.h"

namespace app {

using nlohmann::json;

std::string StateReport::State() {
  auto& e = engine::Engine::Instance();
  json j;
  json scenes = json::array();
  for (engine::Scene* s : e.scenes())
    if (s->name() != "DontDestroyOnLoad") scenes.push_back(s->name());
  j["scenes"] = scenes;
  return j.dump();
}

std::string StateReport::Texts() {
  json j = json::object();
  std::map<std::string, int> seen;
  engine::UITree::Walk(engine::Engine::Instance(), [&](const engine::UITree::Visit& v) {
    auto* t = v.node->GetComponent<engine::Text>();
    if (!t || !t->isActiveAndEnabled() || t->text().empty() || v.alpha * t->color.a <= 0.01f) return;
    int n = ++seen[v.node->name()];
    j[n == 1 ? v.node->name() : v.node->name() + "#" + std::to_string(n)] = t->text();
  });
  return j.dump();
}

}  // namespace app
