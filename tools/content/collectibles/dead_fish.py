"""A crate of old fish for the gulls: a wooden crate with three grey fish poking out (crossed
eyes: they are not for people any more), flown by the helicopter to the gulls on the pier."""
from . import box_col, collectible, halo_box, part, register, shape


def fish(i, x, y, rot):
    return part(f"Fish{i}", [
        shape("roundedBox", "#a9b4c2", 15, size=[0.75, 0.26], cornerRadius=0.12, width=0.04),
        shape("polygon", "#a9b4c2", 15, points=[[-0.34, 0], [-0.55, 0.16], [-0.55, -0.16]], width=0.04),
        shape("polygon", "#2b2233", 16, points=[[0.17, 0.09], [0.19, 0.11], [0.27, 0.01], [0.25, -0.01]], outline=False),
        shape("polygon", "#2b2233", 16, points=[[0.17, 0.01], [0.19, -0.01], [0.27, 0.09], [0.25, 0.11]], outline=False),
    ], [x, y], rot)


register(collectible("DeadFish", "dead_fish", 0.8, box_col(1.2, 0.6), [
    fish(0, -0.25, 0.38, 20), fish(1, 0.1, 0.42, -10), fish(2, 0.35, 0.34, 35),
    part("Crate", shape("roundedBox", "#c98b52", 17, size=[1.2, 0.6], cornerRadius=0.06)),
    part("Slat", shape("box", "#a86f3e", 18, size=[1.1, 0.07], outline=False), [0, 0.05]),
    part("Label", shape("roundedBox", "#ffffff", 18, size=[0.34, 0.2], cornerRadius=0.04, width=0.03), [0, -0.12]),
], [halo_box(1.2, 0.6, 0.06)], spins=True))
