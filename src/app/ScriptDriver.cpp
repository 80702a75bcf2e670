/*
 * Plays a script against the running app: Run reads one line at a time, Execute strips the
 * comment, splits the rest into words and looks the first one up in the Commands table, and the
 * handler found there does the work. A handler that returns false leaves its reason in `error`,
 * which ends the run. Pointer targets pass through Resolve into UI units and are queued on the
 * engine's input, and game frames advance only through Frames, so a queued event is followed by a
 * frame that can take it up. Replies go to standard output, warnings and errors to standard error.
 * `line_` keeps the raw line for PrefSet, and `quit_` tells Run to stop.
 */
#include "app/ScriptDriver.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/App.h"
#include "app/StateReport.h"
#include "engine/Camera.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/PreferenceStore.h"
#include "game/challenges/capture/HexGrid.h"
#include "game/challenges/capture/Item.h"
#include "platform/AdNetwork.h"
#include "platform/GameServices.h"
#include "platform/Http.h"
#include "platform/PurchaseStore.h"
#include "platform/Tracking.h"

namespace app {

namespace {

// Runs of blanks collapse and a blank line gives an empty vector. The original spacing is lost,
// which is why PrefSet goes back to `line_` for its text.
std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream s(line);
  std::string w;
  while (s >> w) out.push_back(w);
  return out;
}

// std::from_chars accepts no leading plus, so one is removed first. The whole text must be used
// up: "12x" fails although `out` already holds 12, so callers must not use `out` after false.
template <class T>
bool ParseNumber(std::string_view s, T& out) {
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && !s.empty();
}

// A UI node's rectangle is already in UI units, while a world node is projected through the main
// camera first. A missing node and a missing camera both give nullopt; Resolve tells the cases
// apart.
std::optional<glm::vec2> NodePoint(const std::string& name) {
  engine::Node* n = engine::Engine::Instance().Find(name);
  if (!n) return std::nullopt;
  if (n->isUI()) return n->WorldRect().Center();
  engine::Camera* cam = engine::Camera::Main();
  if (!cam) return std::nullopt;
  const glm::vec3 s = cam->WorldToScreenPoint(n->WorldPosition());
  return engine::Camera::ScreenToUI({s.x, s.y});
}

// Any node of that name, active or not, in any loaded scene.
engine::Node* FindAnywhere(const std::string& name) {
  for (engine::Scene* sc : engine::Engine::Instance().scenes())
    if (engine::Node* n = sc->root()->FindDeep(name)) return n;
  return nullptr;
}

// Finite, not negative and at most `max`.
bool ParseSeconds(std::string_view s, double max, double& out) {
  // std::from_chars also reads "inf" and "nan" as numbers; neither gets through here.
  return ParseNumber(s, out) && std::isfinite(out) && out >= 0 && out <= max;
}

}  // namespace

// The order of the tests matters: "cell:1,2" holds a comma and would otherwise be read as a
// malformed point. Whatever matches no special form is taken as a node name.
std::optional<glm::vec2> ScriptDriver::Resolve(const std::string& target, std::string& error) {
  if (target.rfind("cell:", 0) == 0) return ResolveCell(target, error);
  if (auto comma = target.find(','); comma != std::string::npos) {
    // On a canvas 1000 wide and 2000 high, "0,0" becomes (-500, 1000) and "500,1000" becomes the
    // centre (0, 0). Points return from here directly, without the visibility checks made for
    // named nodes.
    float x = 0, y = 0;
    if (!ParseNumber(std::string_view(target).substr(0, comma), x) ||
        !ParseNumber(std::string_view(target).substr(comma + 1), y)) {
      error = "malformed point " + target;
      return std::nullopt;
    }
    // Canvas pixels from the top left, as on a screenshot.
    return glm::vec2(x - engine::kCanvasWidth / 2, engine::CanvasHeight() / 2 - y);
  }
  std::string name = target;
  // "slot:3" looks for the node "Block3", and "bin" for the node "recycle".
  if (target.rfind("slot:", 0) == 0) {
    int n = 0;
    if (!ParseNumber(std::string_view(target).substr(5), n)) {
      error = "malformed slot " + target;
      return std::nullopt;
    }
    name = "Block" + std::to_string(n);
  } else if (target == "bin") {
    name = "recycle";
  }
  auto p = NodePoint(name);
  if (!p) {
    // No point was found: if some loaded scene still holds a node of that name, it exists but
    // cannot be shown, otherwise the name itself is wrong.
    error = (FindAnywhere(name) ? "not visible " : "unknown target ") + target;
    return std::nullopt;
  }
  // What lies outside the canvas cannot be seen, so it cannot be touched either.
  if (std::abs(p->x) > engine::kCanvasWidth / 2 || std::abs(p->y) > engine::CanvasHeight() / 2) {
    error = "not visible " + target;
    return std::nullopt;
  }
  return p;
}

