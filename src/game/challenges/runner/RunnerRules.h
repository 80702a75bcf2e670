#pragma once
#include <cstdint>

namespace game::runner {

// What a runner challenge is made of, from the player's progress and the upgrades bought by ads.
struct RunnerSetUp {
  int animals = 3;         // "animals": catches allowed (before the cap)
  int length = 140;        // "length": the run's distance
  int noofanimals = 0;     // "noofanimals": animals spawned on the track
  int noAnimals = 3;       // catches allowed in the run: `animals`, at most kMaxCatches
  bool sizeMaxed = false;  // the catch-size upgrade is used up
};

// The arithmetic of the runner challenge, without any scene.
struct RunnerRules {
  static constexpr int kMaxCatches = 100;
  // Bounds that keep a run playable whatever the save holds: the longest run has 50 distance
  // upgrades on the top animal, and no more animals walk the track than a frame can move.
  static constexpr int kMinLength = 140;
  static constexpr int kMaxLength = 4100;
  static constexpr int kMaxSpawned = 300;
  static constexpr int kMaxUpgrades = 100;
  static constexpr int kMaxLevel = 100000;
  static constexpr float kMaxMultiple = 100.0f;
  static constexpr int kLengthStep = 40;

  // The total a level must reach: quadratic to level 20, then a gentler curve.
  static int64_t Target(int level);
  // `lv` the player level, `topAnimal` the highest animal level; saved values stand where the
  // progress gives nothing (lv or topAnimal 0).
  static RunnerSetUp SetUp(int lv, int topAnimal, int sizecount, int lengthcount, const RunnerSetUp& saved);
  // Diamonds of a win.
  static int Reward(int topAnimal);
  // Speeds of the rider along the track: rushing out, and home after the last catch.
  static float OutSpeed(int ropespeed, int topAnimal) { return static_cast<float>(ropespeed * (topAnimal / 10 + 5)); }
  static float FullSpeed(int ropespeed, int topAnimal) { return static_cast<float>(ropespeed * (topAnimal / 10 + 3)); }
  // Track pieces of 55 units laid for a run.
  static int Platforms(int noofpf, int distance) { return noofpf + distance / 55; }
};

}  // namespace game::runner
