"""Shared helpers of the table generator: the output folder, the JSON writer and the facts every
table agrees on (hospital level ranges, item unlock lists, product ids)."""
import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
DATA_DIR = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "Resources", "Data"))

HOSPITALS = 7
# Levels per hospital; a hospital's levels follow the previous hospital's last level.
TOTAL_LEVELS = [40, 40, 45, 45, 50, 50, 50]
UNLOCK_LEVELS = [sum(TOTAL_LEVELS[:i]) for i in range(HOSPITALS)]

# Reward type codes used by the tables.
COIN, GEM, HEART, INFINITY_HEART, FREEZE, ROCKET, ROBOTSERVICE = 1, 2, 3, 4, 5, 6, 7
SUPERMACHINE, DOUBLEREVENUE, CLEANMACHINE, DOCTORSKILL = 12, 13, 14, 15
NMT, NMC, PATIENCE, NSC, FASHION = 16, 17, 18, 19, 20
SUPERMACHINE_INFI, DOUBLEREVENUE_INFI, DOCTORSKILL_INFI, FREEZE_INFI = 21, 22, 24, 25
AVATAR, FRAME, POINT_SSP, KEY = 31, 41, 52, 63


def level_range(h):
    """Global level numbers of hospital h (1-based)."""
    first = UNLOCK_LEVELS[h - 1] + 1
    return range(first, first + TOTAL_LEVELS[h - 1])


# The hospital's item unlock list, one row per device output, by position: the check-up counter's
# test order sits at position 10 and the records desk's order at position 7, as the devices expect.
ITEM_ORDERS = [1, 2, 3, 4, 5, 6, 8, 7, 9, 14, 10, 11, 13, 15]
ITEM_NAMES = ["Medicine_1", "Bandage", "Medicine_3", "Syringe", "Thermometer", "Medicine_6", "Oxygen",
              "MedicalRecord", "Infusion", "IcePack", "TubeTest", "Scanner", "Massage", "Vitamin"]


def item_unlock_level(h, position):
    """The first three items are there from the hospital's first level, then one more every 3 levels."""
    return UNLOCK_LEVELS[h - 1] + 1 + max(0, position - 2) * 3


def unlocked_orders(h, level):
    return [o for i, o in enumerate(ITEM_ORDERS) if item_unlock_level(h, i) <= level]


def round_to(value, step):
    return int(max(step, math.floor(value / step + 0.5) * step))


def rows(items, start=1):
    """Id-keyed rows "1", "2", ... in numeric order (the loader keeps file order)."""
    return {str(i): row for i, row in enumerate(items, start)}


def write(name, data):
    """One member per line for row tables (readable diffs), indented JSON for records."""
    path = os.path.join(DATA_DIR, name + ".json")
    compact = lambda v: json.dumps(v, ensure_ascii=False, separators=(", ", ": "))
    if isinstance(data, dict) and data and all(isinstance(v, (dict, list)) for v in data.values()) \
            and sum(len(compact(v)) for v in data.values()) > 400:
        body = ",\n".join("  " + json.dumps(k) + ": " + compact(v) for k, v in data.items())
        text = "{\n" + body + "\n}\n"
    elif isinstance(data, list) and data and all(isinstance(v, dict) for v in data):
        text = "[\n" + ",\n".join("  " + compact(v) for v in data) + "\n]\n"
    else:
        text = json.dumps(data, ensure_ascii=False, indent=2) + "\n"
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    return name


def product(family, number):
    return "hospital.%s%02d" % (family, number)
