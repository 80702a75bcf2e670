/*
 * Drives what a slot displays and answers questions about its contents. Badge, highlight and
 * running marker are set by callers, while the saved state is looked up in ManagerBlock on each
 * request, so no copy here can go stale.
 */
#include "game/board/Block.h"

#include "engine/Animator.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/board/MembershipOffer.h"
#include "game/presentation/MainHud.h"
#include "game/presentation/WindowFlags.h"
#include "game/state/ManagerBlock.h"

namespace game {

std::optional<ModelBlock> Block::Record() const {
  // The locked slot has a BlockId too, but it is just its position and must not lead to a record.
  if (isBlockBlock) return std::nullopt;
  return ManagerBlock::RecordOf(BlockId);
}

bool Block::IsRunning() const {
  const std::optional<ModelBlock> r = Record();
  return r && r->BuildState != 0;
}

void Block::Light() {
  if (lightFrame) lightFrame->SetActive(true);
}

void Block::Dim() {
  if (lightFrame) lightFrame->SetActive(false);
}

void Block::SetLevel(int level) {
  if (!LevelText) return;
  // Level 0 hides the whole badge, which is how an emptied slot loses its number.
  if (engine::Node* badge = LevelText->node()->parent()) badge->SetActive(level > 0);
  LevelText->SetText(std::to_string(level));
}

void Block::SetRunning(bool running) {
  if (Running) Running->SetActive(running);
}

bool Block::HasEgg() const {
  engine::Node* e = egg.get();
  // A destroyed egg stops reserving the slot even if nobody reset the handle.
  return e && !e->destroyed();
}

namespace {
void Restart(engine::ParticleSystem* effect) {
  if (!effect) return;
  // Switching off and on starts an effect afresh that is still active from its last use.
  effect->node()->SetActive(false);
  effect->node()->SetActive(true);
  effect->Play();
}
}  // namespace

void Block::ShowHatchEffect() { Restart(HatchEffect); }

void Block::ShowMergeEffect() {
  Restart(MergeEffect);
  if (!MergeEffect) return;
  if (engine::Node* first = MergeEffect->node()->GetChild(0))
    if (auto* anim = first->GetComponent<engine::Animator>()) anim->Play("dongzuo");
}

void Block::OnPointerClick(const engine::PointerEventData&) {
  // Ordinary slots ignore taps; the locked one opens the membership offer, or the bare layer if it
  // has no offer component.
  if (WindowFlags::isUILayer || !isBlockBlock || !MoreLayer) return;
  if (auto* offer = MoreLayer->GetComponent<MembershipOffer>()) offer->ShowMembershipPage();
  else MoreLayer->SetActive(true);
}

}  // namespace game
