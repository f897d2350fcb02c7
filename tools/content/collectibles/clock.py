"""A clock: blue rim, white face, twelve marks, two hands."""
import math

from . import circle_col, collectible, halo_circle, part, register, shape

ticks = []
for i in range(12):
    a = math.radians(90 - 30 * i)
    big = i % 3 == 0
    ticks.append(part("Mark%d" % i, shape("box", "#2b2233", 18, size=[0.05 if not big else 0.07, 0.1 if not big else 0.15], outline=False),
                      [round(0.4 * math.cos(a), 3), round(0.4 * math.sin(a), 3)], -30 * i))
register(collectible("Clock", "clock", 1.0, circle_col(0.62), [
    part("Rim", shape("circle", "#3d6fb0", 16, size=[1.24, 1.24])),
    part("Face", shape("circle", "#fffaf0", 17, size=[1.0, 1.0], width=0.04)),
] + ticks + [
    part("HourHand", shape("roundedBox", "#2b2233", 19, size=[0.07, 0.28], cornerRadius=0.03, offset=[0, 0.12], outline=False), [0, 0], -60),
    part("MinuteHand", shape("roundedBox", "#2b2233", 19, size=[0.05, 0.4], cornerRadius=0.025, offset=[0, 0.18], outline=False), [0, 0], 0),
    part("Pin", shape("circle", "#e0443e", 20, size=[0.1, 0.1], outline=False)),
    part("Bell", shape("circle", "#3d6fb0", 15, size=[0.3, 0.3]), [0, 0.66]),
], [halo_circle(1.24)], spins=True))
