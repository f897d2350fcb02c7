"""A brick: red, with its three holes."""
from . import box_col, collectible, halo_box, part, register, shape

register(collectible("Brick", "brick", 1.0, box_col(1.0, 0.5), [
    part("Body", shape("roundedBox", "#d4553a", 17, size=[1.0, 0.5], cornerRadius=0.06)),
    part("Shine", shape("roundedBox", "#ea7a5e", 18, size=[0.86, 0.08], cornerRadius=0.04, outline=False), [0, 0.15]),
] + [part("Hole%d" % i, shape("circle", "#8e2f1d", 18, size=[0.15, 0.15], width=0.03), [x, -0.03])
     for i, x in enumerate([-0.28, 0, 0.28])], [halo_box(1.0, 0.5, 0.06)]))
