"""The jet's engine: a round grey engine with its fan showing at the front, a red tip and a
yellow hook ring; the helicopter brings it to the jet waiting on the airport's apron."""
from . import collectible, halo_box, part, poly_col, register, shape

BODY = [[-0.8, -0.38], [0.55, -0.45], [0.8, -0.35], [0.8, 0.35], [0.55, 0.45], [-0.8, 0.38]]
register(collectible("JetPart", "jet", 1.2, poly_col(BODY), [
    part("Ring", shape("circle", "#ffcc1f", 15, size=[0.22, 0.22], width=0.04), [0, 0.5]),
    part("Shell", shape("polygon", "#c7ced6", 16, points=BODY)),
    part("Band", shape("box", "#8d99a6", 17, size=[0.12, 0.8], outline=False), [-0.1, 0]),
    part("Fan", shape("roundedBox", "#5a5a66", 17, size=[0.22, 0.78], cornerRadius=0.1, width=0.04), [0.72, 0]),
    part("Spinner", shape("circle", "#e5483b", 18, size=[0.2, 0.2], width=0.03), [0.8, 0]),
    part("Exhaust", shape("roundedBox", "#5a5a66", 17, size=[0.18, 0.5], cornerRadius=0.06), [-0.82, 0]),
], [halo_box(1.7, 0.95, 0.3)], spins=True))
