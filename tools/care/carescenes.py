#!/usr/bin/env python3
"""Writes the baby-care scene templates MiniGame6..8 and the old bar TopbarMiniGame under
assets/Resources/Moulds/MiniGame.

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


def outputs():
    made = {"MiniGame%d" % s.number: s.build() for s in (bath(), soothe(), check_up())}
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
