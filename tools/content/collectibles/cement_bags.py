"""Cement bags: three fat paper sacks stacked on a wooden pallet, each with a grey patch and a
trowel drawn on it."""
from . import box_col, collectible, halo_box, part, register, shape

sacks = []
for i, (x, y) in enumerate([(-0.4, -0.12), (0.4, -0.12), (0.0, 0.34)]):
    sacks.append(part(f"Sack{i}", shape("roundedBox", "#e6d3a8", 16 + (i == 2), size=[0.78, 0.48],
                                        cornerRadius=0.18), [x, y]))
    sacks.append(part(f"Patch{i}", shape("roundedBox", "#9a9aa6", 17 + (i == 2), size=[0.36, 0.22],
                                         cornerRadius=0.06, width=0.03), [x, y]))
    sacks.append(part(f"Trowel{i}", shape("polygon", "#f5f5f5", 18 + (i == 2), points=[[-0.1, -0.06], [0.1, -0.06],
                                                                                       [0, 0.08]],
                                          width=0.025), [x, y]))
register(collectible("CementBags", "cement_bag", 1.4, box_col(1.6, 1.05, [0, 0.02]), [
    part("Pallet", shape("roundedBox", "#c98b52", 15, size=[1.6, 0.14], cornerRadius=0.03, width=0.04), [0, -0.42]),
    part("Feet", shape("box", "#a86f3e", 15, size=[1.5, 0.1], width=0.04), [0, -0.52]),
] + sacks, [halo_box(1.6, 1.05, 0.1)]))
