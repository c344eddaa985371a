"""Templates of the pause popup (with its booster panel) and of the restart and quit confirmations.

Registered by gen_popups.py through AREAS; the building blocks are gen_popups' own."""
import importlib

ART = "Sprites/Pause/"
HUD = "Sprites/HUD/"
BOOSTS = ("Rocket", "DoctorSkill", "DoubleRevenue", "SuperMachine")


def _g():
    return importlib.import_module("gen_popups")


def _txt(name, content, size, box, pos, color=None, outline=None):
    g = _g()
    comps = [g.rect(size=box, pos=pos), {"type": "Text", "text": content, "fontSize": size,
                                         "alignment": g.MIDDLE_CENTER, "color": color or g.TEXT_DARK,
                                         "raycastTarget": False}]
    if outline:
        comps.append({"type": "Outline", "effectColor": outline, "effectDistance": [1.5, -1.5]})
    return {"name": name, "components": comps}


def _icon_button(name, sprite, pos, size=(120, 120), children=()):
    g = _g()
    return {"name": name, "components": [g.rect(size=size, pos=pos), g.image("FFFFFF", sprite=sprite),
                                         {"type": "Button", "transition": 2, "pressedScale": 0.92}],
            "children": list(children)}


def _header(title_name, title):
    g = _g()
    return {"name": "Header", "components": [g.rect((0, 1), (1, 1), (0, 120), (0, 0), (0.5, 1)), g.image(g.HEADER)],
            "children": [g.label(title_name, title, 56, outline="10329D", style="HeaderBlue")]}


def _show_clip(events=()):
    """The popup's show animation: the panel grows in; `events` are (time, function) clip events."""
    return {"type": "ClipAnimation", "playAutomatically": False, "clips": [
        {"name": "aniShowPopup", "length": 0.3, "wrap": "Once",
         "events": [{"time": t, "function": f} for t, f in events],
         "tracks": [{"path": "Root", "property": "scale", "keys": [[0, [0.85, 0.85, 1]], [0.3, [1, 1, 1]]]}]}]}


# --- the booster panel ---

