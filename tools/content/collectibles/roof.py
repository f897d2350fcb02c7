"""The new museum's roof: a red gable of tiles with a round window and a golden knob on top."""
from . import collectible, halo_poly, part, poly_col, register, shape

TILE, TILE_DARK, GOLD = "#d9534f", "#b83c38", "#f4cd3d"
OUTLINE = [[-1.55, -0.55], [1.55, -0.55], [0.0, 0.85]]

rows = [part(f"Row{i}", shape("box", TILE_DARK, 16, size=[w, 0.06], outline=False), [0, y])
        for i, (y, w) in enumerate([(-0.2, 2.3), (0.12, 1.6), (0.42, 0.95)])]
register(collectible("Roof", "roof", 2.5, poly_col(OUTLINE), [
    part("Gable", shape("polygon", TILE, 15, points=OUTLINE)),
    part("Eave", shape("roundedBox", TILE_DARK, 17, size=[3.2, 0.16], cornerRadius=0.06), [0, -0.52]),
] + rows + [
    part("Window", shape("circle", "#bfe9ff", 17, size=[0.42, 0.42]), [0, -0.05]),
    part("Knob", shape("circle", GOLD, 17, size=[0.24, 0.24]), [0, 0.85]),
], [halo_poly(OUTLINE)]))
