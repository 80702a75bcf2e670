#pragma once
#include <glm/glm.hpp>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace app {

class App;

// Plays a script of commands through the same pointer path a player uses.
// An unknown command or target, or a malformed number, stops the run with status 2.
class ScriptDriver {
 public:
  explicit ScriptDriver(App& app) : app_(app) {}
  // 0 after the last line or `quit`; 2 on a bad line.
  int Run(std::istream& in);
  // One command; false (with `error` set) when the line is bad.
  bool Execute(const std::string& line, std::string& error);
  bool quit() const { return quit_; }

  // The longest `wait` (a game day of frames) and `clock` step (ten years) a script may ask.
  static constexpr double kMaxWaitSeconds = 86400;
  static constexpr double kMaxClockStep = 10.0 * 365 * 86400;
  static constexpr int kMaxEvents = 1000;
  static constexpr double kMaxNetworkWait = 10;
  // `frames` is bounded like `wait`: a game day of frames.
  static constexpr int kMaxFrames = 86400 * 60;

  // Where a target lies in UI units (origin at the screen centre, y up).
  static std::optional<glm::vec2> Resolve(const std::string& target, std::string& error);
  // `cell:R,C`: a pot of the capture game, refused as not visible outside its scene.
  static std::optional<glm::vec2> ResolveCell(const std::string& target, std::string& error);

 private:
  using Args = std::vector<std::string>;
  // One driver command: its name, how many words follow it (-1: the handler checks), its handler.
  struct Command {
    const char* name;
    int words;
    bool (ScriptDriver::*run)(const Args& args, std::string& error);
  };
  static const std::vector<Command>& Commands();

  void Frames(int n);
  // press, down, up, move (a pointer that is down), drag.
  bool Pointer(const Args& args, std::string& error);
  bool Wait(const Args& args, std::string& error);
  bool RunFrames(const Args& args, std::string& error);
  bool ClockStep(const Args& args, std::string& error);
  bool PauseResume(const Args& args, std::string& error);
  // `ad complete|skip|ready on|off`: answers or prepares the ad stand-in.
  bool Ad(const Args& args, std::string& error);
  // `services signin NAME|signout|rank N`: the game-services stand-in.
  bool Services(const Args& args, std::string& error);
  // `store complete|cancel|fail|repeat|lapse`: answers or changes the purchase stand-in.
  bool Store(const Args& args, std::string& error);
  bool Pref(const Args& args, std::string& error);
  bool PrefSet(const Args& args, std::string& error);
  // state, texts, nodes: one JSON line each.
  bool Report(const Args& args, std::string& error);
  bool Screenshot(const Args& args, std::string& error);
  bool Quit(const Args& args, std::string& error);
  // `events N`: the last N receipts of the event receivers as one JSON line.
  bool Events(const Args& args, std::string& error);
  // `network`: waits (at most kMaxNetworkWait of real time) until every HTTP request answered.
  bool Network(const Args& args, std::string& error);

  App& app_;
  std::string line_;  // the line being run, comment removed
  bool quit_ = false;
};

}  // namespace app
