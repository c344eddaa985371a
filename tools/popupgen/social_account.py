"""Layouts of the account screens: the choice between this device's save and the server's, and the
account's deletion and logout dialogs, for gen_popups.py."""
from gen_popups import BLUE, GREEN, RED, TEXT_DARK, rect, image, label, button, panel, popup, popup_fields


def _text(name, content, size, box, pos, color=TEXT_DARK):
    return {"name": name, "components": [rect(size=box, pos=pos), {"type": "Text", "text": content, "fontSize": size,
                                                                    "alignment": 4, "color": color,
                                                                    "raycastTarget": False}]}


def _card(side, title, x, color, caption):
    rows = [_text("txtTitle", title, 40, (460, 60), (0, 230))]
    for n, field in enumerate(["Map", "Level", "Gem", "Coin", "Time", "Device"]):
        rows.append(_text("txt%s%s" % (field, side), "", 32, (440, 50), (0, 150 - 60 * n)))
    rows.append(button("btnConfirm" + side, (320, 100), (0, -260), color, "Choose"))
    return {"name": "Card" + side, "components": [rect(size=(500, 620), pos=(x, -30)), image("FFFFFF")],
            "children": rows}


def confirm_login():
    fields = {}
    for side in ("Server", "Local"):
        for field in ["Map", "Level", "Gem", "Coin", "Time", "Device"]:
            fields["txt%s%s" % (field, side)] = "Root/Card%s/txt%s%s" % (side, field, side)
        fields["btnConfirm" + side] = "Root/Card%s/btnConfirm%s" % (side, side)
    comp = {"type": "ConfirmLogin"} | popup_fields(fields)
    root = panel([_card("Server", "Saved on the server", -270, BLUE, "Choose"),
                  _card("Local", "On this device", 270, GREEN, "Choose")], size=(1160, 820), title="Choose your save")
    return popup("UIConfirmLogin", comp, [root])


def templates():
    return {"Moulds/UI/Social/UIConfirmLogin": confirm_login()}


# --- the account's deletion and logout dialogs ---

ACCOUNT_ART = "Sprites/Account/"


def _sprite_button(name, pos, sprite, caption, style, caption_name="Text", size=(360, 120)):
    node = button(name, size, pos, "FFFFFF", caption, caption_name, style=style)
    node["components"][1] = image("FFFFFF", sprite=ACCOUNT_ART + sprite)
    return node


def _note(name, content, pos, box=(980, 120), size=36):
    return _text(name, content, size, box, pos)


def account_progress():
    rows = [_note("txtIntro", "Deleting your account erases this progress for good:", (0, 210))]
    for n, (field, caption) in enumerate([("Map", "Hospital"), ("Level", "Level"), ("Gem", "Gems"),
                                          ("Coin", "Coins")]):
        y = 120 - 62 * n
        rows.append(_text("txt%sCaption" % field, caption, 34, (300, 56), (-200, y), color="6A7388"))
        rows.append(_text("txt%sLocal" % field, "", 36, (420, 56), (170, y)))
    confirm = _sprite_button("BtnConfirm", (210, -250), "btn_grey", "Confirm (10s)", "ButtonGrey", "txtConfirm")
    cancel = button("BtnCancel", (360, 120), (-210, -250), GREEN, "Cancel")
    fields = {"btnConfirm": "Root/BtnConfirm", "btnCancel": "Root/BtnCancel",
              "txtConfirm": "Root/BtnConfirm/txtConfirm", "txtBtnConfirm": "Root/BtnConfirm/txtConfirm",
              "sprbtnGrey": ACCOUNT_ART + "btn_grey", "sprbtnRed": ACCOUNT_ART + "btn_red", "time": 10}
    for field in ("Map", "Level", "Gem", "Coin"):
        fields["txt%sLocal" % field] = "Root/txt%sLocal" % field
    comp = {"type": "UIAccountProgress"} | popup_fields(fields)
    root = panel(rows + [confirm, cancel], size=(1100, 720), title="Delete account")
    return popup("UIAccountProgress", comp, [root])


def confirm_delete():
    field = {"name": "InputYes", "components": [
        rect(size=(620, 110), pos=(0, 20)), image("FFFFFF"),
        {"type": "InputField", "characterLimit": 24, "textComponent": "Root/InputYes/Text",
         "placeholder": "Root/InputYes/Placeholder"}],
        "children": [_text("Text", "", 44, (580, 100), (0, 0)),
                     _text("Placeholder", "Type Confirm", 40, (580, 100), (0, 0), color="A9ADB8")]}
    frame = {"name": "InputFrame", "components": [rect(size=(636, 126), pos=(0, 20)), image("8A94A6")]}
    delete = _sprite_button("BtnDelete", (210, -220), "btn_grey", "Delete", "ButtonGrey", "txtDelete")
    cancel = button("BtnCancel", (360, 120), (-210, -220), GREEN, "Cancel")
    comp = {"type": "UIConfirmDeleteData"} | popup_fields({
        "btnDelete": "Root/BtnDelete", "btnCancel": "Root/BtnCancel", "enterYes": "Root/InputYes",
        "txtEnterYes": "Root/InputYes/Text", "txtBtnDelete": "Root/BtnDelete/txtDelete",
        "sprbtnGrey": ACCOUNT_ART + "btn_grey", "sprbtnRed": ACCOUNT_ART + "btn_red"})
    root = panel([_note("txtContent", "Type the word Confirm to delete your account and all its progress.",
                        (0, 170)), frame, field, delete, cancel], size=(1100, 660), title="Delete account")
    return popup("UIConfirmDelete", comp, [root])


def account_deleted():
    fields = popup_fields({"btnQuit": "Root/BtnQuit", "btnNewGame": "Root/BtnNewGame"})
    del fields["btnClose"]
    comp = {"type": "UIAccountDeleted"} | fields
    root = panel([_note("txtContent", "Your account and its progress were deleted.", (0, 90)),
                  button("BtnNewGame", (360, 120), (-210, -150), GREEN, "New game"),
                  button("BtnQuit", (360, 120), (210, -150), RED, "Quit", style="ButtonRed")],
                 size=(1000, 560), title="Account deleted")
    root["children"] = [c for c in root["children"] if c["name"] != "BtnClose"]
    return popup("UIAccountDeleted", comp, [root])


def warning_logout():
    comp = {"type": "WarningLogoutFBController"} | popup_fields({"btnOK": "Root/BtnOK", "btnCancle": "Root/BtnCancle"})
    root = panel([_note("txtContent", "Logging out erases the progress on this device and starts a new game. "
                                      "Your account keeps the progress it saved.", (0, 80), box=(900, 200)),
                  button("BtnOK", (320, 110), (180, -170), RED, "Log out", style="ButtonRed"),
                  button("BtnCancle", (320, 110), (-180, -170), GREEN, "Cancel")],
                 size=(1000, 580), title="Log out")
    return popup("UIWarningLogOut", comp, [root])


OWN = {"UIAccountProgress": account_progress, "UIConfirmDelete": confirm_delete,
       "UIAccountDeleted": account_deleted, "UIWarningFB": warning_logout}
