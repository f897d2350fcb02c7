"""Lumber: three boards tied with two red straps (as short as the beam, for the same bed)."""
from . import box_col, collectible, halo_box, part, register, shape

LUMBER_L = 2.2
boards = []
for i, (y, c) in enumerate([(-0.24, "#d9a865"), (0, "#e6bb7c"), (0.24, "#dcae6d")]):
    boards.append(part("Board%d" % i, shape("roundedBox", c, 16, size=[LUMBER_L - 0.1, 0.22], cornerRadius=0.04, width=0.045), [0.05 * (i - 1), y]))
    boards.append(part("Ring%d" % i, shape("circle", "#c08545", 17, size=[0.16, 0.16], width=0.03), [LUMBER_L / 2 - 0.13 + 0.05 * (i - 1), y]))
register(collectible("LumberBunch", "lumber_bunch", 1.5, box_col(LUMBER_L, 0.72), boards + [
    part("StrapLeft", shape("roundedBox", "#c0392b", 18, size=[0.14, 0.8], cornerRadius=0.04, width=0.04), [-0.6, 0]),
    part("StrapRight", shape("roundedBox", "#c0392b", 18, size=[0.14, 0.8], cornerRadius=0.04, width=0.04), [0.6, 0]),
], [halo_box(LUMBER_L, 0.72, 0.05)]))
