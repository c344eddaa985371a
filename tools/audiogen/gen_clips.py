#!/usr/bin/env python3
"""Writes the stand-in sound clips: one short WAV per clip name of game/audio/AudioType.h under
assets/Resources/Audio. Music clips ("Music_" names) are a two-second chord that loops cleanly; every
other clip is a short blip whose pitch is derived from its name, so different sounds are told apart by
ear. Deterministic: running it again writes the same bytes.

Usage: tools/audiogen/gen_clips.py [--out DIR]
"""
import argparse
import hashlib
import math
import os
import re
import struct

RATE = 11025          # 8-bit mono keeps the clips small; they only stand in for the real ones
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def clip_names():
    text = open(os.path.join(ROOT, "game", "audio", "AudioType.h"), encoding="utf-8").read()
    names = re.findall(r"X\((\w+), \d+\)", text)
    return [n for n in names if n != "None"]


def pitch(name):
    h = int(hashlib.md5(name.encode()).hexdigest()[:8], 16)
    return 330.0 * 2 ** ((h % 24) / 12.0)       # two octaves above E4


def samples_for(name):
    if name.startswith("Music_"):
        base = pitch(name) / 2
        seconds = 2.0
        freqs = [base, base * 5 / 4, base * 3 / 2]
        # Whole cycles of the base over the clip, so the loop has no click.
        cycles = round(base * seconds)
        freqs = [f * cycles / (base * seconds) for f in freqs]
        n = int(RATE * seconds)
        return [sum(math.sin(2 * math.pi * f * i / RATE) for f in freqs) / len(freqs) * 0.5 for i in range(n)]
    f = pitch(name)
    n = int(RATE * 0.2)
    out = []
    for i in range(n):
        envelope = min(1.0, i / 80) * (1 - i / n)
        out.append(math.sin(2 * math.pi * f * i / RATE) * envelope * 0.6)
    return out


def write_wav(path, samples):
    data = bytes(max(0, min(255, int(128 + s * 127))) for s in samples)
    header = b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVE"
    fmt = b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, RATE, RATE, 1, 8)
    with open(path, "wb") as f:
        f.write(header + fmt + b"data" + struct.pack("<I", len(data)) + data)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(ROOT, "assets", "Resources", "Audio"))
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    names = clip_names()
    for name in names:
        write_wav(os.path.join(args.out, name + ".wav"), samples_for(name))
    print(f"{len(names)} clips in {args.out}")


if __name__ == "__main__":
    main()
