#include "app/Scenes.h"

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace app {

namespace {
// Until the game's own launcher exists: go straight on to the main scene.
class Launcher : public engine::Component {
 public:
  void Start() override { engine::Engine::Instance().LoadScene("mainScene"); }
};
}  // namespace

void RegisterScenes() {
  auto& e = engine::Engine::Instance();
  e.RegisterScene("Launcher", [](engine::Scene& s) { s.AddRoot("Launcher")->AddComponent<Launcher>(); });
  e.RegisterScene("mainScene", [](engine::Scene& s) {
    engine::Node* canvas = s.AddRoot("Canvas", true);
    canvas->rect.anchorMin = {0, 0};
    canvas->rect.anchorMax = {1, 1};
    canvas->rect.sizeDelta = {0, 0};
    canvas->AddComponent<engine::Canvas>();
    auto* bg = canvas->AddComponent<engine::Image>();
    bg->color = engine::Color::Rgb(120, 190, 120);
    bg->raycastTarget = false;
  });
}

const char* FirstScene() { return "Launcher"; }

}  // namespace app
