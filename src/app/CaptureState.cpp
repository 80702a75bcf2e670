/*
 * Reads the live capture game and writes a snapshot of it under `capture`, changing nothing in the
 * game itself.
 */
#include "app/CaptureState.h"

#include "game/challenges/capture/GameController.h"

namespace app {

using nlohmann::json;

namespace {
const char* ResultName(game::CaptureBoard::Result r) {
  switch (r) {
    case game::CaptureBoard::Result::Start: return "start";
    case game::CaptureBoard::Result::Playing: return "playing";
    case game::CaptureBoard::Result::Won: return "won";
    case game::CaptureBoard::Result::Lost: return "lost";
  }
  // Reached only by a value outside the enum, since every named result returns from the switch.
  return "start";
}
}  // namespace

void AddCaptureState(json& j) {
  const game::GameController* gc = game::GameController::Instance();
  if (!gc) {
    j["capture"] = nullptr;
    return;
  }
  const game::CaptureBoard& b = gc->board();
  // Until the board has started, the animal's cell is not reported: the map shows no 'A' and
  // `animal` is null.
  const bool shown = b.started();
  json cells = json::array();
  // One string per row, top index first. The animal test comes before the open test, so its own
  // cell reads 'A' whatever IsOpen says.
  for (int r = 0; r < game::HexGrid::kRows; ++r) {
    std::string row;
    for (int c = 0; c < game::HexGrid::kCols; ++c)
      row += shown && b.animal() == game::Cell{r, c} ? 'A' : b.IsOpen({r, c}) ? '.' : '#';
    cells.push_back(row);
  }
  game::BigNumber coins = gc->coins();
  j["capture"] = {{"level", gc->captureLevel},
                  {"cells", cells},
                  {"animal", shown ? json{b.animal().row, b.animal().col} : json(nullptr)},
                  {"result", ResultName(b.result())},
                  {"steps", b.costStep()},
                  {"moving", gc->moving()},
                  {"coins", {{"m", coins.number}, {"u", coins.units}, {"text", coins.ToString()}}}};
}

}  // namespace app
