#!/usr/bin/env python3
"""Writes every music track and sound the sound tables name, synthesised
here (plucked strings, bells, drums, noise swishes on a pentatonic scale):

- the music (res/sound/Sounds/<n>.mp3, looping without a seam): 9 the
  village and the login screen, 5 and 13 the two login tracks, 8 the
  dungeons, 14 the contest dungeons;
- the interface sounds (res/sound/Game/<name>.mp3): accept, btnclick,
  closewindow, fail, finish, getaward, levelup, success;
- the thirteen effect sounds (res/sound/Game/000NN.wav);
- the skills' sounds: the normal attacks 1 to 4 for each sex
  (res/sound/Game/<id>_<sex>.mp3) and the skills 5 to 8 (<id>.mp3).

Mono, 22 050 samples a second. The waves come from Python's standard
library with fixed seeds; the MP3 files are encoded by LAME ("lame", the
Debian package of that name), which writes no date or name of its own, so a
second run gives the same bytes. The committed files need no tool; only
this script needs lame. Run from anywhere:

    python3 res/sound/make_sounds.py
"""
import math
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
RATE = 22050
TAU = 2 * math.pi


# ---- building blocks ------------------------------------------------------------------

def silence(seconds):
    return [0.0] * int(seconds * RATE)


def add(track, sound, at, gain=1.0, wrap=False):
    """Mixes the sound into the track from sample `at`; with `wrap` what
    runs past the end comes in again at the start (a seamless loop)."""
    n = len(track)
    for i, v in enumerate(sound):
        j = at + i
        if j >= n:
            if not wrap:
                break
            j %= n
        track[j] += v * gain


def envelope(n, attack, release, hold=None):
    """Rise over `attack` seconds, hold, fall over `release` seconds."""
    a, r = max(1, int(attack * RATE)), max(1, int(release * RATE))
    out = []
    for i in range(n):
        if i < a:
            out.append(i / a)
        elif i > n - r:
            out.append(max(0.0, (n - i) / r))
        else:
            out.append(1.0)
    return out


# A pentatonic (gong) scale on D: D E F# A B, over three octaves.
def scale(degree, base=146.83):
    steps = [0, 2, 4, 7, 9]
    octave, k = divmod(degree, 5)
    return base * 2 ** ((steps[k] + 12 * octave) / 12)


def pluck(freq, seconds, rnd, brightness=0.5, decay=0.996):
    """A plucked string (Karplus-Strong): a burst of noise in a delay line
    that is smoothed on every pass."""
    period = max(2, int(RATE / freq))
    line = [rnd.uniform(-1, 1) for _ in range(period)]
    out = []
    prev = 0.0
    n = int(seconds * RATE)
    for i in range(n):
        k = i % period
        v = line[k]
        nxt = line[(k + 1) % period]
        line[k] = decay * (brightness * v + (1 - brightness) * (v + nxt) / 2)
        prev = v
        out.append(prev)
    fade = envelope(n, 0.002, min(0.3, seconds / 3))
    return [v * f for v, f in zip(out, fade)]


