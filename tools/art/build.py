#!/usr/bin/env python3
"""Draws every sprite of the game from the descriptions in this folder and writes:

  assets/Resources/<name>.png       one image per sprite name (rendered by rsvg-convert)
  assets/Resources/Figures/*.json   skeleton stand-in data whose skins point at the character art
  tools/art/manifest.json           every sprite name with its size and meaning, and the scene sprite lists
  tools/art/svg_digest.txt          a digest of each sprite's SVG text, to prove the output is stable
  build/contact_sheet.png           every sprite with its name, for review (not committed)

Deterministic: the same descriptions give the same bytes. `--check` only regenerates the SVG text and
compares it with the committed digests (no rsvg-convert needed); it exits 1 on any difference.

Usage: tools/art/build.py [--check]
"""
import argparse
import hashlib
import json
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # keep the source folder free of caches
sys.path.insert(0, HERE)

import account  # noqa: E402
import care  # noqa: E402
import artlib  # noqa: E402
import daily  # noqa: E402
import decoration  # noqa: E402
import devices  # noqa: E402
import drawpuzzle  # noqa: E402
import events  # noqa: E402
import fashion  # noqa: E402
import hospital  # noqa: E402
import items  # noqa: E402
import levelend  # noqa: E402
import loading  # noqa: E402
import mail  # noqa: E402
import map as map_art  # noqa: E402
import maphud  # noqa: E402
import minihub  # noqa: E402
import offers  # noqa: E402
import piggy  # noqa: E402
import pause  # noqa: E402
import portraits  # noqa: E402
import pullpin  # noqa: E402
import people  # noqa: E402
import rescue  # noqa: E402
import rewards  # noqa: E402
import racing  # noqa: E402
import runner  # noqa: E402
import rush  # noqa: E402
import seasonal  # noqa: E402
import social  # noqa: E402
import store  # noqa: E402
import ui  # noqa: E402
import upgrade  # noqa: E402
import welcomeback  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(HERE))
RESOURCES = os.path.join(ROOT, "assets", "Resources")
DIGEST = os.path.join(HERE, "svg_digest.txt")
MANIFEST = os.path.join(HERE, "manifest.json")
SHEET = os.path.join(ROOT, "build", "contact_sheet.png")

FIGURES_NOTE = (
    "A SkeletonAnimation whose current attachment names a sprite base B (the skins of Figures/*.json do) "
    "draws B/<pose> for the animation it plays: the posture from the name (lay -> lie, sit -> sit, "
    "walkUp/walkOut/WalkUP -> walkback, other walk -> walk, work/clean/trash/vending/action -> work, else "
    "stand) and the mood (angry/lose/OhNo -> _angry, waiting -> _wait, happy/win/hi -> _happy); numbered "
    "frames _1, _2 alternate; names with Left/Out face left (mirrored). A missing pose falls back to the "
    "posture, then to B/stand; a base that is a picture itself (a device look such as "
    "Sprites/Devices/ToolStation/lv2) is drawn as it is. Every pose also moves: walking bobs, working "
    "pulses, waiting breathes, angry shakes.")


def collect():
    sheet = artlib.Sheet()
    catalogue = {}
    hospital.add(sheet, catalogue)
    bases = people.add_people(sheet)
    devices.add(sheet, catalogue)
    items.add(sheet, catalogue)
    ui.add(sheet, catalogue)
    maphud.add(sheet, catalogue)
    rescue.add(sheet, catalogue)
    upgrade.add(sheet, catalogue)
    levelend.add(sheet, catalogue)
    store.add(sheet, catalogue)
    map_art.add(sheet, catalogue)
    decoration.add(sheet, catalogue)
    pause.add(sheet, catalogue)
    account.add(sheet, catalogue)
    minihub.add(sheet, catalogue)
    loading.add(sheet, catalogue)
    rewards.add(sheet, catalogue)
    portraits.add(sheet, catalogue)
    offers.add(sheet, catalogue)
    piggy.add(sheet, catalogue)
    pullpin.add(sheet, catalogue)
    care.add(sheet, catalogue)
    fashion.add(sheet, catalogue)
    daily.add(sheet, catalogue)
    social.add(sheet, catalogue)
    events.add(sheet, catalogue)
    rush.add(sheet, catalogue)
    seasonal.add(sheet, catalogue)
    welcomeback.add(sheet, catalogue)
    racing.add(sheet, catalogue)
    drawpuzzle.add(sheet, catalogue)
    runner.add(sheet, catalogue)
    mail.add(sheet, catalogue)
    # The wardrobe's rig replaces the plain nurse figure.
    return sheet.sprites, catalogue, people.figures(bases) | pause.figures() | fashion.figures()


