"""The ball to rescue by ladder: white with dark patches."""
import math

from . import circle_col, collectible, halo_circle, part, register, shape

def pent(r, cx=0, cy=0, rot=90):
    return [[round(cx + r * math.cos(math.radians(rot + 72 * k)), 3), round(cy + r * math.sin(math.radians(rot + 72 * k)), 3)] for k in range(5)]
patches = [part("Patch", shape("polygon", "#2b2233", 18, points=pent(0.13), outline=False))]
for k in range(5):
    a = math.radians(90 + 72 * k)
    patches.append(part("Patch%d" % k, shape("polygon", "#2b2233", 18, points=pent(0.07, rot=270 + 72 * k), outline=False),
                        [round(0.26 * math.cos(a), 3), round(0.26 * math.sin(a), 3)]))
register(collectible("Ball", "soccerball", 0.4, circle_col(0.36, 0.5, 0.5), [
    part("Leather", shape("circle", "#ffffff", 16, size=[0.72, 0.72])),
] + patches, [halo_circle(0.72)], tag="LadderItem"))
