#!/usr/bin/env python3
"""Checks the layering of src/.

- SDL is included only under src/backend/sdl and src/app.
- The engine, backend and platform layers include nothing of src/game or src/app.
- The folders of src/game form a stack (ORDER, lowest first): a file may include game headers
  of its own room or of the rooms below it, never of a room above.
- Inside one folder of src/game the classes include each other without a loop: a class is its
  header and its source file, and a loop is a chain of such includes that comes back to where
  it started. KNOWN_LOOPS lists the ones still to be broken; a new loop fails, and so does a
  listed loop that is gone (take it off the list).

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
# Loops inside a folder still to be broken, each as its classes in name order.
KNOWN_LOOPS = set()
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')


def room_of_game_path(path):
    """'game/board/x/y.h' -> 'board'; None when it is not inside a game folder."""
    parts = path.split("/")
    if len(parts) >= 3 and parts[0] == "game":
        return parts[1]
    return None


def folder_loops(includes):
    """Cycles of includes between classes of one folder: each strongly connected group of two or
    more classes, as a sorted tuple. `includes` maps a class ('game/board/Block') to the classes
    it includes."""
    graph = {a: {b for b in targets if b in includes and b != a and os.path.dirname(b) == os.path.dirname(a)}
             for a, targets in includes.items()}
    index, low, stack, on_stack, groups = {}, {}, [], set(), []

    def visit(v):
        index[v] = low[v] = len(index)
        stack.append(v)
        on_stack.add(v)
        for w in sorted(graph[v]):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            group = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                group.append(w)
                if w == v:
                    break
            if len(group) > 1:
                groups.append(tuple(sorted(group)))

    for v in sorted(graph):
        if v not in index:
            visit(v)
    return sorted(groups)


def check(root):
    faults = []
    includes = {}  # class of src/game -> the classes its files include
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
            unit = os.path.splitext(inner)[0]
            if here is not None:
                includes.setdefault(unit, set())
            with open(full, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    target = m.group(1)
                    if here is not None:
                        includes[unit].add(os.path.splitext(target)[0])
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
    loops = folder_loops(includes)
    for loop in loops:
        if loop not in KNOWN_LOOPS:
            faults.append(f"src/{os.path.dirname(loop[0])}: include loop inside the folder: {' <-> '.join(os.path.basename(c) for c in loop)}")
    for loop in sorted(KNOWN_LOOPS - set(loops)):
        if all(c in includes for c in loop):
            faults.append(f"src/{os.path.dirname(loop[0])}: the known loop {' <-> '.join(os.path.basename(c) for c in loop)} is gone; take it off KNOWN_LOOPS")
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
