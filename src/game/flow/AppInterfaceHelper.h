#pragma once
#include "engine/Component.h"

namespace game {

class BlocksManager;
class CanvasManager;
class SoundManager;

// Base of the controller and the windows: finds the scene's single managers on first use and
// keeps them.
class AppInterfaceHelper : public engine::Component {
 public:
  BlocksManager* blocksManager();
  CanvasManager* canvasManager();
  SoundManager* soundManager();
  // List views override this to show one record.
  virtual void InitModelData(const void* /*model*/) {}

 private:
  BlocksManager* blocksManager_ = nullptr;
  CanvasManager* canvasManager_ = nullptr;
  SoundManager* soundManager_ = nullptr;
};

}  // namespace game
