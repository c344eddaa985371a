#!/usr/bin/env python3
"""Writes the care scene templates (the tap scenes MiniGame1..5, the baby-care scenes MiniGame6..8) and
the old bar TopbarMiniGame under assets/Resources/Moulds/MiniGame.

A tap scene is the patient in the clinic with a spot per tap point; a point's button shows the spot,
and each tap's clip turns it to its next look (the last one fades it out) and pops a sparkle. Every
button starts disabled: the hint hand enables the next one. The tap lists are the scene's passes; a
list may be given again under a further number so that the bar's group of that counter counts the
same points (a second pass over them), and the rank list holds every counted tap.

A drag scene (MiniGame9..14) lives in the minigame camera's world (19.2 x 10.8 units, origin at the
centre): the room, the patient with the spots the steps treat, one tool per drag step with its body and
collider, and a trigger at each target. One tool shows at a time: a step's clip, played on the scene's
root, treats its spot and brings the next tool out. The new bar sits on a canvas of its own; ranks are
counted in it, and the lists of objects switched off for ranks saved on an earlier visit are left
empty, so a scene played again is played whole.

A scene is one screen canvas of 1920 x 1080 units with a centred origin; every tool, target and point
sits directly under it with centred anchors, so anchored positions are canvas positions. Each point
holds its tap button (the area its press, drag and release arrive on) and an effect picture its slot
clips play; the manager holds the tap lists, the hint hand with its clips, the shine shown at the end
and the timed-action ring; the old controller creates the bar, which shows a block per tap list and the
percentage. Run from the checkout's root; --check fails
when a written file is stale."""
import argparse
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "assets", "Resources", "Moulds", "MiniGame")
ART = "Sprites/MiniGameCare/"
BABY_AT = (0, -190)
# Places on the baby's picture, in canvas units.
EYES, MOUTH, BODY, HAIR, FEET = (-130, -215), (-120, -300), (40, -240), (-150, -130), (170, -300)
SLOTS = (0.8, 0.6, 0.45, 1.0)   # slot clip lengths, 1 .. 4


def rect(at, size, anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "sizeDelta": list(size), "anchoredPosition": list(at)}


def image(sprite, raycast=False, **more):
    c = {"type": "Image", "color": "FFFFFF", "raycastTarget": raycast}
    if sprite:
        c["sprite"] = ART + sprite
    c.update(more)
    return c


def node(name, components, children=(), active=True):
    n = {"name": name, "layer": 5, "components": components}
    if children:
        n["children"] = list(children)
    if not active:
        n["active"] = False
    return n


def pop(name, length, path, fade):
    """A slot clip: the point's effect shows, swells and settles (and fades out when `fade`)."""
    tracks = [{"path": path, "property": "active", "keys": [[0, True]] + ([[length, False]] if fade else [])},
              {"path": path, "property": "scale", "keys": [[0, [0.4, 0.4, 1]], [length * 0.6, [1.15, 1.15, 1]],
                                                           [length, [1, 1, 1]]]}]
    if fade:
        tracks.append({"path": path, "property": "alpha", "keys": [[0, 1], [length * 0.7, 1], [length, 0]]})
    return {"name": name, "length": length, "wrap": "Once", "tracks": tracks}


