#!/usr/bin/env python3
"""Writes the nurse layout data of hospitals 1..7 (assets/Resources/Data/Nurse/NurseLayoutHos<N>.json).

Each file holds the nurse's waypoints and edges, the waypoint every device stands at, the route table
by (start id, end id) and the sorting-order table by leg. The graph joins the legs the tables must name
with the shortest links that connect its corridor; each device spot hangs off a corridor waypoint.
Fixed and structural rows come first; every other row is the graph's shortest path between the two
devices' spots, thinned (evenly, keeping the last waypoint) to a count that keeps each hospital's
rows per waypoint count as wanted (at most 4 waypoints, 5 in hospitals 6 and 7).
Run from the checkout: python3 tools/datagen/nurse_layouts.py
"""
import heapq
import json
import math
import os
import random

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Resources", "Data", "Nurse")


def ids(*parts):
    out = []
    for p in parts:
        out += list(range(p[0], p[1] + 1)) if isinstance(p, tuple) else [p]
    return out


HOSPITALS = {
    1: dict(nodes=34, devices=ids((1, 20)), maxw=4, start_groups=[[1, 2, 3], [6, 7]],
            end_groups=[[1, 2, 3], [6, 7], [10, 11]],
            methods={0: "NurseStart", 1: "Tuyp", 2: "Lo", 3: "Vi", 4: "TietTrung", 5: "XetNghiem", 6: "Tiem",
                     7: "Kep", 8: "CDFI", 9: "ECG", 10: "BenhAN", 11: "Nuoc", 12: "Rac", 13: "Kham", 14: "DieuHoa",
                     15: "Benh1", 16: "Benh2", 17: "Benh3", 18: "Benh4", 19: "Benh5", 20: "Benh6"},
            layer_range=(0, 17), layer_pairs=51),
    2: dict(nodes=34, devices=ids((1, 22)), maxw=4, start_groups=[[1, 2, 3], [6, 7]],
            end_groups=[[1, 2, 3], [6, 7]],
            methods={0: "NurseStart", 1: "Banggac_1", 2: "Bandgo_2", 3: "Thuockhutrung_3", 4: "TietTrung2_4",
                     5: "XetNghiem2_5", 6: "Gangtay_6", 7: "Thuocnho_7", 8: "LvDrip_8", 9: "XRay_9",
                     10: "BenhAn2_10", 11: "Nuoc2_11", 12: "Rac2_12", 13: "QKham2_13", 14: "QuatKho_14",
                     15: "GBenhHos2_1_15", 16: "GBenhHos2_2_16", 17: "GBenhHos2_3_17", 18: "GBenhHos2_4_18",
                     19: "GBenhHos2_5_19", 20: "GBenhHos2_6_20", 21: "GBenhSOSHos2_1", 22: "GBenhSOSHos2_2"},
            layer_range=(-3, 17), layer_pairs=37),
    3: dict(nodes=36, devices=ids((1, 20), 23, 24, 25), maxw=4,
            start_groups=[[1, 2, 3, 23], [6, 7, 24], [12, 14]], end_groups=[[1, 2, 3, 23], [6, 7, 24]],
            methods={0: "NurseStart", 1: "QT3_1", 2: "QT3_2", 3: "QT3_3", 4: "MTT3_4", 5: "XN3_5", 6: "OT3_6",
                     7: "Kep3_7", 8: "BPM3_8", 9: "MRI3_9", 10: "BA3_10", 11: "Nc3_11", 12: "Rac3_12",
                     13: "QK3_13", 14: "TT3_14", 15: "GBenhHos3_1_15", 16: "GBenhHos3_2_16", 17: "GBenhHos3_3_17",
                     18: "GBenhHos3_4_18", 19: "GBenhHos3_5_19", 20: "GBenhHos3_6_20", 23: "QT4_21",
                     24: "Dao3_22", 25: "QBT3_24"},
            layer_range=(0, 24), layer_pairs=45),
    4: dict(nodes=35, devices=ids(1, 2, 3, 5, (8, 20), 23, (26, 29)), maxw=4,
            start_groups=[[0, 1, 2, 3, 23], [5, 14, 26], [8, 29]],
            end_groups=[[1, 2, 3, 23], [5, 14, 26], [8, 29]],
            methods={0: "NurseStart", 1: "QT_1", 2: "QT_2", 3: "QT_3", 5: "XN_3", 8: "BPM_8", 9: "MRI_9",
                     10: "BA_10", 11: "Nc_11", 12: "Rac_12", 13: "QK_13", 14: "TT_14", 15: "GBenhHos_1_15",
                     16: "GBenhHos_2_16", 17: "GBenhHos_3_17", 18: "GBenhHos_4_18", 19: "GBenhHos_5_19",
                     20: "GBenhHos_6_20", 23: "QT4_23", 26: "MBNCTT_26", 27: "MOXI_27", 28: "MPhanTach_28",
                     29: "MHRM_29"},
            layer_range=(3, 35), layer_pairs=41),
    5: dict(nodes=39, devices=ids((1, 20), 23, 24, 25), maxw=4,
            start_groups=[[1, 2, 3, 13, 23], [5, 10], [6, 7, 24], [14, 25]],
            end_groups=[[1, 2, 3, 13, 23], [5, 10], [6, 7, 24], [14, 25]],
            methods={0: "NurseStart", 1: "QUAYTHUOC_1", 2: "QUAYTHUOC_2", 3: "QUAYTHUOC_3", 4: "MAYTIETTRUNG_4",
                     5: "XETNGIEM_5", 6: "TOOL_6", 7: "TOOl_7", 8: "CDFI_8", 9: "ECG_9", 10: "BENHAN_10",
                     11: "MAYNUOC_11", 12: "RAC_12", 13: "QUAYKHAM_13", 14: "THOITIET_14", 15: "GIUONGBENH_1_15",
                     16: "GIUONGBENH_2_16", 17: "GIUONGBENH_3_17", 18: "GIUONGBENH_4_18", 19: "GIUONGBENH_5_19",
                     20: "GIUONGBENH_6_20", 23: "QUAYTHUOC4_21", 24: "TOOL_22", 25: "QBT_24"},
            layer_range=(1, 17), layer_pairs=54),
    6: dict(nodes=42, devices=ids((1, 7), (9, 12), (14, 20), 24, (30, 33)), maxw=5,
            start_groups=[[1, 2, 3], [5, 10, 11, 14], [6, 7, 31], [32, 33]],
            end_groups=[[1, 2, 3], [4, 24], [6, 7, 31], [32, 33]],
            methods={0: "NurseStart", 1: "QUAYTHUOC_1", 2: "QUAYTHUOC_2", 3: "QUAYTHUOC_3", 4: "MAYTIETTRUNG_4",
                     5: "XETNGIEM_5", 6: "TOOL_6", 7: "TOOl_7", 9: "ECG_9", 10: "BENHAN_10", 11: "MAYNUOC_11",
                     12: "RAC_12", 14: "THOITIET_14", 15: "GIUONGBENH_1_15", 16: "GIUONGBENH_2_16",
                     17: "GIUONGBENH_3_17", 18: "GIUONGBENH_4_18", 19: "GIUONGBENH_5_19", 20: "GIUONGBENH_6_20",
                     24: "TUIH2O_24", 30: "INHL_30", 31: "TUIXN_31", 32: "QUAYKHAM_32", 33: "QUAYKHAM_13"},
            layer_range=(0, 29), layer_pairs=57),
    7: dict(nodes=37, devices=ids((1, 22)), maxw=5, start_groups=[[1, 2, 3], [6, 7]],
            end_groups=[[1, 2, 3], [6, 7]],
            methods={0: "NurseStart", 1: "Banggac_1", 2: "Bandgo_2", 3: "Thuockhutrung_3", 4: "TietTrung2_4",
                     5: "XetNghiem2_5", 6: "Gangtay_6", 7: "Thuocnho_7", 8: "LvDrip_8", 9: "XRay_9",
                     10: "BenhAn2_10", 11: "Nuoc2_11", 12: "Rac2_12", 13: "QKham2_13", 14: "QuatKho_14",
                     15: "GBenhHos2_1_15", 16: "GBenhHos2_2_16", 17: "GBenhHos2_3_17", 18: "GBenhHos2_4_18",
                     19: "GBenhHos2_5_19", 20: "GBenhHos2_6_20", 21: "GBenhSOSHos2_1", 22: "GBenhSOSHos2_2"},
            layer_range=(-6, 17), layer_pairs=45),
}

