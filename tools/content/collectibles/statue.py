"""The statue for the new museum: a smiling marble head with curls and a green laurel wreath, on
its shoulders, standing on a wide pedestal (so the blade pushes it along without tipping it)."""
from . import collectible, halo_poly, part, poly_col, register, shape

MARBLE, MARBLE_DARK, LAUREL = "#f2efe8", "#cfc8ba", "#5fb35a"
OUTLINE = [[-0.78, -1.1], [0.78, -1.1], [0.78, -0.4], [0.6, 0.3], [0.32, 1.1], [-0.32, 1.1], [-0.6, 0.3],
           [-0.78, -0.4]]

curls = [part(f"Curl{i}", shape("circle", MARBLE_DARK, 18, size=[0.24, 0.24]), [x, y])
         for i, (x, y) in enumerate([(-0.3, 0.82), (-0.1, 0.93), (0.12, 0.93), (0.31, 0.82)])]
leaves = [part(f"Leaf{i}", shape("roundedBox", LAUREL, 20, size=[0.2, 0.1], cornerRadius=0.05), [x, y], r)
          for i, (x, y, r) in enumerate([(-0.33, 0.66, 40), (-0.18, 0.76, 20), (0.18, 0.76, -20), (0.33, 0.66, -40)])]
register(collectible("Statue", "statue", 4.0, poly_col(OUTLINE), [
    part("Pedestal", shape("roundedBox", MARBLE_DARK, 15, size=[1.56, 0.7], cornerRadius=0.06), [0, -0.75]),
    part("PedestalTop", shape("roundedBox", MARBLE, 16, size=[1.4, 0.14], cornerRadius=0.05), [0, -0.36]),
    part("Shoulders", shape("roundedBox", MARBLE, 16, size=[1.15, 0.5], cornerRadius=0.22), [0, -0.05]),
    part("Neck", shape("box", MARBLE, 16, size=[0.3, 0.3]), [0, 0.25]),
] + curls + [
    part("Head", shape("circle", MARBLE, 19, size=[0.72, 0.8]), [0, 0.55]),
    part("EyeL", shape("roundedBox", "#8a8478", 20, size=[0.12, 0.04], cornerRadius=0.02, outline=False), [-0.13, 0.6]),
    part("EyeR", shape("roundedBox", "#8a8478", 20, size=[0.12, 0.04], cornerRadius=0.02, outline=False), [0.13, 0.6]),
    part("Nose", shape("roundedBox", MARBLE_DARK, 20, size=[0.06, 0.14], cornerRadius=0.03, outline=False), [0, 0.5]),
    part("Smile", shape("roundedBox", "#8a8478", 20, size=[0.2, 0.04], cornerRadius=0.02, outline=False), [0, 0.36]),
] + leaves, [halo_poly(OUTLINE)]))
