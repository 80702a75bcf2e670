#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "game/challenges/chicken/RingTemplate.h"

namespace game {

// The kinds of blob a ring's sector holds (`UniversalBlop.Type` plus the ordinary blob).
enum class BlopKind : uint8_t { Blob, Obstacle, Empty };

// Where every blob of the tower stands, as angles and heights, and which lines are broken.
// The animal's contacts are computed from this alone: a blob is touched when the animal's
// cutting edge, swept over one step, overlaps the blob's height band and its angular span.
// Angles are degrees about the vertical axis, atan2(x, z), growing with the turn of the animal.
class TowerLayout {
 public:
  static constexpr int kSectors = 12;
  static constexpr float kSectorDeg = 360.0f / kSectors;
  static constexpr int kLinesPerRing = 6;
  static constexpr float kBlockHeight = 8.0f;        // blockHeigth: one ring
  static constexpr float kRotationOffset = -60.0f;   // each ring turned against the one below
  static constexpr float kLineHeight = 0.4992277f;
  static constexpr float kPillarRadius = 1.0f;
  static constexpr float kBlobRadius = 1.85f;        // blob centres from the axis
  static constexpr float kBlobHalfDepth = 0.8f;       // half their reach outwards
  static constexpr float kBlobHalfHeight = 0.28f;
  static constexpr float kBlobHalfDeg = 13.0f;
  // The animal's cutting edge: half its height, and half its width as an angle at kBlobRadius.
  static constexpr float kBladeHalfHeight = 0.35f;
  static constexpr float kBladeHalfDeg = 8.0f;
  // Where the animal rides: on the blobs' outer edge.
  static constexpr float kBladeRadius = 2.45f;
  // The finish platform's top and the start piece above the last ring.
  static constexpr float kFinishTop = 0.0f;
  static constexpr float kPlayerAboveStart = 2.0f;

  struct Line {
    float y = 0;            // centre height
    float rotationDeg = 0;  // the turn of sector 0
    int ring = 0;
    int pattern = 0;        // index into the templates
    std::array<BlopKind, kSectors> kinds{};
    bool broken = false;
  };
  struct Contact {
    int line;
    int sector;
    bool obstacle;
  };

  // Ring i (from the bottom) copies templates[ringTemplates[i]].
  void Build(std::span<const int> ringTemplates, std::span<const RingTemplate> templates);

  int rings() const { return rings_; }
  float startHeight() const { return static_cast<float>(rings_) * kBlockHeight; }
  float playerStart() const { return startHeight() + kPlayerAboveStart; }
  const std::vector<Line>& lines() const { return lines_; }
  void Break(int line);

  // The centre of sector k of a line, as a world angle.
  static float SectorCentre(const Line& line, int k);
  // The angle in (-180, 180].
  static float Wrap(float degrees);

  // The unbroken blobs the cutting edge touches as its centre moves from height h0 at angle a0
  // to h1 at a1 (one step: the turn is less than half a circle), each once.
  void Touching(float h0, float h1, float a0, float a1, std::vector<Contact>& out) const;
  // The highest unbroken line below height h holding any blob; -1 when none is left.
  int NextLineBelow(float h) const;
  // The ring at height h, from 0 at the bottom; -1 above the last one.
  int RingAt(float h) const;

 private:
  int rings_ = 0;
  std::vector<Line> lines_;  // by height, lowest first
};

}  // namespace game