class Scene:
    def __init__(self, number, script):
        self.number, self.script = number, script
        self.points, self.lists, self.children, self.hand_clips = [], {}, [], {}

    def point(self, name, click, at, target=None, tool=None, button=None, idclick=0, count=1, distance=None,
              effect="shine", effect_at=None, lst=1, shown=False, extra=None, items=()):
        """A role: its button picture at `at`, the tool carried from there to `target`."""
        p = {"name": name, "click": click, "id": idclick, "at": at, "target": target, "tool": tool, "list": lst}
        slots = ["%s_S%d" % (name, k) for k in range(1, 5)]
        fx_at = effect_at or target or at
        fx = node("Fx", [rect((fx_at[0] - at[0], fx_at[1] - at[1]), (260, 180)), image(effect)], active=False)
        area = [rect((0, 0), (170, 170)), image(button or tool, raycast=True), {"type": "Button", "transition": 0}]
        kids = [node("Item%d" % i, [rect(off, (150, 140)), image(sprite, raycast=True),
                                    {"type": "StepID", "id": i}]) for i, (sprite, off) in enumerate(items)]
        comp = {"type": self.script, "pointClick": click, "idCLick": idclick, "completeCount": count,
                "animStep1": name, "btnClick": name + "/Button",
                "timeAnimS1": slots[0], "timeAnimS2": slots[1], "timeAnimS3": slots[2], "timeAnimS4": slots[3]}
        if tool or items:
            comp.update({"actionStep1": name + "Tool", "regiontarget": name + "Region", "endPoint": name + "Target"})
        if distance:
            comp["completeDistance"] = distance
        if self.script != "CsMinigameBaby1":
            comp["eye"] = "Baby/Eyes"
        comp.update(extra or {})
        clips = [pop(slots[k], SLOTS[k], "Fx", fade=k != 0 or click == 0) for k in range(4)]
        self.children.append(node(name, [rect(at, (170, 170)), comp,
                                         {"type": "ClipAnimation", "clips": clips, "playAutomatically": False}],
                                  [fx, node("Button", area, kids, active=shown)]))
        if tool or items:
            look = tool or items[0][0]
            self.children.append(node(name + "Region", [rect(target, (200, 200)), image("target")], active=False))
            self.children.append(node(name + "Target", [rect(target, (10, 10))]))
            self.tools = getattr(self, "tools", [])
            self.tools.append(node(name + "Tool", [rect(at, (170, 170)), image(look)], active=False))
        self.lists.setdefault(lst, []).append(name)
        self.points.append(p)

    def hand(self, clip, point, kind="drag"):
        """A hand clip showing the role of `point`: the finger goes from the point to its target (and rubs
        there), or presses on the point."""
        p = next(q for q in self.points if q["name"] == point)
        if kind == "tap" or not p["target"]:
            keys = [[0, [1, 1, 1]], [0.3, [0.85, 0.85, 1]], [0.6, [1, 1, 1]], [1.2, [1, 1, 1]]]
            self.hand_clips[clip] = {"name": clip, "length": 1.2, "wrap": "Loop",
                                     "tracks": [{"path": "", "property": "scale", "keys": keys}]}
            return
        dx, dy = p["target"][0] - p["at"][0], p["target"][1] - p["at"][1]
        keys = [[0, [0, 0, 0]], [0.9, [dx, dy, 0]]]
        if kind == "rub":
            keys += [[1.1, [dx + 40, dy, 0]], [1.3, [dx - 40, dy, 0]], [1.5, [dx, dy, 0]]]
        keys.append([keys[-1][0] + 0.4, keys[-1][1]])
        self.hand_clips[clip] = {"name": clip, "length": keys[-1][0], "wrap": "Loop",
                                 "tracks": [{"path": "", "property": "position", "keys": keys}]}

    def build(self):
        children = [node("Nursery", [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                      "pivot": [0.5, 0.5], "sizeDelta": [0, 0], "anchoredPosition": [0, 0]},
                                     image("nursery")]),
                    node("Baby", [rect(BABY_AT, (600, 420)), image("baby")],
                         [node("Eyes", [rect((EYES[0] - BABY_AT[0], EYES[1] - BABY_AT[1]), (180, 80)),
                                        image("eyes_open"),
                                        {"type": "ClipAnimation", "playAutomatically": False,
                                         "clips": [eye("Eye", "eyes_open"), eye("Eye1", "eyes_happy"),
                                                   eye("Eye2", "eyes_closed"), eye("Eye3", "eyes_happy")]}])])]
        children += self.children + self.tools
        children.append(node("Before", [rect((0, -150), (600, 320)), image("shine")], active=False))
        children.append(node("Ring", [rect((330, 60), (120, 120)), image("ring"),
                                      {"type": "HeartTime", "TimeBar": "Ring/Fill"}],
                             [node("Fill", [rect((0, 0), (120, 120)),
                                            image("ring_fill", imageType=3, fillMethod=4, fillAmount=0)])],
                             active=False))
        children.append(node("Controller", [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                             "sizeDelta": [0, 0]}, {"type": "MiniGamePlayControllerOld", "id": 0}]))
        children.append(node("Hand", [rect((0, 0), (10, 10))],
                             [node("Pose", [rect((0, 0), (140, 190), pivot=(0.4, 0.95)), image("hand"),
                                            {"type": "ClipAnimation", "playAutomatically": False,
                                             "clips": list(self.hand_clips.values())}])], active=False))
        manager = {"type": "MiniGameManager", "animHand": "Hand", "anihand": "Hand/Pose", "before": "Before",
                   "_heartTime": "Ring", "Stepin": len(self.lists),
                   "lstPointRank": [p["name"] for p in self.points]}
        for k, names in self.lists.items():
            manager["lstCLick%d" % k] = names
        children.append(node("Manager", [rect((0, 0), (10, 10)), manager]))
        return {"name": "MiniGame%d" % self.number, "layer": 5,
                "components": [{"type": "RectTransform"}, {"type": "Canvas", "renderMode": 0, "sortingOrder": 0},
                               {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": [1920, 1080],
                                "matchWidthOrHeight": 0.5}],
                "children": children}


