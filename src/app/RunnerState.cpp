/*
 * Takes a snapshot of the runner challenge from the three objects that share its state: the
 * manager owns the course with rider and animals, the player holds the total and result, and the
 * start object holds level and target.
 */
#include "app/RunnerState.h"

#include "game/challenges/runner/Gamemanager.h"
#include "game/challenges/runner/RunnerSave.h"
#include "game/challenges/runner/mainplayer.h"
#include "game/challenges/runner/taptooostart.h"

namespace app {

using nlohmann::json;
namespace runner = game::runner;

namespace {

// The text names are what scripts compare against, so renaming an enum value need not change them.
const char* PhaseName(runner::RunnerCourse::Phase p) {
  switch (p) {
    case runner::RunnerCourse::Phase::Start: return "start";
    case runner::RunnerCourse::Phase::Out: return "out";
    case runner::RunnerCourse::Phase::Back: return "back";
    case runner::RunnerCourse::Phase::Home: return "home";
  }
  return "start";
}

}  // namespace

void AddRunnerState(json& j) {
  runner::Gamemanager* gm = runner::Gamemanager::Instance();
  runner::mainplayer* player = runner::mainplayer::Instance();
  runner::taptooostart* start = runner::taptooostart::Instance();
  // All three are dereferenced below, so if one is missing the whole field is null instead of half
  // filled.
  if (!gm || !player || !start) {
    j["runner"] = nullptr;
    return;
  }
  const runner::RunnerCourse& c = gm->course;
  json animals = json::array();
  // Caught animals stay in the list with their flag set, so its length is not the number still
  // free.
  for (const runner::MOvement& m : c.animals)
    animals.push_back({{"x", m.x}, {"z", m.z}, {"value", m.value}, {"caught", m.caught}, {"special", m.isspecial}});
  // Stays null for any result other than Won or Lost, which lets a script wait for a value to
  // appear.
  json result = nullptr;
  if (player->result() == runner::mainplayer::Result::Won) result = "won";
  if (player->result() == runner::mainplayer::Result::Lost) result = "lost";
  j["runner"] = {{"level", start->level},
                 {"target", start->target},
                 {"length", c.distance},
                 {"phase", PhaseName(c.phase)},
                 {"riderX", c.x},
                 {"riderZ", c.z},
                 {"animals", animals},
                 {"caught", c.caught},
                 {"cap", c.cap},
                 {"total", player->value},
                 {"multiple", player->mul},
                 {"result", result},
                 {"diamonds", player->diamonds}};
}

}  // namespace app