# Rows holding 0, 1, 2, 3, 4 and 5 waypoints, per hospital.
ROW_COUNTS = {
    1: [91, 53, 101, 132, 43, 0], 2: [86, 54, 144, 158, 64, 0], 3: [123, 102, 269, 52, 6, 0],
    4: [136, 39, 249, 52, 30, 0], 5: [111, 144, 183, 78, 36, 0], 6: [63, 116, 202, 111, 36, 24],
    7: [89, 55, 136, 143, 69, 14],
}

# Fixed rows: (hospital, start, end) -> waypoints. They apply to every start and end of their groups.
FIXED_ROWS = {
    (1, 0, 4): [], (1, 0, 8): [], (1, 0, 1): [10], (1, 0, 14): [10], (1, 0, 9): [0], (1, 0, 13): [0],
    (1, 0, 5): [0, 15], (1, 0, 6): [0, 3], (1, 0, 12): [0, 28], (1, 0, 18): [0, 28], (1, 0, 15): [0, 27],
    (1, 0, 20): [0, 29], (1, 0, 10): [0, 30, 16], (1, 0, 16): [0, 27, 4], (1, 0, 17): [0, 28, 5],
    (1, 0, 19): [0, 29, 6],
    (1, 1, 16): [10, 0, 27, 4], (1, 16, 1): [4, 27, 0, 10], (1, 1, 10): [10, 30, 16], (1, 10, 1): [30, 0, 10],
    (6, 5, 6): [10, 30, 9, 39, 40], (6, 6, 5): [40, 39, 9, 30, 10], (6, 24, 5): [9, 30, 10],
    (7, 4, 21): [16, 28, 3, 2, 35],
    (2, 0, 4): [0, 27, 28, 16], (7, 0, 4): [1, 3, 28, 16], (2, 0, 21): [0, 3], (7, 0, 21): [1, 2, 35],
    (4, 0, 13): [27, 30],
}