def text(value, size, colour="6A4C93", shadow=None):
    c = [{"type": "Text", "text": value, "fontSize": size, "alignment": 4, "color": colour, "raycastTarget": False}]
    if shadow:
        c.append({"type": "Shadow", "effectColor": shadow, "effectDistance": [2, -2]})
    return c


def topbar():
    """The old bar: four step blocks with separators, the fill, the percentage and the quit button."""
    blocks, fields = [], {}
    for k in range(1, 5):
        x = -270 + (k - 1) * 180
        blocks.append(node("Step%d" % k, [rect((x, 28), (170, 64))],
                           [node("Icon", [rect((-40, 0), (64, 64)), image("step_ahead")]),
                            node("Text", [rect((30, 0), (100, 60))] + text("0/0", 36, "FFFFFF", "0C0C0D"))]))
        fields.update({"Step%d" % k: "Step%d" % k, "iconStep%d" % k: "Step%d/Icon" % k,
                       "txtStep%d" % k: "Step%d/Text" % k})
    separators = [node(name, [rect((-180 + 180 * i, 28), (6, 50)), image("separator")])
                  for i, name in enumerate(("imgproces1", "imgprocess2", "imgprocess3"))]
    bar = {"type": "TopbarMiniGameOld", "iconStepRank": [ART + "step_ahead", ART + "step_current", ART + "step_done"],
           "sprCheck": ART + "step_done", "imgprocessbar": "Fill", "txtProcess": "Percent", "btnQuit": "Quit",
           "imgproces1": "imgproces1", "imgprocess2": "imgprocess2", "imgprocess3": "imgprocess3"}
    bar.update(fields)
    return node("TopbarMiniGame", [rect((0, -20), (720, 140), anchor=(0.5, 1), pivot=(0.5, 1)), image("bar"), bar],
                blocks + separators + [
                    node("Fill", [rect((-50, -36), (580, 40)),
                                  image("bar_fill", imageType=3, fillMethod=0, fillAmount=0)]),
                    node("Percent", [rect((300, -36), (110, 50))] + text("0%", 34)),
                    node("Quit", [rect((420, 20), (80, 80)), image("quit", raycast=True),
                                  {"type": "Button", "transition": 2, "pressedScale": 0.92}])])


def eye(name, sprite):
    return {"name": name, "length": 0.3, "wrap": "Once",
            "tracks": [{"path": "", "property": "sprite", "keys": [[0, ART + sprite]]}]}


def bath():
    """Scene 6: wash with the sponge, dry with the towel, rub in the lotion, dress from the tray."""
    s = Scene(6, "CsMinigameBaby1")
    s.point("Sponge", 0, (-720, -250), BODY, "sponge", count=30, distance=120, effect="bubbles", shown=True)
    s.point("Towel", 1, (720, -250), BODY, "towel", lst=2)
    s.point("Lotion", 3, (720, 100), (-130, -230), "lotion", idclick=1, count=20, distance=100, lst=2)
    s.point("Clothes", 4, (-720, 100), BODY, None, button="tray", lst=3,
            items=(("shirt", (-90, 10)), ("hat", (90, 10))),
            extra={"lstSpriteStep5": [ART + "shirt", ART + "hat"]})
    s.hand("aniHandMinigame1_Step1", "Sponge", "rub")
    s.hand("aniHandMinigame1_Idle", "Towel", "tap")
    s.hand("aniHandMinigame1_Step2", "Towel")
    s.hand("aniHandMinigame1_Step3", "Lotion", "rub")
    s.hand("aniHandMinigame1_Step3_1", "Lotion", "rub")
    s.hand("aniHandMinigame1_Step4", "Clothes")
    return s


def soothe():
    """Scene 7: pat the baby calm, give the pacifier, shake the rattle, hold the bottle, rub the cream in,
    tuck the teddy in."""
    s = Scene(7, "CsMinigameBaby2")
    s.point("Pat", 0, BODY, None, None, button="target", count=120, effect="shine", shown=True)
    s.point("Pacifier", 1, (-720, -250), MOUTH, "pacifier", lst=2)
    s.point("Rattle", 1, (720, -250), (-20, -40), "rattle", idclick=1, count=20, distance=110, lst=2,
            effect="bottle", effect_at=(MOUTH[0] - 60, MOUTH[1] + 20))
    s.point("Bottle", 2, (-720, 120), None, None, button="bottle", count=90, lst=3)
    s.point("Cream", 3, (720, 120), BODY, "cream", count=20, distance=110, lst=4)
    s.point("Teddy", 3, (720, -250), (250, -170), "teddy", idclick=1, lst=4)
    s.hand("AniHandMinigame2_Step2", "Pacifier")
    s.hand("AniHandMinigame2_Step21", "Rattle", "rub")
    s.hand("AniHandMinigame2_Step40", "Cream", "rub")
    s.hand("AniHandMinigame2_Step41", "Teddy")
    return s


