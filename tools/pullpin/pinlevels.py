"""The pull-pin levels: one short description per level, built into the level templates under
assets/Resources/Moulds/MiniGamePullPin (Mode_1/GamePlayLv1..11, Mode_2/GamePlayLv1..20), the item,
actor-set and effect templates beside them, and the hint hand's figure. The table generator
(tools/datagen/meta.py) takes the rows of "Minigame_PullPin" from the same descriptions.

A level is a row of columns between walls. Each column is a compartment closed by a pin over a chute
that ends on what lies below it:
  holds   "real" (real items spawn there), "fake" (fake items), "mix" (both), "tnt" (an explosive
          placed in the template), "empty";
  pin     1 pulled out once, 3 a flip pin that starts closed, 2 a flip pin that starts open;
  below   "floor" (a "Floor" surface), "fake" (a "FloorFake" surface), "band" (a "Floor" trigger the
          items fall through, over an untagged basket).
The tool refuses a level no pin order can win: the pins of the columns that deliver must bring the
goal in, on their own, before any pin whose column loses is needed.

    python3 tools/pullpin/pinlevels.py          # writes the templates
    python3 tools/pullpin/pinlevels.py --check  # fails when a written file is stale
"""
import argparse
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
RESOURCES = os.path.join(ROOT, "assets", "Resources")
BASE = "Moulds/MiniGamePullPin/"
ART = "Sprites/MiniGamePullPin/"
REAL_LOOKS = [ART + "pill_red", ART + "pill_blue", ART + "capsule"]
FAKE_LOOKS = [ART + "germ_green", ART + "germ_purple"]
ORDER_LOOK = ART + "medkit"

WIDTH = 7.0           # the puzzle spans x -3.5 .. 3.5, centred on the origin the pushes point away from
TOP, PIN_Y, BOTTOM = 4.6, 0.8, -4.4
WALL = 0.16
RADIUS = 0.3


def col(holds, pin=1, below="floor"):
    return {"holds": holds, "pin": pin, "below": below}


# (columns, goal, real, fake, extras); extras: item "id" 1 or 3, "plus" for the speed rule, "win" for
# the type 2 win animation.
MODE_1 = {
    1: ([col("real"), col("fake", below="fake")], 3, 6, 2, {}),
    2: ([col("fake", below="fake"), col("real")], 3, 6, 3, {}),
    3: ([col("real", below="fake"), col("real")], 3, 8, 0, {}),
    4: ([col("tnt"), col("real"), col("fake", below="fake")], 4, 7, 3, {}),
    5: ([col("real", 3), col("fake", 3, "fake")], 4, 7, 3, {}),
    6: ([col("fake", below="fake"), col("real", 3), col("tnt")], 5, 8, 4, {}),
    7: ([col("empty", 2), col("real"), col("real", below="fake")], 3, 10, 0, {}),
    8: ([col("real"), col("tnt"), col("fake", below="fake")], 5, 8, 4, {"plus": 1}),
    9: ([col("tnt", below="fake"), col("real", 3), col("fake", 3, "fake")], 6, 9, 4, {}),
    10: ([col("fake", below="fake"), col("tnt"), col("real"), col("real")], 6, 10, 3, {}),
    11: ([col("real", below="fake"), col("tnt"), col("real"), col("fake", below="fake")], 3, 9, 4, {}),
}
MODE_2 = {
    1: ([col("real", below="band"), col("fake", below="fake")], 3, 6, 2, {"id": 3}),
    2: ([col("fake", below="fake"), col("real")], 3, 6, 3, {"win": 2}),
    3: ([col("real", below="band"), col("fake", below="band")], 4, 7, 2, {"id": 3, "win": 3}),
    4: ([col("tnt"), col("real")], 4, 7, 0, {}),
    5: ([col("real", 3, "band"), col("tnt", below="fake")], 4, 8, 0, {"id": 3}),
    6: ([col("fake", below="fake"), col("real"), col("tnt")], 5, 8, 3, {"win": 2}),
    7: ([col("real", below="band"), col("fake", 3, "band"), col("empty", 2)], 5, 9, 3, {"id": 3}),
    8: ([col("real", below="fake"), col("real")], 3, 10, 0, {"win": 3}),
    9: ([col("tnt"), col("real", 3), col("fake", 3, "fake")], 5, 9, 4, {}),
    10: ([col("fake", below="fake"), col("tnt"), col("real"), col("real")], 6, 10, 3, {}),
    11: ([col("real", below="band"), col("tnt", below="band"), col("fake", below="fake")], 5, 8, 4, {"id": 3}),
    12: ([col("real"), col("fake", below="fake"), col("tnt")], 6, 9, 4, {"plus": 1, "win": 2}),
    13: ([col("mix", below="band"), col("tnt", below="fake")], 6, 5, 4, {"id": 3}),
    14: ([col("tnt"), col("real", 3), col("real", 3, "fake")], 3, 10, 0, {"win": 3}),
    15: ([col("fake", below="band"), col("real", below="band"), col("fake", below="fake")], 6, 9, 2, {"id": 3}),
    16: ([col("real"), col("tnt"), col("fake", 3, "fake"), col("empty", 2)], 6, 9, 4, {}),
    17: ([col("tnt", below="fake"), col("mix", below="band"), col("tnt", below="fake")], 7, 6, 4, {"id": 3}),
    18: ([col("real", below="fake"), col("real", 3), col("tnt")], 4, 11, 0, {"win": 2}),
    19: ([col("fake", below="fake"), col("real"), col("tnt"), col("fake", below="fake")], 7, 10, 4, {"win": 3}),
    20: ([col("real", below="fake"), col("real"), col("fake", below="fake")], 4, 11, 4, {}),
}
MODES = {"Mode_1": MODE_1, "Mode_2": MODE_2}


