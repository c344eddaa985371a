#!/usr/bin/env python3
"""Writes the hospital templates "Prefabs/Hospital/Hospital<N>" from the layout descriptions in
tools/layout/hospitals/hospital<N>.layout and the nurse layout data those name.

A description places every device at an offset from the nurse waypoint the nurse data gives it, the
drugstore, the waiting area and the doctors' door, and, with emergency beds, the ambulance bay; each
device kind gets the places and parts it reads (patient spots, the shop's queue, the vending machine's
bottles, the sterilization area's two machines). The nurse's waypoints and edges are the nurse data's
own, so the graph has one source. The tool refuses a layout whose device stands on no nurse waypoint
or where another device stops, whose waypoint graph is in pieces, or whose level tables ask for an order
no device of the hospital serves, and names what is wrong.

Run from the checkout:  python3 tools/layout/layout.py           (writes every described hospital)
                        python3 tools/layout/layout.py --check   (fails when a written file is stale)
"""
import json
import os
import sys

import bubble

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
RESOURCES = os.path.join(ROOT, "assets", "Resources")
DESCRIPTIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "hospitals")
OUT = os.path.join(RESOURCES, "Prefabs", "Hospital")

DEVICE_IDS = 33
BEDS = 8
PATIENT_LOOKS = 6
LEVEL_TABLES = ("CusOrderNormal_{}", "CusOrderHard_{}", "CusOrderEndLess_{}")
# Which order groups each device kind fills when it starts.
GROUPS_OF_KIND = {"TypeMedicine": (1,), "DevicesTools": (2,), "DevicesWater": (3,), "DevicesSepara": (1, 3)}
# Every device of a hospital is tappable through a box about its art's size.
COLLIDER = [0.9, 0.9]
# Room a device takes in a row of devices sharing one waypoint.
DEVICE_WIDTH, BED_WIDTH = 1.0, 1.4
WIDE_ART = ("RecordDesk", "LabCounter", "EvaluationCounter", "SterilizationArea", "MedicineShop")
BED_COLLIDER = [1.2, 0.7]
# The sterilization area's two machines side by side.
AREA_COLLIDER = [1.3, 0.9]


class LayoutError(Exception):
    pass