def check_up():
    """Scene 8: take the temperature, listen to the chest, put cream on the cheek, comb the hair, put a
    plaster on the knee, then tickle the baby."""
    s = Scene(8, "CsMinigameBaby3")
    s.point("Thermometer", 0, (-720, -250), (60, -190), "thermometer", shown=True)
    s.point("Stethoscope", 0, (720, -250), BODY, "stethoscope", idclick=1)
    s.point("Cheek", 0, (-720, 120), (-190, -280), "cream", idclick=2)
    # Strokes turn about where the comb lies, so it waits by the hair.
    s.point("Comb", 1, (HAIR[0] - 60, HAIR[1] + 90), HAIR, "comb", count=8, lst=2)
    s.point("Plaster", 2, (-720, -250), FEET, "plaster", lst=3)
    s.point("Tickle", 3, BODY, None, None, button="target", lst=4)
    s.hand("aniHandMinigame3_Step11", "Thermometer")
    s.hand("aniHandMinigame3_Step12", "Stethoscope")
    s.hand("aniHandMinigame3_Step13", "Cheek")
    s.hand("aniHandMinigame3_Step2", "Comb", "rub")
    s.hand("aniHandMinigame3_Step30", "Plaster")
    s.hand("aniHandidle", "Tickle", "tap")
    return s


TAP_SLOTS = (0.5, 0.7, 0.9)   # lengths of the clips of taps 1, 2, 3
PATIENT_AT, PATIENT_SIZE, PATIENT_ART = (0, -20), (600, 726), (760, 920)
# Each tap's clip name, by scene and point, as its step script plays them.
TAP_CLIPS = {
    1: {1: ("MN1P1S1", "MN1P1S2"), 2: ("MN1P2S1", "MN1P2S2"), 3: ("MN1P3S1", "MN1P3S2"),
        5: ("MN1P5S1", "MN1P5S2"), 10: ("MN1P10S1", "MN1P10S1"), 13: ("MN1P13S1", "MN1P13S1"),
        14: ("MN1P14S1", "MN1P14S1"), 15: ("MN1P15S1", "MN1P15S1")},
    2: {1: ("Mn2P1S1", "Mn2P1S2"), 2: ("Mn2P2S1", "Mn2P2S2", "Mn2P2S3"), 3: ("Mn2P3S1", "Mn2P3S2", "Mn2P3S3"),
        4: ("Mn2P4S1", "Mn2P4S2", "Mn2P4S3"), 9: ("Mn2P9S1", "Mn2P9S2"), 10: ("Mn2P10S1", "Mn2P10S2")},
    3: {k: ("MN3P%dS1" % k, "MN3P%dS2" % k) for k in (1, 2, 3, 4)},
    4: {k: ("MN4P%dS1" % k, "MN4P%dS2" % k) for k in range(1, 7)},
}
TAP_CLIPS[5] = TAP_CLIPS[4]
HEALED = None


def on_patient(x, y):
    """A point of the patient's picture (in its pixels) as a canvas position."""
    return (round(PATIENT_AT[0] + (x / PATIENT_ART[0] - 0.5) * PATIENT_SIZE[0]),
            round(PATIENT_AT[1] + (0.5 - y / PATIENT_ART[1]) * PATIENT_SIZE[1]))


def tap_clip(name, length, look, last):
    """A tap's clip: the spot takes its next look (or fades out on the last tap) and the sparkle pops."""
    tracks = [{"path": "Fx", "property": "active", "keys": [[0, True], [length, False]]},
              {"path": "Fx", "property": "scale", "keys": [[0, [0.3, 0.3, 1]], [length * 0.5, [1.2, 1.2, 1]],
                                                           [length, [1, 1, 1]]]},
              {"path": "Fx", "property": "alpha", "keys": [[0, 1], [length * 0.6, 1], [length, 0]]},
              {"path": "Button", "property": "scale", "keys": [[0, [1, 1, 1]], [length * 0.3, [0.85, 0.85, 1]],
                                                               [length * 0.6, [1, 1, 1]]]}]
    if look:
        tracks.append({"path": "Button", "property": "sprite", "keys": [[length * 0.3, ART + look]]})
    if last:
        tracks.append({"path": "Button", "property": "alpha", "keys": [[0, 1], [length * 0.4, 1], [length, 0]]})
    return {"name": name, "length": length, "wrap": "Once", "tracks": tracks}


