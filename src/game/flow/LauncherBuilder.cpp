#include "game/flow/LauncherBuilder.h"

#include "engine/AudioSource.h"
#include "engine/Scene.h"
#include "game/ads/AdsManagerBuilder.h"
#include "game/flow/CarLauncher.h"
#include "game/presentation/AnimalLooks.h"
#include "game/presentation/LanguageSelector.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/effects/GlobalEffectsData.h"
#include "game/state/Wallet.h"
#include "game/tracking/AppsflyerMgr.h"
#include "game/tracking/CnorvaTrace.h"

namespace game {

void BuildPersistentServices(engine::Scene& scene) {
  engine::Node* sound = scene.AddRoot("SoundManager");
  sound->AddComponent<engine::AudioSource>()->loop = true;
  sound->AddComponent<SoundManager>();
  BuildAdsManager(scene);
  scene.AddRoot("GlobalEffectsData")->AddComponent<GlobalEffectsData>();
  auto* trace = scene.AddRoot("CnorvaTrace")->AddComponent<CnorvaTrace>();
  // The diamond milestones follow every change of the balance, for as long as the tracker lives.
  Wallet::changed.Connect(trace->lifeToken(), [](Currency c) {
    if (c == Currency::Diamond) AppsflyerMgr::TrackDiamond();
  });
}

void BuildLauncher(engine::Scene& scene) {
  // The looks of the animals and of animator states, for every scene that follows.
  AnimalLooks::LoadAll();
  scene.AddRoot("LanguageSelector")->AddComponent<LanguageSelector>();
  BuildPersistentServices(scene);
  // Comes last because its Start already loads the next scene, so the looks and services above
  // have to be in place.
  scene.AddRoot("CarLauncher")->AddComponent<CarLauncher>();
}

}  // namespace game
