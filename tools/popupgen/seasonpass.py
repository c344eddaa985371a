"""Templates of the season pass's own popups, by resource path: the intro (title, the season's banner, the
time left and Play).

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


PATHS = {"Moulds/UI/Map/UISSPIntro": intro}
