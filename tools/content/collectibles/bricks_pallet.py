"""Bricks on a pallet for the supply yard: three rows of red bricks stacked on wooden slats."""
from . import box_col, collectible, halo_box, part, register, shape

BRICK, BRICK_DARK, WOOD, WOOD_DARK = "#d9553f", "#b8402f", "#d9a25f", "#a87a3e"


def bricks():
    """Three rows laid like a wall: whole bricks, then a row shifted by half a brick."""
    rows = ([(-0.62, 0.58), (0.0, 0.58), (0.62, 0.58)], [(-0.79, 0.28), (-0.31, 0.58), (0.31, 0.58), (0.79, 0.28)])
    out = []
    for r in range(3):
        for i, (x, w) in enumerate(rows[r % 2]):
            out.append(part(f"Brick{r}{i}", shape("roundedBox", BRICK if (r + i) % 2 else BRICK_DARK, 17,
                                                  size=[w, 0.26], cornerRadius=0.04), [x, -0.12 + r * 0.3]))
    return out


register(collectible("BricksPallet", "bricks_palette", 2.0, box_col(1.9, 1.15, [0, -0.02]), [
    part("Deck", shape("box", WOOD, 15, size=[1.9, 0.12]), [0, -0.33]),
    part("Foot0", shape("box", WOOD_DARK, 15, size=[0.26, 0.18]), [-0.8, -0.5]),
    part("Foot1", shape("box", WOOD_DARK, 15, size=[0.26, 0.18]), [0, -0.5]),
    part("Foot2", shape("box", WOOD_DARK, 15, size=[0.26, 0.18]), [0.8, -0.5]),
    part("Base", shape("box", WOOD, 15, size=[1.9, 0.08]), [0, -0.58]),
] + bricks(), [halo_box(1.9, 1.15, 0.05, [0, -0.02])]))
