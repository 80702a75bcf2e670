#!/usr/bin/env python3
"""Makes every sound clip of Tiny Ark from simple synthesis, with no outside samples.

Writes 16-bit mono WAV files (music at 44.1 kHz, the rest at 22.05 kHz) into assets/sounds/ (music loops, interface effects, the runner
challenge's clips and one voice per animal level). Deterministic: the same files on every run.
Usage: python3 tools/make_sounds.py [output-folder]
"""
import ctypes
import ctypes.util
import math
import os
import random
import struct
import sys
import wave

RATE = 22050
# Music is long and soft-edged: it is made at a lower rate, then stored at the sound device's
# rate, so that the game plays it as it is, with no resampling at start.
MUSIC_RATE = 16000
DEVICE_RATE = 44100

MUSIC = ["bgm_Main", "bgm_SpeedUp", "bgm_Subble", "bgm_Rescue", "bgm_Capture"]
EFFECTS = ["effectPayCash", "effectOnRoad", "effectOnRoadReward", "effectMerge", "effectUnlock", "effectLevelUp",
           "effectLocationSwitch", "effectUIClick", "effectUIOpen", "effectUIQuit", "effectRewardClaim",
           "effectCurrencyExchange", "effectBallonShow", "effecBoxOpen"]
CHALLENGE = ["taozhong", "special", "reng", "win", "lost", "click"]
ANIMALS = ["AnimalSounds%d" % n for n in range(1, 51)]


def note(n):
    """Frequency of a MIDI note number."""
    return 440.0 * 2 ** ((n - 69) / 12)


