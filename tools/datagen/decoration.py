"""The decoration tables of the hospital maps ("Decorate_Hos" + hospital, "StarDeco") and the names of
the decorations in the English terms.

Every hospital has the same fourteen places around its grounds (beds of flowers by the door, benches
and lamps along the path, bigger pieces on the lawns and beside the building); each hospital fills them
with its own kinds of decoration. A decoration's card cost grows along the list so that the costs of a
hospital add up to its number of levels (one card is won per level), and each opens at the level by
which the cards before it could have been won. Hospital 4 numbers its decorations from 95 (the ids
after the old numbering of the first three hospitals).
"""
import json
import os

from tablegen import DATA_DIR, HOSPITALS, TOTAL_LEVELS, UNLOCK_LEVELS, rows, write

TERMS = os.path.join(os.path.dirname(DATA_DIR), "Localization", "Terms_English.json")

# (x, y) of the fourteen places in the layer: the ground point a decoration stands on, in world units over
# the 19.2 x 10.8 grounds, and the largest kind of decoration each place takes ("small", "tall", "wide").
PLACES = [(-2.05, -2.8, "small"), (2.05, -2.8, "small"), (-4.6, -4.35, "wide"), (4.6, -4.35, "wide"),
          (-3.0, -4.9, "tall"), (3.0, -4.9, "tall"), (-5.9, -5.0, "wide"), (5.4, -5.0, "wide"),
          (-4.7, -2.4, "wide"), (4.7, -2.5, "tall"), (-6.75, -2.4, "wide"), (6.75, -2.4, "wide"),
          (7.9, -4.0, "wide"), (-8.2, -2.7, "wide")]

HOSPITAL_NAMES = {1: "Small Town Clinic", 2: "City Hospital", 3: "Seaside Hospital", 4: "Mountain Hospital",
                  5: "Garden Hospital", 6: "Future Hospital", 7: "Royal Hospital"}

# Kind of each place, by hospital: the art tool draws every kind (tools/art/decoration.py).
KINDS = {
    1: ["flowers", "flowers", "bench", "bench", "lamp", "lamp", "fountain", "sign", "bikes", "vending",
        "slide", "busstop", "ambulance", "kiosk"],
    2: ["planter", "planter", "bench", "parasol", "lamp", "lamp", "fountain", "sign", "bikes", "vending",
        "busstop", "kiosk", "ambulance", "statue"],
    3: ["flowers", "flowers", "parasol", "parasol", "palmlamp", "palmlamp", "fountain", "sign", "boat",
        "vending", "slide", "kiosk", "ambulance", "statue"],
    4: ["planter", "planter", "bench", "bench", "lamp", "lamp", "snowman", "sign", "sled", "vending",
        "kiosk", "busstop", "ambulance", "statue"],
    5: ["flowers", "flowers", "bench", "parasol", "lamp", "lamp", "fountain", "sign", "greenhouse", "vending",
        "slide", "kiosk", "ambulance", "statue"],
    6: ["planter", "planter", "bench", "bench", "neonlamp", "neonlamp", "hologram", "sign", "drone", "vending",
        "kiosk", "busstop", "ambulance", "statue"],
    7: ["flowers", "flowers", "bench", "parasol", "lamp", "lamp", "fountain", "sign", "carriage", "vending",
        "kiosk", "statue", "ambulance", "statue"],
}

NAMES = {"flowers": "Flower bed", "planter": "Planter", "bench": "Bench", "parasol": "Garden table",
         "lamp": "Lamp post", "palmlamp": "Beach lamp", "neonlamp": "Neon lamp", "fountain": "Fountain",
         "snowman": "Snowman", "hologram": "Hologram pool", "sign": "Hospital sign", "bikes": "Bicycle rack",
         "boat": "Rowing boat", "sled": "Sled", "greenhouse": "Greenhouse", "drone": "Drone pad",
         "carriage": "Carriage", "vending": "Vending machine", "slide": "Playground slide",
         "busstop": "Bus stop", "kiosk": "Records kiosk", "ambulance": "Ambulance", "statue": "Statue"}



def first_id(h):
    return 95 if h == 4 else 1


def costs(h):
    """Card costs along the list, adding up to the hospital's level count."""
    n = len(PLACES)
    base = [1, 1, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4, 5]
    extra = TOTAL_LEVELS[h - 1] - sum(base)
    out = list(base)
    k = n - 1
    while extra > 0:
        out[k] += 1
        extra -= 1
        k = k - 1 if k > n // 2 else n - 1
    return out


def decorations(h):
    out = []
    price = costs(h)
    spent = 0
    for i, (x, y, _) in enumerate(PLACES):
        did = first_id(h) + i
        # The first two open with the game's first level (its tutorial finishes the first one).
        unlock = 1 if h == 1 and i < 2 else UNLOCK_LEVELS[h - 1] + 1 + spent
        pos = "%.2f,%.2f,0" % (x, y)
        out.append({"ID": did, "Name": "Decor_%d_%d" % (h, did), "NameBubble": "Decor_%d_%d_bubble" % (h, did),
                    "Star": price[i], "CoinsChange": 0, "Options": 1, "LevelUnlock": unlock,
                    "Pos_options_1": pos, "Pos_options_2": pos, "Pos_options_3": pos, "isDone": 0})
        spent += price[i]
    return out


def star_decor(h):
    n = len(PLACES)
    return {"Hosp": h, "Star1": n // 4, "Star2": n // 2, "Star3": n,
            "ListIDReward_1": [1], "Reward_1": [300 * h], "ListIDReward_2": [1, 2], "Reward_2": [600 * h, 10],
            "ListIDReward_3": [1, 2, 63], "Reward_3": [1000 * h, 25, 1]}


def kind_of(h, did):
    return KINDS[h][did - first_id(h)]


def place_of(h, did):
    return PLACES[did - first_id(h)]


def write_terms():
    with open(TERMS, encoding="utf-8") as f:
        terms = json.load(f)
    for h in range(1, HOSPITALS + 1):
        for row in decorations(h):
            did = row["ID"]
            name = NAMES[kind_of(h, did)]
            key = "Decorate/Hos%d_Item%d" % (h, did)
            terms[key + ("_new" if h == 5 else "")] = name
    # The next-hospital popup's announcement and button, and the hospital names it shows.
    terms.setdefault("Unlock_hos_new", "{[0]} is open!")
    terms.setdefault("Unlock", "Unlock")
    for h, name in HOSPITAL_NAMES.items():
        terms.setdefault("MapNavigation/Hospital_name%d" % h, name)
    with open(TERMS, "w", encoding="utf-8") as f:
        json.dump(dict(sorted(terms.items())), f, ensure_ascii=False, indent=2)
        f.write("\n")


def write_decoration_tables():
    names = []
    for h in range(1, HOSPITALS + 1):
        names.append(write("Decorate_Hos%d" % h, rows(decorations(h), first_id(h))))
    names.append(write("StarDeco", {str(h): star_decor(h) for h in range(1, HOSPITALS + 1)}))
    write_terms()
    return names
