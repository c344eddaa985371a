"""Layouts of the device services' own panels (notification banner, support chat, social sign-in,
consent), for gen_popups.py. Each is a root canvas above the game, like the sandbox ad's."""
import gen_popups as g

BANNER = "Moulds/Platform/NotificationBanner"
SUPPORT = "Moulds/Platform/SupportPanel"
SOCIAL = "Moulds/Platform/SocialSignIn"
CONSENT = "Moulds/Platform/ConsentPanel"
UNLOCK_LEVEL = "Moulds/UI/Map/UIUnlockLevel"
OWN = {}


def _root(name, order, children):
    return {"name": name, "layer": 5,
            "components": [g.rect(), {"type": "Canvas", "sortingLayerName": "Loading", "sortingOrder": order},
                           {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": [1920, 1080],
                            "matchWidthOrHeight": 0.5}],
            "children": children}


def _line(name, content, size, box, pos, color=g.TEXT_DARK, align=g.MIDDLE_CENTER):
    return {"name": name, "components": [g.rect(size=box, pos=pos),
                                         {"type": "Text", "text": content, "fontSize": size, "alignment": align,
                                          "color": color, "raycastTarget": False}]}


def _panel(size, title, children):
    header = {"name": "Header", "components": [g.rect((0, 1), (1, 1), (0, 100), (0, 0), (0.5, 1)), g.image("5A6275")]}
    head = {"name": "txtTitle", "components": [g.rect((0, 1), (1, 1), (0, 100), (0, 0), (0.5, 1)),
                                               {"type": "Text", "text": title, "fontSize": 46,
                                                "alignment": g.MIDDLE_CENTER, "color": "FFFFFF",
                                                "raycastTarget": False}]}
    return {"name": "Panel", "components": [g.rect(size=size), g.image("F2F4F8")], "children": [header, head] + children}


def _shade():
    return {"name": "Shade", "components": [g.stretch(), g.image(g.BACKDROP, "C0")]}


def banner():
    """A notification shown while the game runs: a strip at the top; a tap on it opens it."""
    strip = {"name": "Panel", "components": [g.rect((0.5, 1), (0.5, 1), (1100, 170), (0, -20), (0.5, 1)),
                                             g.image("FFFFFF"), {"type": "Button", "transition": 0}],
             "children": [_line("txtTitle", "Corvenna", 38, (900, 60), (-60, 40), "35405A", 3),
                          _line("txtText", "", 32, (900, 80), (-60, -30), "5A6275", 3),
                          g.button("BtnClose", (80, 80), (-20, -20), g.GREY, "X", style="ButtonGrey",
                                   anchor=(1, 1), pivot=(1, 1))]}
    return _root("NotificationBanner", 120, [strip])


def support():
    """The support service's screen: the FAQ list or the conversation, and a close button."""
    body = _line("txtBody", "", 34, (1040, 400), (0, -20), align=0)
    return _root("SupportPanel", 112, [_shade(), _panel((1120, 720), "Customer support", [
        _line("txtKind", "", 40, (1040, 60), (0, 220)), body,
        _line("txtNote", "Test service: no real support team", 28, (1040, 50), (0, -230), g.GREY),
        g.button("BtnClose", (300, 96), (0, -295), g.GREY, "Close", style="ButtonGrey")])])


def social():
    """The social network's sign-in: the account name to sign in with, Sign in and Cancel."""
    field = {"name": "InputName", "components": [
        g.rect(size=(620, 100), pos=(0, 20)), g.image("FFFFFF"),
        {"type": "InputField", "characterLimit": 32, "textComponent": "Panel/InputName/Text",
         "placeholder": "Panel/InputName/Placeholder"}],
        "children": [_line("Text", "", 40, (580, 90), (0, 0)),
                     _line("Placeholder", "Your name", 40, (580, 90), (0, 0), "A9ADB8")]}
    return _root("SocialSignIn", 112, [_shade(), _panel((960, 560), "Sign in", [
        _line("txtNote", "Test sign-in: no real social network", 28, (900, 50), (0, 130), g.GREY),
        field, _line("txtError", "", 30, (900, 50), (0, -70), g.RED),
        g.button("BtnSignIn", (300, 100), (170, -190), g.GREEN, "Sign in"),
        g.button("BtnCancel", (300, 100), (-170, -190), g.GREY, "Cancel", style="ButtonGrey")])])


def consent():
    """The consent form: what is asked and one Agree button."""
    return _root("ConsentPanel", 114, [_shade(), _panel((1000, 600), "Your privacy", [
        _line("txtBody", "We use your data to save your progress, measure the game and show ads. "
              "Tap Agree to allow it.", 34, (900, 260), (0, 40)),
        g.button("BtnAgree", (320, 100), (0, -200), g.GREEN, "Agree")])])


def _field(name, hint, pos):
    return {"name": name, "components": [
        g.rect(size=(520, 90), pos=pos), g.image("FFFFFF"),
        {"type": "InputField", "characterLimit": 9, "textComponent": f"Panel/{name}/Text",
         "placeholder": f"Panel/{name}/Placeholder"}],
        "children": [_line("Text", "", 38, (480, 80), (0, 0)), _line("Placeholder", hint, 38, (480, 80), (0, 0), "A9ADB8")]}


def unlock_level():
    """The QA panel's level jump: the level and map fields, why a jump was refused, Unlock and Close."""
    root = _root("UIUnlockLevel", 116, [_shade(), _panel((900, 620), "Unlock level", [
        _field("txtLevel", "Level", (0, 130)), _field("txtMap", "Map (0: level only)", (0, 20)),
        _line("txtError", "", 30, (840, 50), (0, -70), g.RED),
        g.button("BtnUnlock", (300, 100), (170, -200), g.GREEN, "Unlock"),
        g.button("BtnClose", (300, 100), (-170, -200), g.GREY, "Close", style="ButtonGrey")])])
    root["components"].append({"type": "UIUnlockLevel", "txtLevel": "Panel/txtLevel", "txtMap": "Panel/txtMap",
                               "txtError": "Panel/txtError", "btnUnlock": "Panel/BtnUnlock",
                               "btnClose": "Panel/BtnClose"})
    return root


def templates():
    return {BANNER: banner(), SUPPORT: support(), SOCIAL: social(), CONSENT: consent(), UNLOCK_LEVEL: unlock_level()}