def tap_scene(number, script, spots, lists, stepin):
    """`spots`: point number -> (place on the patient, looks from the first to the one after each tap)."""
    children = [node("Clinic", [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                                 "sizeDelta": [0, 0], "anchoredPosition": [0, 0]}, image("clinic")]),
                node("Patient", [rect(PATIENT_AT, PATIENT_SIZE), image("patient")])]
    places = [on_patient(*place) for place, _ in spots.values()]
    for i, a in enumerate(places):
        for b in places[i + 1:]:
            # A tap lands on the point drawn last; no centre may lie under another point.
            assert abs(a[0] - b[0]) > 70 or abs(a[1] - b[1]) > 70, "MiniGame%d: points at %s and %s overlap" % (
                number, a, b)
    for point, (place, looks) in spots.items():
        name = "Point%d" % point
        taps = TAP_CLIPS[number][point]
        clips, seen = [], set()
        for k, clip in enumerate(taps):
            if clip in seen:
                continue
            seen.add(clip)
            repeated = taps.count(clip) > 1
            clips.append(tap_clip(clip, TAP_SLOTS[k], None if repeated else looks[k + 1],
                                  k == len(taps) - 1 and not repeated))
        comp = {"type": script, "pointClick": point - 1, "animStep1": name, "btnClick": name + "/Button"}
        for k, clip in enumerate(taps):
            comp["timeAnimS%d" % (k + 1)] = clip
        children.append(node(name, [rect(on_patient(*place), (140, 140)), comp,
                                    {"type": "ClipAnimation", "clips": clips, "playAutomatically": False}],
                             [node("Button", [rect((0, 0), (140, 140)), image(looks[0], raycast=True),
                                              {"type": "Button", "transition": 0, "interactable": False}]),
                              node("Fx", [rect((0, 0), (180, 180)), image("sparkle")], active=False)]))
    children.append(node("Controller", [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                         "sizeDelta": [0, 0]}, {"type": "MiniGamePlayControllerOld", "id": 0}]))
    press = [[0, [1, 1, 1]], [0.3, [0.85, 0.85, 1]], [0.6, [1, 1, 1]], [1.2, [1, 1, 1]]]
    children.append(node("Hand", [rect((0, 0), (10, 10))],
                         [node("Pose", [rect((0, 0), (140, 190), pivot=(0.4, 0.95)), image("hand"),
                                        {"type": "ClipAnimation", "playAutomatically": True, "clip": "Tap",
                                         "clips": [{"name": "Tap", "length": 1.2, "wrap": "Loop",
                                                    "tracks": [{"path": "", "property": "scale", "keys": press}]}]}])],
                         active=False))
    manager = {"type": "MiniGameManager", "animHand": "Hand", "Stepin": stepin,
               "lstPointRank": [("Point%d" % p) for k in sorted(lists) for p in lists[k]]}
    for k, points in lists.items():
        manager["lstCLick%d" % k] = ["Point%d" % p for p in points]
    children.append(node("Manager", [rect((0, 0), (10, 10)), manager]))
    return {"name": "MiniGame%d" % number, "layer": 5,
            "components": [{"type": "RectTransform"}, {"type": "Canvas", "renderMode": 0, "sortingOrder": 0},
                           {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": [1920, 1080],
                            "matchWidthOrHeight": 0.5}],
            "children": children}


ARMS = ((170, 520), (590, 520), (230, 400), (530, 400))
LEGS = ((315, 770), (445, 770), (315, 830), (445, 830))
FACE = ((330, 135), (430, 135), (280, 285), (480, 285))
BELLY = ((330, 450), (430, 520), (380, 480))


