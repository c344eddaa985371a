"""Art of the social hub and its chat: buttons in three looks, the hub's tabs and titles, chat bubbles,
request icons, the lock, fifty team logos, the sticker sets and the chat's coming-soon banner."""
from artlib import dark, light

BASE = "Sprites/Social/"
LOGOS = 50
STICKER_SETS = {1: 8, 2: 8, 3: 8}   # as tools/datagen/social.py
PALETTE = ["#e4574f", "#f08a3c", "#f5b82e", "#7cc242", "#2eaa4a", "#29b3a6", "#3a9bdc", "#3a6fd5", "#7a5bd6",
           "#c04fc4"]


def button(c, w=320, h=90):
    def d(s):
        s.rect(3, 3, w - 6, h - 6, c, r=24, stroke=dark(c, 0.3), width=3)
        s.rect(12, 9, w - 24, h * 0.36, "#ffffff", r=14, stroke=None, opacity=0.25)
    return d


def title(caption, c="#2f54a8"):
    def d(s):
        s.rect(4, 10, 412, 80, c, r=38, stroke=dark(c, 0.35), width=3)
        s.text(210, 64, caption, 40, fill="#ffffff", stroke=dark(c, 0.45), width=4)
    return d


def bubble(c):
    def d(s):
        s.rect(3, 3, 694, 179, c, r=30, stroke="#c9d3e3", width=3)
    return d


def heart(s, cx, cy, r, c="#f26d7d"):
    s.path("M%.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f Z" % (
        cx, cy + r, cx - 1.6 * r, cy - 0.2 * r, cx - 0.7 * r, cy - 1.3 * r, cx, cy - 0.45 * r,
        cx + 0.7 * r, cy - 1.3 * r, cx + 1.6 * r, cy - 0.2 * r, cx, cy + r), c, stroke=dark(c, 0.3), width=3)


def coin(s, cx, cy, r, c="#f5b82e"):
    s.circle(cx, cy, r, c, stroke=dark(c, 0.3), width=3)
    s.circle(cx, cy, r * 0.7, light(c, 0.25), stroke=dark(c, 0.25), width=2)
    s.text(cx, cy + r * 0.36, "$", r * 1.0, fill=dark(c, 0.35))


def padlock(s):
    s.path("M50 70 v-20 a30 30 0 0 1 60 0 v20", None, stroke="#6a7388", width=12)
    s.rect(30, 68, 100, 80, "#f5b82e", r=14, stroke="#a07417", width=4)
    s.circle(80, 104, 10, "#6a4a10", stroke=None)


def logo(n):
    """A shield in one of ten colours with one of five emblems: fifty logos, each distinct."""
    c = PALETTE[(n - 1) % len(PALETTE)]
    emblem = (n - 1) // len(PALETTE)

    def d(s):
        s.path("M50 4 L92 18 V50 C92 74 72 90 50 97 C28 90 8 74 8 50 V18 Z", c, stroke=dark(c, 0.4), width=4)
        s.path("M50 12 L84 23 V50 C84 70 68 83 50 89 Z", light(c, 0.2), stroke=None, opacity=0.6)
        w = "#ffffff"
        if emblem == 0:
            s.rect(42, 30, 16, 44, w, r=3, stroke=None)
            s.rect(28, 44, 44, 16, w, r=3, stroke=None)
        elif emblem == 1:
            heart(s, 50, 50, 18, w)
        elif emblem == 2:
            s.poly([(50, 26), (57, 43), (75, 44), (61, 55), (66, 73), (50, 63), (34, 73), (39, 55), (25, 44),
                    (43, 43)], w, stroke=None)
        elif emblem == 3:
            s.circle(50, 52, 20, w, stroke=None)
            s.circle(50, 52, 9, c, stroke=None)
        else:
            s.poly([(50, 26), (74, 70), (26, 70)], w, stroke=None)
    return d


FACES = ["#f6cf4a", "#f6cf4a", "#f6cf4a", "#f6cf4a", "#f6cf4a", "#f6cf4a", "#f6cf4a", "#f6cf4a"]


