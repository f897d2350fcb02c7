"""A garbage bag out of a trash can: dark green, tied at the top. It is a Garbage piece too
(jumps out of the can a tap opens, goes back into a can it is let go on) with a trigger of its
own, and the hopper counts it for its lines (gtTextDisplay: the first one starts the count)."""
from . import circle_col, collectible, halo_circle, part, register, shape

t = collectible("GarbageBag", "garbage", 0.3, circle_col(0.32, 0.8), [
    part("Bag", shape("circle", "#3a4a3a", 16, size=[0.68, 0.64])),
    part("Shine", shape("circle", "#5a6e5a", 17, size=[0.18, 0.14], outline=False), [-0.14, 0.12]),
    part("Neck", shape("polygon", "#3a4a3a", 16, points=[[-0.1, 0.26], [0.1, 0.26], [0.05, 0.42], [-0.05, 0.42]])),
    part("Tie", shape("roundedBox", "#ffcc1f", 18, size=[0.26, 0.08], cornerRadius=0.04, outline=False), [0, 0.42]),
], [halo_circle(0.7)], extra={"gtTextDisplay": True, "gtCount": 2})
o = t["object"]
o["components"] += [{"class": "CircleCollider2D", "isTrigger": True, "radius": 0.45, "density": 0},
                    {"class": "Garbage", "destination": "@GarbageBag/Landing"}]
o["children"].append({"name": "Landing", "position": [1.4, -0.2]})
register(t)
