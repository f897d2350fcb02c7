"""The treasure from the dig: a wooden chest with golden bands, its lid open on a heap of gold
coins and a red jewel. A big chest (drawn at S times its first size): a small one slips under
the bulldozer's blade and the dozer climbs over it instead of pushing it."""
from . import box_col, collectible, halo_box, part, register, shape

WOOD, WOOD_DARK, GOLD, GOLD_DARK = "#a86f3e", "#7a4e2a", "#f4cd3d", "#c98a00"
S = 1.5

coins = [part(f"Coin{i}", shape("circle", GOLD, 15, size=[0.3, 0.3]), [x, y])
         for i, (x, y) in enumerate([(-0.38, 0.2), (-0.12, 0.3), (0.16, 0.28), (0.4, 0.18), (0.0, 0.42)])]
chest = collectible("Treasure", "treasure", 2.0, box_col(1.4, 1.0, [0, -0.05]), [
    part("Lid", shape("roundedBox", WOOD_DARK, 14, size=[1.4, 0.4], cornerRadius=0.15), [0, 0.5], -8),
    part("LidBand", shape("box", GOLD_DARK, 14, size=[0.14, 0.4], outline=False), [0, 0.5], -8),
] + coins + [
    part("Jewel", shape("polygon", "#e8344a", 16, points=[[-0.12, 0.38], [0.12, 0.38], [0.18, 0.48], [0, 0.62],
                                                          [-0.18, 0.48]])),
    part("Box", shape("roundedBox", WOOD, 17, size=[1.4, 0.72], cornerRadius=0.08), [0, -0.19]),
    part("Plank", shape("box", WOOD_DARK, 18, size=[1.3, 0.05], outline=False), [0, -0.2]),
    part("BandL", shape("box", GOLD, 18, size=[0.14, 0.72]), [-0.45, -0.19]),
    part("BandR", shape("box", GOLD, 18, size=[0.14, 0.72]), [0.45, -0.19]),
    part("Lock", shape("roundedBox", GOLD, 19, size=[0.24, 0.28], cornerRadius=0.05), [0, 0.06]),
    part("Keyhole", shape("circle", "#2b2233", 20, size=[0.07, 0.07], outline=False), [0, 0.08]),
], [halo_box(1.4, 1.0, 0.1, [0, -0.05])])
chest["object"]["scale"] = [S, S]
register(chest)
