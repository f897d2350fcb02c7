"""A heap of dirt with clods and pebbles."""
from . import collectible, halo_poly, part, poly_col, register, shape

mound = [[-0.85, -0.38], [0.85, -0.38], [0.7, -0.05], [0.42, 0.25], [0.05, 0.38], [-0.35, 0.3], [-0.68, 0.02]]
register(collectible("Dirt", "dirt", 1.0, poly_col(mound, 0.9), [
    part("Heap", shape("polygon", "#8a5a32", 16, points=mound)),
    part("Top", shape("polygon", "#a06c40", 17, points=[[-0.3, 0.24], [0.05, 0.32], [0.35, 0.2], [0.1, 0.12]], outline=False)),
    part("Clod1", shape("circle", "#6b4223", 17, size=[0.16, 0.16], outline=False), [-0.35, -0.12]),
    part("Clod2", shape("circle", "#6b4223", 17, size=[0.12, 0.12], outline=False), [0.3, -0.18]),
    part("Clod3", shape("circle", "#6b4223", 17, size=[0.1, 0.1], outline=False), [0.05, 0.05]),
    part("Pebble", shape("circle", "#b9b1a6", 17, size=[0.13, 0.13], width=0.03), [0.52, -0.22]),
], [halo_poly(mound)]))
