#pragma once

namespace engine {
class Scene;
}

namespace game {

// The launcher scene: language choice first, then the services that outlive every scene
// (sound, ads), then the launcher itself.
void BuildLauncher(engine::Scene& scene);
// The single-instance services (sound, the ads manager) every scene that may be loaded first carries; later copies
// remove themselves.
void BuildPersistentServices(engine::Scene& scene);

}  // namespace game