class Track:
    def __init__(self, seconds, rate=RATE):
        self.rate = rate
        self.buf = [0.0] * int(seconds * rate)

    def tone(self, start, dur, freq, vol=0.3, wave_="square", attack=0.005, release=0.05, slide=None,
             vibrato=0.0, wrap=False):
        """Adds one note; `slide` glides to another frequency, `wrap` folds the tail to the start (loops)."""
        n = int(dur * self.rate)
        tail = int(release * self.rate)
        s0 = int(start * self.rate)
        phase = 0.0
        end_freq = slide if slide else freq
        rng = random.Random(int(freq * 1000) ^ n)
        for i in range(n + tail):
            t = i / self.rate
            k = min(i / max(n, 1), 1.0)
            f = freq + (end_freq - freq) * k
            if vibrato:
                f *= 1 + vibrato * math.sin(2 * math.pi * 6 * t)
            phase += f / self.rate
            p = phase % 1.0
            if wave_ == "square":
                v = 1.0 if p < 0.5 else -1.0
            elif wave_ == "pulse":
                v = 1.0 if p < 0.25 else -1.0
            elif wave_ == "tri":
                v = 4 * abs(p - 0.5) - 1
            elif wave_ == "saw":
                v = 2 * p - 1
            elif wave_ == "noise":
                v = rng.uniform(-1, 1)
            else:
                v = math.sin(2 * math.pi * p)
            if i < attack * self.rate:
                env = i / (attack * self.rate)
            elif i < n:
                env = 1.0
            else:
                env = 1.0 - (i - n) / max(tail, 1)
            j = s0 + i
            if j >= len(self.buf):
                if not wrap:
                    break
                j -= len(self.buf)
            self.buf[j] += v * env * vol

    def write(self, path, level, rate=None):
        """Writes the clip with its loudest sample at `level` of full scale, at `rate` if given."""
        peak = max(1e-6, max(abs(x) for x in self.buf))
        scale = level / peak
        frames = b"".join(struct.pack("<h", int(max(-1, min(1, x * scale)) * 32767)) for x in self.buf)
        if rate and rate != self.rate:
            frames = resample(frames, self.rate, rate)
        with wave.open(path, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(rate or self.rate)
            w.writeframes(frames)


class _AudioCVT(ctypes.Structure):
    # SDL_AudioCVT, which SDL declares packed.
    _pack_ = 1
    _fields_ = [("needed", ctypes.c_int), ("src_format", ctypes.c_uint16), ("dst_format", ctypes.c_uint16),
                ("rate_incr", ctypes.c_double), ("buf", ctypes.POINTER(ctypes.c_uint8)), ("len", ctypes.c_int),
                ("len_cvt", ctypes.c_int), ("len_mult", ctypes.c_int), ("len_ratio", ctypes.c_double),
                ("filters", ctypes.c_void_p * 10), ("filter_index", ctypes.c_int)]


def resample(frames, src_rate, dst_rate):
    """16-bit mono samples at another rate, through SDL's own converter: exactly what the game
    heard when it converted the clip itself at start."""
    sdl = ctypes.CDLL(ctypes.util.find_library("SDL2-2.0") or "libSDL2-2.0.so.0")
    s16 = 0x8010  # AUDIO_S16LSB
    cvt = _AudioCVT()
    if sdl.SDL_BuildAudioCVT(ctypes.byref(cvt), s16, 1, src_rate, s16, 1, dst_rate) < 0:
        raise RuntimeError("SDL cannot convert %d Hz to %d Hz" % (src_rate, dst_rate))
    work = (ctypes.c_uint8 * (len(frames) * max(cvt.len_mult, 1)))()
    ctypes.memmove(work, frames, len(frames))
    cvt.buf = ctypes.cast(work, ctypes.POINTER(ctypes.c_uint8))
    cvt.len = len(frames)
    if cvt.needed and sdl.SDL_ConvertAudio(ctypes.byref(cvt)) != 0:
        raise RuntimeError("SDL could not convert the clip")
    return bytes(work[: cvt.len_cvt if cvt.needed else len(frames)])


# Music: a looping chord progression with bass, arpeggio, drums and a seeded melody.
STYLES = {
    "bgm_Main": dict(bpm=104, root=60, minor=False, prog=[0, 5, 3, 4], lead="tri", seed=1),
    "bgm_SpeedUp": dict(bpm=150, root=62, minor=False, prog=[0, 4, 5, 3], lead="pulse", seed=2),
    "bgm_Subble": dict(bpm=128, root=57, minor=False, prog=[0, 3, 4, 4], lead="square", seed=3),
    "bgm_Rescue": dict(bpm=120, root=57, minor=True, prog=[0, 5, 3, 4], lead="pulse", seed=4),
    "bgm_Capture": dict(bpm=96, root=55, minor=True, prog=[0, 3, 5, 4], lead="tri", seed=5),
}
MAJOR = [0, 2, 4, 5, 7, 9, 11]
MINOR = [0, 2, 3, 5, 7, 8, 10]


def music(style):
    beat = 60.0 / style["bpm"]
    bars = 8
    tr = Track(bars * 4 * beat, MUSIC_RATE)
    scale = MINOR if style["minor"] else MAJOR
    rng = random.Random(style["seed"])

    def degree(d, octave=0):
        return style["root"] + scale[d % 7] + 12 * (d // 7 + octave)

    melody = []
    last = 4
    for _ in range(4 * 8):  # one phrase of eighth notes per two bars, repeated
        last = max(0, min(11, last + rng.choice([-2, -1, -1, 0, 1, 1, 2])))
        melody.append(last if rng.random() > 0.2 else None)
    for bar in range(bars):
        chord = style["prog"][bar % len(style["prog"])]
        t0 = bar * 4 * beat
        for b in range(4):
            tr.tone(t0 + b * beat, beat * 0.45, note(degree(chord, -2)), 0.22, "tri", release=0.05, wrap=True)
            for k, d in enumerate((0, 2, 4, 2)):
                tr.tone(t0 + b * beat + k * beat / 4, beat / 5, note(degree(chord + d)), 0.05, "square", release=0.02,
                        wrap=True)
            # Kick on every beat, a short noise hat between.
            tr.tone(t0 + b * beat, 0.08, 120, 0.35, "sine", slide=45, release=0.02, wrap=True)
            tr.tone(t0 + b * beat + beat / 2, 0.03, 6000, 0.05, "noise", release=0.02, wrap=True)
        for k in range(8):
            d = melody[(bar % 4) * 8 + k]
            if d is not None and bar % 8 < 7:
                tr.tone(t0 + k * beat / 2, beat * 0.4, note(degree(chord + d - chord % 2, 1)), 0.12, style["lead"],
                        release=0.06, vibrato=0.004, wrap=True)
    return tr


def effect(name):
    if name == "effectPayCash":  # coins dropping into the till
        tr = Track(0.35)
        tr.tone(0.0, 0.06, note(88), 0.3, "square")
        tr.tone(0.07, 0.18, note(95), 0.3, "square", release=0.1)
    elif name == "effectOnRoad":  # a runner sets off: a rising whoosh
        tr = Track(0.4)
        tr.tone(0.0, 0.3, 300, 0.3, "tri", slide=900, release=0.08)
        tr.tone(0.0, 0.3, 3000, 0.06, "noise", release=0.08)
    elif name == "effectOnRoadReward":  # a lap pays: a small ding
        tr = Track(0.3)
        tr.tone(0.0, 0.05, note(91), 0.25, "sine", release=0.2)
        tr.tone(0.04, 0.05, note(96), 0.2, "sine", release=0.2)
    elif name == "effectMerge":  # two into one: a bubbly pop upward
        tr = Track(0.4)
        tr.tone(0.0, 0.12, 400, 0.35, "sine", slide=1200, release=0.05)
        tr.tone(0.1, 0.15, note(84), 0.2, "tri", release=0.1)
    elif name == "effectUnlock":  # a new animal: a bright arpeggio
        tr = Track(0.9)
        for i, n in enumerate((72, 76, 79, 84, 88)):
            tr.tone(i * 0.08, 0.12, note(n), 0.22, "square", release=0.25)
    elif name == "effectLevelUp":  # fanfare
        tr = Track(1.2)
        for i, n in enumerate((67, 72, 76)):
            tr.tone(i * 0.12, 0.1, note(n), 0.25, "pulse", release=0.05)
        tr.tone(0.36, 0.5, note(79), 0.28, "pulse", release=0.3, vibrato=0.01)
        tr.tone(0.36, 0.5, note(72), 0.15, "tri", release=0.3)
    elif name == "effectLocationSwitch":  # a slot swap: two soft taps
        tr = Track(0.25)
        tr.tone(0.0, 0.04, note(74), 0.25, "tri", release=0.04)
        tr.tone(0.08, 0.04, note(79), 0.25, "tri", release=0.05)
    elif name in ("effectUIClick", "click"):
        tr = Track(0.1)
        tr.tone(0.0, 0.02, 1800, 0.3, "square", slide=900, release=0.02)
    elif name == "effectUIOpen":
        tr = Track(0.3)
        tr.tone(0.0, 0.15, 500, 0.25, "tri", slide=1000, release=0.08)
    elif name == "effectUIQuit":
        tr = Track(0.3)
        tr.tone(0.0, 0.15, 1000, 0.25, "tri", slide=500, release=0.08)
    elif name == "effectRewardClaim":  # sparkling chord
        tr = Track(0.9)
        for i, n in enumerate((84, 88, 91, 96)):
            tr.tone(i * 0.05, 0.1, note(n), 0.15, "sine", release=0.5)
    elif name == "effectCurrencyExchange":  # a cascade of coins
        tr = Track(0.8)
        rng = random.Random(7)
        for i in range(8):
            tr.tone(i * 0.07, 0.04, note(rng.choice((88, 91, 93, 96))), 0.18, "square", release=0.08)
    elif name == "effectBallonShow":  # a balloon floats up
        tr = Track(0.6)
        tr.tone(0.0, 0.45, note(72), 0.25, "sine", slide=note(79), vibrato=0.02, release=0.1)
    elif name == "effecBoxOpen":  # lid pops and a chime
        tr = Track(0.6)
        tr.tone(0.0, 0.05, 2000, 0.3, "noise", release=0.04)
        tr.tone(0.05, 0.2, note(84), 0.2, "tri", release=0.25)
        tr.tone(0.1, 0.2, note(88), 0.15, "tri", release=0.25)
    elif name == "taozhong":  # a ring lands on its target
        tr = Track(0.4)
        tr.tone(0.0, 0.05, 200, 0.35, "sine", slide=80, release=0.03)
        tr.tone(0.05, 0.15, note(86), 0.2, "square", release=0.15)
    elif name == "special":  # a special pickup: quick upward sweep with shimmer
        tr = Track(0.6)
        tr.tone(0.0, 0.35, 400, 0.25, "pulse", slide=1600, vibrato=0.03, release=0.15)
    elif name == "reng":  # a throw
        tr = Track(0.3)
        tr.tone(0.0, 0.2, 1500, 0.12, "noise", release=0.06)
        tr.tone(0.0, 0.2, 700, 0.15, "tri", slide=300, release=0.06)
    elif name == "win":
        tr = Track(1.4)
        for i, n in enumerate((72, 76, 79, 84)):
            tr.tone(i * 0.14, 0.12, note(n), 0.25, "square", release=0.05)
        tr.tone(0.56, 0.6, note(88), 0.25, "square", release=0.3, vibrato=0.01)
    elif name == "lost":
        tr = Track(1.3)
        for i, n in enumerate((72, 71, 70)):
            tr.tone(i * 0.25, 0.2, note(n), 0.22, "tri", release=0.05)
        tr.tone(0.75, 0.45, note(69), 0.22, "tri", slide=note(62), release=0.1)
    else:
        raise ValueError(name)
    return tr


def animal(level):
    """A short call: small animals chirp high, big ones call low and long; the type of sound
    follows the kind of animal (reptiles hiss, birds chirp, mammals call)."""
    rng = random.Random(1000 + level)
    size = (level - 1) / 49.0
    base = 900 * (1 - size) + 110 * size + rng.uniform(-40, 40)
    dur = 0.18 + 0.35 * size
    tr = Track(dur + 0.2)
    if level <= 10:  # reptiles and dinosaurs: hiss and growl
        tr.tone(0.0, dur, 4000, 0.12, "noise", release=0.05)
        tr.tone(0.0, dur, base * 0.6, 0.25, "saw", slide=base * 0.4, vibrato=0.04, release=0.06)
    elif level <= 17:  # birds: two or three chirps
        for i in range(2 + level % 2):
            tr.tone(i * 0.09, 0.06, base * 2.2, 0.25, "sine", slide=base * 3, release=0.03)
    else:  # mammals: a voiced call with a little vibrato
        tr.tone(0.0, dur, base, 0.3, "pulse" if level % 2 else "saw", slide=base * rng.uniform(0.7, 1.2),
                vibrato=0.02, attack=0.02, release=0.08)
        tr.tone(0.0, dur, base * 2, 0.08, "sine", release=0.08)
    return tr


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets", "sounds")
    os.makedirs(out, exist_ok=True)
    for name in MUSIC:
        # Music sits under the effects.
        music(STYLES[name]).write(os.path.join(out, name + ".wav"), 0.45, DEVICE_RATE)
    for name in EFFECTS + CHALLENGE:
        effect(name).write(os.path.join(out, name + ".wav"), 0.85)
    for level, name in enumerate(ANIMALS, start=1):
        animal(level).write(os.path.join(out, name + ".wav"), 0.8)
    print("wrote %d clips to %s" % (len(MUSIC) + len(EFFECTS) + len(CHALLENGE) + len(ANIMALS), out))


if __name__ == "__main__":
    main()