def tap_scenes():
    scrape, bitten = ("dirt", "scratch", HEALED), ("bite", "cream_dab", HEALED)
    return [
        # Scrapes cleaned, then covered; the bites soothed; the bruise last.
        tap_scene(1, "ClickPointMiniGame",
                  {1: (ARMS[0], scrape), 2: (ARMS[1], scrape), 3: (LEGS[0], scrape), 5: (LEGS[1], scrape),
                   13: (FACE[2], bitten), 14: (FACE[3], bitten), 15: (BELLY[0], bitten),
                   10: (BELLY[1], ("bump", HEALED, HEALED))},
                  {1: [1, 2, 3, 5], 2: [1, 2, 3, 5], 3: [13, 14, 15], 4: [10]}, 4),
        # Scrapes, then splinters taken out in three taps: held, pulled, healed.
        tap_scene(2, "ClickPointMiniGame2",
                  {9: (ARMS[0], scrape), 10: (ARMS[1], scrape), 1: (BELLY[2], scrape),
                   2: (LEGS[0], ("splinter", "splinter_held", "scratch", HEALED)),
                   3: (LEGS[1], ("splinter", "splinter_held", "scratch", HEALED)),
                   4: (ARMS[2], ("splinter", "splinter_held", "scratch", HEALED))},
                  {1: [9, 10, 1], 2: [9, 10, 1], 3: [2, 3, 4], 4: [2, 3, 4]}, 4),
        # Pimples on the face creamed, then cleared.
        tap_scene(3, "ClickPointMiniGame3",
                  {k + 1: (FACE[k], ("pimple", "cream_dab", HEALED)) for k in range(4)},
                  {1: [1, 2, 3, 4], 2: [1, 2, 3, 4]}, 2),
        # Bites on the arms and belly, then scrapes on the legs.
        tap_scene(4, "ClickPointMiniGame4",
                  {1: (ARMS[0], bitten), 2: (ARMS[1], bitten), 3: (BELLY[2], bitten),
                   4: (LEGS[0], scrape), 5: (LEGS[1], scrape), 6: (ARMS[3], scrape)},
                  {1: [1, 2, 3], 2: [4, 5, 6], 3: [4, 5, 6], 4: [4, 5, 6]}, 4),
        # Scratches creamed, then bruises.
        tap_scene(5, "ClickPointMiniGame5",
                  {1: (ARMS[0], ("scratch", "cream_dab", HEALED)), 2: (ARMS[1], ("scratch", "cream_dab", HEALED)),
                   3: (FACE[2], ("scratch", "cream_dab", HEALED)),
                   4: (LEGS[0], ("bump", "cream_dab", HEALED)), 5: (LEGS[1], ("bump", "cream_dab", HEALED)),
                   6: (BELLY[1], ("bump", "cream_dab", HEALED))},
                  {1: [1, 2, 3], 2: [4, 5, 6], 3: [4, 5, 6], 4: [4, 5, 6]}, 4),
    ]


def sprite(name, order, **more):
    c = {"type": "SpriteRenderer", "sprite": ART + name, "sortingOrder": order}
    c.update(more)
    return c


def world(name, at, components, children=(), active=True, scale=None):
    n = {"name": name, "position": [at[0], at[1], 0], "components": components}
    if scale:
        n["scale"] = [scale, scale, 1]
    if children:
        n["children"] = list(children)
    if not active:
        n["active"] = False
    return n


def new_topbar(ranks):
    """The new bar: a block per rank with its icon and "done/all" text, the fill, the percentage, quit."""
    blocks, texts, icons = [], [], []
    at = "BarCanvas/TopbarMiniGame/"  # references are paths from the scene's root
    x0 = -(len(ranks) - 1) * 90
    for i, n in enumerate(ranks):
        name = "Rank%d" % (i + 1)
        blocks.append(node(name, [rect((x0 + 180 * i - 60, 28), (170, 64))],
                           [node("Icon", [rect((-40, 0), (64, 64)), image("step_ahead")]),
                            node("Text", [rect((30, 0), (100, 60))] + text("0/%d" % n, 36, "FFFFFF", "0C0C0D"))]))
        texts.append(at + name + "/Text")
        icons.append(at + name + "/Icon")
    bar = {"type": "TopbarMiniGame", "iconStepRank": [ART + "step_ahead", ART + "step_current", ART + "step_done"],
           "progressBar": at + "Bar", "btnQuit": at + "Quit",
           "steps": [at + "Rank%d" % (i + 1) for i in range(len(ranks))], "txtStep": texts, "iconStep": icons,
           "totalStep": list(ranks), "txtProcess": at + "Percent", "topbar": at[:-1]}
    frame = node("TopbarMiniGame", [rect((0, -20), (720, 140), anchor=(0.5, 1), pivot=(0.5, 1)), image("bar"), bar],
                 blocks + [node("Bar", [rect((-50, -36), (580, 40)), {"type": "ProgressBar", "fillImage": at + "Bar/Fill"}],
                                [node("Fill", [rect((0, 0), (580, 40)),
                                               image("bar_fill", imageType=3, fillMethod=0, fillAmount=0)])]),
                           node("Plate", [rect((300, -36), (130, 50)), image("percent_plate")]),
                           node("Percent", [rect((300, -36), (130, 50))] + text("0%", 34)),
                           node("Quit", [rect((420, 20), (80, 80)), image("quit", raycast=True),
                                         {"type": "Button", "transition": 2, "pressedScale": 0.92}])])
    return node("BarCanvas", [{"type": "RectTransform"}, {"type": "Canvas", "renderMode": 0, "sortingOrder": 5},
                              {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": [1920, 1080],
                               "matchWidthOrHeight": 0.5}], [frame])


