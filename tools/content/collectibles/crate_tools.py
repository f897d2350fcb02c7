"""A crate of tools: planks, a cross brace, a hammer poking out of the top."""
from . import box_col, collectible, halo_box, part, register, shape

register(collectible("CrateTools", "crate_tools", 1.5, box_col(1.3, 1.1), [
    part("HammerHandle", shape("roundedBox", "#a0522d", 15, size=[0.14, 0.7], cornerRadius=0.05), [-0.3, 0.6], 18),
    part("HammerHead", shape("roundedBox", "#8d99a6", 16, size=[0.42, 0.18], cornerRadius=0.05), [-0.41, 0.93], 18),
    part("Box", shape("roundedBox", "#d3954f", 17, size=[1.3, 1.1], cornerRadius=0.08)),
    part("Brace", shape("polygon", "#b97a3a", 18, points=[[-0.56, -0.42], [-0.42, -0.46], [0.56, 0.42], [0.42, 0.46]], width=0.04)),
    part("PlankTop", shape("box", "#a96c33", 18, size=[1.22, 0.07], outline=False), [0, 0.2]),
    part("PlankLow", shape("box", "#a96c33", 18, size=[1.22, 0.07], outline=False), [0, -0.2]),
    part("Wrench", [shape("roundedBox", "#c7ced6", 19, size=[0.5, 0.11], cornerRadius=0.05, width=0.04),
                    shape("circle", "#c7ced6", 19, size=[0.22, 0.22], offset=[0.27, 0], width=0.04)], [0.05, -0.02], -20),
], [halo_box(1.3, 1.1)]))