def load_json(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def floats(words, n, where):
    try:
        values = [float(w) for w in words[:n]]
    except ValueError:
        raise LayoutError(f"{where}: expected {n} numbers, got {' '.join(words[:n])!r}")
    if len(values) != n:
        raise LayoutError(f"{where}: expected {n} numbers")
    return values


def keyed(words, where):
    """`key value...` pairs: a word that is not a number starts a key."""
    out, key = {}, None
    for w in words:
        try:
            float(w)
            is_number = True
        except ValueError:
            is_number = False
        if is_number and key is not None:
            out[key].append(w)
        elif not is_number:
            key = w
            out.setdefault(key, [])
        else:
            raise LayoutError(f"{where}: number {w} before any key")
    return out


def parse(path):
    desc = {"devices": [], "file": os.path.basename(path)}
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.split("#", 1)[0].split()
            if not line:
                continue
            where = f"{desc['file']}:{number}"
            head, rest = line[0], line[1:]
            if head == "hospital":
                desc["hospital"] = int(rest[0])
            elif head == "nurse":
                desc["nurse"] = rest[0]
            elif head in ("floor", "walls"):
                desc[head] = {"art": rest[0], "at": floats(rest[1:], 2, where), "scale": floats(rest[3:], 2, where)}
            elif head == "device":
                if len(rest) not in (4, 6):
                    raise LayoutError(f"{where}: a device line is: id kind order art [dx dy]")
                try:
                    orders = [int(o) for o in rest[2].split(",")]
                except ValueError:
                    raise LayoutError(f"{where}: orders are numbers separated by commas, not {rest[2]!r}")
                # The first order is the device's own; the others it also hands out (a sterilizer's products).
                desc["devices"].append({"id": int(rest[0]), "kind": rest[1], "order": orders[0],
                                        "also": orders[1:], "art": rest[3],
                                        "offset": floats(rest[4:], 2, where) if len(rest) == 6 else None,
                                        "where": where})
            elif head == "drugstore":
                kv = keyed(rest, where)
                shelves = [int(v) for v in kv.get("shelves", [])]
                counter = rest[rest.index("counter") + 1] if "counter" in rest else None
                desc["drugstore"] = {"shelves": shelves, "counter": counter,
                                     "counterAt": floats(kv.get(counter, []), 2, where) if counter else None,
                                     "pharmacist": floats(kv.get("pharmacist", []), 2, where), "where": where}
            elif head == "waiting":
                kv = keyed(rest, where)
                desc["waiting"] = {k: floats(kv[k], 2, where) for k in ("first", "last", "spawn", "entry", "street")}
                desc["waiting"]["chairs"] = int(kv.get("chairs", ["0"])[0])
            elif head == "checkup-exit":
                desc["checkupExit"] = floats(rest, 2, where)
            elif head == "ambulance":
                kv = keyed(rest, where)
                desc["ambulance"] = {k: floats(kv.get(k, []), 2, where) for k in ("door", "wait", "park1", "park2")}
            elif head == "door":
                kv = keyed(rest, where)
                desc["door"] = {k: floats(kv[k], 2, where) for k in ("inner", "outer", "spawn")}
            else:
                raise LayoutError(f"{where}: unknown line '{head}'")
    for key in ("hospital", "nurse", "drugstore", "waiting", "door"):
        if key not in desc:
            raise LayoutError(f"{desc['file']}: no '{key}' line")
    return desc


def nurse_data(desc):
    path = os.path.join(RESOURCES, desc["nurse"] + ".json")
    if not os.path.exists(path):
        raise LayoutError(f"{desc['file']}: no nurse layout data {desc['nurse']}")
    nurse = load_json(path)
    line_up(desc, nurse)
    return nurse


def is_bed(device_id):
    return 15 <= device_id <= 22


def line_up(desc, nurse):
    """A device given without an offset stands behind its waypoint, side by side with the others of that
    waypoint: above it when the waypoint is in the upper half of the room, below it otherwise."""
    spots = {int(k): v for k, v in nurse.get("devicePoints", {}).items()}
    waypoints = nurse.get("waypoints", [])
    by_spot = {}
    for d in sorted(desc["devices"], key=lambda d: d["id"]):
        by_spot.setdefault(spots.get(d["id"]), []).append(d)
    for spot, group in by_spot.items():
        if spot is None or not 0 <= spot < len(waypoints):
            continue
        widths = [BED_WIDTH if is_bed(d["id"]) or any(w in d["art"] for w in WIDE_ART) else DEVICE_WIDTH
                  for d in group]
        x = -sum(widths) / 2
        for d, w in zip(group, widths):
            if d["offset"] is None:
                d["offset"] = [round(x + w / 2, 3), 0.7 if waypoints[spot][1] > 0 else -0.7]
            x += w
    for d in desc["devices"]:
        if d["offset"] is None:
            d["offset"] = [0.0, 0.0]


def check(desc, nurse):
    """Every problem the game would trip over, as readable lines."""
    problems = []
    h = desc["hospital"]
    waypoints = nurse.get("waypoints", [])
    spots = {int(k): v for k, v in nurse.get("devicePoints", {}).items()}
    ids = [d["id"] for d in desc["devices"]]
    for d in desc["devices"]:
        if not 1 <= d["id"] <= DEVICE_IDS:
            problems.append(f"{d['where']}: device id {d['id']} is outside 1..{DEVICE_IDS}")
        elif ids.count(d["id"]) > 1 and d is not next(x for x in desc["devices"] if x["id"] == d["id"]):
            problems.append(f"{d['where']}: device {d['id']} is described twice")
        spot = spots.get(d["id"])
        if spot is None:
            problems.append(f"device {d['id']} has no nurse waypoint in {desc['nurse']}")
        elif not 0 <= spot < len(waypoints):
            problems.append(f"device {d['id']} stands at waypoint {spot}, which is not a nurse waypoint "
                            f"(there are {len(waypoints)})")
    for d in sorted(set(spots) - set(ids)):
        problems.append(f"the nurse data has a waypoint for device {d}, which hospital {h} does not describe")
    problems += shared_stops(waypoints, spots)
    # The graph in one piece, from waypoint 0.
    links = {i: set() for i in range(len(waypoints))}
    for a, b in nurse.get("connections", []):
        if a in links and b in links:
            links[a].add(b)
            links[b].add(a)
        else:
            problems.append(f"edge {a}-{b} names a waypoint outside the {len(waypoints)} waypoints")
    if waypoints:
        seen, stack = {0}, [0]
        while stack:
            for v in links[stack.pop()]:
                if v not in seen:
                    seen.add(v)
                    stack.append(v)
        for i in range(len(waypoints)):
            if i not in seen:
                problems.append(f"waypoint {i} cannot be reached from waypoint 0")
    # Every order the level tables ask for has a device of this hospital.
    served = {o for d in desc["devices"] for o in [d["order"]] + d.get("also", []) if o}
    groups = {g for d in desc["devices"] for g in GROUPS_OF_KIND.get(d["kind"], ())}
    for table in LEVEL_TABLES:
        name = table.format(h)
        path = os.path.join(RESOURCES, "Data", name + ".json")
        if not os.path.exists(path):
            problems.append(f"no level table {name}")
            continue
        asked = set()
        for row in load_json(path).values():
            asked.update(row.get("List_ID_Order", []))
        for order in sorted(asked):
            group = order - 200 if 201 <= order <= 203 else order - 300 if 301 <= order <= 303 else 0
            if group and group not in groups:
                problems.append(f"{name} asks for order {order}, but no device of hospital {h} fills group {group}")
            elif not group and order not in served:
                problems.append(f"{name} asks for order {order}, which no device of hospital {h} serves")
    # Emergency beds are filled only by the bay's ambulances, and the bay delivers only to them.
    sos_beds = {21, 22} & set(ids)
    if "ambulance" in desc and sos_beds != {21, 22}:
        problems.append(f"{desc['file']}: an ambulance bay needs the emergency beds 21 and 22")
    if sos_beds and "ambulance" not in desc:
        problems.append(f"{desc['file']}: emergency beds {sorted(sos_beds)} need an 'ambulance' line")
    problems += overlapping_taps(desc, waypoints, spots)
    shelves = desc["drugstore"]["shelves"]
    for s in shelves:
        if not any(d["id"] == s and d["kind"] == "TypeMedicine" for d in desc["devices"]):
            problems.append(f"{desc['drugstore']['where']}: drugstore shelf {s} is not a described medicine shelf")
    if len(shelves) not in (3, 4):
        problems.append(f"{desc['drugstore']['where']}: a drugstore has three or four shelves")
    return problems


def shared_stops(waypoints, spots):
    # The nurse tells the device she reached by where she stands: a shared stop serves only one of them.
    problems, seen = [], {}
    for d, spot in sorted(spots.items()):
        if not 0 <= spot < len(waypoints):
            continue
        at = (round(waypoints[spot][0], 3), round(waypoints[spot][1], 3))
        if at in seen:
            problems.append(f"device {d} stops where device {seen[at]} does, at waypoint {spot}")
        else:
            seen[at] = d
    return problems


def tap_box(d, waypoints, spots):
    spot = waypoints[spots[d["id"]]]
    w, h = BED_COLLIDER if 15 <= d["id"] <= 22 else AREA_COLLIDER if d["kind"] == "SterilizationArea" else COLLIDER
    x, y = spot[0] + d["offset"][0], spot[1] + d["offset"][1]
    return x - w / 2, y - h / 2, x + w / 2, y + h / 2


def overlapping_taps(desc, waypoints, spots):
    # A tap lands on the topmost collider: two devices whose tap areas overlap steal each other's taps.
    placed = [d for d in desc["devices"] if 0 <= spots.get(d["id"], -1) < len(waypoints)]
    problems = []
    for i, a in enumerate(placed):
        ax0, ay0, ax1, ay1 = tap_box(a, waypoints, spots)
        for b in placed[i + 1:]:
            bx0, by0, bx1, by1 = tap_box(b, waypoints, spots)
            if ax0 < bx1 and bx0 < ax1 and ay0 < by1 and by0 < ay1:
                problems.append(f"{b['where']}: device {b['id']}'s tap area overlaps device {a['id']}'s")
    return problems


def upgrade_rows(h):
    """Device id -> index of its row in the upgrade table's Device and Revenue lists (rows are numbered
    by position, so the table generator's row order is the mapping)."""
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "datagen"))
    from tablegen import device_rows, revenue_rows
    return ({d: i for i, d in enumerate(device_rows(h))}, {d: i for i, d in enumerate(revenue_rows(h))})


