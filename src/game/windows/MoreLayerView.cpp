/*
 * Builds a tabbed window of quests, boosts and membership, and slides between its pages. Build
 * creates the nodes once, hidden, and stores them in lists that share one index per tab; OnShown
 * then marks locked tabs, puts the pages in place and fills their texts from the saved progress. A
 * tap goes through SetMenuActive, which refuses a locked tab, to SwitchUI and Slide. While a slide
 * runs, _curIndex still names the page being left and _nextIndex the one coming in. Only the
 * boosts' clocks are refreshed while the window stays open.
 */
#include "game/windows/MoreLayerView.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/MainHud.h"
#include "game/presentation/HudStyle.h"
#include "game/presentation/LocalText.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/StringExtensions.h"
#include "game/presentation/effects/AnimatedSprite.h"
#include "game/presentation/effects/LineMove.h"
#include "game/state/BoostState.h"
#include "game/state/GameTables.h"
#include "game/state/PlayerProgress.h"
#include "game/state/SavedRecords.h"
#include "game/state/TimeText.h"
#include "game/state/XMLFileMgr.h"
#include "game/windows/WindowRegistry.h"

namespace game {

namespace {
// Records with a lower task id stay off the quests page. The id goes through atoi, so one that
// does not start with a number counts as 0 and is left out too.
constexpr int kDailyFirst = 1900;
constexpr size_t kQuestRows = 4;

// Tries the column named by GetTaskDescSuffix, then Desc_EN when that is missing or empty, and at
// last gives back the id itself, so a task without a table row still shows something.
std::string TaskDescription(const std::string& id) {
  const std::string field = XMLFileMgr::GetTaskDescSuffix();
  for (const auto& row : GameTables::Get().taskConfigList) {
    auto it = row.find("TaskId");
    if (it == row.end() || it->second != id) continue;
    if (auto d = row.find(field); d != row.end() && !d->second.empty()) return d->second;
    if (auto d = row.find("Desc_EN"); d != row.end()) return d->second;
  }
  return id;
}
}  // namespace

// An index without an unlock level counts as closed. With the default levels 8, 10 and 0, a player
// at level 9 has tabs 0 and 2 open and tab 1 closed.
bool MoreLayerView::TabOpen(int index) const {
  if (index < 0 || index >= static_cast<int>(unlockLevels.size())) return false;
  return PlayerProgress::Get().getMaxBuildLv >= unlockLevels[index];
}

int MoreLayerView::FirstOpenTab() const {
  for (int i = 0; i < static_cast<int>(unlockLevels.size()); ++i)
    if (TabOpen(i)) return i;
  // Reached only when no tab is open: the last page then stands in. With the default levels a
  // player at level 5 fails tabs 0 and 1, and the loop itself returns 2.
  return static_cast<int>(unlockLevels.size()) - 1;
}

void MoreLayerView::ShowMembershipPage() {
  if (node()->activeSelf()) {
    SetMenuActive(2);
    return;
  }
  // Has to be set before the window is activated, because OnShown reads it to choose the page.
  openOn_ = 2;
  node()->SetActive(true);
}

void MoreLayerView::OnShown() {
  ApplyGates();
  InitMenu(openOn_ >= 0 ? openOn_ : FirstOpenTab());
  // The request counts for one showing only; the next plain opening goes back to the first open
  // tab.
  openOn_ = -1;
  FillQuests();
  FillBoosts();
  FillMember();
}

void MoreLayerView::OnHidden() {
  // A slide cut short leaves its pages part way. That is harmless here, since InitMenu places all
  // of them again at the next showing; the flag is cleared so that the first switch then does not
  // take the old slide for one in progress.
  StopSlide();
  _isSwitching = false;
  if (MainHud* hud = MainHud::Instance(); hud && hud->Loading) hud->Loading->SetActive(false);
}

// Locked tabs get a grey icon and the lock, but their buttons stay interactable, as the tap is
// what brings up the warning.
void MoreLayerView::ApplyGates() {
  for (size_t i = 0; i < TabButtons.size(); ++i) {
    const bool open = TabOpen(static_cast<int>(i));
    if (i < TabIcon.size() && TabIcon[i])
      TabIcon[i]->color = open ? hud::Palette::kWhite : engine::Color::Rgb(130, 130, 130);
    if (i < objLock.size() && objLock[i]) objLock[i]->SetActive(!open);
  }
}

float MoreLayerView::PageWidth(int index) const {
  if (index < 0 || index >= static_cast<int>(Menus.size()) || !Menus[index]) return 0;
  return Menus[index]->Size().x;
}

// Relies on child 0 of each tab button being its selected look, so Build adds that picture before
// the icon and the caption. A child put in front of it would be switched on and off instead.
void MoreLayerView::SetSelectedLooks(int index) {
  for (size_t i = 0; i < TabButtons.size(); ++i)
    if (TabButtons[i])
      if (engine::Node* look = TabButtons[i]->node()->GetChild(0)) look->SetActive(static_cast<int>(i) == index);
}

// Places the pages at once, without a slide. The waiting ones go to the right by their width plus
// 100: a page 560 wide sits at x 660 and so begins at 380, beyond the strip's edge at 290.
void MoreLayerView::InitMenu(int index) {
  SetSelectedLooks(index);
  for (size_t i = 0; i < Menus.size(); ++i) {
    if (!Menus[i]) continue;
    Menus[i]->localPosition = static_cast<int>(i) == index ? glm::vec3(0) : glm::vec3(PageWidth(static_cast<int>(i)) + 100, 0, 0);
  }
  _curIndex = index;
}

void MoreLayerView::SetMenuActive(int index) {
  if (index < 0 || index >= static_cast<int>(Menus.size())) return;
  // Callers (a locked slot, the offline window) may ask before the window was shown.
  if (!node()->activeSelf()) node()->SetActive(true);
  // The check comes before the looks change, so a refused tap leaves both the highlighted tab and
  // the page as they were.
  if (!TabOpen(index)) {
    ShowLockWarning(index);
    return;
  }
  SetSelectedLooks(index);
  if (index != _curIndex) SwitchUI(_curIndex, index);
}

// Both indexes are used on Menus unchecked, so callers must pass valid ones; SetMenuActive checks
// the range of its own.
void MoreLayerView::SwitchUI(int from, int to) {
  if (SoundManager* s = SoundManager::Instance()) s->SoundUIClick();
  // A switch in progress ends where it was going before the next one starts.
  if (_isSwitching) {
    // Example: with 0 to 1 under way, a tap on tab 2 snaps the pages to 1, which also makes
    // _curIndex 1, and the new slide then runs from 1 to 2.
    StopSlide();
    InitMenu(_nextIndex);
    // InitMenu has just highlighted the interrupted slide's tab, so the look is put back on the
    // one tapped.
    SetSelectedLooks(to);
    from = _curIndex;
    // The tap asked for the page already on its way. InitMenu has put it in place, so only the
    // flag is left to clear.
    if (from == to) {
      _isSwitching = false;
      return;
    }
  }
  _nextIndex = to;
  const float w = PageWidth(to);
  // The direction follows the order of the tabs. From 0 to 2 the new page starts at x 560 and the
  // old one leaves to -560; from 2 to 0 the signs are swapped.
  if (Menus[to]) Menus[to]->localPosition = glm::vec3(from < to ? w : -w, 0, 0);
  _fromTarget = glm::vec3(from < to ? -w : w, 0, 0);
  _isSwitching = true;
  Slide(from, to);
}

namespace {
// Gives null both for a missing page and for a page without a LineMove, so callers need a single
// test.
LineMove* MoverOf(engine::Node* page) { return page ? page->GetComponent<LineMove>() : nullptr; }
}  // namespace

void MoreLayerView::Slide(int from, int to) {
  if (LineMove* leaving = MoverOf(Menus[from])) leaving->MoveLocalTo(_fromTarget, _moveTime, nullptr);
  // Only the arriving page carries this callback, so the switch is completed once. Without a
  // LineMove on that page it is called directly below; otherwise _isSwitching would stay set.
  auto arrived = [this, from, to] {
    // The page that left waits off screen like the others.
    if (LineMove* leaving = MoverOf(Menus[from])) leaving->Stop();
    if (Menus[from]) Menus[from]->localPosition = glm::vec3(PageWidth(from) + 100, 0, 0);
    _isSwitching = false;
    _curIndex = to;
  };
  if (LineMove* coming = MoverOf(Menus[to]))
    coming->MoveLocalTo(glm::vec3(0), _moveTime, arrived);
  else
    arrived();
}

// Pages stay wherever they were when stopped; whoever calls this has to see that InitMenu places
// them again.
void MoreLayerView::StopSlide() {
  for (engine::Node* page : Menus)
    if (LineMove* m = MoverOf(page)) m->Stop();
}

void MoreLayerView::ShowLockWarning(int index) {
  if (index < 0 || index >= static_cast<int>(unlockLevels.size())) return;
  const std::string text = index == 0 ? LocalText("more_tab_locked_quests") : LocalText("more_tab_locked_boosts");
  if (MainHud* hud = MainHud::Instance()) hud->ShowWarning(StringExtensions::Format(text, {std::to_string(unlockLevels[index])}));
}

void MoreLayerView::FillQuests() {
  std::vector<const ModelTask*> daily;
  // The pointers are into the saved list and are used only within this call, while the list is
  // left unchanged.
  for (const ModelTask& t : SavedRecords::Get().taskInfoList)
    if (std::atoi(t.TaskId.c_str()) >= kDailyFirst) daily.push_back(&t);
  for (size_t i = 0; i < questTexts.size(); ++i) {
    // The text's parent is the whole row panel, so hiding it takes the progress bar along. Quests
    // beyond the number of rows are not shown.
    engine::Node* row = questTexts[i] ? questTexts[i]->node()->parent() : nullptr;
    if (i >= daily.size()) {
      if (row) row->SetActive(false);
      continue;
    }
    if (row) row->SetActive(true);
    const ModelTask& t = *daily[i];
    // A need of at least 1 keeps the division below from dividing by zero, and the cap keeps the
    // count within it: 7 of 5 reads 5/5, 3 of 4 fills the bar to 0.75. A record with IsGet at 1
    // gets a full bar whatever its count.
    const int need = std::max(t.NeedAchieveNum, 1);
    const int cur = std::min(t.CurAchieveNum, need);
    questTexts[i]->SetText(TaskDescription(t.TaskId) + "  " + std::to_string(cur) + "/" + std::to_string(need));
    if (i < questBars.size() && questBars[i]) questBars[i]->fillAmount = t.IsGet == 1 ? 1.0f : static_cast<float>(cur) / need;
  }
}

void MoreLayerView::FillBoosts() {
  // The order must match the rows Build makes on the boosts page: speed, auto merge, income.
  const float left[] = {BoostState::Get().buffSpeedTime, BoostState::Get().buffAutoMergeTime,
                        BoostState::Get().buffIncomeTime};
  for (size_t i = 0; i < boostTimes.size() && i < 3; ++i)
    if (boostTimes[i])
      boostTimes[i]->SetText(left[i] > 0 ? TimeText::Clock(static_cast<long long>(left[i])) : LocalText("MoreBoostIdle"));
}

void MoreLayerView::FillMember() {
  const bool member = PlayerProgress::Get().isGoldVip > 0;
  if (memberState) memberState->SetText(LocalText(member ? "MoreMemberActive" : "MoreMemberOffer"));
  if (memberButton) memberButton->SetText(LocalText(member ? "MoreMemberDetails" : "MoreMemberJoin"));
}

void MoreLayerView::Update() {
  // The boosts' clocks run while their page shows.
  const int second = static_cast<int>(BoostState::Get().buffSpeedTime + BoostState::Get().buffAutoMergeTime +
                                      BoostState::Get().buffIncomeTime);
  // Compares the whole seconds of the three times added up, so the texts are not rebuilt on every
  // frame. The starting value of -1 makes the first Update fill them even when no boost runs and
  // the sum is 0.
  if (second != lastBoostSecond_) {
    lastBoostSecond_ = second;
    FillBoosts();
  }
}

namespace {
using namespace hud;

engine::Node* Page(engine::Node* panel, const std::string& name) {
  engine::Node* page = Box(panel, name, {0, -50}, {560, 600});
  return page;
}
}  // namespace

// Creates the whole window and leaves it inactive. The position in each list is the tab's number,
// so the order of tabs, Menus and unlockLevels must agree, as must the fixed 2 in
// ShowMembershipPage.
engine::Node* MoreLayerView::Build(engine::Node* layer) {
  engine::Node* win = layer->AddUIChild("MoreLayerView");
  auto* view = win->AddComponent<MoreLayerView>();
  engine::Node* panel = WindowFrame(win, LocalText("MoreTitle"), {620, 860}, nullptr, [view]() { view->Close(); });
  // Pages slide inside a clipped strip so that the waiting pages stay out of sight.
  engine::Node* strip = Box(panel, "Pages", {0, -30}, {580, 640});
  strip->AddComponent<engine::Image>()->color = engine::Color{1, 1, 1, 0};
  // The strip covers the area of the pages, so it must not take taps itself.
  strip->GetComponent<engine::Image>()->raycastTarget = false;
  strip->clipChildren = true;

  // Tabs.
  const struct { const char* icon; const char* key; } tabs[] = {
      {"ui/quest", "MoreTabQuests"}, {"ui/speed", "MoreTabBoosts"}, {"ui/vip", "MoreTabMember"}};
  for (int i = 0; i < 3; ++i) {
    engine::Button* b = MakeButton(panel, "TabButton" + std::to_string(i), "ui/button_grey", {-190.0f + 190 * i, 325},
                                   {180, 80}, [view, i]() { view->SetMenuActive(i); });
    Picture(b->node(), "Selected", "ui/button_yellow", {0, 0}, {180, 80});
    view->TabIcon.push_back(Picture(b->node(), "TabIcon", tabs[i].icon, {-55, 0}, {50, 50}));
    Label(b->node(), "TabCaption", LocalText(tabs[i].key), {25, 0}, {120, 60}, 24);
    view->TabButtons.push_back(b);
    // A locked tab keeps taking taps: the whole tab says what opens it.
    view->objLock.push_back(Picture(b->node(), "objLock", "ui/lock", {60, 22}, {44, 44})->node());
  }

  // Page 0: the day's quests.
  engine::Node* quests = Page(strip, "QuestsPage");
  Picture(quests, "Icon", "ui/quest", {0, 220}, {110, 110});
  Label(quests, "QuestsHint", LocalText("MoreQuestsHint"), {0, 140}, {540, 50}, 24, Palette::kInk);
  for (size_t i = 0; i < kQuestRows; ++i) {
    // The rows stand at 60, -40, -140 and -240. The lowest, 88 high, ends at -284, still inside
    // the page's half height of 300, so a fifth row would not fit.
    const float y = 60.0f - 100 * i;
    engine::Image* row = Panel(quests, "QuestRow" + std::to_string(i), {0, y}, {540, 88}, engine::Color::Rgb(240, 225, 200));
    row->cornerRadius = 22;
    view->questTexts.push_back(Label(row->node(), "QuestText", "", {0, 14}, {510, 40}, 22, Palette::kInk));
    view->questBars.push_back(Bar(row->node(), "QuestBar", {0, -24}, {480, 18}, engine::Color::Rgb(120, 210, 100)));
  }

  // Page 1: the boosts and where to get them.
  engine::Node* boosts = Page(strip, "BoostsPage");
  Label(boosts, "BoostsHint", LocalText("MoreBoostsHint"), {0, 230}, {540, 50}, 24, Palette::kInk);
  const struct { const char* icon; const char* key; const char* window; } rows[] = {
      {"ui/speed", "SpeedUp", "SpeedUpWindow"}, {"ui/automerge", "AutoMerge", "AutoMergeView"}, {"ui/income", "MoreIncome", ""}};
  for (int i = 0; i < 3; ++i) {
    const float y = 120.0f - 130 * i;
    engine::Image* row = Panel(boosts, std::string("BoostRow") + std::to_string(i), {0, y}, {540, 110}, engine::Color::Rgb(240, 225, 200));
    row->cornerRadius = 24;
    Picture(row->node(), "Icon", rows[i].icon, {-215, 0}, {70, 70});
    Label(row->node(), "Name", LocalText(rows[i].key), {-65, 18}, {170, 40}, 26, Palette::kInk, engine::Text::Align::MiddleLeft);
    view->boostTimes.push_back(Label(row->node(), "BoostTime", "", {-65, -22}, {200, 34}, 22, engine::Color::Rgb(200, 110, 20),
                                     engine::Text::Align::MiddleLeft));
    // An empty window name means there is nothing to open: the income row gets a text in place of
    // the button.
    if (*rows[i].window) {
      const std::string target = rows[i].window;
      engine::Button* go = MakeButton(row->node(), "BoostGo", "ui/button_green", {185, 0}, {140, 70}, [view, target]() {
        view->Close();
        if (WindowRegistry* r = WindowRegistry::Instance()) r->Open(target);
      });
      Label(go->node(), "GoText", LocalText("MoreGet"), {0, 0}, {130, 56}, 26);
    } else {
      Label(row->node(), "FromBalloon", LocalText("MoreFromBalloon"), {150, 0}, {200, 60}, 20, Palette::kInk);
    }
  }

  // Page 2: the gold membership.
  engine::Node* member = Page(strip, "MemberPage");
  Picture(member, "Rays", "ui/rays", {0, 190}, {260, 260})->color = engine::Color::Rgb(255, 220, 120, 0.7f);
  Picture(member, "Crown", "ui/vip", {0, 190}, {140, 140});
  // A twinkle over the crown, frame by frame.
  engine::Image* twinkle = Picture(member, "Twinkle", "ui/sparkle", {60, 245}, {60, 60});
  auto* frames = twinkle->node()->AddComponent<AnimatedSprite>();
  frames->Sprites = {"ui/sparkle", "ui/star", "ui/stars", "ui/star"};
  frames->FrameInterval = 0.25f;
  view->memberState = Label(member, "memberState", "", {0, 80}, {540, 50}, 28, engine::Color::Rgb(200, 110, 20));
  const char* perks[] = {"MoreMemberPerk1", "MoreMemberPerk2", "MoreMemberPerk3"};
  for (int i = 0; i < 3; ++i) {
    Picture(member, "PerkIcon" + std::to_string(i), "ui/check", {-220, 10.0f - 70 * i}, {44, 44});
    Label(member, "Perk" + std::to_string(i), LocalText(perks[i]), {20, 10.0f - 70 * i}, {440, 56}, 24, Palette::kInk,
          engine::Text::Align::MiddleLeft);
  }
  // The offer itself, with its price and the purchase, is the membership window.
  engine::Button* join = MakeButton(member, "BtnJoinMember", "ui/button_yellow", {0, -210}, {300, 90}, [view]() {
    view->Close();
    if (WindowRegistry* r = WindowRegistry::Instance()) r->Open("MemberLayerView");
  });
  view->memberButton = Label(join->node(), "JoinText", "", {0, 0}, {280, 70}, 30);
  view->Menus = {quests, boosts, member};
  // Without a LineMove a page would not slide: Slide would finish the switch at once.
  for (engine::Node* page : view->Menus) page->AddComponent<LineMove>();
  win->SetActive(false);
  return win;
}

}  // namespace game
