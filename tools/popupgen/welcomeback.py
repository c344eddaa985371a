"""Layouts of the three-day welcome-back event for gen_popups.py: the reward popup (the reward, the
three bonus percentages with their periods, the claim) and the three-day popup (the event countdown,
three day items with task, progress, reward, lock or check and their button, and the info panel)."""
import importlib

MIDDLE_CENTER = 4
ART = "Sprites/WelcomeBack/"
CHECK = ART + "check"
LOCK = ART + "lock"
# The header pictures by language position (English, Japanese, Korean, German, French, Chinese, Thai):
# only the languages the shared font writes have one; the others show the text header.
HEADERS = [ART + "header_en", "", "", ART + "header_de", ART + "header_fr", "", ""]
# Shrinks a button or the header away when the reward is claimed.
ANI_CLOSE = {"type": "ClipAnimation", "playAutomatically": False, "clips": [
    {"name": "AniClose", "length": 0.5, "wrap": "Once", "events": [],
     "tracks": [{"path": "", "property": "scale", "keys": [[0, [1, 1, 1]], [0.2, [1.1, 1.1, 1]], [0.5, [0, 0, 1]]]}]}]}


def _g():
    return importlib.import_module("gen_popups")


def _text(name, content, size, box, pos, color="35405A", active=True):
    g = _g()
    node = {"name": name, "components": [g.rect(size=box, pos=pos),
                                         {"type": "Text", "text": content, "fontSize": size,
                                          "alignment": MIDDLE_CENTER, "color": color, "raycastTarget": False,
                                          "supportRichText": False}]}
    if not active:
        node["active"] = False
    return node


def _image(name, size, pos, sprite, color="FFFFFF", active=True, children=()):
    g = _g()
    node = {"name": name, "components": [g.rect(size=size, pos=pos), g.image(color, sprite=sprite, raycast=False)],
            "children": list(children)}
    if not active:
        node["active"] = False
    return node


def _day(day, x):
    g = _g()
    P = f"Root/Day{day}/"
    fill = {"name": "Fill", "components": [g.stretch(), dict(g.image("2EAA4A", raycast=False), imageType=3,
                                                             fillMethod=0, fillOrigin=0, fillAmount=0)]}
    process = {"name": "Process", "components": [g.rect(size=(300, 40), pos=(0, -90)), g.image("C9D3E3", raycast=False)],
               "children": [fill, _text("txtGoal", "", 26, (300, 40), (0, 0), "FFFFFF")]}
    button = g.button("BtnClaim", (260, 90), (0, -170), g.GREEN, "Play", caption_name="txtPlay")
    comp = {"type": "ItemWelcomeBackDay", "IDTask": day, "txtDay": P + "txtDay", "txtGoalTask": P + "txtGoalTask",
            "txtReward": P + "txtReward", "txtCountTime": P + "txtCountTime", "txtPlay": P + "BtnClaim/txtPlay",
            "txtGoal": P + "Process/txtGoal", "iconReward": P + "iconReward", "iconCheck": P + "iconCheck",
            "imgProcess": P + "Process/Fill", "lstCheck": [CHECK, LOCK], "btnClaim": P + "BtnClaim",
            "objProcess": P + "Process"}
    return {"name": f"Day{day}", "components": [g.rect(size=(340, 460), pos=(x, -40)),
                                                g.image("FFFFFF", sprite=ART + "day_card"), comp],
            "children": [_text("txtDay", f"Day {day}", 40, (300, 60), (0, 190)),
                         _image("iconReward", (100, 100), (0, 100), "Sprites/Rewards/icon_reward"),
                         _text("txtReward", "", 30, (300, 40), (0, 30)),
                         _text("txtGoalTask", "", 28, (320, 70), (0, -30)),
                         process,
                         _image("iconCheck", (90, 90), (0, -170), CHECK, active=False),
                         _text("txtCountTime", "", 30, (300, 40), (0, -90), "C0392B"),
                         button]}