# Sorting-order entries that must stand as given, in order: (a, b, order, one_way).
FIXED_LAYERS = {
    1: [(21, 27, 11, False), (4, 21, 11, False), (4, 27, 11, False), (4, 5, 11, False), (4, 22, 3, False),
        (0, 7, 8, False), (0, 8, 8, False), (0, 9, 8, False), (0, 10, 8, False), (0, 20, 8, False),
        (15, 11, 0, True)],
    2: [(3, 32, -3, False), (2, 33, -2, False), (14, 22, 0, False), (14, 22, 3, False)],
    3: [(6, 21, 15, True), (12, 6, 15, True), (20, 33, 24, True)],
    4: [(13, 30, 35, False), (2, 34, 6, True), (21, 33, 24, False), (21, 33, 15, False)],
    5: [(1, 2, 17, True), (15, 3, 17, True), (23, 15, 17, True), (9, 10, 4, True), (9, 34, 4, True),
        (34, 10, 4, True), (9, 20, 6, True), (14, 20, 6, True), (27, 36, 7, False), (27, 36, 4, False)],
    6: [(39, 40, 12, False), (39, 41, 3, False), (38, 39, 0, False), (0, 10, 20, True), (20, 0, 20, True)],
    7: [(10, 16, -6, False), (12, 13, -6, False), (12, 16, -6, False), (33, 36, -5, False), (2, 35, -1, False),
        (32, 35, -1, False), (35, 36, -1, False), (11, 29, 9, True), (29, 10, 9, True), (16, 28, 0, True),
        (28, 6, 0, True)],
}


def fixed_layers(h, waypoints):
    """The fixed entries keep their legs, directions and repeats; their orders follow our furniture like
    every other entry's (a leg listed twice first takes one less, so the later entry still decides)."""
    out, seen = [], set()
    for a, b, _, one in reversed(FIXED_LAYERS[h]):
        key = (min(a, b), max(a, b))
        order = layer_order(h, waypoints[a][1], waypoints[b][1]) - (1 if key in seen else 0)
        seen.add(key)
        out.append(dict(a=a, b=b, order=order, **({"oneWay": True} if one else {})))
    return out[::-1]


def dist(a, b):
    return math.hypot(a[0] - b[0], a[1] - b[1])


