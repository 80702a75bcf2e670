/*
 * Counts the offer's time down to zero and shows it as a clock, rewriting the label only when the
 * whole second changes.
 */
#include "game/windows/GemShopView.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "game/state/DataManager.h"

namespace game {

void GemShopView::InitDiscount() {
  for (engine::Text* t : {discountValue, discountDiamondValue, discountTimeValue, primePrice, discountPrice})
    if (t) t->SetText("");
  if (discountLeftTime) discountLeftTime->SetText("24:00:00");
  leftTime = 3600;
  // The countdown never goes below 0, so -1 makes the next Update write the label.
  shownSecond_ = -1;
}

void GemShopView::Update() {
  leftTime = std::max(0.0f, leftTime - engine::Time::deltaTime);
  const int second = static_cast<int>(leftTime);
  if (second == shownSecond_ || !discountLeftTime) return;
  shownSecond_ = second;
  discountLeftTime->SetText(DataManager::SecondToHours(leftTime));
}

}  // namespace game
