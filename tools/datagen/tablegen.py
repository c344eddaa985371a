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
SKIP_LOSE = 28


def level_range(h):
    """Global level numbers of hospital h (1-based)."""
    first = UNLOCK_LEVELS[h - 1] + 1
    return range(first, first + TOTAL_LEVELS[h - 1])


# Device ids each hospital's scene holds (beds 15..20, SOS beds 21 and 22, the bin 12 ...).
HOSPITAL_DEVICES = {
    1: set(range(1, 21)),
    2: set(range(1, 23)),
    3: set(range(1, 21)) | {23, 24, 25},
    4: {1, 2, 3, 5} | set(range(8, 21)) | {23, 26, 27, 28, 29},
    5: set(range(1, 21)) | {23, 24, 25},
    6: set(range(1, 8)) | set(range(9, 13)) | set(range(14, 21)) | {24, 30, 31, 32, 33},
    7: set(range(1, 23)),
}

# The device that hands out (or performs) each order id a patient can ask for.
SERVING_DEVICE = {1: 1, 3: 3, 6: 6, 16: 23, 4: 4, 9: 9, 13: 24, 5: 5, 8: 8, 14: 8, 15: 8, 17: 28, 22: 27,
                  2: 2, 18: 29, 11: 11, 23: 30, 10: 10, 25: 31, 7: 7}

# Each hospital's unlock rows, one order id per row, by position: row 7 is the records desk's order and
# row 10 the lab's, which those devices read by position; rows 6, 9 and 13 are the sterilizer's outputs.
_ITEMS_BASIC = [1, 2, 3, 4, 5, 6, 8, 7, 9, 11, 10]
_ITEMS_STERILIZER = [1, 2, 3, 4, 5, 6, 8, 7, 9, 14, 10, 11, 13, 15, 16]
HOSPITAL_ITEMS = {
    1: _ITEMS_BASIC, 2: _ITEMS_BASIC, 7: _ITEMS_BASIC,
    3: _ITEMS_STERILIZER, 5: _ITEMS_STERILIZER,
    4: [1, 2, 3, 5, 9, 11, 18, 22, 10, 16, 17, 8],
    6: [1, 2, 3, 4, 5, 6, 13, 7, 9, 11, 10, 23, 25],
}
# Rows a level may not order: hospital 4 has no tool station 4 to feed its needle sterilizer and no
# shelf 6 to feed its separator, so both stay locked (their rows last, at a level nobody reaches).
UNORDERABLE = {4: {8, 17}}
LOCKED_LEVEL = 100000

ITEM_NAMES = {1: "Medicine_1", 2: "Imaging", 3: "Medicine_3", 4: "Syringe", 5: "Water", 6: "Medicine_6",
              7: "MedicalRecord", 8: "SterileNeedles", 9: "Infusion", 10: "TubeTest", 11: "ECG", 13: "Massage",
              14: "SterileInfusion", 15: "SterileMassage", 16: "Medicine_16", 17: "Separator", 18: "Imaging_2",
              22: "Oxygen", 23: "OrderMachine", 25: "EvaluationTest"}


def item_unlock_level(h, position):
    """The first three items are there from the hospital's first level, then one more every 3 levels."""
    if HOSPITAL_ITEMS[h][position] in UNORDERABLE.get(h, ()):
        return LOCKED_LEVEL
    return UNLOCK_LEVELS[h - 1] + 1 + max(0, position - 2) * 3


def unlocked_orders(h, level):
    return [o for i, o in enumerate(HOSPITAL_ITEMS[h])
            if item_unlock_level(h, i) <= level and o not in UNORDERABLE.get(h, ())]


def order_unlock_level(h, order):
    """The unlock level of the row that names the order, the hospital's first level without one."""
    items = HOSPITAL_ITEMS[h]
    return item_unlock_level(h, items.index(order)) if order in items else UNLOCK_LEVELS[h - 1] + 1


# Devices with an upgrade row (work time, stock, rank): all but the beds and the bin, in id order; a
# device's row number (from 1) is its `_Name`. Devices paid for served items get a revenue row.
def device_rows(h):
    """All devices but the bin and the beds, then one row for the beds (id 15: how many are unlocked)."""
    return [d for d in sorted(HOSPITAL_DEVICES[h]) if d != 12 and not 15 <= d <= 22] + [BEDS_ROW]


BEDS_ROW = 15


PAYING_DEVICES = [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 24, 25, 31]


def revenue_rows(h):
    return [d for d in PAYING_DEVICES if d in HOSPITAL_DEVICES[h]]


def device_unlock_level(h, device):
    orders = [o for o, d in SERVING_DEVICE.items() if d == device and o in HOSPITAL_ITEMS[h]]
    return min((order_unlock_level(h, o) for o in orders), default=UNLOCK_LEVELS[h - 1] + 1)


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
