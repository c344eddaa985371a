"""Item, tube, result, record and sickness icons: everything a tray slot or an order bubble shows."""
from artlib import SICK_COLORS, dark, light

S = 56  # icons are square; bubbles and tray slots scale them


def pills(s, c="#e4574f"):
    s.rect(16, 14, 24, 34, "white", r=5)
    s.rect(14, 8, 28, 9, c, r=3)
    s.rect(19, 26, 18, 12, light(c, 0.5), r=2, width=1.4)
    s.rect(26, 28, 4, 8, c, stroke=None)
    s.rect(24, 30, 8, 4, c, stroke=None)


def syrup(s, c="#f39a3c"):
    s.path("M22 10 h12 v8 q8 4 8 14 v16 q0 4 -4 4 h-20 q-4 0 -4 -4 v-16 q0 -10 8 -14 Z", light(c, 0.2))
    s.rect(21, 6, 14, 7, "navy", r=2)
    s.rect(18, 30, 20, 12, "white", r=2, width=1.4)
    s.line(22, 36, 34, 36, stroke=c, width=2)


def capsules(s, c="#4d8ad9"):
    s.rect(8, 18, 40, 28, light(c, 0.55), r=4)
    for i, (x, y) in enumerate(((14, 24), (28, 24), (14, 35), (28, 35))):
        s.rect(x, y, 14, 7, "white", r=3.5, width=1.4)
        s.rect(x, y, 7, 7, c, r=3.5, width=1.4)


def ointment(s, c="#3fb5a8"):
    s.path("M10 22 L38 16 L44 28 L38 40 L10 34 Z", light(c, 0.3))
    s.rect(44, 24, 6, 8, "darkgrey", r=1.5)
    s.line(16, 24, 16, 32, stroke=c, width=3)


def gloves(s, c="#7cc7ee"):
    s.path("M16 48 v-20 q-6 -6 -2 -10 l5 4 v-12 q3 -3 6 0 v10 v-13 q3 -3 6 0 v13 v-11 q3 -3 6 0 v11 v-7 q3 -3 6 0 "
           "v18 q0 8 -6 13 v4 Z", c)
    s.rect(16, 44, 22, 6, dark(c, 0.15), r=2)


def clamp(s, c="#8fa3b8"):
    s.circle(16, 42, 6, None, stroke="ink", width=4.4)
    s.circle(16, 42, 6, None, stroke=c, width=2.4)
    s.circle(30, 44, 6, None, stroke="ink", width=4.4)
    s.circle(30, 44, 6, None, stroke=c, width=2.4)
    s.poly([(19, 37), (44, 8), (47, 11), (24, 39)], c)
    s.poly([(28, 39), (40, 10), (44, 11), (33, 40)], light(c, 0.2))


def scalpel(s, c="#8fa3b8"):
    s.poly([(10, 46), (30, 26), (36, 32), (16, 50)], "navy")
    s.path("M30 26 L44 8 Q50 12 40 30 L36 32 Z", light(c, 0.3))


def water(s, c="#7cc7ee"):
    s.path("M14 12 h28 l-4 36 h-20 Z", "glass")
    s.path("M16 24 h24 l-3 24 h-18 Z", c, stroke=None)
    s.path("M14 12 h28 l-4 36 h-20 Z", None)
    s.ellipse(28, 30, 3, 4, "white", stroke=None, opacity=0.7)


def syringe(s, c="#9ccf4c"):
    s.group("rotate(-40 28 28)")
    s.rect(12, 22, 26, 12, "glass")
    s.rect(14, 24, 14, 8, c, stroke=None)
    s.rect(38, 25, 6, 6, "steel")
    s.line(44, 28, 54, 28, width=1.6)
    s.rect(4, 25, 8, 6, "darkgrey")
    s.end()


def sparkle(s, x=44, y=12):
    s.path("M%d %d l2 6 l6 2 l-6 2 l-2 6 l-2 -6 l-6 -2 l6 -2 Z" % (x, y - 8), "yellow", width=1.2)