def point(name, at):
    return {"name": name, "position": [round(at[0], 3), round(at[1], 3), 0]}


def order_at(y):
    # Lower on the screen is nearer the viewer.
    return int(round((5 - y) * 10))


def sprite(art, y, extra=None):
    c = {"type": "SpriteRenderer", "sprite": art, "sortingLayerName": "GamePlay", "sortingOrder": order_at(y)}
    c.update(extra or {})
    return c


def device_object(d, spot, device_rows, revenue_rows, hospital=0):
    dx, dy = d["offset"]
    at = [spot[0] + dx, spot[1] + dy]
    path = f"Devices/Device{d['id']}"
    # The ward beds share one upgrade row (bed 15's): its slot count says how many are open.
    row = device_rows.get(15 if 15 <= d["id"] <= 20 else d["id"])
    revenue = revenue_rows.get(d["id"])
    name = str(row + 1) if row is not None else str(revenue + 1) if revenue is not None else ""
    component = {"type": d["kind"], "Id_Devices": d["id"], "ID_Order": d["order"],
                 "_ID_TableDevices": row or 0, "_ID_TableRevenue": revenue or 0, "_Name": name,
                 "_PointDevices": path + "/Point", "_PointCheckMask": path + "/Mask",
                 "_PointShowRing": path + "/Ring"}
    bed = 15 <= d["id"] <= 22
    children = [point("Point", [-dx, -dy]), point("Mask", [0, 0.7]), point("Ring", [0, 0])]
    if bed:
        component.update({"Id_Bed": d["id"] - 14, "isBedSoS": d["id"] >= 21,
                          "_PosOnBed": path + "/OnBed", "_PosOutBed": path + "/OutBed",
                          "_SprBed": ["Sprites/Beds/bed_locked", "Sprites/Beds/bed_free"]})
        children += [point("OnBed", [0, 0.05]), point("OutBed", [0.9, -0.2])]
        if d["id"] < 21:
            # The bedside shelf stands at the bed's head while the bed is unlocked.
            component["_ShelfTube"] = path + "/Shelf"
            children.append({"name": "Shelf", "position": [-0.8, -0.08, 0],
                             "components": [sprite("Sprites/Beds/bedside_shelf", at[1])]})
    if d["kind"] == "TypeMedicine":
        # Three boxes of the shelf's medicine on its top, with their places for 1, 2 and 3 boxes.
        boxes, places = [], {"P1": [[0, 0.3], [0.18, 0.3], [0.3, 0.3]], "P2": [[-0.18, 0.3], [0, 0.3]],
                             "P3": [[-0.3, 0.3]]}
        for i in range(3):
            boxes.append({"name": f"Box{i}", "position": [0, 0.3, 0], "scale": [0.5, 0.5, 1],
                          "components": [sprite(f"Sprites/Items/service_{d['order']}", at[1] - 0.5)]})
        for key, spots in places.items():
            for i, p in enumerate(spots):
                children.append(point(f"{key}_{i}", p))
        children += boxes
        component.update({"_TypeMedicine": [f"{path}/Box{i}" for i in range(3)],
                          "_point1": [f"{path}/P1_{i}" for i in range(3)],
                          "_point2": [f"{path}/P2_{i}" for i in range(2)], "_point3": [f"{path}/P3_0"]})
    more, parts = kind_parts(d, path, at)
    component.update(more)
    children += parts
    size = BED_COLLIDER if bed else COLLIDER
    if d["kind"] == "SterilizationArea":
        # The machines carry the device and its taps; the area only places them and shows the base.
        area = {"type": "SterilizationArea", "_may1": path + "/May1", "_may2": path + "/May2",
                "_imgLvMachines": path, "_SprLvMachines": [d["art"]] + [
                    f"Sprites/Devices/SterilizationArea/lv{n}" for n in range(1, 6)],
                "pointMachines": [path + "/Single", path + "/Left", path + "/Right"]}
        children += [point("Single", [0, 0.25]), point("Left", [-0.33, 0.25]), point("Right", [0.33, 0.25])]
        children += [sterilizer(component, n, at, path) for n in (1, 2)]
        return {"name": f"Device{d['id']}", "position": [round(at[0], 3), round(at[1], 3), 0],
                "components": [area, sprite(d["art"], at[1] + 0.3)], "children": children}
    art = sprite(d["art"], at[1])
    station = checkup_station_order(d, hospital)
    if station is not None:
        art["sortingOrder"] = station
    return {"name": f"Device{d['id']}", "position": [round(at[0], 3), round(at[1], 3), 0],
            "components": [component, {"type": "BoxCollider2D", "size": size}, art],
            "children": children}