def digest_text(sprites):
    lines = ["%s %s" % (hashlib.sha256(s.svg_text().encode()).hexdigest(), s.name) for s in sprites]
    return "\n".join(lines) + "\n"


def manifest_text(sprites, catalogue):
    groups = {}
    for s in sprites:
        group = "/".join(s.name.split("/")[:2])
        groups.setdefault(group, []).append({"name": s.name, "size": [s.w, s.h], "meaning": s.meaning})
    data = {"palette": artlib.PALETTE, "lineWidth": artlib.LINE, "figures": FIGURES_NOTE,
            "groups": groups, "catalogue": catalogue}
    return json.dumps(data, indent=1, sort_keys=False) + "\n"


def render(svg_path, png_path):
    os.makedirs(os.path.dirname(png_path), exist_ok=True)
    subprocess.run(["rsvg-convert", "--format=png", "-o", png_path, svg_path], check=True)


def contact_sheet(sprites, tmp):
    cell, label, cols = 132, 26, 20
    rows = (len(sprites) + cols - 1) // cols
    w, h = cols * cell, rows * (cell + label)
    parts = ['<rect width="%d" height="%d" fill="#eeeae0"/>' % (w, h)]
    for i, s in enumerate(sprites):
        x, y = (i % cols) * cell, (i // cols) * (cell + label)
        scale = min(1.0, (cell - 8) / max(s.w, s.h))
        dw, dh = s.w * scale, s.h * scale
        parts.append('<rect x="%d" y="%d" width="%d" height="%d" fill="#ffffff" stroke="#c8c2b4"/>' % (
            x + 2, y + 2, cell - 4, cell + label - 4))
        parts.append('<svg x="%s" y="%s" width="%s" height="%s" viewBox="0 0 %d %d">%s</svg>' % (
            artlib.num(x + (cell - dw) / 2), artlib.num(y + (cell - dh) / 2), artlib.num(dw), artlib.num(dh),
            s.w, s.h, s.body))
        short = s.name[len("Sprites/"):] if s.name.startswith("Sprites/") else s.name
        for j, chunk in enumerate((short[:26], short[26:52])):
            if chunk:
                parts.append('<text x="%d" y="%d" font-family="DejaVu Sans" font-size="9" text-anchor="middle" '
                             'fill="#3b3551">%s</text>' % (x + cell // 2, y + cell + 4 + j * 10,
                                                           artlib.esc(chunk)))
    path = os.path.join(tmp, "contact_sheet.svg")
    with open(path, "w", encoding="utf-8") as f:
        f.write(artlib.document(w, h, "\n".join(parts)))
    render(path, SHEET)


def remove_stale(names):
    wanted = {os.path.join(RESOURCES, n + ".png") for n in names}
    for folder in ("Sprites", "HospitalIcon"):
        for dirpath, _, files in os.walk(os.path.join(RESOURCES, folder)):
            for f in files:
                p = os.path.join(dirpath, f)
                if f.endswith(".png") and p not in wanted:
                    os.remove(p)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--check", action="store_true", help="compare the SVG text with the committed digests")
    args = parser.parse_args()
    sprites, catalogue, figs = collect()
    digest = digest_text(sprites)
    if args.check:
        committed = open(DIGEST, encoding="utf-8").read() if os.path.exists(DIGEST) else ""
        again = digest_text(collect()[0])
        if digest != committed or again != digest:
            sys.stderr.write("art: the descriptions no longer give the committed sprites; run tools/art/build.py\n")
            return 1
        return 0
    with tempfile.TemporaryDirectory() as tmp:
        jobs = []
        for i, s in enumerate(sprites):
            svg = os.path.join(tmp, "%04d.svg" % i)
            with open(svg, "w", encoding="utf-8") as f:
                f.write(s.svg_text())
            jobs.append((svg, os.path.join(RESOURCES, s.name + ".png")))
        with ThreadPoolExecutor(max_workers=3) as pool:
            list(pool.map(lambda j: render(*j), jobs))
        contact_sheet(sprites, tmp)
    remove_stale([s.name for s in sprites])
    for path, data in figs.items():
        out = os.path.join(RESOURCES, path + ".json")
        os.makedirs(os.path.dirname(out), exist_ok=True)
        with open(out, "w", encoding="utf-8") as f:
            f.write(json.dumps(data, indent=1) + "\n")
    with open(MANIFEST, "w", encoding="utf-8") as f:
        f.write(manifest_text(sprites, catalogue))
    with open(DIGEST, "w", encoding="utf-8") as f:
        f.write(digest)
    print("art: %d sprites" % len(sprites))
    return 0


if __name__ == "__main__":
    sys.exit(main())
