"""A bunch of balloons: five bright balloons on strings, tied to a little weight the
helicopter's hook takes (the weight is at the bottom; the bunch is carried below the hook)."""
from . import box_col, collectible, halo_box, part, register, shape

BALLOONS = [(-0.55, 0.75, "#ff5a5a"), (0.5, 0.8, "#5ec8ff"), (0.0, 1.15, "#fff35c"), (-0.3, 0.3, "#7ed957"),
            (0.35, 0.35, "#b38cff")]
strings = [part(f"String{i}", shape("polygon", "#2b2233", 15,
                                    points=[[0, -0.95], [0.02, -0.95], [x + 0.01, y - 0.3], [x - 0.01, y - 0.3]],
                                    outline=False))
           for i, (x, y, _) in enumerate(BALLOONS)]
balloons = []
for i, (x, y, c) in enumerate(BALLOONS):
    balloons.append(part(f"Balloon{i}", shape("circle", c, 17 + i % 2, size=[0.62, 0.72], width=0.045), [x, y]))
    balloons.append(part(f"Shine{i}", shape("circle", "#ffffff", 19, size=[0.12, 0.18], outline=False),
                         [x - 0.14, y + 0.14]))
    balloons.append(part(f"Knot{i}", shape("polygon", c, 16, points=[[-0.07, -0.06], [0.07, -0.06], [0, 0.04]],
                                           width=0.03), [x, y - 0.37]))
weight = [part("Weight", shape("roundedBox", "#ff8a2a", 18, size=[0.5, 0.34], cornerRadius=0.08), [0, -1.05]),
          part("Bow", shape("circle", "#ffffff", 19, size=[0.16, 0.16], width=0.03), [0, -0.88])]
register(collectible("BalloonGroup", "balloon_group", 0.8, box_col(1.5, 2.5, [0, 0.0]), strings + balloons + weight,
                     [halo_box(1.5, 2.5, 0.6)], spins=True))
