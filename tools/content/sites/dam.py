"""The dam that holds the river back: its great concrete wall with the lake above it and the
water rushing out at its foot (under the bridge), and the gatehouse with the tool box on its
roof; what its jobs build and its sign."""
from . import drawing
from ..scene import box, circle, poly

CONCRETE, CONCRETE_DARK, LAKE = "#c9cbd4", "#a9abb6", "#3fa9f5"
K = 1 / 0.75  # the building is drawn at three quarters: world units in its own
TOP = 6.5     # the wall's top above the pad (the walkway the cement job builds)


@drawing
def dam_building():
    """At the site's x: the gatehouse 21 units left (its roof 4.9 above the pad), the wall from
    25 to 77 right with its top 6.5 above the pad and the lake above it, the spillway 51 right
    (over the river under the bridge), its water falling into the river."""
    top = TOP * K
    kids = [
        # The lake behind the wall, with a ripple or two.
        poly("Lake", [(26 * K, top - 0.6), (76 * K, top - 0.6), (75 * K, top + 1.4), (27 * K, top + 1.3)], LAKE, -25,
             outline=False),
        *[box(f"Ripple{i}", ((32 + 11 * i) * K, top + 0.7), (2.4, 0.14), "#ffffffaa", -24, outline=False, corner=0.07)
          for i in range(4)],
        # The wall: wider at its foot, in great blocks, a parapet along its top.
        poly("Wall", [(23 * K, -3.5 * K), (79 * K, -3.5 * K), (76 * K, top), (26 * K, top)], CONCRETE, -23),
        *[box(f"Pillar{i}", ((29 + 9 * i) * K, (top - 3.5 * K) / 2), (1.0 * K, top + 3.5 * K), CONCRETE_DARK, -22,
              outline=False) for i in range(6)],
        box("Parapet", (51 * K, top + 0.25), (51 * K, 0.55), "#e3e4ea", -21),
        # The spillway high over the river and the water falling from it, behind the bridge.
        poly("Fall", [(48.8 * K, 3.6 * K), (53.2 * K, 3.6 * K), (55 * K, -3.5 * K), (47 * K, -3.5 * K)], "#7cc8f8",
             -21, outline=False),
        *[box(f"Streak{i}", ((49 + 1.3 * i) * K, 0.5 * K), (0.12, 5.0 * K), "#bfe6ff", -20, outline=False)
          for i in range(4)],
        box("Spillway", (51 * K, 4.3 * K), (5.6 * K, 1.6 * K), "#5a5a66", -20, corner=0.6),
        box("SpillwayLip", (51 * K, 3.6 * K), (6.2 * K, 0.4 * K), CONCRETE_DARK, -19, corner=0.15),
        *[box(f"Foam{i}", ((47.8 + 1.6 * i) * K, -1.9 * K), (1.0 * K, 0.3), "#ffffff", -19, outline=False, corner=0.1)
          for i in range(5)],
        # The gatehouse on the left, with its flat roof, its wheel to open the gates.
        box("House", (-21 * K, 2.3 * K), (3.2 * K, 4.6 * K), "#e8dcc4", -21, corner=0.15),
        box("HouseRoof", (-21 * K, 4.75 * K), (3.8 * K, 0.3 * K), "#8a5a32", -20),
        box("HouseDoor", (-21 * K, 1.0 * K), (1.2 * K, 2.0 * K), "#5c8fe0", -20, corner=0.2),
        circle("HouseWindow", (-21 * K, 3.3 * K), 1.1 * K, "#9fe0ff", -20),
        circle("Wheel", (-19.2 * K, 2.0 * K), 0.9 * K, "#d94f3d", -19),
    ]
    return kids


@drawing
def dam_sign():
    return [poly("Wave", [(-0.9, -0.3), (-0.5, 0.1), (-0.1, -0.3), (0.3, 0.1), (0.7, -0.3), (0.9, -0.6), (-0.9, -0.6)],
                 LAKE, -3),
            box("Wall", (0, 0.45), (1.6, 0.7), CONCRETE, -3, corner=0.1)]


@drawing
def dam_castle():
    """The sand job: a sandcastle with a flag on the bank."""
    return [
        box("Keep", (0, 0.75), (1.6, 1.5), "#f2c95c", -6, corner=0.1),
        box("TowerL", (-1.2, 0.95), (0.8, 1.9), "#ebbf50", -6, corner=0.1),
        box("TowerR", (1.2, 0.95), (0.8, 1.9), "#ebbf50", -6, corner=0.1),
        *[box(f"Tooth{i}", (x, 2.0), (0.26, 0.3), "#ebbf50", -6) for i, x in enumerate((-1.45, -0.95, 0.95, 1.45))],
        box("Gate", (0, 0.45), (0.6, 0.9), "#c99a3a", -5, corner=0.25),
        box("Pole", (0, 2.2), (0.06, 1.4), "#2b2233", -6, outline=False),
        poly("Flag", [(0.03, 2.9), (0.8, 2.7), (0.03, 2.5)], "#ff5a5a", -5),
    ]


@drawing
def dam_gravel():
    """The gravel job: a neat gravel bed with a row of flowers along the road."""
    kids = [poly("Bed", [(-4.0, 0), (4.0, 0), (3.6, 0.5), (-3.6, 0.5)], "#b7b1a8", -7)]
    kids += [circle(f"Pebble{i}", (-3.3 + i * 0.6, 0.3), 0.3, ("#d8d3ca", "#a9a49c")[i % 2], -6, outline=False)
             for i in range(12)]
    for i, x in enumerate((-3.0, -1.0, 1.0, 3.0)):
        kids.append(box(f"Stem{i}", (x, 0.9), (0.08, 0.8), "#4caf50", -7, outline=False))
        kids.append(circle(f"Flower{i}", (x, 1.35), 0.5, ("#ff6fa8", "#fff35c", "#b38cff", "#ff8a2a")[i], -6))
    return kids


@drawing
def dam_walkway():
    """The cement job: a fresh walkway along the top of the wall, railings and a flag."""
    y = TOP + 0.5
    kids = [box("Fresh", (0, y + 0.15), (8.0, 0.3), "#e6e6ee", -17)]
    kids += [box(f"Post{i}", (-3.8 + i * 1.9, y + 0.8), (0.12, 1.1), "#ffcc1f", -17) for i in range(5)]
    kids += [box("Rail", (0, y + 1.3), (7.8, 0.12), "#ffcc1f", -17),
             box("FlagPole", (3.2, y + 2.0), (0.1, 2.4), "#eeeeee", -17),
             poly("Flag", [(3.25, y + 3.2), (4.6, y + 2.85), (3.25, y + 2.5)], "#5ec8ff", -16)]
    return kids


@drawing
def dam_lamp():
    """The ladder job: the gatehouse's lamp is lit again and the tool box sits by its door."""
    return [
        box("Arm", (0.9, 4.1), (1.2, 0.12), "#5a5a66", -17),
        circle("Lamp", (1.5, 3.8), 0.6, "#fff35c", -16),
        poly("Glow", [(1.3, 3.6), (1.7, 3.6), (2.6, 0.3), (0.4, 0.3)], "#fff6b044", -18, outline=False),
        box("Box", (-1.6, 0.3), (1.0, 0.55), "#e5483b", -16, corner=0.08),
        box("Lid", (-1.6, 0.55), (1.04, 0.14), "#c9362b", -15, corner=0.04),
    ]
