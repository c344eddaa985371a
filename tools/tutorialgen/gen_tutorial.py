#!/usr/bin/env python3
"""Writes the tutorial's screen template, assets/Resources/Prefabs/Tutorial/TutorialManage.json: its canvas
on the "Tutorial" layer, the blocking cover, the focus overlay (darkening cover, marker templates 0 to 12,
two tap areas), the speech bubble in its two layouts and the skip button, bound to the tutorial's
components by path. Built with the popup tool's building blocks, for the 1920 x 1080 design resolution.
Deterministic. Usage: tools/tutorialgen/gen_tutorial.py [--out DIR]
"""
import argparse
import json
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "popupgen"))
from gen_popups import ROOT, TEXT_DARK, PANEL, button, image, rect, stretch, text  # noqa: E402

PATH = "Prefabs/Tutorial/TutorialManage.json"
MARKERS = 13
# Marker templates: (size, colour) — rings for circles, a hand, arrows, frames for squares.
RING, HAND, ARROW, FRAME = "FFFFFF55", "FFC531", "FFC531", "FFFFFF40"
MARKER_LOOK = {0: ((190, 190), RING), 1: ((190, 190), RING), 2: ((70, 100), HAND), 3: ((60, 110), ARROW),
               4: ((360, 150), FRAME), 5: ((110, 60), ARROW), 6: ((360, 150), FRAME), 7: ((220, 220), RING)}


def node(name, components, children=None, active=True):
    n = {"name": name, "components": components}
    if children:
        n["children"] = children
    if not active:
        n["active"] = False
    return n


def marker(i):
    size, colour = MARKER_LOOK.get(i, ((70, 100), HAND))
    return node("Marker%d" % i, [rect(size=size), image(colour, raycast=False)], active=False)


def tap_area(i):
    return node("Tap%d" % i, [rect(size=(180, 180)), image("FFFFFF", "00"), {"type": "Button", "transition": 0}],
                active=False)


def overlay():
    return node("Target", [stretch(), {
        "type": "TutorialTarget",
        "lstTarget": ["Target/Marker%d" % i for i in range(MARKERS)],
        "objBlur": "Target/Cover", "_coverImage": "Target/Cover", "canvas": ".",
        "onClick": ["Target/Tap0", "Target/Tap1"]}],
        [node("Cover", [stretch(), image("000000", "A8", raycast=False)])]
        + [marker(i) for i in range(MARKERS)] + [tap_area(0), tap_area(1)], active=False)


def fixed_label(name, size, width, height, active=True):
    # Layout 2 sets its labels' widths itself.
    comps = [rect(size=(width, height))] + text("", size, TEXT_DARK)[1:]
    comps[1]["wrap"] = True
    return node(name, comps, active=active)


def label(name, size, margin, active=True):
    # Stretched over its background with a margin, so a widened bubble still reads as one line block.
    comps = [rect((0, 0), (1, 1), (-2 * margin, -2 * margin))] + text("", size, TEXT_DARK)[1:]
    comps[1]["wrap"] = True
    return node(name, comps, active=active)


def arrow(pos):
    n = node("Next", [rect((1, 0), (1, 0), (40, 56), pos), image("FFFFFF", raycast=False)], active=False)
    n["components"][1]["sprite"] = "Sprites/Mail/arrow"
    return n


def bubble():
    # The nurse stands at the left edge of the layout-1 background, however wide a step makes it.
    # Drawn at half scale by the bubble: the player's character in her popup pose.
    nurse = node("Nurse", [rect((0, 0.5), (0, 0.5), (300, 480), (-60, -40)),
                           {"type": "SkeletonGraphic", "skeletonData": "Figures/McFashions", "initialSkin": "Skin/Full",
                            "animationName": "Idle_popup", "loop": True, "raycastTarget": False}], active=False)
    layout_one = node("BG2", [rect(size=(738, 450)), image(PANEL, "F2", raycast=False)], [
        label("Text", 40, 60), label("TextTMP", 40, 60, active=False), arrow((-50, 40)), nurse])
    layout_two = node("BG1", [rect(size=(738, 304)), image(PANEL, "F2", raycast=False)], [
        fixed_label("Text", 38, 650, 220), fixed_label("TextTMP", 38, 720, 220, active=False), arrow((-50, 36))], active=False)
    deco = node("Deco", [rect(size=(190, 300), pos=(-470, -40)), image("7FC8A9", raycast=False)], active=False)
    deco_bubble = node("DecoBubble", [rect(size=(90, 90), pos=(330, 170)), image("FFFFFF", "C0", raycast=False)],
                       active=False)
    return node("Bubble", [rect(size=(738, 450)), {
        "type": "TutorialConversation",
        "txtConversation": "Bubble/BG2/Text", "txtConversationType2": "Bubble/BG1/Text",
        "txtConversationType2TMP": "Bubble/BG1/TextTMP", "txtConversationType2TMP1": "Bubble/BG2/TextTMP",
        "aniMCTut": "Bubble/BG2/Nurse", "aniMCDeco": "Bubble/Deco", "objBubbleDeco": "Bubble/DecoBubble",
        "_bbtext1": "Bubble/BG1", "_bbtext2": "Bubble/BG2", "next1": "Bubble/BG1/Next", "next2": "Bubble/BG2/Next"}],
        [layout_one, layout_two, deco, deco_bubble], active=False)


def template():
    block = node("Block", [stretch(), image("000000", "01"), {"type": "Button", "transition": 0}], active=False)
    skip = button("BtnSkip", (220, 90), (-40, -40), "8A94A6", "Skip", anchor=(1, 1), active=False, pivot=(1, 1))
    return {"name": "TutorialManage", "layer": 5, "components": [
        stretch(), {"type": "Canvas", "sortingLayerName": "Tutorial", "sortingOrder": 0},
        {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5},
        {"type": "TutorialManage", "tutorialTarget": "Target", "tutorialConversation": "Bubble", "objBlock": "Block",
         "btnSkip": "BtnSkip", "objCanvas": "."}],
        "children": [block, overlay(), bubble(), skip]}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", default=os.path.join(ROOT, "assets", "Resources"))
    args = parser.parse_args()
    path = os.path.join(args.out, PATH)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(template(), f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
