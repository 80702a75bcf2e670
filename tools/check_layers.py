#!/usr/bin/env python3
"""Checks the layering of src/.

- SDL is included only under src/backend/sdl and src/app.
- The engine, backend and platform layers include nothing of src/game or src/app.
- The folders of src/game form a stack (ORDER, lowest first): a file may include game headers
  of its own room or of the rooms below it, never of a room above.

Usage: check_layers.py [--root DIR]   (DIR holds src/; default: the repository)
Prints one line per fault and exits 1 when there is any.
"""
import argparse
import os
import re
import sys

# Lowest first. A room missing from the tree is allowed (it is still to come).
ORDER = ["state", "presentation", "tracking", "ads", "board", "windows", "guide", "flow", "challenges"]
SDL_ALLOWED = ("src/backend/sdl/", "src/app/")
BELOW_GAME = ("src/engine/", "src/backend/", "src/platform/")
SOURCE_EXT = (".h", ".hpp", ".cpp", ".cc")
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')


def room_of_game_path(path):
    """'game/board/x/y.h' -> 'board'; None when it is not inside a game folder."""
    parts = path.split("/")
    if len(parts) >= 3 and parts[0] == "game":
        return parts[1]
    return None


def check(root):
    faults = []
    src = os.path.join(root, "src")
    for dirpath, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith(SOURCE_EXT):
                continue
            full = os.path.join(dirpath, name)
            rel = os.path.relpath(full, root).replace(os.sep, "/")
            inner = rel[len("src/"):]
            here = room_of_game_path(inner)
            if here is not None and here not in ORDER:
                faults.append(f"{rel}: folder src/game/{here} is not in the declared order")
                continue
            with open(full, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    target = m.group(1)
                    if (target.startswith("SDL") or "/SDL" in target) and not rel.startswith(SDL_ALLOWED):
                        faults.append(f"{rel}:{number}: includes {target}; SDL belongs to src/backend/sdl and src/app")
                        continue
                    if rel.startswith(BELOW_GAME) and target.startswith(("game/", "app/")):
                        faults.append(f"{rel}:{number}: includes {target}; the engine, backends and platform stand below the game")
                        continue
                    if here is None:
                        continue
                    there = room_of_game_path(target)
                    if there is None or there == here:
                        continue
                    if there not in ORDER:
                        faults.append(f"{rel}:{number}: includes {target} from src/game/{there}, which is not in the declared order")
                    elif ORDER.index(there) > ORDER.index(here):
                        faults.append(f"{rel}:{number}: {here} includes {target}, a room above it ({there})")
    return faults


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    args = parser.parse_args()
    if not os.path.isdir(os.path.join(args.root, "src")):
        print(f"no src folder under {args.root}")
        return 2
    faults = check(args.root)
    for f in faults:
        print(f)
    if faults:
        print(f"{len(faults)} layering fault(s); order: {' -> '.join(ORDER)}")
        return 1
    print("layers ok: " + " -> ".join(ORDER))
    return 0


if __name__ == "__main__":
    sys.exit(main())
