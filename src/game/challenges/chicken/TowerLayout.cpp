/*
 * Works out where each line of blobs stands and answers queries by height and angle. Build fills
 * `lines_` from the foot up, and the binary searches in Touching and NextLineBelow depend on that
 * ascending order. Break merely sets a flag, so line indices stay valid until the next Build.
 */
#include "game/challenges/chicken/TowerLayout.h"

#include <algorithm>
#include <cmath>

namespace game {

void TowerLayout::Build(std::span<const int> ringTemplates, std::span<const RingTemplate> templates) {
  rings_ = static_cast<int>(ringTemplates.size());
  lines_.clear();
  lines_.reserve(ringTemplates.size() * kLinesPerRing);
  const float spaceBetween = kBlockHeight / kLinesPerRing;
  for (int i = 0; i < rings_; ++i) {
    const int t = std::clamp(ringTemplates[i], 0, static_cast<int>(templates.size()) - 1);
    const RingTemplate& tpl = templates[static_cast<size_t>(t)];
    // The last line stops one step short of the full turn: from 0 to 30, each line turns -5
    // degrees and the sixth stands at -25.
    const float rotationLength = (tpl.start - tpl.finish) / kLinesPerRing;
    for (int j = 0; j < kLinesPerRing; ++j) {
      Line line;
      line.y = static_cast<float>(i) * kBlockHeight + spaceBetween * static_cast<float>(j) + kLineHeight * 0.5f;
      line.rotationDeg = Wrap(static_cast<float>(i) * kRotationOffset + static_cast<float>(j) * rotationLength);
      line.ring = i;
      line.pattern = t;
      for (int k = 0; k < kSectors; ++k) {
        const char c = tpl.pattern[k];
        line.kinds[static_cast<size_t>(k)] = c == 'X' ? BlopKind::Obstacle : c == 'o' ? BlopKind::Blob : BlopKind::Empty;
      }
      lines_.push_back(line);
    }
  }
}

void TowerLayout::Break(int line) {
  if (line >= 0 && line < static_cast<int>(lines_.size())) lines_[static_cast<size_t>(line)].broken = true;
}

float TowerLayout::Wrap(float degrees) {
  // The remainder lies within one turn of zero, so one correction is enough: 270 becomes -90, and
  // -180 becomes 180.
  float a = std::fmod(degrees, 360.0f);
  if (a <= -180.0f) a += 360.0f;
  if (a > 180.0f) a -= 360.0f;
  return a;
}

float TowerLayout::SectorCentre(const Line& line, int k) {
  return Wrap(line.rotationDeg + (static_cast<float>(k) + 0.5f) * kSectorDeg);
}

void TowerLayout::Touching(float h0, float h1, float a0, float a1, std::vector<Contact>& out) const {
  const float lo = std::min(h0, h1) - kBladeHalfHeight - kBlobHalfHeight;
  const float hi = std::max(h0, h1) + kBladeHalfHeight + kBlobHalfHeight;
  // Wrapping takes the short way round: from 170 to -170 the turn is 20 and the sweep's centre
  // 180.
  const float turn = Wrap(a1 - a0);
  const float centre = Wrap(a0 + turn * 0.5f);
  // Without a turn the reach is 8 + 13 = 21 degrees each way; sector centres are 30 apart, so two
  // neighbours can be touched at once.
  const float reach = std::abs(turn) * 0.5f + kBladeHalfDeg + kBlobHalfDeg;
  auto it = std::lower_bound(lines_.begin(), lines_.end(), lo, [](const Line& l, float y) { return l.y < y; });
  for (; it != lines_.end() && it->y <= hi; ++it) {
    if (it->broken) continue;
    for (int k = 0; k < kSectors; ++k) {
      const BlopKind kind = it->kinds[static_cast<size_t>(k)];
      if (kind == BlopKind::Empty) continue;
      if (std::abs(Wrap(SectorCentre(*it, k) - centre)) <= reach)
        out.push_back({static_cast<int>(it - lines_.begin()), k, kind == BlopKind::Obstacle});
    }
  }
}

int TowerLayout::NextLineBelow(float h) const {
  auto it = std::lower_bound(lines_.begin(), lines_.end(), h, [](const Line& l, float y) { return l.y < y; });
  // The search lands on the first line at or above h, so stepping back first keeps the result
  // strictly below.
  while (it != lines_.begin()) {
    --it;
    if (it->broken) continue;
    if (std::any_of(it->kinds.begin(), it->kinds.end(), [](BlopKind k) { return k != BlopKind::Empty; }))
      return static_cast<int>(it - lines_.begin());
  }
  return -1;
}

int TowerLayout::RingAt(float h) const {
  if (h >= startHeight()) return -1;
  return std::clamp(static_cast<int>(std::floor(h / kBlockHeight)), 0, std::max(0, rings_ - 1));
}

}  // namespace game
