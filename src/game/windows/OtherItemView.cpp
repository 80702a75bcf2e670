/*
 * Shows one level of a permanent upgrade as a shop row and carries out its purchase. Build creates
 * the row, and InitModelData must then fill it from a buff record and the BuffInfo table before
 * the button can be of use. The buff copy, value and price it stores are what BuyBtnCallBack later
 * works with. A purchase checks the live record and the path coins, pays, writes the effect to
 * both the running state and the user data, and finally tells the shop through bought.
 */
#include "game/windows/OtherItemView.h"

#include <cmath>

#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/HudStyle.h"
#include "game/presentation/LocalText.h"
#include "game/presentation/MainHud.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/effects/RefusedPress.h"
#include "game/presentation/StringExtensions.h"
#include "game/state/BoostState.h"
#include "game/state/CarGlobalKeyValue.h"
#include "game/state/DataManager.h"
#include "game/state/ManagerUserInfo.h"
#include "game/state/PlayerProgress.h"
#include "game/state/Purse.h"
#include "game/state/SavedRecords.h"
#include "game/state/Wallet.h"

namespace game {

namespace {
using namespace hud;

// Leaves a node alone when it is already in the wanted state, and accepts null.
void Shown(engine::Node* n, bool on) {
  if (n && n->activeSelf() != on) n->SetActive(on);
}

// Gives the number without a percent sign, dropping the decimal when the value is whole to within
// 0.01, which absorbs float error: 0.1 gives 10 and 0.125 gives 12.5.
std::string Percent(float v) {
  char buf[32];
  const float pct = v * 100.0f;
  if (std::abs(pct - std::round(pct)) < 0.01f)
    std::snprintf(buf, sizeof buf, "%d", static_cast<int>(std::round(pct)));
  else
    std::snprintf(buf, sizeof buf, "%.1f", pct);
  return buf;
}

void SetSprite(engine::Button* b, const std::string& sprite) {
  if (auto* img = b->GetComponent<engine::Image>()) img->sprite = sprite;
}

// The table key is built from the id, so buff 3 is looked up as Buff3.
FieldMap Row(const ModelBuff& m) { return CarGlobalKeyValue::GetXmlDataByKey("BuffInfo", "Buff" + std::to_string(m.BuffId)); }
}  // namespace

engine::Node* OtherItemView::Build(engine::Node* content) {
  engine::Node* row = Box(content, "OtherItem", {0, 0}, {kWidth, kHeight});
  auto* v = row->AddComponent<OtherItemView>();
  engine::Image* bg = Panel(row, "Bg", {0, 0}, {kWidth, kHeight}, engine::Color::Rgb(205, 238, 226));
  bg->cornerRadius = 24;
  engine::Image* well = Panel(row, "IconWell", {-220, 0}, {120, 120}, engine::Color::Rgb(240, 252, 248));
  well->shape = engine::Image::Shape::Circle;
  v->iconImg = Picture(row, "iconImg", "ui/runner", {-220, 0}, {90, 90});
  v->lockImg = Picture(row, "lockImg", "ui/lock", {-180, -40}, {50, 50})->node();
  v->pathNameText = Label(row, "pathNameText", "", {-35, 36}, {250, 40}, 28, Palette::kInk, engine::Text::Align::MiddleLeft);
  v->descriptionText = Label(row, "descriptionText", "", {-35, -22}, {250, 64}, 22, engine::Color::Rgb(110, 80, 60),
                             engine::Text::Align::MiddleLeft);
  engine::Image* gray = Panel(row, "grayImg", {0, 0}, {kWidth, kHeight}, engine::Color::Rgb(90, 90, 100, 0.45f));
  gray->cornerRadius = 24;
  v->grayImg = gray->node();
  v->buyBtn = MakeButton(row, "OtherBuy", "ui/button_green", {190, 0}, {200, 96}, [v]() { v->BuyBtnCallBack(); });
  v->priceImg = Picture(v->buyBtn->node(), "priceImg", "ui/pathcoin", {-62, 0}, {48, 48});
  v->priceText = Label(v->buyBtn->node(), "priceText", "", {24, 0}, {130, 56}, 30);
  v->hadImg = Picture(row, "hadImg", "ui/check", {110, 30}, {50, 50})->node();
  return row;
}

// The pointer must be null or point to a ModelBuff, as the cast checks nothing; null leaves the
// row as it was. The record is copied, so later changes to it show only after another call.
void OtherItemView::InitModelData(const void* model) {
  const auto* buff = static_cast<const ModelBuff*>(model);
  if (!buff) return;
  buffModel = *buff;
  node()->SetName("OtherItem" + std::to_string(buffModel.BuffId));
  buyBtn->node()->SetName("OtherBuy" + std::to_string(buffModel.BuffId));
  const FieldMap row = Row(buffModel);
  auto found = row.find("BuffName");
  std::string name = found != row.end() ? found->second : "";
  // Swaps the English word inside the table's name for the local one and keeps the rest, such as a
  // level number. The lengths 6 and 8 are those of the two words and must change with them.
  if (auto at = name.find("Runway"); at != std::string::npos)
    name.replace(at, 6, LocalText("Runway"));
  else if (auto d = name.find("Discount"); d != std::string::npos)
    name.replace(d, 8, LocalText("Discount"));
  pathNameText->SetText(name);

  // Everything a state may alter is set back first, because the row can be filled again. Without
  // this, a row that was locked before would keep its veil, its centred lock icon and its grey
  // button once it is for sale.
  Shown(lockImg, false);
  Shown(hadImg, false);
  Shown(grayImg, false);
  Shown(priceText->node(), true);
  Shown(priceImg->node(), true);
  priceImg->sprite = "ui/pathcoin";
  priceImg->node()->localPosition.x = -62;
  buyBtn->interactable = true;
  SetSprite(buyBtn, "ui/button_green");
  buyBtn->node()->SetActive(true);
  buffValue = CarGlobalKeyValue::GetFloatDataByKey(row, "BuffValue", 0);
  // Type 2 at level 3 looks for discount3, any other type for runaway3. With no such icon the
  // picture stays as it was.
  const std::string iconKey = (buffModel.BuffType == 2 ? "discount" : "runaway") + std::to_string(buffModel.BuffLv);
  if (icons)
    if (auto it = icons->find(iconKey); it != icons->end()) iconImg->sprite = it->second;
  descriptionText->SetText(
      StringExtensions::Format(LocalText(buffModel.BuffType == 2 ? "BuildingOff" : "incomeInc"), {Percent(buffValue)}));

  if (buffModel.BuffState == 2) {
    Shown(grayImg, true);
    Shown(lockImg, true);
    // The lock on the button, not a price: it is not for sale yet.
    priceImg->sprite = "ui/lock";
    priceImg->node()->localPosition.x = 0;
    Shown(priceText->node(), false);
    buyBtn->interactable = false;
    SetSprite(buyBtn, "ui/button_grey");
  } else if (buffModel.BuffState == 1) {
    Shown(hadImg, true);
    Shown(priceImg->node(), false);
    priceText->SetText(LocalText("Owned"));
    buyBtn->interactable = false;
    SetSprite(buyBtn, "ui/button_grey");
  } else {
    // The price is read only in this branch; in the other two the button is off and the stored
    // price is not used.
    priceBigNumber = BigNumber(CarGlobalKeyValue::GetDoubleDataByKey(row, "Buff_price", 0),
                               CarGlobalKeyValue::GetIntDataByKey(row, "Units", 0));
    priceText->SetText(priceBigNumber.ToString());
    // Short of paw coins the price still answers: a shake and why.
    buyBtn->interactable = true;
  }
}

void OtherItemView::BuyBtnCallBack() {
  MainHud* hud = MainHud::Instance();
  // The record as it stands now: a second tap after the purchase finds it owned.
  ModelBuff* live = nullptr;
  for (ModelBuff& b : SavedRecords::Get().buffInfoList)
    if (b.BuffId == buffModel.BuffId) live = &b;
  // A level that is missing, already owned or still locked ends here, before any coins are taken.
  if (!live || live->BuffState != 0) {
    if (hud) hud->ShowWarning(LocalText("ShopUpgradeNotNext"));
    return;
  }
  if (!Purse::Get().pathCoins.IsBiggerThan(priceBigNumber)) {
    RefusedPress::Answer(buyBtn->node(), "NoMorePathCoin");
    return;
  }
  if (SoundManager* s = SoundManager::Instance()) s->SoundPayCash();
  priceText->SetText(LocalText("Owned"));
  Shown(hadImg, true);
  Shown(priceImg->node(), false);
  // Switched off along with the Owned text before the effect is applied, so the row already reads
  // as bought.
  buyBtn->interactable = false;
  Wallet::Change(Currency::PathCoins, "-", priceBigNumber);
  if (buffModel.BuffType == 2) {
    // The stored id counts from 0, so level 1 is kept as 0.
    PlayerProgress::Get().equipmentId2 = buffModel.BuffLv - 1;
    ManagerUserInfo::SetDataByKey("equipmentId2", PlayerProgress::Get().equipmentId2);
    BoostState::Get().buffCutPrice = buffValue;
    ManagerUserInfo::SetDataByKey("CutPriceBuffNum", buffValue);
    if (hud) hud->InitShowBuild();
  } else {
    PlayerProgress::Get().equipmentId1 = buffModel.BuffLv - 1;
    ManagerUserInfo::SetDataByKey("equipmentId1", PlayerProgress::Get().equipmentId1);
    // Income is kept as a factor and the discount as the plain value: a BuffValue of 0.1 becomes
    // 1.1 here but stays 0.1 in buffCutPrice. The saved number must take the same form.
    BoostState::Get().buffIncome = buffValue + 1;
    ManagerUserInfo::SetDataByKey("IncomeBuffNum", BoostState::Get().buffIncome);
  }
  // Keep this after the equipment ids are stored. BuffState is not written anywhere in this
  // method.
  DataManager::InitBuffInfo();
  if (hud) hud->ShowCongratulationViewWithIcon(iconImg->sprite, descriptionText->text(), 100, 100, true);
  // Comes last, since the shop may close or refill its list here; the row's own icon and text are
  // read before it.
  if (bought) bought();
}

}  // namespace game
