"""The giant saw: a big round silver saw blade with pointed teeth and a red middle."""
import math

from . import circle_col, collectible, halo_circle, part, register, shape

R, TEETH = 0.9, 16
teeth = []
for k in range(TEETH):
    a = 2 * math.pi * k / TEETH
    b = a + 2 * math.pi / TEETH * 0.6
    teeth.append([round(R * 0.88 * math.cos(a), 3), round(R * 0.88 * math.sin(a), 3)])
    teeth.append([round(R * 1.08 * math.cos(b), 3), round(R * 1.08 * math.sin(b), 3)])
register(collectible("GiantSaw", "giant_saw", 1.5, circle_col(R), [
    part("Teeth", shape("polygon", "#aeb6c2", 15, points=teeth, width=0.045)),
    part("Disc", shape("circle", "#d3d9e2", 16, size=[R * 1.8, R * 1.8])),
    part("Shine", shape("circle", "#eef2f7", 17, size=[R * 1.1, R * 1.1], outline=False), [-0.12, 0.12]),
    part("Hub", shape("circle", "#e5483b", 18, size=[0.56, 0.56])),
    part("Hole", shape("circle", "#2b2233", 19, size=[0.16, 0.16], outline=False)),
] + [part(f"Bolt{k}", shape("circle", "#8d99a6", 19, size=[0.08, 0.08], outline=False),
          [round(0.18 * math.cos(math.pi / 2 * k + 0.7), 3), round(0.18 * math.sin(math.pi / 2 * k + 0.7), 3)])
     for k in range(4)], [halo_circle(R * 2.1)], spins=True))
