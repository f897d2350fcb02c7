"""The dig's jeep, stuck in the sand: a sand-coloured open jeep with a roll bar, a spare wheel at
its back and sand heaped on its wheels. A towable thing like the tow car (tow_car.towable): its
origin is the tow ring at its nose, on the right."""
from ..palette import OUTLINE
from . import part, register, shape
from .tow_car import WHEEL_R, WHEEL_Y, WHEELS, towable

KHAKI, KHAKI_DARK, SAND = "#d8b45a", "#b08a3a", "#e9cf8f"
BODY = [[0.05, -0.3], [0.05, 0.3], [-0.5, 0.42], [-0.95, 0.5], [-2.75, 0.5], [-3.1, 0.3], [-3.1, -0.3]]


def drawing():
    d = [part("Spare", shape("circle", "#3a3a44", 14, size=[0.62, 0.62]), [-3.05, 0.28]),
         part("SpareHub", shape("circle", KHAKI_DARK, 14, size=[0.26, 0.26]), [-3.05, 0.28]),
         part("Shell", shape("polygon", KHAKI, 15, points=BODY)),
         part("RollBar", shape("polygon", "#00000000", 14, points=[[-1.9, 0.5], [-1.75, 1.25], [-1.0, 1.25],
                                                                 [-0.85, 0.5]], outlineColor=OUTLINE,
                                 outlineWidth=0.09)),
         part("Screen", shape("polygon", "#bfe9ff", 16, points=[[-0.45, 0.42], [-0.6, 0.95], [-0.7, 0.95],
                                                               [-0.62, 0.45]])),
         part("Door", shape("roundedBox", KHAKI_DARK, 16, size=[1.0, 0.5], cornerRadius=0.08), [-1.45, 0.05]),
         part("Stripe", shape("box", "#e8604c", 16, size=[2.9, 0.1], outline=False), [-1.55, -0.12]),
         part("Lamp", shape("circle", "#fff6a8", 17, size=[0.22, 0.22]), [-0.12, 0.12]),
         part("Bumper", shape("roundedBox", "#8a8a96", 17, size=[0.22, 0.2], cornerRadius=0.06), [0.02, -0.22]),
         part("TowRing", shape("circle", "#00000000", 18, size=[0.22, 0.22], outlineColor=OUTLINE,
                               outlineWidth=0.06), [0.13, 0.0])]
    # Worried eyes on the door: it is stuck and waiting for help.
    for i, dx in enumerate((-1.65, -1.3)):
        d.append(part(f"Eye{i}", shape("circle", "#ffffff", 17, size=[0.2, 0.2]), [dx, 0.14]))
        d.append(part(f"Pupil{i}", shape("circle", OUTLINE, 18, size=[0.09, 0.09], outline=False), [dx + 0.03, 0.16]))
    d.append(part("Mouth", shape("roundedBox", OUTLINE, 17, size=[0.22, 0.05], cornerRadius=0.025, outline=False),
                  [-1.47, -0.02]))
    for i, x in enumerate(WHEELS):
        d.append(part(f"Tyre{i}", shape("circle", "#3a3a44", 18, size=[2 * WHEEL_R, 2 * WHEEL_R]), [x, WHEEL_Y]))
        d.append(part(f"Hub{i}", shape("circle", "#d9d9e0", 19, size=[WHEEL_R, WHEEL_R]), [x, WHEEL_Y]))
        d.append(part(f"Sand{i}", shape("polygon", SAND, 20, points=[[x - 0.5, -0.62], [x + 0.5, -0.62], [x + 0.3, -0.4],
                                                                      [x, -0.32], [x - 0.3, -0.42]])))
    return d


register(towable("StuckJeep", BODY, drawing()))
