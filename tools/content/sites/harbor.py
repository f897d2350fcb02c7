"""The harbour: the sea behind the quay with a big ship and a lighthouse, the warehouse, the
hungry gulls on their pier posts; what its jobs build (the tidy bins, the fish shop with its
sign, the barrels on the dock ready for the ship, the happy gulls, the jetty with the speedboat)
and its sign."""
from . import drawing
from ..palette import OUTLINE, WATER
from ..scene import box, circle, poly

K = 1 / 0.75       # the building is drawn at three quarters: world units in its own
GULLS = 23.0       # the gulls' posts, from the building (world units); 157 on the course
POST = 3.0         # their tops above the quay


def gull(name, x, y, k=1.0, happy=False, order=-20):
    """A gull sitting: white body, grey wing, yellow beak (open when hungry)."""
    beak = ([(0.35, 0.25), (0.75, 0.3), (0.35, 0.35)] if happy else
            [(0.35, 0.2), (0.8, 0.4), (0.4, 0.32), (0.8, 0.15)])
    return [box(f"{name}Body", (x, y + 0.3 * k), (0.9 * k, 0.55 * k), "#ffffff", order, corner=0.25 * k),
            circle(f"{name}Head", (x + 0.3 * k, y + 0.65 * k), 0.45 * k, "#ffffff", order + 1),
            poly(f"{name}Wing", [(x - 0.4 * k, y + 0.45 * k), (x + 0.15 * k, y + 0.45 * k), (x - 0.15 * k, y + 0.15 * k)],
                 "#a9b4c2", order + 1),
            poly(f"{name}Beak", [(x + px * k, y + py * k + 0.35 * k) for px, py in beak], "#ffcc1f", order + 2),
            circle(f"{name}Eye", (x + 0.38 * k, y + 0.75 * k), 0.09 * k, OUTLINE, order + 2, outline=False)]


