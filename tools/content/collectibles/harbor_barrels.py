"""Three blue barrels lashed together on a little pallet (three barrels the bulldozer pushes as
one), left on the harbour's road until they are pushed up onto the loading dock."""
from . import box_col, collectible, halo_box, part, register, shape


def barrel(i, x):
    return part(f"Barrel{i}", [
        shape("roundedBox", "#2f74c0", 16, size=[0.55, 0.9], cornerRadius=0.1),
        shape("box", "#1f558f", 17, size=[0.55, 0.07], offset=[0, 0.22], outline=False),
        shape("box", "#1f558f", 17, size=[0.55, 0.07], offset=[0, -0.22], outline=False),
        shape("roundedBox", "#ffcc1f", 17, size=[0.18, 0.18], cornerRadius=0.04, width=0.03, offset=[0, 0.02]),
    ], [x, 0.08])


register(collectible("HarborBarrels", "barrel_special", 2.0, box_col(1.75, 1.06, friction=0.5), [
    barrel(0, -0.58), barrel(1, 0.0), barrel(2, 0.58),
    part("Pallet", shape("roundedBox", "#c98b52", 18, size=[1.75, 0.16], cornerRadius=0.04, width=0.04), [0, -0.45]),
    part("Strap", shape("box", "#e5483b", 18, size=[1.7, 0.08], outline=False), [0, 0.12]),
], [halo_box(1.75, 1.06, 0.1)]))