def checkup_station_order(d, hospital):
    """The check-up stations' art draws just under the patient they examine: the code gives that patient
    a fixed order (the counter 31 in hospitals 4 and 5, else 22; robot 32 20 and robot 33 24), which
    height-on-screen ordering would put under the station's art."""
    if d["kind"] == "DevicesCounterCheckup":
        return (31 if hospital in (4, 5) else 22) - 1
    if d["kind"] == "DevicesMedicalRobot":
        return (20 if d["id"] == 32 else 24) - 1
    return None


def sterilizer(base, number, at, path):
    machine = dict(base, type="DevicesSterilizer", IDMachines=number, _PointDevices=path + "/Point",
                   _PointCheckMask=path + "/Mask", _PointShowRing=path + "/Ring")
    return {"name": f"May{number}", "position": [0, 0.25, 0],
            "components": [machine, {"type": "BoxCollider2D", "size": [0.6, 0.9]},
                           sprite("Sprites/Devices/Sterilizer/lv1", at[1] - 0.1)]}


def kind_parts(d, path, at):
    """The fields and child objects a device kind reads beyond the base: where its patients stand, its
    stock art, its queue."""
    kind, more, parts = d["kind"], {}, []
    if kind in ("DevicesCDFI", "DevicesECG", "DevicesAnOrder"):
        # A patient sent from a bed appears in front of the machine and steps onto it.
        parts += [point("PatientStart", [0, -0.55]), point("PatientOn", [0, -0.1])]
        more.update(_PointCusStart=path + "/PatientStart", _PointCus=path + "/PatientOn")
    if kind == "DevicesAnOrder":
        # Asks the nurse for a tool while its patient waits.
        parts.append({"name": "Order", "active": False, "position": [0, 0.75, 0], "scale": [0.6, 0.6, 1],
                      "components": [sprite("Sprites/Items/service_4", at[1] - 1)]})
        more["objOrder"] = path + "/Order"
    if kind in ("DevicesCounterCheckup", "DevicesMedicalRobot"):
        # The examined patient stands before the station; a sick one waits beside it for a bed.
        parts += [point("PatientAt", [0, -0.5]), point("PatientAfter", [0.55, -0.6])]
        more.update(_point_CusCheckup=path + "/PatientAt", _point_FinishCheckup=path + "/PatientAfter")
    if kind == "DevicesMedicalRobot":
        # Robot 32 takes in the patients of bed 7, robot 33 those of bed 8.
        more["idBed"] = d["id"] - 25
    if kind == "DevicesWaterVending":
        bottles, lists = [], []
        for level, count in ((1, 2), (2, 3), (3, 4)):
            names = []
            for i in range(count):
                name = f"B{level}_{i}"
                x = round(-0.24 + i * 0.16, 3)
                bottles.append({"name": name, "position": [x, 0.1, 0], "scale": [0.7, 0.7, 1],
                                "components": [sprite("Sprites/Devices/WaterVending/bottle", at[1] - 0.2)]})
                names.append(f"{path}/Bottles/{name}")
            lists.append(names)
        parts += [{"name": "Bottles", "children": bottles},
                  {"name": "Drink", "active": False, "components": [
                      sprite("Sprites/Devices/WaterVending/bottle", at[1] - 3)]},
                  {"name": "Light", "active": False, "position": [0, 0.5, 0], "scale": [0.4, 0.15, 1],
                   "components": [sprite("Sprites/Bars/progress_fill", at[1] - 0.3)]},
                  {"name": "Glass", "position": [0, 0.12, 0], "components": [
                      sprite("Sprites/Devices/WaterVending/glass_lv1", at[1] - 0.1)]}]
        more.update(_GrItem=path + "/Bottles", _ListItem1=lists[0], _ListItem2=lists[1], _ListItem3=lists[2],
                    _ItemServer=path + "/Drink", _LightLv3=path + "/Light", _Kinh=path + "/Glass",
                    _SprKinh=["Sprites/Devices/WaterVending/glass_lv1"] + [
                        f"Sprites/Devices/WaterVending/glass_lv{n}" for n in range(1, 6)])
    if kind == "DevicesMedicineStore":
        # Customers come in from the street side and queue toward the counter: entry 4 is the
        # counter, 3..1 the waiting places behind it, 0 the door they all pass.
        side = 1 if at[0] < 7 else -1
        # They stand across the counter from the nurse, on the wall side of its row.
        y = -0.75 if at[1] < 0 else 0.75
        queue = [[side * x, y] for x in (2.4, 1.9, 1.45, 1.0, 0.0)]
        parts.append({"name": "Queue", "children": [
            {"name": f"Q{i}", "position": [q[0], q[1], 0], "components": [{"type": "MedicineStorePoint",
                                                                             "idPoint": i}]}
            for i, q in enumerate(queue)]})
        parts.append(point("CustomerStart", [side * 3.2, y]))
        more.update(_NextPoint=[f"{path}/Queue/Q{i}" for i in range(5)], _PointStart=path + "/CustomerStart")
    return more, parts


