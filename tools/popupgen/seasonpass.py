"""Templates of the season pass's own popups, by resource path: the intro (title, the season's banner, the
time left and Play) and the info popup (the pass level and the bar toward the next one).

Registered by gen_popups.py through SEASON_PASS; the building blocks are gen_popups' own."""
import importlib

ART = "Sprites/SeasonPass/"


def _g():
    return importlib.import_module("gen_popups")


def intro():
    g = _g()
    P = "Root"
    header = {"name": "Header", "components": [g.rect((0, 1), (1, 1), (0, 120), (0, 0), (0.5, 1)), g.image(g.HEADER)],
              "children": [g.label("txtHeader", "Season Pass", 56, outline="10329D", style="HeaderBlue"),
                           g.hud_image("imgHeader", (520, 100), (0, 0), None, active=False)]}
    banner = g.hud_image("imgBanner", (560, 260), (0, 90), ART + "intro_banner")
    caption = g.hud_text("txtNew", "A new season has begun!", 44, (860, 60), (0, -90), color=g.TEXT_DARK)
    clock = g.hud_image("imgClock", (56, 56), (-150, -170), ART + "clock")
    countdown = g.hud_text("txtTimeCountdown", "", 44, (300, 60), (40, -170), color=g.TEXT_DARK)
    play = g.button("btnPlay", (380, 120), (0, -275), g.GREEN, "Play", style="ButtonGreen")
    root = {"name": P, "components": [g.rect(size=(1000, 720)), g.image(g.PANEL)],
            "children": [header, banner, caption, clock, countdown, play, g.close_button()]}
    comp = {"type": "SSPIntroController"} | g.popup_fields({
        "txtHeader": f"{P}/Header/txtHeader", "imgHeader": f"{P}/Header/imgHeader",
        "txtTimeCountdown": f"{P}/txtTimeCountdown", "btnPlay": f"{P}/btnPlay"})
    return g.popup("UISSPIntro", comp, [root])


def info():
    g = _g()
    P = "Root"
    header = {"name": "Header", "components": [g.rect((0, 1), (1, 1), (0, 120), (0, 0), (0.5, 1)), g.image(g.HEADER)],
              "children": [g.label("txtHeader", "Season Pass", 56, outline="10329D", style="HeaderBlue"),
                           g.hud_image("imgHeader", (520, 100), (0, 0), None, active=False)]}
    tag = g.hud_image("imgLevel", (150, 150), (0, 60), ART + "level_tag",
                      children=[g.hud_text("txtLevel", "1", 64, (150, 150), color="FFFFFF")])
    caption = g.hud_text("txtNext", "Next level", 40, (600, 56), (0, -50), color=g.TEXT_DARK)
    bar = {"name": "Bar", "components": [g.rect(size=(640, 56), pos=(0, -130)), g.image("3B3551"),
                                         {"type": "ProgressBar", "fillImage": f"{P}/Bar/Fill"}],
           "children": [{"name": "Fill", "components": [g.stretch(), dict(g.image("56B870", raycast=False), imageType=3,
                                                                          fillMethod=0, fillOrigin=0, fillAmount=0)]},
                        {"name": "txtProgress", "components": g.text("0/0", 36, style="ButtonYellow")}]}
    root = {"name": P, "components": [g.rect(size=(900, 560)), g.image(g.PANEL)],
            "children": [header, tag, caption, bar, g.close_button()]}
    comp = {"type": "SSPInfoController"} | g.popup_fields({
        "txtHeader": f"{P}/Header/txtHeader", "imgHeader": f"{P}/Header/imgHeader",
        "txtLevel": f"{P}/imgLevel/txtLevel", "txtProgress": f"{P}/Bar/txtProgress", "progressBar": f"{P}/Bar"})
    return g.popup("UISSPInfo", comp, [root])


PATHS = {"Moulds/UI/Map/UISSPIntro": intro, "Moulds/UI/Map/UISSPInfo": info}
