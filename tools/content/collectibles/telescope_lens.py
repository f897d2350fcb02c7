"""The telescope lens: brass ring, blue glass, a glint."""
from . import circle_col, collectible, halo_circle, part, register, shape

register(collectible("TelescopeLens", "telescope_lens_heli", 1.2, circle_col(0.7), [
    part("Ring", shape("circle", "#d9a441", 16, size=[1.4, 1.4])),
    part("Glass", shape("circle", "#8fd8f5", 17, size=[1.12, 1.12], width=0.04)),
    part("Inner", shape("circle", "#c3eefc", 18, size=[0.7, 0.7], outline=False), [0.04, -0.04]),
    part("Glint", shape("roundedBox", "#ffffff", 19, size=[0.32, 0.11], cornerRadius=0.05, outline=False), [-0.22, 0.26], 40),
    part("Glint2", shape("circle", "#ffffff", 19, size=[0.09, 0.09], outline=False), [0.0, 0.36]),
    part("Screw1", shape("circle", "#9c6f1f", 17, size=[0.08, 0.08], outline=False), [0, 0.62]),
    part("Screw2", shape("circle", "#9c6f1f", 17, size=[0.08, 0.08], outline=False), [0, -0.62]),
], [halo_circle(1.4)], spins=True))