def face(i):
    """Set 1: faces of eight moods."""
    def d(s):
        s.circle(90, 90, 76, "#f6cf4a", stroke="#b88a12", width=5)
        eye = 12 if i != 3 else 4
        s.ellipse(62, 74, 9, eye, "ink", stroke=None)
        s.ellipse(118, 74, 9, eye, "ink", stroke=None)
        mouths = ["M52 110 Q90 150 128 110", "M58 124 Q90 100 122 124", "M60 118 H120", "M52 108 Q90 140 128 108",
                  "M70 118 a20 14 0 1 0 40 0 a20 14 0 1 0 -40 0", "M52 104 Q90 160 128 104 Z",
                  "M60 120 Q75 110 90 120 Q105 130 120 120", "M62 112 Q90 132 118 112"]
        s.path(mouths[i - 1], "#c0392b" if i in (5, 6) else None, width=6)
        if i == 7:
            heart(s, 140, 40, 18)
        if i == 8:
            s.ellipse(45, 100, 12, 7, "#f28b82", stroke=None, opacity=0.7)
            s.ellipse(135, 100, 12, 7, "#f28b82", stroke=None, opacity=0.7)
    return d


def care(i):
    """Set 2: the hospital's things: heart, pill, plus, syringe, thermometer, bandage, star, thumb."""
    def d(s):
        s.circle(90, 90, 80, "#e8f4fb", stroke="#9cc7e0", width=4)
        if i == 1:
            heart(s, 90, 92, 46)
        elif i == 2:
            s.rect(40, 70, 100, 44, "#f26d7d", r=22, stroke="#a8424f", width=4)
            s.rect(90, 70, 50, 44, "#ffffff", r=22, stroke="#a8424f", width=4)
        elif i == 3:
            s.rect(72, 36, 36, 108, "#e4574f", r=6, stroke=None)
            s.rect(36, 72, 108, 36, "#e4574f", r=6, stroke=None)
        elif i == 4:
            s.rect(40, 80, 90, 24, "#bfe3f6", r=6, stroke="#4a7ea0", width=4)
            s.line(130, 92, 160, 92, stroke="#4a7ea0", width=5)
            s.rect(20, 76, 20, 32, "#4a7ea0", r=4, stroke=None)
        elif i == 5:
            s.rect(80, 26, 20, 100, "#ffffff", r=10, stroke="#6a7388", width=4)
            s.circle(90, 136, 22, "#e4574f", stroke="#6a7388", width=4)
        elif i == 6:
            s.rect(30, 70, 120, 40, "#f1c9a5", r=20, stroke="#b08060", width=4)
            s.rect(70, 70, 40, 40, "#fbe3cf", r=4, stroke=None)
        elif i == 7:
            s.poly([(90, 20), (108, 68), (160, 70), (118, 100), (134, 150), (90, 120), (46, 150), (62, 100),
                    (20, 70), (72, 68)], "#f5b82e", stroke="#a07417", width=4)
        else:
            s.rect(50, 80, 40, 60, "#f6cf4a", r=8, stroke="#b88a12", width=4)
            s.rect(90, 50, 40, 90, "#f6cf4a", r=14, stroke="#b88a12", width=4)
    return d


def word(i):
    """Set 3: short words on bright cards."""
    words = ["HI!", "GG", "THX", "WOW", "LOL", "YES", "NO", "OK"]
    c = PALETTE[(i * 3) % len(PALETTE)]

    def d(s):
        s.rect(10, 30, 160, 120, c, r=28, stroke=dark(c, 0.35), width=5)
        s.text(90, 112, words[i - 1], 56, fill="#ffffff", stroke=dark(c, 0.45), width=5)
    return d


def banner(s):
    s.rect(4, 4, 892, 292, "#3a7bd5", r=40, stroke="#23508f", width=6)
    s.text(450, 130, "Team chat", 84, fill="#ffffff", stroke="#23508f", width=6)
    s.text(450, 220, "coming soon", 60, fill="#ffe27a", stroke="#23508f", width=5)


def medal(rank):
    """The first three places: gold, silver and bronze medals; the fourth is a plain plate."""
    c = {1: "#f5b82e", 2: "#b8c2cf", 3: "#d08a4e", 4: "#9aa6b8"}[rank]

    def d(s):
        if rank < 4:
            s.poly([(26, 4), (40, 4), (46, 34), (32, 34)], "#3a7bd5", stroke=None)
            s.poly([(54, 4), (40, 4), (34, 34), (48, 34)], "#e4574f", stroke=None)
        s.circle(40, 50, 26, c, stroke=dark(c, 0.35), width=4)
        s.circle(40, 50, 18, light(c, 0.25), stroke=None)
        s.text(40, 60, str(rank), 26, fill=dark(c, 0.5))
    return d


def row(c, edge="#c9d3e3", w=1180, h=110):
    def d(s):
        s.rect(2, 2, w - 4, h - 4, c, r=22, stroke=edge, width=3)
    return d


