/*
 * Turns one pending coin purchase into either a higher-level animal or the ordinary one. Build
 * makes the hidden window, OnShown resets the fields to defaults, and InitData then fills in the
 * offer, so it has to be called after the window is shown. Diamonds and the ad both lead to
 * GetNextLvBuilding; closing without either leads to OnHidden, which buys the original level. The
 * flag isGet decides between the two: whichever path runs first sets it, and the other then does
 * nothing.
 */
#include "game/windows/BuildFreeUpView.h"

#include <algorithm>

#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/Block.h"
#include "game/board/Animal.h"
#include "game/board/BlocksManager.h"
#include "game/board/MainGame.h"
#include "game/presentation/HudStyle.h"
#include "game/presentation/LocalText.h"
#include "game/presentation/MainHud.h"
#include "game/presentation/SoundManager.h"
#include "game/state/GameFlags.h"
#include "game/state/PlayerProgress.h"
#include "game/state/Purse.h"
#include "game/state/SavedRecords.h"
#include "game/state/Wallet.h"

namespace game {

using namespace hud;

engine::Node* BuildFreeUpView::Build(engine::Node* layer) {
  engine::Node* win = layer->AddUIChild("buildingFreeUp");
  auto* v = win->AddComponent<BuildFreeUpView>();
  engine::Node* panel = WindowFrame(win, LocalText("FreeUpTitle"), {600, 640}, nullptr, [v]() { v->Close(); });
  panel->Find("BtnClose")->SetName("FreeUpClose");
  Label(panel, "FreeUpDes", LocalText("FreeUpDes"), {0, 200}, {520, 60}, 26, Palette::kInk);
  engine::Image* l = Panel(panel, "CurWell", {-150, 50}, {170, 170}, engine::Color::Rgb(250, 225, 170));
  l->shape = engine::Image::Shape::Circle;
  v->cur = Picture(panel, "cur", "", {-150, 50}, {140, 140});
  Picture(panel, "Arrow", "ui/arrow", {0, 50}, {80, 80});
  engine::Image* glow = Picture(panel, "NextGlow", "ui/glow", {150, 50}, {260, 260});
  glow->color = engine::Color::Rgb(255, 230, 140);
  engine::Image* r = Panel(panel, "NextWell", {150, 50}, {170, 170}, engine::Color::Rgb(255, 210, 120));
  r->shape = engine::Image::Shape::Circle;
  v->next = Picture(panel, "next", "", {150, 50}, {150, 150});
  // ShowNextIcon looks this component up to play the entrance; without it the icon just appears.
  v->next->node()->AddComponent<engine::Animator>();
  v->curText = Label(panel, "curText", "", {-150, -60}, {230, 40}, 26, Palette::kInk);
  v->nextText = Label(panel, "nextText", "", {150, -60}, {230, 40}, 26, Palette::kInk);
  engine::Node* price = Box(panel, "FreeUpPrice", {0, -108}, {400, 44});
  Label(price, "FreeUpPriceCaption", LocalText("Text_cost"), {-110, 0}, {160, 40}, 24, engine::Color::Rgb(110, 80, 60),
        engine::Text::Align::MiddleRight);
  Picture(price, "Coin", "ui/coin", {0, 0}, {40, 40});
  v->priceText = Label(price, "FreeUpPriceText", "", {110, 0}, {160, 40}, 28, Palette::kInk, engine::Text::Align::MiddleLeft);
  v->buyBtn = MakeButton(panel, "FreeUpBuy", "ui/button_blue", {-130, -190}, {230, 84}, [v]() { v->BtnBuyCallBack(); });
  Picture(v->buyBtn->node(), "Icon", "ui/diamond", {-70, 0}, {48, 48});
  // A fixed caption: it has to be changed together with the priceDiamond that OnShown sets.
  Label(v->buyBtn->node(), "FreeUpBuyCaption", "5", {20, 0}, {140, 60}, 30);
  engine::Button* ad = MakeButton(panel, "FreeUpAd", "ui/button_green", {130, -190}, {230, 84}, [v]() { v->AdBtnClicked(); });
  Picture(ad->node(), "Icon", "ui/ad", {-80, 0}, {48, 48});
  Label(ad->node(), "FreeUpAdCaption", LocalText("FreeGet"), {22, 0}, {160, 60}, 26);
  win->SetActive(false);
  return win;
}

// Rearms the window for a new offer. The level, price and pay type are defaults until InitData
// replaces them, and the listener is set up anew at each showing.
void BuildFreeUpView::OnShown() {
  buyBtn->interactable = true;
  isGet = false;
  buildLv = 1;
  upLv = buyNum = payType = 0;
  priceBigNumber = BigNumber(0, 1);
  priceDiamond = BigNumber(5, 0);
  ads_.Listen(place,
      [this]() {
        SoundManager::ResumeBGM();
        if (PlayerProgress::Get().getMaxBuildLv > 7)
          if (MainGame* gm = MainGame::Instance()) gm->UpdateDailyTask("1901");
        GameFlags::isAd = false;
        GetNextLvBuilding();
      },
      [this]() {
        GameFlags::isAd = false;
        SoundManager::ResumeBGM();
      });
}

// For level 5 with an upgrade of 2 it shows Building5 beside Building7, both under the one price
// `pb`. The model pointer is ignored; purchases look the model up in buildInfoList by level.
void BuildFreeUpView::InitData(int blv, int ulv, int bnum, ModelBuild* /*bmodel*/, const BigNumber& pb, int ptype) {
  buildLv = blv;
  upLv = ulv;
  buyNum = bnum;
  priceBigNumber = pb;
  payType = ptype;
  curText->SetText(LocalText("Building" + std::to_string(blv)));
  nextText->SetText(LocalText("Building" + std::to_string(blv + ulv)));
  priceText->SetText(priceBigNumber.ToString());
  cur->sprite = MainHud::AnimalIconOf(blv);
  next->sprite = MainHud::AnimalIconOf(blv + ulv);
  // Hidden so that ShowNextIcon can reveal it after 0.7 seconds.
  next->node()->SetActive(false);
  StartRoutine(ShowNextIcon());
}

engine::Routine BuildFreeUpView::ShowNextIcon() {
  co_await engine::WaitSeconds{0.7f};
  next->node()->SetActive(true);
  if (auto* a = next->node()->GetComponent<engine::Animator>()) a->Play("free dongwu");
}

// The slot is tested before the coins, so a player short of both sees the slot warning.
bool BuildFreeUpView::CanBuy() const {
  MainHud* hud = MainHud::Instance();
  BlocksManager* board = BlocksManager::Instance();
  // No board counts as full, and so does a board with an empty block list, because all_of is true
  // for no elements.
  const bool full = !board || std::all_of(board->Blocks.begin(), board->Blocks.end(), [](Block* b) { return b->IsOccupied(); });
  if (full) {
    if (hud) hud->ShowWarning(LocalText("WarningNoMoreBlock"));
    return false;
  }
  if (!Purse::Get().coins.IsBiggerThan(priceBigNumber)) {
    if (hud) hud->ShowWarning(LocalText("NoMoreCoin"));
    return false;
  }
  return true;
}

void BuildFreeUpView::BtnBuyCallBack() {
  if (isGet || !buyBtn->interactable) return;
  if (!Purse::Get().diamond.IsBiggerThan(priceDiamond)) {
    if (SoundManager* s = SoundManager::Instance()) s->SoundUIOpen();
    MainHud* hud = MainHud::Instance();
    if (hud && hud->diamondStore)
      hud->diamondStore->SetActive(true);
    else if (hud)
      hud->ShowWarning(LocalText("NoMoreDiamond"));
    return;
  }
  // The coins and the slot first, so that the diamonds are never taken for nothing.
  if (!CanBuy()) return;
  if (SoundManager* s = SoundManager::Instance()) s->SoundPayCash();
  Wallet::Change(Currency::Diamond, "-", priceDiamond);
  GetNextLvBuilding();
}

void BuildFreeUpView::AdBtnClicked() {
  // CanBuy is asked before the ad starts, so nobody has to watch one for a purchase that the coins
  // or the board already rule out.
  if (isGet || GameFlags::isAd || !CanBuy()) return;
  if (MainHud* hud = MainHud::Instance()) hud->ShowRewardAd(place);
}

// The diamond button and the finished ad both come here. Level N sits at index N - 1 of
// buildInfoList, so level 7 reads entry 6, and a level outside the list places nothing.
void BuildFreeUpView::GetNextLvBuilding() {
  if (isGet) return;
  buyBtn->interactable = false;
  if (SoundManager* s = SoundManager::Instance()) s->SoundRewardClaim();
  const int lv = buildLv + upLv;
  BlocksManager* board = BlocksManager::Instance();
  bool placed = false;
  if (board && lv >= 1 && lv <= static_cast<int>(SavedRecords::Get().buildInfoList.size())) {
    ModelBuild& model = SavedRecords::Get().buildInfoList[lv - 1];
    placed = board->CreateBuildingByCoin(priceBigNumber, model, model.BuildLv, payType);
    buyNum += placed ? 1 : 0;
  }
  // Has to be set before Close: OnHidden would otherwise make the ordinary purchase on top of this
  // one.
  isGet = true;
  upgraded.Emit();
  Close();
  // The upgrade may deliver a level never reached: it counts as reached, as by a merge.
  if (placed) Animal::ReachLevel(lv);
}

void BuildFreeUpView::OnHidden() {
  ads_.Stop();
  if (isGet) return;
  // Closed without the upgrade: the purchase the player asked for.
  engine::Log("Get Build" + std::to_string(buildLv));
  // Set before the purchase, so a call back into this view finds the offer settled.
  isGet = true;
  BlocksManager* board = BlocksManager::Instance();
  if (board && buildLv >= 1 && buildLv <= static_cast<int>(SavedRecords::Get().buildInfoList.size())) {
    // The original level at the original price; a board that refuses it leaves buyNum as it was,
    // while `bought` is emitted either way.
    buyNum +=
        board->CreateBuildingByCoin(priceBigNumber, SavedRecords::Get().buildInfoList[buildLv - 1], buildLv, payType)
            ? 1
            : 0;
    bought.Emit();
  }
}

}  // namespace game
