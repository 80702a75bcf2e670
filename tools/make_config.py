#!/usr/bin/env python3
"""Writes Tiny Ark's shipped configuration tables (assets/config/*.xml) from the balance formulas.

The formulas and the pacing they aim at are in docs/balance.md. The economy (profits, payback
times, mist prices, gift levels) is fixed here and was tuned by hand against the autoplay's
report (docs/pacing). The player-level columns (experience per level, the coin reward of each
level, the player level printed on locked shop rows) depend on how fast a player progresses, so
they are calibrated against tools/balance_sim.py, which plays the freshly written tables; the
simulation is seeded, so the output is the same on every run.

Usage: python3 tools/make_config.py [ASSETS_DIR] [--report]
"""

from __future__ import annotations

import argparse
import math
import os
import re
import shutil
import sys
import tempfile
from xml.sax.saxutils import escape

sys.dont_write_bytecode = True  # no cache folder in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import balance_sim  # noqa: E402



def animal_names() -> list[str]:
    """The game's animal model names by level, read from its Global constants."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src", "game", "state", "Global.h")
    with open(path, encoding="utf-8") as f:
        block = re.search(r"AnimalNames\s*=\s*\{(.*?)\};", f.read(), re.S)
    names = re.findall(r'"([^"]*)"', block.group(1)) if block else []
    if len(names) != LEVELS:
        raise SystemExit(f"{path}: found {len(names)} animal names, not {LEVELS}")
    return names


# Seconds per lap on the planet, by the animal's build: sprinters short, heavy walkers long.
# The lap time sets only the rhythm of the payouts; income per second is "ProfitSec" either way.
LAP_TIME = [
    5.0, 5.6, 6.4, 7.2, 7.6, 7.0, 8.4, 6.2, 4.6, 4.8, 4.2, 4.8, 4.4, 4.6, 7.4, 5.6, 4.4, 4.6, 5.0, 4.6,
    5.0, 5.2, 4.8, 5.0, 4.6, 4.4, 7.0, 6.4, 7.2, 4.6, 4.8, 4.4, 4.8, 5.0, 5.4, 6.0, 6.6, 7.8, 5.8, 8.0,
    6.6, 6.4, 6.8, 8.2, 8.6, 4.6, 4.4, 4.6, 5.8, 5.4]

LEVELS = 50
ERAS = [(1, 10), (11, 20), (21, 35), (36, 50)]
PLAYER_LEVELS = 120

# ---- animals ----------------------------------------------------------------------------------
PROFIT_1 = 1.0          # coins per second of a level-1 runner
PROFIT_RATIO = 2.1      # each level earns 2.1 times the one below, so a merge pays more than the pair

# Payback time (seconds a runner of the level needs to earn its own base price), in one span of
# levels per era. Within a span it grows by a fixed ratio; from one era's span to the next it
# jumps about nine-, five- and twofold, so that against the income factor each era starts with
# (1 + the mist bonus: 1, 6, 66, 500) the later eras' spans begin near the same 15,000 seconds.
# (The fourth era's span began at 2e7 before: nothing bought there paid back within a day.)
# A player sells an animal for its base price, so prices rise only a little more than twice per
# level inside a span, or merging bought animals and selling them would make money. The
# new-animal reward pays 150 x level seconds of the new animal's base profit times the era
# scale, so the paybacks stay well above that, or every new level would pay for the next one.
# The level-1 price (1,500) lets the tutorial's 20,000 coins buy about ten animals. Measured with
# the autoplay (docs/balance.md).
PAYBACK_SPANS = [(1, 1500.0, 1.24), (11, 90000.0, 1.1), (21, 1e6, 1.1), (36, 7.5e6, 1.1)]


def payback(level: float) -> float:
    first, start, ratio = max((span for span in PAYBACK_SPANS if span[0] <= level), key=lambda span: span[0])
    return start * ratio ** (level - first)


def profit(level: float) -> float:
    return PROFIT_1 * PROFIT_RATIO ** (level - 1)


def price(level: float) -> float:
    return profit(level) * payback(level)


def price_growth(level: int) -> float:
    """Factor on the price for every coin purchase of the same level."""
    if level <= 3:
        return 1.07
    if level <= 10:
        return 1.09
    return 1.11


def unlock_lv(top: int) -> int:
    """Highest level sold for coins while `top` is the highest level reached."""
    if top <= 3:
        return 1
    if top <= 10:
        return top - 2 - (top >= 7)
    if top <= 20:
        return top - 4
    return top - 5


def show_lv(top: int) -> int:
    """Level offered on the quick-buy button (and for a rewarded ad, when it is 4 or more)."""
    return max(1, unlock_lv(top) - 1)


def merge_exp(level: int) -> int:
    return int(round(4 * 1.2 ** (level - 1)))


def diamond_price(level: int) -> int:
    return max(10, 5 * int(round((8 + 0.045 * level * level) / 5)))


# ---- mists ------------------------------------------------------------------------------------
# Cumulative income bonus after each mist, per era in chain order. The totals follow the era
# reward scale (1, 6, 66, 500): entering era e the income factor 1 + bonus is about the scale of
# era e, so the era-scaled rewards (new animals, bubbles) keep their weight against the income.
MIST_BONUS = [
    [0.25, 0.5, 1.0, 2.0, 3.5, 5.0],
    [7.0, 10.0, 14.0, 20.0, 28.0, 38.0, 50.0, 65.0],
    [80.0, 100.0, 125.0, 155.0, 190.0, 230.0, 280.0, 340.0, 410.0, 499.0],
    [560.0, 630.0, 710.0, 800.0, 900.0, 1010.0, 1130.0, 1260.0, 1400.0, 1550.0, 1720.0, 1900.0],
]
# The first mist of an era costs about twenty minutes of the income a player has once the era's
# animals are made (a few runners of the era's last levels, times the income factor the era
# starts with), given as a share of the base price of the era's last animal; along the era's
# chain the price rises by about as much as the bonus lifts the income, so every mist of an era
# takes about as long. The autoplay measured the shares (docs/balance.md); before, every mist
# cost 0.3 or 0.5 such animals, which in the later eras was more than a day of income.
MIST_SCALE = [0.2, 0.08, 0.04, 0.04]
MIST_RISE = [4.0, 9.0, 7.0, 4.0]


# ---- number helpers ---------------------------------------------------------------------------
def sig3(x: float) -> float:
    if x <= 0:
        return 0.0
    e = math.floor(math.log10(x)) - 2
    return round(x / 10 ** e) * 10 ** e


def fmt_num(x: float) -> str:
    if abs(x - round(x)) < 1e-9:
        return str(int(round(x)))
    return f"{x:.6f}".rstrip("0").rstrip(".")


def split_big(x: float) -> tuple[str, int]:
    """Mantissa text and thousands steps: mantissa below 1000, three significant digits."""
    x = sig3(x)
    units = 0
    while x >= 1000.0:
        x /= 1000.0
        units += 1
    return fmt_num(round(x, 6)), units


def plain_int(x: float) -> str:
    """A whole amount written out in digits (read back as a double)."""
    return str(int(sig3(x)))


Row = tuple[str, list[tuple[str, object]]]


def write_table(folder: str, name: str, rows: list[Row]) -> None:
    lines = [f"<{name}>"]
    for row_name, fields in rows:
        lines.append(f"  <{row_name}>")
        lines += [f"    <{key}>{escape(str(value))}</{key}>" for key, value in fields]
        lines.append(f"  </{row_name}>")
    lines.append(f"</{name}>")
    path = os.path.join(folder, name + ".xml")
    with open(path + ".tmp", "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    os.replace(path + ".tmp", path)


# ---- tables -----------------------------------------------------------------------------------
def build_info(need_lv: dict[int, int]) -> list[Row]:
    rows = []
    fastest = min(LAP_TIME)
    names = animal_names()
    for lv in range(1, LEVELS + 1):
        p, pu = split_big(price(lv))
        s, su = split_big(profit(lv))
        rows.append((f"Build{lv}", [
            ("BuildID", lv), ("BuildLv", lv), ("UnlockLv", unlock_lv(lv)), ("ShowLv", show_lv(lv)),
            ("Price", p), ("PriceUnit", pu), ("PriceX", fmt_num(price_growth(lv))),
            ("DimondPrice", diamond_price(lv)), ("UnlockNeedLv", need_lv.get(lv, 1)),
            ("ProfitSec", s), ("Units", su), ("CircleTime", fmt_num(LAP_TIME[lv - 1])),
            ("MergeExp", merge_exp(lv)), ("BuildName", names[lv - 1]),
            ("Speed", fmt_num(round(fastest / LAP_TIME[lv - 1], 2))),
            ("Earnings", fmt_num(round(0.1 + 0.9 * (lv - 1) / (LEVELS - 1), 2))),
        ]))
    return rows


def free_build_info() -> list[Row]:
    # The ad-paid free animal is the quick-buy level, so the buy button can offer it; the game
    # makes no such offer below level 4.
    return [(f"FreeBuild{top}", [("FreeBuildLv", show_lv(top))]) for top in range(1, LEVELS + 1)]


def era_config() -> list[Row]:
    return [(f"Era{i}", [("Id", i), ("FromLevel", a), ("ToLevel", b)]) for i, (a, b) in enumerate(ERAS, 1)]


def mist_price(era: int, j: int) -> float:
    n = len(MIST_BONUS[era - 1])
    return price(ERAS[era - 1][1]) * MIST_SCALE[era - 1] * MIST_RISE[era - 1] ** (j / (n - 1))


def mist_config() -> list[Row]:
    # Era e holds the ids e x 100, e x 100 + 1, ...; the last of an era leads to the first of the
    # next, the very last to -1.
    rows = []
    for era, bonuses in enumerate(MIST_BONUS, 1):
        n = len(bonuses)
        for j, bonus in enumerate(bonuses):
            mid = era * 100 + j
            nxt = mid + 1 if j + 1 < n else ((era + 1) * 100 if era < len(MIST_BONUS) else -1)
            p, pu = split_big(mist_price(era, j))
            rows.append((f"Mist{mid}", [("Id", mid), ("Era", era), ("Bonus", fmt_num(bonus)),
                                         ("NextId", nxt), ("Price", p), ("PriceUnit", pu)]))
    return rows


def random_info(gap_of, weights: str, prefix: str) -> list[Row]:
    """Gift-box levels by highest level: two levels below the top with the given weights."""
    rows = []
    for top in range(1, LEVELS + 1):
        a = max(1, top - gap_of(top))
        b = min(a + 1, top - 1)
        if b <= a:
            rows.append((f"{prefix}{top}", [("RandomLv", a), ("RandomWeight", 100)]))
        else:
            rows.append((f"{prefix}{top}", [("RandomLv", f"{a}#{b}"), ("RandomWeight", weights)]))
    return rows


def egg_gap(top: int) -> int:
    """The free egg of the glow button: far enough below the top to stay a small help.

    The eggs carry most of the pace of the animal levels, the same with or without videos: six
    levels below the top after the first era keep a new level within about twenty minutes (eight
    and nine levels made the later eras' levels take one to two hours each)."""
    return 5 if top <= 10 else 6


def box_gap(top: int) -> int:
    """The four gift boxes of the balloon, the dial and the bubble window.

    Offered for a video every few minutes by the balloon, four boxes three levels below the top
    made half an animal of the top level each time and, with every video watched, the levels
    came several times faster than without; five levels below (from the second era) they are
    an eighth of one."""
    return 3 if top <= 10 else 5


# Income upgrade ("Runway") and price discount ("Discount"): the value and the animal level at
# which the step is meant to be bought. The income boost multiplies the base factor (1 + the
# upgrade) but not the mist bonus, so the upgrade stays near a tenth of the mist bonus of its
# era: enough to be worth buying, not so much that the boost's videos run away with the pace.
BUFF_LINES = {
    1: ("Runway", [(0.5, 10), (1.5, 12), (4.0, 17), (10.0, 24), (35.0, 31), (110.0, 40)]),
    2: ("Discount", [(0.05, 8), (0.10, 14), (0.15, 20), (0.20, 27), (0.25, 34), (0.30, 42)]),
}
# An income step costs what the income it adds (two runners of the level's profit times the
# added value) pays back in this many seconds; a discount step ten base-price animals of its
# level. Path coins cost 10,000 coins each.
RUNWAY_PAYBACK = 1200.0


def buff_price(kind: int, steps: list, lv: int) -> float:
    value, animal = steps[lv - 1]
    if kind == 1:
        before = steps[lv - 2][0] if lv > 1 else 0.0
        return RUNWAY_PAYBACK * 2 * profit(animal) * (value - before) / 10_000.0
    return 10 * price(animal) / 10_000.0


def buff_info() -> list[Row]:
    rows = []
    for kind, (word, steps) in BUFF_LINES.items():
        for lv, (value, _) in enumerate(steps, 1):
            bid = kind * 100 + lv
            pp, pu = split_big(buff_price(kind, steps, lv))
            rows.append((f"Buff{bid}", [("BuffId", bid), ("BuffLv", lv), ("BuffType", kind),
                                         ("BuffName", f"{word} {lv}"), ("BuffValue", fmt_num(value)),
                                         ("Buff_price", pp), ("Units", pu)]))
    return rows


# Quest texts by description column; {n} is the count, {lv} the animal level, {r} the rank.
TASK_TEXT = {
    "buy": {
        "Desc_EN": "Buy {n} animals of level {lv}", "Desc_CN": "购买{n}只{lv}级动物",
        "Desc_TW": "購買{n}隻{lv}級動物", "Desc_DE": "Kaufe {n} Tiere der Stufe {lv}",
        "Desc_JP": "レベル{lv}の動物を{n}匹購入する", "Desc_KR": "{lv}레벨 동물 {n}마리 구매하기",
        "Desc_RU": "Купите {n} животных уровня {lv}"},
    "merge": {
        "Desc_EN": "Merge animals {n} times", "Desc_CN": "合成动物{n}次", "Desc_TW": "合成動物{n}次",
        "Desc_DE": "Verschmelze {n}-mal zwei Tiere", "Desc_JP": "動物を{n}回合成する",
        "Desc_KR": "동물 {n}회 합성하기", "Desc_RU": "Объедините животных {n} раз"},
    "ads": {
        "Desc_EN": "Watch {n} reward videos", "Desc_CN": "观看{n}次奖励视频", "Desc_TW": "觀看{n}次獎勵影片",
        "Desc_DE": "Sieh dir {n} Bonusvideos an", "Desc_JP": "報酬動画を{n}回視聴する",
        "Desc_KR": "보상 동영상 {n}회 시청하기", "Desc_RU": "Посмотрите {n} видео с наградой"},
    "rank": {
        "Desc_EN": "Reach the top {r} of the leaderboard", "Desc_CN": "排行榜排名进入前{r}名",
        "Desc_TW": "排行榜排名進入前{r}名", "Desc_DE": "Erreiche die Top {r} der Rangliste",
        "Desc_JP": "ランキングで{r}位以内に入る", "Desc_KR": "랭킹 {r}위 안에 들기",
        "Desc_RU": "Войдите в топ-{r} рейтинга"},
    "first": {
        "Desc_EN": "Take first place on the leaderboard", "Desc_CN": "登上排行榜第1名",
        "Desc_TW": "登上排行榜第1名", "Desc_DE": "Erreiche Platz 1 der Rangliste",
        "Desc_JP": "ランキングで1位になる", "Desc_KR": "랭킹 1위 달성하기",
        "Desc_RU": "Займите первое место в рейтинге"},
}
DESC_COLUMNS = ["Desc_EN", "Desc_CN", "Desc_TW", "Desc_DE", "Desc_JP", "Desc_KR", "Desc_RU"]
# Purchase achievements every third level from 4 (quests open at level 8, so level 4 animals
# are already cheap) up to the last coin level.
ACHIEVEMENT_LEVELS = range(4, LEVELS - 4, 3)
# Ranking achievements 1872 to 1881: rank to reach and diamonds paid.
RANK_STEPS = [(5000, 20), (2000, 30), (1000, 50), (500, 80), (200, 100), (100, 150), (50, 200),
              (20, 300), (10, 500), (1, 1000)]


def task_row(tid: int, cond: str, award: str, kind: str, **fmt) -> Row:
    fields: list[tuple[str, object]] = [("TaskId", tid), ("Cond", cond), ("Award", award)]
    fields += [(col, TASK_TEXT[kind][col].format(**fmt)) for col in DESC_COLUMNS]
    return (f"Task{tid}", fields)


def task_info() -> list[Row]:
    # Daily: 1900 counts merges, 1901 rewarded ads. Achievements (below 1872) count purchases of
    # one level; the coin award is a dozen animals of that level.
    rows = [task_row(1900, "50", "2|15", "merge", n=50), task_row(1901, "5", "2|20", "ads", n=5)]
    for lv in ACHIEVEMENT_LEVELS:
        n = 10 if lv <= 20 else 15
        award = "2|30" if lv % 5 == 0 else f"1|{plain_int(12 * price(lv))}"
        rows.append(task_row(1000 + lv, f"{lv}|{n}", award, "buy", n=n, lv=lv))
    for i, (rank, diamonds) in enumerate(RANK_STEPS):
        rows.append(task_row(1872 + i, str(rank), f"2|{diamonds}", "first" if rank == 1 else "rank", r=rank))
    return rows


def animals() -> list[Row]:
    # The runner challenge's track: animal a stands between "min" and "max" along the track (its
    # length is 40 x top level + 100) and is worth "value" when caught.
    rows = []
    for a in range(LEVELS):
        rows.append((f"Animal{a}", [("num", a), ("chance", fmt_num(round(1.0 - 0.012 * a, 3))),
                                     ("value", 150 + 50 * a), ("min", 20 + 20 * a), ("max", 140 + 40 * a)]))
    return rows


def unit_info() -> list[Row]:
    # Row 0 is the plain count and never shown; then K, M, B, T and two-letter steps.
    parts = ["", "K", "M", "B", "T"]
    letters = "abcdefghijklmnopqrstuvwxyz"
    parts += [x + y for x in letters[:4] for y in letters]
    return [(f"Unit{i}", [("Part", p)]) for i, p in enumerate(parts)]


def gem_info() -> list[Row]:
    # The six diamond products; the bonus is the extra over the smallest pack's rate.
    packs = [(30, "0.99", "6", 0.0), (180, "4.99", "30", 0.2), (420, "9.99", "68", 0.4),
             (960, "19.99", "128", 0.6), (2550, "49.99", "328", 0.7), (5700, "99.99", "648", 0.9)]
    return [(f"Gem{i}", [("Diamond", d), ("Bonus", fmt_num(b)), ("Price", p), ("Price_CN", cn)])
            for i, (d, p, cn, b) in enumerate(packs, 1)]


def dial_info() -> list[Row]:
    # (RewardType, RewardNum, Time, Rate): coins for 4 hours, 30 min of speed, four gift boxes,
    # income x5 for 10 min (5, because the end of every income boost divides by 5), 20 diamonds,
    # coins for a day. The shares (Rate x 100) add up to the 99 draws exactly.
    prizes = [("1", 4, 14400, "0.25"), ("3", 1800, 1800, "0.2"), ("2", 4, 0, "0.2"),
              ("4", 5, 600, "0.15"), ("5", 20, 0, "0.09"), ("1", 24, 86400, "0.1")]
    return [(f"Dial{i}", [("Rate", r), ("RewardType", t), ("RewardNum", n), ("Time", s)])
            for i, (t, n, s, r) in enumerate(prizes, 1)]


def offline_info() -> list[Row]:
    # Hours away (rounded) and how often a day the window may show for that bracket. Each bracket
    # has its own count because the daily counter is kept per "Multiple" value.
    brackets = [(0, 0, 0), (1, 2, 6), (3, 6, 4), (7, 12, 3), (13, 24, 2)]
    return [(f"Offline{i}", [("MinTime", a), ("MaxTime", b), ("Multiple", m)])
            for i, (a, b, m) in enumerate(brackets, 1)]


def bubble_reward() -> list[Row]:
    # A bubble pays factor x era scale seconds of income; the era scale reaches 500, so the
    # factors stay small.
    rows = [("0.5", "0.6", 240, 480), ("1", "0.3", 360, 720), ("2", "0.1", 600, 1200)]
    return [(f"Bubble{i}", [("Factor", f), ("Probability", p), ("MinInterval", lo), ("MaxInterval", hi)])
            for i, (f, p, lo, hi) in enumerate(rows, 1)]


# ---- texts tied to the tables -------------------------------------------------------------------
# The mist screen names each mist by "mist_name" + its id and the handbook each era by "era_name"
# + its id; both id sets are this table's, so their texts are written with it.
# Names in English, simplified Chinese, traditional Chinese, German, Japanese and Korean.
NAME_LANGUAGES = ("en", "zh-CN", "zh-TW", "de", "ja", "ko")
ERA_NAMES = [("Cambrian", "寒武纪", "寒武紀", "Kambrium", "カンブリア紀", "캄브리아기"),
             ("Ordovician", "奥陶纪", "奧陶紀", "Ordovizium", "オルドビス紀", "오르도비스기"),
             ("Silurian", "志留纪", "志留紀", "Silur", "シルル紀", "실루리아기"),
             ("Devonian", "泥盆纪", "泥盆紀", "Devon", "デボン紀", "데본기")]
MIST_NAMES = [
    [("Tidal Flats", "潮汐滩涂", "潮汐灘塗", "Watt", "干潟", "갯벌"),
     ("Coral Shallows", "珊瑚浅滩", "珊瑚淺灘", "Korallenbank", "サンゴの浅瀬", "산호 여울"),
     ("Kelp Coast", "海藻海岸", "海藻海岸", "Tangküste", "昆布の海岸", "다시마 해안"),
     ("Salt Marsh", "盐沼", "鹽沼", "Salzwiese", "塩性湿地", "염습지"),
     ("Sandbar Isles", "沙洲群岛", "沙洲群島", "Sandbankinseln", "砂州の島々", "모래톱 섬"),
     ("Reef Lagoon", "礁湖", "礁湖", "Rifflagune", "礁湖", "산호초 석호")],
    [("Mossy Lowlands", "苔藓低地", "苔蘚低地", "Moostiefland", "苔むす低地", "이끼 저지대"),
     ("Fern Valley", "蕨谷", "蕨谷", "Farntal", "シダの谷", "고사리 계곡"),
     ("Stone Terraces", "石阶台地", "石階台地", "Steinterrassen", "石の段丘", "돌계단 대지"),
     ("Misty Fjord", "雾峡湾", "霧峽灣", "Nebelfjord", "霧のフィヨルド", "안개 피오르"),
     ("Shell Beach", "贝壳海滩", "貝殼海灘", "Muschelstrand", "貝殻の浜", "조개 해변"),
     ("Amber Delta", "琥珀三角洲", "琥珀三角洲", "Bernsteindelta", "琥珀のデルタ", "호박 삼각주"),
     ("Crystal Caves", "水晶洞窟", "水晶洞窟", "Kristallhöhlen", "水晶の洞窟", "수정 동굴"),
     ("Windy Ridge", "疾风山脊", "疾風山脊", "Windgrat", "風の尾根", "바람 능선")],
    [("Green Steppe", "青草原", "青草原", "Grüne Steppe", "緑のステップ", "푸른 초원"),
     ("River Bend", "河湾", "河灣", "Flussbiegung", "川の曲がり角", "강굽이"),
     ("Birch Forest", "白桦林", "白樺林", "Birkenwald", "白樺の森", "자작나무 숲"),
     ("Hot Springs", "温泉谷", "溫泉谷", "Heiße Quellen", "温泉の谷", "온천 골짜기"),
     ("Red Canyon", "红色峡谷", "紅色峽谷", "Roter Canyon", "赤い峡谷", "붉은 협곡"),
     ("Lake District", "湖区", "湖區", "Seenland", "湖水地方", "호수 지대"),
     ("Golden Prairie", "金色草原", "金色草原", "Goldene Prärie", "黄金の草原", "황금 초원"),
     ("Cedar Hills", "雪松丘陵", "雪松丘陵", "Zedernhügel", "杉の丘", "삼나무 언덕"),
     ("Waterfall Gorge", "瀑布峡谷", "瀑布峽谷", "Wasserfallschlucht", "滝の渓谷", "폭포 협곡"),
     ("Sunset Plateau", "落日高原", "落日高原", "Abendrot-Hochebene", "夕焼けの高原", "노을 고원")],
    [("Bamboo Grove", "竹林", "竹林", "Bambushain", "竹林", "대나무 숲"),
     ("Savanna", "稀树草原", "稀樹草原", "Savanne", "サバンナ", "사바나"),
     ("Ice Shelf", "冰架", "冰棚", "Schelfeis", "棚氷", "빙붕"),
     ("Tundra", "苔原", "苔原", "Tundra", "ツンドラ", "툰드라"),
     ("Rainforest", "雨林", "雨林", "Regenwald", "熱帯雨林", "열대 우림"),
     ("Volcano Rim", "火山口", "火山口", "Kraterrand", "火口のふち", "화산 분화구"),
     ("Great Desert", "大沙漠", "大沙漠", "Große Wüste", "大砂漠", "대사막"),
     ("Snow Peaks", "雪峰", "雪峰", "Schneegipfel", "雪の峰", "설봉"),
     ("Mangrove Coast", "红树林海岸", "紅樹林海岸", "Mangrovenküste", "マングローブの海岸", "맹그로브 해안"),
     ("Flower Meadows", "花甸", "花甸", "Blumenwiesen", "花の草原", "꽃 들판"),
     ("Highland Lakes", "高原湖泊", "高原湖泊", "Hochlandseen", "高原の湖", "고원 호수"),
     ("Ark Harbor", "方舟港湾", "方舟港灣", "Archenhafen", "箱舟の港", "방주 항구")],
]


def write_texts(assets: str) -> None:
    for column, language in enumerate(NAME_LANGUAGES):
        lines = ["# Names of the eras and of the mists, by the ids of the era and mist tables.",
                 "# Written by tools/make_config.py together with the tables."]
        lines += [f"era_name{era} = {names[column]}" for era, names in enumerate(ERA_NAMES, 1)]
        for era, mists in enumerate(MIST_NAMES, 1):
            lines += [f"mist_name{era * 100 + j} = {names[column]}" for j, names in enumerate(mists)]
        folder = os.path.join(assets, "Localization", language)
        os.makedirs(folder, exist_ok=True)
        path = os.path.join(folder, "content.txt")
        with open(path + ".tmp", "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")
        os.replace(path + ".tmp", path)


# ---- player levels ----------------------------------------------------------------------------
def max_build(lv: int) -> int:
    # The board starts with 4 blocks and each level reward up to 10 adds one: 13 usable blocks.
    return min(13, 3 + lv)


def max_running(lv: int) -> int:
    # One more runner slot per level up to 9; level 10's window shows no runner reward.
    return min(9, lv)


def wait_time(lv: int) -> int:
    if lv <= 5:
        return 0
    if lv <= 10:
        return [30, 60, 90, 120, 180][lv - 6]
    return min(1800, 180 + 30 * (lv - 10))


def reward_diamond(lv: int) -> int:
    if lv == 1:
        return 0
    return 30 if lv % 10 == 0 else 15 if lv % 5 == 0 else 5


# When the simulated player should reach the early player levels (seconds); later levels spread
# geometrically up to the end of the simulated play.
EARLY_LEVEL_TIME = {1: 0, 2: 20, 3: 60, 4: 120, 5: 210, 6: 360, 7: 540, 8: 780, 9: 1080, 10: 1500}


def target_level_time(lv: int, end: float) -> float:
    if lv in EARLY_LEVEL_TIME:
        return EARLY_LEVEL_TIME[lv]
    return 1500 * (end / 1500) ** ((lv - 10) / (PLAYER_LEVELS - 10))


def user_info(exp: list[float], reward: list[float]) -> list[Row]:
    rows = []
    for lv in range(1, PLAYER_LEVELS + 1):
        r, ru = split_big(reward[lv]) if reward[lv] > 0 else ("0", 0)
        rows.append((f"User{lv}", [("UserLv", lv), ("Exp", int(exp[lv])), ("MaxBuild", max_build(lv)),
                                    ("MaxBuildPlay", max_running(lv)), ("Reward", r), ("Units", ru),
                                    ("RewardDiamond", reward_diamond(lv)), ("WaitTime", wait_time(lv))]))
    return rows


def write_all(folder: str, exp, reward, need_lv) -> None:
    os.makedirs(folder, exist_ok=True)
    tables = {
        "BuildInfo": build_info(need_lv), "UserInfo": user_info(exp, reward),
        "FreeBuildInfo": free_build_info(), "EraConfig": era_config(), "MistConfig": mist_config(),
        "BuffInfo": buff_info(), "TaskInfo": task_info(), "Animals": animals(), "UnitInfo": unit_info(),
        "RandomInfo": random_info(egg_gap, "70#30", "Random"),
        "HighRandomInfo": random_info(box_gap, "60#40", "HighRandom"),
        "GemInfo": gem_info(), "DialInfo": dial_info(), "OfflineInfo": offline_info(),
        "BubbleReward": bubble_reward(),
    }
    for name, rows in tables.items():
        write_table(folder, name, rows)


def simulate(assets: str) -> balance_sim.Timeline:
    eco = balance_sim.Economy.from_tables(balance_sim.load_tables(assets))
    return balance_sim.Player(eco).run(balance_sim.DEFAULT_HOURS)


FIRST_LEVEL_EXP = 30.0


def calibrate_exp(tl: balance_sim.Timeline, exp: list[float], end: float) -> list[float]:
    """Experience per level so that the simulated player meets the target level times."""
    # Cumulative experience at each recorded level-up, as a function of time.
    pts = [(0.0, 0.0)]
    total = 0.0
    for lv in range(1, PLAYER_LEVELS):
        if lv + 1 not in tl.player_level_time:
            break
        total += exp[lv]
        pts.append((tl.player_level_time[lv + 1], total))
    tail = pts[max(0, len(pts) - 6)]
    rate_tail = (pts[-1][1] - tail[1]) / max(1.0, pts[-1][0] - tail[0])
    rate_tail = max(rate_tail, 1e-3)

    def cum_at(t: float) -> float:
        for (t0, e0), (t1, e1) in zip(pts, pts[1:]):
            if t <= t1:
                return e0 + (e1 - e0) * (t - t0) / max(1e-9, t1 - t0)
        return pts[-1][1] + rate_tail * (t - pts[-1][0])

    new = [0.0] * (PLAYER_LEVELS + 2)
    for lv in range(1, PLAYER_LEVELS + 1):
        need = cum_at(target_level_time(lv + 1, end)) - cum_at(target_level_time(lv, end))
        new[lv] = max(4.0, sig3(max(need, 1.0)))
    # The first level comes with the first animal of level 4 (merges of 1, 1, 2 and 3 pay
    # 4 + 4 + 5 + 4 + 4 + 5 + 6 = 32), before four slots can hold 4, 3, 2 and 1 with nothing to merge.
    new[1] = min(new[1], FIRST_LEVEL_EXP)
    # Each level asks at least as much as the one before, so levels never get cheaper.
    for lv in range(2, PLAYER_LEVELS + 1):
        new[lv] = max(new[lv], new[lv - 1])
    return new


def level_rewards(tl: balance_sim.Timeline) -> list[float]:
    """Three animals of the quick-buy level the simulated player had on reaching each level."""
    reward = [0.0] * (PLAYER_LEVELS + 2)
    top = 1
    for lv in range(2, PLAYER_LEVELS + 1):
        top = max(top, tl.player_level_animal.get(lv, top))
        reward[lv] = 3 * price(show_lv(top))
    return reward


def unlock_need_levels(tl: balance_sim.Timeline) -> dict[int, int]:
    """The player level at which the simulated player first made each animal level."""
    need = {1: 1}
    for lv in range(2, LEVELS + 1):
        made = [pl for pl, top in sorted(tl.player_level_animal.items()) if top >= lv]
        need[lv] = max(need[lv - 1], made[0] if made else PLAYER_LEVELS)
    return need


def main() -> int:
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("assets", nargs="?", default=os.path.join(here, "..", "assets"))
    ap.add_argument("--report", action="store_true", help="print the simulated pacing")
    args = ap.parse_args()

    exp = [0.0] + [20.0 * 1.1 ** (lv - 1) for lv in range(1, PLAYER_LEVELS + 2)]
    reward = [0.0] * (PLAYER_LEVELS + 2)
    need_lv: dict[int, int] = {}
    work = tempfile.mkdtemp(prefix="tinyark-config-")
    try:
        for _ in range(4):
            write_all(os.path.join(work, "config"), exp, reward, need_lv)
            tl = simulate(work)
            exp = calibrate_exp(tl, exp, tl.end_time)
            reward = level_rewards(tl)
            need_lv = unlock_need_levels(tl)
        write_all(os.path.join(args.assets, "config"), exp, reward, need_lv)
        write_texts(args.assets)
        if args.report:
            eco = balance_sim.Economy.from_tables(balance_sim.load_tables(args.assets))
            print(balance_sim.report(simulate(args.assets), eco))
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