// Expects the "cell:" prefix to have been checked by the caller, since substr(5) throws on a
// shorter string. "cell:2,3" gives row 2 and column 3, which must lie inside the grid before any
// node is looked up.
std::optional<glm::vec2> ScriptDriver::ResolveCell(const std::string& target, std::string& error) {
  // cell:R,C is the capture game's pot at row R, column C.
  const std::string_view rc = std::string_view(target).substr(5);
  const size_t comma = rc.find(',');
  int row = -1, col = -1;
  if (comma == std::string_view::npos || !ParseNumber(rc.substr(0, comma), row) ||
      !ParseNumber(rc.substr(comma + 1), col) || !game::HexGrid::Inside(row, col)) {
    error = "malformed cell " + target;
    return std::nullopt;
  }
  std::string inner;
  // The pot's node name goes back through Resolve as an ordinary target. Its own message is
  // dropped, because the row and column are already known to be valid and the script should see
  // the target it wrote.
  auto p = Resolve(game::Item::NodeName(row, col), inner);
  if (!p) error = "not visible " + target;
  return p;
}

// Stops early once the engine has been asked to quit; zero or a negative count runs nothing.
void ScriptDriver::Frames(int n) {
  for (int i = 0; i < n && !engine::Engine::Instance().quitRequested(); ++i) app_.Frame();
}

// Checks its own argument count because drag takes two targets and the other commands one. Each
// queued event gets a frame of its own, so the game sees press, moves and release one after
// another rather than all at once.
bool ScriptDriver::Pointer(const Args& a, std::string& error) {
  auto& input = engine::Engine::Instance().input();
  using K = engine::Input::Kind;
  const std::string& cmd = a[0];
  if (cmd == "drag") {
    // The comma operator sets `error` and then yields false; the other handlers use the same form.
    if (a.size() != 3) return error = "drag needs two targets", false;
    auto from = Resolve(a[1], error);
    if (!from) return false;
    input.Queue(K::Down, *from);
    Frames(1);
    // The target may move while dragging (a slot's animal lifts); look it up after the press.
    auto to = Resolve(a[2], error);
    if (!to) {
      // The press has already reached the game, so it is released where it began. Otherwise the
      // pointer would stay down for a caller of Execute that carries on after the failure.
      input.Queue(K::Up, *from);
      Frames(1);
      return false;
    }
    // The steps run from 1/8 to 8/8 of the way, so the last move lands exactly on the target: from
    // x 0 to x 80 they are 10, 20 and so on up to 80. With press and release, a drag takes ten
    // frames.
    constexpr int kSteps = 8;
    for (int i = 1; i <= kSteps; ++i) {
      input.Queue(K::Move, glm::mix(*from, *to, static_cast<float>(i) / kSteps));
      Frames(1);
    }
    input.Queue(K::Up, *to);
    Frames(1);
    return true;
  }
  if (a.size() != 2) return error = cmd + " needs one target", false;
  // A move sends neither press nor release, so an earlier `down` must still be holding the
  // pointer.
  if (cmd == "move" && !input.pointerDown()) return error = "move needs a pointer that is down", false;
  auto p = Resolve(a[1], error);
  if (!p) return false;
  if (cmd == "move") {
    input.Queue(K::Move, *p);
    Frames(1);
  }
  // `press` passes through both this block and the next, taking two frames at one point resolved
  // beforehand; `down` and `up` take one block each.
  if (cmd == "press" || cmd == "down") {
    input.Queue(K::Down, *p);
    Frames(1);
  }
  if (cmd == "press" || cmd == "up") {
    input.Queue(K::Up, *p);
    Frames(1);
  }
  return true;
}

