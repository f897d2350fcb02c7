"""Two sacks of asphalt on each other: dark grey bags tied at the neck with a white stripe, for
the new airport's road."""
from . import box_col, collectible, halo_box, part, register, shape


def bag(i, y, x):
    return part(f"Bag{i}", [
        shape("roundedBox", "#4a4a55", 16 + i, size=[1.3, 0.42], cornerRadius=0.18),
        shape("box", "#ffffff", 17 + i, size=[0.9, 0.07], offset=[0, 0.02], outline=False),
        shape("roundedBox", "#4a4a55", 16 + i, size=[0.18, 0.3], cornerRadius=0.06, offset=[0.7, 0.02]),
    ], [x, y])


register(collectible("AsphaltBags", "asphault_bag", 1.5, box_col(1.4, 0.8), [
    bag(0, -0.2, 0), bag(1, 0.2, -0.05),
], [halo_box(1.4, 0.8, 0.18)]))
