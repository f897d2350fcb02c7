"""A helium tank: a tall pink gas bottle with a silver valve on top and a balloon painted on."""
from . import box_col, collectible, halo_box, part, register, shape

register(collectible("HeliumTank", "helium_tank", 1.2, box_col(0.8, 1.4), [
    part("Bottle", shape("roundedBox", "#ff7eb6", 16, size=[0.8, 1.3], cornerRadius=0.3), [0, -0.05]),
    part("Shine", shape("roundedBox", "#ffb3d5", 17, size=[0.12, 0.9], cornerRadius=0.06, outline=False), [-0.22, 0]),
    part("Neck", shape("roundedBox", "#c7ced6", 17, size=[0.3, 0.16], cornerRadius=0.04, width=0.04), [0, 0.64]),
    part("Valve", shape("circle", "#c7ced6", 18, size=[0.26, 0.26], width=0.04), [0, 0.72]),
    part("Tap", shape("roundedBox", "#8d99a6", 18, size=[0.3, 0.08], cornerRadius=0.03, width=0.03), [0.18, 0.72]),
    part("Balloon", shape("circle", "#fff35c", 18, size=[0.36, 0.42], width=0.04), [0.04, 0.1]),
    part("Knot", shape("polygon", "#fff35c", 18, points=[[-0.05, -0.13], [0.05, -0.13], [0, -0.06]], width=0.03),
         [0.04, -0.08]),
    part("String", shape("box", "#2b2233", 18, size=[0.025, 0.22], outline=False), [0.04, -0.25]),
    part("Band", shape("box", "#e0559a", 17, size=[0.8, 0.08], outline=False), [0, -0.5]),
], [halo_box(0.8, 1.4, 0.3)]))
