"""The old cannon from the dig: a bronze barrel on a wooden carriage with one big spoked wheel."""
from . import collectible, halo_poly, part, poly_col, register, shape

BRONZE, BRONZE_DARK, WOOD, WOOD_DARK = "#c98a3a", "#9c6a2a", "#a86f3e", "#7a4e2a"
OUTLINE = [[-1.05, -0.6], [0.75, -0.6], [1.1, 0.2], [1.05, 0.5], [-0.95, 0.1]]

register(collectible("OldCannon", "old_cannon", 2.0, poly_col(OUTLINE), [
    part("Carriage", shape("polygon", WOOD, 15, points=[[-1.0, -0.55], [0.3, -0.55], [0.45, -0.05],
                                                        [-0.2, 0.12], [-1.0, -0.3]])),
    part("Barrel", shape("roundedBox", BRONZE, 16, size=[1.8, 0.42], cornerRadius=0.2), [0.15, 0.18], 12),
    part("Muzzle", shape("roundedBox", BRONZE_DARK, 17, size=[0.18, 0.56], cornerRadius=0.06), [0.98, 0.36], 12),
    part("Ring1", shape("box", BRONZE_DARK, 17, size=[0.08, 0.46], outline=False), [-0.35, 0.08], 12),
    part("Ring2", shape("box", BRONZE_DARK, 17, size=[0.08, 0.44], outline=False), [0.35, 0.22], 12),
    part("Knob", shape("circle", BRONZE, 15, size=[0.26, 0.26]), [-0.78, -0.02]),
    part("Hole", shape("circle", "#2b2233", 18, size=[0.16, 0.16], outline=False), [1.03, 0.37]),
    part("Wheel", shape("circle", WOOD_DARK, 18, size=[0.86, 0.86]), [-0.2, -0.2]),
    part("WheelIn", shape("circle", WOOD, 19, size=[0.6, 0.6], outline=False), [-0.2, -0.2]),
    part("SpokeA", shape("box", WOOD_DARK, 19, size=[0.62, 0.07], outline=False), [-0.2, -0.2], 45),
    part("SpokeB", shape("box", WOOD_DARK, 19, size=[0.62, 0.07], outline=False), [-0.2, -0.2], -45),
    part("Hub", shape("circle", "#5a5a66", 20, size=[0.16, 0.16]), [-0.2, -0.2]),
], [halo_poly(OUTLINE)]))