def doctors(desc, beds):
    door = desc["door"]
    # Per bed id: the corridor point under the bed, the aisle point and where the doctor stands.
    arrays = {k: [None] * (BEDS + 1) for k in ("_pH0", "_pH0_1", "_pH", "_pOff")}
    children = [point("Spawn", door["spawn"]), point("DoorInner", door["inner"]), point("DoorOuter", door["outer"])]
    for bed, at in sorted(beds.items()):
        toward = -1 if at[1] > 0 else 1
        for key, p in (("_pH0", [door["inner"][0] + 1.0, 0]), ("_pH0_1", [at[0], 0]),
                       ("_pH", [at[0], at[1] + toward * 0.9]), ("_pOff", [at[0] + 0.75, at[1] + toward * 0.3])):
            name = f"{key.strip('_')}_{bed}"
            children.append(point(name, p))
            arrays[key][bed] = "Doctors/" + name
    layers = [order_at(0)] * 38
    for bed, at in beds.items():
        layers[2 + bed] = layers[23 + bed] = layers[29 + bed] = order_at(at[1] - 0.2)
    controller = {"type": "DoctorController", "_pON": "Doctors/Spawn", "_psDoor": "Doctors/DoorInner",
                  "_poDoor": "Doctors/DoorOuter", "LayerHos": "Doctors"}
    controller.update(arrays)
    controller["doctorTemplates"] = ["Doctors/Templates/Doctor0", "Doctors/Templates/Doctor1"]
    door_art = {"name": "StaffDoor", "position": [door["inner"][0] - 0.3, door["inner"][1] + 0.5, 0],
                "components": [sprite("Sprites/Devices/StaffDoor/closed", door["inner"][1] + 1)]}
    return {"name": "Doctors", "components": [controller, {"type": "LayerHos", "layer": layers}],
            "children": children + [door_art, doctor_templates()]}


def doctor_templates():
    # The controller copies these, one per gender (0 girl, 1 boy); the walker sets the coloured skin.
    looks = []
    for gender, skin in ((0, "girl-purple"), (1, "boy-purple")):
        looks.append({"name": f"Doctor{gender}", "components": [
            {"type": "SkeletonAnimation", "skeletonData": "Figures/Doctor", "initialSkin": skin,
             "animationName": "idleRight", "loop": True, "sortingLayerName": "GamePlay",
             "sortingOrder": order_at(0)}
            ]})
    return {"name": "Templates", "active": False, "children": looks}


