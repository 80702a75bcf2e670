/*
 * Keeps the quest data and the row views for it in separate lists, with daily tasks held apart
 * from the other tasks in both, while achievements have a data list but no row list of their own.
 */
#pragma once
#include <vector>

#include "game/state/ModelTask.h"
#include "game/windows/HudWindow.h"

namespace engine {
class Node;
}

namespace game {

class CarQuestItemView;

// The quest window: today's quests, the achievements and the first unclaimed ranking goal.
class CarQuestsView : public HudWindow {
 public:
  engine::Node* Content = nullptr;
  // Both row lists hold plain pointers to a type that is only forward-declared here, so code that
  // uses a row needs its full header.
  std::vector<CarQuestItemView*> dailyTasks;
  std::vector<CarQuestItemView*> tasks;
  std::vector<ModelTask> dailyTasksData;
  std::vector<ModelTask> tasksData;
  std::vector<ModelTask> taskAvchievement;
  engine::Node* dalyTitle = nullptr;
  engine::Node* title = nullptr;
  static constexpr float kRowHeight = 165;

  static engine::Node* Build(engine::Node* layer);

  void Awake() override;
  void UpdateData(bool isRefresh);
  void UpdateAllData();
  void FixContentSize();
  void GetDialyTaskData();
  void GetTaskData();
  void GetAhievementsData();
  void SetDailyTaskItem(bool isRefresh);
  void SetTaskItem(bool isRefresh);

 protected:
  void OnShown() override;

 private:
  CarQuestItemView* NewRow(const ModelTask& task);
  void Restack();
  bool built_ = false;
};

}  // namespace game