def step_clip(k, length, tool, hides, shows, keep, last):
    """Step k done: the tool presses on the spot, the spot takes its treated look, the sparkle pops; the
    tool goes (unless it stays on the patient) and the next tool comes out."""
    end = length * 0.9
    tracks = [{"path": tool, "property": "scale", "keys": [[0, [1, 1, 1]], [length * 0.3, [0.85, 0.85, 1]],
                                                           [length * 0.6, [1, 1, 1]]]},
              {"path": "Fx%d" % k, "property": "active", "keys": [[0, True], [end, False]]},
              {"path": "Fx%d" % k, "property": "scale", "keys": [[0, [0.3, 0.3, 1]], [length * 0.5, [1.1, 1.1, 1]],
                                                                 [end, [0.8, 0.8, 1]]]}]
    tracks += [{"path": h, "property": "active", "keys": [[length * 0.4, False]]} for h in hides]
    tracks += [{"path": sh, "property": "active", "keys": [[length * 0.4, True]]} for sh in shows]
    if not keep:
        tracks.append({"path": tool, "property": "active", "keys": [[end, False]]})
    if not last:
        tracks.append({"path": "Tool%d" % (k + 1), "property": "active", "keys": [[end, True]]})
    return {"name": "Care%d" % k, "length": length, "wrap": "Once", "tracks": tracks}


def drag_scene(number, room, body, spots, steps, ranks):
    """`body`: (sprite, position, scale); `spots`: name -> (sprite, position, shown at first); `steps`: in
    order, (tool sprite, start, target, spots hidden, spots shown, tool stays on the patient)."""
    assert sum(ranks) == len(steps), "MiniGame%d: ranks %s for %d steps" % (number, ranks, len(steps))
    children = [world("Room", (0, 0), [sprite(room, -50)]),
                world("Patient", body[1], [sprite(body[0], -40)], scale=body[2])]
    children += [world(name, at, [sprite(look, -30)], active=shown) for name, (look, at, shown) in spots.items()]
    clips, closes, total = [], [], 0
    for r in ranks:
        total += r
        closes.append(total)
    for k, (tool, start, target, hides, shows, keep) in enumerate(steps, 1):
        last = k == len(steps)
        length = 0.7 + 0.1 * (k % 3)
        clips.append(step_clip(k, length, "Tool%d" % k, hides, shows, keep, last))
        rank = closes.index(k) + 1 if k in closes else 0
        children.append(world("Target%d" % k, target, [{"type": "BoxCollider2D", "size": [0.9, 0.9], "isTrigger": True}]))
        children.append(world("Fx%d" % k, target, [sprite("sparkle", 20)], active=False))
        children.append(world("Tool%d" % k, start, [
            sprite(tool, 10), {"type": "Rigidbody2D", "bodyType": "Dynamic", "gravityScale": 0},
            {"type": "BoxCollider2D", "size": [1.4, 1.4], "isTrigger": False},
            {"type": "ActionMinigame", "rb": "Tool%d" % k, "objCollider": "Target%d" % k, "anim": "",
             "AnimationName": "Care%d" % k, "step": rank, "isFinish": last}], active=k == 1))
    children.append(world("Focus", (0, 0), [sprite("target", 5)], active=False))
    children.append(world("Hand", (0, 0), [], [world("Pose", (0.15, -0.85), [sprite("hand", 30)])], active=False))
    children.append(world("Fireworks", (0, 1), [{"type": "ParticleSystem", "duration": 0.6, "loop": False,
                                                 "playOnAwake": False, "startLifetime": 1.2, "startSpeed": 4,
                                                 "startSize": 0.6, "gravityModifier": 0.5, "maxParticles": 60,
                                                 "rateOverTime": 80, "spreadAngle": 360,
                                                 "sprite": ART + "sparkle"}], active=False))
    children.append(new_topbar(ranks))
    controller = {"type": "MiniGamePlayController", "objFocus": "Focus", "objHand": "Hand", "idMinigame": number,
                  "animEndGame": "Fireworks"}
    return {"name": "MiniGame%d" % number, "position": [0, 0, 0],
            "components": [{"type": "ClipAnimation", "clips": clips, "playAutomatically": False}, controller],
            "children": children}


def on_body(body, art, x, y):
    """A point of the patient's picture (in its pixels) as a world position."""
    sprite_name, at, scale = body
    return (round(at[0] + (x - art[0] / 2) / 100 * scale, 2), round(at[1] + (art[1] / 2 - y) / 100 * scale, 2))


