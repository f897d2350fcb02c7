"""The control tower's top: a green-glass cab with a white roof and a red light, flown up by the
helicopter onto the new airport's tower."""
from . import box_col, collectible, halo_box, part, register, shape

register(collectible("TowerTop", "roof", 1.4, box_col(1.8, 1.0), [
    part("Light", shape("circle", "#ff5a36", 15, size=[0.22, 0.22], width=0.03), [0, 0.72]),
    part("Roof", shape("polygon", "#ffffff", 17, points=[[-0.95, 0.3], [0.95, 0.3], [0.6, 0.62], [-0.6, 0.62]])),
    part("Glass", shape("polygon", "#7fd8c8", 16, points=[[-0.9, -0.5], [0.9, -0.5], [1.0, 0.32], [-1.0, 0.32]])),
    part("Bar1", shape("box", "#ffffff", 17, size=[0.07, 0.8], outline=False), [-0.32, -0.1]),
    part("Bar2", shape("box", "#ffffff", 17, size=[0.07, 0.8], outline=False), [0.32, -0.1]),
    part("Shine", shape("box", "#c8f5ec", 17, size=[0.5, 0.07], outline=False), [-0.55, 0.1], 30),
], [halo_box(1.9, 1.1, 0.1)], spins=True))