def bell(freq, seconds, partials=((1, 1.0), (2.76, 0.45), (5.4, 0.2), (8.9, 0.1))):
    """A struck bell: inharmonic partials dying away at their own pace."""
    n = int(seconds * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        v = 0.0
        for ratio, amp in partials:
            v += amp * math.exp(-t * (2.5 + ratio)) * math.sin(TAU * freq * ratio * t)
        out.append(v)
    return [v * f for v, f in zip(out, envelope(n, 0.001, 0.05))]


def tone(freq, seconds, shape="sine", vibrato=0.0, attack=0.01, release=0.1, glide=1.0):
    """A held tone; `glide` is the frequency ratio reached at the end."""
    n = int(seconds * RATE)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / max(1, n - 1)
        f = freq * (glide ** t) * (1 + vibrato * math.sin(TAU * 5.5 * i / RATE))
        phase += f / RATE
        x = phase % 1.0
        if shape == "sine":
            v = math.sin(TAU * x)
        elif shape == "triangle":
            v = 4 * abs(x - 0.5) - 1
        else:  # a soft square
            v = math.tanh(4 * math.sin(TAU * x)) * 0.7
        out.append(v)
    return [v * e for v, e in zip(out, envelope(n, attack, release))]


def noise(seconds, rnd, lowpass=0.3, attack=0.005, release=0.1, sweep=None):
    """Filtered noise; `sweep` moves the filter from `lowpass` to that value."""
    n = int(seconds * RATE)
    out = []
    y = 0.0
    for i in range(n):
        k = lowpass if sweep is None else lowpass + (sweep - lowpass) * i / max(1, n - 1)
        y += k * (rnd.uniform(-1, 1) - y)
        out.append(y)
    return [v * e for v, e in zip(out, envelope(n, attack, release))]


def drum(freq, seconds, rnd, snap=0.3):
    """A skin drum: a falling sine with a little noise at the strike."""
    n = int(seconds * RATE)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = freq * (1 + 1.5 * math.exp(-t * 30))
        phase += f / RATE
        v = math.sin(TAU * phase) * math.exp(-t * 9)
        v += snap * rnd.uniform(-1, 1) * math.exp(-t * 60)
        out.append(v)
    return out


def woodblock(seconds=0.12):
    n = int(seconds * RATE)
    return [math.sin(TAU * 900 * i / RATE) * math.exp(-i / RATE * 45) for i in range(n)]


def normalise(samples, peak=0.85):
    top = max(1e-9, max(abs(v) for v in samples))
    return [v * peak / top for v in samples]


# ---- files ----------------------------------------------------------------------------

def pcm(samples):
    return b"".join(struct.pack("<h", int(max(-1.0, min(1.0, v)) * 32767)) for v in samples)


def write_wav(path, samples):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm(samples))


def write_mp3(path, samples, bitrate):
    lame = shutil.which("lame")
    if not lame:
        sys.exit("make_sounds: the MP3 files need LAME (the Debian package \"lame\")")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        source = os.path.join(tmp, "in.wav")
        write_wav(source, samples)
        # Constant bit rate, mono; no ID3 tag is written without tag options.
        subprocess.run([lame, "--quiet", "-m", "m", "--cbr", "-b", str(bitrate), "--noreplaygain", source, path],
                       check=True)


def out(*parts):
    return os.path.join(HERE, *parts)


# ---- music ----------------------------------------------------------------------------