def nurse_template():
    """"Prefabs/Hospital/Nurse": the nurse figure every hospital's nurse controller places."""
    figure = {"type": "SkeletonAnimation", "skeletonData": "Figures/Nurse", "animationName": "idle", "loop": True,
              "sortingLayerName": "GamePlay", "sortingOrder": 10}
    return {"name": "Nurse", "components": [
        figure, {"type": "NurseFashions", "skeletonAnimation": "."},
        {"type": "PathfinderController", "objectToMove": "."},
        {"type": "NurseMovement", "anmin": ".", "pathfinder": ".", "nurseFashions": ".", "StopNurse": "StopNurse",
         "EffBoost": "EffBoost", "imgshadow": "Shadow"}],
        "children": [{"name": "StopNurse"}, {"name": "EffBoost", "active": False}, {"name": "Shadow"},
                     {"name": "Mask", "components": [
                         {"type": "SpriteRenderer"},
                         {"type": "NurseMask", "spriteMask": "Mask", "sprMask": ["Sprites/Nurse/Mask_0"]}]}]}


def waiting(desc):
    w = desc["waiting"]
    slots, paths = [], []
    for i in range(6):
        t = i / 5
        at = [w["first"][0] + (w["last"][0] - w["first"][0]) * t, w["first"][1] + (w["last"][1] - w["first"][1]) * t]
        slots.append({"name": f"S{i}", "position": [round(at[0], 3), round(at[1], 3), 0],
                      "components": [{"type": "CusPoint", "idPoint": i}, sprite("Sprites/Waiting/slot", at[1] + 0.5)]})
        paths.append(f"Patients/Slots/S{i}")
    chairs, seats = [], []
    for i in range(w["chairs"]):
        slot = slots[i]["position"]
        at = [slot[0] - 0.9, slot[1]]
        chairs.append({"name": f"Chair{i}", "position": [round(at[0], 3), round(at[1], 3), 0],
                       "components": [sprite("Sprites/Waiting/chair", at[1] + 0.5)]})
        seats.append(point(f"Seat{i}", at))
    exits = [point(f"O{i}", [w["street"][0], w["street"][1] - 0.2 * i]) for i in range(7)]
    # The patient looks the spawner copies, one per patient kind, kept hidden.
    templates = []
    for i in range(PATIENT_LOOKS):
        templates.append({"name": f"Patient{i}", "components": [
            {"type": "CusObject", "ID_Gender": 1 + i % 5, "_CusOrder": f"Patients/Templates/Patient{i}/Bubble",
             "_animation": f"Patients/Templates/Patient{i}/Figure"},
            {"type": "CusManager"}, {"type": "BoxCollider2D", "size": [0.7, 1.2], "offset": [0, 0.6]}],
            "children": [{"name": "Figure", "components": [
                {"type": "SkeletonAnimation", "skeletonData": f"Figures/Patient{i}", "animationName": "waiting2",
                 "loop": True, "sortingLayerName": "GamePlay", "sortingOrder": order_at(-5)}]},
                {"name": "Bubble", "position": [0, 1.6, 0], "components": [{"type": "CusOrder"}]}]})
    controller = {"type": "CusController", "_NextPoint": paths,
                  "_PointChair": [f"Patients/Seat{i}" for i in range(w["chairs"])],
                  "_Chair": [f"Patients/Chair{i}" for i in range(w["chairs"])],
                  "_OffPoint": [f"Patients/Exits/O{i}" for i in range(7)], "_PointOut": "Patients/Street",
                  "_PointOutQK": "Patients/CheckupExit", "_pointIns": "Patients/Spawn", "_pointIn": "Patients/Entry",
                  "LayerCusInts": order_at(-5),
                  "_cusInit": [f"Patients/Templates/Patient{i}" for i in range(PATIENT_LOOKS)]}
    return {"name": "Patients", "components": [controller],
            "children": [{"name": "Slots", "children": slots}, {"name": "Exits", "children": exits},
                         {"name": "Templates", "active": False, "children": templates}] + chairs + seats
            + [point("Street", w["street"]), point("CheckupExit", desc.get("checkupExit", w["entry"])),
               point("Spawn", w["spawn"]), point("Entry", w["entry"])]}


