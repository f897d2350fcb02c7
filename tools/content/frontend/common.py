"""What the menus are built from: their buttons, sounds, music, camera, canvases and the sky
with drifting clouds and hills behind them. Everything is laid out on a 1920 x 1080 canvas
(matchWidthOrHeight 0.5), so 1280 x 720 is the same picture at two thirds, and a 20:9 phone
gets a wider canvas with the same controls. Where the big buttons sit (for scripted taps) is
listed in docs/content.md."""
from ..scene import canvas, obj, stretch, ui_image, ui_rect

PIC = "Pictures/UI/"

# The vehicles a level holds, in the chooser's order, with their kind numbers.
CHOOSER = [("dumptruck", 0), ("garbagetruck", 1), ("bulldozer", 2), ("helicopter", 6), ("firetruck", 7)]
ALL_VEHICLES = ["dumptruck", "garbagetruck", "bulldozer", "crane", "towtruck", "cementmixer", "helicopter",
                "firetruck"]
LEVELS = 4


def level_scene(n):
    """The scene of level n: the level buttons and the locks use this one rule."""
    return f"Level {n}"


def picture(name, **keys):
    """A UIImage showing Pictures/UI/<name>.png."""
    return ui_image(picture=name, **keys)


def button(on_click, colors=None, nav=None):
    b = {"class": "UIButton", "onClick": on_click, "pressedScale": 0.9,
         "colors": colors or {"normal": "#ffffff", "highlighted": "#fff6d8", "pressed": "#e0d8c8",
                              "disabled": "#9a9aa8"}}
    if nav:
        b["navigation"] = nav
    return b


def round_button(name, pos, diameter, color, glyph, on_click, anchor=(0.5, 0.5), extra=None, glyph_scale=0.6,
                 active=True):
    comps = [ui_rect(anchor, pos, (diameter, diameter)),
             ui_image(color=color, raycast=True, corner=diameter / 2, outline=8),
             button(on_click, colors={"normal": "#ffffff", "highlighted": "#f2f2f2", "pressed": "#c8c8c8",
                                      "disabled": "#9a9aa8"})]
    comps += extra or []
    g = diameter * glyph_scale
    kids = [obj("Glyph", [ui_rect(size=(g, g)), picture(glyph, preserve=True)])]
    o = obj(name, comps, kids)
    if not active:
        o["active"] = False
    return o


def menu_sfx():
    return obj("MenuSFX", [
        {"class": "AudioSource", "volume": 0.9},
        {"class": "MenuSounds", "soundPlayer": "@MenuSFX",
         "menuSounds": ["Audio/UI/menu_start.ogg", "Audio/UI/menu_choice.ogg"]}])


def music():
    # Stopped by the button that leaves the menu, so the click is heard alone.
    return obj("Music", [{"class": "AudioSource", "clip": "Audio/Music/menu.ogg", "loop": True, "volume": 0.45,
                          "playOnAwake": True}])


def localizer():
    # The first one of the run stays for the whole run; the others remove themselves.
    return obj("Localizer", [{"class": "Localizer"}, {"class": "DetectDeviceLanguage"}])


def camera(color):
    return obj("MainCamera", [{"class": "Camera", "orthographicSize": 5, "backgroundColor": color}],
               tag="MainCamera", position=[0, 0, -10])


def canvas_object(name, children, order=0, components=None):
    return obj(name, [canvas(order)] + (components or []), children)


def leave_button(sfx="@MenuSFX", music="@Music"):
    return [{"class": "StartButton", "MenuSFX": sfx, "MusicPlayer": music, "loadingScreen": None},
            {"class": "StateTransition"}]


def scenery(vehicles=True):
    """Sky, clouds drifting, two layers of hills."""
    kids = [obj("Sky", [stretch(), picture("sky")])]
    for i, (x, y, w, speed) in enumerate([(-560, -120, 360, 46), (420, -210, 300, 60), (860, -90, 240, 52),
                                          (-100, -60, 260, 70)]):
        kids.append(obj(f"Cloud{i + 1}", [ui_rect((0.5, 1), (x, y), (w, w / 2)), picture("cloud"),
                                          {"class": "Animator", "controller": "Animations/UI/CloudDrift.json",
                                           "speed": 40 / speed}]))
    kids.append(obj("HillsFar", [ui_rect((0, 0), (0, 0), (0, 600), pivot=(0.5, 0), anchor_max=(1, 0)),
                                 picture("hills_far")]))
    kids.append(obj("HillsNear", [ui_rect((0, 0), (0, -20), (0, 360), pivot=(0.5, 0), anchor_max=(1, 0)),
                                  picture("hills_near")]))
    return kids
