#!/usr/bin/env python3
"""Plays the first minutes of a fresh game through the script driver, as a diligent new player
who merges, sends animals to run and buys, but never sells, and prints when each animal level
and player level is first reached.

  python3 tools/first_minutes_bot.py [--binary build/tinyark] [--minutes 15] [--seed 7] [--sell]

With --sell the player also sells the lowest animal when the board is full and nothing merges.
The bot sees only what the driver reports (`state`, `nodes`) and acts only through pointer
commands, so it measures the game as it is, not a model of it. While a lesson runs it does what
the lesson's hand shows (`state`'s `tutorial` block: `press`, and `to` for a drag), as a new
player would.
"""

import argparse
import json
import subprocess
import tempfile

STEP = 0.5  # seconds of play between decisions


class Driver:
    def __init__(self, binary, seed, lang='en', data=None):
        self.data = data or tempfile.mkdtemp(prefix='tinyark-bot-')
        self.p = subprocess.Popen([binary, '--headless', '--seed', str(seed), '--lang', lang, '--data-dir', self.data,
                                   '--script', '-'], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                  stderr=subprocess.DEVNULL, text=True, bufsize=1)

    def send(self, line):
        self.p.stdin.write(line + '\n')

    def ask(self, line):
        self.send(line)
        while True:
            out = self.p.stdout.readline()
            if not out:
                raise SystemExit('the game stopped at: ' + line)
            if out.startswith('{'):
                return json.loads(out)

    def close(self):
        self.send('quit')
        self.p.stdin.close()
        self.p.wait(timeout=30)


def close_windows(d, nodes):
    """Takes what a window gives without a video, or closes it; leaves a mini-game the
    challenge lesson led into."""
    names = [n['name'] for n in nodes]
    for word in ('Claim', 'Take', 'Skip', 'Ok', 'Close', 'Home'):
        for name in names:
            if word.lower() in name.lower() and 'ad' not in name.lower().replace('load', ''):
                d.send('press ' + name)
                return True
    return False


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--binary', default='build/tinyark')
    ap.add_argument('--minutes', type=float, default=15)
    ap.add_argument('--seed', type=int, default=7)
    ap.add_argument('--sell', action='store_true')
    ap.add_argument('--verbose', action='store_true', help='print each state the bot acts on')
    ap.add_argument('--lang', default='en')
    ap.add_argument('--data-dir', help='play in this data folder (kept afterwards) instead of a fresh temporary one')
    ap.add_argument('--shot', action='append', default=[], metavar='LEVEL=FILE',
                    help='screenshot of the main screen on first reaching a player level (needs a renderer)')
    args = ap.parse_args()

    d = Driver(args.binary, args.seed, args.lang, args.data_dir)
    shots = {int(k): v for k, v in (x.split('=', 1) for x in args.shot)}
    d.send('wait 1')
    d.send('press BtnSkip')
    d.send('wait 2')
    t = 0.0
    best_animal, best_lv = 0, 0
    reached = []
    stuck_since = None
    while t < args.minutes * 60:
        s = d.ask('state')
        if s['getMaxBuildLv'] > best_animal:
            for lv in range(best_animal + 1, s['getMaxBuildLv'] + 1):
                reached.append((t, 'animal level %d' % lv))
            best_animal = s['getMaxBuildLv']
        if s['lv'] > best_lv:
            if best_lv:
                reached.append((t, 'player level %d (%d slots, %d runners)' % (s['lv'], s['slots'], s['roleMaxNum'])))
            best_lv = s['lv']
        if s['lv'] in shots and not s['windows'] and not s.get('adShowing'):
            d.send('screenshot ' + shots.pop(s['lv']))
        if args.shot and not shots:
            break
        nodes = d.ask('nodes')['nodes']
        if args.verbose:
            print('%6.1f %s lv%d %s run %d/%d %s' % (t, s['coins']['text'], s['lv'],
                  [(b['BuildLv'], b['BuildState']) for b in s['blocks']], s['roleNum'], s['roleMaxNum'], s['windows']))
        acted = 0  # frames the action ran
        lesson = s.get('tutorial') or {}
        if (lesson.get('running') or lesson.get('extra')) and lesson.get('press'):
            # A lesson masks the board: only what its hand shows can be done.
            if lesson.get('to'):
                d.send('drag %s %s' % (lesson['press'], lesson['to']))
                acted = 10
            else:
                d.send('press ' + lesson['press'])
                acted = 2
        elif s.get('adShowing'):
            d.send('ad skip')  # a player who watches no videos
            acted = 1
        elif s['windows'] or s['scenes'] != ['mainScene']:
            acted = 2 if close_windows(d, nodes) else 0
            if s['scenes'] != ['mainScene'] and acted:
                d.send('wait 2')  # the way home closes the screen and builds the main scene again
                acted += 120
        else:
            board = [b for b in s['blocks'] if b['BuildId'] == '1' and b['BuildLv'] > 0]
            idle = [b for b in board if b['BuildState'] == 0]
            running = [b for b in board if b['BuildState'] != 0]
            by_level = {}
            for b in idle:
                by_level.setdefault(b['BuildLv'], []).append(b['BlockId'])
            pair = next((ids for lv, ids in sorted(by_level.items()) if len(ids) >= 2), None)
            # A runner with an idle twin comes back to merge; so does the weakest runner when a
            # stronger animal waits for its place.
            twin = next((r for r in running if r['BuildLv'] in by_level), None)
            weakest = min(running, key=lambda b: b['BuildLv']) if running else None
            strongest_idle = max(idle, key=lambda b: b['BuildLv']) if idle else None
            free = any(b['BuildLv'] == 0 for b in s['blocks'])
            if pair:
                d.send('drag slot:%d slot:%d' % (pair[0], pair[1]))
                acted = 10
            elif twin:
                d.send('press slot:%d' % twin['BlockId'])
                acted = 2
            elif s['roleNum'] < s['roleMaxNum'] and idle:
                d.send('drag slot:%d planet' % strongest_idle['BlockId'])
                acted = 10
            elif weakest and strongest_idle and strongest_idle['BuildLv'] > weakest['BuildLv']:
                d.send('press slot:%d' % weakest['BlockId'])
                acted = 2
            elif free:
                d.send('press mainShopBuyBtn')
                acted = 2
            elif args.sell and idle:
                low = min(idle, key=lambda b: b['BuildLv'])
                d.send('drag slot:%d bin' % low['BlockId'])
                acted = 10
            if free and any(n['name'] == 'freeAnimalGlow' for n in nodes):
                d.send('press freeAnimalGlow')  # taps fill the gift, a full one drops an egg
                acted += 2
            if not pair and not twin and not free:
                stuck_since = t if stuck_since is None else stuck_since
            else:
                stuck_since = None
        d.send('wait %g' % STEP)
        t += STEP + acted / 60
    d.close()
    for when, what in reached:
        print('%7.1f s  %s' % (when, what))
    if stuck_since is not None:
        print('board full with nothing to merge since %.0f s' % stuck_since)


if __name__ == '__main__':
    main()
