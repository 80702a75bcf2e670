#!/usr/bin/env python3
"""Checks the invariants of Tiny Ark's shipped configuration tables (assets/config/*.xml).

Every table the game reads must be present, well formed and complete: the rows the game looks
up by name, every field a reader needs, numbers that the game's strict number parser accepts,
prices and profits rising with the level, the eras covering animal levels 1 to 50 without a gap,
the mist chain closed and numbered era x 100 onwards, positive weights, and an English and a
Simplified Chinese name for every mist and era. Prints one line per
fault and exits with 1 when there is any; standard library only.

Usage: python3 tools/check_content.py [ASSETS_DIR]
"""

from __future__ import annotations

import os
import re
import struct
import sys
import xml.etree.ElementTree as ET

LEVELS = 50
ERAS = 4
START_COINS = 20000.0   # the tutorial's gift, all a new player has for the first purchase
MAX_BLOCKS = 13         # usable blocks without the membership
DESC_COLUMNS = ["Desc_EN", "Desc_CN", "Desc_TW", "Desc_DE", "Desc_JP", "Desc_KR", "Desc_RU"]
DIAMOND_PRODUCTS = {30, 180, 420, 960, 2550, 5700}
GLOBAL_H = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src", "game", "state", "Global.h")
TEXT_LANGUAGES = ["en", "zh-CN"]
TABLES = ["UserInfo", "BuildInfo", "FreeBuildInfo", "BuffInfo", "TaskInfo", "Animals", "UnitInfo",
          "RandomInfo", "HighRandomInfo", "GemInfo", "DialInfo", "OfflineInfo", "BubbleReward",
          "MistConfig", "EraConfig"]

_INT = re.compile(r"-?[0-9]+")
_FLOAT = re.compile(r"-?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][-+]?[0-9]+)?")


def _strip(text: str) -> str:
    # The game's parser trims white space and allows one leading "+".
    s = text.strip(" \t\r\n\f\v")
    if len(s) > 1 and s[0] == "+" and s[1] != "-":
        s = s[1:]
    return s


def parse_int(text: str) -> int | None:
    s = _strip(text)
    if not _INT.fullmatch(s):
        return None
    v = int(s)
    return v if -2**31 <= v < 2**31 else None


def parse_float(text: str) -> float | None:
    s = _strip(text)
    if not _FLOAT.fullmatch(s):
        return None
    v = float(s)
    return v if v not in (float("inf"), float("-inf")) else None


def f32(x: float) -> float:
    return struct.unpack("f", struct.pack("f", x))[0]


