#pragma once

namespace game {

// Hooks the mini-games into the main game: their scenes and their ways in from the challenge
// buttons, and their rewards, paid as the main scene starts.
// Safe to call more than once.
void RegisterChallenges();

}  // namespace game