def shortest(adj, pos, s, t):
    d = {s: 0.0}
    prev = {}
    heap = [(0.0, s)]
    while heap:
        du, u = heapq.heappop(heap)
        if du > d.get(u, math.inf):
            continue
        if u == t:
            break
        for v in sorted(adj[u]):
            nd = du + dist(pos[u], pos[v])
            if nd < d.get(v, math.inf):
                d[v], prev[v] = nd, u
                heapq.heappush(heap, (nd, v))
    path = [t]
    while path[0] != s:
        path.insert(0, prev[path[0]])
    return path


def thin(points, most):
    # Evenly spread over the path, always keeping the last waypoint before the target.
    if len(points) <= most:
        return points
    if most == 0:
        return []
    step = len(points) / most
    return [points[min(len(points) - 1, int(math.ceil((k + 1) * step)) - 1)] for k in range(most)]


def group_of(groups, x):
    for g in groups:
        if x in g:
            return g
    return [x]


BED_IDS = range(15, 23)
# The room: device spots in a row under the back wall and one above the front edge, beds in two rows
# either side of the middle aisle; the nurse stands on the spot, the device behind it.
ROWS_Y = {"back": 2.8, "front": -2.8, "beds_up": 0.6, "beds_down": -0.6}
ROW_X = (-6.2, 6.0)
CORRIDOR_Y = (2.0, 0.0, -2.0)
DEVICE_WIDTH, BED_WIDTH = 1.0, 1.4
# Desks and counters are as wide as a bed; in hospitals 3 and 5 device 8 is the sterilization area.
WIDE_IDS = {7, 10, 25, 31}


def device_width(d, h):
    wide = WIDE_IDS | ({8} if h in (3, 5) else set())
    return BED_WIDTH if d in BED_IDS or d in wide else DEVICE_WIDTH


def width_of(group, h):
    return sum(device_width(d, h) for d in group)


def own_stops(h, spots, spot_node, pos, n):
    """Each device of a shared spot gets a stop of its own, under its place in the spot's row, since the
    nurse tells the device she reached by where she stands. The first keeps the spot's waypoint (moved
    under it); the others get waypoints appended after the tables' ones, each joined to its left
    neighbour, so every row and sorting entry keeps its indices. Gives the stop of every device, the
    waypoints and the new edges."""
    waypoints = [list(pos[i]) for i in range(n)]
    stop, edges = {}, []
    for i, group in enumerate(spots):
        centre = pos[spot_node[i]]
        x = centre[0] - width_of(group, h) / 2
        for k, d in enumerate(group):
            w = device_width(d, h)
            at = [round(x + w / 2, 2), centre[1]]
            x += w
            if k == 0:
                stop[d] = spot_node[i]
                waypoints[stop[d]] = at
            else:
                stop[d] = len(waypoints)
                waypoints.append(at)
                edges.append((stop[group[k - 1]], stop[d]))
    return stop, waypoints, edges


def layer_order(h, ya, yb):
    """On the furniture's own scale (tools/layout orders art by its height on the screen, lower is nearer):
    one above whatever stands where the leg's nearer end is, so she is never hidden by what she walks in
    front of, and stays behind what stands nearer than her."""
    return int(round((5 - min(ya, yb)) * 10)) + 1


