"""The couch for the villa: a soft coral sofa with two cushions, round arms and little legs."""
from . import collectible, halo_poly, part, poly_col, register, shape

FABRIC, LIGHT, DARK, LEG = "#e8604c", "#f59a7e", "#c94a3a", "#8a5a32"
OUTLINE = [[-1.1, -0.6], [1.1, -0.6], [1.1, 0.3], [0.75, 0.65], [-0.75, 0.65], [-1.1, 0.3]]

register(collectible("Couch", "couch", 1.6, poly_col(OUTLINE), [
    part("LegL", shape("box", LEG, 15, size=[0.16, 0.2]), [-0.85, -0.5]),
    part("LegR", shape("box", LEG, 15, size=[0.16, 0.2]), [0.85, -0.5]),
    part("Back", shape("roundedBox", DARK, 15, size=[1.6, 0.75], cornerRadius=0.25), [0, 0.26]),
    part("Seat", shape("roundedBox", FABRIC, 16, size=[2.0, 0.5], cornerRadius=0.14), [0, -0.17]),
    part("CushionL", shape("roundedBox", LIGHT, 17, size=[0.78, 0.28], cornerRadius=0.12), [-0.42, 0.12]),
    part("CushionR", shape("roundedBox", LIGHT, 17, size=[0.78, 0.28], cornerRadius=0.12), [0.42, 0.12]),
    part("ArmL", shape("roundedBox", FABRIC, 18, size=[0.36, 0.8], cornerRadius=0.17), [-0.92, -0.02]),
    part("ArmR", shape("roundedBox", FABRIC, 18, size=[0.36, 0.8], cornerRadius=0.17), [0.92, -0.02]),
    part("Button1", shape("circle", DARK, 16, size=[0.08, 0.08], outline=False), [-0.35, 0.45]),
    part("Button2", shape("circle", DARK, 16, size=[0.08, 0.08], outline=False), [0.35, 0.45]),
], [halo_poly(OUTLINE)]))
