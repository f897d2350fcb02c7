"""The apartment house's new roof: red tiles in rows, a chimney, a little round window; flown up
by the helicopter onto the new house in the city."""
from . import collectible, halo_poly, part, poly_col, register, shape

ROOF = [[-1.1, -0.4], [1.1, -0.4], [0.7, 0.45], [-0.7, 0.45]]
register(collectible("ApartmentRoof", "roof", 1.2, poly_col(ROOF), [
    part("Chimney", shape("roundedBox", "#a0522d", 15, size=[0.28, 0.5], cornerRadius=0.04), [0.45, 0.45]),
    part("ChimneyTop", shape("roundedBox", "#5a5a66", 16, size=[0.36, 0.1], cornerRadius=0.03), [0.45, 0.72]),
    part("Tiles", shape("polygon", "#e0503c", 17, points=ROOF)),
    part("Row1", shape("box", "#b83c30", 18, size=[1.9, 0.07], outline=False), [0, -0.12]),
    part("Row2", shape("box", "#b83c30", 18, size=[1.55, 0.07], outline=False), [0, 0.16]),
    part("Window", shape("circle", "#bfe9ff", 19, size=[0.3, 0.3], width=0.04), [-0.35, 0.02]),
    part("Ridge", shape("roundedBox", "#b83c30", 19, size=[1.45, 0.1], cornerRadius=0.04, width=0.04), [0, 0.43]),
], [halo_poly(ROOF)], spins=True))