@drawing
def harbor_building():
    """At the site's x (134): the sea behind the whole quay, the warehouse 14 left, a big ship 12
    right, the lighthouse 36 right, the gulls' two posts 23 right (POST high), hungry gulls on them."""
    kids = [box("Sea", (20 * K, 0.9 * K), (130 * K, 1.8 * K), WATER, -30, outline=False),
            *[box(f"Wave{i}", ((-40 + 12 * i) * K, 1.5 * K), (3.0, 0.16), "#ffffffaa", -29, outline=False, corner=0.08)
              for i in range(11)],
            # The ship: a red hull, a white bridge, a funnel, stacked boxes.
            poly("Hull", [(2 * K, 1.0 * K), (24 * K, 1.0 * K), (26 * K, 3.2 * K), (0, 3.2 * K)], "#d94f3d", -27),
            box("HullBand", (13 * K, 2.6 * K), (25 * K, 0.3 * K), "#ffffff", -26, outline=False),
            box("Bridge", (20 * K, 4.4 * K), (4.5 * K, 2.4 * K), "#ffffff", -27, corner=0.2),
            *[box(f"Port{i}", ((18.6 + 1.4 * i) * K, 4.8 * K), (0.8 * K, 0.6 * K), "#bfe9ff", -26, corner=0.1)
              for i in range(3)],
            box("Funnel", (21 * K, 6.5 * K), (1.4 * K, 2.0 * K), "#ffcc1f", -28),
            *[box(f"Box{i}", ((5 + 2.8 * (i % 4)) * K, (3.9 + 1.2 * (i // 4)) * K), (2.6 * K, 1.1 * K),
                  ("#3a78e8", "#4cc25a", "#ff8a2a", "#b38cff")[i % 4], -26, corner=0.08) for i in range(7)],
            # The lighthouse on its rock.
            poly("Rock", [(33 * K, 0), (39 * K, 0), (38 * K, 1.6 * K), (34 * K, 1.8 * K)], "#8a8a96", -25),
            poly("Light", [(34.8 * K, 1.6 * K), (37.2 * K, 1.6 * K), (36.7 * K, 9 * K), (35.3 * K, 9 * K)], "#ffffff",
                 -25),
            *[box(f"Stripe{i}", (36 * K, (3 + 2.4 * i) * K), ((2.2 - 0.25 * i) * K, 0.9 * K), "#e5483b", -24,
                  outline=False) for i in range(3)],
            box("Lamp", (36 * K, 9.6 * K), (1.6 * K, 1.2 * K), "#fff35c", -24, corner=0.3),
            poly("Cap", [(35 * K, 10.2 * K), (37 * K, 10.2 * K), (36 * K, 11.2 * K)], "#e5483b", -24),
            # The warehouse, with its big door and its crates.
            box("Store", (-14 * K, 3.0 * K), (12 * K, 6.0 * K), "#9fb8c8", -22, corner=0.2),
            poly("StoreRoof", [(-20.5 * K, 6 * K), (-7.5 * K, 6 * K), (-14 * K, 8 * K)], "#5a7a8a", -21),
            box("StoreDoor", (-14 * K, 2.0 * K), (4.0 * K, 4.0 * K), "#6b8a9a", -21, corner=0.2),
            *[box(f"DoorLine{i}", ((-15.5 + 1.0 * i) * K, 2.0 * K), (0.08, 3.8 * K), "#5a7a8a", -20, outline=False)
              for i in range(4)]]
    for i, dx in enumerate((-1.2, 1.2)):
        x = (GULLS + dx) * K
        kids.append(box(f"Post{i}", (x, POST / 2 * K), (0.5 * K, POST * K), "#8a5a32", -19, corner=0.08))
        kids += gull(f"Gull{i}", x, POST * K, 1.2 * K, order=-18)
    return kids


@drawing
def harbor_gulls():
    """The helicopter's job: the gulls have had their fish: a third one came, all smile, a fish
    bone lies on the post."""
    kids = gull("Visitor", 0, POST + 0.2, 1.1, happy=True, order=-9)
    kids += [poly("Bone", [(-1.7, POST + 0.1), (-0.9, POST + 0.1), (-0.9, POST + 0.2), (-1.7, POST + 0.2)],
                  "#ffffff", -9),
             *[box(f"Rib{i}", (-1.55 + 0.2 * i, POST + 0.15), (0.05, 0.35), "#ffffff", -9) for i in range(4)]]
    return kids


@drawing
def harbor_bins():
    """The garbage truck's job: the harbour's recycling bins, tidy by the quay."""
    kids = []
    for i, (x, c) in enumerate(((-1.6, "#3a78e8"), (0.0, "#4cc25a"), (1.6, "#ffcc1f"))):
        kids.append(box(f"Bin{i}", (x, 0.75), (1.3, 1.5), c, -9, corner=0.12))
        kids.append(box(f"Lid{i}", (x, 1.58), (1.45, 0.2), "#5a5a66", -8, corner=0.06))
        kids.append(circle(f"Mark{i}", (x, 0.85), 0.5, "#ffffff", -8))
    return kids


@drawing
def harbor_fishshop():
    """The dump truck's job: the fish shop stall with its new sign over the striped awning."""
    kids = [box("Stall", (0, 1.3), (4.6, 2.6), "#ffffff", -10, corner=0.15),
            box("Counter", (0, 0.9), (4.8, 0.3), "#8a5a32", -9, corner=0.08)]
    kids += [poly(f"Awning{i}", [(-2.6 + i * 1.04, 2.7), (-1.56 + i * 1.04, 2.7), (-1.56 + i * 1.04, 3.3),
                                 (-2.6 + i * 1.04, 3.3)], ("#3a8fe8", "#ffffff")[i % 2], -9) for i in range(5)]
    kids += [box("Board", (0, 4.1), (3.2, 1.4), "#ffcc1f", -8, corner=0.2),
             box("BoardIn", (0, 4.1), (2.8, 1.05), "#ffffff", -7, corner=0.12),
             poly("Fish", [(-0.8, 4.1), (-0.3, 4.45), (0.5, 4.45), (0.9, 4.1), (0.5, 3.75), (-0.3, 3.75)], "#3a8fe8", -6),
             poly("Tail", [(-0.75, 4.1), (-1.2, 4.4), (-1.2, 3.8)], "#3a8fe8", -6),
             circle("Eye", (0.55, 4.18), 0.16, "#ffffff", -5)]
    for i, x in enumerate((-1.4, 0.0, 1.4)):
        kids.append(poly(f"Catch{i}", [(x - 0.5, 1.15), (x + 0.4, 1.15), (x + 0.5, 1.35), (x - 0.4, 1.35)],
                         ("#a9b4c2", "#ff8a6a", "#a9b4c2")[i], -8))
    return kids


@drawing
def harbor_dock():
    """The bulldozer's barrels job: the ship's little crane over the dock, its hook ready for them."""
    return [box("Mast", (-1.9, 2.6), (0.4, 5.2), "#ffcc1f", -10),
            box("Jib", (-0.4, 5.1), (3.4, 0.35), "#ffcc1f", -10),
            box("Rope", (1.0, 4.2), (0.06, 1.8), OUTLINE, -10, outline=False),
            poly("Hook", [(0.8, 3.3), (1.2, 3.3), (1.2, 3.0), (0.9, 2.8), (0.8, 3.0)], "#5a5a66", -9),
            box("Flag", (-1.9, 5.6), (0.8, 0.5), "#3a78e8", -9)]


@drawing
def harbor_jetty():
    """The bulldozer's speedboat job: a little wooden jetty over the water, the speedboat moored
    at it, bobbing, with its flag up."""
    return [box("Deck", (0, -0.9), (8.0, 0.3), "#c98b52", -8, corner=0.06),
            *[box(f"Pile{i}", (-3.6 + 2.4 * i, -1.5), (0.3, 1.3), "#8a5a32", -9) for i in range(4)],
            poly("Boat", [(-1.8, -1.75), (1.2, -1.75), (2.0, -1.2), (-1.9, -1.2)], "#ffffff", -7),
            box("Stripe", (0, -1.45), (3.6, 0.12), "#e5483b", -6, outline=False),
            poly("Screen", [(0.1, -1.2), (0.7, -1.2), (0.3, -0.7), (0.05, -0.7)], "#bfe9ff", -7),
            poly("Pennant", [(-1.6, -0.4), (-1.0, -0.55), (-1.6, -0.7)], "#e5483b", -6),
            box("Pole", (-1.6, -0.8), (0.06, 0.8), "#5a5a66", -7, outline=False)]


@drawing
def harbor_sign():
    """The sign's picture: an anchor."""
    return [box("Shank", (0, 0.05), (0.22, 1.6), "#3a4a6a", -3, corner=0.08),
            box("Stock", (0, 0.6), (0.9, 0.18), "#3a4a6a", -3, corner=0.06),
            circle("Ring", (0, 0.95), 0.38, "#3a4a6a", -3),
            circle("Hole", (0, 0.95), 0.16, "#8fd0f0", -2, outline=False),
            poly("Arms", [(-0.75, -0.25), (-0.55, -0.3), (0, -0.7), (0.55, -0.3), (0.75, -0.25), (0, -0.95)],
                 "#3a4a6a", -3)]
