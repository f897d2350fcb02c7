"""The supply yard: the builders' store with its loading dock, a tall steel rack for the
barrels and a little wooden shed (the fire job), its sign, and what its jobs build (stacks of
bricks on the dock, a corner of paint cans, a new fence, the barrels up on the rack, the shed
saved with a flower box).

The building is drawn at 0.75 round the level's "building" x: RACK_X and SHED_X are where the
rack and the shed stand in its drawing (the level's data places the barrels' and the fires'
places by them)."""
from . import drawing
from ..palette import OUTLINE
from ..scene import box, circle, poly

STORE, STORE_DARK, METAL, WOOD, WOOD_DARK = "#8fc1e8", "#5f96c4", "#8a8a96", "#c98b52", "#a86f3e"
RACK_X, RACK_TOP = 48.0, 5.3    # the rack's top shelf, in the drawing
SHED_X = 60.0


@drawing
def supplyyard_building():
    kids = [
        box("Store", (0, 3.6), (12.0, 7.2), STORE, -22),
        poly("StoreRoof", [(-6.6, 7.1), (6.6, 7.1), (5.6, 8.4), (-5.6, 8.4)], STORE_DARK, -21),
        *[box(f"Rib{i}", (-5.0 + i * 1.25, 7.75), (0.08, 1.2), "#4a7aa6", -20, outline=False) for i in range(9)],
        box("Board", (0, 6.1), (6.0, 1.2), "#ffcc1f", -20, corner=0.2),
        *[box(f"BoardBrick{i}", (-2.0 + i * 0.8, 6.1), (0.6, 0.3), "#d9553f", -19) for i in range(3)],
        circle("BoardCan", (1.6, 6.1), 0.7, "#3d8bff", -19),
        box("Shutter", (-2.5, 2.2), (4.0, 4.4), "#d9d9e0", -21),
        *[box(f"Slat{i}", (-2.5, 0.6 + i * 0.7), (3.8, 0.06), METAL, -20, outline=False) for i in range(6)],
        box("Door", (3.2, 1.5), (1.6, 3.0), "#ff8c2a", -20, corner=0.2),
        box("Dock", (-2.5, 0.5), (6.0, 1.0), "#b8b8c6", -19),
        # the steel rack for the barrels
        box("RackPostL", (RACK_X - 2.2, RACK_TOP / 2), (0.3, RACK_TOP), METAL, -21),
        box("RackPostR", (RACK_X + 2.2, RACK_TOP / 2), (0.3, RACK_TOP), METAL, -21),
        box("RackShelf", (RACK_X, RACK_TOP), (4.8, 0.3), "#ff8c2a", -20),
        box("RackShelfLow", (RACK_X, RACK_TOP / 2), (4.8, 0.3), "#ff8c2a", -20),
        box("RackCrate", (RACK_X - 0.8, RACK_TOP / 2 + 0.7), (1.4, 1.1), WOOD, -21),
        # the little wooden shed
        box("Shed", (SHED_X, 2.0), (5.0, 4.0), WOOD, -22),
        poly("ShedRoof", [(SHED_X - 3.0, 3.9), (SHED_X + 3.0, 3.9), (SHED_X, 5.6)], WOOD_DARK, -21),
        box("ShedDoor", (SHED_X, 1.3), (1.6, 2.6), WOOD_DARK, -21, corner=0.1),
        box("ShedWin", (SHED_X + 1.7, 2.5), (0.9, 0.9), "#bfe9ff", -21, corner=0.1),
    ]
    return kids


@drawing
def supplyyard_sign():
    """The sign's picture: a brick, a paint can and a plank."""
    return [box("Brick", (-0.45, -0.5), (0.9, 0.45), "#d9553f", -3, corner=0.05),
            box("Can", (0.5, -0.35), (0.7, 0.8), "#3d8bff", -3, corner=0.08),
            box("Plank", (0, 0.45), (1.9, 0.3), WOOD, -3, corner=0.05, rotation=12)]