def drag_scenes():
    kid, baby_body = ("patient", (0, -0.9), 0.8), ("baby", (0, -1.6), 1.5)
    k = lambda x, y: on_body(kid, PATIENT_ART, x, y)
    b = lambda x, y: on_body(baby_body, (600, 420), x, y)
    left, right = (-6.5, -2.2), (6.5, -2.2)
    upper_left, upper_right = (-6.5, 1.2), (6.5, 1.2)
    return [
        # Scrapes washed, then soothed.
        drag_scene(9, "clinic", kid,
                   {"Dirt1": ("dirt", k(170, 520), True), "Scratch1": ("scratch", k(170, 520), False),
                    "Dirt2": ("dirt", k(445, 790), True), "Scratch2": ("scratch", k(445, 790), False)},
                   [("sponge", left, k(170, 520), ["Dirt1"], ["Scratch1"], False),
                    ("sponge", right, k(445, 790), ["Dirt2"], ["Scratch2"], False),
                    ("cream", upper_left, k(170, 520), ["Scratch1"], [], False),
                    ("plaster", upper_right, k(445, 790), ["Scratch2"], [], True)], [2, 2]),
        # Bites creamed, then the cream wiped in.
        drag_scene(10, "clinic", kid,
                   {"Bite1": ("bite", k(480, 285), True), "Bite2": ("bite", k(330, 450), True),
                    "Bite3": ("bite", k(590, 520), True), "Dab1": ("cream_dab", k(480, 285), False),
                    "Dab2": ("cream_dab", k(330, 450), False), "Dab3": ("cream_dab", k(590, 520), False)},
                   [("cream", left, k(480, 285), ["Bite1"], ["Dab1"], False),
                    ("cream", right, k(330, 450), ["Bite2"], ["Dab2"], False),
                    ("cream", upper_left, k(590, 520), ["Bite3"], ["Dab3"], False),
                    ("towel", upper_right, k(380, 470), ["Dab1", "Dab2", "Dab3"], [], False)], [3, 1]),
        # Splinters taken out, the wounds cleaned and covered.
        drag_scene(11, "clinic", kid,
                   {"Splinter1": ("splinter", k(315, 790), True), "Splinter2": ("splinter", k(170, 520), True),
                    "Scratch1": ("scratch", k(315, 790), False), "Scratch2": ("scratch", k(170, 520), False)},
                   [("tweezers", right, k(315, 790), ["Splinter1"], ["Scratch1"], False),
                    ("tweezers", upper_right, k(170, 520), ["Splinter2"], ["Scratch2"], False),
                    ("lotion", left, k(170, 520), ["Scratch2"], [], False),
                    ("plaster", upper_left, k(315, 790), ["Scratch1"], [], True)], [2, 2]),
        # The baby's bath: washed, dried and creamed.
        drag_scene(12, "nursery", baby_body,
                   {"Eyes": ("eyes_open", b(170, 235), True), "Dirt1": ("dirt", b(330, 250), True),
                    "Dirt2": ("dirt", b(470, 320), True), "Shine": ("shine", b(300, 200), False)},
                   [("sponge", left, b(330, 250), ["Dirt1"], [], False),
                    ("sponge", right, b(470, 320), ["Dirt2"], [], False),
                    ("towel", upper_left, b(330, 260), [], [], False),
                    ("lotion", upper_right, b(330, 260), [], ["Shine"], False)], [2, 1, 1]),
        # The baby fed and put to sleep.
        drag_scene(13, "nursery", baby_body,
                   {"Eyes": ("eyes_open", b(170, 235), True), "Asleep": ("eyes_closed", b(170, 235), False),
                    "Shine": ("shine", b(300, 200), False)},
                   [("bottle", left, b(180, 320), [], [], False),
                    ("pacifier", right, b(180, 320), [], [], True),
                    ("teddy", upper_left, b(470, 230), ["Eyes"], ["Asleep", "Shine"], True)], [1, 1, 1]),
        # The baby's check-up: temperature, chest, hair, and a plaster on the foot.
        drag_scene(14, "nursery", baby_body,
                   {"Eyes": ("eyes_open", b(170, 235), True), "Bump": ("bump", b(470, 320), True),
                    "Shine": ("shine", b(300, 200), False)},
                   [("thermometer", left, b(250, 300), [], [], False),
                    ("stethoscope", right, b(330, 260), [], [], False),
                    ("comb", upper_left, b(110, 170), [], [], False),
                    ("plaster", upper_right, b(470, 320), ["Bump"], ["Shine"], True)], [2, 2]),
    ]


def outputs():
    made = {"MiniGame%d" % s.number: s.build() for s in (bath(), soothe(), check_up())}
    made.update({t["name"]: t for t in tap_scenes() + drag_scenes()})
    made["TopbarMiniGame"] = topbar()
    return {os.path.join(OUT, name + ".json"): json.dumps(tree, separators=(",", ":")) + "\n"
            for name, tree in made.items()}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="fail when a written template is stale")
    args = parser.parse_args()
    stale = []
    for path, text in outputs().items():
        if args.check:
            if not os.path.exists(path) or open(path).read() != text:
                stale.append(path)
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(text)
    if stale:
        print("stale: " + ", ".join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