def _slot(i, name, step=170, size=150):
    g = _g()
    at = (-3 * step // 2 + step * i, 0)
    quantity = _txt("txtQuantity", "x0", 30, (110, 44), (40, -52), color="FFFFFF", outline="000000C0")
    return {"name": "btnBoost" + name,
            "components": [g.rect(size=(size, size), pos=at), g.image("FFFFFF", sprite=ART + "slot_idle"),
                           {"type": "Button", "transition": 2, "pressedScale": 0.92}],
            "children": [
                g.hud_image("Icon", (104, 104), (0, 6), HUD + "boost_" + name),
                {"name": "Unlock", "components": [g.stretch()], "children": [
                    {"name": "Quantity", "components": [g.stretch()], "children": [quantity]},
                    g.hud_image("Plus", (44, 44), (52, -52), ART + "plus", active=False)]},
                g.hud_image("Lock", (52, 56), (0, 0), ART + "lock", active=False),
                g.hud_image("Check", (48, 48), (52, 52), ART + "check", active=False),
                g.hud_image("Infinity", (64, 40), (40, -54), ART + "infinity", active=False,
                            children=[_txt("txtTime", "", 22, (160, 30), (0, -34), color="FFFFFF",
                                           outline="000000C0")])]}


def _boosters(at, pos=(0, 70), step=170, size=150):
    """The booster panel at the template path `at`; the level popup lays it out tighter."""
    g = _g()
    bubble = {"name": "BubbleBoost", "active": False,
              "components": [g.rect(size=(360, 90), pos=(0, 105)), g.image("FFFFFF"),
                             {"type": "ClipAnimation", "playAutomatically": False, "clips": [
                                 {"name": "showBubbleinfor", "length": 0.2, "wrap": "Once", "tracks": [
                                     {"path": "", "property": "scale", "keys": [[0, [0.6, 0.6, 1]], [0.2, [1, 1, 1]]]}]}]}],
              "children": [_txt("txtcontentBoost", "", 28, (340, 80), (0, 0))]}
    slots = [_slot(i, n, step, size) for i, n in enumerate(BOOSTS)]

    def each(child):
        return [f"{at}/btnBoost{n}/{child}" for n in BOOSTS]

    panel = {"type": "ManageBoostLevel",
             "btnBoostRocket": f"{at}/btnBoostRocket", "btnBoostDoctorSkill": f"{at}/btnBoostDoctorSkill",
             "btnBoostDoubleRevenue": f"{at}/btnBoostDoubleRevenue",
             "btnBoostSuperMachine": f"{at}/btnBoostSuperMachine",
             "lstobjBoostUnlock": each("Unlock"), "lstobjBoostLock": each("Lock"), "lstcheck": each("Check"),
             "lstPlusBoost": each("Unlock/Plus"), "lstQuantity": each("Unlock/Quantity"),
             "lstInfinity": each("Infinity"), "lstTxtBoost": each("Unlock/Quantity/txtQuantity"),
             "lstTxtTimeBoost": each("Infinity/txtTime"), "lstBgBoost": [f"{at}/btnBoost{n}" for n in BOOSTS],
             "bgBoostActive": ART + "slot_active", "bgBoostDeactive": ART + "slot_idle",
             "BubbleBoost": f"{at}/BubbleBoost", "txtcontentBoost": f"{at}/BubbleBoost/txtcontentBoost"}
    return {"name": "Boosters", "components": [g.rect(size=(4 * step + 20, size + 10), pos=pos), panel],
            "children": slots + [bubble]}


# --- the pause popup ---

def game_pause():
    g = _g()
    P = "Root"
    B = f"{P}/GroupButton"
    badge = g.hud_image("objMessage", (34, 34), (44, 44), None, g.RED, active=False)
    column = {"name": "GroupButton", "components": [g.rect(size=(1000, 820), pos=(0, 0))], "children": [
        _icon_button("btnMusic", ART + "music_on", (-330, -130)),
        _icon_button("btnSound", ART + "sound_on", (-165, -130)),
        _icon_button("btnHelp", ART + "help", (0, -130), children=[badge]),
        _icon_button("btnRestart", ART + "restart", (165, -130)),
        _icon_button("btnQuit", ART + "quit", (330, -130))]}
    play = _icon_button("btnPlay", ART + "btn_play", (0, -300), size=(380, 130),
                        children=[g.label("txtPlay", "Play", 48, outline="1E6B33", style="ButtonGreen")])
    play["children"][0]["components"][0]["anchoredPosition"] = [40, 0]
    root = {"name": P, "components": [g.rect(size=(1000, 820)), g.image(g.PANEL)], "children": [
        _header("txtHospitalName", "Hospital"),
        _txt("txtLevel", "", 44, (900, 70), (0, 240)),
        _txt("txtBoosters", "Boosters", 32, (600, 44), (0, 175), color=g.GREY),
        _boosters(f"{P}/Boosters"), column, play, g.close_button()]}
    comp = {"type": "GamePauseController"} | g.popup_fields({
        "btnPlay": f"{P}/btnPlay", "btnMusic": f"{B}/btnMusic", "btnSound": f"{B}/btnSound",
        "btnRestart": f"{B}/btnRestart", "btnQuit": f"{B}/btnQuit", "btnHelp": f"{B}/btnHelp",
        "imgMusic": f"{B}/btnMusic", "imgSound": f"{B}/btnSound",
        "sprMusicOn": ART + "music_on", "sprMusicOff": ART + "music_off",
        "sprSoundOn": ART + "sound_on", "sprSoundOff": ART + "sound_off",
        "txtHospitalName": f"{P}/Header/txtHospitalName", "txtLevel": f"{P}/txtLevel",
        "objMessage": f"{B}/btnHelp/objMessage", "groupButton": B, "manageBoost": f"{P}/Boosters"})
    return g.popup("UIGamePause", comp, [root], extra_components=[_show_clip([(0, "PlayAnimShowButton")])])


# --- the confirmations ---

def _heart():
    g = _g()
    return {"name": "animHeart", "active": False,
            "components": [g.rect(size=(260, 240)), {"type": "SkeletonGraphic", "skeletonData": "Figures/BrokenHeart",
                                                    "raycastTarget": False}]}


def _confirm(name, cls, question, ok_name, ok_caption, extra=None):
    g = _g()
    P = "Root"
    root = {"name": P, "components": [g.rect(size=(900, 560)), g.image(g.PANEL)], "children": [
        _header("txtTitle", ok_caption),
        _txt("txtContent", question, 40, (800, 200), (0, 40)),
        g.button("btnCancel", (300, 110), (-180, -170), g.RED, "Cancel", style="ButtonRed"),
        g.button(ok_name, (300, 110), (180, -170), g.GREEN, ok_caption)]}
    comp = {"type": cls, "btnOutside": "BtnOutside", "root": P, "m_PoolUI": False,
            "btnCancel": f"{P}/btnCancel", ok_name: f"{P}/{ok_name}", "animHeart": "animHeart"} | (extra or {})
    return g.popup(name, comp, [root, _heart()], extra_components=[_show_clip()])


def restart_gameplay():
    return _confirm("UIRestartGameplay", "RestartGameplayController",
                    "Restart this level? You will lose a life.", "btnRetry", "Restart")


def quit_gameplay():
    return _confirm("UIQuitGameplay", "QuitGameplayController", "", "btnQuit", "Quit",
                    {"txtContent": "Root/txtContent"})


OWN = {"UIRestartGameplay": restart_gameplay, "UIQuitGameplay": quit_gameplay}


def templates():
    return {importlib.import_module("gen_popups").constants()["UIGamePause"]: game_pause()}
