/*
 * Keeps one run's measurements, answers questions about them and stores them as a tab-separated
 * text file. Save and Load share a format without field names: the first word of a line tells its
 * kind and the position tells the field, so the two must be changed together. When and Longest
 * only read the lists in memory, and work the same on a fresh run and a loaded one.
 */
#include "app/autoplay/PacingRun.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace app {

// Returns the first match in list order, so events must be stored by rising time. With animal
// levels 4 at 100 s and 6 at 160 s, asking for 5 gives 160. An `era` of 0 matches any era.
std::optional<double> PacingRun::When(const std::string& kind, int value, int era) const {
  for (const Event& e : events)
    if (e.kind == kind && e.value >= value && (era == 0 || e.era == era)) return e.t;
  return std::nullopt;
}

std::vector<PacingRun::Wait> PacingRun::Longest(size_t n) const {
  std::vector<Wait> w = waits;
  // Sorts a copy, so the run keeps its waits in their own order. Waits of equal length may come
  // out in any order.
  std::sort(w.begin(), w.end(), [](const Wait& a, const Wait& b) { return a.length > b.length; });
  // Without the test, resize would pad a short list with empty waits.
  if (w.size() > n) w.resize(n);
  return w;
}

// One record a line, tab-separated: "run" with the figures, then "event", "sample" and "wait".
bool PacingRun::Save(const std::filesystem::path& file) const {
  std::ofstream out(file);
  // The default of six digits would turn 123456.7 into 123457.
  out.precision(10);
  out << "run\t" << ads << '\t' << seed << '\t' << hours << '\t' << playSeconds << '\t' << finished << '\t'
      << wallSeconds << '\t' << peakKb << '\t' << adsWatched << '\t' << adsDeclined << '\t' << offlineReturns << '\t'
      << offlineSeconds << '\t' << purchases << '\t' << merges << '\t' << sold << '\t' << upgrades << '\t' << challengesLeft << '\n';
  for (const Event& e : events) out << "event\t" << e.t << '\t' << e.kind << '\t' << e.value << '\t' << e.era << '\n';
  for (const Sample& s : samples)
    out << "sample\t" << s.t << '\t' << s.coins << '\t' << s.income << '\t' << s.animal << '\t' << s.level << '\t' << s.era
        << '\t' << s.mists << '\n';
  for (const Wait& w : waits) out << "wait\t" << w.start << '\t' << w.length << '\t' << w.reason << '\n';
  return static_cast<bool>(out);
}

std::optional<PacingRun> PacingRun::Load(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return std::nullopt;
  PacingRun r;
  bool head = false;
  for (std::string line; std::getline(in, line);) {
    std::istringstream s(line);
    std::string kind;
    std::getline(s, kind, '\t');
    if (kind == "run") {
      std::getline(s, r.ads, '\t');
      s >> r.seed >> r.hours >> r.playSeconds >> r.finished >> r.wallSeconds >> r.peakKb >> r.adsWatched >> r.adsDeclined >>
          r.offlineReturns >> r.offlineSeconds >> r.purchases >> r.merges >> r.sold;
      // Taken before the last two figures are read, so a line that ends here still counts as valid
      // and leaves them at 0.
      head = static_cast<bool>(s);
      s >> r.upgrades >> r.challengesLeft;  // missing from older files
    } else if (kind == "event") {
      Event e;
      s >> e.t;
      // Skips the tab left after the number; otherwise getline would stop at it and return an
      // empty kind.
      s.ignore();
      std::getline(s, e.kind, '\t');
      s >> e.value >> e.era;
      // A line whose fields do not all parse is dropped and reading goes on.
      if (s) r.events.push_back(e);
    } else if (kind == "sample") {
      Sample x;
      s >> x.t >> x.coins >> x.income >> x.animal >> x.level >> x.era >> x.mists;
      if (s) r.samples.push_back(x);
    } else if (kind == "wait") {
      Wait w;
      s >> w.start >> w.length;
      s.ignore();
      // The reason is the last field and runs to the end of the line, so it may hold spaces.
      std::getline(s, w.reason);
      r.waits.push_back(w);
    }
  }
  // Without a readable "run" line the other records are not returned either.
  if (!head) return std::nullopt;
  return r;
}

}  // namespace app
