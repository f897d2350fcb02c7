"""The working airport: its jet waiting on the apron without one of its engines, the terminal and
the old control tower behind; what its jobs build (the runway's lights, the luggage at the jet's
hold, the engine under the wing, the baggage train) and its sign; the rocks' bubble icon."""
from . import drawing
from ..palette import OUTLINE
from ..scene import box, circle, poly

K = 1 / 0.75       # the building is drawn at three quarters: world units in its own
JET = "#ffffff"
ENGINE = -2.0      # the missing engine, from the building (320): 318 on the course
ENGINE_Y = 2.4     # its middle above the apron


def engine(name, x, y, order):
    return [box(f"{name}Pod", (x, y), (2.6, 1.2), "#c7ced6", order, corner=0.55),
            box(f"{name}Fan", (x + 1.2, y), (0.3, 1.0), "#5a5a66", order + 1, corner=0.12),
            circle(f"{name}Tip", (x + 1.35, y), 0.3, "#e5483b", order + 2)]


@drawing
def workingairport_building():
    """At the site's x (320): the jet, nose to the right, from 12 left to 14 right, its body's
    middle 3.6 up, its wing's engine place 2 left (ENGINE_Y up) with the pylon and no engine; the
    terminal 22 left and the old tower 34 left."""
    kids = [
        # The terminal and the old control tower behind.
        box("Terminal", (-22 * K, 2.5 * K), (14 * K, 5 * K), "#c8d8f0", -26, corner=0.2),
        *[box(f"Gate{i}", ((-27 + 2.5 * i) * K, 2.6 * K), (1.8 * K, 2.6 * K), "#e8f4ff", -25, corner=0.1)
          for i in range(5)],
        box("OldTower", (-34 * K, 5.5 * K), (2.2 * K, 11 * K), "#b8c4dc", -25),
        box("OldCab", (-34 * K, 11.6 * K), (4 * K, 1.8 * K), "#7fd8c8", -24, corner=0.2),
        box("OldCabRoof", (-34 * K, 12.7 * K), (4.4 * K, 0.4 * K), "#ffffff", -23),
        # The jet: tail fin, body, windows, the far wing, the near wing with its pylon, gear.
        poly("Fin", [(-12 * K, 3.8 * K), (-9 * K, 3.8 * K), (-11.5 * K, 8 * K), (-12.8 * K, 8 * K)], "#3a78e8", -22),
        poly("Body", [(-13 * K, 3.2 * K), (10 * K, 2.4 * K), (13 * K, 3.0 * K), (14 * K, 3.8 * K), (12 * K, 4.9 * K),
                      (-12 * K, 4.9 * K)], JET, -21),
        box("Cheat", (0, 3.0 * K), (20 * K, 0.35 * K), "#3a78e8", -20, outline=False),
        *[circle(f"Window{i}", ((-9 + 1.6 * i) * K, 4.15 * K), 0.55 * K, "#bfe9ff", -20) for i in range(12)],
        poly("Cockpit", [(11.2 * K, 4.7 * K), (12.8 * K, 4.5 * K), (13.2 * K, 4.0 * K), (11.4 * K, 4.1 * K)], "#3a4a6a",
             -20),
        poly("Wing", [(-4 * K, 3.3 * K), (2 * K, 3.3 * K), (-3 * K, 2.4 * K), (-7 * K, 2.4 * K)], "#d9d9e0", -19),
        box("Pylon", (ENGINE * K, (ENGINE_Y + 0.55) * K), (0.5 * K, 0.9 * K), "#8a8a96", -19),
        *[box(f"Gear{i}", (x * K, 1.2 * K), (0.25 * K, 2.0 * K), "#5a5a66", -22) for i, x in enumerate((-4, 10.5))],
        *[circle(f"Tyre{i}", (x * K, 0.5 * K), 1.0 * K, "#3a3a44", -21) for i, x in enumerate((-4, 10.5))],
        # The engine on the far wing, for a child to see what is missing.
        *engine("FarEngine", 4 * K, 2.6 * K, -23),
    ]
    return kids


