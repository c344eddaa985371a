"""Art of the player's portrait and of patients' portraits: the twelve avatars and eight frames of the
avatar table (looked up by name at the resources' root), and one head portrait per patient id, as the
win popup lists the patients saved."""
from artlib import dark, light
from people import _head, patient_look
from ui import star

AVATARS = 12
FRAMES = 8
PATIENTS = 45
BACKS = ["#7cc7ee", "#f39aa6", "#bfe8d6", "#f6cf4a", "#c59be8", "#f39a3c"]


def portrait(look, back, size):
    def d(s):
        c = size / 2
        s.circle(c, c, c - 3, back)
        # Shoulders, then the head large enough to fill the circle.
        s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (
            c - size * 0.36, size - 6, c - size * 0.34, size * 0.62, c, size * 0.62,
            c + size * 0.34, size * 0.62, c + size * 0.36, size - 6), look["shirt"])
        scale = size / 56
        s.group("translate(%.2f %.2f) scale(%.3f)" % (c - 28 * scale, size * 0.06, scale))
        _head(s, 28, 24, 15, look, "happy")
        s.end()
    return d


def frame(k):
    colors = ["gold", "#c0c6d0", "#56b870", "#4d8ad9", "#9a6cd1", "#e4574f", "#f39a3c", "#3fb5a8"]
    c = colors[(k - 1) % len(colors)]

    def d(s):
        s.circle(60, 60, 53, None, stroke=dark(c, 0.25) if c.startswith("#") else "ink", width=10)
        s.circle(60, 60, 53, None, stroke=c, width=6)
        # Higher frames carry more ornaments.
        for i in range(k - 1):
            a = 360 * i / max(1, k - 1)
            s.group("rotate(%.1f 60 60)" % a)
            star(s, 60, 8, 7, light(c, 0.3) if c.startswith("#") else "yellow")
            s.end()
    return d


def add(sheet, catalogue):
    avatars = {}
    for i in range(1, AVATARS + 1):
        look = patient_look(i * 5 + 1)
        avatars["Avatar_%d" % i] = sheet.add("Avatar_%d" % i, 100, 100, "player avatar %d" % i,
                                             portrait(look, BACKS[i % len(BACKS)], 100))
    for i in range(1, FRAMES + 1):
        avatars["Frame_%d" % i] = sheet.add("Frame_%d" % i, 120, 120, "player avatar frame %d" % i, frame(i))
    catalogue["avatars"] = avatars
    patients = {}
    for i in range(1, PATIENTS + 1):
        name = "PatientIcon/Patient%d" % i
        patients[i] = sheet.add(name, 90, 90, "portrait of patient %d" % i,
                                portrait(patient_look(i), BACKS[(i - 1) % len(BACKS)], 90))
    catalogue["PatientIcon"] = patients