def room_positions(h, spec, spots, spot_node, n):
    """Spot waypoints along the room's rows (the layout tool lines each spot's devices up behind it),
    the other waypoints on an even grid over the floor."""
    beds = [i for i, g in enumerate(spots) if all(d in BED_IDS for d in g)]
    others = [i for i in range(len(spots)) if i not in beds]
    rows = {"beds_up": beds[: (len(beds) + 1) // 2], "beds_down": beds[(len(beds) + 1) // 2:]}
    half = sum(width_of(spots[i], h) for i in others) / 2
    rows["back"], rows["front"], run = [], [], 0.0
    for i in others:
        (rows["back"] if run < half else rows["front"]).append(i)
        run += width_of(spots[i], h)
    pos = {}
    for row, members in rows.items():
        total = sum(width_of(spots[i], h) for i in members)
        gap = (ROW_X[1] - ROW_X[0] - total) / (len(members) + 1) if members else 0
        x = ROW_X[0] + gap
        for i in members:
            w = width_of(spots[i], h)
            pos[spot_node[i]] = (round(x + w / 2, 2), ROWS_Y[row])
            x += w + gap
    corridor = [i for i in range(n) if i not in pos]
    per_row = -(-len(corridor) // len(CORRIDOR_Y))
    for k, i in enumerate(corridor):
        row, col = divmod(k, per_row)
        count = min(per_row, len(corridor) - row * per_row)
        x = ROW_X[0] + (ROW_X[1] - ROW_X[0]) * (col + 0.5) / count
        pos[i] = (round(x, 2), CORRIDOR_Y[row])
    return pos


def build(h, spec):
    rnd = random.Random(1000 + h)
    n = spec["nodes"]
    fixed_nodes = set()
    for (hh, s, e), pts in FIXED_ROWS.items():
        if hh == h:
            fixed_nodes.update(pts)
    for a, b, _, _ in FIXED_LAYERS[h]:
        fixed_nodes.update((a, b))
    # One spot per group of devices that share their rows.
    spots, spot_of = [], {}
    for d in spec["devices"]:
        if d in spot_of:
            continue
        group = [x for x in sorted(set(group_of(spec["start_groups"], d)) | set(group_of(spec["end_groups"], d)))
                 if x in spec["devices"]]
        spots.append(group)
        for x in group:
            spot_of[x] = len(spots) - 1
    free = [i for i in range(n) if i not in fixed_nodes]
    rnd.shuffle(free)
    pool = free + sorted(fixed_nodes)
    spot_node = [pool[k % len(pool)] for k in range(len(spots))]
    pos = room_positions(h, spec, spots, spot_node, n)
    if h == 6:
        pos[39], pos[40] = (5.0, -1.0), (6.5, 2.5)   # the stairs
    edges = set()
    for (hh, s, e), pts in FIXED_ROWS.items():
        if hh == h:
            for a, b in zip(pts, pts[1:]):
                edges.add((min(a, b), max(a, b)))
    for a, b, _, _ in FIXED_LAYERS[h]:
        edges.add((min(a, b), max(a, b)))
    # Connect the rest with the shortest links (a spanning forest over what is already joined).
    parent = list(range(n))

    def find(x):
        while parent[x] != x:
            parent[x] = parent[parent[x]]
            x = parent[x]
        return x

    for a, b in edges:
        parent[find(a)] = find(b)
    # Corridor nodes join by the shortest links; each device spot hangs off its nearest corridor node,
    # so a walk between two devices passes at least one corridor waypoint.
    spot_set = set(spot_node)
    corridor = [i for i in range(n) if i not in spot_set or any(i in e for e in edges)]
    pairs = sorted((dist(pos[a], pos[b]), a, b) for a in corridor for b in corridor if a < b)
    for _, a, b in pairs:
        if find(a) != find(b):
            parent[find(a)] = find(b)
            edges.add((a, b))
    extra = 0
    for _, a, b in pairs:
        if extra >= n // 6:
            break
        if (a, b) not in edges:
            edges.add((a, b))
            extra += 1
    for i in sorted(spot_set):
        if find(i) != find(corridor[0]) or not any(i in e for e in edges):
            near = min((c for c in corridor if c != i), key=lambda c: (dist(pos[i], pos[c]), c))
            edges.add((min(i, near), max(i, near)))
            parent[find(i)] = find(near)
    pairs = sorted((dist(pos[a], pos[b]), a, b) for a in range(n) for b in range(a + 1, n))
    adj = {i: set() for i in range(n)}
    for a, b in edges:
        adj[a].add(b)
        adj[b].add(a)
    start_spot = spot_of.get(spec["start_groups"][0][1], 0) if h == 4 else None
    start_pos = pos[spot_node[start_spot]] if start_spot is not None else (0.0, -2.0)
    start_entry = min(range(n), key=lambda i: (dist(start_pos, pos[i]), i))

    def forced(s, e):
        if h == 3 and s == 0 and e == 8:
            return [0]
        if s == e or s == 8 or e == 8 or (h == 4 and s == 29):
            return []
        if s != 0 and spot_of[s] == spot_of[e]:
            return []
        return None

    def path_of(s, e):
        if s == 0 and h == 4:
            s = spec["start_groups"][0][1]
        target = spot_node[spot_of[e]]
        if s == 0:
            return shortest(adj, pos, start_entry, target)[:-1]
        return shortest(adj, pos, spot_node[spot_of[s]], target)[1:-1]

    starts = [0] + [d for d in spec["devices"] if d in spec["methods"]]
    table = {}
    for (hh, s, e), pts in FIXED_ROWS.items():
        if hh != h:
            continue
        for ss in group_of(spec["start_groups"], s):
            for ee in group_of(spec["end_groups"], e):
                if ss in starts and ee in spec["devices"]:
                    table[(ss, ee)] = list(pts)
    for s in starts:
        for e in spec["devices"]:
            if (s, e) not in table and forced(s, e) is not None:
                table[(s, e)] = forced(s, e)
    # The other rows by spot pair (rows of one pair match), longest paths first, each thinned to the
    # most waypoints whose count is still wanted; a pair and its reverse take the same count.
    left = list(ROW_COUNTS[h])
    for pts in table.values():
        left[len(pts)] -= 1
    items = {}
    for s in starts:
        for e in spec["devices"]:
            if (s, e) in table:
                continue
            # Hospital 4's start point stands with the medicine counters.
            from_spot = spot_of[spec["start_groups"][0][1]] if (s == 0 and h == 4) else ("S" if s == 0 else spot_of[s])
            key = (from_spot, spot_of[e])
            items.setdefault(key, []).append((s, e))
    done = set()
    order = sorted(items, key=lambda k: (-len(path_of(*items[k][0])), str(k)))
    for key in order:
        if key in done:
            continue
        back = (key[1], key[0]) if key[0] != "S" else None
        group = items[key] + (items[back] if back in items and back not in done else [])
        done.add(key)
        if back in items:
            done.add(back)
        path = path_of(*items[key][0])
        most = min(len(path), spec["maxw"])
        wanted = [k for k in range(most, -1, -1) if left[k] >= len(group)]
        k = wanted[0] if wanted else max(range(most + 1), key=lambda j: (left[j], j))
        left[k] -= len(group)
        fwd = thin(path, k)
        for s, e in items[key]:
            table[(s, e)] = fwd
        if back in items and group is not items[key]:
            rev = thin(path_of(*items[back][0]), k)
            for s, e in items[back]:
                table[(s, e)] = rev
    routes = []
    for s in starts:
        rows = []
        for e in spec["devices"]:
            pts = table[(s, e)]
            for r in rows:
                if r["points"] == pts:
                    r["ends"].append(e)
                    break
            else:
                rows.append({"ends": [e], "points": pts})
        routes.append({"start": s, "method": spec["methods"][s], "rows": rows})
    stop, waypoints, stop_edges = own_stops(h, spots, spot_node, pos, n)
    layers = fixed_layers(h, waypoints)
    named = {(min(a, b), max(a, b)) for a, b, _, _ in FIXED_LAYERS[h]}
    for a, b in sorted(edges) + [(a, b) for _, a, b in pairs]:
        if len(named) >= spec["layer_pairs"]:
            break
        if (a, b) in named:
            continue
        named.add((a, b))
        layers.append(dict(a=a, b=b, order=layer_order(h, waypoints[a][1], waypoints[b][1])))
    # The steps along a row of devices take the row's order, whatever leg led there.
    layers += [dict(a=a, b=b, order=layer_order(h, waypoints[a][1], waypoints[b][1])) for a, b in stop_edges]
    if start_spot is not None:
        start_pos = waypoints[stop[spec["start_groups"][0][1]]]
    return {
        "hospital": h,
        "start": list(start_pos),
        "waypoints": waypoints,
        "connections": [list(e) for e in sorted(edges | set(stop_edges))],
        "devicePoints": {str(d): stop[d] for d in spec["devices"]},
        "routes": routes,
        "layers": layers,
    }


def main():
    os.makedirs(OUT, exist_ok=True)
    for h, spec in HOSPITALS.items():
        data = build(h, spec)
        with open(os.path.join(OUT, f"NurseLayoutHos{h}.json"), "w", encoding="utf-8") as f:
            json.dump(data, f, separators=(",", ":"))
            f.write("\n")


if __name__ == "__main__":
    main()
