#!/usr/bin/env python3
"""Balance simulation of Tiny Ark's idle loop, driven by the shipped configuration tables.

It plays a diligent but ad-free player: it buys the best-value animal the shop sells for coins,
merges every pair, keeps the best animals running on the planet, takes a free gift egg every
10 seconds (the glow button's fill time without taps; --egg-period 3 plays a player who taps
it), claims the planet bubbles, every new-animal reward and every level reward without the ad,
buys an upgrade when it costs at most a quarter of the coins, sells the lowest animal when the
board is full, saves for the next mist once the era's last animal level is reached, and evolves
as soon as an era's mists are bought. Boosts, ads, the dial, diamonds, offline earnings and the
mini-games are left out, so the times it reports are the slow path a player always has.

Usage: python3 tools/balance_sim.py [ASSETS_DIR] [--hours H] [--seed N] [--egg-period S]
"""

from __future__ import annotations

import argparse
import math
import os
import random
import sys
import xml.etree.ElementTree as ET
from dataclasses import dataclass, field

ERA_SCALE = (1, 6, 66, 500)      # reward multiplier of eras 1..4 (unlock rewards, bubbles)
UNLOCK_MULT = 150                # new-animal reward: ProfitSec x 150 x level x era scale
BUBBLES_ON_PLANET = 3            # reward bubbles on each era's planet model
MAX_LEVEL = 50
MAX_BLOCKS = 13                  # usable slots without the membership
DEFAULT_HOURS = 400.0            # long enough for all four eras


def load_tables(assets: str) -> dict[str, list[tuple[str, dict[str, str]]]]:
    tables = {}
    folder = os.path.join(assets, "config")
    for name in os.listdir(folder):
        if not name.endswith(".xml"):
            continue
        root = ET.parse(os.path.join(folder, name)).getroot()
        tables[root.tag] = [(row.tag, {f.tag: (f.text or "") for f in row}) for row in root]
    return tables


def big(mantissa: str, units: str) -> float:
    return float(mantissa) * 1000.0 ** int(units)


@dataclass
class Economy:
    """The numbers the simulation needs, read from the tables."""
    price: list[float]          # index = animal level
    price_x: list[float]
    profit: list[float]
    merge_exp: list[int]
    unlock_lv: list[int]        # index = highest level reached
    random_lv: list[list[tuple[int, float]]]
    user_exp: list[float]       # index = player level
    max_block: list[int]
    max_running: list[int]
    reward: list[float]
    wait_time: list[int]
    eras: list[tuple[int, int]]
    mists: list[list[tuple[float, float]]]   # per era: (price, cumulative bonus)
    bubbles: list[tuple[float, float, int, int]]
    buffs: dict[int, list[tuple[float, float]]]  # type -> [(value, price in path coins)]

    @staticmethod
    def from_tables(t) -> "Economy":
        build = {int(r["BuildLv"]): r for _, r in t["BuildInfo"]}
        n = max(build)
        price = [0.0] * (n + 1)
        price_x = [1.0] * (n + 1)
        profit = [0.0] * (n + 1)
        merge_exp = [0] * (n + 1)
        unlock = [1] * (n + 1)
        for lv, r in build.items():
            price[lv] = big(r["Price"], r["PriceUnit"])
            price_x[lv] = float(r["PriceX"])
            profit[lv] = big(r["ProfitSec"], r["Units"])
            merge_exp[lv] = int(r["MergeExp"])
            unlock[lv] = int(r["UnlockLv"])
        random_lv = [[]]
        for _, r in t["RandomInfo"]:
            levels = [int(x) for x in r["RandomLv"].split("#")]
            if len(levels) == 1:
                random_lv.append([(levels[0], 1.0)])
            else:
                weights = r["RandomWeight"].split("#")
                w = int(weights[0]) if len(weights) == 2 else 100
                first = min(max(w, 0), 99) / 99.0
                random_lv.append([(levels[0], first), (levels[1], 1.0 - first)])
        users = {int(r["UserLv"]): r for _, r in t["UserInfo"]}
        m = max(users)
        user_exp = [math.inf] * (m + 2)
        max_block = [4] * (m + 2)
        max_running = [1] * (m + 2)
        reward = [0.0] * (m + 2)
        wait = [0] * (m + 2)
        for lv, r in users.items():
            user_exp[lv] = float(r["Exp"])
            max_block[lv] = int(r["MaxBuild"])
            max_running[lv] = int(r["MaxBuildPlay"])
            reward[lv] = big(r["Reward"], r["Units"])
            wait[lv] = int(r["WaitTime"])
        eras = [(int(r["FromLevel"]), int(r["ToLevel"])) for _, r in
                sorted(t["EraConfig"], key=lambda row: int(row[1]["Id"]))]
        mist_rows = {int(r["Id"]): r for _, r in t["MistConfig"]}
        mists = []
        for era in range(1, len(eras) + 1):
            chain, mid = [], era * 100
            while mid in mist_rows and int(mist_rows[mid]["Era"]) == era:
                r = mist_rows[mid]
                chain.append((big(r["Price"], r["PriceUnit"]), float(r["Bonus"])))
                mid = int(r["NextId"])
            mists.append(chain)
        total = sum(float(r["Probability"]) for _, r in t["BubbleReward"])
        bubbles = [(float(r["Factor"]), float(r["Probability"]) / total,
                    int(r["MinInterval"]), int(r["MaxInterval"])) for _, r in t["BubbleReward"]]
        buffs: dict[int, list[tuple[float, float]]] = {}
        for _, r in sorted(t["BuffInfo"], key=lambda row: (int(row[1]["BuffType"]), int(row[1]["BuffLv"]))):
            buffs.setdefault(int(r["BuffType"]), []).append(
                (float(r["BuffValue"]), big(r["Buff_price"], r["Units"])))
        return Economy(price, price_x, profit, merge_exp, unlock, random_lv, user_exp, max_block,
                       max_running, reward, wait, eras, mists, bubbles, buffs)