bool ScriptDriver::Wait(const Args& a, std::string& error) {
  double s = 0;
  if (!ParseSeconds(a[1], kMaxWaitSeconds, s))
    return error = "seconds must be a number from 0 to " + std::to_string(int(kMaxWaitSeconds)) + ", not " + a[1], false;
  // Time is counted at 60 frames a second and rounded up, so 0.5 runs 30 frames and 0.01 runs one.
  // The small subtraction keeps a rounding error just above a whole number from adding a frame.
  // The longest wait gives 5184000 frames, which fits an int.
  Frames(static_cast<int>(std::ceil(s * 60.0 - 1e-6)));
  return true;
}

bool ScriptDriver::RunFrames(const Args& a, std::string& error) {
  int n = 0;
  if (!ParseNumber(a[1], n) || n < 0 || n > kMaxFrames)
    return error = "frame count must be a whole number from 0 to " + std::to_string(kMaxFrames) + ", not " + a[1], false;
  Frames(n);
  return true;
}

// The plus sign is tested on the raw word because ParseNumber would drop it: "+60" is accepted and
// "60" refused. The first step freezes the clock at the present time, and later steps add to it.
// No frame is run here, so the game can react from the next command that runs one.
bool ScriptDriver::ClockStep(const Args& a, std::string& error) {
  double s = 0;
  if (a[1].empty() || a[1][0] != '+' || !ParseSeconds(a[1], kMaxClockStep, s))
    return error = "clock step must be +S with S from 0 to " + std::to_string(int64_t(kMaxClockStep)) + ", not " + a[1], false;
  if (!engine::Clock::IsManual()) engine::Clock::SetManual(engine::Clock::Now());
  engine::Clock::Advance(s);
  return true;
}

bool ScriptDriver::PauseResume(const Args& a, std::string&) {
  engine::Engine::Instance().SetPaused(a[0] == "pause");
  return true;
}

// With no ad showing, `complete` and `skip` print a warning but still run a frame and succeed, so
// the script goes on. `ready` sets the override and runs no frame.
bool ScriptDriver::Ad(const Args& a, std::string& error) {
  if (a.size() < 2) return error = "ad needs complete, skip or ready on|off", false;
  if (a[1] == "complete" || a[1] == "skip") {
    if (a.size() != 2) return error = "ad " + a[1] + " takes no argument", false;
    // Either network may have the ad up; answer the one that does.
    if (auto* ads = platform::AdNetwork::Showing())
      ads->Finish(a[1] == "complete" ? platform::AdNetwork::Outcome::Completed : platform::AdNetwork::Outcome::Skipped);
    else
      std::fprintf(stderr, "warning: no ad is showing\n");
    Frames(1);
    return true;
  }
  if (a[1] == "ready") {
    if (a.size() != 3 || (a[2] != "on" && a[2] != "off")) return error = "ad ready expected on or off", false;
    platform::AdNetwork::Instance().SetReadyOverride(a[2] == "on");
    return true;
  }
  return error = "unknown ad command " + a[1], false;
}

// The word count is tested together with the subcommand, so a wrong count, an unknown word and a
// malformed rank all end in the same usage message. A name is a single word: "signin Ann Lee" is
// refused.
bool ScriptDriver::Services(const Args& a, std::string& error) {
  // The game-services stand-in: who is signed in and what the leaderboard reports.
  using GS = platform::GameServices;
  if (a.size() == 3 && a[1] == "signin") {
    GS::SignIn({a[2], "local-" + a[2], "ui/profile", 96, 96});
    return true;
  }
  if (a.size() == 2 && a[1] == "signout") {
    GS::SignOut();
    return true;
  }
  int rank = 0;
  if (a.size() == 3 && a[1] == "rank" && ParseNumber(a[2], rank)) {
    GS::SetRank("PointsRank", rank);
    return true;
  }
  return error = "services needs signin NAME, signout or rank N", false;
}

// A missing key prints "null", just as a stored string "null" would. The last branch takes
// whatever is neither int nor float as a string; std::get would throw if the variant held yet
// another type.
bool ScriptDriver::Pref(const Args& a, std::string&) {
  const auto* v = engine::PlayerPrefs::Store().Find(a[1]);
  if (!v) std::cout << "null\n";
  else if (auto* i = std::get_if<int32_t>(v)) std::cout << *i << "\n";
  else if (auto* f = std::get_if<float>(v)) std::cout << *f << "\n";
  else std::cout << std::get<std::string>(*v) << "\n";
  std::cout.flush();
  return true;
}