# --- checking ---

def delivers(c, item_id):
    """Whether the column's items count for the player when its pin opens."""
    if c["holds"] in ("real", "mix"):
        return c["below"] == ("band" if item_id == 3 else "floor")
    return False


def loses(c, item_id, level):
    """Whether opening the column can lose the level."""
    if c["holds"] == "tnt":
        return c["below"] == "floor"
    if c["holds"] in ("real", "mix"):
        return not delivers(c, item_id) and c["below"] != "band"
    if c["holds"] == "fake":
        return c["below"] == "band"
    return False


def check(mode, level, spec):
    cols, goal, real, fake, extra = spec
    item_id = extra.get("id", 1)
    where = f"{mode} level {level}"
    if not 2 <= len(cols) <= 4:
        raise SystemExit(f"{where}: {len(cols)} columns; 2 to 4 fit the puzzle")
    if real and not any(c["holds"] in ("real", "mix") for c in cols):
        raise SystemExit(f"{where}: real items but no column to spawn them in")
    if fake and not any(c["holds"] in ("fake", "mix") for c in cols):
        raise SystemExit(f"{where}: fake items but no column to spawn them in")
    if any(c["holds"] == "mix" for c in cols) and level not in (13, 17):
        raise SystemExit(f"{where}: mixed columns only turn bad items good at levels 13 and 17")
    spawning = [c for c in cols if c["holds"] in ("real", "mix")]
    good = [c for c in spawning if delivers(c, item_id)]
    # Real items spread at random over the spawning columns: the delivering ones must hold the goal
    # with a margin, so that most draws can be won (a retry draws again).
    if not good:
        raise SystemExit(f"{where}: no pin order can win: no column delivers")
    share = len(good) / len(spawning)
    if goal > real * share * 0.75 + 1e-9 and len(good) < len(spawning):
        raise SystemExit(f"{where}: too few real items over the delivering columns: goal {goal} of "
                         f"{real} real items, {len(good)} of {len(spawning)} spawning columns deliver")
    if goal > real + (fake if any(c["holds"] == "mix" for c in cols) else 0):
        raise SystemExit(f"{where}: goal {goal} above the items that can arrive")
    if level == 10 and len(cols) < 4:
        raise SystemExit(f"{where}: level 10 locks its fourth pin behind the third: four columns needed")


# --- templates ---

def rect_box(name, tag, x, y, w, h, sprite, trigger=False, order=1):
    return {"name": name, "tag": tag, "position": [x, y, 0], "scale": [w, h, 1], "components": [
        {"type": "SpriteRenderer", "sprite": sprite, "sortingOrder": order},
        {"type": "BoxCollider2D", "size": [1, 1], "isTrigger": trigger}]}


