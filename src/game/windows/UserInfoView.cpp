/*
 * Builds and runs the profile window, whose three pages share one panel. ShowPage is the hub for
 * the tabs and for opening: it shows one layer and refills it from the saved state, so the figures
 * are those of the moment the page was opened. The settings switches flip a stored value, redraw
 * themselves and apply the change at once. Build creates the nodes in an order the other methods
 * rely on, since they pick the looks by child index.
 */
#include "game/windows/UserInfoView.h"

#include "engine/AudioSource.h"
#include "engine/Node.h"
#include "engine/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/HudStyle.h"
#include "game/presentation/LocalText.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/StringExtensions.h"
#include "game/presentation/effects/FlashBloom.h"
#include "game/state/BoostState.h"
#include "game/state/DataManager.h"
#include "game/state/ManagerUserInfo.h"
#include "game/state/PlayerProgress.h"
#include "game/state/Purse.h"
#include "game/state/SavedRecords.h"
#include "game/state/SessionCounters.h"
#include "game/state/XMLFileMgr.h"
#include "game/tracking/CnorvaTrace.h"
#include "platform/GameServices.h"

namespace game {

namespace {
// Child 0 is the "On" picture and child 1 the "Off" one, as Toggle adds them. Tabs are the other
// way round: their child 1 is the selected look.
void ShowLook(engine::Node* toggle, bool on) {
  if (!toggle) return;
  if (engine::Node* c = toggle->GetChild(0)) c->SetActive(on);
  if (engine::Node* c = toggle->GetChild(1)) c->SetActive(!on);
}

// The id is a zero-based index, so id 2 shows level 3. An id outside the list, such as -1, shows
// "--" and leaves the picture as it was.
void SetEquip(engine::Image* img, engine::Text* lv, const std::vector<std::string>& sprites, int id) {
  if (id >= 0 && id < static_cast<int>(sprites.size())) {
    if (img) {
      img->sprite = sprites[id];
      // White lifts the grey tint that Build gives an empty slot.
      img->color = hud::Palette::kWhite;
    }
    if (lv) lv->SetText(LocalText("ProfileLevel") + " " + std::to_string(id + 1));
  } else if (lv) {
    lv->SetText("--");
  }
}
}  // namespace

// Zero and negative ranks mean no rank and show as "--".
std::string UserInfoView::RankText(int rank) { return rank <= 0 ? std::string("--") : std::to_string(rank); }

void UserInfoView::Awake() { ShowPage(0); }

void UserInfoView::OnShown() { ShowPage(0); }

void UserInfoView::ShowPage(int index) {
  // The layers are switched before the page is filled. An index other than 1 or 2 falls through to
  // the player's figures.
  page_ = index;
  if (UserInfoLayer) UserInfoLayer->SetActive(index == 0);
  if (AchievementLayer) AchievementLayer->SetActive(index == 1);
  if (SettingLayer) SettingLayer->SetActive(index == 2);
  if (index == 1) InitGloryData();
  else if (index == 2) SetSound();
  else InitUserData();
}

void UserInfoView::InitUserData() {
  using D = DataManager;
  if (playerLvText) playerLvText->SetText(std::to_string(PlayerProgress::Get().lv));
  if (playerName) {
    // There may be no signed-in user, or one without a name; both get the default name.
    const platform::GameServices::LocalUser* user = platform::GameServices::Local();
    playerName->SetText(user && !user->name.empty() ? user->name : LocalText("ProfileKeeper"));
  }
  if (coinText) coinText->SetText(Purse::Get().coins.ToString());
  // The mist bonus is added to the income factor, and the speed factor multiplies the sum. A base
  // of 100 with factor 2, bonus 0.5 and speed 2 gives 100 x 2.5 x 2 = 500, in the units of the
  // base.
  const BigNumber income(PlayerProgress::Get().incomeSec.number * (BoostState::Get().buffIncome + D::MistBonus()) *
                             BoostState::Get().buffSpeed,
                         PlayerProgress::Get().incomeSec.units);
  if (incomeSecText) incomeSecText->SetText(income.ToString() + LocalText("PerSecond"));
  if (rankingText) rankingText->SetText(RankText(SessionCounters::Get().rank));
  ChangeTabBtnState(0);
  SetEquip(equipImg1, equipLv1, SpriteRunaways, PlayerProgress::Get().equipmentId1);
  SetEquip(equipImg2, equipLv2, SpriteDiscounts, PlayerProgress::Get().equipmentId2);
}

void UserInfoView::ChangeTabBtnState(int index) {
  for (int i = 0; i < static_cast<int>(TabBtns.size()); ++i) {
    if (!TabBtns[i]) continue;
    if (engine::Node* c = TabBtns[i]->GetChild(0)) c->SetActive(i != index);
    if (engine::Node* c = TabBtns[i]->GetChild(1)) c->SetActive(i == index);
  }
}

void UserInfoView::InitGloryData() {
  if (SoundManager* s = SoundManager::Instance()) s->SoundUIOpen();
  ChangeTabBtnState(1);
  // Trophies are darkened first, so that the loop below only has to light the claimed ones and
  // nothing stays lit from an earlier visit.
  for (engine::Node* b : GolryButtons)
    if (b)
      if (engine::Node* lit = b->GetChild(1)) lit->SetActive(false);
  int count = 0;
  for (const ModelTask& t : SavedRecords::Get().taskInfoList) {
    const int id = std::atoi(t.TaskId.c_str());
    // Only tasks in the glory range whose reward was taken count; other tasks share the same list.
    if (id < kFirstGlory || id >= kFirstGlory + kGloryCount || t.IsGet != 1) continue;
    // The distance from the first glory id is the trophy's index: kFirstGlory + 3 lights the
    // fourth.
    const size_t at = static_cast<size_t>(id - kFirstGlory);
    if (at < GolryButtons.size() && GolryButtons[at])
      if (engine::Node* lit = GolryButtons[at]->GetChild(1)) lit->SetActive(true);
    ++count;
  }
  gloryLit_ = count;
  if (CollectText)
    CollectText->SetText(StringExtensions::Format(XMLFileMgr::GetContentByKey("CollectGlory"), {std::to_string(count)}));
}

void UserInfoView::SetSound() {
  if (SoundManager* s = SoundManager::Instance()) s->SoundUIOpen();
  ChangeTabBtnState(2);
  InitMusicUIState();
}

// Brings the four switches in line with the stored settings, and the music with its switch: a
// track is started if none plays, or stopped if music is off.
void UserInfoView::InitMusicUIState() {
  ShowLook(SoundEffectBtn, ManagerUserInfo::GetIntDataByKey("SoundEffect") == 1);
  // Vibration counts as on until a value is stored, unlike sound and music, which need a stored 1.
  ShowLook(PhoneShakeBtn, engine::PlayerPrefs::GetInt("PhoneShake", 1) != 0);
  ShowLook(TrackingBtn, CnorvaTrace::Sending());
  const bool music = ManagerUserInfo::GetIntDataByKey("SoundMusic") == 1;
  ShowLook(SoundMusicBtn, music);
  if (SoundManager* s = SoundManager::Instance()) {
    if (music) {
      // Opening the page must not restart a track that already plays.
      if (!s->bgm || !s->bgm->isPlaying()) s->SoundBGM();
    } else {
      s->StopBGM();
    }
  }
}

void UserInfoView::SetSoundEffect() {
  // Anything but 1 counts as off, so the first press on such a value switches the effects on.
  const bool on = ManagerUserInfo::GetIntDataByKey("SoundEffect") != 1;
  ManagerUserInfo::SetDataByKey("SoundEffect", on ? 1 : 0);
  ManagerUserInfo::SaveData();
  ShowLook(SoundEffectBtn, on);
  if (SoundManager* s = SoundManager::Instance()) s->SoundUIClick();
}

void UserInfoView::SetTracking() {
  // The state belongs to CnorvaTrace; this method only flips it and keeps no copy.
  const bool on = !CnorvaTrace::Sending();
  CnorvaTrace::SetSending(on);
  ShowLook(TrackingBtn, on);
  if (SoundManager* s = SoundManager::Instance()) s->SoundUIClick();
}

void UserInfoView::SetPhoneShake() {
  // With nothing stored the default is on, so the first press switches it off. The value is read
  // through PlayerPrefs but written through ManagerUserInfo, so both have to reach the same entry
  // under this key.
  const bool on = engine::PlayerPrefs::GetInt("PhoneShake", 1) == 0;
  ManagerUserInfo::SetDataByKey("PhoneShake", on ? 1 : 0);
  ManagerUserInfo::SaveData();
  // The running flag is updated too, and before the sample shake below.
  FlashBloom::phoneShake = on;
  ShowLook(PhoneShakeBtn, on);
  // Switching it on says so the way it will speak from now on.
  if (on) FlashBloom::SetPhoneShake();
  if (SoundManager* s = SoundManager::Instance()) s->SoundUIClick();
}

void UserInfoView::SetSoundMusic() {
  const bool wasOn = ManagerUserInfo::GetIntDataByKey("SoundMusic") == 1;
  ManagerUserInfo::SetDataByKey("SoundMusic", wasOn ? 0 : 1);
  ManagerUserInfo::SaveData();
  ShowLook(SoundMusicBtn, !wasOn);
  if (SoundManager* s = SoundManager::Instance()) {
    if (wasOn) s->StopBGM();
    else s->PlayBGM(s->mCate);
  }
}

namespace {
using namespace hud;

// A tab: child 0 the normal look, child 1 the selected look, the caption over both.
engine::Node* Tab(engine::Node* parent, const std::string& name, const std::string& caption, float x,
                  std::function<void()> onClick) {
  engine::Button* b = MakeButton(parent, name, "ui/button", {x, 0}, {180, 70}, std::move(onClick));
  // The button's own picture is made fully transparent, so only the two looks added below are
  // seen.
  b->GetComponent<engine::Image>()->color = engine::Color{1, 1, 1, 0};
  Picture(b->node(), "Normal", "ui/button_grey", {0, 0}, {180, 70});
  Picture(b->node(), "Selected", "ui/button_yellow", {0, 0}, {180, 70});
  Label(b->node(), name + "Caption", caption, {0, 0}, {170, 60}, 26);
  return b->node();
}

// Builds one row of icon, caption and value, and returns only the value's text, the one part that
// changes later.
engine::Text* Figure(engine::Node* page, const std::string& name, const std::string& icon, const std::string& caption,
                     float y) {
  engine::Image* row = Panel(page, name + "Row", {0, y}, {520, 78}, engine::Color::Rgb(240, 225, 200));
  row->cornerRadius = 22;
  Picture(row->node(), "Icon", icon, {-225, 0}, {56, 56});
  Label(row->node(), "Caption", caption, {-95, 0}, {190, 60}, 24, Palette::kInk, engine::Text::Align::MiddleLeft);
  return Label(row->node(), name, "", {130, 0}, {230, 60}, 28, engine::Color::Rgb(200, 110, 20),
               engine::Text::Align::MiddleRight);
}

engine::Node* Toggle(engine::Node* row, const std::string& name, std::function<void()> onClick) {
  engine::Button* b = MakeButton(row, name, "ui/button", {150, 0}, {120, 60}, std::move(onClick));
  b->GetComponent<engine::Image>()->color = engine::Color{1, 1, 1, 0};
  // "On" must be added before "Off", because ShowLook goes by child index. Each caption hangs
  // under its picture and so disappears with it.
  engine::Image* on = Picture(b->node(), "On", "ui/button_green", {0, 0}, {120, 60});
  Label(on->node(), "OnText", LocalText("SwitchOn"), {0, 0}, {110, 50}, 26);
  engine::Image* off = Picture(b->node(), "Off", "ui/button_grey", {0, 0}, {120, 60});
  Label(off->node(), "OffText", LocalText("SwitchOff"), {0, 0}, {110, 50}, 26);
  return b->node();
}
}  // namespace

engine::Node* UserInfoView::Build(engine::Node* layer) {
  engine::Node* win = layer->AddUIChild("UserInfoView");
  auto* view = win->AddComponent<UserInfoView>();
  engine::Node* panel = WindowFrame(win, LocalText("ProfileTitle"), {620, 860}, nullptr, [view]() { view->Close(); });
  engine::Node* tabs = Box(panel, "Tabs", {0, 320}, {580, 80});
  const char* captions[] = {"ProfileTabInfo", "ProfileTabGlory", "ProfileTabSettings"};
  // The tabs stand at x -190, 0 and 190. Their order is the page number, both for the click and
  // for ChangeTabBtnState, and each handler holds its own copy of i.
  for (int i = 0; i < 3; ++i)
    view->TabBtns.push_back(Tab(tabs, "TabBtn" + std::to_string(i), LocalText(captions[i]), -190.0f + 190 * i,
                                [view, i]() { view->ShowPage(i); }));

  // Figures.
  engine::Node* info = Box(panel, "UserInfoLayer", {0, -40}, {580, 620});
  Picture(info, "Avatar", "ui/profile", {-190, 215}, {120, 120});
  view->playerName = Label(info, "PlayerName", LocalText("ProfileKeeper"), {60, 240}, {330, 50}, 30, Palette::kInk,
                           engine::Text::Align::MiddleLeft);
  engine::Text* lvCaption = Label(info, "LvCaption", LocalText("ProfileLevel"), {-40, 190}, {130, 40}, 26, Palette::kInk,
                                  engine::Text::Align::MiddleLeft);
  lvCaption->bestFit = true;
  view->playerLvText = Label(info, "playerLvText", "1", {95, 190}, {130, 40}, 30, engine::Color::Rgb(200, 110, 20),
                             engine::Text::Align::MiddleLeft);
  view->coinText = Figure(info, "coinText", "ui/coin", LocalText("ProfileCoins"), 95);
  view->incomeSecText = Figure(info, "incomeSecText", "ui/income", LocalText("ProfileIncome"), 10);
  view->rankingText = Figure(info, "rankingText", "ui/rank", LocalText("ProfileRank"), -75);
  Label(info, "EquipCaption", LocalText("ProfileUpgrades"), {0, -150}, {520, 40}, 24, Palette::kInk);
  view->equipImg1 = Picture(info, "equipImg1", "ui/runner", {-110, -225}, {90, 90});
  // Greyed until SetEquip finds a valid upgrade.
  view->equipImg1->color = engine::Color::Rgb(120, 120, 120, 0.6f);
  view->equipLv1 = Label(info, "equipLv1", "--", {-110, -290}, {160, 36}, 22, Palette::kInk);
  view->equipImg2 = Picture(info, "equipImg2", "ui/shop", {110, -225}, {90, 90});
  view->equipImg2->color = engine::Color::Rgb(120, 120, 120, 0.6f);
  view->equipLv2 = Label(info, "equipLv2", "--", {110, -290}, {160, 36}, 22, Palette::kInk);
  // The length of these lists sets the range SetEquip accepts: six entries mean ids 0 to 5, shown
  // as levels 1 to 6.
  for (int i = 0; i < 6; ++i) {
    view->SpriteRunaways.push_back("ui/runner");
    view->SpriteDiscounts.push_back("ui/shop");
  }
  view->UserInfoLayer = info;

  // Glory: ten trophies, lit once claimed.
  engine::Node* glory = Box(panel, "AchievementLayer", {0, -40}, {580, 620});
  Label(glory, "GloryHint", LocalText("ProfileGloryHint"), {0, 250}, {540, 60}, 24, Palette::kInk);
  // Listed in the order of the glory ids, from the easiest place to the hardest.
  const int cond[] = {5000, 2000, 1000, 500, 200, 100, 50, 20, 10, 3};
  for (int i = 0; i < kGloryCount; ++i) {
    // Five to a row: trophy 7 is in column 2 of the second row, at x -210 + 210 = 0 and y 130 -
    // 190 = -60.
    const float x = -210.0f + 105 * (i % 5), y = 130.0f - 190 * (i / 5);
    engine::Node* b = Box(glory, "GolryButton" + std::to_string(i), {x, y}, {100, 160});
    // The dim trophy is child 0 and stays visible; the lit one is child 1, drawn over it, and is
    // what InitGloryData switches.
    Picture(b, "Dim", "ui/trophy", {0, 20}, {80, 80})->color = engine::Color::Rgb(90, 90, 90, 0.45f);
    Picture(b, "Lit", "ui/trophy", {0, 20}, {80, 80});
    Label(b, "Top", StringExtensions::Format(LocalText("ProfileTop"), {std::to_string(cond[i])}), {0, -45}, {100, 34}, 20,
          Palette::kInk);
    view->GolryButtons.push_back(b);
  }
  view->CollectText = Label(glory, "CollectText", "", {0, -170}, {520, 50}, 28, engine::Color::Rgb(200, 110, 20));
  view->AchievementLayer = glory;

  // Settings.
  engine::Node* settings = Box(panel, "SettingLayer", {0, -40}, {580, 620});
  const struct { const char* name; const char* icon; const char* key; } rows[] = {
      {"SoundEffectBtn", "ui/sound", "SettingSound"},
      {"SoundMusicBtn", "ui/music", "SettingMusic"},
      {"PhoneShakeBtn", "ui/heart", "SettingVibration"},
      {"TrackingBtn", "ui/stars", "SettingTracking"}};
  float y = 170;
  for (const auto& r : rows) {
    engine::Image* row = Panel(settings, std::string(r.name) + "Row", {0, y}, {480, 96}, engine::Color::Rgb(240, 225, 200));
    row->cornerRadius = 26;
    Picture(row->node(), "Icon", r.icon, {-190, 0}, {60, 60});
    Label(row->node(), "Caption", LocalText(r.key), {-40, 0}, {220, 60}, 28, Palette::kInk, engine::Text::Align::MiddleLeft);
    // A std::string makes the comparisons below compare text instead of pointers, and the handler
    // keeps its own copy of it.
    const std::string name = r.name;
    engine::Node* t = Toggle(row->node(), r.name, [view, name]() {
      if (name == "SoundEffectBtn") view->SetSoundEffect();
      else if (name == "SoundMusicBtn") view->SetSoundMusic();
      else if (name == "PhoneShakeBtn") view->SetPhoneShake();
      else view->SetTracking();
    });
    if (name == "SoundEffectBtn") view->SoundEffectBtn = t;
    else if (name == "SoundMusicBtn") view->SoundMusicBtn = t;
    else if (name == "PhoneShakeBtn") view->PhoneShakeBtn = t;
    else view->TrackingBtn = t;
    // Four rows, at y 170, 40, -90 and -220.
    y -= 130;
  }
  view->SettingLayer = settings;
  win->SetActive(false);
  return win;
}

}  // namespace game
