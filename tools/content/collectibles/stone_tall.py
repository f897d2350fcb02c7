"""A tall stone: a long block of cut granite with chisel marks (lies flat in the bed)."""
from . import box_col, collectible, halo_box, part, register, shape

L = 2.0
register(collectible("StoneTall", "stone_tall", 2.0, box_col(L, 0.72), [
    part("Block", shape("roundedBox", "#b9b3c4", 16, size=[L, 0.72], cornerRadius=0.08)),
    part("Face", shape("roundedBox", "#cfc9d8", 17, size=[L - 0.3, 0.14], cornerRadius=0.05, outline=False),
         [0, 0.2]),
] + [part(f"Chisel{i}", shape("box", "#8f889c", 17, size=[0.06, 0.22], outline=False), [x, -0.12], 20)
     for i, x in enumerate((-0.7, -0.35, 0.0, 0.35, 0.7))] + [
    part("Fleck1", shape("circle", "#e6e1ec", 18, size=[0.1, 0.1], outline=False), [-0.5, 0.05]),
    part("Fleck2", shape("circle", "#e6e1ec", 18, size=[0.08, 0.08], outline=False), [0.55, -0.2]),
], [halo_box(L, 0.72, 0.08)]))