@dataclass
class Timeline:
    animal_level_time: dict[int, float] = field(default_factory=dict)
    player_level_time: dict[int, float] = field(default_factory=dict)
    player_level_animal: dict[int, int] = field(default_factory=dict)
    era_end_time: dict[int, float] = field(default_factory=dict)
    mist_time: list[tuple[int, float]] = field(default_factory=list)
    purchases: int = 0
    merges: int = 0
    eggs: int = 0
    sold: int = 0
    end_time: float = 0.0


class Player:
    """One diligent, ad-free player."""

    PATH_COIN_PRICE = 10_000.0   # coins per path coin in the exchange window
    GIFT_COINS = 20_000.0        # the tutorial's starting gift
    ACTIONS_PER_SECOND = 2

    def __init__(self, eco: Economy, seed: int = 7, egg_period: float = 10.0):
        # The free-animal glow fills in 10 s without taps; a player tapping it gets one in 3 s.
        self.egg_period = egg_period
        self.e = eco
        self.rng = random.Random(seed)
        self.t = 0.0
        self.coins = self.GIFT_COINS
        self.board = [1, 0, 0, 0]
        self._top_cache = None
        self._best = None
        self.top = 1                      # getMaxBuildLv
        self.lv, self.exp = 1, 0.0
        self.pending: list[tuple[float, int]] = []
        self.blocks, self.runners = eco.max_block[1], eco.max_running[1]
        self.buy_num = [0] * len(eco.price)
        self.era, self.mist = 1, 0        # mists bought in the current era
        self.bonus = 0.0                  # cumulative mist bonus
        self.buff_income, self.buff_cut = 1.0, 0.0
        self.owned = {1: 0, 2: 0}
        self.egg_clock = 0.0
        self.bubble_row = self.pick_bubble()
        self.bubble_due = self.t + self.bubble_interval()
        self.tl = Timeline()
        self.tl.animal_level_time[1] = 0.0
        self.tl.player_level_time[1] = 0.0

    # ---- rules ------------------------------------------------------------------------
    @property
    def cap(self) -> int:
        return self.e.eras[self.era - 1][1]

    def touch(self) -> None:
        """The board or the runner places changed: forget the cached figures."""
        self._top_cache = None

    def runners_now(self) -> list[int]:
        if self._top_cache is None:
            self._top_cache = sorted((x for x in self.board if x > 0), reverse=True)[: self.runners]
        return self._top_cache

    def raw_income(self) -> float:
        return sum(self.e.profit[x] for x in self.runners_now())

    def income(self) -> float:
        return self.raw_income() * (self.buff_income + self.bonus)

    def cost(self, lv: int) -> float:
        n = self.buy_num[lv]
        if n == 0:
            return self.e.price[lv]
        return self.e.price[lv] * self.e.price_x[lv] ** n * (1.0 - self.buff_cut)

    def pick_bubble(self) -> tuple[float, float, int, int]:
        r = self.rng.random()
        for row in self.e.bubbles:
            if r < row[1]:
                return row
            r -= row[1]
        return self.e.bubbles[-1]

    def bubble_interval(self) -> float:
        _, _, lo, hi = self.bubble_row
        return self.rng.randrange(lo, hi) * (2 if self.top < 3 else 1)

    def saturated(self) -> bool:
        top = self.runners_now()
        return len(top) == self.runners and top[-1] >= min(self.cap, MAX_LEVEL)

    def best_buy(self) -> int:
        """The highest coin level whose price per level-1 equivalent is within twice the best."""
        if self._best is None:
            self._best = self._find_best_buy()
        return self._best

    def _find_best_buy(self) -> int:
        limit = min(self.e.unlock_lv[self.top], self.cap)
        equiv = {lv: self.cost(lv) / 2.0 ** (lv - 1) for lv in range(1, limit + 1)}
        best = min(equiv.values())
        return max(lv for lv, v in equiv.items() if v <= 2.0 * best)

    def free_slot(self) -> int:
        for i in range(self.blocks):
            if self.board[i] == 0:
                return i
        return -1

    # ---- actions ----------------------------------------------------------------------
    def try_merge(self) -> bool:
        limit = min(self.cap, MAX_LEVEL)
        seen: dict[int, int] = {}
        found = None
        for i in range(self.blocks):
            lv = self.board[i]
            if 0 < lv < limit:
                if lv in seen:
                    if found is None or lv < found[0]:
                        found = (lv, seen[lv], i)
                else:
                    seen[lv] = i
        if found is None:
            return False
        lv, a, b = found
        self.board[a], self.board[b] = 0, lv + 1
        self.touch()
        self.tl.merges += 1
        if lv + 1 > self.top:
            self.top = lv + 1
            self._best = None
            self.tl.animal_level_time[self.top] = self.t
            self.coins += self.e.profit[self.top] * UNLOCK_MULT * self.top * ERA_SCALE[self.era - 1]
        self.gain_exp(self.e.merge_exp[lv])
        return True

    def gain_exp(self, amount: float) -> None:
        self.exp += amount
        max_lv = len(self.e.user_exp) - 2
        if self.exp >= self.e.user_exp[self.lv] and self.lv < max_lv:
            self.exp -= self.e.user_exp[self.lv]
            self.lv += 1
            self.tl.player_level_time[self.lv] = self.t
            self.tl.player_level_animal[self.lv] = self.top
            self.pending.append((self.t + self.e.wait_time[self.lv], self.lv))

    def claim_rewards(self) -> None:
        due = [p for p in self.pending if p[0] <= self.t]
        if not due:
            return
        self.pending = [p for p in self.pending if p[0] > self.t]
        for _, lv in sorted(due, key=lambda p: p[1]):
            self.blocks = min(MAX_BLOCKS, self.e.max_block[lv])
            self.runners = self.e.max_running[lv]
            self.touch()
            while len(self.board) < self.blocks:
                self.board.append(0)
            self.coins += self.e.reward[lv]

    def try_mist(self) -> bool:
        chain = self.e.mists[self.era - 1]
        if self.mist >= len(chain):
            if self.era < len(self.e.eras):
                self.evolve()
                return True
            return False
        price, bonus = chain[self.mist]
        if self.coins < price:
            return False
        self.coins -= price
        self.bonus = bonus
        self.mist += 1
        self.tl.mist_time.append((self.era * 100 + self.mist - 1, self.t))
        return True

    def evolve(self) -> None:
        self.tl.era_end_time[self.era] = self.t
        keep = sorted((x for x in self.board if x > 0), reverse=True)[:3]
        self.board = [0] * self.blocks
        for i, lv in enumerate(keep):
            self.board[i] = lv
        self.touch()
        self.era += 1
        self.mist = 0
        self._best = None
        self.t += 8.0   # fade, interlude and greeting

    def try_upgrade(self) -> bool:
        if self.top < 3:
            return False
        for kind in (1, 2):
            line = self.e.buffs.get(kind, [])
            k = self.owned[kind]
            if k >= len(line):
                continue
            value, path_price = line[k]
            coins = path_price * self.PATH_COIN_PRICE
            if coins <= 0.25 * self.coins:
                self.coins -= coins
                self.owned[kind] = k + 1
                if kind == 1:
                    self.buff_income = 1.0 + value
                else:
                    self.buff_cut = value
                    self._best = None
                return True
        return False

    def saving_for_mist(self, c: float) -> bool:
        """At the era's last level the player saves for the next mist rather than for dear animals."""
        chain = self.e.mists[self.era - 1]
        return self.top >= self.cap and self.mist < len(chain) and c > 0.05 * chain[self.mist][0]

    def try_buy(self) -> bool:
        if self.saturated():
            return False
        slot = self.free_slot()
        if slot < 0:
            return False
        lv = self.best_buy()
        c = self.cost(lv)
        if self.coins < c or self.saving_for_mist(c):
            return False
        self.coins -= c
        self.buy_num[lv] += 1
        self._best = None
        self.board[slot] = lv
        self.touch()
        self.tl.purchases += 1
        return True

    def try_sell(self) -> bool:
        if self.free_slot() >= 0 or self.saturated():
            return False
        occupied = [i for i in range(self.blocks) if self.board[i] > 0]
        i = min(occupied, key=lambda j: self.board[j])
        self.coins += self.e.price[self.board[i]]
        self.board[i] = 0
        self.touch()
        self.tl.sold += 1
        return True

    def egg(self, dt: float) -> None:
        self.egg_clock += dt
        if self.egg_clock < self.egg_period:
            return
        self.egg_clock = 0.0
        slot = self.free_slot()
        if slot < 0 or self.saturated():
            return
        r, choices = self.rng.random(), self.e.random_lv[self.top]
        lv = choices[-1][0]
        for level, p in choices:
            if r < p:
                lv = level
                break
            r -= p
        self.board[slot] = lv
        self.touch()
        self.tl.eggs += 1

    def bubble(self) -> None:
        if self.t < self.bubble_due:
            return
        scale = ERA_SCALE[self.era - 1]
        factor = self.bubble_row[0] * BUBBLES_ON_PLANET
        self.coins += self.raw_income() * (1.0 + self.bonus) * factor * scale
        self.bubble_row = self.pick_bubble()
        self.bubble_due = self.t + self.bubble_interval()

    def done(self) -> bool:
        return (self.era == len(self.e.eras) and self.mist >= len(self.e.mists[-1])
                and self.top >= MAX_LEVEL)

    def idle_seconds(self, income: float) -> float:
        """Seconds until something can happen again when no action is possible now."""
        waits = [self.bubble_due - self.t, 600.0]
        if self.free_slot() >= 0 and not self.saturated():
            waits.append(self.egg_period - self.egg_clock)
            c = self.cost(self.best_buy())
            if income > 0 and not self.saving_for_mist(c):
                waits.append((c - self.coins) / income)
        if self.pending:
            waits.append(min(p[0] for p in self.pending) - self.t)
        chain = self.e.mists[self.era - 1]
        if self.mist < len(chain) and income > 0:
            waits.append((chain[self.mist][0] - self.coins) / income)
        for kind in (1, 2):
            line = self.e.buffs.get(kind, [])
            if self.owned[kind] < len(line) and income > 0:
                need = line[self.owned[kind]][1] * self.PATH_COIN_PRICE / 0.25
                waits.append((need - self.coins) / income)
        return max(1.0, math.floor(min(w for w in waits if w > 0) if any(w > 0 for w in waits) else 1.0))

    def run(self, hours: float, until_era: int = 0) -> Timeline:
        """Plays for `hours`, or until era `until_era` is over when that is above 0."""
        while self.t < hours * 3600.0 and not self.done() and until_era not in self.tl.era_end_time:
            acted = (self.try_merge() or self.try_mist() or self.try_upgrade()
                     or self.try_buy() or self.try_sell())
            income = self.income()
            dt = 1.0 / self.ACTIONS_PER_SECOND if acted else self.idle_seconds(income)
            self.coins += income * dt
            self.t += dt
            self.claim_rewards()
            self.egg(dt)
            self.bubble()
        if self.done():
            self.tl.era_end_time[self.era] = self.t
        self.tl.end_time = self.t
        return self.tl


