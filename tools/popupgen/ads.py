"""Layout of the sandbox ad service's own panel, for gen_popups.py."""
import gen_popups as g

SANDBOX_AD = "Moulds/Platform/SandboxAd"
OWN = {}


def sandbox_ad():
    """The sandbox ad: a root canvas above everything (as the sandbox store's panel), its kind, the
    placement, the seconds left and one button that skips or closes."""
    def line(name, content, size, pos, color=g.TEXT_DARK):
        return {"name": name, "components": [g.rect(size=(900, 70), pos=pos),
                                             {"type": "Text", "text": content, "fontSize": size,
                                              "alignment": g.MIDDLE_CENTER, "color": color, "raycastTarget": False}]}
    header = {"name": "Header", "components": [g.rect((0, 1), (1, 1), (0, 100), (0, 0), (0.5, 1)), g.image("5A6275")]}
    title = {"name": "txtTitle", "components": [g.rect((0, 1), (1, 1), (0, 100), (0, 0), (0.5, 1)),
                                                {"type": "Text", "text": "Sandbox ad", "fontSize": 46,
                                                 "alignment": g.MIDDLE_CENTER, "color": "FFFFFF", "raycastTarget": False}]}
    panel = {"name": "Panel", "components": [g.rect(size=(960, 620)), g.image("F2F4F8")],
             "children": [header, title, line("txtKind", "", 44, (0, 150)), line("txtPlacement", "", 34, (0, 70), g.GREY),
                          line("txtCountdown", "", 96, (0, -40)),
                          line("txtNote", "Test ad: no real ad is shown", 30, (0, -130), g.GREY),
                          g.button("BtnClose", (320, 100), (0, -230), g.GREY, "Skip", style="ButtonGrey")]}
    shade = {"name": "Shade", "components": [g.stretch(), g.image(g.BACKDROP, "E0")]}
    return {"name": "SandboxAd", "layer": 5,
            "components": [g.rect(), {"type": "Canvas", "sortingLayerName": "Loading", "sortingOrder": 110},
                           {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": [1920, 1080],
                            "matchWidthOrHeight": 0.5}],
            "children": [shade, panel]}


def templates():
    return {SANDBOX_AD: sandbox_ad()}
