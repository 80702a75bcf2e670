#pragma once

namespace engine {
class Scene;
}

namespace game {

// Adds the planet's scene parts to the main scene (the runners' `Sphere`, the `planet` drop
// area, the tap catcher, the balloon) and registers the prefabs of the four era planets
// ("Prefabs/Planets/<PlanetsName>"), the runners ("Prefabs/Biologys/<animal name>") and the eggs
// ("Prefabs/Egg", "Prefabs/Egg_Normal", "Prefabs/EggFly").
void BuildPlanet(engine::Scene& scene);
// The prefab registrations alone (tests that build only part of a scene).
void RegisterPlanetPrefabs();

}  // namespace game
