"""The map's ambience (Map/Ambience/AmbienceN): scripted patients and a doctor in front of the hospital,
two ambulances, a spawner that sends patients to the door one after another, and a culled figure.

Called by gen_popups.py. Positions are in the map root's units (the screen shows about x -9.5..9.5 and
y -5.4..5.2 at the start; the door is at (0, -2.1)); figures are the art tool's (Figures/*), the
ambulances tools/art/minihub.py's.
"""
ART = "Sprites/Map/Ambience/"
WALK_LEFT, WALK_RIGHT, WALK_OUT, WALK_UP = 10, 11, 12, 13
HAPPY, ORDER1, ORDER2, WAITING = 2, 4, 5, 9
D_IDLE_LEFT, D_WALK_LEFT, D_WALK_RIGHT, D_WORK_RIGHT = 1, 4, 5, 8


def figure(name, data, skin, pos, clip, extra, scale=1.3, active=True, order=100):
    node = {"name": name, "position": list(pos), "scale": [scale, scale, 1],
            "components": [{"type": "SkeletonAnimation", "skeletonData": data, "initialSkin": skin,
                            "animationName": clip, "loop": True, "sortingOrder": order}] + extra}
    if not active:
        node["active"] = False
    return node


def path(steps):
    """(kind, x, y, seconds, z) steps -> the path fields of a walker."""
    return {"lstPosMove": [[x, y, 0] for _, x, y, _, _ in steps], "DurationAnim": [t for _, _, _, t, _ in steps],
            "ToadoZ": [z for *_, z in steps]}


def patient(name, data, skin, start, steps, delay):
    walker = {"type": "AnimCusMap", "isDestroy": False, "timeDelay": delay, "ListAnimCus": [s[0] for s in steps]}
    walker.update(path(steps))
    return figure(name, data, skin, start, "idlehappy", [walker])


def doctor():
    steps = [(D_WALK_RIGHT, 6.0, -2.45, 0, 0), (D_WORK_RIGHT, 6.0, -2.45, 3, 0), (D_WALK_LEFT, 3.6, -2.45, 0, 0),
             (D_IDLE_LEFT, 3.6, -2.45, 2, 0)]
    walker = {"type": "AnimDoctorMap", "isDestroy": False, "timeDelay": 1, "ListAnim": [s[0] for s in steps]}
    walker.update(path(steps))
    return figure("Doctor", "Figures/Doctor", "boy-blue", (3.6, -2.45, 0), "idleLeft", [walker])


def ambulances():
    stops = {"name": "AmbulanceStops", "position": [10.5, -4.1, 0], "scale": [0.9, 0.9, 1],
             "components": [{"type": "SpriteRenderer", "sprite": ART + "ambulance_left", "sortingOrder": 105},
                            {"type": "AnimCarMap", "_speedCus": 1.6,
                             "lstPosMove": [[4.9, -4.1, 0], [-10.5, -4.1, 0]], "DurationAnim": [4, 8],
                             "ToadoZ": [0, 0]}]}
    loop = {"name": "AmbulanceLoop", "position": [-10.5, -4.8, 0], "scale": [0.9, 0.9, 1],
            "components": [{"type": "SpriteRenderer", "sprite": ART + "ambulance_right", "sortingOrder": 106},
                           {"type": "CarMoveInMap", "_speedCus": 2.2, "timeDelay": 6, "delayRestart": 9,
                            "lstPosMove": [[-10.5, -4.8, 0], [10.5, -4.8, 0]], "ToadoZ": [0, 0],
                            "_render": "AmbulanceLoop",
                            "lstRpr": [ART + "ambulance_right", ART + "ambulance_right"]}]}
    return [stops, loop]


def spawner():
    # Spawned copies are half size under a spawner of twice the figures' scale; their paths are in its units.
    steps = [(WALK_RIGHT, 3.1, 0, 0, 0), (WAITING, 3.1, 0, 2.5, 0), (WALK_UP, 3.6, 0.75, 0, 0)]
    templates = []
    for i, skin in enumerate(("skin15", "skin28")):
        walker = {"type": "AnimCusMap", "isDestroy": True, "ListAnimCus": [s[0] for s in steps]}
        walker.update(path(steps))
        walker["ToadoZ"] = []  # each copy keeps the depth the spawner gave it
        templates.append(figure("Template%d" % (i + 1), ("Figures/Patient2", "Figures/Patient3")[i], skin, (0, 0, 0),
                                "idlehappy", [walker], scale=1, active=False))
    return {"name": "Spawner", "position": [-9.8, -3.9, 0], "scale": [2.6, 2.6, 1],
            "components": [{"type": "SpawnCusAnim", "timeMin": 3, "timeMax": 6, "tdZStart": 0,
                            "lstCus": ["Spawner/Template1", "Spawner/Template2"]}],
            "children": templates}


def culled():
    watcher = figure("Visitor", "Figures/Patient4", "skin29", (6.2, -3.0, 0), "idlehappy",
                     [{"type": "BoxCollider2D", "isTrigger": True, "size": [0.6, 1.0]},
                      {"type": "ItemSpinePerformance", "_animation": "Visitor", "animName": "happy", "loop": True}])
    return watcher


def ambience():
    a = [(WALK_RIGHT, -1.4, -3.3, 0, -0.1), (WAITING, -1.4, -3.3, 2.5, -0.1), (WALK_UP, -0.3, -2.1, 0, 0.3),
         (HAPPY, -0.3, -2.1, 1.5, 0.3), (WALK_OUT, -10.2, -3.0, 0, 0.1)]
    b = [(WALK_LEFT, 1.4, -3.6, 0, -0.2), (ORDER2, 1.4, -3.6, 2, -0.2), (WALK_UP, 0.3, -2.1, 0, 0.3),
         (HAPPY, 0.3, -2.1, 1.5, 0.3), (WALK_RIGHT, 10.2, -3.1, 0, 0.1)]
    children = [patient("PatientA", "Figures/Patient1", "skin8", (-10.2, -3.3, 0), a, 0.5),
                patient("PatientB", "Figures/Patient3", "skin16", (10.2, -3.6, 0), b, 4),
                doctor(), spawner(), culled()] + ambulances()
    return {"name": "Ambience", "components": [], "children": children}


OWN = {}


def templates():
    return {"Map/Ambience/Ambience%d" % h: ambience() for h in range(1, 8)}