def folder(s, c):
    s.path("M8 16 h14 l4 4 h22 v28 h-40 Z", dark(c, 0.1))
    s.rect(8, 22, 40, 26, c, r=2)
    s.rect(16, 27, 24, 16, "white", r=1.5, width=1.2)
    for y in (31, 35, 39):
        s.line(19, y, 37, y, stroke="grey", width=1.4)


def tube(s, c, fill=0.6, cap=True, liquid="#b2432f"):
    s.rect(21, 8, 14, 40, "glass", r=7)
    top = 10 + 36 * (1 - fill)
    s.path("M22 %.1f h12 v%.1f a6 6 0 0 1 -12 0 Z" % (top, 44 - top - 6), liquid, stroke=None)
    s.rect(21, 8, 14, 40, None, r=7)
    if cap:
        s.rect(19, 5, 18, 8, c, r=2)


def ecg_strip(s, c):
    s.rect(6, 14, 44, 30, "white", r=3)
    s.rect(6, 14, 44, 7, c, r=3)
    s.poly([(9, 33), (18, 33), (21, 26), (25, 40), (29, 22), (33, 36), (36, 33), (47, 33)], None, stroke=c,
           width=2.2, closed=False)


def monitor(s, c="#34508f", scan="ultra"):
    s.rect(6, 8, 44, 32, "darkgrey", r=4)
    s.rect(10, 12, 36, 24, c, r=2)
    if scan == "ultra":
        s.path("M28 34 L16 18 A16 16 0 0 1 40 18 Z", "#9bd3f0", width=1.2)
        s.ellipse(28, 26, 4, 3, c, stroke=None)
    else:
        s.poly([(12, 26), (20, 26), (23, 18), (27, 32), (31, 20), (34, 26), (44, 26)], None, stroke="lime",
               width=2, closed=False)
    s.rect(24, 40, 8, 6, "darkgrey", stroke=None)
    s.rect(16, 46, 24, 4, "darkgrey", r=2)


def heart_scan(s):
    monitor(s, scan="ecg")
    s.path("M40 36 c0 -4 6 -4 6 0 c0 -4 6 -4 6 0 c0 4 -6 7 -6 10 c0 -3 -6 -6 -6 -10 Z", "red", width=1.4)


def send_to(machine):
    """A scan order: the patient walks to the machine, so the bubble reads "tap me", not "tap the machine"."""
    def d(s):
        s.group("translate(24 2) scale(0.58)")
        machine(s)
        s.end()
        s.circle(12, 28, 6, "skin2", width=1.4)
        s.rect(5, 35, 14, 16, "#9bd3f0", r=4, width=1.4)
        s.path("M22 46 Q36 46 39 36", None, stroke="green", width=3)
        s.poly([(34, 37), (40, 30), (44, 39)], "green", width=1.2)
    return d


def oxygen(s, full=True):
    c = "#56b870" if full else "#a9adb8"
    s.rect(18, 14, 20, 36, c, r=9)
    s.rect(24, 6, 8, 9, "darkgrey", r=2)
    s.rect(20, 24, 16, 8, "white", r=2, width=1.2)
    s.text(28, 31, "O2", 7, fill="ink")
    if not full:
        s.line(14, 48, 42, 14, stroke="red", width=2.4)


def blood_bag(s, c="#e4574f"):
    s.path("M14 12 h28 v28 q0 8 -14 8 q-14 0 -14 -8 Z", "white")
    s.path("M16 22 h24 v18 q0 6 -12 6 q-12 0 -12 -6 Z", c, stroke=None)
    s.path("M14 12 h28 v28 q0 8 -14 8 q-14 0 -14 -8 Z", None)
    s.line(28, 48, 28, 54, width=2)


def bandage(s):
    s.group("rotate(-30 28 28)")
    s.rect(4, 20, 48, 16, "tan", r=8)
    s.rect(20, 20, 16, 16, light("tan", 0.4), width=1.4)
    s.end()


