#include "app/Options.h"

#include <charconv>

namespace app {

const char* Options::Usage() {
  return "usage: tinyark [--headless] [--data-dir DIR] [--seed N] [--lang CODE] [--script FILE|-] [--screenshot FILE] [--screen WxH] [--service-url URL]\n"
         "  --headless         run without a window (scripted play, tests)\n"
         "  --data-dir DIR     where saves live (default $XDG_DATA_HOME/tinyark or ~/.local/share/tinyark)\n"
         "  --seed N           fix the random source\n"
         "  --lang CODE        language of the texts, e.g. en or zh-CN (default: the system language)\n"
         "  --script FILE|-    run driver commands from FILE or standard input\n"
         "  --screenshot FILE  write the first interactive frame as PNG\n"
         "  --screen WxH       shape of the headless screen, 9:16 (default) to 9:19.5, e.g. 1080x2340\n"
         "  --service-url URL  address of the cross-promotion service (default: assets/services.txt)\n";
}

std::optional<Options> Options::Parse(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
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
      if (o.serviceUrl.rfind("http://", 0) != 0 && o.serviceUrl.rfind("https://", 0) != 0) {
        error = "--service-url needs an http:// or https:// address, not " + o.serviceUrl;
        return std::nullopt;
      }
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return std::nullopt;
    } else if (a == "--screen") {
      std::string s;
      if (!value(s)) return std::nullopt;
      const auto x = s.find('x');
      int w = 0, h = 0;
      auto [p1, e1] = std::from_chars(s.data(), s.data() + (x == std::string::npos ? s.size() : x), w);
      bool ok = x != std::string::npos && e1 == std::errc() && p1 == s.data() + x;
      if (ok) {
        auto [p2, e2] = std::from_chars(s.data() + x + 1, s.data() + s.size(), h);
        ok = e2 == std::errc() && p2 == s.data() + s.size();
      }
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
  return o;
}

}  // namespace app
