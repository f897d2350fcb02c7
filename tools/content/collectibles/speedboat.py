"""The speedboat on its trailer-less keel: a white hull with a red stripe, a windscreen and a
little flag, lying on the quay until the bulldozer pushes it into the harbour's water."""
from . import collectible, halo_poly, part, poly_col, register, shape

HULL = [[-1.15, -0.35], [0.75, -0.35], [1.25, 0.15], [1.2, 0.25], [-1.2, 0.25]]
register(collectible("Speedboat", "speedboat", 2.0, poly_col(HULL, friction=0.35), [
    part("Flag", shape("polygon", "#e5483b", 15, points=[[0, 0], [0.35, -0.1], [0, -0.2]], width=0.03), [-1.05, 0.95]),
    part("Pole", shape("box", "#5a5a66", 15, size=[0.05, 0.6], outline=False), [-1.05, 0.62]),
    part("Screen", shape("polygon", "#bfe9ff", 16, points=[[0.0, 0.25], [0.45, 0.25], [0.15, 0.65], [-0.05, 0.65]])),
    part("Seat", shape("roundedBox", "#3a78e8", 16, size=[0.5, 0.25], cornerRadius=0.08), [-0.45, 0.35]),
    part("Hull", shape("polygon", "#ffffff", 17, points=HULL)),
    part("Stripe", shape("polygon", "#e5483b", 18, points=[[-1.15, -0.1], [0.95, -0.1], [1.05, 0.0], [-1.17, 0.0]],
                         outline=False)),
    part("Motor", shape("roundedBox", "#5a5a66", 16, size=[0.25, 0.55], cornerRadius=0.06), [-1.22, -0.05]),
], [halo_poly(HULL)]))