def _info():
    g = _g()
    P = "Root/Infor/"
    comp = {"type": "InforWelcomeBack", "txtContent1": P + "Panel/txtContent1", "txtcontent2": P + "Panel/txtcontent2",
            "lstobj": [P + "Panel/txtContent1", P + "Panel/txtcontent2"], "btnClose": P + "Panel/BtnCloseInfo"}
    panel = {"name": "Panel", "components": [g.rect(size=(800, 420)), g.image(g.PANEL)],
             "children": [_text("txtContent1", "", 36, (700, 80), (0, 100)),
                          _text("txtcontent2", "", 32, (700, 80), (0, 0)),
                          g.button("BtnCloseInfo", (240, 90), (0, -140), g.GREEN, "OK")]}
    return {"name": "Infor", "active": False, "components": [g.stretch(), g.image(g.BACKDROP, "A0"), comp],
            "children": [panel]}


def three_days():
    g = _g()
    comp = {"type": "WelcomeBackController", "txtTimeclose": "Root/txtTimeclose",
            "lstTask": ["Root/Day1", "Root/Day2", "Root/Day3"], "objInfor": "Root/Infor",
            "btnInfor": "Root/BtnInfor"} | g.popup_fields()
    info = g.button("BtnInfor", (80, 80), (-540, 210), g.BLUE, "?", style="ButtonBlue")
    children = [_text("txtTimeclose", "", 32, (500, 50), (0, 210), "C0392B"), info] + \
        [_day(d, -380 + 380 * (d - 1)) for d in (1, 2, 3)] + [_info()]
    return g.popup("UIWelcomeBack", comp, [g.panel(children, size=(1220, 700), title="Welcome back")])


def _group(name, pos):
    return {"name": name, "active": False, "components": [_g().rect(size=(180, 180), pos=pos)]}


def reward():
    g = _g()
    P = "Root/"
    item1 = {"name": "ItemGroup1", "active": False, "components": [g.rect(size=(160, 160))],
             "children": [_image("imgItem1", (100, 100), (0, 20), "Sprites/Topbar/gem"),
                          _text("txtItem1", "", 30, (160, 40), (0, -55))]}
    item2 = {"name": "ItemGroup2", "active": False, "components": [g.rect(size=(160, 160))],
             "children": [_image("imgItem2", (100, 100), (0, 20), "Sprites/Rewards/icon_reward"),
                          _text("txtItem2", "", 30, (160, 40), (0, -55))]}
    layout = {"type": "HorizontalLayoutGroup", "spacing": 20, "childAlignment": MIDDLE_CENTER,
              "childControlWidth": False, "childControlHeight": False}
    row1 = {"name": "GroupReward1", "components": [g.rect(size=(700, 170), pos=(0, 150)), layout]}
    row2 = {"name": "GroupReward2", "components": [g.rect(size=(700, 170), pos=(0, -10)), dict(layout)]}
    bonuses = []
    for i, caption in enumerate(("Coins", "Score", "Speed")):
        x = -280 + 280 * i
        bonuses += [_text(f"txtReward{i + 1}", "", 40, (240, 50), (x, -140), "2EAA4A"),
                    _text(f"txtTime{i + 1}", "", 28, (240, 40), (x, -185))]
    comp = {"type": "RewardWelcomeBackController", "imgItem1": P + "Templates/ItemGroup1/imgItem1",
            "txtItem1": P + "Templates/ItemGroup1/txtItem1", "ItemGroup1": P + "Templates/ItemGroup1",
            "imgItem2": P + "Templates/ItemGroup2/imgItem2", "txtItem2": P + "Templates/ItemGroup2/txtItem2",
            "ItemGroup2": P + "Templates/ItemGroup2", "groupReward1": P + "GroupReward1",
            "groupReward2": P + "GroupReward2", "btnClaim": P + "BtnClaim", "sprCoin": "Sprites/Topbar/coin",
            "sprGem": "Sprites/Topbar/gem"} | g.popup_fields()
    for i in range(1, 4):
        comp[f"txtReward{i}"] = P + f"txtReward{i}"
        comp[f"txtTime{i}"] = P + f"txtTime{i}"
    templates = {"name": "Templates", "components": [g.rect(size=(0, 0))], "children": [item1, item2]}
    claim = g.button("BtnClaim", (300, 100), (0, -270), g.GREEN, "Claim")
    return g.popup("UIRewardWelcomeBack", comp,
                   [g.panel([templates, row1, row2] + bonuses + [claim], size=(1000, 680), title="Welcome back")])


