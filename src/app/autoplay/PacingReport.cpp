/*
 * Turns measured runs into a Markdown page and puts it in a folder with the raw figures and a
 * plot. Write drives it: it saves the current run first, loads the run of the other ad policy if
 * its file is there, then passes the same list to Markdown and to PacingPlot::Write, so text and
 * picture show the same runs. Markdown starts with a table of one column per run and then gives
 * each run its own sections. The small helpers format play times and log10 amounts for the cells.
 */
#include "app/autoplay/PacingReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/autoplay/PacingPlot.h"

namespace app {

namespace {

// The unit follows the size, so that a cell keeps a few useful digits: 90 gives "90 s", 5400 gives
// "90.0 min" and 9000 gives "2.50 h". A goal that was not reached arrives as an empty optional and
// becomes a dash.
std::string Time(std::optional<double> t) {
  if (!t) return "—";
  char buf[32];
  if (*t < 120) std::snprintf(buf, sizeof buf, "%.0f s", *t);
  else if (*t < 7200) std::snprintf(buf, sizeof buf, "%.1f min", *t / 60);
  else std::snprintf(buf, sizeof buf, "%.2f h", *t / 3600);
  return buf;
}

// Takes log10 of an amount, not the amount. Anything below zero, including the minus infinity that
// stands for no money, prints as "0". From 6 up the whole part becomes the exponent and the rest
// the mantissa: 7.5 gives 10^0.5 and 7, so "3.16e7". Below that the plain number is printed, so 5
// gives "100000".
std::string Log10Money(double l) {
  if (l < 0) return "0";
  char buf[32];
  if (l < 6) std::snprintf(buf, sizeof buf, "%.0f", std::pow(10.0, l));
  else std::snprintf(buf, sizeof buf, "%.2fe%d", std::pow(10.0, l - std::floor(l)), static_cast<int>(std::floor(l)));
  return buf;
}

// Seconds of play without a new goal in the stretches of 30 minutes or more, and their share.
double LongStretches(const PacingRun& r) {
  double s = 0;
  // A wait of exactly 1800 seconds counts, and its whole length is added, not just the part beyond
  // the limit.
  for (const auto& w : r.waits)
    if (w.length >= 1800) s += w.length;
  return s;
}

}  // namespace

// The text is built in memory and nothing is read or written here. The picture link is relative,
// so the page has to stay in the same folder as pacing.png.
std::string PacingReport::Markdown(const std::vector<PacingRun>& runs) {
  std::ostringstream md;
  md << "# Pacing measured by the autoplay\n\n"
        "`tinyark --headless --autoplay HOURS --report DIR --ads all|none` plays the real game (its scenes, "
        "tables and saves, through the same pointer commands as the script driver) as a sensible active player, "
        "from a fresh data folder. Times are play time: frames, and clock jumps while the bot is away from the "
        "game (offline earnings as a player who leaves and comes back). Regenerate with "
        "`tools/autoplay_report.sh`.\n\n";
  md << "## Side by side\n\n| | ";
  // The header and the separator line below must have the same number of columns as the rows: one
  // for the names and one for each run.
  for (const auto& r : runs) md << "ads " << r.ads << " | ";
  md << "\n|---|";
  for (size_t i = 0; i < runs.size(); ++i) md << "---|";
  md << "\n";
  // Writes one table line by calling `cell` once for each run, in the order of the header, so
  // values stay under their own run. The cell functions are called at once and not kept, and they
  // capture loop variables by value.
  auto row = [&](const std::string& name, auto cell) {
    md << "| " << name << " | ";
    for (const auto& r : runs) md << cell(r) << " | ";
    md << "\n";
  };
  row("first merge (animal level 2)", [](const PacingRun& r) { return Time(r.When("animal", 2)); });
  // When accepts a higher value too, so a run that went from level 4 straight to 6 still shows the
  // time of 6 in the row of level 5.
  for (int lv : {5, 10, 15, 20, 25, 30, 35, 40, 45, 50})
    row("animal level " + std::to_string(lv), [lv](const PacingRun& r) { return Time(r.When("animal", lv)); });
  for (int era = 1; era <= 4; ++era)
    row("era " + std::to_string(era) + (era == 1 ? " mists cleared" : " reached / mists cleared"), [era](const PacingRun& r) {
      // Era 1 is where play begins, so its cell has no "reached" half.
      std::string s = era == 1 ? "" : Time(r.When("era", era)) + " / ";
      std::optional<double> all;
      int most = 0;
      // Keeps the highest mist count of the era and the time of its last mist event. With mist 1
      // at 600 s and mist 2 at 1500 s the cell reads "25.0 min (2)". If no mist was cleared `most`
      // stays 0 and a dash is shown.
      for (const auto& e : r.events)
        if (e.kind == "mist" && e.era == era) most = std::max(most, e.value), all = e.t;
      return s + (most ? Time(all) + " (" + std::to_string(most) + ")" : "—");
    });
  for (int lv : {10, 25, 50, 75, 100})
    row("player level " + std::to_string(lv), [lv](const PacingRun& r) { return Time(r.When("level", lv)); });
  row("played", [](const PacingRun& r) { return Time(r.playSeconds) + (r.finished ? " (every mist cleared)" : ""); });
  row("stretches of 30 min or more without a new goal", [](const PacingRun& r) {
    char buf[64];
    // A run with no play time shows 0% instead of dividing by zero. The string from Time lives
    // until the call ends, so its c_str() stays valid.
    std::snprintf(buf, sizeof buf, "%s (%.0f%%)", Time(LongStretches(r)).c_str(),
                  r.playSeconds > 0 ? 100 * LongStretches(r) / r.playSeconds : 0.0);
    return std::string(buf);
  });
  row("away from the game", [](const PacingRun& r) {
    return Time(r.offlineSeconds) + " in " + std::to_string(r.offlineReturns) + " returns";
  });
  row("videos watched / declined",
      [](const PacingRun& r) { return std::to_string(r.adsWatched) + " / " + std::to_string(r.adsDeclined); });
  row("purchases / merges / sold / income upgrades", [](const PacingRun& r) {
    return std::to_string(r.purchases) + " / " + std::to_string(r.merges) + " / " + std::to_string(r.sold) + " / " +
           std::to_string(r.upgrades);
  });
  row("mini-games entered (by the challenges lesson) and left", [](const PacingRun& r) { return std::to_string(r.challengesLeft); });
  row("wall time, peak memory", [](const PacingRun& r) {
    char buf[64];
    // Dividing by 1024.0 keeps the fraction: 204800 KB prints as 200.0 MB.
    std::snprintf(buf, sizeof buf, "%.1f s, %.1f MB", r.wallSeconds, r.peakKb / 1024.0);
    return std::string(buf);
  });
  md << "\n![Animal level and income against play time](pacing.png)\n";

  for (const auto& r : runs) {
    md << "\n## Ads " << r.ads << " (seed " << r.seed << ")\n\n### Animal levels\n\n| Level | Reached | Era |\n|---|---|---|\n";
    for (const auto& e : r.events)
      if (e.kind == "animal") md << "| " << e.value << " | " << Time(e.t) << " | " << e.era << " |\n";
    md << "\n### Mists and eras\n\n| Era | Mist | Cleared |\n|---|---|---|\n";
    for (const auto& e : r.events)
      if (e.kind == "mist") md << "| " << e.era << " | " << e.value << " | " << Time(e.t) << " |\n";
      else if (e.kind == "era") md << "| " << e.era << " | (evolved) | " << Time(e.t) << " |\n";
    md << "\n### Player levels (every fifth)\n\n| Level | Reached |\n|---|---|\n";
    // The first three levels are listed as well as the multiples of five. The test is on the
    // recorded value, so a fifth level without an event of its own gets no line.
    for (const auto& e : r.events)
      if (e.kind == "level" && (e.value % 5 == 0 || e.value <= 3)) md << "| " << e.value << " | " << Time(e.t) << " |\n";
    md << "\n### Coins and income\n\n| Play time | Coins | Income per second (shown) | Animal | Player level | Era, mists |\n"
          "|---|---|---|---|---|---|\n";
    // Thins the samples: the first one is printed, then about one every ten minutes during the
    // first hour and one an hour after that. With a sample each minute the rows are 0, 600 and so
    // on to 3600, then 7200.
    double next = 0;
    for (const auto& s : r.samples) {
      // The small tolerance keeps a sample that falls a rounding error short of the mark.
      if (s.t + 1e-6 < next) continue;
      md << "| " << Time(s.t) << " | " << Log10Money(s.coins) << " | " << Log10Money(s.income) << " | " << s.animal << " | "
         << s.level << " | " << s.era << ", " << s.mists << " |\n";
      // The next mark is counted from the sample just printed, not from a fixed grid, so a late
      // sample moves the following ones too.
      next = s.t < 3600 ? s.t + 600 : s.t + 3600;
    }
    md << "\n### Longest waits for a new goal\n\n| From | Waited | Mostly |\n|---|---|---|\n";
    for (const auto& w : r.Longest(10)) md << "| " << Time(w.start) << " | " << Time(w.length) << " | " << w.reason << " |\n";
  }
  return md.str();
}

// Returns false at the first step that fails, with the reason in `error`; files written before
// that step stay in the folder.
bool PacingReport::Write(const PacingRun& run, const std::filesystem::path& dir, std::string& error) {
  std::error_code ec;
  // The error code overload does not throw. Its result is not looked at, because a folder that
  // cannot be used makes the Save below fail.
  std::filesystem::create_directories(dir, ec);
  if (!run.Save(dir / ("pacing-ads-" + run.ads + ".tsv"))) return error = "cannot write the report in " + dir.string(), false;
  std::vector<PacingRun> runs;
  // The fixed order keeps "none" in the left column whichever policy has just been played. The
  // current run is taken from memory, the other from its file, and is left out if that does not
  // load. The comparison is by text, since run.ads is a std::string.
  for (const char* ads : {"none", "all"})
    if (ads == run.ads) runs.push_back(run);
    else if (auto other = PacingRun::Load(dir / (std::string("pacing-ads-") + ads + ".tsv"))) runs.push_back(*other);
  std::ofstream md(dir / "pacing.md");
  md << Markdown(runs);
  // A stream that could not be opened stays in its failed state, so this test covers the open as
  // well as the writing.
  if (!md) return error = "cannot write " + (dir / "pacing.md").string(), false;
  if (!PacingPlot::Write(runs, dir / "pacing.png")) return error = "cannot write " + (dir / "pacing.png").string(), false;
  return true;
}

}  // namespace app
