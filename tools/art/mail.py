"""Art of the mailbox: the kind icons of the rows (plain, important, gift, forced progress), the read
marks, the row's background and its selection arrow."""
from artlib import dark, light

BASE = "Sprites/Mail/"


def envelope(c, badge=None):
    def d(s):
        s.rect(6, 20, 108, 76, c, r=10, stroke=dark(c, 0.35), width=4)
        s.path("M8 24 L60 64 L112 24", None, stroke=dark(c, 0.35), width=4)
        s.path("M10 92 L46 56 M110 92 L74 56", None, stroke=dark(c, 0.25), width=3)
        if badge == "important":
            s.circle(96, 22, 18, "#e4574f", stroke=dark("#e4574f", 0.35), width=3)
            s.text(96, 32, "!", 28, fill="#ffffff")
        elif badge == "gift":
            s.rect(78, 4, 36, 32, "#f5b82e", r=4, stroke=dark("#f5b82e", 0.35), width=3)
            s.rect(93, 4, 6, 32, "#e4574f", stroke=None)
        elif badge == "force":
            s.circle(96, 22, 18, "#7a5bd6", stroke=dark("#7a5bd6", 0.35), width=3)
            s.path("M88 24 L96 12 L104 24 M96 13 V34", None, stroke="#ffffff", width=4)
    return d


def unread(s):
    s.circle(30, 30, 24, "#e4574f", stroke=dark("#e4574f", 0.35), width=3)
    s.circle(30, 30, 10, light("#e4574f", 0.45), stroke=None)


def read(s):
    s.circle(30, 30, 24, "#2eaa4a", stroke=dark("#2eaa4a", 0.35), width=3)
    s.path("M18 31 L27 40 L43 21", None, stroke="#ffffff", width=6)


def row(s):
    s.rect(3, 3, 474, 124, "#ffffff", r=18, stroke="#c9d3e3", width=3)


def arrow(s):
    s.path("M6 6 L34 30 L6 54 Z", "#f5b82e", stroke=dark("#f5b82e", 0.35), width=3)


def add(sheet, catalogue):
    art = {}
    for name, c, badge in [("mail_normal", "#5b8fe0", None), ("mail_important", "#f08a3c", "important"),
                           ("mail_gift", "#2eaa4a", "gift"), ("mail_forceset", "#3a6fd5", "force")]:
        art[name] = sheet.add(BASE + name, 120, 100, "mailbox: a row's kind icon, " + name[5:], envelope(c, badge))
    art["mark_unread"] = sheet.add(BASE + "mark_unread", 60, 60, "mailbox: an unread mail", unread)
    art["mark_read"] = sheet.add(BASE + "mark_read", 60, 60, "mailbox: a read mail", read)
    art["row"] = sheet.add(BASE + "row", 480, 130, "mailbox: a row's background", row)
    art["arrow"] = sheet.add(BASE + "arrow", 40, 60, "mailbox: the selected row's arrow", arrow)
    catalogue["Mail"] = art
