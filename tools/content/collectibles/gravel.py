"""Gravel: a grey heap of many small round pebbles."""
from . import collectible, halo_poly, part, poly_col, register, shape

heap = [[-0.85, -0.35], [0.85, -0.35], [0.62, 0.0], [0.3, 0.28], [-0.05, 0.36], [-0.4, 0.24], [-0.7, -0.02]]
PEBBLES = [(-0.55, -0.2, 0.2), (-0.25, -0.18, 0.22), (0.08, -0.2, 0.2), (0.4, -0.18, 0.22), (0.65, -0.22, 0.16),
           (-0.4, 0.05, 0.2), (-0.1, 0.08, 0.22), (0.22, 0.05, 0.2), (0.48, 0.02, 0.16), (-0.2, 0.26, 0.18),
           (0.1, 0.28, 0.2)]
SHADES = ["#c9c4bc", "#a9a49c", "#d8d3ca", "#b7b1a8"]
register(collectible("Gravel", "gravel", 1.2, poly_col(heap, 0.9), [
    part("Heap", shape("polygon", "#9a958d", 16, points=heap)),
] + [part(f"Pebble{i}", shape("circle", SHADES[i % 4], 17, size=[d, d * 0.85], width=0.03), [x, y])
     for i, (x, y, d) in enumerate(PEBBLES)], [halo_poly(heap)]))