def thermometer(s):
    s.group("rotate(35 28 28)")
    s.rect(24, 6, 8, 36, "white", r=4)
    s.rect(26, 20, 4, 22, "red", stroke=None)
    s.circle(28, 44, 6, "red")
    s.end()


def vitamin(s):
    s.circle(28, 30, 18, "orange")
    s.text(28, 37, "C", 20, fill="white")


def bag(s):
    s.path("M20 20 q0 -12 8 -12 q8 0 8 12", None, width=2.4)
    s.rect(10, 18, 36, 32, "#f6cf4a", r=4)
    s.rect(23, 27, 10, 14, "white", stroke=None)
    s.rect(20, 30, 16, 8, "white", stroke=None)
    s.rect(26, 28, 4, 12, "red", stroke=None)
    s.rect(22, 32, 12, 4, "red", stroke=None)


def order_machine(s):
    s.rect(10, 8, 36, 40, "#c59be8", r=5)
    s.circle(28, 24, 9, "white")
    s.path("M23 24 h10 M28 19 v10", None, width=2.4)
    s.rect(16, 38, 24, 5, dark("#c59be8", 0.3), r=2)


def lab_order(s, evaluate=False):
    s.rect(8, 10, 30, 38, "paper", r=3)
    for y in (20, 26, 32):
        s.line(13, y, 32, y, stroke="grey", width=1.4)
    s.group("translate(16 4) scale(0.7)")
    tube(s, "purple" if evaluate else "teal", 0.5, liquid="#9bd3f0" if not evaluate else "#c59be8")
    s.end()


def check_badge(s):
    s.circle(44, 44, 9, "green")
    s.path("M39 44 l4 4 l7 -8", None, stroke="white", width=2.4)


SERVICE = {
    1: ("pills bottle from shelf 1", pills),
    2: ("imaging scan order (the patient walks to the imaging machine)", send_to(monitor)),
    3: ("syrup from shelf 3", syrup),
    4: ("gloves from tool station 4", gloves),
    5: ("glass of water from the water station", water),
    6: ("capsule box from shelf 6", capsules),
    7: ("medical-record order", lambda s: folder(s, "#a8714a")),
    8: ("sterilized needle", lambda s: (syringe(s), sparkle(s))),
    9: ("clamp from tool station 9", clamp),
    10: ("lab test order", lab_order),
    11: ("ECG scan order (the patient walks to the ECG machine)", send_to(heart_scan)),
    12: ("shop goods bag", bag),
    13: ("scalpel from tool station 24", scalpel),
    14: ("sterilized clamp", lambda s: (clamp(s), sparkle(s))),
    15: ("sterilized scalpel", lambda s: (scalpel(s), sparkle(s, 14, 14))),
    16: ("ointment from shelf 23", ointment),
    17: ("separator product (plasma bag)", lambda s: blood_bag(s, "#f6cf4a")),
    18: ("second imaging scan order (the patient walks to it)", send_to(lambda s: monitor(s, c="#3b3551"))),
    19: ("empty oxygen tank (item 220)", lambda s: oxygen(s, False)),
    20: ("bandage roll (spare entry)", bandage),
    21: ("thermometer (spare entry)", thermometer),
    22: ("full oxygen tank", oxygen),
    23: ("order-machine treatment order", order_machine),
    24: ("vitamin tablet (spare entry)", vitamin),
    25: ("evaluation test order", lambda s: lab_order(s, True)),
}

SICK_ICON = {1: "bone", 2: "liver", 3: "heart", 4: "stomach", 5: "ear", 6: "no sickness (check-up)"}


