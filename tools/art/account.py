"""Art of the account dialogs: the wide button in its held (grey) and armed (red) looks, and the notice's
support button (a chat bubble asking a question)."""

BASE = "Sprites/Account/"


def wide_button(c):
    def d(s):
        s.rect(4, 4, 352, 112, c, r=28)
        s.rect(14, 10, 332, 40, "#ffffff", r=18, stroke=None, opacity=0.25)
    return d


def help_button(s):
    s.rect(4, 4, 88, 88, "#3a7bd5", r=24)
    s.rect(12, 10, 72, 26, "#ffffff", r=12, stroke=None, opacity=0.25)
    s.path("M24 26 h48 a8 8 0 0 1 8 8 v26 a8 8 0 0 1 -8 8 h-24 l-12 12 v-12 h-12 a8 8 0 0 1 -8 -8 v-26 "
           "a8 8 0 0 1 8 -8 Z", "#ffffff")
    s.text(48, 58, "?", 30, fill="#3a7bd5")


def add(sheet, catalogue):
    catalogue["AccountDialogs"] = {
        "grey": sheet.add(BASE + "btn_grey", 360, 120, "account dialogs: a button still held", wide_button("#a9adb8")),
        "red": sheet.add(BASE + "btn_red", 360, 120, "account dialogs: a button that deletes", wide_button("#e4574f")),
        "help": sheet.add(BASE + "btn_help", 96, 96, "notice: the button that opens the support chat", help_button),
    }
