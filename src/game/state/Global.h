#pragma once
#include <array>
#include <string>
#include <string_view>

namespace game {

// Constants shared across the game.
struct Global {
  // The capture game's hexagonal grid.
  static constexpr int columnNum = 9;
  static constexpr int rowNum = 9;
  static constexpr int nullInit = 333;
  static constexpr int min_randomCount = 15;
  static constexpr int max_randomCount = 20;

  // Animal model names by level: level n is entry n - 1, under AnimalFolder.
  static constexpr std::string_view AnimalFolder = "Prefabs/Biologys/";
  static constexpr std::array<std::string_view, 50> AnimalNames = {
      "Spider",       "Snake",          "Crocodile",       "Stegosaurus", "Euoplocephalus",   "Triceratops",
      "Brachiosaurus", "TyrannosaurusRex", "Velociraptor", "Pterosaur",   "Eagle",            "Vulture",
      "Seagull",      "Parrot",         "Penguin",         "Flamingo",    "Ostrich",          "Rabbit",
      "Cat",          "DobermanPinscher", "GoldenRetriever", "GreatDane", "Fox",              "ArcticFox",
      "BrownWolf",    "Wolf",           "Cattle",          "Buffalo",     "Cow",              "WildHorse",
      "Zebra",        "Horse",          "Deer",            "SikaDeer",    "Sambar",           "Giraffe",
      "Camel",        "Hippopotamus",   "WildBoar",        "Panda",       "PolarBear",        "Bear",
      "Rhinoceros",   "Elephant",       "Mammoth",         "WhiteTiger",  "BengalaTiger",     "Lion",
      "Orangutan",    "Human"};

  // Planet model names of eras 1 to 4, under "Prefabs/Planets/".
  static inline const std::array<std::string, 4> PlanetsName = {"Cambrian", "Ordovician", "Silurian", "Devonian"};

  // Reward multiplier of eras 1 to 4, indexed by era - 1.
  static constexpr std::array<int, 4> earUpLevelScale = {1, 6, 66, 500};

  // Text keys of the capture game.
  static constexpr std::string_view s_sjm_StartGuideDes = "sjm_StartGuideDes";
  static constexpr std::string_view s_sjm_StartGuideRoleTalk = "sjm_StartGuideRoleTalk";
  static constexpr std::string_view s_sjm_StartGuideTitle = "sjm_StartGuideTitle";
  static constexpr std::string_view s_sjm_CostStep = "s_sjm_CostStep";
  static constexpr std::string_view s_sjm_NextViewTitle = "s_sjm_NextViewTitle";
  static constexpr std::string_view s_sjm_NextViewLevel = "s_sjm_NextViewLevel";
  static constexpr std::string_view s_sjm_FailedRoleTalk = "s_sjm_FailedRoleTalk";
  static constexpr std::string_view s_sjm_VictoryRoleTalk = "s_sjm_VictoryRoleTalk";
  static constexpr std::string_view s_sjm_FailedViewTitle = "s_sjm_FailedViewTitle";
  static constexpr std::string_view s_sjm_FailedViewDes = "s_sjm_FailedViewDes";
  static constexpr std::string_view s_sjm_FailedViewBack = "s_sjm_FailedViewBack";
  static constexpr std::string_view s_sjm_FailedViewContinue = "s_sjm_FailedViewContinue";
  static constexpr std::string_view s_sjm_FailedViewWatchAds = "s_sjm_FailedViewWatchAds";

  // Preference keys of the capture game's result, and the sign of an addition.
  static constexpr std::string_view key_captureCoin = "key_captureCoin";
  static constexpr std::string_view key_captureUnit = "key_captureUnit";
  static constexpr std::string_view key_captureLevel = "key_captureLevel";
  static constexpr std::string_view key_plus = "+";
};

}  // namespace game
