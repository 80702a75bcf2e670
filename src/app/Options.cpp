/*
 * Turns the command line into an Options value in one pass from left to right, where an option
 * with a value also consumes the next argument. Each value is checked as it is read, and the first
 * bad one ends the parse with a message and no result. Rules that join several options wait until
 * the pass is over, so the order of the arguments does not matter to them. A repeated option keeps
 * its last value.
 */
#include "app/Options.h"

#include <charconv>

namespace app {

const char* Options::Usage() {
  return "usage: tinyark [--headless] [--data-dir DIR] [--seed N] [--lang CODE] [--script FILE|-] [--screenshot FILE] [--screen WxH] [--service-url URL]\n"
         "       tinyark [--data-dir DIR] --export-save FILE | --import-save FILE\n"
         "       tinyark --headless --autoplay HOURS [--report DIR] [--ads all|none] [--data-dir DIR] [--seed N]\n"
         "  --headless         run without a window (scripted play, tests)\n"
         "  --data-dir DIR     where saves live (default $XDG_DATA_HOME/tinyark or ~/.local/share/tinyark)\n"
         "  --seed N           fix the random source\n"
         "  --lang CODE        language of the texts, e.g. en or zh-CN (default: the system language)\n"
         "  --script FILE|-    run driver commands from FILE or standard input\n"
         "  --screenshot FILE  write the first interactive frame as PNG\n"
         "  --screen WxH       screen shape, 9:16 (default) to 9:19.5, e.g. 1080x2340; with a window, its size\n"
         "  --service-url URL  address of the cross-promotion service (default: assets/services.txt)\n"
         "  --export-save FILE write every save of the data folder into one portable text file\n"
         "  --import-save FILE replace the saves by such a file (the old ones are kept aside)\n"
         "  --autoplay HOURS   a bot plays that many hours of game time (stops once every mist is cleared)\n"
         "  --report DIR       write the autoplay's pacing.md and pacing.png into DIR\n"
         "  --ads all|none     whether the autoplay watches the videos offered (default none)\n";
}

std::optional<Options> Options::Parse(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the argument after the option and moves `i` onto it, so that the loop's own step goes
    // past it. It accepts whatever comes next: `--data-dir --headless` makes `--headless` the
    // folder name.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return std::nullopt;
    } else if (a == "--lang") {
      if (!value(o.lang)) return std::nullopt;
    } else if (a == "--script") {
      if (!value(o.script)) return std::nullopt;
    } else if (a == "--service-url") {
      if (!value(o.serviceUrl)) return std::nullopt;
      // Searching backwards from position 0 can match only at the very start, which makes this a
      // prefix test.
      if (o.serviceUrl.rfind("http://", 0) != 0 && o.serviceUrl.rfind("https://", 0) != 0) {
        error = "--service-url needs an http:// or https:// address, not " + o.serviceUrl;
        return std::nullopt;
      }
    } else if (a == "--export-save") {
      if (!value(o.exportSave)) return std::nullopt;
    } else if (a == "--import-save") {
      if (!value(o.importSave)) return std::nullopt;
    } else if (a == "--autoplay") {
      std::string s;
      if (!value(s)) return std::nullopt;
      double h = 0;
      auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), h);
      // The pointer test refuses trailing text: "2h" parses as 2 but stops at the h. Written as
      // !(h > 0), the check also refuses "nan", for which every comparison is false; "inf" fails
      // the upper limit.
      if (ec != std::errc() || p != s.data() + s.size() || !(h > 0) || h > 1000) {
        error = "--autoplay needs a number of hours above 0 and at most 1000, not " + s;
        return std::nullopt;
      }
      o.autoplayHours = h;
    } else if (a == "--report") {
      if (!value(o.report)) return std::nullopt;
    } else if (a == "--ads") {
      std::string s;
      if (!value(s)) return std::nullopt;
      if (s != "all" && s != "none") {
        error = "--ads needs all or none, not " + s;
        return std::nullopt;
      }
      o.autoplayAds = s == "all";
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return std::nullopt;
    } else if (a == "--screen") {
      std::string s;
      if (!value(s)) return std::nullopt;
      const auto x = s.find('x');
      int w = 0, h = 0;
      // For "1080x2340" the x is at index 4: the width is read from the first four characters and
      // must end exactly there, the height from index 5 to the end. Without an x the whole text is
      // the range, which keeps the end pointer inside the string, and `ok` turns false before npos
      // is added to a pointer.
      auto [p1, e1] = std::from_chars(s.data(), s.data() + (x == std::string::npos ? s.size() : x), w);
      bool ok = x != std::string::npos && e1 == std::errc() && p1 == s.data() + x;
      if (ok) {
        auto [p2, e2] = std::from_chars(s.data() + x + 1, s.data() + s.size(), h);
        ok = e2 == std::errc() && p2 == s.data() + s.size();
      }
      // The signed parse lets a minus through, so negative sizes are refused here along with zero.
      if (!ok || w <= 0 || h <= 0 || w > 10000 || h > 10000) {
        error = "--screen needs WIDTHxHEIGHT in pixels, not " + s;
        return std::nullopt;
      }
      o.screenWidth = w;
      o.screenHeight = h;
    } else if (a == "--seed") {
      std::string s;
      if (!value(s)) return std::nullopt;
      uint32_t n = 0;
      auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
      // An unsigned parse accepts no sign, so "-1" fails, and 4294967296 is out of range for 32
      // bits.
      if (ec != std::errc() || p != s.data() + s.size()) {
        error = "--seed needs a whole number, not " + s;
        return std::nullopt;
      }
      o.seed = n;
    } else {
      error = "unknown option " + a;
      return std::nullopt;
    }
  }
  // Zero hours stands for no autoplay, which is unambiguous because the option itself refuses 0.
  // `--ads none` equals the default and so passes alone, while `--ads all` does not.
  if ((!o.report.empty() || o.autoplayAds) && o.autoplayHours == 0) {
    error = "--report and --ads go with --autoplay HOURS";
    return std::nullopt;
  }
  if (o.autoplayHours > 0) {
    if (!o.script.empty()) {
      error = "--autoplay and --script cannot go together";
      return std::nullopt;
    }
    // The bot plays on game time, without a window.
    o.headless = true;
  }
  // RunSaveTransfer looks at the export first and would ignore an import given beside it.
  if (!o.exportSave.empty() && !o.importSave.empty()) {
    error = "--export-save and --import-save cannot go together";
    return std::nullopt;
  }
  return o;
}

}  // namespace app
