/*
 * Builds the quest window and keeps its scrolling list in step with the saved tasks. UpdateData
 * reloads the task list, filters it into daily quests, achievements and one ranking achievement,
 * then fills or rebuilds the rows and puts them in order. The row vectors mirror the data vectors,
 * and matching counts decide whether rows are reused. A row's claim calls back into UpdateAllData,
 * so the list refreshes itself after each reward. The prefabs have to be registered before any row
 * is made, which Build sees to.
 */
#include "game/windows/CarQuestsView.h"

#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "game/presentation/HudStyle.h"
#include "game/presentation/LocalText.h"
#include "game/state/ManagerTask.h"
#include "game/state/SavedRecords.h"
#include "game/windows/CarQuestItemView.h"

namespace game {

namespace {
using namespace hud;
constexpr glm::vec2 kRowSize{560, 150};

// Registers the node builders that NewRow and SetTaskItem later instantiate by path, so the two
// path strings must stay the same in both places.
void RegisterQuestPrefabs() {
  engine::Resources::RegisterPrefab("Prefabs/UI/CarQuestItem", [](engine::Node& root) {
    root.rect.sizeDelta = kRowSize;
    auto* item = root.AddComponent<CarQuestItemView>();
    engine::Image* card = Panel(&root, "QuestCard", {0, 0}, kRowSize, engine::Color::Rgb(255, 244, 220));
    card->cornerRadius = 24;
    engine::Image* iconBg = Panel(&root, "IconBg", {-210, 0}, {120, 120}, engine::Color::Rgb(250, 220, 160));
    iconBg->cornerRadius = 60;
    item->RewardIcon = Picture(&root, "RewardIcon", "ui/coin", {-210, 0}, {90, 90});
    item->badgeText = Label(&root, "badgeText", "", {-210, -8}, {60, 40}, 28);
    item->descriptionText = Label(&root, "descriptionText", "", {-10, 34}, {270, 60}, 24, Palette::kInk,
                                  engine::Text::Align::MiddleLeft);
    item->progressImg = Bar(&root, "progressImg", {-10, -30}, {270, 30}, engine::Color::Rgb(120, 210, 100));
    item->progressText = Label(&root, "progressText", "", {-10, -30}, {260, 28}, 20);
    engine::Node* reward = Box(&root, "reward", {195, 0}, {150, 110});
    item->rewardSmallIcon = Picture(reward, "RewardSmallIcon", "ui/coin", {0, 22}, {56, 56});
    item->RewardText = Label(reward, "RewardText", "", {0, -32}, {150, 36}, 26, Palette::kInk);
    item->reward = reward;
    // Shares its spot with the reward box at (195, 0), so the two are meant to be shown in turn;
    // the button starts hidden.
    engine::Button* claim = MakeButton(&root, "ClaimBtn", "ui/button_green", {195, 0}, {150, 74}, [item]() { item->GetReward(); });
    Label(claim->node(), "ClaimText", LocalText("QuestClaim"), {0, 0}, {140, 60}, 28);
    item->ClaimBtn = claim->node();
    item->ClaimBtn->SetActive(false);
  });
  // The child order matters: SetTaskItem finds the text as child 1, so the icon has to be added
  // first.
  engine::Resources::RegisterPrefab("Prefabs/UI/Title", [](engine::Node& root) {
    root.rect.sizeDelta = {560, 70};
    Picture(&root, "TitleIcon", "ui/trophy", {-200, 0}, {52, 52});
    Label(&root, "TitleText", "", {20, 0}, {400, 60}, 30, Palette::kInk);
  });
}
}  // namespace

engine::Node* CarQuestsView::Build(engine::Node* layer) {
  RegisterQuestPrefabs();
  engine::Node* win = layer->AddUIChild("CarQuestsView");
  auto* view = win->AddComponent<CarQuestsView>();
  engine::Node* panel = WindowFrame(win, LocalText("QuestTitle"), {620, 980}, nullptr, [view]() { view->Close(); });
  panel->Find("BtnClose")->SetName("QuestsClose");
  engine::Node* list = Box(panel, "QuestList", {0, -20}, {580, 860});
  // Catches the pointer anywhere over the rows, so that a drag scrolls them.
  auto* catcher = list->AddComponent<engine::Image>();
  catcher->color = engine::Color{1, 1, 1, 0};
  catcher->raycastTarget = true;
  engine::Node* content = list->AddUIChild("Content");
  // Stretched to the list's width and pinned to its top edge, with the pivot at the top as well,
  // so a larger height set by FixContentSize grows the content downwards.
  content->rect.anchorMin = {0, 1};
  content->rect.anchorMax = {1, 1};
  content->rect.pivot = {0.5f, 1};
  content->rect.sizeDelta = {0, 0};
  // The gap is what remains of kRowHeight after the 150 of the card, so one row plus one gap is
  // exactly the kRowHeight that FixContentSize multiplies.
  list->AddComponent<engine::ScrollList>()->spacing = CarQuestsView::kRowHeight - kRowSize.y;
  view->Content = content;
  engine::Node* daily = Box(content, "dalyTitle", {0, 0}, {560, 70});
  Picture(daily, "DailyIcon", "ui/daily", {-200, 0}, {52, 52});
  Label(daily, "DailyText", LocalText("QuestDaily"), {20, 0}, {400, 60}, 30, Palette::kInk);
  view->dalyTitle = daily;
  win->SetActive(false);
  return win;
}

// Passes false to force a full build. With true, an empty list would match zero rows and
// SetTaskItem would return before creating the achievements heading.
void CarQuestsView::Awake() {
  HudWindow::Awake();
  UpdateData(false);
}

// The heading is switched on before the update because SetDailyTaskItem can hide it but does not
// bring it back.
void CarQuestsView::OnShown() {
  if (dalyTitle) dalyTitle->SetActive(true);
  UpdateData(true);
  FixContentSize();
}

void CarQuestsView::UpdateAllData() {
  UpdateData(true);
  FixContentSize();
}

void CarQuestsView::GetDialyTaskData() {
  dailyTasksData.clear();
  for (const ModelTask& t : SavedRecords::Get().taskInfoList)
    if (t.IsGet != 1 && CarQuestItemView::IsDaily(t.TaskId)) dailyTasksData.push_back(t);
}

void CarQuestsView::GetTaskData() {
  tasksData.clear();
  for (const ModelTask& t : SavedRecords::Get().taskInfoList)
    if (t.IsGet != 1 && CarQuestItemView::IsAchievement(t.TaskId)) tasksData.push_back(t);
}

// Takes just the first unclaimed ranking achievement in list order, so the next one appears only
// after this one is claimed. The vector holds one entry or none.
void CarQuestsView::GetAhievementsData() {
  taskAvchievement.clear();
  for (const ModelTask& t : SavedRecords::Get().taskInfoList)
    if (t.IsGet != 1 && CarQuestItemView::IsRanking(t.TaskId)) {
      taskAvchievement.push_back(t);
      return;
    }
}

void CarQuestsView::UpdateData(bool isRefresh) {
  // Until the store is loaded, the list already in the saved records is used as it is.
  if (ManagerTask::store.IsLoaded()) SavedRecords::Get().taskInfoList = ManagerTask::GetTaskXmlData();
  GetDialyTaskData();
  GetTaskData();
  GetAhievementsData();
  SetDailyTaskItem(isRefresh);
  SetTaskItem(isRefresh);
  Restack();
}

// Returns null when the prefab can't be instantiated. Callers then leave the row out, and the
// differing counts make the next refresh rebuild the list.
CarQuestItemView* CarQuestsView::NewRow(const ModelTask& task) {
  engine::Node* n = engine::Resources::Instantiate("Prefabs/UI/CarQuestItem", Content, true);
  if (!n) return nullptr;
  n->localScale = glm::vec3(1);
  n->SetName("Quest" + task.TaskId);
  auto* item = n->GetComponent<CarQuestItemView>();
  item->claimed = [this] { UpdateAllData(); };
  item->InitData(task);
  return item;
}

namespace {
// Can run from inside a row's own claimed callback, so the nodes must outlive this call. The
// vector is cleared at once so that no later step touches a dropped row.
void Drop(std::vector<CarQuestItemView*>& rows) {
  for (CarQuestItemView* r : rows) {
    // Gone from the list at once; the node itself goes at the end of the frame.
    r->node()->SetActive(false);
    r->node()->Destroy();
  }
  rows.clear();
}
}  // namespace

// On a refresh with equal counts the rows are refilled in place; otherwise all are dropped and
// made anew. Four rows with three quests left after a claim, for example, are rebuilt as three.
void CarQuestsView::SetDailyTaskItem(bool isRefresh) {
  if (!Content) return;
  if (dalyTitle && dailyTasksData.empty()) dalyTitle->SetActive(false);
  if (isRefresh && dailyTasks.size() == dailyTasksData.size()) {
    for (size_t i = 0; i < dailyTasks.size(); ++i) dailyTasks[i]->InitData(dailyTasksData[i]);
    return;
  }
  Drop(dailyTasks);
  for (const ModelTask& t : dailyTasksData)
    if (CarQuestItemView* row = NewRow(t)) dailyTasks.push_back(row);
}

void CarQuestsView::SetTaskItem(bool isRefresh) {
  if (!Content) return;
  // Ordinary achievements come first and the ranking one last: five plus one match six rows, where
  // rows 0 to 4 take tasksData and the back row takes the ranking entry.
  if (isRefresh && tasks.size() == tasksData.size() + taskAvchievement.size()) {
    for (size_t i = 0; i < tasksData.size(); ++i) tasks[i]->InitData(tasksData[i]);
    if (!taskAvchievement.empty()) tasks.back()->InitData(taskAvchievement.front());
    return;
  }
  if (title) {
    title->SetActive(false);
    title->Destroy();
    title = nullptr;
  }
  Drop(tasks);
  title = engine::Resources::Instantiate("Prefabs/UI/Title", Content, true);
  if (title) {
    title->localScale = glm::vec3(1);
    title->SetName("title");
    if (auto* t = title->GetChild(1) ? title->GetChild(1)->GetComponent<engine::Text>() : nullptr)
      t->SetText(LocalText("ACHIEVEMENTS"));
  }
  for (const ModelTask& t : tasksData)
    if (CarQuestItemView* row = NewRow(t)) tasks.push_back(row);
  if (!taskAvchievement.empty())
    if (CarQuestItemView* row = NewRow(taskAvchievement.front())) tasks.push_back(row);
}

// Needed after every rebuild, since new rows join Content in order of creation. With two daily
// rows the indices are 0 for the daily heading, 1 and 2 for its rows, 3 for the achievements
// heading and 4 onwards for the rest. A hidden daily heading still takes index 0.
void CarQuestsView::Restack() {
  // Daily heading and rows first, then the achievements.
  int index = 0;
  if (dalyTitle) dalyTitle->SetSiblingIndex(index++);
  for (CarQuestItemView* r : dailyTasks) r->node()->SetSiblingIndex(index++);
  if (title) title->SetSiblingIndex(index++);
  for (CarQuestItemView* r : tasks) r->node()->SetSiblingIndex(index++);
  if (auto* scroll = Content ? Content->parent()->GetComponent<engine::ScrollList>() : nullptr) scroll->Layout();
}

void CarQuestsView::FixContentSize() {
  if (!Content) return;
  const int n = static_cast<int>(dailyTasks.size() + tasks.size());
  // More than three rows get two extra row heights: three rows give 3 * kRowHeight, four give 6 *
  // kRowHeight.
  Content->rect.sizeDelta.y = kRowHeight * static_cast<float>(n > 3 ? n + 2 : n);
}

}  // namespace game