def live():
    """The arrival chain's welcome-back popup: three groups revealed in turn, then the rewards."""
    g = _g()
    P = "Root/"
    boost = {"name": "ItemBoost", "active": False, "components": [g.rect(size=(160, 160))],
             "children": [_image("imgBoost", (100, 100), (0, 20), "Sprites/Rewards/icon_reward"),
                          _text("txtBoost", "", 30, (160, 40), (0, -55))]}
    coin = {"name": "Item0", "components": [g.rect(size=(200, 180), pos=(-150, 90))],
            "children": [_image("Glow", (200, 200), (0, 20), ART + "glow"),
                         _image("imgCoin", (110, 110), (0, 20), "Sprites/Topbar/coin"),
                         _text("txtCoin", "", 34, (200, 40), (0, -60))]}
    gem = {"name": "Item1", "components": [g.rect(size=(200, 180), pos=(150, 90))],
           "children": [_image("Glow", (200, 200), (0, 20), ART + "glow"),
                        _image("imgGem", (110, 110), (0, 20), "Sprites/Topbar/gem"),
                        _text("txtGem", "", 34, (200, 40), (0, -60))]}
    layout = {"type": "HorizontalLayoutGroup", "spacing": 20, "childAlignment": MIDDLE_CENTER,
              "childControlWidth": False, "childControlHeight": False}
    boosts = {"name": "Boosts", "components": [g.rect(size=(700, 170), pos=(0, -110)), layout]}
    def sparks(i):
        # Each group's burst of sparks, thrown once as the group is revealed.
        return {"name": "Sparks", "components": [g.rect(size=(10, 10)),
                                                 {"type": "ParticleSystem", "playOnAwake": False, "loop": False,
                                                  "duration": 0.6, "rateOverTime": 0, "startLifetime": [0.4, 0.8],
                                                  "startSpeed": [250, 450], "startSize": [18, 32],
                                                  "gravityModifier": 0, "maxParticles": 40, "clock": "Real",
                                                  "bursts": [{"time": 0, "count": 24, "cycles": 1, "interval": 0.01}],
                                                  "startColor": ("FFE27AFF", "B8F5C8FF", "BFE0FFFF")[i],
                                                  "sprite": ART + "spark"}]}
    groups = [{"name": f"Group{i}", "components": [g.rect(size=(900, 12), pos=(0, 220 - 150 * i)),
                                                   g.image(("F5B82E", "2EAA4A", "3A7BD5")[i], "80", raycast=False)],
               "children": [sparks(i)]}
              for i in range(3)]
    header = {"name": "imgHeader", "active": False, "components": [g.rect(size=(600, 120), pos=(0, 0)),
                                                                   g.image("FFFFFF", raycast=False), ANI_CLOSE]}
    claim = g.button("BtnClaim", (300, 100), (0, -250), g.GREEN, "Claim")
    claim["components"].append(ANI_CLOSE)
    comp = {"type": "WelcombackNew", "btnClaim": P + "BtnClaim", "imgHeader": P + "Header/imgHeader", "lstText": HEADERS,
            "txtHeader": P + "Header/txtHeader", "txtCoin": P + "Item0/txtCoin", "txtGem": P + "Item1/txtGem",
            "itemBoost": P + "ItemBoost", "objBoost": P + "Boosts", "imgBoost": P + "ItemBoost/imgBoost",
            "txtBoost": P + "ItemBoost/txtBoost", "imgCoin": P + "Item0/imgCoin", "imggem": P + "Item1/imgGem",
            "Groupobj": [P + f"Group{i}" for i in range(3)], "Items": [P + "Item0", P + "Item1"],
            "grEffect0": [P + "Group0/Sparks"], "grEffect1": [P + "Group1/Sparks"], "grEffect2": [P + "Group2/Sparks"],
            "_AddCoin": 6, "_AddGem": 6} | g.popup_fields()
    top = {"name": "Header", "components": [g.rect((0, 1), (1, 1), (0, 110), (0, 0), (0.5, 1)), g.image(g.HEADER)],
           "children": [header, g.label("txtHeader", "Welcome back", 52, outline="10329D", style="HeaderBlue")]}
    root = {"name": "Root", "components": [g.rect(size=(1000, 640)), g.image(g.PANEL)],
            "children": [top] + groups + [coin, gem, boosts, boost, claim, g.close_button()]}
    return g.popup("UIWelcomeBackNew", comp, [root])


OWN = {"UIWelcomeBack": three_days, "UIRewardWelcomeBack": reward, "UIWelcomeBackNew": live}


def templates():
    return {}
