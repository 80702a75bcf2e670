/*
 * Runs a six-piece prize wheel that is spun for diamonds or for a rewarded ad. Awake turns the
 * table's rates into running totals; RunDial draws a piece with them, grants and saves the prize
 * at once, then turns the wheel and lets ShowReward announce it. The saved kPrizeKey holds the
 * piece between those two moments, so ShowPrizeOfLastRun can announce it after an interrupted
 * spin. Ad spins are stored up to 3 and come back through Update, counted from the saved
 * DialAdsTime. Despite its name, isRotate is true while the wheel stands still and may be spun.
 */
#include "game/state/TimeText.h"
#include "game/windows/CarDialView.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Tweens.h"
#include "engine/ui/Text.h"
#include "game/ads/AdPlaces.h"
#include "game/ads/AdsManagerScript.h"
#include "game/board/MainGame.h"
#include "game/presentation/LocalText.h"
#include "game/state/GameTables.h"
#include "game/state/NumberParse.h"
#include "game/presentation/MainHud.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/StringExtensions.h"
#include "game/state/CarGlobalKeyValue.h"
#include "game/state/DataManager.h"
#include "game/state/GameFlags.h"
#include "game/state/ManagerUserInfo.h"
#include "game/state/PlayerProgress.h"
#include "game/state/Purse.h"
#include "game/state/Wallet.h"
#include "game/windows/BoostGrants.h"

