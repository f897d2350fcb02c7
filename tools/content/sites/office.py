"""The office: its building and sign, and what its jobs build (the steel frame, the stack of
boards)."""
from . import drawing
from ..palette import OUTLINE
from ..scene import box, circle, poly


@drawing
def office_building():
    return [
        box("Block", (0, 5.0), (7.0, 10.0), "#9ec9d9", -22, corner=0.2),
        *[box(f"Window{r}{c}", (-2.2 + c * 2.2, 1.8 + r * 2.2), (1.4, 1.4), "#e8fbff", -21, corner=0.12)
          for r in range(4) for c in range(3)],
        box("Door", (0, 0.9), (1.6, 1.8), "#3a78e8", -20, corner=0.2),
        box("Crane", (6.0, 6.0), (0.5, 12.0), "#ffcc1f", -23),
        box("Jib", (3.6, 11.8), (8.0, 0.45), "#ffcc1f", -23),
        box("Hook", (1.2, 10.2), (0.1, 3.0), OUTLINE, -23, outline=False),
    ]


@drawing
def office_beams():
    kids = [box(f"Post{i}", (-3 + i * 2, 3.0), (0.35, 6.0), "#ff8a2a", -10) for i in range(4)]
    kids += [box(f"Bar{i}", (0, 1.5 + i * 2.0), (6.6, 0.35), "#ff8a2a", -10) for i in range(3)]
    kids.append(poly("Brace", [(-3, 1.5), (-2.6, 1.5), (-1, 5.5), (-1.4, 5.5)], "#ffa552", -9))
    return kids


@drawing
def office_lumber():
    kids = [box(f"Board{i}", (0, 0.25 + i * 0.45), (5.5 - i * 0.6, 0.4), ("#d9a05b", "#c98b52")[i % 2], -9, corner=0.1)
            for i in range(4)]
    kids.append(box("Strap", (-1.5, 0.9), (0.25, 1.9), "#d94f3d", -8, outline=False))
    kids.append(box("Strap2", (1.5, 0.9), (0.25, 1.9), "#d94f3d", -8, outline=False))
    return kids


@drawing
def office_sign():
    return [box("Block", (0, 0), (1.1, 1.6), "#9ec9d9", -3),
            *[box(f"W{i}", (-0.25 + (i % 2) * 0.5, -0.45 + (i // 2) * 0.45), (0.3, 0.3), "#e8fbff", -2,
                  outline=False) for i in range(6)]]


@drawing
def office_clean():
    """The washing job: the road shines and flower pots stand by it."""
    kids = []
    for i, x in enumerate((-3.0, 3.0)):
        kids.append(poly(f"Pot{i}", [(x - 0.45, 0), (x + 0.45, 0), (x + 0.6, 0.8), (x - 0.6, 0.8)], "#d9734f", -8))
        for k, (dx, c) in enumerate(((-0.3, "#ff6fa8"), (0.0, "#fff35c"), (0.3, "#b38cff"))):
            kids.append(circle(f"Flower{i}{k}", (x + dx, 1.2 + (0.15 if k == 1 else 0)), 0.45, c, -7))
    kids += [box(f"Shine{i}", (-1.5 + i * 1.5, 0.1), (0.6, 0.08), "#ffffff", -6, outline=False) for i in range(3)]
    return kids


@drawing
def office_recycling():
    """The garbage job: the depot's recycling bins, full and tidy."""
    kids = []
    for i, (x, c) in enumerate(((-1.6, "#3a78e8"), (0.0, "#4cc25a"), (1.6, "#ffcc1f"))):
        kids.append(box(f"Bin{i}", (x, 0.75), (1.3, 1.5), c, -9, corner=0.12))
        kids.append(box(f"BinLid{i}", (x, 1.58), (1.45, 0.2), "#5a5a66", -8, corner=0.06))
        kids.append(circle(f"Mark{i}", (x, 0.85), 0.5, "#ffffff", -8))
    return kids