def drugstore(desc, placed):
    d = desc["drugstore"]
    names = ["_Tuyp", "_LoThuoc", "_Vi", "_Vi2"]
    component = {"type": "DevicesDrugstores", "_animation": "Drugstore/Pharmacist", "_Quay": "Drugstore/Counter",
                 "Point": []}
    children = [{"name": "Pharmacist", "position": d["pharmacist"] + [0],
                 "components": [{"type": "SkeletonAnimation", "skeletonData": "Figures/Pharmacist",
                                 "animationName": "Lose", "loop": True, "sortingLayerName": "GamePlay",
                                 "sortingOrder": order_at(d["pharmacist"][1])}]}]
    if d["counter"]:
        children.append({"name": "Counter", "position": d["counterAt"] + [0],
                         "components": [sprite(d["counter"], d["counterAt"][1] + 1)]})
    work = {}
    for field, shelf in zip(names, d["shelves"]):
        component[field] = f"Devices/Device{shelf}"
        at = placed[shelf]
        # Behind the shelf, low enough that it hides her legs: higher up she seemed to stand on it.
        work[field] = point(f"Work{shelf}", [at[0], at[1] + 0.15])
    # Work positions are listed in front of _Vi, _LoThuoc, _Tuyp, _Vi2.
    for field in ("_Vi", "_LoThuoc", "_Tuyp", "_Vi2"):
        if field in work:
            children.append(work[field])
            component["Point"].append("Drugstore/" + work[field]["name"])
    return {"name": "Drugstore", "components": [component], "children": children}


def nurse_object(desc, nurse, beds_waypoint):
    h = desc["hospital"]
    waypoints = [point(f"W{i}", p) for i, p in enumerate(nurse["waypoints"])]
    paths = [f"Waypoints/W{i}" for i in range(len(waypoints))]
    clean = [None] * (BEDS + 1)
    for bed, wp in beds_waypoint.items():
        clean[bed] = paths[wp]
    marker = {"name": "Marker", "active": False,
              "components": [{"type": "NurseShowClick", "txtNurseClick": "Nurse/Marker"},
                             {"type": "Text", "text": "1"},
                             sprite("Sprites/Markers/job", -5)]}
    controller = {"type": "NurseController", "_PstartNurse": "Nurse/Start", "_List_Point": paths,
                  "_List_PointCleanBlanket": clean, "objShowClick": "Nurse/Marker",
                  "_NursePointHos": "Nurse", "_NurseSetLayer": "Nurse"}
    return {"name": "Nurse",
            "components": [controller, {"type": f"NursePointHos{h}", "_List_Point": paths},
                           {"type": f"NurseSetLayer{h}"}],
            "children": [point("Start", nurse.get("start", [0, 0])), marker]}, waypoints


def build(desc, nurse):
    h = desc["hospital"]
    device_rows, revenue_rows = upgrade_rows(h)
    spots = {int(k): v for k, v in nurse["devicePoints"].items()}
    waypoints = nurse["waypoints"]
    placed, objects = {}, []
    for d in sorted(desc["devices"], key=lambda d: d["id"]):
        spot = waypoints[spots[d["id"]]]
        placed[d["id"]] = [spot[0] + d["offset"][0], spot[1] + d["offset"][1]]
        objects.append(device_object(d, spot, device_rows, revenue_rows, h))
    all_devices = [None] * (DEVICE_IDS + 1)
    points = [None] * (DEVICE_IDS + 1)
    bed_objects = [None] * (BEDS + 1)
    beds, beds_waypoint = {}, {}
    for d in desc["devices"]:
        path = f"Devices/Device{d['id']}"
        all_devices[d["id"]] = path + "/May1" if d["kind"] == "SterilizationArea" else path
        points[d["id"]] = path + "/Point"
        if 15 <= d["id"] <= 22:
            bed_objects[d["id"] - 14] = path
            beds[d["id"] - 14] = placed[d["id"]]
            beds_waypoint[d["id"] - 14] = spots[d["id"]]
    registry = {"name": "Registry",
                "components": [{"type": "DevicesController", "_Devices_All": all_devices, "_Devices_Bed": bed_objects,
                                "_ListPointDevices": points}]}
    # Hospital 6's doctors for beds 7 and 8 visit the medical robots instead.
    for d in desc["devices"]:
        if d["kind"] == "DevicesMedicalRobot":
            beds.setdefault(d["id"] - 25, placed[d["id"]])
    nurse_obj, waypoint_objects = nurse_object(desc, nurse, beds_waypoint)
    art = []
    for key in ("floor", "walls"):
        if key in desc:
            a = desc[key]
            art.append({"name": key.capitalize(), "position": a["at"] + [0], "scale": a["scale"] + [1],
                        "components": [{"type": "SpriteRenderer", "sprite": a["art"], "sortingLayerName": "Default",
                                        "sortingOrder": 0 if key == "floor" else 1}]})
    children = art + [{"name": "Devices", "children": objects}, drugstore(desc, placed), waiting(desc),
                      doctors(desc, beds), {"name": "Waypoints", "children": waypoint_objects}, nurse_obj, registry]
    if "ambulance" in desc:
        children.append(ambulance_bay(desc, placed))
    # The driver reaches its actors through these references, set before any of them is enabled.
    driver = {"type": "GameController", "_NurseController": "Nurse", "_DevicesController": "Registry",
              "_DoctorController": "Doctors", "_CusController": "Patients"}
    return {"name": f"Hospital{h}", "components": [driver], "children": children}


