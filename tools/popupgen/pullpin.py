"""Templates of the pull-pin screens: the scene's HUD (home button, the picture that flies to the order
bubble), the win popup (title, coin and gem badges, the plain claim or the multiplier bar with its
needle, the watch-ad button), the lose popup (free retry, skip) and the restart popup shown while play
is paused. None of the three popups closes on a tap outside: each ends in its own buttons.

Registered by gen_popups.py through AREAS; the building blocks are gen_popups' own."""
import importlib

ART = "Sprites/MiniGamePullPin/"
REWARDS = "Sprites/LevelEnd/"
BONUS = [1.5, 2.0, 3.0, 2.0, 1.5]


def _g():
    return importlib.import_module("gen_popups")


def _txt(name, content, size, box, pos, color=None, active=True):
    g = _g()
    node = {"name": name, "components": [g.rect(size=box, pos=pos), {
        "type": "Text", "text": content, "fontSize": size, "alignment": g.MIDDLE_CENTER,
        "color": color or g.TEXT_DARK, "raycastTarget": False}]}
    if not active:
        node["active"] = False
    return node


def _fields(extra):
    # No btnOutside: a tap beside these popups must not leave play paused or without a way on.
    return {"btnClose": "Root/BtnClose", "root": "Root", "m_PoolUI": False} | extra


def _title(picture, text):
    g = _g()
    return [{"name": "imgHeader", "components": [g.rect(size=(620, 150), pos=(0, 0)),
                                                 g.image("FFFFFF", sprite=ART + picture, raycast=False)]},
            {"name": "txtHeader", "active": False,
             "components": [g.rect(size=(620, 120))] + g.text(text, 60, outline="10329D", style="HeaderBlue")[1:]}]


def _group(name, pos, children, clips=(), active=False, size=(900, 200)):
    g = _g()
    comps = [g.rect(size=size, pos=pos)]
    if clips:
        comps.append({"type": "ClipAnimation", "playAutomatically": False, "clock": "Real", "clips": [
            {"name": c, "length": 0.3, "wrap": "Once",
             "tracks": [{"path": "", "property": "scale", "keys": [[0, [0.6, 0.6, 1]], [0.3, [1, 1, 1]]]}]}
            for c in clips]})
    node = {"name": name, "components": comps, "children": children}
    if not active:
        node["active"] = False
    return node


def _badge(name, icon, amount_name, x):
    g = _g()
    return {"name": name, "active": False, "components": [g.rect(size=(220, 220), pos=(x, 0)),
                                                          g.image("FFFFFF", sprite=ART + "badge", raycast=False)],
            "children": [{"name": "Icon", "components": [g.rect(size=(120, 120), pos=(0, 30)),
                                                         g.image("FFFFFF", sprite=REWARDS + icon, raycast=False)]},
                         _txt(amount_name, "0", 48, (200, 60), (0, -60))]}


def _bar():
    g = _g()
    cells = []
    width = 150
    for i, number in enumerate(BONUS):
        x = (i - 2) * width
        cells.append({"name": "Cell%d" % i, "tag": "Player", "components": [
            g.rect(size=(width - 6, 90), pos=(x, 0)),
            g.image("F6CF4A" if number >= 3 else ("F39A3C" if number >= 2 else "9CCF4C"), raycast=False),
            {"type": "ItemLuckyMini", "id": i, "reward": number, "txtNumber": "Root/G5/Bar/Cell%d/txtNumber" % i}],
            "children": [_txt("txtNumber", "x%g" % number, 40, (width - 6, 80), (0, 0), color="FFFFFF")]})
    sweep = [[0, [-2.5 * width + 10, 0, 0]], [1, [2.5 * width - 10, 0, 0]]]
    needle = {"name": "Needle", "components": [
        g.rect(size=(40, 110), pos=(-2.5 * width + 10, 0)),
        g.image("FFFFFF", sprite=REWARDS + "lucky_pointer", raycast=False),
        {"type": "ClipAnimation", "clock": "Real", "clips": [
            {"name": "Sweep", "length": 1, "wrap": "PingPong", "tracks": [
                {"path": "", "property": "position", "keys": sweep}]}], "clip": "Sweep"},
        {"type": "MoveLuckyMini", "_ani": "Root/G5/Bar/Needle"}]}
    bar = {"name": "Bar", "components": [g.rect(size=(5 * width, 100), pos=(0, 60))], "children": cells + [needle]}
    amounts = {"name": "Amounts", "components": [g.rect(size=(700, 60), pos=(0, -30))], "children": [
        _txt("txtCoinAds", "0", 40, (300, 60), (-150, 0), color="A8714A"),
        _txt("txtGemAds", "0", 40, (300, 60), (150, 0), color="34508F")]}
    claim = g.button("btnClaim2", (300, 100), (-170, -130), g.GREEN, "Claim")
    watch = g.button("btnWatchAds", (300, 100), (170, -130), g.BLUE, "Watch ad", style="ButtonBlue", active=False)
    return _group("G5", (0, -300), [bar, amounts, claim, watch], size=(900, 360))


