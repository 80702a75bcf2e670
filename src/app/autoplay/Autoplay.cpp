#include "app/autoplay/Autoplay.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "app/App.h"
#include "app/ScriptDriver.h"
#include "app/StateReport.h"
#include "app/autoplay/PacingReport.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/flow/GameScenes.h"

namespace app {

namespace {

// Buttons a window offers, in the order a player takes them. Purchases for money are never
// pressed; ads only by the policy.
const std::vector<std::string> kOnward = {"BtnNext", "BtnEvolve"};
const std::vector<std::string> kAdButtons = {"UnlockAd",   "SuperMergeAd", "FreeUpAd", "getByAdButton", "levelup_watch_ad",
                                             "BtnWatchAds", "BtnAd",       "adBtn",    "adsBtn",        "btnAdCountRewarded", "ufoAdBtn"};
const std::vector<std::string> kFree = {"FreeGrant", "freeBtn",  "FreeGet",     "UnlockClaim", "SuperMergeTake",
                                        "levelup_claim", "ClaimBtn", "BtnClaim", "getByDiamondButton", "BtnOk", "Ok"};
const std::vector<std::string> kClose = {"BtnClose", "ShopClose", "UnlockClose", "InfoClose", "StoreCardCancel", "BtnImportNo"};

// TINYARK_AUTOPLAY_TRACE=1 prints every command the bot gives.
bool Traced() {
  static const bool on = std::getenv("TINYARK_AUTOPLAY_TRACE") != nullptr;
  return on;
}

double Pow10(double x) { return std::pow(10.0, x); }

std::string Money(double log10) {
  if (!std::isfinite(log10)) return "0";
  static const char* units[] = {"", "K", "M", "B", "T"};
  const int steps = static_cast<int>(std::floor(log10 / 3));
  char buf[48];
  if (steps < 5) std::snprintf(buf, sizeof buf, "%.3g%s", Pow10(log10 - 3.0 * std::max(steps, 0)), units[std::max(steps, 0)]);
  else std::snprintf(buf, sizeof buf, "%.2fe%d", Pow10(log10 - std::floor(log10)), static_cast<int>(std::floor(log10)));
  return buf;
}

// Whether a purchase at `price` would put off the next mist: once the coins reach a fifth of its
// price, anything but small change waits. A mist far out of reach is better served by animals
// that raise the income.
bool SavingForMist(const PlayView& v, double price) {
  if (!v.mistPrice || !std::isfinite(v.coins) || v.coins < *v.mistPrice - std::log10(5.0)) return false;
  return price > *v.mistPrice - 1.3 && Pow10(v.coins) - Pow10(price) < Pow10(*v.mistPrice);
}

}  // namespace

Autoplay::Autoplay(App& app, ScriptDriver& driver, Options options)
    : app_(app), driver_(driver), options_(std::move(options)) {
  run_.ads = options_.watchAds ? "all" : "none";
  run_.hours = options_.hours;
  run_.seed = options_.seed;
}

double Autoplay::Now() const { return engine::Clock::Now() - start_; }

bool Autoplay::Do(const std::string& line) {
  std::string error;
  const bool ok = driver_.Execute(line, error);
  if (Traced())
    std::fprintf(stderr, "autoplay %.1f: %s%s\n", Now(), line.c_str(), ok ? "" : (" (" + error + ")").c_str());
  return ok;
}

void Autoplay::Idle(double seconds, const std::string& reason) {
  const int frames = std::max(1, static_cast<int>(std::ceil(seconds / kIdleFrame)));
  for (int i = 0; i < frames && !engine::Engine::Instance().quitRequested(); ++i) app_.Frame(kIdleFrame);
  waitingFor_[reason] += frames * kIdleFrame;
}

void Autoplay::Goal(const std::string& kind, int value, int era) {
  const double t = Now();
  run_.events.push_back({t, kind, value, era});
  // Player levels come on their own with merges; the goals a player works for are the next
  // animal, mist and era.
  if (kind == "level") return;
  if (t - lastGoal_ >= 60) {
    std::string reason = "playing";
    double most = 0;
    for (const auto& [why, s] : waitingFor_)
      if (s > most) most = s, reason = why;
    run_.waits.push_back({lastGoal_, t - lastGoal_, reason});
  }
  lastGoal_ = t;
  waitingFor_.clear();
}

void Autoplay::Observe(const PlayView& v) {
  if (!v.mainScene) return;
  for (int lv = last_.maxAnimal + 1; lv <= v.maxAnimal; ++lv) Goal("animal", lv, v.era);
  for (int lv = std::max(last_.level, 1) + 1; lv <= v.level; ++lv) Goal("level", lv, v.era);
  if (v.era > last_.era) Goal("era", v.era, v.era);
  if (v.era == last_.era && v.mistsCleared > last_.mistsCleared)
    for (int m = last_.mistsCleared + 1; m <= v.mistsCleared; ++m) Goal("mist", m, v.era);
  last_ = v;
  const double t = Now();
  // The income shown, with the bonuses and boosts. Right after an evolution no runner is out
  // yet: the sample waits for the first one rather than plot a dip to nothing.
  if (t >= nextSample_ && (std::isfinite(v.earning) || t == 0)) {
    run_.samples.push_back({t, std::isfinite(v.coins) ? v.coins : -1, std::isfinite(v.earning) ? v.earning : -1,
                            v.maxAnimal, v.level, v.era, v.mistsCleared});
    nextSample_ = t + 300;
  }
}

bool Autoplay::Finished(const PlayView& v) const {
  return v.mainScene && v.era >= 4 && v.mistsOfEra > 0 && v.mistsCleared >= v.mistsOfEra;
}

void Autoplay::AnswerAd() {
  if (!options_.watchAds) {
    Do("ad skip");
    ++run_.adsDeclined;
    return;
  }
  // A video takes half a minute of the player's time; the game runs on behind it.
  Idle(kVideoSeconds, "watching videos");
  Do("ad complete");
  ++run_.adsWatched;
}

bool Autoplay::AnswerWindow() {
  // In the shop: the best animal the coins pay for, while a slot is free and no mist waits.
  const PlayView v = PlayView::Read();
  if (v.shopOpen && shopBuys_ < 8) {
    const bool free = std::any_of(v.slots.begin(), v.slots.end(), [](auto& s) { return s.level == 0 && !s.busy; });
    const PlayView::ShopRow* best = nullptr;
    // Better than the buy button's animal; or, while runner places stand empty, anything that
    // earns something on the planet.
    const int least = v.runners < v.runnerPlaces ? std::max(1, v.maxAnimal - 12) : v.buyLevel + 1;
    for (const auto& r : v.shopRows)
      if (r.enabled && r.price <= v.coins && r.level >= least && (!best || r.level > best->level)) best = &r;
    const bool saving = best && SavingForMist(v, best->price);
    if (free && best && !saving && Do("press ShopBuy" + std::to_string(best->level))) {
      ++shopBuys_;
      ++run_.purchases;
      Do("frames 6");
      return true;
    }
  }
  shopBuys_ = 0;
  const nlohmann::json nodes = nlohmann::json::parse(StateReport::Nodes())["nodes"];
  std::vector<std::string> names;
  for (const auto& n : nodes) names.push_back(n["name"]);
  auto first = [&](const std::vector<std::string>& wanted) -> std::string {
    for (const std::string& w : wanted)
      if (std::find(names.begin(), names.end(), w) != names.end()) return w;
    return "";
  };
  // A button pressed three times while windows stay open does nothing more (a spent offer, a
  // dial still turning).
  auto worn = [&](const std::string& name) { return pressed_[name] >= 3; };
  names.erase(std::remove_if(names.begin(), names.end(), worn), names.end());
  std::string press = first(kOnward);
  if (press.empty() && options_.watchAds) press = first(kAdButtons);
  if (press.empty()) press = first(kFree);
  if (press.empty() || stuckWindow_ > 5) press = first(kClose);
  // Every window has a close control of its own name ("ShopClose", "ufoCloseBtn", ...).
  for (size_t i = 0; press.empty() && i < names.size(); ++i)
    if (names[i].find("Close") != std::string::npos || names[i].find("close") != std::string::npos) press = names[i];
  if (press.empty()) {
    if (Traced() && stuckWindow_ == 0) std::fprintf(stderr, "autoplay: a window with nothing to press: %s\n", nodes.dump().c_str());
    ++stuckWindow_;
    // What did nothing a while ago may work now (the dial has stopped).
    if (stuckWindow_ % 5 == 0) pressed_.clear();
    Idle(2, "a window with nothing to press");
    return false;
  }
  stuckWindow_ = 0;
  ++pressed_[press];
  Do("press " + press);
  Idle(0.5, "windows");
  return true;
}

bool Autoplay::PlayBoard(const PlayView& v) {
  std::map<int, std::vector<int>> idleByLevel;
  std::vector<PlayView::Slot> idle, running;
  bool free = false;
  for (const auto& s : v.slots) {
    if (s.busy) continue;
    if (s.level == 0) free = true;
    else if (s.running) running.push_back(s);
    else {
      idle.push_back(s);
      idleByLevel[s.level].push_back(s.id);
    }
  }
  const int cap = v.eraLimit;
  // Merges first: they make the levels and the experience.
  for (const auto& [lv, ids] : idleByLevel)
    if (ids.size() >= 2 && lv < cap) {
      ++run_.merges;
      return Do("drag slot:" + std::to_string(ids[0]) + " slot:" + std::to_string(ids[1]));
    }
  // A runner with an idle twin comes back to merge.
  for (const auto& r : running)
    if (idleByLevel.count(r.level) && r.level < cap) return Do("press slot:" + std::to_string(r.id));
  auto strongest = std::max_element(idle.begin(), idle.end(), [](auto& a, auto& b) { return a.level < b.level; });
  auto weakest = std::min_element(running.begin(), running.end(), [](auto& a, auto& b) { return a.level < b.level; });
  if (v.runners < v.runnerPlaces && strongest != idle.end())
    return Do("drag slot:" + std::to_string(strongest->id) + " planet");
  if (weakest != running.end() && strongest != idle.end() && strongest->level > weakest->level)
    return Do("press slot:" + std::to_string(weakest->id));
  // Buy while the price is small beside the next mist's, or when the mist stays paid for; not
  // once every runner is of the era's last level, when nothing bought can earn more.
  const bool topped = v.maxAnimal >= v.eraLimit && v.runners >= v.runnerPlaces &&
                      std::all_of(running.begin(), running.end(), [&](auto& r) { return r.level >= v.eraLimit; });
  if (free) {
    const bool affordable = v.buyIsAd || v.coins >= v.buyPrice;
    const bool saving = topped || (!v.buyIsAd && SavingForMist(v, v.buyPrice));
    if (affordable && !saving) {
      ++run_.purchases;
      return Do("press mainShopBuyBtn");
    }
    // The gift fills faster for taps, and a full one drops a box onto a free slot.
    if (v.glowVisible && Now() >= nextGlowTap_) {
      nextGlowTap_ = Now() + 1;
      Do("press freeAnimalGlow");
      return false;
    }
  }
  // A full board where nothing merges: the lowest animal makes room for a better one.
  if (!free && !idle.empty()) {
    auto lowest = std::min_element(idle.begin(), idle.end(), [](auto& a, auto& b) { return a.level < b.level; });
    if (lowest->level < v.buyLevel || (lowest->level < v.maxAnimal - 2 && idle.size() >= 3)) {
      ++run_.sold;
      return Do("drag slot:" + std::to_string(lowest->id) + " bin");
    }
  }
  return false;
}

bool Autoplay::ClearMist(const PlayView& v) {
  if (v.mistsOfEra == 0) return false;
  if (v.mistsCleared >= v.mistsOfEra) {
    if (v.era >= 4) return false;
    // Every mist of the era is cleared: the era panel leads on to the evolution.
    if (!Do("press BtnEraPanel")) return false;
    Do("frames 3");
    for (const char* b : {"BtnNext", "BtnEvolve"}) {
      Do(std::string("press ") + b);
      Do("frames 3");
    }
    return true;
  }
  if (!v.mistPrice) return false;
  // With videos the mist costs half.
  const bool half = options_.watchAds && v.coins >= *v.mistPrice - std::log10(2.0);
  if (!half && v.coins < *v.mistPrice) return false;
  if (!Do("press BtnEraPanel")) return false;
  Do("frames 3");
  if (!Do("press BtnNextMist")) return false;
  Do("frames 3");
  Do(half ? "press BtnHalf" : "press BtnFull");
  Do("frames 3");
  return true;
}

bool Autoplay::VisitShop(const PlayView& v) {
  // The shop sells better animals than the buy button; a look once a minute while a slot is free.
  if (Now() < nextShopVisit_ || !std::isfinite(v.coins) || v.maxAnimal >= v.eraLimit) return false;
  if (!std::any_of(v.slots.begin(), v.slots.end(), [](auto& s) { return s.level == 0 && !s.busy; })) return false;
  nextShopVisit_ = Now() + 60;
  if (!Do("press shopBtn")) return false;
  Do("frames 6");
  // The rows from the buy button's level up: the ones worth buying (lower ones while runner
  // places are empty).
  PlayView::ScrollShopTo(v.runners < v.runnerPlaces ? std::max(1, v.buyLevel - 3) : v.buyLevel + 1);
  Do("frames 6");
  for (int i = 0; i < 12 && PlayView::Read().windowOpen; ++i) AnswerWindow();
  return true;
}

bool Autoplay::TakeBoosts(const PlayView& v) {
  if (Now() < nextBoostTry_) return false;
  nextBoostTry_ = Now() + 600;
  bool opened = false;

  // Free time once a day; with videos, more whenever a boost has run out.
  if (!v.boostSpeed && (v.freeSpeed || options_.watchAds)) opened = Do("press speedBtn") || opened;
  if (opened) {
    for (int i = 0; i < 4 && PlayView::Read().windowOpen; ++i) AnswerWindow();
  }
  if (!v.boostAutoMerge && (v.freeAutoMerge || options_.watchAds) && Do("press BtnOpenAutoMergePage")) {
    opened = true;
    for (int i = 0; i < 4 && PlayView::Read().windowOpen; ++i) AnswerWindow();
  }
  if (options_.watchAds && Do("press ballon")) opened = true;
  return opened;
}

bool Autoplay::BuyUpgrade(const PlayView& v) {
  if (!v.upgradeId || Now() < nextUpgradeTry_ || !std::isfinite(v.earning) || !std::isfinite(v.coins)) return false;
  nextUpgradeTry_ = Now() + 120;
  // Path coins cost 10,000 coins each. Worth it when the income it adds pays it back within
  // half an hour, and only with coins that no mist is waiting for.
  const double held = std::isfinite(v.pathCoins) ? Pow10(v.pathCoins) : 0;
  const double missing = std::max(Pow10(v.upgradePrice) - held, 0.0);
  const double cost = Pow10(v.upgradePrice + 4);
  if (v.upgradeGain * Pow10(v.earning) * 1800 < cost) return false;
  if (missing > 0) {
    const double coins = std::log10(missing) + 4;
    if (v.coins < coins || SavingForMist(v, coins)) return false;
    if (!Do("press BtnExchange")) return false;
    Do("frames 3");
    // The + button steps by the largest power of ten the coins pay for: a few presses.
    for (int i = 0; i < 40; ++i) {
      const PlayView e = PlayView::Read();
      if (!e.exchangeOpen || (std::isfinite(e.exchangeAmount) && Pow10(e.exchangeAmount) >= missing)) break;
      Do("press BtnAdd");
    }
    Do("press exchangeBtn");
    Do("frames 3");
    Do("press BtnClose");
    Do("frames 3");
    if (PlayView::Read().pathCoins < v.upgradePrice - 1e-9) return true;
  }
  if (!Do("press shopBtn")) return true;
  Do("frames 6");
  Do("press OtherBtn");
  Do("frames 6");
  Do("press OtherBuy" + std::to_string(v.upgradeId));
  Do("frames 6");
  if (PlayView::Read().upgradeId != v.upgradeId) ++run_.upgrades;
  return true;
}

void Autoplay::LeaveAndReturn(double seconds) {
  const double coinsBefore = PlayView::Read().coins;
  Do("pause");
  engine::Clock::Advance(seconds);
  Do("resume");
  // Back in the game: it starts again, and the offline check comes five seconds in.
  engine::Engine::Instance().LoadScene(game::kLauncherScene);
  for (int i = 0; i < 80; ++i) {
    Idle(0.1, "away from the game");
    const PlayView v = PlayView::Read();
    if (v.adShowing) {
      AnswerAd();
    } else if (v.windowOpen && v.mainScene) {
      AnswerWindow();
    }
  }
  waitingFor_["away from the game"] += seconds;
  run_.offlineSeconds += seconds;
  ++run_.offlineReturns;
  // No window, no earnings: this bracket's returns are used up for today.
  if (PlayView::Read().coins <= coinsBefore) noLeaveUntil_ = Now() + 6 * 3600;
}

void Autoplay::Wait(const PlayView& v) {
  // An egg or a box opens within seconds; it may bring a merge.
  if (std::any_of(v.slots.begin(), v.slots.end(), [](auto& s) { return s.busy; })) {
    Idle(1, "an egg opening");
    return;
  }
  const bool free = std::any_of(v.slots.begin(), v.slots.end(), [](auto& s) { return s.level == 0 && !s.busy; });
  double target = v.mistPrice ? *v.mistPrice : v.buyPrice;
  std::string reason = v.mistPrice ? "saving for mist " + std::to_string(v.mistsCleared + 1) + " of era " +
                                         std::to_string(v.era) + " (" + Money(*v.mistPrice) + ")"
                                   : "waiting";
  if (free && v.buyPrice < target && (!v.mistPrice || v.buyPrice <= *v.mistPrice - 1.3)) {
    target = v.buyPrice;
    reason = "saving for the next animal";
  } else if (!free && !v.mistPrice) {
    reason = "board full, nothing to merge";
  }
  double seconds = 1;
  if (std::isfinite(v.earning) && target > v.coins) seconds = (Pow10(target) - Pow10(v.coins)) / Pow10(v.earning);
  // An active player stays a while before leaving the game to its runners.
  if (seconds >= kLeaveAfter && Now() >= noLeaveUntil_ && Now() - lastGoal_ >= 1800) {
    // A player who sees hours to go leaves and comes back when it is paid for (at most 12 hours;
    // the claim pays 1.3 times the income of the time away).
    LeaveAndReturn(std::min({seconds / 1.3, 12.0 * 3600, std::max(options_.hours * 3600 - Now(), 60.0)}));
    return;
  }
  Idle(std::clamp(seconds, 1.0, 30.0), reason);
}

int Autoplay::Run() {
  const auto wallStart = std::chrono::steady_clock::now();
  start_ = engine::Clock::Now();
  auto& e = engine::Engine::Instance();
  Do("frames 3");
  last_ = PlayView::Read();
  last_.maxAnimal = 0;
  last_.level = 0;
  int decisions = 0;
  while (Now() < options_.hours * 3600 && !e.quitRequested()) {
    ++decisions;
    const PlayView v = PlayView::Read();
    Observe(v);
    if (Finished(v)) {
      run_.finished = true;
      break;
    }
    if (v.adShowing) {
      AnswerAd();
      continue;
    }
    if (v.prelude) {
      if (!Do("press BtnSkip")) Idle(0.5, "the story");
      continue;
    }
    // The challenges lesson ends in a mini-game; the bot plays only the main game, so it goes
    // home as a player who only looked in would: once the game's screen has opened (its
    // curtain takes the touches until then), with one press, and waits for the main scene.
    if (!v.mainScene && !v.prelude) {
      if (challengeSince_ < 0) challengeSince_ = Now();
      if (Now() - challengeSince_ >= 2 && (Do("press CaptureHome") || Do("press BackToMain"))) {
        ++run_.challengesLeft;
        for (int i = 0; i < 50 && !PlayView::Read().mainScene; ++i) Idle(0.2, "leaving a challenge");
        continue;
      }
    } else {
      challengeSince_ = -1;
    }
    if (!v.mainScene || v.busy) {
      Idle(0.5, "a change of scene");
      continue;
    }
    if (!v.tutorialPress.empty()) {
      if (!Do(v.tutorialTo.empty() ? "press " + v.tutorialPress : "drag " + v.tutorialPress + " " + v.tutorialTo))
        Idle(0.5, "the tutorial");
      Do("frames 20");
      continue;
    }
    if (v.windowOpen) {
      AnswerWindow();
      continue;
    }
    pressed_.clear();
    if (ClearMist(v) || TakeBoosts(v) || BuyUpgrade(v) || VisitShop(v)) continue;
    if (PlayBoard(v)) {
      Do("frames 6");
      continue;
    }
    Wait(v);
  }
  run_.playSeconds = Now();
  // The stretch the run ended in counts as a wait too.
  if (run_.playSeconds - lastGoal_ >= 60) {
    std::string reason = "playing";
    double most = 0;
    for (const auto& [why, s] : waitingFor_)
      if (s > most) most = s, reason = why;
    run_.waits.push_back({lastGoal_, run_.playSeconds - lastGoal_, reason + " (when the run ended)"});
  }
  run_.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  run_.peakKb = ru.ru_maxrss;
  std::printf("autoplay: %.2f game hours in %.1f s wall (%d decisions), peak memory %ld kB; animal %d, level %d, era %d, "
              "mists %d/%d%s\n",
              run_.playSeconds / 3600, run_.wallSeconds, decisions, run_.peakKb, last_.maxAnimal, last_.level, last_.era,
              last_.mistsCleared, last_.mistsOfEra, run_.finished ? ", every mist cleared" : "");
  if (options_.reportDir.empty()) return 0;
  std::string error;
  if (!PacingReport::Write(run_, options_.reportDir, error)) {
    std::fprintf(stderr, "tinyark: %s\n", error.c_str());
    return 1;
  }
  std::printf("autoplay: report in %s\n", (options_.reportDir / "pacing.md").string().c_str());
  return 0;
}

}  // namespace app