def pin_object(i, x, width, pin_id, name_id):
    out = width + 0.4  # slid into the wall and past it
    closed = [x, PIN_Y, 0]
    opened = [x + out, PIN_Y, 0]
    start = opened if pin_id == 2 else closed
    move = lambda a, b: [{"path": "", "property": "position", "keys": [[0, a], [0.35, b]]}]
    if pin_id == 1:
        clips = [{"name": "Pull", "length": 0.35, "wrap": "Once", "tracks": move(closed, opened)}]
    else:
        clips = [{"name": "Pin_%d_On" % name_id, "length": 0.35, "wrap": "ClampForever", "tracks": move(closed, opened)},
                 {"name": "Pin_%d_Off" % name_id, "length": 0.35, "wrap": "ClampForever", "tracks": move(opened, closed)}]
    half = (width - WALL) / 2
    hand = {"name": "Hand", "active": False, "position": [0.2, -0.5, 0], "components": [
        {"type": "SkeletonAnimation", "skeletonData": "Figures/PullPinHand", "animationName": "Hand4", "loop": True,
         "sortingOrder": 30}]}
    return {"name": "Pin%d" % i, "tag": "Pin", "position": start, "components": [
        {"type": "SpriteRenderer", "sprite": ART + ("pin" if pin_id == 1 else "pin_flip"), "sortingOrder": 6},
        {"type": "PolygonCollider2D", "points": [[-half, -0.1], [half, -0.1], [half, 0.1], [-half, 0.1]]},
        {"type": "ClipAnimation", "playAutomatically": False, "clips": clips, "clip": clips[0]["name"]},
        {"type": "PullPinCrossbar", "id": pin_id, "idName": name_id, "hand": "GP/Pin%d/Hand" % i}], "children": [hand]}


def tnt_object(name, x, y):
    return {"name": name, "tag": "TNT", "position": [x, y, 0], "components": [
        {"type": "SpriteRenderer", "sprite": ART + "tnt", "sortingOrder": 5},
        {"type": "Rigidbody2D", "bodyType": "Dynamic"},
        {"type": "CircleCollider2D", "radius": 0.35},
        {"type": "PullPinTNT"}]}


def level_template(mode, level, spec):
    cols, goal, real, fake, extra = spec
    n = len(cols)
    w = WIDTH / n
    left = -WIDTH / 2
    play_type = "PullPinGamePlay" if mode == "Mode_1" else "PullPinGamePlayType2"
    children = []
    height = TOP - BOTTOM
    for k in range(n + 1):
        children.append(rect_box("Wall%d" % k, "Wall", left + k * w, (TOP + BOTTOM) / 2, WALL, height, ART + "wall"))
    children.append(rect_box("Ceiling", "Wall", 0, TOP, WIDTH + WALL, WALL, ART + "wall"))
    real_points, fake_points, pins, tnts = [], [], [], []
    for i, c in enumerate(cols):
        cx = left + (i + 0.5) * w
        floor_w = w - WALL
        if c["below"] == "floor":
            children.append(rect_box("Floor%d" % i, "Floor", cx, BOTTOM, floor_w, 0.3, ART + "floor"))
        elif c["below"] == "fake":
            children.append(rect_box("FloorFake%d" % i, "FloorFake", cx, BOTTOM, floor_w, 0.3, ART + "floor_fake"))
        else:
            children.append(rect_box("Band%d" % i, "Floor", cx, -2.4, floor_w, 0.5, ART + "band", trigger=True, order=0))
            children.append(rect_box("Basket%d" % i, "Untagged", cx, BOTTOM, floor_w, 0.3, ART + "floor"))
        pins.append(pin_object(i, cx, w, c["pin"], i + 1))
        for dx in (-w / 4, w / 4):
            for y in (3.3, 3.9):
                point = {"name": "Spawn%d_%d" % (i, len(real_points) + len(fake_points)), "position": [cx + dx, y, 0]}
                if c["holds"] in ("real", "mix"):
                    real_points.append(point)
                if c["holds"] in ("fake", "mix"):
                    fake_points.append(dict(point, name=point["name"] + "f"))
        if c["holds"] == "tnt":
            tnts.append(tnt_object("TNT%d" % i, cx, 1.4))
    children += pins + tnts
    speed = []
    if extra.get("plus"):
        speed = [{"name": "AddSpeed", "active": False, "position": [0, -1.2, 0], "components": [
            {"type": "SpriteRenderer", "sprite": ART + "speed", "sortingOrder": 7}]}]
    gp = {"name": "GP", "children": children + speed}
    points = {"name": "Points", "children": real_points + fake_points}
    items = {"name": "Items"}
    real_template = BASE + ("Items/Real3" if extra.get("id", 1) == 3 else "Items/Real")
    comp = {"type": play_type, "_gp": "GP", "objReal": real_template, "objFake": BASE + "Items/Fake",
            "grItem": "Items", "_sprItemReal": REAL_LOOKS, "_sprItemFake": FAKE_LOOKS, "_sprItemOrder": [ORDER_LOOK],
            "spawnPosReal": ["Points/" + p["name"] for p in real_points],
            "spawnPos": ["Points/" + p["name"] for p in fake_points],
            "speedItem": 0.02, "speedJumpItem": 0.02, "scaleReal": 1, "scaleFake": 1, "_radiusItem": RADIUS,
            "lstPin": ["GP/" + p["name"] for p in pins]}
    if speed:
        comp["addSpeed"] = "GP/AddSpeed"
    return {"name": "GamePlayLv%d" % level, "components": [comp], "children": [gp, points, items]}


