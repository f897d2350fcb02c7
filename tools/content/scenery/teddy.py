"""The teddy with a picture pop-up. Teddy: a soft toy sitting with a picture book; touched, it
giggles (the level's soft-touch line, the first time), wriggles (AnimalSpecial), stops the
vehicle and opens its pop-up (SoftTouchActor). PicturePopUp: a big picture-book page over the
screen, a vehicle's picture on a sunny hill, with a big close button; the close button and a
tap anywhere beside the page close it ("Exit", then hidden). The level wires the teddy and the
pop-up to each other."""
from . import animation, register
from .common import poke_controller, sound, touch_box, wobble
from ..anim import clip, controller, state, track
from ..layers import TAP
from ..scene import box, canvas, circle, obj, ui_image, ui_rect

FUR, MUZZLE, DARK = "#c98b52", "#f0d2a8", "#4a2e1a"


@register("Teddy")
def teddy():
    ear = lambda name, x: obj(name, children=[circle("Outer", (0, 0), 0.55, FUR, -4),
                                              circle("Inner", (0, 0), 0.3, MUZZLE, -3, outline=False)],
                              position=[x, 2.35])
    book = obj("Book", children=[box("Cover", (0, 0), (1.1, 0.8), "#3a9bff", 0, corner=0.08),
                                 box("Page", (0.05, 0.02), (0.95, 0.64), "#ffffff", 1, corner=0.05),
                                 circle("Sun", (-0.2, 0.12), 0.26, "#ffcc1f", 2, outline=False),
                                 box("Hill", (0.1, -0.16), (0.8, 0.2), "#6cc24a", 2, corner=0.1, outline=False)],
               position=[0.1, 0.85], rotation=-8)
    drawing = obj("Drawing", children=[
        circle("LegL", (-0.55, 0.3), 0.75, FUR, -4), circle("LegR", (0.55, 0.3), 0.75, FUR, -4),
        circle("PadL", (-0.6, 0.22), 0.35, MUZZLE, -3, outline=False),
        circle("PadR", (0.6, 0.22), 0.35, MUZZLE, -3, outline=False),
        box("Body", (0, 0.95), (1.5, 1.5), FUR, -3, corner=0.7),
        circle("Tummy", (0, 0.85), 0.9, MUZZLE, -2, outline=False),
        ear("EarL", -0.62), ear("EarR", 0.62),
        obj("Head", children=[
            circle("Face", (0, 0), 1.5, FUR, -2),
            circle("Muzzle", (0, -0.22), 0.7, MUZZLE, -1),
            circle("Nose", (0, -0.1), 0.24, DARK, 0, outline=False),
            circle("EyeL", (-0.32, 0.2), 0.18, DARK, 0, outline=False),
            circle("EyeR", (0.32, 0.2), 0.18, DARK, 0, outline=False),
            box("Smile", (0, -0.38), (0.3, 0.06), DARK, 0, outline=False),
        ], position=[0, 1.95]),
        book,
        circle("ArmL", (-0.55, 0.95), 0.5, FUR, 1), circle("ArmR", (0.65, 0.95), 0.5, FUR, 1),
    ])
    return obj("Teddy", [
        touch_box((2.2, 3.2), (0, 1.5)),
        {"class": "SoftTouchActor", "SoftTouchPopUp": None, "vSwitch": None},
        {"class": "AnimalSpecial"}, sound("squeak", 0.6),
        {"class": "Animator", "controller": "Animations/Scenery/Teddy.json"},
    ], [drawing], layer=TAP)


@animation("Teddy")
def teddy_animation():
    idle = clip(2.0, [track("rotation", [[0, -3], [1.0, 3], [2.0, -3]], path="Drawing/Head"),
                      track("scale.y", [[0, 1], [2.0, 1]], path="Drawing"),
                      track("rotation", [[0, 0], [2.0, 0]], path="Drawing")])
    giggle = clip(0.3, [track("scale.y", [[0, 1], [0.15, 0.88], [0.3, 1]], path="Drawing"),
                        track("rotation", [[0, -10], [0.15, 10], [0.3, -10]], path="Drawing/Head"),
                        track("rotation", [[0, 0], [0.3, 0]], path="Drawing")])
    return poke_controller(idle, giggle, wobble("Drawing", 0.5, 5))


