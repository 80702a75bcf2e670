#pragma once

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace game {

// Adds the planet's scene parts to the main scene (the runners' `Sphere`, the `planet` drop
// area, the tap catcher, the balloon) and registers the prefabs of the four era planets
// ("Prefabs/Planets/<PlanetsName>"), the runners ("Prefabs/Biologys/<animal name>") and the eggs
// ("Prefabs/Egg", "Prefabs/Egg_Normal", "Prefabs/EggFly").
// `buildOffer` builds the balloon's offer window on the balloon's layer (the windows own it).
void BuildPlanet(engine::Scene& scene, engine::Node* (*buildOffer)(engine::Node* layer) = nullptr);
// The prefab registrations alone (tests that build only part of a scene).
void RegisterPlanetPrefabs();

}  // namespace game
