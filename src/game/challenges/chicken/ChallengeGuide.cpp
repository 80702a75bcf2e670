#include "game/challenges/chicken/ChallengeGuide.h"

#include "engine/Node.h"
#include "game/challenges/chicken/ChickenSave.h"

namespace game {

namespace {
void Show(engine::Node* n, bool on) {
  if (n) n->SetActive(on);
}
}  // namespace

void ChallengeGuide::Awake() {
  _instance = this;
  if (ChickenSave::GuideDone()) {
    node()->SetActive(false);
    return;
  }
  _step = 0;
  Show(maskUI, true);
  for (size_t i = 0; i < npc.size(); ++i) Show(npc[i], i == 0);
}

void ChallengeGuide::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

void ChallengeGuide::NpcClicked(int step) {
  switch (step) {
    case 7:
      // Seen once is enough: the guide does not come back even if this visit is cut short.
      ChickenSave::SetGuideDone();
      Show(npc[0], false);
      Show(npc[1], true);
      _step = 1;
      break;
    case 8:
      Show(npc[1], false);
      Show(npc[2], true);
      _step = 2;
      break;
    case 9:
      Show(npc[2], false);
      Show(maskUI, false);
      node()->SetActive(false);
      _step = 3;
      break;
    default:
      break;
  }
}

}  // namespace game
