/*
 * Fills one ranking row with its rank, name, score and picture. InitView chooses between medal and
 * number, the setters change single parts afterwards, and a widget that was not assigned is
 * skipped.
 */
#include "game/windows/RankItemView.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

namespace {
std::string Shown(int rk) { return rk <= 0 ? std::string("--") : std::to_string(rk); }
}  // namespace

void RankItemView::InitView(int rk, const std::string& ne, const std::string& sc) {
  rank = rk;
  name = ne;
  // Ranks 1 to 3 take Medals[rk - 1], so rank 2 uses the second sprite. Other ranks show as text,
  // with "--" for 0 and below.
  const bool medal = rk >= 1 && rk <= 3 && static_cast<int>(Medals.size()) >= rk;
  if (rankIcon) {
    rankIcon->node()->SetActive(medal);
    if (medal) rankIcon->sprite = Medals[rk - 1];
  }
  if (rankText) {
    rankText->node()->SetActive(!medal);
    rankText->SetText(Shown(rk));
  }
  if (nameText) nameText->SetText(ne);
  if (assertText) assertText->SetText(sc);
  if (rk < 0) SetRankUnkonw(rk);
}

void RankItemView::SetRankUnkonw(int rk) {
  if (rankText) {
    rankText->node()->SetActive(true);
    rankText->SetText(Shown(rk));
  }
  if (rankIcon) rankIcon->node()->SetActive(false);
}

void RankItemView::SetName(const std::string& ne) {
  if (!ne.empty() && nameText) nameText->SetText(ne);
}

void RankItemView::SetIcon(const std::string& tex, int width, int height) {
  if (tex.empty() || !icon) return;
  // The picture's top-left 96 x 96, or all of it when it is smaller.
  const float w = static_cast<float>(std::min(width > 0 ? width : 96, 96));
  // An unknown size counts as 96. On screen 96 pixels become 76 units, so a 48-pixel side becomes
  // 38.
  const float h = static_cast<float>(std::min(height > 0 ? height : 96, 96));
  icon->sprite = tex;
  // Its place in the row stays; a small picture is not blown up.
  icon->node()->SetSize(glm::vec2(w, h) * (76.0f / 96.0f));
  icon->node()->SetActive(true);
}

}  // namespace game