def music(seed, bpm, bars, melody, bass, drums, pad_degree, bright=0.55):
    """A loop of `bars` bars of four beats: a pad on one degree, a plucked
    melody (degree per eighth, None a rest), a bass pluck per beat and a
    drum pattern (per eighth: "k" big drum, "s" small drum, "w" woodblock)."""
    rnd = random.Random(seed)
    beat = 60.0 / bpm
    eighth = beat / 2
    length = int(bars * 4 * beat * RATE)
    track = [0.0] * length
    # The pad: two soft tones a fifth apart, breathing.
    pad_f = scale(pad_degree, 73.42)
    for i in range(length):
        t = i / RATE
        swell = 0.5 + 0.5 * math.sin(TAU * t / (bars * 4 * beat) * 2)
        track[i] += 0.08 * (0.6 + 0.4 * swell) * (math.sin(TAU * pad_f * t) + 0.6 * math.sin(TAU * pad_f * 1.5 * t))
    steps = bars * 8
    for k in range(steps):
        at = int(k * eighth * RATE)
        degree = melody[k % len(melody)]
        if degree is not None:
            add(track, pluck(scale(degree), 1.6, rnd, bright), at, 0.5, wrap=True)
        if k % 2 == 0:
            b = bass[(k // 2) % len(bass)]
            if b is not None:
                add(track, pluck(scale(b, 73.42), 1.2, rnd, 0.3, 0.993), at, 0.45, wrap=True)
        hit = drums[k % len(drums)]
        if hit == "k":
            add(track, drum(70, 0.5, rnd, 0.2), at, 0.5, wrap=True)
        elif hit == "s":
            add(track, drum(180, 0.25, rnd, 0.6), at, 0.3, wrap=True)
        elif hit == "w":
            add(track, woodblock(), at, 0.25, wrap=True)
    return normalise(track, 0.8)


TRACKS = {
    # The village: calm, a woodblock keeping time.
    9: dict(seed=9, bpm=84, bars=8,
            melody=[5, None, 7, 8, 7, None, 5, None, 4, None, 5, 7, 5, None, None, None,
                    8, None, 9, 8, 7, None, 5, None, 4, 5, 4, 2, 4, None, None, None],
            bass=[0, None, 3, None, 2, None, 0, None], drums=["w", None, None, None, "w", None, "w", None],
            pad_degree=0),
    # The login tracks: slow and wide.
    5: dict(seed=5, bpm=72, bars=8,
            melody=[7, None, None, 8, 9, None, 8, None, 7, None, None, None, 5, None, 7, None,
                    4, None, None, 5, 7, None, 5, None, 4, None, 2, None, 0, None, None, None],
            bass=[0, None, None, None, 3, None, None, None], drums=[None] * 8, pad_degree=0),
    13: dict(seed=13, bpm=76, bars=8,
             melody=[10, None, 9, None, 7, None, None, None, 8, None, 7, 5, 7, None, None, None,
                     5, None, 7, None, 8, 9, 10, None, 9, None, 7, None, 5, None, None, None],
             bass=[3, None, None, None, 0, None, None, None], drums=[None, None, None, None, "w", None, None, None],
             pad_degree=3),
    # The dungeons: lower, drums.
    8: dict(seed=8, bpm=100, bars=8,
            melody=[2, None, 2, 4, None, 2, 1, None, 0, None, None, None, 1, 2, None, None,
                    4, None, 5, 4, 2, None, 1, None, 0, None, 1, None, 0, None, None, None],
            bass=[0, 0, 1, 0], drums=["k", None, "s", None, "k", "k", "s", None], pad_degree=0, bright=0.45),
    # The contest dungeons: faster, heavier drums.
    14: dict(seed=14, bpm=124, bars=8,
             melody=[5, 5, 7, None, 5, 4, 2, None, 4, 4, 5, None, 4, 2, 0, None,
                     7, 7, 8, None, 7, 5, 4, None, 5, None, 4, None, 2, None, None, None],
             bass=[0, 0, 2, 1], drums=["k", "s", "k", "s", "k", "k", "s", "s"], pad_degree=2, bright=0.6),
}


# ---- interface and effect sounds -----------------------------------------------------

def arpeggio(degrees, gap, rnd, ring=0.8, kind="bell"):
    track = silence(gap * len(degrees) + ring)
    for k, d in enumerate(degrees):
        sound = bell(scale(d, 293.66), ring) if kind == "bell" else pluck(scale(d, 293.66), ring, rnd, 0.6)
        add(track, sound, int(k * gap * RATE), 0.6)
    return normalise(track)


def clank(rnd, pitch=1.0):
    """Metal plates knocked together: armour."""
    track = silence(0.45)
    add(track, bell(620 * pitch, 0.4, ((1, 1.0), (1.53, 0.7), (2.31, 0.5), (3.7, 0.3))), 0, 0.5)
    add(track, noise(0.08, rnd, 0.6, release=0.06), 0, 0.4)
    add(track, bell(880 * pitch, 0.3, ((1, 1.0), (1.71, 0.6), (2.9, 0.3))), int(0.06 * RATE), 0.35)
    return normalise(track)


def swish(rnd, seconds=0.35, rise=True, ring=None):
    """Air cut by a blade, with the blade's ring when given."""
    track = silence(seconds + (0.5 if ring else 0))
    add(track, noise(seconds, rnd, 0.05 if rise else 0.5, 0.05, seconds * 0.6, sweep=0.6 if rise else 0.05), 0, 0.8)
    if ring:
        add(track, bell(ring, 0.5, ((1, 1.0), (2.2, 0.4), (4.1, 0.15))), int(seconds * 0.5 * RATE), 0.35)
    return normalise(track)


def coins(rnd, count=6):
    track = silence(0.15 * count + 0.4)
    for k in range(count):
        add(track, bell(2000 + rnd.uniform(-200, 400), 0.3, ((1, 1.0), (2.4, 0.5), (4.3, 0.2))),
            int((k * 0.09 + rnd.uniform(0, 0.03)) * RATE), 0.4)
    return normalise(track)


def boom(rnd, seconds=0.9):
    track = silence(seconds)
    add(track, drum(55, seconds, rnd, 0.5), 0, 0.8)
    add(track, noise(seconds, rnd, 0.4, 0.002, seconds * 0.8, sweep=0.03), 0, 0.5)
    return normalise(track)


def thud(rnd):
    track = silence(0.5)
    add(track, drum(90, 0.45, rnd, 0.15), 0, 0.9)
    add(track, woodblock(0.1), 0, 0.3)
    return normalise(track)


def creak_and_sparkle(rnd):
    track = silence(1.3)
    add(track, tone(180, 0.45, "square", 0.02, 0.02, 0.1, glide=1.6), 0, 0.25)
    add(track, arpeggio([5, 7, 9, 10, 12], 0.07, rnd, 0.6), int(0.4 * RATE), 0.6)
    return normalise(track)


def ui_sounds(rnd):
    return {
        "accept": arpeggio([5, 9], 0.1, rnd, 0.5),
        "btnclick": normalise(woodblock(0.08) + silence(0.05)),
        "closewindow": swish(rnd, 0.22, rise=False),
        "fail": arpeggio([7, 5, 4, 2, 0], 0.16, rnd, 0.7, "pluck"),
        "finish": arpeggio([5, 7, 9, 10], 0.08, rnd, 0.7),
        "getaward": coins(rnd, 7),
        "levelup": arpeggio([0, 2, 4, 5, 7, 9, 10, 12], 0.06, rnd, 0.9),
        "success": arpeggio([5, 9, 10, 12, 10, 12], 0.11, rnd, 0.9),
    }


def effect_sounds(rnd):
    return {
        "00011": clank(rnd, 0.9),                       # armour taken off
        "00014": clank(rnd, 1.2),                       # armour put on
        "00017": arpeggio([7, 10], 0.09, rnd, 0.4),     # quest handed in
        "00018": arpeggio([5, 7, 10], 0.08, rnd, 0.5),  # quest completed
        "00038": coins(rnd, 5),                         # sold, coins received
        "00043": arpeggio([0, 4, 7, 9, 12], 0.07, rnd, 0.7),  # level up
        "00052": swish(rnd, 0.3, rise=False, ring=1400),  # weapon taken off
        "00055": swish(rnd, 0.3, rise=True, ring=1800),   # weapon put on
        "00061": arpeggio([9, 5], 0.1, rnd, 0.4),       # quest received
        "00071": normalise(sum((woodblock(0.06) + silence(0.04) for _ in range(6)), [])),  # score count
        "00072": boom(rnd, 0.8),                        # dungeon cleared: the burst
        "00073": thud(rnd),                             # dungeon cleared: the seal
        "00074": creak_and_sparkle(rnd),                # dungeon cleared: the chest
    }


def skill_sounds(rnd):
    out = {}
    # The combo's four cuts, a man's (0) and a woman's (1): the woman's blade sings higher.
    for skill in range(1, 5):
        for sex, ring in ((0, 1200), (1, 1700)):
            out["%d_%d" % (skill, sex)] = swish(rnd, 0.22 + 0.04 * skill, rise=True, ring=ring + 120 * skill)
    # 5 剑气纵横: a sword wave; 6 雷霆万钧: thunder; 7 影遁: a shadow's rush; 8: a burst.
    wave_ = silence(0.9)
    add(wave_, swish(rnd, 0.5, rise=True, ring=900), 0, 0.8)
    add(wave_, tone(440, 0.6, "triangle", 0.01, 0.01, 0.4, glide=0.5), int(0.1 * RATE), 0.3)
    out["5"] = normalise(wave_)
    thunder = silence(1.4)
    add(thunder, noise(0.15, rnd, 0.9, 0.001, 0.1), 0, 0.9)
    add(thunder, noise(1.3, rnd, 0.2, 0.01, 1.0, sweep=0.02), int(0.05 * RATE), 0.9)
    add(thunder, drum(45, 1.2, rnd, 0.3), int(0.05 * RATE), 0.6)
    out["6"] = normalise(thunder)
    shadow = silence(0.7)
    add(shadow, tone(300, 0.5, "sine", 0.0, 0.01, 0.2, glide=0.4), 0, 0.5)
    add(shadow, swish(rnd, 0.4, rise=False), int(0.1 * RATE), 0.7)
    out["7"] = normalise(shadow)
    out["8"] = boom(rnd, 0.9)
    return out


def main():
    for number, spec in sorted(TRACKS.items()):
        write_mp3(out("Sounds", "%d.mp3" % number), music(**spec), 40)
    rnd = random.Random(2024)
    for name, samples in ui_sounds(rnd).items():
        write_mp3(out("Game", "%s.mp3" % name), samples, 48)
    for name, samples in effect_sounds(rnd).items():
        write_wav(out("Game", "%s.wav" % name), samples)
    for name, samples in skill_sounds(rnd).items():
        write_mp3(out("Game", "%s.mp3" % name), samples, 48)


if __name__ == "__main__":
    main()