def item_template(name, item_id, tag, looks):
    return {"name": name, "tag": tag, "components": [
        {"type": "SpriteRenderer", "sprite": looks[0], "sortingOrder": 5},
        {"type": "Rigidbody2D", "bodyType": "Dynamic"},
        {"type": "CircleCollider2D", "radius": RADIUS, "friction": 0.2},
        {"type": "PullPinItem", "id": item_id}]}


def skeleton(name, data, x, y, animation, scale=1.0, order=10):
    return {"name": name, "position": [x, y, 0], "scale": [scale, scale, 1], "components": [
        {"type": "SkeletonAnimation", "skeletonData": data, "animationName": animation, "loop": True,
         "sortingOrder": order}]}


def bubble_clips():
    grow = lambda a, b: [{"path": "", "property": "scale", "keys": [[0, [a, a, 1]], [0.25, [b, b, 1]]]}]
    return {"type": "ClipAnimation", "playAutomatically": False, "clips": [
        {"name": "ShowBBON", "length": 0.25, "wrap": "ClampForever", "tracks": grow(0.2, 1)},
        {"name": "ShowBBOff", "length": 0.25, "wrap": "ClampForever", "tracks": grow(1, 0.2)}]}


def actor_set(number):
    nurse_x = -6.6
    children = [
        {"name": "Window", "position": [7.2, 2.6, 0], "components": [
            {"type": "SpriteRenderer", "sprite": ART + "window", "sortingOrder": -50},
            {"type": "ClipAnimation", "clips": [{"name": "Shine", "length": 2, "wrap": "Loop", "tracks": [
                {"path": "", "property": "alpha", "keys": [[0, 1], [1, 0.75], [2, 1]]}]}], "clip": "Shine",
             "playAutomatically": False}]},
        skeleton("Nurse", "Figures/Nurse", nurse_x, -4.6, "idle", 2.2),
        {"name": "Bubble", "active": False, "position": [nurse_x + 1.4, 0.2, 0], "components": [
            {"type": "SpriteRenderer", "sprite": ART + "bubble", "sortingOrder": 20}, bubble_clips()],
         "children": [{"name": "Order", "position": [0, 0.15, 0], "components": [
             {"type": "SpriteRenderer", "sprite": ORDER_LOOK, "sortingOrder": 21}]}]},
    ]
    fields = {"type": "PullPinMode", "anminNurse": "Nurse", "_NOhNo": "OhNo", "_NWalkLeft": "WalkLeft",
              "_NWalkRight": "WalkRight", "_NWalkUp": "WalkUp", "_Nidle": "idle", "_Nwin1": "win", "_Nwin2": "hi",
              "_Nwin3": "clean", "_Ntrash2": "trash2", "_Nhi": "hi", "SpritemCus": "Bubble/Order",
              "objCusOrder": "Bubble", "_bg": "Window"}
    if number == 1:
        children += [
            skeleton("Patient", "Figures/Patient0", 7.0, -4.6, "laywaiting", 2.0),
            skeleton("Assistant", "Figures/Doctor", 5.0, -4.6, "idleLeft", 2.0),
            {"name": "Carried", "active": False, "position": [nurse_x + 0.5, -2.6, 0], "components": [
                {"type": "SpriteRenderer", "sprite": ORDER_LOOK, "sortingOrder": 22}]},
            {"name": "Path0", "position": [nurse_x + 0.5, -2.6, 0]},
            {"name": "Path1", "position": [0, 4.9, 0]},
            {"name": "Path2", "position": [5.8, -2.8, 0]},
        ]
        fields.update({"anminCus": "Patient", "_CusHi": "Layhappy", "_CusWin": "Layhappy",
                       "_CusLayWaiting": "laywaiting", "_Order2": "order2", "anminPhuTa": "Assistant",
                       "_PTturn": "idleRight", "_PTwalkLeft": "walkLeft", "_PTidle": "idleLeft", "_PTwalkUp": "walkUp",
                       "SpritemNurse": "Carried", "lstPoint": ["Path0", "Path1", "Path2"], "_animation": "."})
        walk = lambda a, b: [{"path": "Assistant", "property": "position", "keys": [[0, a], [0.5, b]]}]
        anim = {"type": "ClipAnimation", "playAutomatically": False, "clips": [
            {"name": "Ytamode1_On", "length": 0.5, "wrap": "ClampForever", "tracks": walk([5.0, -4.6, 0], [4.4, -4.6, 0])},
            {"name": "Ytamode1_Off", "length": 0.5, "wrap": "ClampForever", "tracks": walk([4.4, -4.6, 0], [5.0, -4.6, 0])}]}
        return {"name": "ActorSet1", "components": [anim, fields], "children": children}
    return {"name": "ActorSet2", "components": [fields], "children": children}