namespace game {

namespace {
// Points into the shared table, so the result holds until DialConfigList is changed; null for an
// index outside it.
const FieldMap* Row(int i) {
  return i >= 0 && i < static_cast<int>(GameTables::Get().DialConfigList.size()) ? &GameTables::Get().DialConfigList[i]
                                                                                 : nullptr;
}
std::string Field(const FieldMap& row, const char* key) {
  auto it = row.find(key);
  return it == row.end() ? std::string() : it->second;
}
}  // namespace

void CarDialView::Awake() {
  if (GameTables::Get().DialConfigList.empty())
    GameTables::Get().DialConfigList = CarGlobalKeyValue::GetXmlData(DataManager::DialInfoXML);
  rotateAngle = 0;
  _last = 0;
  isRotate = true;
  // The leading 0 gives piece i the range above entry i up to and including entry i + 1. Rates
  // 0.25 and 0.5 make 0, 25, 75: piece 0 owns 1 to 25, piece 1 owns 26 to 75. A missing row adds
  // an empty range.
  RateList = {0};
  for (int i = 0; i < 6; ++i) {
    const FieldMap* row = Row(i);
    const float rate = row ? CarGlobalKeyValue::GetFloatDataByKey(*row, "Rate", 0) : 0.0f;
    RateList.push_back(RateList.back() + static_cast<int>(rate * 100.0f));
  }
  adsCount = ManagerUserInfo::GetIntDataByKey("DialAdsCount");
  InitData();
  Init();
}

void CarDialView::InitData() {
  if (!imgPiece) return;
  // The amount goes on its own line so that a narrow wedge never breaks inside the number.
  for (int i = 0; i < 6; ++i) {
    const FieldMap* row = Row(i);
    engine::Node* piece = imgPiece->GetChild(i);
    engine::Text* label = piece && piece->GetChild(0) ? piece->GetChild(0)->GetComponent<engine::Text>() : nullptr;
    if (!row || !label) continue;
    const std::string type = Field(*row, "RewardType");
    const std::string num = Field(*row, "RewardNum");
    const std::string name = DataManager::GetRewardNameByType(type);
    std::string text;
    if (type == "4") {
      text = LocalText("RewardValue4") + "\nX" + num;
    } else if (type == "1") {
      // 90000 seconds is one day and one hour, which takes the mixed form with both numbers; 86400
      // gives RewardValue5 and 14400 gives RewardValue1.
      const int s = CarGlobalKeyValue::GetIntDataByKey(*row, "Time", 0);
      if (s >= 86400 && (s / 3600) % 24 != 0)
        text = "X" + std::to_string(s / 86400) + " day" + std::to_string((s / 3600) % 24) + name;
      else
        text = LocalText(s >= 86400 ? "RewardValue5" : "RewardValue1");
    } else if (type == "2") {
      text = StringExtensions::Format(LocalText("dial_piece_boxes"), {num});
    } else if (type == "3") {
      // Seconds of speed read as minutes or hours: "30 min speed".
      const int s = NumberParse::Int(num).value_or(0);
      // 7200 reads as 2 hours, but 5400 isn't a whole number of hours and reads as 90 minutes.
      text = s >= 3600 && s % 3600 == 0
                 ? StringExtensions::Format(LocalText("dial_piece_speed_hours"), {std::to_string(s / 3600)})
                 : StringExtensions::Format(LocalText("dial_piece_speed_minutes"), {std::to_string(s / 60)});
    } else if (type == "5") {
      text = StringExtensions::Format(LocalText("dial_piece_diamonds"), {num});
    } else {
      continue;
    }
    label->SetText(text);
  }
}

// Rebuilds the buttons and the countdown from adsCount, so it has to follow a change of that
// count. The buy button is centred first and moved aside if the ad button shows. `clock` lets
// Update run while fewer than 3 spins are stored.
void CarDialView::Init() {
  clock = false;
  if (buyBtn) buyBtn->localPosition.x = 0;
  if (adsCountText) adsCountText->node()->SetActive(adsCount > 0);
  if (adsBtn) adsBtn->SetActive(adsCount > 0);
  if (adsBtn && adsCount > 0 && buyBtn) {
    // Two buttons side by side while a free spin is left.
    adsBtn->localPosition.x = -130;
    buyBtn->localPosition.x = 130;
  }
  RefreshCountText();
  if (nextFreeTime) nextFreeTime->node()->SetActive(adsCount < 3);
  if (adsCount < 3) clock = true;
}

// Both run every frame while the dial is open: a text is set only when it changes, so its texture is not redrawn.
void CarDialView::RefreshCountText() {
  if (!adsCountText) return;
  std::string s = "(" + std::to_string(adsCount) + "/3)";
  if (adsCountText->text() != s) adsCountText->SetText(std::move(s));
}

void CarDialView::ShowNextFree(long long left) {
  if (!nextFreeTime || left == shownLeft_) return;
  shownLeft_ = left;
  nextFreeTime->SetText(Long2Time(left));
}

void CarDialView::OnShown() {
  adsCount = ManagerUserInfo::GetIntDataByKey("DialAdsCount");
  Init();
  showBannerTypes.clear();
  AdsManagerScript::RequestRewardedAdLoad();
  ads_.Listen(AdPlace::Dial, [this]() { OnAdCompleted(); },
              []() {
                GameFlags::isAd = false;
                if (SoundManager* s = SoundManager::Instance()) s->PlayBGM(s->mCate);
              });
}

void CarDialView::OnHidden() { ads_.Stop(); }

// DialAdsTime marks the start of the running wait. The stamp is read from the save each time,
// because OnAdCompleted writes it there and not to adsTime.
void CarDialView::Update() {
  if (!clock || adsCount > 2) return;
  const long long now = BoostGrants::Now();
  adsTime = ManagerUserInfo::GetLongDataByKey("DialAdsTime");
  // A time before 1970 is a damaged save: the wait counts as long over.
  if (adsTime < 0) adsTime = 0;
  if (now < adsTime) {
    // The clock went back: no spin comes back for it, and the wait starts again from now
    // rather than from a moment in the future.
    adsTime = now;
    ManagerUserInfo::SetDataByKey("DialAdsTime", std::to_string(adsTime));
  }
  if (now - adsTime < waitTime) {
    ShowNextFree(adsTime + waitTime - now);
    RefreshCountText();
    return;
  }
  // With no spin stored and two and a half waits gone by, k is 2: the count becomes 2 and the
  // stamp moves on by two waits, so the half already waited still counts.
  const long long k = (now - adsTime) / waitTime;
  // The limit is applied in long long, before the cast, so a very long absence can't overflow the
  // int.
  adsCount = static_cast<int>(std::min<long long>(adsCount + k, 3));
  adsTime += waitTime * k;
  ManagerUserInfo::SetDataByKey("DialAdsTime", std::to_string(adsTime));
  ManagerUserInfo::SetDataByKey("DialAdsCount", adsCount);
  ShowNextFree(adsTime + waitTime - now);
  RefreshCountText();
  Init();
}

std::string CarDialView::Long2Time(long long t) const {
  return StringExtensions::Format(LocalText("SpinTip"),
                                  {TimeText::Field(t / 3600), TimeText::Field(t % 3600 / 60), TimeText::Field(t % 60)});
}

void CarDialView::ShowRewardAdsCallBack() {
  if (SoundManager* s = SoundManager::Instance()) s->SoundUIClick();
  if (adsCount > 0 && isRotate) ShowRewardedAd();
}

void CarDialView::ShowRewardedAd() {
  if (adsCount <= 0 || !isRotate) return;
  if (MainHud* hud = MainHud::Instance()) hud->ShowRewardAd(std::string(AdPlace::Dial));
}

void CarDialView::OnAdCompleted() {
  if (SoundManager* s = SoundManager::Instance()) s->PlayBGM(s->mCate);
  GameFlags::isAd = false;
  if (PlayerProgress::Get().getMaxBuildLv > 7)
    if (MainGame* g = MainGame::Instance()) g->UpdateDailyTask("1901");
  RunDial();
  // A new wait starts when the stock was full, which has to be tested before the count drops:
  // going from 3 to 2 stamps the time, going from 2 to 1 leaves the running wait alone.
  if (adsCount > 2) ManagerUserInfo::SetDataByKey("DialAdsTime", std::to_string(BoostGrants::Now()));
  adsCount = std::max(adsCount - 1, 0);
  ManagerUserInfo::SetDataByKey("DialAdsCount", adsCount);
  Init();
}

void CarDialView::BuyCallBack() {
  // Checked before the price is taken, because RunDial ignores a call during a spin and the
  // diamonds would buy nothing.
  if (!isRotate) return;
  SoundManager* s = SoundManager::Instance();
  MainHud* hud = MainHud::Instance();
  if (Purse::Get().diamond.IsBiggerThan(spinPrice)) {
    if (s) s->SoundPayCash();
    Wallet::Change(Currency::Diamond, "-", spinPrice);
    RunDial();
    return;
  }
  if (s) s->SoundUIClick();
  if (hud && hud->diamondStore) hud->diamondStore->SetActive(true);
  else if (hud) hud->ShowWarning(LocalText("NoMoreDiamond"));
}

// With totals 0, 25, 75 a draw of 25 gives piece 0 and 26 gives piece 1. A draw above the last
// total falls to piece 1.
int CarDialView::PieceFor(int r) const {
  for (size_t i = 0; i + 1 < RateList.size(); ++i)
    if (RateList[i] < r && r <= RateList[i + 1]) return static_cast<int>(i);
  return 1;
}

void CarDialView::RunDial() {
  if (!isRotate) return;
  isRotate = false;
  const int index = PieceFor(engine::Random::Range(1, 100));
  // Each piece spans 60 degrees. With 5 cycles, piece 2 would give 5 × 360 + 120 = 1920.
  rotateAngle = _cyclesNum * 360 + index * 60;
  // The prize is the player's from the press: it commits with the price, and the wheel only
  // shows it. A run that ends during the spin shows it at the next start.
  GrantReward(index);
  ManagerUserInfo::SetDataByKey(kPrizeKey, index);
  ManagerUserInfo::SaveData();
  if (!imgPiece) {
    isRotate = true;
    lastPiece = index;
    ShowReward(index);
    return;
  }
  // The wheel turns on from where it stands, always forward, and stops with the drawn piece
  // under the pointer.
  const float from = restAngle_;
  const float to = static_cast<float>(rotateAngle - _last);
  // The view may be destroyed during the spin; the callbacks then do nothing, and the saved
  // kPrizeKey leaves the announcement to the next start.
  engine::Handle<CarDialView> self(this);
  engine::Engine::Instance()
      .tweens()
      .Value(from, to, time, [self](float z) {
        if (self && self->imgPiece) self->imgPiece->SetLocalEuler({0, 0, z});
      }, imgPiece)
      .SetEase(engine::Ease::OutCubic)
      .OnComplete([self, index, to]() {
        if (!self) return;
        self->isRotate = true;
        // 1920 leaves 120, the same position within one turn, so the next spin starts there and
        // the angle doesn't grow from spin to spin.
        self->restAngle_ = std::fmod(to, 360.0f);
        self->_last = static_cast<int>(self->imgPiece->LocalEuler().x);
        self->lastPiece = index;
        self->ShowReward(index);
      });
}

void CarDialView::GetReward(int index) {
  GrantReward(index);
  ShowReward(index);
}

void CarDialView::GrantReward(int index) {
  const FieldMap* row = Row(index);
  // Emptied first so that ShowReward can't repeat the sum of an earlier prize.
  prizeAmount_.clear();
  if (!row) return;
  const std::string type = Field(*row, "RewardType");
  const int s = CarGlobalKeyValue::GetIntDataByKey(*row, "Time", 0);
  const int n = CarGlobalKeyValue::GetIntDataByKey(*row, "RewardNum", 0);
  if (type == "1") {
    // RewardNum counts hours here, and an hour's 3600 seconds are 3.6 one unit up. Income 10 with
    // units 0 over 4 hours makes 10 × 4 × 3.6 = 144 thousand. Neither the mist bonus nor the
    // income boost enters.
    BigNumber amount(PlayerProgress::Get().incomeSec.number * n * 3.6, PlayerProgress::Get().incomeSec.units + 1);
    engine::Log("Dial coins " + amount.ToString());
    Wallet::Change(Currency::Coins, "+", amount);
    prizeAmount_ = amount.ToString();
  } else if (type == "2") {
    const int level = DataManager::GetBuildBoxLv(1, PlayerProgress::Get().getMaxBuildLv);
    // Four boxes whatever RewardNum holds, in line with the FourGiftBox announcement.
    for (int i = 0; i < 4; ++i) PlayerProgress::Get().boxLevel.push_back(level);
    DataManager::SetBoxList();
  } else if (type == "3") {
    BoostGrants::AddSpeed(static_cast<float>(n));
  } else if (type == "4") {
    BoostGrants::AddIncome(static_cast<float>(s), static_cast<float>(n));
  } else if (type == "5") {
    Wallet::Change(Currency::Diamond, "+", BigNumber(n, 0));
    prizeAmount_ = std::to_string(n);
  }
}

void CarDialView::ShowReward(int index) {
  // Cleared and saved before the announcement, so the next start doesn't show this prize again.
  ManagerUserInfo::SetDataByKey(kPrizeKey, -1);
  ManagerUserInfo::SaveData();
  if (const int banner = Present(index, prizeAmount_); banner > 0) AddToBannerType(banner);
  prizeAmount_.clear();
}

// Announces a prize and grants nothing, so it can also serve for a prize of an earlier run. The
// result is the banner type: 1 speed, 2 income, 3 boxes, 0 for no banner. An empty amount skips
// the prompt and the diamond animation.
int CarDialView::Present(int index, const std::string& amount) {
  // Congratulation icons: 0 four-hour coins, 1 other coins, 2 gift boxes, 3 diamonds, 4 income, 5 speed.
  static const char* const icons[] = {"ui/coin", "ui/income", "ui/gift", "ui/diamond", "ui/income", "ui/speed"};
  const FieldMap* row = Row(index);
  if (!row) return 0;
  MainHud* hud = MainHud::Instance();
  const std::string type = Field(*row, "RewardType");
  const int n = CarGlobalKeyValue::GetIntDataByKey(*row, "RewardNum", 0);
  auto congratulate = [&](int icon, const char* key, float w, float h) {
    if (hud) hud->ShowCongratulationViewWithIcon(icons[icon], LocalText(key), w, h, false);
  };
  if (type == "1") {
    if (hud && !amount.empty()) hud->ShowPrompt(0, amount);
    if (n == 4) congratulate(0, "FourHoursProfit", 110, 130);
    else congratulate(1, "OneDayProfit", 160, 134);
  } else if (type == "2") {
    congratulate(2, "FourGiftBox", 160, 200);
    return 3;
  } else if (type == "3") {
    congratulate(5, "SpeedUpX4", 142, 213);
    return 1;
  } else if (type == "4") {
    congratulate(4, "IncomePackDes", 165, 200);
    return 2;
  } else if (type == "5") {
    if (hud && !amount.empty()) {
      hud->ShowPrompt(1, amount);
      hud->ShowDiamondAnimation();
    }
    congratulate(3, "GetDiamond20", 112, 87);
  }
  return 0;
}

// A negative index means nothing is waiting. The key is cleared before the row is looked up, so an
// index without a row is dropped and not tried again.
void CarDialView::ShowPrizeOfLastRun() {
  const int index = ManagerUserInfo::GetIntDataByKey(kPrizeKey);
  if (index < 0) return;
  ManagerUserInfo::SetDataByKey(kPrizeKey, -1);
  ManagerUserInfo::SaveData();
  if (GameTables::Get().DialConfigList.empty())
    GameTables::Get().DialConfigList = CarGlobalKeyValue::GetXmlData(DataManager::DialInfoXML);
  if (!Row(index)) return;
  engine::Log("Dial: showing the prize of a spin the last run ended during (piece " + std::to_string(index) + ")");
  // The amount isn't saved with the piece, so the announcement goes without it; the prize itself
  // was granted at the press.
  Present(index, "");
}

void CarDialView::AddToBannerType(int type) {
  if (std::find(showBannerTypes.begin(), showBannerTypes.end(), type) == showBannerTypes.end())
    showBannerTypes.push_back(type);
}

void CarDialView::BtnCloseCallback() {
  // The dial stays open during a spin, so the running prize still gets into the banner list handed
  // over here.
  if (!isRotate) return;
  MainHud* hud = MainHud::Instance();
  if (hud) {
    hud->ShowBuffGetBanner(showBannerTypes);
    if (hud->coinTextLeft) hud->coinTextLeft->SetActive(false);
  }
  Close();
}

}  // namespace game
