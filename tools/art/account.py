"""Art of the account dialogs: the wide button in its held (grey) and armed (red) looks."""

BASE = "Sprites/Account/"


def wide_button(c):
    def d(s):
        s.rect(4, 4, 352, 112, c, r=28)
        s.rect(14, 10, 332, 40, "#ffffff", r=18, stroke=None, opacity=0.25)
    return d


def add(sheet, catalogue):
    catalogue["AccountDialogs"] = {
        "grey": sheet.add(BASE + "btn_grey", 360, 120, "account dialogs: a button still held", wide_button("#a9adb8")),
        "red": sheet.add(BASE + "btn_red", 360, 120, "account dialogs: a button that deletes", wide_button("#e4574f")),
    }
