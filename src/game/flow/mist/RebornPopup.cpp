/*
 * Moves the pop-up between its overview and decision pages and passes the evolution on to
 * CarGameManager. The two page nodes are toggled in opposite directions, and their active flags
 * are the state Page() reads back. The overview leaves drawing the eras to the showEras callback,
 * so that has to be set for them to appear.
 */
#include "game/flow/mist/RebornPopup.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/CarGameManager.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/StringExtensions.h"
#include "game/state/DataManager.h"

namespace game {

void RebornPopup::ShowOverview() {
  node()->SetActive(true);
  if (Overview) Overview->SetActive(true);
  if (Decision) Decision->SetActive(false);
  const int u = DataManager::GetUnlockedMistCount(), n = DataManager::GetMistCountOfEra(DataManager::CurEra());
  if (TextMistProgress)
    TextMistProgress->SetText(StringExtensions::Format("{0}/{1}", {std::to_string(n), std::to_string(n)}));
  if (showEras) showEras(*this, n > 0 ? static_cast<float>(u / n) : 1.0f);
}

void RebornPopup::ShowDecision() {
  if (Overview) Overview->SetActive(false);
  if (Decision) Decision->SetActive(true);
  const int era = DataManager::CurEra();
  // Eras count from 1 and the array from 0, so the era number itself picks the next planet: era 1
  // gives Planets[1], "ui/planet2". The clamp keeps later eras on the last picture.
  if (ImagePlanet) ImagePlanet->sprite = Planets[static_cast<size_t>(std::clamp(era, 0, 3))];
  if (TextDesc)
    TextDesc->SetText(StringExtensions::Format(
        StringExtensions::Localize("unlock_era_intro"),
        {StringExtensions::Localize("era_name" + std::to_string(era)),
         StringExtensions::Localize("era_name" + std::to_string(era + 1))}));
}

void RebornPopup::Evolve() {
  if (SoundManager* s = SoundManager::Instance()) s->SoundUIClick();
  engine::Log("开始进化星球================");
  Close();
  if (CarGameManager* gm = CarGameManager::Instance()) gm->Evolve();
}

std::string RebornPopup::Page() const {
  // Checked first because Decision can keep its own active flag while the whole pop-up is hidden.
  if (!node()->activeSelf()) return "";
  if (Decision && Decision->activeSelf()) return "decision";
  return "overview";
}

}  // namespace game
