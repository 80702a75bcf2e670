#!/usr/bin/env python3
"""Fits the economy of tools/make_config.py to Tiny Ark's pacing targets.

The free parameters are the payback time of every animal level (PAYBACK) and the price factor of
every mist (MIST_FACTOR). Each pass writes the tables, plays them with tools/balance_sim.py and
scales every parameter by the error of the step it governs: the time to the next animal level is
set by the price of the level the player buys meanwhile (the coin level of the shop), the time
to a mist by that mist's price. The player-level columns are calibrated in the same loop, as
make_config.py does. It prints the fitted values; they are copied into make_config.py by hand,
so the shipped tables never depend on a search run.

Usage: python3 tools/fit_balance.py [--passes N]
"""

from __future__ import annotations

import argparse
import math
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import balance_sim  # noqa: E402
import make_config as mc  # noqa: E402

# Era 1: seconds from the start to each animal level.
ERA1_ARRIVAL = {2: 10, 3: 30, 4: 60, 5: 120, 6: 240, 7: 420, 8: 660, 9: 1000, 10: 1500}
# Eras 2 to 4: seconds from the era's start to its last animal level (reached in even steps),
# and to its last mist.
ERA_CAP_TIME = {1: 1500.0, 2: 2.5 * 3600, 3: 7 * 3600, 4: 16 * 3600}
ERA_END_TIME = {1: 4500.0, 2: 4 * 3600, 3: 11 * 3600, 4: 24 * 3600}
DAMPING = 0.5
MAX_STEP = 2.0


def era_of(level: int) -> int:
    return next(i for i, (a, b) in enumerate(mc.ERAS, 1) if a <= level <= b)


def want_arrival(level: int) -> float:
    """Target seconds from the start of the level's era."""
    era = era_of(level)
    first, last = mc.ERAS[era - 1]
    if era == 1:
        return ERA1_ARRIVAL.get(level, 0.0)
    return ERA_CAP_TIME[era] * (level - first) / (last - first)


def want_mist(era: int, j: int) -> float:
    n = len(mc.MIST_BONUS[era - 1])
    cap, end = ERA_CAP_TIME[era], ERA_END_TIME[era]
    return cap if j < 0 else cap + (end - cap) * (j + 1) / n


def era_starts(tl: balance_sim.Timeline) -> dict[int, float]:
    start = {1: 0.0}
    for era in range(1, len(mc.ERAS)):
        start[era + 1] = tl.era_end_time.get(era, math.inf)
    return start


def clamp(x: float) -> float:
    return min(MAX_STEP, max(1.0 / MAX_STEP, x))


def correct(tl: balance_sim.Timeline) -> float:
    """Scales the parameters by the step errors; returns the squared log error of the pass."""
    start = era_starts(tl)
    horizon = tl.end_time * 2
    error = 0.0
    factors: dict[int, list[float]] = {}
    for lv in range(2, mc.LEVELS + 1):
        era = era_of(lv)
        if era > 1 and lv == mc.ERAS[era - 1][0]:
            continue  # made from the animals kept from the era before
        s = start[era]
        if s == math.inf or lv - 1 not in tl.animal_level_time:
            continue  # not reached: the steps before it are corrected first
        got_prev = tl.animal_level_time[lv - 1] - s
        got = tl.animal_level_time.get(lv, horizon) - s
        got_step = max(1.0, got - max(0.0, got_prev))
        want_step = max(1.0, want_arrival(lv) - want_arrival(lv - 1) if lv - 1 >= mc.ERAS[era - 1][0]
                        else want_arrival(lv))
        ratio = got_step / want_step
        error += math.log(ratio) ** 2
        buy = mc.unlock_lv(lv - 1)
        if buy > 1:  # level 1's price is pinned by the starting coins
            factors.setdefault(buy, []).append(ratio)
    for buy, ratios in factors.items():
        mean = math.exp(sum(math.log(r) for r in ratios) / len(ratios))
        mc.PAYBACK[buy] *= clamp(mean ** -DAMPING)
    # Levels nobody buys keep the growth of the levels below, so prices keep rising.
    for lv in range(2, mc.LEVELS + 1):
        if lv not in factors and lv - 2 >= 1:
            mc.PAYBACK[lv] = mc.PAYBACK[lv - 1] ** 2 / mc.PAYBACK[lv - 2] if lv > 2 else mc.PAYBACK[lv]
        mc.PAYBACK[lv] = max(mc.PAYBACK[lv], mc.PAYBACK[lv - 1])

    mists = dict(tl.mist_time)
    for era, chain in enumerate(mc.MIST_BONUS, 1):
        s = start[era]
        if s == math.inf or mc.ERAS[era - 1][1] not in tl.animal_level_time:
            continue
        cap_at = tl.animal_level_time[mc.ERAS[era - 1][1]] - s
        prev_got, prev_want = cap_at, want_mist(era, -1)
        for j in range(len(chain)):
            if prev_got >= horizon - s:
                break
            got = mists.get(era * 100 + j, horizon) - s
            want = want_mist(era, j)
            ratio = max(1.0, got - max(0.0, prev_got)) / max(1.0, want - prev_want)
            error += math.log(ratio) ** 2
            mc.MIST_FACTOR[era - 1][j] *= clamp(ratio ** -DAMPING)
            prev_got, prev_want = got, want
        # Each mist of an era costs more than the one before.
        for j in range(1, len(chain)):
            lo_lv = mc.ERAS[era - 1][0]
            n = len(chain)
            lv_j = lo_lv + (mc.ERAS[era - 1][1] + 2 - lo_lv) * j / (n - 1)
            lv_p = lo_lv + (mc.ERAS[era - 1][1] + 2 - lo_lv) * (j - 1) / (n - 1)
            floor = 1.1 * mc.MIST_FACTOR[era - 1][j - 1] * mc.price(lv_p) / mc.price(lv_j)
            mc.MIST_FACTOR[era - 1][j] = max(mc.MIST_FACTOR[era - 1][j], floor)
    return error


def main() -> int:
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--passes", type=int, default=25)
    args = ap.parse_args()
    mc.PAYBACK = {lv: mc.payback(lv) for lv in range(1, mc.LEVELS + 1)}
    work = tempfile.mkdtemp(prefix="tinyark-fit-")
    exp = [0.0] + [20.0 * 1.1 ** (lv - 1) for lv in range(1, mc.PLAYER_LEVELS + 2)]
    reward = [0.0] * (mc.PLAYER_LEVELS + 2)
    need_lv: dict[int, int] = {}
    try:
        for n in range(args.passes):
            mc.write_all(os.path.join(work, "config"), exp, reward, need_lv)
            tl = mc.simulate(work)
            exp = mc.calibrate_exp(tl, exp, tl.end_time)
            reward = mc.level_rewards(tl)
            need_lv = mc.unlock_need_levels(tl)
            ends = ", ".join(f"{e}: {balance_sim.fmt_time(t)}" for e, t in sorted(tl.era_end_time.items()))
            print(f"pass {n + 1}: error {correct(tl):.2f}; eras end {ends}", flush=True)
        print("PAYBACK = {" + ", ".join(f"{k}: {float(f'{v:.3g}')}" for k, v in sorted(mc.PAYBACK.items())) + "}")
        print("MIST_FACTOR = [" + ", ".join(
            "[" + ", ".join(f"{float(f'{x:.3g}')}" for x in era) + "]" for era in mc.MIST_FACTOR) + "]")
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