bool ScriptDriver::PrefSet(const Args& a, std::string& error) {
  if (a.size() < 4) return error = "pref-set needs KEY int|float|string VALUE", false;
  const std::string& key = a[1];
  const std::string& kind = a[2];
  // A string is exempt from the limit because its value may hold several words.
  if (kind != "string" && a.size() > 4) return error = "pref-set " + kind + ": too many values", false;
  if (kind == "int") {
    int32_t v = 0;
    if (!ParseNumber(a[3], v)) return error = "malformed int " + a[3], false;
    engine::PlayerPrefs::SetInt(key, v);
  } else if (kind == "float") {
    float v = 0;
    if (!ParseNumber(a[3], v) || !std::isfinite(v)) return error = "malformed float " + a[3], false;
    engine::PlayerPrefs::SetFloat(key, v);
  } else if (kind == "string") {
    // The value is the rest of the line, spaces included.
    auto pos = line_.find(kind, line_.find(key) + key.size()) + kind.size();
    // The size check above guarantees a word after the kind, so the search finds one. "pref-set
    // name string Ann  Lee" stores "Ann  Lee" with both inner blanks. Trailing blanks go, and so
    // does the carriage return of a script with Windows line ends.
    std::string v = line_.substr(line_.find_first_not_of(" \t", pos));
    v.erase(v.find_last_not_of(" \t\r") + 1);
    engine::PlayerPrefs::SetString(key, v);
  } else {
    return error = "unknown pref kind " + kind, false;
  }
  // Reached only after a value was set, since each refusal returns earlier.
  engine::PlayerPrefs::Save();
  return true;
}

bool ScriptDriver::Report(const Args& a, std::string&) {
  const std::string& cmd = a[0];
  std::cout << (cmd == "state" ? StateReport::State() : cmd == "texts" ? StateReport::Texts() : StateReport::Nodes()) << "\n";
  std::cout.flush();
  return true;
}

// Draws first, so the picture shows the present state without advancing the game by a frame.
bool ScriptDriver::Screenshot(const Args& a, std::string& error) {
  engine::Backend* r = app_.Renderer();
  if (!r) return error = "screenshot needs a renderer and none could be made", false;
  r->Draw(engine::Engine::Instance());
  if (!r->Screenshot(a[1])) return error = "could not write " + a[1], false;
  return true;
}

// Sets the flag only; Run tests it before reading another line and then returns 0.
bool ScriptDriver::Quit(const Args&, std::string&) {
  quit_ = true;
  return true;
}