def sick_icon(s, k, hosp):
    ring = ["#4d8ad9", "#56b870", "#f39a3c", "#9a6cd1", "#3fb5a8", "#e4574f", "#34508f"][hosp - 1]
    s.circle(28, 28, 25, "white", stroke=ring, width=4)
    s.circle(28, 28, 25, None)
    c = SICK_COLORS.get(k, "#56b870")
    if k == 1:
        s.group("rotate(-40 28 28)")
        s.rect(14, 24, 28, 8, "paper", width=1.6)
        for x in (14, 42):
            s.circle(x, 23, 4.5, "paper", width=1.6)
            s.circle(x, 33, 4.5, "paper", width=1.6)
        s.rect(15, 25, 26, 6, "paper", stroke=None)
        s.end()
    elif k == 2:
        s.path("M12 26 q2 -10 16 -10 q16 0 16 6 q0 8 -14 16 q-16 2 -18 -12 Z", "#b2432f")
    elif k == 3:
        s.path("M28 42 C10 30 12 14 22 16 C26 17 28 20 28 22 C28 20 30 17 34 16 C44 14 46 30 28 42 Z", "red")
    elif k == 4:
        s.path("M22 12 q0 8 4 10 q14 -2 16 10 q0 12 -14 12 q-12 0 -14 -8 q-2 -6 4 -8 q-2 -8 -2 -16 Z", "pink")
    elif k == 5:
        s.path("M22 40 q-6 -2 -6 -14 q0 -12 12 -12 q12 0 12 12 q0 6 -6 10 q-4 3 -4 6 q0 4 -4 4 q-4 0 -4 -6 Z",
               "skin2")
        s.path("M24 26 q0 -6 5 -6 q5 0 5 6", None, width=1.6)
    else:
        s.rect(17, 13, 22, 30, "paper", r=3)
        s.rect(23, 10, 10, 6, "darkgrey", r=2)
        s.path("M21 30 l5 5 l10 -12", None, stroke="green", width=3)


def add(sheet, catalogue):
    svc = {}
    for i, (meaning, draw) in SERVICE.items():
        svc[str(i)] = sheet.add("Sprites/Items/service_%d" % i, S, S, "item or order %d: %s" % (i, meaning), draw)
    catalogue["CusController._SpritesService"] = svc
    lists = {"_SpritesMedicalRecorde": [], "_SpritesTube": [], "_SpritesTubeFinish": [],
             "_SpritesTubeEvaluateTest": [], "_SpritesECG": []}
    for k in range(1, 6):
        c = SICK_COLORS[k]
        lists["_SpritesMedicalRecorde"].append(sheet.add(
            "Sprites/Items/record_%d" % k, S, S, "medical record of sickness %d (items 7%d)" % (k, k),
            lambda s, c=c: folder(s, c)))
        lists["_SpritesTube"].append(sheet.add(
            "Sprites/Items/tube_%d" % k, S, S, "raw sample tube of sickness %d (items 100, 250, bed marker)" % k,
            lambda s, c=c: tube(s, c, 0.55)))
        lists["_SpritesTubeFinish"].append(sheet.add(
            "Sprites/Items/tube_result_%d" % k, S, S, "lab or evaluation result of sickness %d (10%d, 35%d)" % (
                k, k, k), lambda s, c=c: (tube(s, c, 0.75, liquid=light(c, 0.2)), check_badge(s))))
        lists["_SpritesTubeEvaluateTest"].append(sheet.add(
            "Sprites/Items/tube_sample_%d" % k, S, S, "lab's intermediate sample of sickness %d (25%d)" % (k, k),
            lambda s, c=c: (tube(s, c, 0.35, liquid=light(c, 0.4)), sparkle(s, 42, 16))))
        lists["_SpritesECG"].append(sheet.add(
            "Sprites/Items/ecg_%d" % k, S, S, "ECG result of sickness %d (11%d)" % (k, k),
            lambda s, c=c: ecg_strip(s, c)))
    for key, names in lists.items():
        # Indexed by sickness id; entry 0 is never read and repeats entry 1 so the lists are plain arrays.
        catalogue["CusController." + key] = [names[0]] + names
    sick = {}
    for h in range(1, 8):
        for k in range(1, 7):
            sick["%d/%d" % (h, k)] = sheet.add("Res%d/Item/Stick%d" % (h, k), S, S, "hospital %d sickness icon: %s" % (
                h, SICK_ICON[k]), lambda s, k=k, h=h: sick_icon(s, k, h))
    catalogue["sickness icons (hospital/sickness)"] = sick
