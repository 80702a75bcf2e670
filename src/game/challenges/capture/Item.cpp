/*
 * Places a pot or the animal on the grid layer, shows a pot as blocked or open and passes taps on.
 * Item keeps the state and the look together, but leaves the meaning of a tap to whoever listens
 * to `tapped`.
 */
#include "game/challenges/capture/Item.h"

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Tweens.h"
#include "engine/ui/Image.h"
#include "game/challenges/capture/HexGrid.h"
#include "platform/Haptics.h"

namespace game {

glm::vec2 Item::CellPosition(int row, int col) {
  // The 4.25 centres both kinds of row together: x runs from -306 (even row, column 0) to 306 (odd
  // row, column 8).
  const float x = (static_cast<float>(col) - 4.25f + (row % 2 == 1 ? 0.5f : 0.0f)) * kPitch;
  const float y = (4.0f - static_cast<float>(row)) * kRowPitch;
  return {x, y};
}

std::string Item::NodeName(int row, int col) { return "Cell" + std::to_string(row) + "_" + std::to_string(col); }

void Item::SetCell(int row, int col) {
  rowIndex = row;
  columnIndex = col;
  node()->localPosition = {CellPosition(row, col), 0};
}

void Item::SetBlocked(bool blocked) {
  // Read before `movable` changes, so that blocking a pot twice neither swaps its look nor buzzes
  // again.
  const bool wasMovable = movable;
  movable = !blocked;
  mCate = blocked ? 1 : 0;
  if (pot) pot->color = blocked ? engine::Color::Rgb(150, 146, 140) : openColor;
  if (!obstacle) return;
  obstacle->node()->SetActive(blocked);
  if (!blocked || !wasMovable) return;
  // The list must not be empty, as the result is used as an index.
  obstacle->sprite = obstacleObj[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(obstacleObj.size())))];
  // The stone drops in.
  obstacle->node()->localScale = {0.3f, 0.3f, 1};
  engine::Engine::Instance().tweens().Scale(obstacle->node(), {1, 1, 1}, 0.18f).SetEase(engine::Ease::OutBack);
  platform::Haptics::Vibrate();
}

void Item::Flash() {
  if (!highlight) return;
  auto& tweens = engine::Engine::Instance().tweens();
  // A second tap within 0.35 s starts the ring afresh.
  tweens.Kill(highlight);
  highlight->SetActive(true);
  auto* ring = highlight->GetComponent<engine::Image>();
  ring->color.a = 1;
  highlight->localScale = {0.8f, 0.8f, 1};
  tweens.Scale(highlight, {1.25f, 1.25f, 1}, 0.35f);
  // The node may be gone when the fade ends, hence the handle and the test.
  tweens.Fade(ring, 0, 0.35f).OnComplete([h = engine::Handle<engine::Node>(highlight)] {
    if (engine::Node* n = h.get()) n->SetActive(false);
  });
}

void Item::OnPointerClick(const engine::PointerEventData&) {
  tapped.Emit(this);
}

}  // namespace game