@drawing
def supplyyard_bricks():
    """The bricks job: pallets of bricks stacked neatly on the dock."""
    kids = []
    for p, x in enumerate((-1.2, 1.2)):
        kids.append(box(f"Pallet{p}", (x, 0.15), (2.0, 0.3), WOOD, -9))
        for r in range(3):
            for c in range(3):
                kids.append(box(f"Brick{p}{r}{c}", (x - 0.62 + c * 0.62 + (0.15 if r % 2 else 0), 0.48 + r * 0.32),
                                (0.56, 0.28), "#d9553f" if (r + c) % 2 else "#b8402f", -8, corner=0.04))
    return kids


@drawing
def supplyyard_paint():
    """The paint job: a shelf of paint cans in every colour, a rainbow splash on the wall."""
    colours = ("#e84a4a", "#ff8c2a", "#ffd23f", "#4cc25a", "#3d8bff", "#b38cff")
    kids = [box("Shelf", (0, 1.1), (4.4, 0.2), WOOD, -10), box("ShelfLow", (0, 0.1), (4.4, 0.2), WOOD, -10)]
    for i, c in enumerate(colours):
        x = -1.6 + (i % 3) * 1.6
        y = 0.55 if i < 3 else 1.55
        kids.append(box(f"Can{i}", (x, y), (0.8, 0.7), "#e8e8f0", -9, corner=0.06))
        kids.append(box(f"Label{i}", (x, y), (0.8, 0.3), c, -8, outline=False))
    return kids


@drawing
def supplyyard_fence():
    """The fence job: a new picket fence, painted white."""
    kids = [box("Rail", (0, 0.9), (5.0, 0.16), "#ffffff", -9)]
    for i in range(8):
        x = -2.2 + i * 0.63
        kids.append(poly(f"Picket{i}", [(x - 0.2, 0), (x + 0.2, 0), (x + 0.2, 1.3), (x, 1.55), (x - 0.2, 1.3)],
                         "#ffffff", -8))
    return kids


@drawing
def supplyyard_barrels():
    """The barrels job: the three barrels up on the rack's top shelf."""
    y = RACK_TOP * 0.75 + 0.12
    kids = []
    for i, x in enumerate((-0.62, 0.0, 0.62)):
        kids.append(box(f"Barrel{i}", (x, y + 0.6), (0.58, 1.2), "#2f7fd6", -18, corner=0.12))
        kids.append(box(f"Hoop{i}", (x, y + 0.98), (0.58, 0.07), "#1f5ea3", -17, outline=False))
        kids.append(box(f"Hoop{i}b", (x, y + 0.22), (0.58, 0.07), "#1f5ea3", -17, outline=False))
    return kids


@drawing
def supplyyard_shed():
    """The fire job: the shed is saved; a flower box under its window and a little flag."""
    kids = [box("Box", (1.3, 1.3), (1.2, 0.3), "#a86f3e", -18)]
    for i, (dx, c) in enumerate(((-0.35, "#ff6fa8"), (0.0, "#fff35c"), (0.35, "#b38cff"))):
        kids.append(circle(f"Flower{i}", (1.3 + dx, 1.6), 0.32, c, -17))
    kids += [box("Pole", (-1.6, 4.4), (0.08, 1.4), "#5a5a66", -17, outline=False),
             poly("Pennant", [(-1.56, 5.1), (-0.8, 4.85), (-1.56, 4.6)], "#4cc25a", -17)]
    return kids


@drawing
def fence_icon():
    return [box("Rail", (0, 0.1), (1.8, 0.14), "#9a9284", 61),
            *[poly(f"Plank{i}", [(x - 0.2, -0.7), (x + 0.2, -0.7), (x + 0.2, 0.5), (x, 0.7), (x - 0.2, 0.5)],
                   "#b8b0a0", 62) for i, x in enumerate((-0.55, 0.0, 0.55))],
            box("Crack", (0.05, -0.1), (0.05, 0.5), OUTLINE, 63, outline=False, rotation=20)]
