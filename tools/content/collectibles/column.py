"""A column: base, fluted shaft, capital with scrolls."""
from . import box_col, collectible, halo_box, part, register, shape

register(collectible("Column", "column", 3.0, box_col(1.0, 3.0), [
    part("Shaft", shape("box", "#efe6d2", 16, size=[0.7, 2.5])),
] + [part("Flute%d" % i, shape("box", "#d8cbb0", 17, size=[0.06, 2.4], outline=False), [x, 0])
     for i, x in enumerate([-0.2, 0, 0.2])] + [
    part("Base", shape("roundedBox", "#e3d7bd", 18, size=[1.0, 0.26], cornerRadius=0.05), [0, -1.37]),
    part("Capital", shape("roundedBox", "#e3d7bd", 18, size=[1.0, 0.26], cornerRadius=0.05), [0, 1.37]),
    part("ScrollLeft", shape("circle", "#e3d7bd", 19, size=[0.24, 0.24], width=0.04), [-0.42, 1.26]),
    part("ScrollRight", shape("circle", "#e3d7bd", 19, size=[0.24, 0.24], width=0.04), [0.42, 1.26]),
], [halo_box(1.0, 3.0, 0.05)]))
