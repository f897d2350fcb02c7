"""A heap of yellow sand with ripples and a little shell."""
from . import collectible, halo_poly, part, poly_col, register, shape

heap = [[-0.9, -0.36], [0.9, -0.36], [0.7, -0.05], [0.35, 0.26], [0.0, 0.36], [-0.38, 0.26], [-0.7, -0.03]]
register(collectible("Sand", "sand", 1.0, poly_col(heap, 0.9), [
    part("Heap", shape("polygon", "#f2c95c", 16, points=heap)),
    part("Light", shape("polygon", "#ffe08a", 17, points=[[-0.35, 0.22], [0.0, 0.32], [0.32, 0.22], [0.0, 0.12]],
                        outline=False)),
    part("Ripple1", shape("roundedBox", "#d9ad3f", 17, size=[0.6, 0.06], cornerRadius=0.03, outline=False),
         [-0.25, -0.08]),
    part("Ripple2", shape("roundedBox", "#d9ad3f", 17, size=[0.5, 0.06], cornerRadius=0.03, outline=False),
         [0.35, -0.2]),
    part("Shell", shape("polygon", "#ff9eaa", 18, points=[[-0.14, 0], [0.14, 0], [0.1, 0.12], [0, 0.17],
                                                         [-0.1, 0.12]], width=0.03), [0.45, 0.0]),
], [halo_poly(heap)]))