def clip(name, length, tracks=(), events=(), wrap="Once"):
    return {"name": name, "length": length, "wrap": wrap, "tracks": list(tracks),
            "events": [{"time": t, "function": f} for t, f in events]}


def ambulance_bay(desc, placed):
    """The bay of the emergency beds: its sliding door, the signs over closed emergency beds and two
    ambulances whose delivery clips drive them in from the street, call the hand-over steps and drive
    them away again."""
    a = desc["ambulance"]
    street_x = 11.5
    door_art = "Sprites/Devices/AmbulanceBay/door_"
    door = {"name": "Door", "position": a["door"] + [0], "scale": [0.8, 0.8, 1], "components": [
        sprite(door_art + "closed", a["door"][1] + 0.4), {"type": "Slidingdoor"},
        {"type": "ClipAnimation", "playAutomatically": False, "clips": [
            clip("SlidingdoorDefault", 0.1, [{"path": "", "property": "sprite", "keys": [[0, door_art + "closed"]]}]),
            clip("SlidingdoorOn", 0.5, [{"path": "", "property": "sprite", "keys": [[0, door_art + "open"]]}],
                 [(0.5, "AniOn")]),
            clip("SlidingdoorAction", 1, [{"path": "", "property": "sprite", "keys": [[0, door_art + "open"]]}],
                 wrap="Loop"),
            clip("SlidingdoorOff", 0.5, [{"path": "", "property": "sprite", "keys": [[0.4, door_art + "closed"]]}])]}]}
    signs = []
    for n, bed in ((1, 21), (2, 22)):
        at = placed[bed]
        signs.append({"name": f"Sign{n}", "position": [round(at[0], 3), round(at[1], 3), 0], "components": [
            sprite("Sprites/Beds/bed_locked", at[1] - 0.3)]})
    cars = []
    steps = ["AcsionAniOpenDoor", "AcsionAniDoctorIn", "AcsionAniDoctorTurn", "AcsionAniDoctoridle",
             "AcsionAniDoctorOut", "AcsionAniCloseDoor"]
    for n, (rest, delivery) in enumerate((("XeDefault", "BedXeSos1"), ("Xe2Default", "BedXeSos2"))):
        park = a[f"park{n + 1}"]
        away = [street_x, park[1]]
        drive = {"path": "", "property": "position",
                 "keys": [[0, away], [1.2, park], [4.4, park], [5.6, away]]}
        cars.append({"name": f"Car{n}", "active": False, "position": away + [0], "scale": [0.8, 0.8, 1],
                     "components": [
                         sprite("Sprites/Devices/AmbulanceBay/ambulance", park[1] - 0.2), {"type": "CarSos"},
                         {"type": "ClipAnimation", "playAutomatically": False, "clips": [
                             clip(rest, 0.1, [{"path": "", "property": "position", "keys": [[0, away]]}]),
                             clip(delivery, 5.6, [drive], [(1.4 + 0.5 * i, f) for i, f in enumerate(steps)])]}]})
    bay = {"type": "DevicesSOS", "_Slidingdoor": "AmbulanceBay/Door", "_PointCusDelay": "AmbulanceBay/Wait",
           "_Bienbao1": "AmbulanceBay/Sign1", "_Bienbao2": "AmbulanceBay/Sign2",
           "_CarSos": ["AmbulanceBay/Car0", "AmbulanceBay/Car1"]}
    return {"name": "AmbulanceBay", "components": [bay],
            "children": [door, point("Wait", a["wait"])] + signs + cars}


def render(template):
    return json.dumps(template, indent=1, ensure_ascii=False) + "\n"


def outputs():
    """(file, text) of every template the tool writes; raises LayoutError naming every broken layout."""
    written, errors = [(os.path.join(OUT, "Nurse.json"), render(nurse_template()))], []
    for name in sorted(n for n in os.listdir(DESCRIPTIONS) if n.endswith(".layout")):
        try:
            desc = parse(os.path.join(DESCRIPTIONS, name))
            nurse = nurse_data(desc)
            problems = check(desc, nurse)
            if problems:
                raise LayoutError(f"{name}:\n  " + "\n  ".join(problems))
            hospital = bubble.dress(build(desc, nurse))
            written.append((os.path.join(OUT, f"Hospital{desc['hospital']}.json"), render(hospital)))
        except LayoutError as e:
            errors.append(str(e))
    return written, errors


def main(argv):
    checking = "--check" in argv
    written, errors = outputs()
    for e in errors:
        print(f"layout: {e}", file=sys.stderr)
    failed = bool(errors)
    for out, text in written:
        if checking:
            current = None
            if os.path.exists(out):
                with open(out, encoding="utf-8") as f:
                    current = f.read()
            if current != text:
                print(f"layout: {os.path.relpath(out, ROOT)} is not current; run python3 tools/layout/layout.py",
                      file=sys.stderr)
                failed = True
        else:
            os.makedirs(OUT, exist_ok=True)
            with open(out, "w", encoding="utf-8") as f:
                f.write(text)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
