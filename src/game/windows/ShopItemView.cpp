/*
 * Turns one saved animal record into a shop row and carries out the purchase made from it. Build
 * creates the nodes once; InitModelData refills them for whichever record the list hands over,
 * taking the way of paying and the price from ShopOffer. A press runs BuyBuildCallBack, which
 * works from the payType and priceBigNumber left by the last fill or price update, and for an ad
 * the purchase ends later in OnRewardedAdCompleted. Pay types and price kinds are numbered
 * differently: coins are pay type 0 but kind 1, diamonds pay type 1 but kind 0.
 */
#include "game/windows/ShopItemView.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdPlaces.h"
#include "game/board/Animal.h"
#include "game/board/Block.h"
#include "game/board/BlocksManager.h"
#include "game/board/BuildRow.h"
#include "game/board/MainGame.h"
#include "game/board/ShopOffer.h"
#include "game/presentation/HudStyle.h"
#include "game/presentation/LocalText.h"
#include "game/presentation/MainHud.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/effects/RefusedPress.h"
#include "game/presentation/StringExtensions.h"
#include "game/state/BoostState.h"
#include "game/state/CarGlobalKeyValue.h"
#include "game/state/DataManager.h"
#include "game/state/GameFlags.h"
#include "game/state/GameTables.h"
#include "game/state/ManagerUserInfo.h"
#include "game/state/PlayerProgress.h"
#include "game/state/Purse.h"
#include "game/state/SavedRecords.h"
#include "game/state/ShopPrice.h"
#include "game/state/Wallet.h"
#include "game/windows/BuildFreeUpView.h"
#include "game/windows/CarFreeUp.h"
#include "game/windows/WindowRegistry.h"