@drawing
def workingairport_engine():
    """The helicopter's job: the engine hung under the wing."""
    return engine("Engine", 0, ENGINE_Y, -8)


@drawing
def workingairport_lights():
    """The bulldozer's job: the runway clear, its lights blinking along the edge."""
    kids = []
    for i in range(5):
        x = -4 + 2 * i
        kids.append(box(f"Foot{i}", (x, 0.2), (0.3, 0.4), "#5a5a66", -9))
        kids.append(circle(f"Lamp{i}", (x, 0.55), 0.5, ("#fff35c", "#4cc25a")[i % 2], -8))
    return kids


@drawing
def workingairport_luggage():
    """The dump truck's job: the suitcases piled on the belt loader up to the jet's hold."""
    kids = [poly("Belt", [(-2.8, 0.6), (2.8, 2.4), (2.8, 2.8), (-2.8, 1.0)], "#5a5a66", -10),
            box("Base", (-1.5, 0.35), (3.0, 0.7), "#ffcc1f", -9, corner=0.15)]
    for i, (x, c) in enumerate(((-1.8, "#ff8a2a"), (-0.3, "#3a78e8"), (1.2, "#e5483b"), (2.4, "#4cc25a"))):
        y = 1.3 + (x + 2.8) * 0.32
        kids.append(box(f"Case{i}", (x, y), (1.0, 0.7), c, -8, corner=0.1))
        kids.append(box(f"Handle{i}", (x, y + 0.4), (0.35, 0.12), "#5a5a66", -8, corner=0.05))
    return kids


@drawing
def workingairport_train():
    """The tow truck's job: the baggage carts lined up at the jet, a little tug in front."""
    kids = []
    for i in range(2):
        x = -2.6 + 3.0 * i
        kids.append(box(f"Cart{i}", (x, 0.6), (2.6, 0.35), "#ffcc1f", -9, corner=0.06))
        kids.append(box(f"Bag{i}", (x - 0.3, 1.1), (1.0, 0.7), ("#3a78e8", "#b38cff")[i], -9, corner=0.1))
        kids += [circle(f"Wheel{i}{k}", (x + dx, 0.3), 0.5, "#3a3a44", -8) for k, dx in enumerate((-0.9, 0.9))]
    kids += [box("Tug", (3.4, 0.8), (1.8, 1.0), "#4cc25a", -9, corner=0.2),
             box("TugWindow", (3.6, 1.15), (0.7, 0.4), "#bfe9ff", -8, corner=0.08),
             circle("TugWheel", (3.4, 0.3), 0.6, "#3a3a44", -8)]
    return kids


@drawing
def workingairport_sign():
    """The sign's picture: a little plane."""
    return [box("Body", (0, 0), (1.9, 0.45), "#ffffff", -3, corner=0.22),
            poly("Wing", [(-0.3, 0.05), (0.3, 0.05), (-0.1, -0.8), (-0.45, -0.8)], "#3a78e8", -2),
            poly("Tail", [(-0.95, 0.1), (-0.6, 0.1), (-0.85, 0.6), (-1.05, 0.6)], "#3a78e8", -2),
            circle("Nose", (0.75, 0.05), 0.2, "#bfe9ff", -2, outline=False)]


@drawing
def rocks_icon():
    """The bubble's picture for the runway's rocks: three grey rocks."""
    return [poly("Rock0", [(-1.0, -0.7), (0.0, -0.7), (-0.1, 0.1), (-0.6, 0.3), (-0.95, -0.1)], "#a3a3ad", 61),
            poly("Rock1", [(-0.2, -0.7), (1.0, -0.7), (0.9, 0.2), (0.4, 0.55), (-0.1, 0.2)], "#80808c", 62),
            poly("Rock2", [(-0.5, -0.2), (0.1, -0.2), (0.0, 0.5), (-0.4, 0.55)], "#b3b3bd", 63),
            box("Line", (0, -0.75), (2.2, 0.1), OUTLINE, 63, outline=False)]