class Checker:
    def __init__(self, assets: str):
        self.assets = assets
        self.folder = os.path.join(assets, "config")
        self.faults: list[str] = []
        self.tables: dict[str, list[tuple[str, dict[str, str]]]] = {}

    def fault(self, where: str, message: str) -> None:
        self.faults.append(f"{where}: {message}")

    # ---- loading ------------------------------------------------------------------------
    def animal_names(self) -> list[str]:
        """The game's animal model names by level, from its Global constants."""
        try:
            with open(GLOBAL_H, encoding="utf-8") as f:
                text = f.read()
        except OSError:
            self.fault("BuildInfo", f"cannot read the animal names from {GLOBAL_H}")
            return []
        block = re.search(r"AnimalNames\s*=\s*\{(.*?)\};", text, re.S)
        names = re.findall(r'"([^"]*)"', block.group(1)) if block else []
        if len(names) != LEVELS:
            self.fault("BuildInfo", f"found {len(names)} animal names in {GLOBAL_H}, not {LEVELS}")
            return []
        return names

    def load(self, name: str) -> list[tuple[str, dict[str, str]]]:
        path = os.path.join(self.folder, name + ".xml")
        if not os.path.isfile(path):
            self.fault(name, f"table missing ({path})")
            return []
        try:
            root = ET.parse(path).getroot()
        except ET.ParseError as e:
            self.fault(name, f"does not parse: {e}")
            return []
        if root.tag != name:
            self.fault(name, f"document element is <{root.tag}>, the game reads <{name}>")
            return []
        rows = []
        names = set()
        for row in root:
            fields = {}
            for f in row:
                if f.tag in fields:
                    self.fault(f"{name} {row.tag}", f"field {f.tag} given twice")
                fields[f.tag] = "".join(f.itertext())
            if row.tag in names:
                self.fault(f"{name} {row.tag}", "row name given twice; the game reads only the first")
            names.add(row.tag)
            rows.append((row.tag, fields))
        if not rows:
            self.fault(name, "has no rows")
        return rows

    # ---- field access -------------------------------------------------------------------
    def text(self, table: str, row: tuple[str, dict[str, str]], key: str) -> str | None:
        value = row[1].get(key)
        if value is None:
            self.fault(f"{table} {row[0]}", f"field {key} missing")
        return value

    def int_(self, table, row, key, lo=None, hi=None) -> int | None:
        t = self.text(table, row, key)
        if t is None:
            return None
        v = parse_int(t)
        if v is None:
            self.fault(f"{table} {row[0]}", f"{key} \"{t}\" is not a whole number")
        elif (lo is not None and v < lo) or (hi is not None and v > hi):
            self.fault(f"{table} {row[0]}", f"{key} {v} outside {lo}..{hi}")
        return v

    def float_(self, table, row, key, positive=False, lo=None, hi=None) -> float | None:
        t = self.text(table, row, key)
        if t is None:
            return None
        v = parse_float(t)
        if v is None:
            self.fault(f"{table} {row[0]}", f"{key} \"{t}\" is not a number")
        elif positive and v <= 0:
            self.fault(f"{table} {row[0]}", f"{key} {v} must be above 0")
        elif (lo is not None and v < lo) or (hi is not None and v > hi):
            self.fault(f"{table} {row[0]}", f"{key} {v} outside {lo}..{hi}")
        return v

    def amount(self, table, row, key, unit_key) -> float | None:
        """A mantissa and its thousands steps, as the coin value they stand for."""
        m = self.float_(table, row, key)
        u = self.int_(table, row, unit_key, lo=0)
        if m is None or u is None:
            return None
        if m < 0:
            self.fault(f"{table} {row[0]}", f"{key} {m} is negative")
        return m * 1000.0 ** u

    def named_rows(self, table: str, prefix: str, first: int, count: int) -> None:
        """Rows prefix + n for n = first .. first + count - 1, in that order and no others."""
        rows = self.tables.get(table, [])
        want = [f"{prefix}{n}" for n in range(first, first + count)]
        got = [name for name, _ in rows]
        if got != want:
            missing = [w for w in want if w not in got]
            extra = [g for g in got if g not in want]
            detail = []
            if missing:
                detail.append("missing " + ", ".join(missing[:5]) + (" ..." if len(missing) > 5 else ""))
            if extra:
                detail.append("unexpected " + ", ".join(extra[:5]) + (" ..." if len(extra) > 5 else ""))
            if not detail:
                detail.append("rows out of order")
            self.fault(table, f"rows must be {prefix}{first}..{prefix}{first + count - 1} in order: " + "; ".join(detail))

    def rising(self, table: str, key: str, values: list[tuple[str, float | None]], strict=True) -> None:
        prev = None
        for name, v in values:
            if v is None:
                continue
            if prev is not None and (v <= prev if strict else v < prev):
                self.fault(f"{table} {name}", f"{key} {v:g} does not rise above {prev:g}")
            prev = v

    # ---- tables -------------------------------------------------------------------------
    def check_user_info(self) -> None:
        t = "UserInfo"
        rows = self.tables[t]
        if len(rows) < LEVELS:
            self.fault(t, f"{len(rows)} player levels; at least {LEVELS} are needed for long play")
        self.named_rows(t, "User", 1, len(rows))
        blocks, runners = [], []
        for i, row in enumerate(rows, 1):
            lv = self.int_(t, row, "UserLv")
            if lv is not None and lv != i:
                self.fault(f"{t} {row[0]}", f"UserLv {lv} does not match the row")
            self.int_(t, row, "Exp", lo=1)
            blocks.append((row[0], self.int_(t, row, "MaxBuild", lo=1, hi=MAX_BLOCKS)))
            runners.append((row[0], self.int_(t, row, "MaxBuildPlay", lo=1, hi=MAX_BLOCKS)))
            self.amount(t, row, "Reward", "Units")
            self.int_(t, row, "RewardDiamond", lo=0)
            self.int_(t, row, "WaitTime")
        if blocks and blocks[0][1] is not None and blocks[0][1] != 4:
            self.fault(f"{t} User1", f"MaxBuild {blocks[0][1]}: a new board has 4 blocks")
        # Each level reward up to level 10 adds one block to the board; later ones add none.
        for i in range(1, len(blocks)):
            a, b = blocks[i - 1][1], blocks[i][1]
            if a is None or b is None:
                continue
            want = a + 1 if i + 1 <= 10 else a
            if b != want:
                self.fault(f"{t} {blocks[i][0]}", f"MaxBuild {b}: the board has {want} blocks at that level")
        self.rising(t, "MaxBuildPlay", runners, strict=False)
        for name, r in runners:
            b = dict(blocks).get(name)
            if r is not None and b is not None and r > b:
                self.fault(f"{t} {name}", f"MaxBuildPlay {r} is more than the {b} blocks")

    def check_build_info(self) -> None:
        t = "BuildInfo"
        rows = self.tables[t]
        self.named_rows(t, "Build", 1, LEVELS)
        prices, profits, unlocks, needs = [], [], [], []
        max_user = len(self.tables.get("UserInfo", [])) or None
        animal_names = self.animal_names()
        for i, row in enumerate(rows, 1):
            name = row[0]
            for key in ("BuildID", "BuildLv"):
                v = self.int_(t, row, key)
                if v is not None and v != i:
                    self.fault(f"{t} {name}", f"{key} {v} does not match the row")
            unlock = self.int_(t, row, "UnlockLv", lo=1, hi=i)
            show = self.int_(t, row, "ShowLv", lo=1, hi=i)
            if unlock is not None and show is not None and show > unlock:
                self.fault(f"{t} {name}", f"ShowLv {show} is above the coin level {unlock}")
            unlocks.append((name, unlock))
            p = self.amount(t, row, "Price", "PriceUnit")
            prices.append((name, p))
            x = self.float_(t, row, "PriceX")
            if x is not None and x <= 1:
                self.fault(f"{t} {name}", f"PriceX {x:g} must be above 1")
            self.float_(t, row, "DimondPrice", positive=True)
            needs.append((name, self.int_(t, row, "UnlockNeedLv", lo=1, hi=max_user)))
            profits.append((name, self.amount(t, row, "ProfitSec", "Units")))
            self.float_(t, row, "CircleTime", positive=True)
            self.int_(t, row, "MergeExp", lo=1)
            bname = self.text(t, row, "BuildName")
            if bname is not None and i <= len(animal_names) and bname != animal_names[i - 1]:
                self.fault(f"{t} {name}", f"BuildName {bname} is not the level's animal {animal_names[i - 1]}")
            self.float_(t, row, "Speed", lo=0, hi=1)
            self.float_(t, row, "Earnings", lo=0, hi=1)
        self.rising(t, "price", prices)
        self.rising(t, "profit", profits)
        self.rising(t, "UnlockLv", unlocks, strict=False)
        self.rising(t, "UnlockNeedLv", needs, strict=False)
        if prices and prices[0][1] is not None and prices[0][1] > START_COINS:
            self.fault(f"{t} Build1", f"price {prices[0][1]:g} is more than the {START_COINS:g} starting coins")

    def check_free_build_info(self) -> None:
        t = "FreeBuildInfo"
        self.named_rows(t, "FreeBuild", 1, LEVELS)
        for i, row in enumerate(self.tables[t], 1):
            self.int_(t, row, "FreeBuildLv", lo=1, hi=i)

    def check_era_config(self) -> None:
        t = "EraConfig"
        eras = {}
        for row in self.tables[t]:
            eid = self.int_(t, row, "Id", lo=1, hi=ERAS)
            a = self.int_(t, row, "FromLevel", lo=1, hi=LEVELS)
            b = self.int_(t, row, "ToLevel", lo=1, hi=LEVELS)
            if eid is None or a is None or b is None:
                continue
            if eid in eras:
                self.fault(f"{t} {row[0]}", f"era {eid} given twice")
                continue
            if a > b:
                self.fault(f"{t} {row[0]}", f"FromLevel {a} is above ToLevel {b}")
            eras[eid] = (a, b)
        if sorted(eras) != list(range(1, ERAS + 1)):
            self.fault(t, f"eras {sorted(eras)}; the game has eras 1..{ERAS}")
            return
        expect = 1
        for eid in range(1, ERAS + 1):
            a, b = eras[eid]
            if a != expect:
                self.fault(t, f"era {eid} starts at level {a}, the level after the era before is {expect}")
            expect = b + 1
        if eras[ERAS][1] != LEVELS:
            self.fault(t, f"the last era ends at level {eras[ERAS][1]}, not {LEVELS}")
        for eid in range(1, ERAS):
            if eras[eid][1] >= LEVELS:
                self.fault(t, f"era {eid} ends at level {LEVELS}, which marks the last era")

    def check_mist_config(self) -> None:
        t = "MistConfig"
        mists: dict[int, dict] = {}
        for row in self.tables[t]:
            mid = self.int_(t, row, "Id")
            era = self.int_(t, row, "Era", lo=1, hi=ERAS)
            bonus = self.float_(t, row, "Bonus", positive=True)
            nxt = self.int_(t, row, "NextId")
            p = self.amount(t, row, "Price", "PriceUnit")
            if None in (mid, era, bonus, nxt, p):
                continue
            if mid in mists:
                self.fault(f"{t} {row[0]}", f"mist {mid} given twice")
                continue
            if mid // 100 != era or mid < 100:
                self.fault(f"{t} {row[0]}", f"id {mid} is not in era {era}'s range {era * 100}..{era * 100 + 99}")
            if p <= 0:
                self.fault(f"{t} {row[0]}", "price must be above 0")
            mists[mid] = {"era": era, "bonus": bonus, "next": nxt, "price": p}
        if not mists:
            return
        for era in range(1, ERAS + 1):
            ids = sorted(m for m in mists if m // 100 == era)
            if not ids:
                self.fault(t, f"era {era} has no mists")
                continue
            want = list(range(era * 100, era * 100 + len(ids)))
            if ids != want:
                self.fault(t, f"era {era}'s mists are {ids[0]}..{ids[-1]} with gaps; they must run from {era * 100} without gaps")
            for j, mid in enumerate(ids):
                last = j + 1 == len(ids)
                want_next = mid + 1 if not last else ((era + 1) * 100 if era < ERAS else -1)
                if mists[mid]["next"] != want_next:
                    self.fault(f"{t} Mist {mid}", f"NextId {mists[mid]['next']}, the chain needs {want_next}")
            prices = [(f"Mist {m}", mists[m]["price"]) for m in ids]
            self.rising(t, "price", prices)
        # Walk the chain as the game does; it must visit every mist once and end at -1.
        seen, mid, prev_bonus = [], 100, 0.0
        while mid != -1:
            if mid not in mists:
                self.fault(t, f"the chain reaches {mid}, which has no row")
                break
            if mid in seen:
                self.fault(t, f"the chain loops back to {mid}")
                break
            seen.append(mid)
            bonus = mists[mid]["bonus"]
            if bonus <= prev_bonus:
                self.fault(f"{t} Mist {mid}", f"Bonus {bonus:g} is not above the {prev_bonus:g} owned before; the bonus is cumulative")
            prev_bonus = bonus
            mid = mists[mid]["next"]
        unreached = sorted(set(mists) - set(seen))
        if unreached and mid == -1:
            self.fault(t, "mists off the chain from 100: " + ", ".join(map(str, unreached)))

    def check_buff_info(self) -> None:
        t = "BuffInfo"
        lines: dict[int, list] = {}
        ids = set()
        for row in self.tables[t]:
            bid = self.int_(t, row, "BuffId")
            lv = self.int_(t, row, "BuffLv", lo=1)
            kind = self.int_(t, row, "BuffType", lo=1, hi=2)
            bname = self.text(t, row, "BuffName")
            value = self.float_(t, row, "BuffValue", positive=True)
            p = self.amount(t, row, "Buff_price", "Units")
            if bid is not None:
                if row[0] != f"Buff{bid}":
                    self.fault(f"{t} {row[0]}", f"the row of BuffId {bid} must be named Buff{bid}")
                if bid in ids:
                    self.fault(f"{t} {row[0]}", f"BuffId {bid} given twice")
                ids.add(bid)
            if kind is None or lv is None:
                continue
            word = "Runway" if kind == 1 else "Discount"
            if bname is not None and word not in bname:
                self.fault(f"{t} {row[0]}", f"BuffName \"{bname}\" lacks the word {word} of its line")
            if kind == 2 and value is not None and value >= 1:
                self.fault(f"{t} {row[0]}", f"discount {value:g} must be below 1")
            if p is not None and p <= 0:
                self.fault(f"{t} {row[0]}", "price must be above 0")
            lines.setdefault(kind, []).append((lv, row[0], value, p))
        for kind in (1, 2):
            line = sorted(lines.get(kind, []))
            if not line:
                self.fault(t, f"no upgrade of BuffType {kind}")
                continue
            if [lv for lv, *_ in line] != list(range(1, len(line) + 1)):
                self.fault(t, f"BuffType {kind} levels must run 1..{len(line)} without gaps")
            self.rising(t, f"BuffType {kind} value", [(n, v) for _, n, v, _ in line])
            self.rising(t, f"BuffType {kind} price", [(n, p) for _, n, _, p in line])

    def check_task_info(self) -> None:
        t = "TaskInfo"
        ids = []
        for row in self.tables[t]:
            tid = self.int_(t, row, "TaskId")
            cond = self.text(t, row, "Cond")
            award = self.text(t, row, "Award")
            for col in DESC_COLUMNS:
                d = self.text(t, row, col)
                if d is not None and not d.strip():
                    self.fault(f"{t} {row[0]}", f"{col} is empty")
            if tid is None:
                continue
            ids.append(tid)
            if row[0] != f"Task{tid}":
                self.fault(f"{t} {row[0]}", f"the row of TaskId {tid} must be named Task{tid}")
            if not (tid < 1872 or 1872 <= tid <= 1881 or 1900 <= tid <= 1999):
                self.fault(f"{t} {row[0]}", f"TaskId {tid} is in no quest range (below 1872, 1872..1881, 1900..1999)")
            if award is not None:
                parts = award.split("|")
                kind = parse_int(parts[0]) if parts else None
                num = parse_float(parts[1]) if len(parts) > 1 else None
                if len(parts) != 2 or kind not in (1, 2) or num is None or num <= 0:
                    self.fault(f"{t} {row[0]}", f"Award \"{award}\" must be 1 (coins) or 2 (diamonds), \"|\", an amount above 0")
            if cond is None:
                continue
            parts = cond.split("|")
            if tid < 1872:
                lv = parse_int(parts[0])
                count = parse_int(parts[1]) if len(parts) == 2 else None
                if lv is None or count is None or not 1 <= lv <= LEVELS or count < 1:
                    self.fault(f"{t} {row[0]}", f"Cond \"{cond}\" must be an animal level 1..{LEVELS}, \"|\", a count above 0")
            else:
                count = parse_int(cond)
                if count is None or count < 1:
                    self.fault(f"{t} {row[0]}", f"Cond \"{cond}\" must be a count above 0")
        if len(set(ids)) != len(ids):
            self.fault(t, "a TaskId is given twice")
        for daily in (1900, 1901):
            if daily not in ids:
                self.fault(t, f"daily quest {daily} missing")

    def check_animals(self) -> None:
        t = "Animals"
        self.named_rows(t, "Animal", 0, LEVELS)
        nums = set()
        for i, row in enumerate(self.tables[t]):
            num = self.int_(t, row, "num")
            if num is not None:
                if num != i:
                    self.fault(f"{t} {row[0]}", f"num {num} does not match the row")
                if num in nums:
                    self.fault(f"{t} {row[0]}", f"num {num} given twice; the record store keeps one per num")
                nums.add(num)
            self.float_(t, row, "chance", positive=True)
            self.int_(t, row, "value", lo=1)
            lo = self.int_(t, row, "min", lo=0)
            hi = self.int_(t, row, "max", lo=0)
            if lo is not None and hi is not None and lo >= hi:
                self.fault(f"{t} {row[0]}", f"min {lo} is not below max {hi}")

    def check_unit_info(self) -> None:
        t = "UnitInfo"
        rows = self.tables[t]
        parts = [self.text(t, row, "Part") for row in rows]
        if len(parts) < 2:
            self.fault(t, "needs row 0 and at least one suffix")
            return
        if parts[0] not in (None, ""):
            self.fault(f"{t} {rows[0][0]}", f"row 0 is never shown and must be empty, not \"{parts[0]}\"")
        seen = set()
        for row, part in zip(rows[1:], parts[1:]):
            if part is None:
                continue
            if not part.strip():
                self.fault(f"{t} {row[0]}", "suffix is empty")
            elif part in seen:
                self.fault(f"{t} {row[0]}", f"suffix {part} given twice")
            seen.add(part)
        # The suffixes must reach well beyond the largest amount in the tables.
        top = 0.0
        for table, key, unit in (("BuildInfo", "Price", "PriceUnit"), ("MistConfig", "Price", "PriceUnit"),
                                 ("UserInfo", "Reward", "Units"), ("BuildInfo", "ProfitSec", "Units")):
            for _, fields in self.tables.get(table, []):
                m, u = parse_float(fields.get(key, "")), parse_int(fields.get(unit, ""))
                if m is not None and u is not None:
                    top = max(top, m * 1000.0 ** u)
        need = 0
        while top >= 1000.0:
            top /= 1000.0
            need += 1
        if len(parts) <= need + 3:
            self.fault(t, f"{len(parts) - 1} suffixes; the tables reach {need} thousands steps and play goes beyond")

    def check_random(self, t: str) -> None:
        # Rows are read by position (row n - 1 for level n), so their names are free.
        rows = self.tables[t]
        if len(rows) != LEVELS:
            self.fault(t, f"{len(rows)} rows; the game reads one per animal level 1..{LEVELS}, in order")
        for i, row in enumerate(rows, 1):
            lv_text = self.text(t, row, "RandomLv")
            w_text = self.text(t, row, "RandomWeight")
            if lv_text is None or w_text is None:
                continue
            levels = [parse_int(x) for x in lv_text.split("#")]
            if len(levels) > 2 or any(v is None or not 1 <= v <= i for v in levels):
                self.fault(f"{t} {row[0]}", f"RandomLv \"{lv_text}\" must be one or two levels 1..{i} joined by #")
            weights = [parse_int(x) for x in w_text.split("#")]
            if any(w is None for w in weights) or len(weights) > 2:
                self.fault(f"{t} {row[0]}", f"RandomWeight \"{w_text}\" must be one or two whole numbers joined by #")
                continue
            if any(w <= 0 for w in weights):
                self.fault(f"{t} {row[0]}", f"RandomWeight \"{w_text}\" must be positive")
            if len(levels) == 2 and len(weights) == 2 and not 1 <= weights[0] <= 99:
                self.fault(f"{t} {row[0]}", f"first weight {weights[0]} leaves one level never drawn (1..99 needed)")
            if len(levels) == 2 and len(weights) == 1:
                self.fault(f"{t} {row[0]}", "two levels with one weight: the second is never drawn")

    def check_gem_info(self) -> None:
        t = "GemInfo"
        for row in self.tables[t]:
            d = self.int_(t, row, "Diamond", lo=1)
            if d is not None and d not in DIAMOND_PRODUCTS:
                self.fault(f"{t} {row[0]}", f"no product \"{d} Diamonds Pack\" to buy")
            self.float_(t, row, "Bonus", lo=0)
            self.float_(t, row, "Price", positive=True)
            self.float_(t, row, "Price_CN", positive=True)

    def check_dial_info(self) -> None:
        t = "DialInfo"
        rows = self.tables[t]
        if len(rows) < 6:
            self.fault(t, f"{len(rows)} rows; the wheel has six prizes")
        total = 0
        for row in rows[:6]:
            kind = self.int_(t, row, "RewardType", lo=1, hi=5)
            num = self.int_(t, row, "RewardNum", lo=1)
            self.int_(t, row, "Time", lo=0)
            rate = self.float_(t, row, "Rate", positive=True)
            if rate is not None and rate > 0:
                share = int(f32(f32(rate) * 100.0))
                if share <= 0:
                    self.fault(f"{t} {row[0]}", f"Rate {rate:g} gives the piece no draw")
                total += share
            if kind == 4 and num is not None and num != 5:
                self.fault(f"{t} {row[0]}", f"income prize x{num}: the end of every income boost divides by 5")
        if len(rows) >= 6 and total != 99:
            self.fault(t, f"the six shares add up to {total}, not the 99 draws")

    def check_offline_info(self) -> None:
        t = "OfflineInfo"
        hours: dict[int, str] = {}
        multiples: dict[int, str] = {}
        for row in self.tables[t]:
            a = self.int_(t, row, "MinTime", lo=0, hi=24)
            b = self.int_(t, row, "MaxTime", lo=0, hi=24)
            m = self.int_(t, row, "Multiple")
            if a is None or b is None:
                continue
            if a > b:
                self.fault(f"{t} {row[0]}", f"MinTime {a} is above MaxTime {b}")
            for h in range(a, b + 1):
                if h in hours:
                    self.fault(f"{t} {row[0]}", f"hour {h} is already the bracket of {hours[h]}")
                hours.setdefault(h, row[0])
            if m is not None and m > 0:
                if m in multiples:
                    self.fault(f"{t} {row[0]}", f"Multiple {m} shares its daily counter with {multiples[m]}")
                multiples[m] = row[0]
        gaps = [h for h in range(0, 25) if h not in hours]
        if gaps:
            self.fault(t, "hours away in no bracket: " + ", ".join(map(str, gaps)))

    def check_bubble_reward(self) -> None:
        t = "BubbleReward"
        for row in self.tables[t]:
            self.float_(t, row, "Factor", positive=True)
            self.float_(t, row, "Probability", positive=True)
            lo = self.int_(t, row, "MinInterval", lo=1)
            hi = self.int_(t, row, "MaxInterval", lo=1)
            if lo is not None and hi is not None and hi <= lo:
                self.fault(f"{t} {row[0]}", f"MaxInterval {hi} must be above MinInterval {lo} (it is exclusive)")

    def check_texts(self) -> None:
        """The mist screen and the handbook name mists and eras by key; each needs both texts."""
        ids = [f"mist_name{fields.get('Id', '').strip()}" for _, fields in self.tables.get("MistConfig", [])]
        ids += [f"era_name{fields.get('Id', '').strip()}" for _, fields in self.tables.get("EraConfig", [])]
        for language in TEXT_LANGUAGES:
            folder = os.path.join(self.assets, "Localization", language)
            keys = set()
            for name in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
                if name.endswith(".txt"):
                    with open(os.path.join(folder, name), encoding="utf-8") as f:
                        for line in f:
                            key, eq, text = line.partition("=")
                            if eq and not line.lstrip().startswith("#") and text.strip():
                                keys.add(key.strip())
            missing = [key for key in ids if key not in keys]
            if missing:
                self.fault(f"Localization/{language}", "no text for " + ", ".join(missing[:6]) + (" ..." if len(missing) > 6 else ""))

    def check_looks(self) -> None:
        """Every animal level has one look (looks/animals.txt), named as the level table names it,
        each drawing it names exists and reads, and no two levels share the same look."""
        path = os.path.join(self.assets, "looks", "animals.txt")
        try:
            with open(path, encoding="utf-8") as f:
                lines = f.read().splitlines()
        except OSError:
            self.fault("looks/animals.txt", "missing")
            return
        names = {int(f.get("BuildLv", "0") or 0): (f.get("BuildName") or "").strip()
                 for _, f in self.tables.get("BuildInfo", []) if (f.get("BuildLv") or "").strip().isdigit()}
        seen: dict[int, int] = {}
        looks: dict[tuple, int] = {}
        shape_values = {"circle": (3,), "ellipse": (4, 5), "capsule": (5,)}
        for n, line in enumerate(lines, 1):
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            words = line.split()
            where = f"looks/animals.txt line {n}"
            level = parse_int(words[0])
            if level is None or not 1 <= level <= LEVELS or len(words) < 3:
                self.fault(where, "needs a level 1-50, a name and a look")
                continue
            if level in seen:
                self.fault(where, f"level {level} already has a look on line {seen[level]}")
            seen[level] = n
            if names and names.get(level) and words[1] != names[level]:
                self.fault(where, f"level {level} is {names[level]} in BuildInfo, not {words[1]}")
            keys = dict(w.partition("=")[::2] for w in words[2:])
            if not keys.get("glyph") and not keys.get("draw"):
                self.fault(where, "neither a glyph nor a drawing")
            unknown = set(keys) - {"glyph", "hsl", "tint", "size", "badge", "draw"}
            if unknown:
                self.fault(where, "unknown key " + ", ".join(sorted(unknown)))
            if "draw" in keys:
                drawing = os.path.join(self.assets, "looks", "drawings", keys["draw"] + ".txt")
                try:
                    with open(drawing, encoding="utf-8") as f:
                        for m, shape in enumerate(f.read().splitlines(), 1):
                            if not shape.strip() or shape.lstrip().startswith("#"):
                                continue
                            parts = shape.split()
                            values = [parse_float(v) for v in parts[1:-1]]
                            colour = re.fullmatch(r"#[0-9a-fA-F]{6}([0-9a-fA-F]{2})?", parts[-1]) is not None
                            counts = shape_values.get(parts[0])
                            ok = colour and None not in values and (
                                (parts[0] == "poly" and len(values) >= 6 and len(values) % 2 == 0) or
                                (counts is not None and len(values) in counts))
                            if not ok:
                                self.fault(f"looks/drawings/{keys['draw']}.txt line {m}", "does not read: " + shape.strip())
                except OSError:
                    self.fault(where, f"drawing {keys['draw']} missing")
            key = tuple(sorted(keys.items()))
            if key in looks:
                self.fault(where, f"level {level} looks like level {looks[key]}")
            looks.setdefault(key, level)
        missing = [lv for lv in range(1, LEVELS + 1) if lv not in seen]
        if missing:
            self.fault("looks/animals.txt", "no look for level " + ", ".join(map(str, missing)))

    def run(self) -> list[str]:
        for name in TABLES:
            self.tables[name] = self.load(name)
        checks = {
            "UserInfo": self.check_user_info, "BuildInfo": self.check_build_info,
            "FreeBuildInfo": self.check_free_build_info, "EraConfig": self.check_era_config,
            "MistConfig": self.check_mist_config, "BuffInfo": self.check_buff_info,
            "TaskInfo": self.check_task_info, "Animals": self.check_animals,
            "UnitInfo": self.check_unit_info, "RandomInfo": lambda: self.check_random("RandomInfo"),
            "HighRandomInfo": lambda: self.check_random("HighRandomInfo"), "GemInfo": self.check_gem_info,
            "DialInfo": self.check_dial_info, "OfflineInfo": self.check_offline_info,
            "BubbleReward": self.check_bubble_reward,
        }
        for name, check in checks.items():
            if self.tables[name]:
                check()
        self.check_texts()
        self.check_looks()
        return self.faults


def main(argv: list[str]) -> int:
    here = os.path.dirname(os.path.abspath(__file__))
    assets = argv[1] if len(argv) > 1 else os.path.join(here, "..", "assets")
    faults = Checker(assets).run()
    for line in faults:
        print(line)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
