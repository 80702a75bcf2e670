/*
 * Gives the rewarded ad places shared constants, so that callers don't spell the tracked names by
 * hand.
 */
#pragma once
#include <string_view>

namespace game {

// The places named with rewarded requests (tracked as "show_rewarded_" + place).
namespace AdPlace {
// Each text is the same as its constant's name and becomes part of a tracking name: SpeedUp is
// tracked as "show_rewarded_SpeedUp". Changing a text therefore changes what is tracked, even if
// the constant keeps its name. The views point at string literals, so they stay valid for the
// whole run.
inline constexpr std::string_view AutoMerge = "AutoMerge";
inline constexpr std::string_view SpeedUp = "SpeedUp";
inline constexpr std::string_view Offline = "Offline";
inline constexpr std::string_view LevelUp = "LevelUp";
inline constexpr std::string_view ShowBuild = "ShowBuild";
inline constexpr std::string_view Bubble = "Bubble";
inline constexpr std::string_view UFO = "UFO";
inline constexpr std::string_view Dial = "Dial";
inline constexpr std::string_view ShopItem = "ShopItem";
inline constexpr std::string_view IllustratedHandbookReward = "IllustratedHandbookReward";
inline constexpr std::string_view BuildUnlockReward = "BuildUnlockReward";
inline constexpr std::string_view BuildFreeUp = "BuildFreeUp";
inline constexpr std::string_view FreeAnimal = "FreeAnimal";
inline constexpr std::string_view SuperMerge = "SuperMerge";
inline constexpr std::string_view UnlockMist = "UnlockMist";
// The small x is part of the text, and string comparisons tell it from a capital one.
inline constexpr std::string_view CaptureAnimalRewardx2 = "CaptureAnimalRewardx2";
inline constexpr std::string_view FailedContinue = "FailedContinue";
inline constexpr std::string_view ChallengeContinue = "ChallengeContinue";
inline constexpr std::string_view ChallengeReward = "ChallengeReward";
inline constexpr std::string_view Length = "Length";
inline constexpr std::string_view AnimalsSize = "AnimalsSize";
inline constexpr std::string_view Multiple = "Multiple";
inline constexpr std::string_view ThreeReward = "ThreeReward";
inline constexpr std::string_view Again = "Again";
}  // namespace AdPlace

}  // namespace game
