"""Layouts of the account screens: the choice between this device's save and the server's, for
gen_popups.py."""
from gen_popups import BLUE, GREEN, TEXT_DARK, rect, image, label, button, panel, popup, popup_fields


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


OWN = {}


def templates():
    return {"Moulds/UI/Social/UIConfirmLogin": confirm_login()}