def ui(name, anchor, pos, size, color, corner=0, outline=0, children=None, raycast=False, picture="",
       rotation=None, anchor_max=None):
    o = obj(name, [ui_rect(anchor, pos, size, anchor_max=anchor_max),
                   ui_image(color, corner, outline, picture=picture, raycast=raycast, preserve=bool(picture))],
            children)
    if rotation is not None:
        o["rotation"] = rotation
    return o


@register("PicturePopUp")
def picture_pop_up():
    """The page: the level sets the picture ("Card/Picture:UIImage": {"picture": ...}) and wires
    "Dim:UIButton" and "Card/Close:UIButton" to the teddy's ClosePopUp."""
    close = obj("Close", [ui_rect((1, 1), (-20, -20), (170, 170)),
                          ui_image("#ff4f5e", corner=85, outline=9, raycast=True),
                          {"class": "UIButton", "onClick": []}], [
        ui("BarA", (0.5, 0.5), (0, 0), (110, 26), "#ffffff", corner=13, rotation=45),
        ui("BarB", (0.5, 0.5), (0, 0), (110, 26), "#ffffff", corner=13, rotation=-45)])
    sky = ui("Sky", (0.5, 0.5), (0, 10), (1000, 600), "#8fd6ff", corner=40, children=[
        ui("Sun", (0.85, 0.8), (0, 0), (150, 150), "#ffe14d", corner=75),
        ui("HillA", (0.3, 0), (0, 100), (580, 200), "#7fd05a", corner=100),
        ui("HillB", (0.72, 0), (0, 80), (540, 160), "#6cc24a", corner=80),
        ui("Meadow", (0.5, 0), (0, 45), (1000, 90), "#6cc24a", corner=40),
        ui("CloudA", (0.2, 0.82), (0, 0), (220, 90), "#ffffff", corner=45),
        ui("CloudB", (0.55, 0.9), (0, 0), (160, 70), "#ffffff", corner=35),
    ])
    picture = obj("Picture", [ui_rect((0.5, 0.5), (0, -40), (640, 380)),
                              ui_image("#ffffff", picture="Pictures/UI/vehicle_dumptruck.png", preserve=True)])
    stars = [ui(f"Star{i}", (0.5, 0.5), p, (60, 60), "#fff35c", corner=30)
             for i, p in enumerate(((-420, 220), (380, -230), (430, 120), (-380, -200)))]
    card = obj("Card", [ui_rect((0.5, 0.5), (0, 0), (1140, 760)), ui_image("#fffaf0", corner=60, outline=12, raycast=True)],
               [sky, picture, *stars, close])
    dim = obj("Dim", [ui_rect((0, 0), (0, 0), (0, 0), anchor_max=(1, 1)), ui_image("#1a103080", raycast=True),
                      {"class": "UIButton", "onClick": [], "pressedScale": 1}])
    return obj("PicturePopUp", [canvas(19), {"class": "Animator", "controller": "Animations/Scenery/PicturePopUp.json"}],
               [dim, card], active=False)


@animation("PicturePopUp")
def picture_pop_up_animation():
    # It pops open, the vehicle bobs on its hill, and on "Exit" it all shrinks away.
    enter = clip(0.4, [track("scale", [[0, 0.2], [0.25, 1.08], [0.4, 1]], path="Card"),
                       track("opacity", [[0, 0], [0.3, 0.5]], path="Dim")])
    shown = clip(1.6, [track("position.y", [[0, -40], [0.8, -20], [1.6, -40]], path="Card/Picture"),
                       track("rotation", [[0, -2], [0.8, 2], [1.6, -2]], path="Card/Picture"),
                       track("scale", [[0, 1], [1.6, 1]], path="Card")])
    leave = clip(0.5, [track("scale", [[0, 1], [0.12, 1.06], [0.45, 0]], path="Card"),
                       track("opacity", [[0, 0.5], [0.45, 0]], path="Dim")])
    return controller({"enter": enter, "shown": shown, "exit": leave},
                      [state("Enter", "enter"), state("Shown", "shown", loop=True), state("Exit", "exit")],
                      [], "Enter", [{"from": "Enter", "to": "Shown", "exitTime": 1}])
