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

  // Where a target lies in UI units (origin at the screen centre, y up).
  static std::optional<glm::vec2> Resolve(const std::string& target, std::string& error);

 private:
  void Frames(int n);
  bool Pointer(const std::vector<std::string>& args, std::string& error);
  // `store complete|cancel|fail|repeat|lapse`: answers or changes the purchase stand-in.
  bool Store(const std::vector<std::string>& args, std::string& error);
  App& app_;
  bool quit_ = false;
};

}  // namespace app