def effect(number, sprite):
    return {"name": "Eff%d" % number, "components": [
        {"type": "SpriteRenderer", "sprite": ART + sprite, "sortingOrder": 40},
        {"type": "ClipAnimation", "clips": [{"name": "Burst", "length": 1, "wrap": "Once", "tracks": [
            {"path": "", "property": "alpha", "keys": [[0, 1], [1, 0]]}]}], "clip": "Burst"}]}


def hand_figure():
    return {"name": "PullPinHand", "size": [0.9, 0.9], "bones": ["root"],
            "slots": [{"name": "hand", "bone": "root", "attachment": "hand"}],
            "skins": [{"name": "default", "attachments": {"hand": {"hand": {"sprite": ART + "Hand"}}}}],
            "animations": {"Hand4": {"duration": 1.0}}}


def outputs():
    out = {}
    for mode, levels in MODES.items():
        for level, spec in levels.items():
            check(mode, level, spec)
            out[BASE + "%s/GamePlayLv%d" % (mode, level)] = level_template(mode, level, spec)
    out[BASE + "Items/Real"] = item_template("Real", 1, "Item", REAL_LOOKS)
    out[BASE + "Items/Real3"] = item_template("Real3", 3, "Item", REAL_LOOKS)
    out[BASE + "Items/Fake"] = item_template("Fake", 2, "ItemFake", FAKE_LOOKS)
    out[BASE + "ActorSet1"] = actor_set(1)
    out[BASE + "ActorSet2"] = actor_set(2)
    for number, sprite in enumerate(("burst_good", "burst_gone", "blast")):
        out[BASE + "Effects/Eff%d" % number] = effect(number, sprite)
    out["Figures/PullPinHand"] = hand_figure()
    return out


def table_rows(first_level, reward, unlock, bonus):
    """Rows of "Minigame_PullPin" for both folders, numbered from first_level."""
    rows = []
    number = first_level
    for state, mode in ((0, "Mode_1"), (1, "Mode_2")):
        for level, (cols, goal, real, fake, extra) in MODES[mode].items():
            rows.append({"Level": number, "ModePin": 1, "LevelMode": level, "Goal": goal, "NumReal": real,
                         "NumFake": fake, "ListIDReward": reward["ids"], "NumReward": reward["amounts"](level, state),
                         "Type": "", "ListBonusReward": bonus, "SpeedRandom": 1.2 + 0.1 * (level % 4),
                         "StateOnOff": state, "PlusSpeed": extra.get("plus", 0), "TypeWin": extra.get("win", 1),
                         "LevelUnlock": unlock(number)})
            number += 1
    return rows


def text(tree):
    return json.dumps(tree, indent=1) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="fail when a written file differs")
    args = parser.parse_args()
    stale = []
    for path, tree in sorted(outputs().items()):
        file = os.path.join(RESOURCES, path + ".json")
        if args.check:
            try:
                with open(file, encoding="utf-8") as f:
                    same = f.read() == text(tree)
            except FileNotFoundError:
                same = False
            if not same:
                stale.append(path)
            continue
        os.makedirs(os.path.dirname(file), exist_ok=True)
        with open(file, "w", encoding="utf-8") as f:
            f.write(text(tree))
    if stale:
        sys.exit("stale: " + ", ".join(stale))


if __name__ == "__main__":
    main()
