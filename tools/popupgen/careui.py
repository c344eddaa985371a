"""Templates of the care-scene screens: the care-scene list (a scrolling row of cards with their lock,
rewards, progress, completed mark, the note asking for the level before, and the find-keys panel) and
the minigame win screen (banner with the header picture by language or a text header, the nurse, the
reward cells, fireworks, Continue and its hint hand).

Registered by gen_popups.py through AREAS; the building blocks are gen_popups' own."""
import importlib

ART = "Sprites/MiniGameCare/"
PULLPIN = "Sprites/MiniGamePullPin/"
REWARDS = "Sprites/LevelEnd/"
CARD_W, CARD_H = 340, 560
CARD = "Root/Templates/Card/"
LANGUAGES = ("en", "ja", "ko", "de", "zh")


def _g():
    return importlib.import_module("gen_popups")


def _node(name, comps, children=(), active=True):
    n = {"name": name, "components": comps}
    if children:
        n["children"] = list(children)
    if not active:
        n["active"] = False
    return n


def _txt(name, content, size, box, pos, color=None, active=True, outline=None):
    g = _g()
    comps = [g.rect(size=box, pos=pos), {"type": "Text", "text": content, "fontSize": size,
                                         "alignment": g.MIDDLE_CENTER, "color": color or g.TEXT_DARK,
                                         "raycastTarget": False}]
    if outline:
        comps.append({"type": "Outline", "effectColor": outline, "effectDistance": [1.5, -1.5]})
    return _node(name, comps, active=active)


def _pic(name, sprite, size, pos, active=True, raycast=False, more=()):
    g = _g()
    return _node(name, [g.rect(size=size, pos=pos), g.image("FFFFFF", sprite=sprite, raycast=raycast)] + list(more),
                 active=active)


def _particles(name, pos, count=40, speed=420, life=1.2):
    g = _g()
    return _node(name, [g.rect(size=(10, 10), pos=pos),
                        {"type": "ParticleSystem", "duration": 0.5, "loop": False, "playOnAwake": False,
                         "startLifetime": life, "startSpeed": speed, "startSize": 36, "gravityModifier": 40,
                         "maxParticles": count, "rateOverTime": count * 2, "spreadAngle": 360,
                         "sprite": ART + "sparkle"}])