def win_popup():
    g = _g()
    P = "Root"
    groups = [
        _group("G0", (0, 0), [{"name": "Rays", "components": [g.rect(size=(900, 900)),
                                                              g.image("FFFFFF", sprite=ART + "rays", raycast=False)]}],
               size=(900, 900)),
        _group("G1", (0, 330), _title("title_win", "Well done!"), ("AniG2MinigameAbT0", "AniG2MinigameAbT1")),
        _group("G2", (0, 60), [_badge("Coin", "coin", "txtCoin", -130), _badge("Gem", "gem", "txtGem", 130),
                               {"name": "EfCoin", "active": False, "components": [
                                   g.rect(size=(260, 260), pos=(-130, 0)),
                                   g.image("FFFFFF", "80", sprite=ART + "burst_good", raycast=False)]},
                               {"name": "EfGem", "active": False, "components": [
                                   g.rect(size=(260, 260), pos=(130, 0)),
                                   g.image("FFFFFF", "80", sprite=ART + "burst_good", raycast=False)]}],
               ("AniG1MinigameAbT0", "AniG1MinigameAbT1"), size=(600, 260)),
        _group("G3", (0, -130), [_txt("txtContent", "The patient got the medicine!", 40, (800, 60), (0, 0))]),
        _group("G4", (0, -260), [g.button("btnClaim", (320, 110), (0, 0), g.GREEN, "Claim")]),
        _bar(),
    ]
    root = {"name": P, "components": [g.rect(size=(1000, 980)), g.image(g.PANEL)], "children": groups}
    comp = {"type": "UIGameWinPullPin"} | _fields({
        "btnClose": "", "btnClaim": P + "/G4/btnClaim", "btnClaim2": P + "/G5/btnClaim2",
        "btnWatchAds": P + "/G5/btnWatchAds", "imgHeader": P + "/G1/imgHeader", "lstText": [ART + "title_win"],
        "txtHeader": P + "/G1/txtHeader", "txtCoin": P + "/G2/Coin/txtCoin", "txtGem": P + "/G2/Gem/txtGem",
        "txtContent": P + "/G3/txtContent", "txtCoinAds": P + "/G5/Amounts/txtCoinAds",
        "txtGemAds": P + "/G5/Amounts/txtGemAds", "imgCoin": P + "/G2/Coin/Icon", "imggem": P + "/G2/Gem/Icon",
        "Groupobj": [P + "/G%d" % i for i in range(6)], "Items": [P + "/G2/Coin", P + "/G2/Gem"],
        "GrEfReward": [P + "/G2/EfCoin", P + "/G2/EfGem"], "ObiSetxWatchAds": P + "/G5/Bar/Needle"})
    del comp["btnClose"]
    return g.popup("UIGWMiniGamePullPin", comp, [root])


def lose_popup():
    g = _g()
    P = "Root"
    root = {"name": P, "components": [g.rect(size=(900, 640)), g.image(g.PANEL)], "children": [
        {"name": "Header", "components": [g.rect(size=(620, 150), pos=(0, 250))], "children": _title("title_lose", "Oh no!")},
        {"name": "Sad", "components": [g.rect(size=(160, 160), pos=(0, 70)),
                                       g.image("FFFFFF", sprite=ART + "germ_green", raycast=False)]},
        _txt("txtContent", "The medicine did not arrive. Try again for free!", 38, (820, 100), (0, -70)),
        g.button("btnSkip", (300, 110), (-170, -210), g.GREY, "Skip", style="ButtonGrey"),
        g.button("btnRetry", (300, 110), (170, -210), g.GREEN, "Retry")]}
    comp = {"type": "UIGameLosePullPin", "root": P, "m_PoolUI": False, "btnRetry": P + "/btnRetry",
            "btnSkip": P + "/btnSkip", "imgHeader": P + "/Header/imgHeader", "lstText": [ART + "title_lose"],
            "txtHeader": P + "/Header/txtHeader"}
    return g.popup("UIGLMiniGamePullPin", comp, [root])


def restart_popup():
    g = _g()
    P = "Root"
    root = g.panel([_txt("txtContent", "Leave the puzzle? Your progress in it is lost.", 40, (820, 120), (0, 40)),
                    g.button("btnCancel", (300, 110), (-170, -170), g.RED, "Leave", style="ButtonRed"),
                    g.button("btnRetry", (300, 110), (170, -170), g.GREEN, "Continue")],
                   size=(900, 560), title="Paused")
    comp = {"type": "UIPullPinRestart"} | _fields({"btnCancel": P + "/btnCancel", "btnRetry": P + "/btnRetry"})
    return g.popup("UIRestartGameplayMiniGame", comp, [root])


def hud():
    g = _g()
    home = {"name": "btnHome", "components": [
        g.rect((0, 1), (0, 1), (120, 120), (30, -30), (0, 1)), g.image("FFFFFF", sprite=ART + "home"),
        {"type": "Button", "transition": 2, "pressedScale": 0.92}]}
    item = {"name": "objitem", "active": False, "components": [
        g.rect(size=(80, 72)), g.image("FFFFFF", sprite=ART + "medkit", raycast=False)]}
    return g.screen("UIGameplayMiniGame", [{"type": "UIPullPinGamePlay", "btnHome": "btnHome", "objitem": "objitem"}],
                    [home, item])


OWN = {"UIGameWinMiniGamePullPin": win_popup, "UIGameLoseMiniGamePullPin": lose_popup,
       "UIRestartGameplayMiniGame": restart_popup}


def templates():
    return {_g().constants()["UIGameplayMiniGame"]: hud()}
