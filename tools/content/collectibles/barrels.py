"""Three blue barrels strapped together for the supply yard: the helicopter lifts them as one."""
from . import box_col, collectible, halo_box, part, register, shape

BLUE, BLUE_DARK, STRAP = "#2f7fd6", "#1f5ea3", "#ffd23f"

drawing = []
for i, x in enumerate((-0.62, 0.0, 0.62)):
    drawing += [
        part(f"Barrel{i}", shape("roundedBox", BLUE, 15, size=[0.58, 1.2], cornerRadius=0.12), [x, 0]),
        part(f"Hoop{i}a", shape("box", BLUE_DARK, 16, size=[0.58, 0.07], outline=False), [x, 0.38]),
        part(f"Hoop{i}b", shape("box", BLUE_DARK, 16, size=[0.58, 0.07], outline=False), [x, -0.38]),
        part(f"Lid{i}", shape("roundedBox", BLUE_DARK, 16, size=[0.3, 0.06], cornerRadius=0.03), [x, 0.56]),
    ]
drawing += [part("Strap", shape("roundedBox", STRAP, 17, size=[1.92, 0.16], cornerRadius=0.05), [0, 0.02]),
            part("Buckle", shape("roundedBox", "#c98a00", 18, size=[0.22, 0.22], cornerRadius=0.04), [0, 0.02])]
register(collectible("Barrels", "barrel", 2.0, box_col(1.86, 1.2), drawing, [halo_box(1.86, 1.2, 0.12)]))