def card():
    g = _g()
    panel = _node("FindKeys", [g.rect(size=(CARD_W - 20, 320), pos=(0, -40))], [
        _node("Body", [g.rect(size=(CARD_W - 20, 320)), g.image(g.PANEL)], [
            _txt("txtContent", "", 30, (CARD_W - 60, 120), (0, 60)),
            g.button("btnFindKey", (240, 90), (0, -60), g.GREEN, "Play"),
            g.button("btnClose", (70, 70), (-10, -10), g.RED, "X", style="ButtonRed", anchor=(1, 1), pivot=(1, 1))])],
        active=False)
    C = CARD  # references are paths from the popup's root
    panel["components"].append({"type": "FinkeyMinigame", "root": C + "FindKeys/Body",
                                "btnFindKey": C + "FindKeys/Body/btnFindKey", "btnClose": C + "FindKeys/Body/btnClose"})
    children = [
        _pic("Picture", ART + "card_lock", (300, 200), (0, 150)),
        _txt("txtLevel", "Level", 38, (300, 60), (0, 10), outline="FFFFFF"),
        _node("Reward", [g.rect(size=(300, 70), pos=(0, -55))], [
            _pic("Gem", REWARDS + "gem", (56, 56), (-110, 0)), _txt("txtReward1", "0", 34, (90, 60), (-50, 0)),
            _pic("Coin", REWARDS + "coin", (56, 56), (30, 0)), _txt("txtReward2", "0", 34, (110, 60), (105, 0))]),
        _node("Progress", [g.rect(size=(300, 50), pos=(0, -120))], [
            _node("Back", [g.rect(size=(300, 40)), g.image("D9DCE3", sprite=ART + "bar_fill", raycast=False)]),
            _node("Fill", [g.rect(size=(300, 40)),
                           g.image("FFFFFF", sprite=ART + "bar_fill", raycast=False) | {
                               "imageType": 3, "fillMethod": 0, "fillAmount": 0, "color": "7E2CC8"}]),
            _txt("txtProcess", "0%", 30, (300, 50), (0, 0), color="FFFFFF", outline="7E2CC8")]),
        _txt("txtCompleate", "Completed", 34, (300, 44), (0, -168), color="009500", active=False),
        _txt("txtPlayPrevious", "Play the level before first", 28, (300, 80), (0, -225), active=False),
        g.button("btnPlay", (240, 76), (0, -232), g.GREEN, "Play"),
        _node("Lock", [g.stretch(), g.image("000000", "50", raycast=False)],
              [_pic("Padlock", ART + "padlock", (120, 140), (0, 150))], active=False),
        _txt("txtbtnUnlock", "", 30, (300, 90), (0, -210), color="FFFFFF", active=False, outline="35405A"),
        _node("BtnLock", [g.stretch(), g.image("FFFFFF", "00"), {"type": "Button", "transition": 0}]),
        panel,
    ]
    fields = {"txtLevel": "txtLevel", "txtReward1": "Reward/txtReward1", "txtReward2": "Reward/txtReward2",
              "content": "txtbtnUnlock", "txtbtnUnlock": "txtbtnUnlock", "txtContent": "FindKeys/Body/txtContent",
              "txtProcess": "Progress/txtProcess", "txtCompleate": "txtCompleate", "imgKhung": "",
              "imglock": "Picture", "imgprocess": "Progress/Fill", "objLock": "Lock", "ProcessBar": "Progress",
              "objReward": "Reward", "txtPlayPrevious": "txtPlayPrevious", "popupFinKey": "FindKeys",
              "btnPlay": "btnPlay", "btnlock": "BtnLock"}
    comp = {"type": "ItemMiniGameLevel", "imgBoder": [ART + "card_open", ART + "card_locked"]}
    comp.update({k: (C + v).rstrip("/") for k, v in fields.items()})
    return _node("Card", [g.rect(size=(CARD_W, CARD_H)), g.image("FFFFFF", sprite=ART + "card_open"),
                          {"type": "CanvasGroup"},
                          {"type": "LayoutElement", "preferredWidth": CARD_W, "preferredHeight": CARD_H}, comp],
                 children)