def leader(s):
    s.poly([(8, 40), (14, 12), (28, 28), (40, 6), (52, 28), (66, 12), (72, 40)], "#f5b82e", stroke="#a07417",
           width=3)
    s.rect(8, 40, 64, 12, "#f5b82e", r=3, stroke="#a07417", width=3)


def achievement(n):
    """An achievement's badge: a ribbon star in one of ten colours with its number."""
    c = PALETTE[(n * 7) % len(PALETTE)]

    def d(s):
        s.circle(60, 60, 52, c, stroke=dark(c, 0.4), width=5)
        s.circle(60, 60, 40, light(c, 0.3), stroke=None)
        s.poly([(60, 24), (69, 48), (95, 49), (75, 64), (82, 90), (60, 75), (38, 90), (45, 64), (25, 49),
                (51, 48)], "#ffffff", stroke=dark(c, 0.3), width=2)
        s.text(60, 70, str(n), 22, fill=dark(c, 0.5))
    return d


def add_teams(sheet, art):
    for rank in range(1, 5):
        art["rank%d" % rank] = sheet.add("Social/Ratings/%d" % rank, 80, 80, "leaderboard: place %d" % rank,
                                         medal(rank))
    art["row_team"] = sheet.add(BASE + "row_team", 1180, 110, "team lists: a team's row", row("#ffffff"))
    art["row_member"] = sheet.add(BASE + "row_member", 1180, 110, "member lists: a member's row", row("#ffffff"))
    art["row_you"] = sheet.add(BASE + "row_you", 1180, 110, "member lists: the player's own row",
                               row("#fff4d6", "#f5b82e"))
    art["leader"] = sheet.add(BASE + "leader", 80, 56, "member lists: the team leader's crown", leader)
    art["field"] = sheet.add(BASE + "field", 600, 90, "team forms: a text field", row("#ffffff", "#9cb3d6", 600, 90))
    for n in range(1, 31):
        art["achievement%d" % n] = sheet.add("AchievementIcon/Icon%d" % n, 120, 120,
                                             "member profile: achievement %d" % n, achievement(n))


def add(sheet, catalogue):
    art = {}
    for name, c in [("btn_blue", "#3a7bd5"), ("btn_green", "#2eaa4a"), ("btn_grey", "#a9adb8")]:
        art[name] = sheet.add(BASE + name, 320, 90, "social: a button, " + name[4:], button(c))
    for name, c in [("tab_normal", "#5b8fe0"), ("tab_selected", "#f5b82e"), ("tab_selected_join", "#2eaa4a")]:
        art[name] = sheet.add(BASE + name, 270, 104, "social hub: a tab, " + name[4:], button(c, 270, 104))
    for name, caption in [("title_create", "Create a team"), ("title_locked", "Teams"),
                          ("title_ratings", "Ratings"), ("title_join", "Join a team")]:
        art[name] = sheet.add(BASE + name, 420, 100, "social hub: the header, " + caption, title(caption))
    art["bubble_own"] = sheet.add(BASE + "bubble_own", 700, 185, "chat: the player's bubble", bubble("#dff1d8"))
    art["bubble_guest"] = sheet.add(BASE + "bubble_guest", 700, 185, "chat: a teammate's bubble", bubble("#ffffff"))
    art["icon_heart"] = sheet.add(BASE + "icon_heart", 90, 90, "chat: a lives request", lambda s: heart(s, 45, 48, 30))
    art["icon_coin"] = sheet.add(BASE + "icon_coin", 90, 90, "chat: a coins request", lambda s: coin(s, 45, 45, 34))
    art["padlock"] = sheet.add(BASE + "padlock", 160, 160, "social hub: teams still locked", padlock)
    art["banner"] = sheet.add("Social/EL", 900, 300, "chat: the coming-soon banner (English)", banner)
    for n in range(1, LOGOS + 1):
        art["logo%d" % n] = sheet.add("Social/Avatar/Ui_social_avt_%d" % n, 100, 100, "team logo %d" % n, logo(n))
    draws = {1: face, 2: care, 3: word}
    for cate, count in STICKER_SETS.items():
        for i in range(1, count + 1):
            name = "Social/stickers/sticker_%d/sticker_%d" % (cate, i)
            art[name] = sheet.add(name, 180, 180, "sticker %d of set %d" % (i, cate), draws[cate](i))
    add_teams(sheet, art)
    catalogue["Social"] = art
