#pragma once

namespace game {

// Hooks the mini-games into the main game: their rewards are paid as the main scene starts.
// Safe to call more than once.
void RegisterChallenges();

}  // namespace game