def level_list():
    g = _g()
    row = {"name": "Row", "components": [
        g.rect((0, 0), (0, 1), (0, 0), (0, 0), (0, 0.5)),
        {"type": "HorizontalLayoutGroup", "spacing": 30, "childAlignment": 3, "padding": [30, 30, 0, 0],
         "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False},
        {"type": "ContentSizeFitter", "horizontalFit": 2}]}
    # The player drags the row; the list's own scroll moves it too, so nothing pulls it back.
    view = {"name": "View", "components": [g.rect(size=(1500, 620), pos=(0, -50)),
                                           {"type": "ScrollRect", "horizontal": True, "vertical": False,
                                            "movementType": 2, "inertia": False,
                                            "content": "Root/View/Viewport/Row", "viewport": "Root/View/Viewport"}],
            "children": [{"name": "Viewport", "components": [g.stretch(), {"type": "RectMask"}], "children": [row]}]}
    holder = {"name": "Templates", "active": False, "components": [g.rect(size=(0, 0))], "children": [card()]}
    root = g.panel([view, holder], size=(1600, 860), title="Care Scenes")
    comp = {"type": "MiniGameLevel", "viewPort": "Root/View/Viewport/Row", "itemlevel": "Root/Templates/Card"} | \
        g.popup_fields()
    return g.popup("MiniGameLevel", comp, [root])


def win_screen():
    g = _g()
    B = "Body/"
    banner = _node("Banner", [g.rect(size=(900, 260), pos=(0, 320)),
                              g.image("FFFFFF", sprite=REWARDS + "banner_win", raycast=False),
                              {"type": "CanvasGroup"},
                              {"type": "ClipAnimation", "playAutomatically": False, "clock": "Real", "clips": [
                                  {"name": "animBanerWinminigame", "length": 0.4, "wrap": "Once", "tracks": [
                                      {"path": "", "property": "scale",
                                       "keys": [[0, [0.3, 0.3, 1]], [0.25, [1.1, 1.1, 1]], [0.4, [1, 1, 1]]]}]},
                                  {"name": "animKen", "length": 1.2, "wrap": "Loop", "tracks": [
                                      {"path": "", "property": "scale",
                                       "keys": [[0, [1, 1, 1]], [0.6, [1.04, 1.04, 1]], [1.2, [1, 1, 1]]]}]}]}],
                   [_pic("imgTextCongrat", ART + "congrats_en", (560, 130), (0, 10)),
                    _txt("txtWin", "Well done!", 70, (700, 120), (0, 10), color="FFFFFF", active=False,
                         outline="B5434F")], active=False)

    def cell(name, icon, amount, x):
        return _node(name, [g.rect(size=(220, 220), pos=(x, -60)),
                            g.image("FFFFFF", sprite=PULLPIN + "badge", raycast=False), {"type": "CanvasGroup"}],
                     [_pic("Icon", REWARDS + icon, (120, 120), (0, 30)),
                      _txt(amount, "0", 46, (200, 70), (0, -60), color="FFFFFF", outline="35405A", active=False)],
                     active=False)

    body = _node("Body", [g.stretch(), {"type": "CanvasGroup"}], [
        _pic("Glow", PULLPIN + "rays", (900, 900), (0, 60), active=False),
        _pic("imgHeader", ART + "shine", (600, 320), (0, 420)),
        banner,
        _txt("txtLevel", "Level", 44, (400, 60), (0, 180), active=False),
        _node("Nurse", [g.rect(size=(10, 10), pos=(-620, -400), pivot=(0.5, 0)), {
            "type": "SkeletonGraphic", "skeletonData": "Figures/Nurse", "raycastTarget": False}],
              [], active=False) | {"scale": [42, 42, 1]},
        cell("Coin", "coin", "txtCoin", -140), _node("Between", [g.rect(size=(10, 10))], active=False),
        cell("Gem", "gem", "txtGem", 140),
        _particles("EfItem0", (-140, -60)), _particles("EfItem1", (140, -60)), _particles("EfItem2", (0, -60)),
        _pic("Canon", ART + "confetti", (220, 220), (560, -300), active=False),
        _node("Fireworks", [g.rect(size=(10, 10), pos=(0, 200))],
              [_particles("Star", (-300, 0), 60, 520), _particles("Paper", (560, -200), 60, 600, 1.6)], active=False),
        g.button("btnContinue", (340, 110), (0, -330), g.GREEN, "Continue"),
        g.button("btnClaim", (300, 100), (0, -460), g.GREEN, "Claim", active=False),
        _pic("Hand", ART + "hand", (140, 190), (90, -420), active=False),
    ])
    comp = {"type": "WinMiniGameController", "root": "Body", "m_PoolUI": False,
            "btnContinue": B + "btnContinue", "btnClaim": B + "btnClaim", "txtLevel": B + "txtLevel",
            "txtCoin": B + "Coin/txtCoin", "txtGem": B + "Gem/txtGem",
            "Items": [B + "Coin", B + "Between", B + "Gem"],
            "EffectItems": [B + "EfItem0", B + "EfItem1", B + "EfItem2"],
            "imgCoin": B + "Coin/Icon", "imggem": B + "Gem/Icon", "animStarCongratulation": B + "Banner",
            "objCanvas": "Body", "canon": B + "Canon",
            "GroupobjHide": [B + "imgHeader", B + "txtLevel", B + "Canon", B + "Glow"],
            "GroupAnimActive": [B + "Fireworks", B + "Nurse"],
            "imgHeader": B + "imgHeader", "imgTextCongrat": B + "Banner/imgTextCongrat",
            "lstText": [ART + "congrats_" + k for k in LANGUAGES], "txtWin": B + "Banner/txtWin",
            "objHand": B + "Hand", "AnimMC": B + "Nurse", "EffectStar": [B + "Fireworks/Star"],
            "EffectCanonPaper": [B + "Fireworks/Paper"]}
    return g.popup("UIGameWinMiniGame", comp, [body])


OWN = {"UIGameWinMiniGame": win_screen, "UIMiniGameLevel": level_list}


def templates():
    return {}
