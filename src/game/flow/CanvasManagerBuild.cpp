/*
 * Decides which animal the buy button offers and whether it costs coins or a video. InitShowBuild
 * settles and saves the level, takes its row and price, replaces the icon and switches the
 * button's look. GetBuildByCoin later acts on the model, price and video flag left here, so this
 * must run again after anything that changes the offer.
 */
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/CanvasManager.h"
#include "game/state/DataManager.h"
#include "game/state/ManagerUserInfo.h"
#include "game/state/ShopPrice.h"

namespace game {

void CanvasManager::InitShowBuild() {
  int lv = DataManager::showBuildBuyLv;
  // A level already chosen is kept. Otherwise the row of the highest level reached supplies it:
  // highest level 5 reads row 4, and a level without a row yields 0.
  if (lv < 1) {
    const int row = DataManager::getMaxBuildLv - 1;
    lv = row >= 0 && row < static_cast<int>(DataManager::buildConfigList.size())
             ? GetIntDataByKey(DataManager::buildConfigList[row], "ShowLv", 0)
             : 0;
  }
  DataManager::showBuildBuyLv = lv;
  ManagerUserInfo::SetDataByKey("GetShowBuildBuyLv", lv);
  // Both lists are indexed with lv - 1 below, so the level must fit both. On failure the null
  // model makes a coin purchase do nothing, while the button keeps its previous look.
  if (lv < 1 || lv > static_cast<int>(DataManager::buildInfoList.size()) ||
      lv > static_cast<int>(DataManager::buildConfigList.size())) {
    engine::Log("CanvasManager: no build row for level " + std::to_string(lv));
    showBuildModel = nullptr;
    return;
  }
  // Points into the list rather than at a copy, so the list must not be rebuilt while the model is
  // in use.
  showBuildModel = &DataManager::buildInfoList[lv - 1];

  // The first purchase of a level costs the table price; the discount and growth start after it.
  showPriceBigNumber =
      ShopPrice::CoinPrice(DataManager::buildConfigList[lv - 1], showBuildModel->BuyNum, DataManager::buffCutPrice);
  if (showBuildPriceText) showBuildPriceText->SetText(showPriceBigNumber.ToString());

  if (showBuild) {
    // Each call creates a new icon, so the previous one has to go first.
    if (showBuildIcon) showBuildIcon->Destroy();
    showBuildIcon = engine::Resources::Instantiate("Prefabs/UI/AnimalIcon", showBuild);
    if (showBuildIcon) {
      if (auto* img = showBuildIcon->GetComponent<engine::Image>())
        img->sprite = lv - 1 < static_cast<int>(AnimalIcons.size()) ? AnimalIcons[lv - 1] : "";
      showBuildIcon->localPosition = {-90, 0, 0};
      showBuildIcon->SetSize({70, 70});
      showBuildIcon->SetAsFirstSibling();
    }
  }

  const int freeLv = FreeBuildLv();
  // With a free level of 5, the video offer appears only while level 5 is shown and isFree is 1;
  // showing level 6 sells for coins. Free levels up to 3 never become an offer.
  isShowBuildAd = freeLv > 3 && freeLv == lv && DataManager::isFree == 1;
  if (showBuildPriceText) showBuildPriceText->node()->SetActive(!isShowBuildAd);
  if (showpriceimage) showpriceimage->SetActive(!isShowBuildAd);
  if (showBuildIconAd) showBuildIconAd->SetActive(isShowBuildAd);
  if (mainShopBuyBtn)
    if (auto* img = mainShopBuyBtn->GetComponent<engine::Image>())
      img->sprite = isShowBuildAd ? showBuildBtnImageAd : showBuildBtnImage;
}

}  // namespace game