def fmt_time(sec: float) -> str:
    if sec < 120:
        return f"{sec:.0f} s"
    if sec < 7200:
        return f"{sec / 60:.1f} min"
    return f"{sec / 3600:.1f} h"


def report(tl: Timeline, eco: Economy) -> str:
    out = []
    out.append("animal level reached at:")
    levels = sorted(tl.animal_level_time)
    for lv in levels:
        prev = tl.animal_level_time.get(lv - 1, 0.0)
        out.append(f"  {lv:2d}: {fmt_time(tl.animal_level_time[lv]):>9}   (+{fmt_time(tl.animal_level_time[lv] - prev)})")
    out.append("mists bought at: " + ", ".join(f"{m}: {fmt_time(t)}" for m, t in tl.mist_time))
    out.append("eras finished at: " + ", ".join(f"{e}: {fmt_time(t)}" for e, t in sorted(tl.era_end_time.items())))
    marks = [2, 3, 5, 10, 20, 30, 50, 75, 100]
    out.append("player level at: " + ", ".join(
        f"{lv}: {fmt_time(tl.player_level_time[lv])}" for lv in marks if lv in tl.player_level_time))
    out.append(f"purchases {tl.purchases}, merges {tl.merges}, eggs {tl.eggs}, sold {tl.sold}, "
               f"ended at {fmt_time(tl.end_time)}")
    return "\n".join(out)


def main() -> int:
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("assets", nargs="?", default=os.path.join(here, "..", "assets"))
    ap.add_argument("--hours", type=float, default=DEFAULT_HOURS)
    ap.add_argument("--seed", type=int, default=7)
    ap.add_argument("--egg-period", type=float, default=10.0, help="seconds per free gift egg (3 when tapping)")
    args = ap.parse_args()
    eco = Economy.from_tables(load_tables(args.assets))
    tl = Player(eco, args.seed, args.egg_period).run(args.hours)
    print(report(tl, eco))
    return 0


if __name__ == "__main__":
    sys.exit(main())
