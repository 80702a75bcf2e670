/*
 * Owns a scene's node tree through one nameless root, sized to the canvas at construction, under
 * which AddRoot places new nodes.
 */
#include "engine/Scene.h"

#include "engine/CanvasSize.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)), root_(std::make_unique<Node>("", true)) {
  root_->SetScene(this);
  root_->rect.sizeDelta = {kCanvasWidth, CanvasHeight()};
}

Scene::~Scene() { root_.reset(); }

Node* Scene::AddRoot(std::string name, bool ui) { return ui ? root_->AddUIChild(std::move(name)) : root_->AddChild(std::move(name)); }

}  // namespace engine