bool ScriptDriver::Events(const Args& a, std::string& error) {
  int n = 0;
  if (!ParseNumber(a[1], n) || n < 1 || n > kMaxEvents)
    return error = "events needs a count from 1 to " + std::to_string(kMaxEvents) + ", not " + a[1], false;
  nlohmann::json list = nlohmann::json::array();
  for (const auto& e : platform::Tracking::Instance().Last(static_cast<size_t>(n)))
    list.push_back({{"name", e.name}, {"value", e.value}, {"time", e.time}, {"to", e.to}});
  // With the replace handler, bytes that are not UTF-8 are substituted; by default dump would
  // throw on them.
  std::cout << nlohmann::json{{"events", list}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
  std::cout.flush();
  return true;
}

bool ScriptDriver::Network(const Args&, std::string&) {
  // A frame to send what is due, then the answers arrive on worker threads while the game's time
  // stands still, and one more frame acts on them.
  Frames(1);
  // Running out of time is a warning, not a failure, and the second frame runs either way.
  if (!platform::Http::Instance().WaitAll(kMaxNetworkWait)) std::fprintf(stderr, "warning: requests still waiting\n");
  Frames(1);
  return true;
}

// Handlers with a count of 1 read a[1] without checking, so changing such an entry to -1 needs a
// check added in the handler.
const std::vector<ScriptDriver::Command>& ScriptDriver::Commands() {
  // words: -1 when the handler checks its own arguments, else the exact count after the name.
  static const std::vector<Command> table = {
      {"press", -1, &ScriptDriver::Pointer},    {"down", -1, &ScriptDriver::Pointer},
      {"up", -1, &ScriptDriver::Pointer},       {"drag", -1, &ScriptDriver::Pointer},
      {"move", -1, &ScriptDriver::Pointer},     {"wait", 1, &ScriptDriver::Wait},
      {"frames", 1, &ScriptDriver::RunFrames},  {"clock", 1, &ScriptDriver::ClockStep},
      {"pause", 0, &ScriptDriver::PauseResume}, {"resume", 0, &ScriptDriver::PauseResume},
      {"ad", -1, &ScriptDriver::Ad},            {"services", -1, &ScriptDriver::Services},
      {"store", -1, &ScriptDriver::Store},      {"pref", 1, &ScriptDriver::Pref},
      {"pref-set", -1, &ScriptDriver::PrefSet}, {"state", 0, &ScriptDriver::Report},
      {"texts", 0, &ScriptDriver::Report},      {"nodes", 0, &ScriptDriver::Report},
      {"screenshot", 1, &ScriptDriver::Screenshot}, {"quit", 0, &ScriptDriver::Quit},
      {"events", 1, &ScriptDriver::Events},     {"network", 0, &ScriptDriver::Network},
  };
  return table;
}

// Everything from the first '#' on is dropped, even inside a value. A blank or comment-only line
// succeeds and does nothing.
bool ScriptDriver::Execute(const std::string& raw, std::string& error) {
  line_ = raw.substr(0, raw.find('#'));
  const Args a = Split(line_);
  if (a.empty()) return true;
  const std::string& cmd = a[0];
  for (const Command& c : Commands()) {
    if (cmd != c.name) continue;
    // The list includes the command itself: `wait 2` has two words for a count of 1.
    if (c.words >= 0 && a.size() != size_t(c.words) + 1)
      return error = cmd + " needs " + std::to_string(c.words) + " argument" + (c.words == 1 ? "" : "s"), false;
    return (this->*c.run)(a, error);
  }
  error = "unknown command " + cmd;
  return false;
}

bool ScriptDriver::Store(const Args& a, std::string& error) {
  using S = platform::PurchaseStore;
  S& store = S::Instance();
  const std::string sub = a.size() > 1 ? a[1] : "";
  // The product name may hold spaces ("Gold Membership").
  std::string product;
  // Joins the remaining words with single spaces, so "store lapse Gold Membership" names one
  // product.
  for (size_t i = 2; i < a.size(); ++i) product += (product.empty() ? "" : " ") + a[i];
  // With a product, `complete` delivers it directly once it is known to exist; without one, it
  // answers the purchase that is waiting.
  if (sub == "complete" && !product.empty()) {
    if (!store.Find(product)) return error = "unknown product " + product, false;
    store.Deliver(product);
  } else if ((sub == "complete" || sub == "cancel" || sub == "fail") && product.empty()) {
    const S::Answer answer = sub == "complete" ? S::Answer::Completed : sub == "cancel" ? S::Answer::Cancelled : S::Answer::Failed;
    if (!store.Respond(answer)) std::fprintf(stderr, "warning: no purchase is waiting\n");
  } else if (sub == "repeat" && product.empty()) {
    if (!store.Repeat()) std::fprintf(stderr, "warning: no purchase was completed\n");
  } else if (sub == "lapse") {
    // Returns at once, as no answer is on its way that frames would have to bring.
    store.Lapse(product.empty() ? "Gold Membership" : product);
    return true;
  } else {
    return error = "store needs complete [PRODUCT], cancel, fail, repeat or lapse [PRODUCT]", false;
  }
  // The answer arrives a short while later; let it.
  Frames(static_cast<int>(std::ceil(store.answerSeconds * 60.0f)) + 1);
  return true;
}

// Blank and comment lines are counted too, so the number in the message matches the script. The
// quit tests come before getline, so no further line is taken from the stream after a quit.
int ScriptDriver::Run(std::istream& in) {
  std::string line;
  int n = 0;
  while (!quit_ && !engine::Engine::Instance().quitRequested() && std::getline(in, line)) {
    ++n;
    std::string error;
    if (!Execute(line, error)) {
      std::fprintf(stderr, "error: line %d: %s\n", n, error.c_str());
      return 2;
    }
  }
  return 0;
}

}  // namespace app
