"""A big rock: a grey boulder with a crack and a lighter top, the size the bulldozer pushes."""
from . import collectible, halo_poly, part, poly_col, register, shape

stone = [[-0.75, -0.5], [0.7, -0.5], [0.8, -0.05], [0.5, 0.42], [0.0, 0.52], [-0.5, 0.38], [-0.8, 0.0]]
register(collectible("Rock", "rock", 1.5, poly_col(stone, 0.8), [
    part("Stone", shape("polygon", "#8f8a94", 16, points=stone)),
    part("Top", shape("polygon", "#aaa5ae", 17, points=[[-0.45, 0.3], [0.0, 0.44], [0.42, 0.34], [0.1, 0.16]],
                      outline=False)),
    part("Crack", shape("polygon", "#5e5a64", 17, points=[[0.2, -0.5], [0.28, -0.5], [0.15, -0.15], [0.3, 0.1],
                                                         [0.22, 0.1], [0.08, -0.15]], outline=False)),
    part("Spot", shape("circle", "#77727c", 17, size=[0.18, 0.14], outline=False), [-0.4, -0.2]),
], [halo_poly(stone)]))