namespace game {

namespace {
using namespace hud;

// Accepts null and skips SetActive when the node's own flag already has the wanted value. It
// compares activeSelf, so a hidden parent does not matter.
void Shown(engine::Node* n, bool on) {
  if (n && n->activeSelf() != on) n->SetActive(on);
}

// A missing board counts as full, so the caller refuses the purchase; so does a board with no
// blocks, since all_of is true for an empty range.
bool BoardFull() {
  BlocksManager* board = BlocksManager::Instance();
  if (!board) return true;
  return std::all_of(board->Blocks.begin(), board->Blocks.end(), [](Block* b) { return b->IsOccupied(); });
}

// "10%\noff" for a discount of 0.1; whole percents without decimals.
std::string DiscountText(float cut) {
  // The product of floats may miss a whole number by a hair, hence the 0.01 tolerance: 0.1 prints
  // as "10", 0.125 as "12.5".
  const float pct = cut * 100.0f;
  char buf[32];
  if (std::abs(pct - std::round(pct)) < 0.01f)
    std::snprintf(buf, sizeof buf, "%d", static_cast<int>(std::round(pct)));
  else
    std::snprintf(buf, sizeof buf, "%.1f", pct);
  return StringExtensions::Format(LocalText("ShopOff"), {buf});
}
}  // namespace

engine::Node* ShopItemView::Build(engine::Node* content) {
  engine::Node* row = Box(content, "ShopItem", {0, 0}, {kWidth, kHeight});
  auto* v = row->AddComponent<ShopItemView>();
  // The signal fires for every currency; this row reacts to coins alone, as its other prices do
  // not depend on the coin purse.
  Wallet::changed.Connect(v->lifeToken(), [v](Currency c) {
    if (c == Currency::Coins) v->OnCoinsChanged();
  });
  // One plain fill per row: a software frame pays for every covered pixel.
  engine::Image* bg = Panel(row, "Bg", {0, 0}, {kWidth, kHeight}, engine::Color::Rgb(250, 228, 190));
  bg->cornerRadius = 24;
  engine::Image* well = Panel(row, "IconWell", {-220, 8}, {120, 120}, engine::Color::Rgb(255, 248, 232));
  well->shape = engine::Image::Shape::Circle;
  engine::Node* iconParent = Box(row, "iconParent", {-220, 12}, {100, 100});
  v->icon = Picture(iconParent, "icon", "", {0, 0}, {100, 100});
  v->questionMarkText = Label(row, "questionMarkText", "?", {-220, 10}, {100, 100}, 64, Palette::kWhite);
  v->Level = Label(row, "Level", "", {-224, -55}, {126, 30}, 22, Palette::kInk);
  v->buildNameText = Label(row, "buildNameText", "", {-30, 42}, {260, 40}, 28, Palette::kInk,
                           engine::Text::Align::MiddleLeft);
  engine::Node* bars = Box(row, "Bars", {0, 0}, {kWidth, kHeight});
  Picture(bars, "SpeedIcon", "ui/speed", {-140, -6}, {30, 30});
  v->speedProgressImg = Bar(bars, "speedProgressImg", {-20, -6}, {200, 20}, engine::Color::Rgb(80, 170, 250));
  Picture(bars, "EarnIcon", "ui/income", {-140, -44}, {30, 30});
  v->earnProgressImg = Bar(bars, "earnProgressImg", {-20, -44}, {200, 20}, engine::Color::Rgb(250, 190, 60));

  engine::Node* buyParent = Box(row, "BuyParent", {190, 0}, {200, 96});
  v->buyBtn = MakeButton(buyParent, "ShopBuy", "ui/button_green", {0, 0}, {200, 96}, [v]() { v->BuyBuildCallBack(); });
  v->priceImg = Picture(v->buyBtn->node(), "priceImg", "ui/coin", {-62, 0}, {48, 48});
  v->buyBtnText = Label(v->buyBtn->node(), "buyBtnText", "", {24, 0}, {130, 56}, 30);
  v->AdsDecText = Label(v->buyBtn->node(), "AdsDecText", LocalText("Free"), {24, 0}, {130, 56}, 30);

  // Shown over a row the player cannot buy yet; the button stays readable above it.
  engine::Image* gray = Panel(row, "grayImg", {0, 0}, {kWidth, kHeight}, engine::Color::Rgb(90, 90, 100, 0.45f));
  gray->cornerRadius = 24;
  v->grayImg = gray->node();
  // Moves the button behind the grey cover in sibling order, which draws it on top. The badge and
  // the teaser are added after this call and so still come above the button.
  buyParent->SetAsLastSibling();

  engine::Image* badge = Panel(row, "discountIcon", {-262, 46}, {74, 58}, engine::Color::Rgb(230, 70, 60));
  badge->cornerRadius = 14;
  v->discountText = Label(badge->node(), "discountText", "", {0, 0}, {70, 54}, 18);
  v->discountIcon = badge->node();

  // The next era's teaser takes the place of the animal, its bars and the button.
  engine::Node* next = Box(row, "NextEra", {0, 0}, {kWidth, kHeight});
  v->ImageEra = Picture(next, "ImageEra", "ui/planet1", {-220, 8}, {120, 120});
  Label(next, "NextEraText", LocalText("ShopNextEra"), {-30, -20}, {260, 40}, 26, engine::Color::Rgb(110, 80, 60),
        engine::Text::Align::MiddleLeft);
  Picture(next, "NextEraLock", "ui/lock", {220, 0}, {70, 70});
  v->NextEra = next;
  next->SetActive(false);
  return row;
}

// Levels count from 1 and the records from 0, so level 1 is entry 0. A row not filled yet has
// level 0 and gets null. The pointer leads into the saved vector itself, so it must not be kept
// across a change of that vector's size.
ModelBuild* ShopItemView::Model() const {
  if (buildLv < 1 || buildLv > static_cast<int>(SavedRecords::Get().buildInfoList.size())) return nullptr;
  return &SavedRecords::Get().buildInfoList[buildLv - 1];
}

// A limit of -1 means no era limit. With a limit of 10, level 10 is still an ordinary row and
// level 11 is the teaser.
bool ShopItemView::nextEra() const {
  const int limit = DataManager::EraLimitedLevel();
  return limit != -1 && buildLv > limit;
}

// The kind indexes PriceSps and must be 0 to 3. For kind 3 the result also depends on lockShown_,
// so NeedText has to run first. Sizes come from a base of 60: an ad mark is 30, a coin 42, a
// diamond or lock 60.
void ShopItemView::SetPriceKind(int kind) {
  priceKind_ = kind;
  if (!priceImg) return;
  // The lock stands only while the player level is short of the row's need.
  Shown(priceImg->node(), kind != 3 || lockShown_);
  priceImg->sprite = PriceSps[kind];
  const float scale = kind == 2 ? 0.5f : kind == 1 ? 0.7f : 1.0f;
  priceImg->node()->SetSize(glm::vec2(60, 60) * scale);
}

void ShopItemView::SetButtonImage(const std::string& sprite) {
  if (buyBtn)
    if (auto* img = buyBtn->GetComponent<engine::Image>()) img->sprite = sprite;
}

// Besides returning the text it sets lockShown_, which SetPriceKind reads later. With a need of 8,
// player level 7 gives the player-level text and the lock; at level 8 the text names the animal
// level and the lock goes.
std::string ShopItemView::NeedText(int playerLv, int animalLv) {
  lockShown_ = PlayerProgress::Get().lv < playerLv;
  return lockShown_ ? StringExtensions::Format(LocalText("shop_need_player_lv"), {std::to_string(playerLv)})
                    : StringExtensions::Format(LocalText("shop_need_animal_lv"), {std::to_string(animalLv)});
}

// Walks up from the player's highest animal to the first one whose "UnlockLv" reaches level - 2.
// For level 10 that means an "UnlockLv" of 8: if entry 11 has 7 and entry 12 has 8, the answer is
// 12. Without a match the level itself is returned. The highest animal must be at least 1, because
// entry top - 1 is read.
int ShopItemView::AnimalLvForSale(int level) {
  // Diamonds sell up to two levels above the coin level, which follows the highest animal.
  for (int top = PlayerProgress::Get().getMaxBuildLv; top <= static_cast<int>(GameTables::Get().buildConfigList.size());
       ++top)
    if (CarGlobalKeyValue::GetIntDataByKey(GameTables::Get().buildConfigList[top - 1], "UnlockLv", 0) >= level - 2)
      return top;
  return level;
}

// The price and the "Free" label lie on the same spot of the button, so showing one has to hide
// the other.
void ShopItemView::ShowPriceText(const std::string& text) {
  buyBtnText->SetText(text);
  Shown(buyBtnText->node(), true);
  Shown(AdsDecText->node(), false);
}

// Uses the purchase count in the saved record, not the row's own buyNum, and the discount in force
// now. A missing record counts as no purchases.
void ShopItemView::ComputeCoinPrice() {
  const ModelBuild* m = Model();
  priceBigNumber = ShopPrice::CoinPrice(buildConfigInfo, m ? m->BuyNum : 0, BoostState::Get().buffCutPrice);
}

// The pointer must really be a ModelBuild, since the cast checks nothing. Null leaves the row as
// it was. Rows are reused, so everything an earlier record may have changed is set again here.
void ShopItemView::InitModelData(const void* model) {
  const auto* build = static_cast<const ModelBuild*>(model);
  if (!build) return;
  // An ad awaited for the former animal is dropped first; its completion reads the row's current
  // level and would otherwise build the animal shown now.
  if (isListen) ads_.Stop();
  payType = 0;
  isListen = false;
  upLv = 0;
  buildLv = build->BuildLv;
  buyNum = build->BuyNum;
  node()->SetName("ShopItem" + std::to_string(buildLv));
  buyBtn->node()->SetName("ShopBuy" + std::to_string(buildLv));
  // Whose level it is, as the row's need says it: the animal's, not the player's.
  Level->SetText(StringExtensions::Format(LocalText("shop_animal_lv"), {std::to_string(buildLv)}));
  buildConfigInfo = BuildRow::Of(buildLv);
  const ShopOffer offer = ShopOffer::Of(buildLv);

  // Starts from a disabled, uncovered row with its button area visible; the branches below change
  // just what their case needs.
  buyBtn->interactable = false;
  Shown(grayImg, false);
  Shown(buyBtn->node()->parent(), true);
  Shown(NextEra, false);
  Shown(Level->node(), true);
  icon->sprite = MainHud::AnimalIconOf(buildLv);
  buildNameText->SetText(LocalText("Building" + std::to_string(buildLv)));
  Shown(icon->node(), offer.reached);
  Shown(questionMarkText->node(), !offer.reached);
  if (!offer.reached) {
    // Not made yet: only the player level that opens it.
    Shown(grayImg, true);
    ShowPriceText(NeedText(offer.unlockLevel, buildLv));
    SetButtonImage(SpriteBtnGrey);
    buildNameText->SetText("???????");
    speedProgressImg->fillAmount = earnProgressImg->fillAmount = 0;
  } else {
    payType = offer.PayType();
    // Short of coins or diamonds a price still answers the press, with a shake and why.
    buyBtn->interactable = offer.kind != ShopOffer::Kind::Locked;
    // The ad offer shows no number, yet its price is kept: it goes to the board when the ad
    // completes and to the free upgrade window. Diamonds store theirs in their own case below.
    if (offer.kind == ShopOffer::Kind::Coins || offer.kind == ShopOffer::Kind::FreeForAd) priceBigNumber = offer.price;
    switch (offer.kind) {
      case ShopOffer::Kind::FreeForAd:
        buyBtnText->SetText(LocalText("Free"));
        Shown(buyBtnText->node(), false);
        Shown(AdsDecText->node(), true);
        SetButtonImage(SpriteBtnPurple);
        break;
      case ShopOffer::Kind::Coins:
        SetButtonImage(SpriteBtnGreen);
        ShowPriceText(priceBigNumber.ToString());
        break;
      case ShopOffer::Kind::Diamonds:
        SetButtonImage(SpriteBtnOrange);
        priceBigNumber = offer.price;
        ShowPriceText(priceBigNumber.ToString());
        break;
      case ShopOffer::Kind::Locked:
        SetButtonImage(SpriteBtnGrey);
        Shown(grayImg, true);
        ShowPriceText(NeedText(offer.unlockLevel, AnimalLvForSale(buildLv)));
        break;
    }
    // A missing value reads as 0 and a value above 1 shows as a full bar.
    speedProgressImg->fillAmount = std::clamp(CarGlobalKeyValue::GetFloatDataByKey(buildConfigInfo, "Speed", 0), 0.0f, 1.0f);
    earnProgressImg->fillAmount = std::clamp(CarGlobalKeyValue::GetFloatDataByKey(buildConfigInfo, "Earnings", 0), 0.0f, 1.0f);
  }
  // The enum value serves directly as the index into PriceSps, so the order of ShopOffer::Kind and
  // of that array must stay the same.
  const int kind = static_cast<int>(offer.kind);
  UpdateDiscount();
  // Comes after the branches above because their NeedText calls decide whether the lock is
  // visible.
  SetPriceKind(kind);

  // Two levels up, past the bar's own frame, is the group holding both bars and their icons. The
  // number of steps depends on how Bar nests its fill.
  Shown(speedProgressImg->node()->parent()->parent(), !nextEra());
  // The teaser is applied last, so that it overrides whatever the offer has shown, the discount
  // badge included.
  if (nextEra()) {
    Shown(icon->node(), false);
    Shown(questionMarkText->node(), false);
    Shown(buyBtn->node()->parent(), false);
    Shown(NextEra, true);
    Shown(grayImg, false);
    Shown(discountIcon, false);
    // In era 2 the row shows planet 3, held to MaxEra at most, and the name becomes the level
    // range of era 3, such as "21-30". If the table has no such era, the name set above stays.
    const int era = DataManager::CurEra();
    if (ImageEra) ImageEra->sprite = "ui/planet" + std::to_string(std::clamp(era + 1, 1, DataManager::MaxEra));
    auto it = GameTables::Get().EraMap.find(era + 1);
    if (it != GameTables::Get().EraMap.end())
      buildNameText->SetText(StringExtensions::Format("{0}-{1}", {std::to_string(it->second.FromLevel), std::to_string(it->second.ToLevel)}));
    Shown(Level->node(), false);
  }
}

void ShopItemView::OnCoinsChanged() {
  // A coin row follows the purse both ways: buyable as soon as the coins are there, and no longer
  // once they are spent elsewhere. Greyed rows keep showing the level they need.
  if (!node()->activeInHierarchy() || payType != 0 || !icon->node()->activeSelf() || grayImg->activeSelf() || nextEra())
    return;
  UpdateCoinBtn();
}

// The button is enabled whatever the purse holds; a shortage is handled at the press, where
// BuyBuildCallBack answers with the shake.
void ShopItemView::UpdateCoinBtn() {
  ComputeCoinPrice();
  if (!grayImg->activeSelf()) {
    buyBtn->interactable = true;
    ShowPriceText(priceBigNumber.ToString());
  }
}

// Runs before the teaser part of InitModelData, which hides the badge again. The old text may stay
// on a hidden badge, as it is rewritten before the next showing.
void ShopItemView::UpdateDiscount() {
  Shown(discountIcon, BoostState::Get().buffCutPrice > 0);
  if (BoostState::Get().buffCutPrice > 0) discountText->SetText(DiscountText(BoostState::Get().buffCutPrice));
}

// The checks run from cheap refusals to the purchase, and each one leaves before anything is paid.
// The free upgrade comes next, then the plain purchase by pay type. The last argument to the board
// tells how it is paid: 0 coins, 1 diamonds, 2 ad.
void ShopItemView::BuyBuildCallBack() {
  engine::Log("BuyBuildCallBack " + std::to_string(buildLv) + ": " + std::to_string(payType));
  ModelBuild* model = Model();
  BlocksManager* board = BlocksManager::Instance();
  MainHud* hud = MainHud::Instance();
  if (!model || !board || nextEra() || !buyBtn->interactable) return;
  // An ad already on its way: a second tap must not ask (and pay out) twice.
  if (isListen && (GameFlags::isAd || (hud && hud->isAdLoading))) return;
  if (BoardFull()) {
    if (hud) hud->ShowWarning(LocalText("WarningNoMoreBlock"));
    return;
  }
  if (payType == 0 && !Purse::Get().coins.IsBiggerThan(priceBigNumber)) {
    // Refused before any offer is drawn, so that nothing is taken and no window opens.
    if (SoundManager* s = SoundManager::Instance()) s->SoundUIClick();
    RefusedPress::Answer(buyBtn->node(), "NoMoreCoin");
    // Works out the price again, as the discount may have changed since the row was filled.
    UpdateCoinBtn();
    return;
  }
  // The raised level must exist: level 5 with a raise of 2 needs Animal::maxLevel of at least 7.
  // When the window opens, it takes over the purchase with the row's price and pay type. If it
  // does not open or has no view, the press goes on as a plain purchase.
  upLv = CarFreeUp::GetFreeUpLv(buildLv, payType);
  if (upLv >= 1 && Animal::maxLevel >= buildLv + upLv) {
    if (WindowRegistry* r = WindowRegistry::Instance())
      if (r->Open("buildingFreeUp"))
        if (auto* w = r->View<BuildFreeUpView>("buildingFreeUp")) {
          w->InitData(buildLv, upLv, buyNum, model, priceBigNumber, payType);
          return;
        }
  }
  // Diamonds leave before the level below is recorded, so such a purchase does not move the place
  // the shop scrolls to.
  if (payType == 1) {
    buyNum += board->CreateBuildingByCoin(priceBigNumber, *model, buildLv, 1) ? 1 : 0;
    return;
  }
  // Recorded for coins and ads alike; for an ad this happens before it is watched, and a skipped
  // ad does not take it back.
  PlayerProgress::Get().showBuildBuyLv = model->BuildLv;
  ManagerUserInfo::SetDataByKey("GetShowBuildBuyLv", PlayerProgress::Get().showBuildBuyLv);
  if (payType == 2) {
    ShowRewardedAd();
    return;
  }
  // The count rises only when the board reports that the animal was made.
  buyNum += board->CreateBuildingByCoin(priceBigNumber, *model, buildLv, 0) ? 1 : 0;
  UpdateCoinBtn();
}

void ShopItemView::ShowRewardedAd() {
  if (SoundManager* s = SoundManager::Instance()) s->SoundUIClick();
  // Listening starts before the ad is requested, so an immediate answer is not missed. The flag
  // keeps a repeated press from registering the callbacks twice.
  if (!isListen) {
    isListen = true;
    ads_.ListenOnce(AdPlace::ShopItem, [this]() { OnRewardedAdCompleted(); }, [this]() { OnRewardedAdSkipped(); });
  }
  if (MainHud* hud = MainHud::Instance()) hud->ShowRewardAd(std::string(AdPlace::ShopItem));
}

// Ends the wait, clears the free offer and then builds with payment 2, so the coin price is passed
// along but the call is marked as an ad. The daily task counts from a highest animal of 8 upwards.
void ShopItemView::OnRewardedAdCompleted() {
  if (SoundManager* s = SoundManager::Instance()) s->PlayBGM(s->mCate);
  if (PlayerProgress::Get().getMaxBuildLv > 7)
    if (MainGame* gm = MainGame::Instance()) gm->UpdateDailyTask("1901");
  GameFlags::isAd = false;
  isListen = false;
  PlayerProgress::Get().isFree = 0;
  ads_.Stop();
  if (ModelBuild* model = Model())
    if (BlocksManager* board = BlocksManager::Instance()) board->CreateBuildingByCoin(priceBigNumber, *model, buildLv, 2);
  // The offer is used: the row sells for coins again.
  payType = 0;
  ComputeCoinPrice();
  SetPriceKind(1);
  SetButtonImage(SpriteBtnPurple);
  ShowPriceText(priceBigNumber.ToString());
  buyBtn->interactable = true;
}

// payType stays 2, so the row keeps its offer and a new press can ask for the ad again.
void ShopItemView::OnRewardedAdSkipped() {
  GameFlags::isAd = false;
  isListen = false;
  ads_.Stop();
  if (SoundManager* s = SoundManager::Instance()) s->PlayBGM(s->mCate);
}

// A hidden row stops waiting, so an ad finishing afterwards does not call back into it.
void ShopItemView::OnDisable() {
  if (isListen) ads_.Stop();
  isListen = false;
}

}  // namespace game
