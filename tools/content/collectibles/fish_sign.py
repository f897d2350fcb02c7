"""The fish shop's sign: a big blue fish on a white board with a yellow frame, for the harbour's
shop (a child reads "fish" from the picture)."""
from . import box_col, collectible, halo_box, part, register, shape

FISH = [[-0.55, 0], [-0.2, 0.28], [0.25, 0.3], [0.55, 0.05], [0.55, -0.05], [0.25, -0.3], [-0.2, -0.28]]
register(collectible("FishSign", "fishsign", 1.2, box_col(1.8, 0.9), [
    part("Frame", shape("roundedBox", "#ffcc1f", 16, size=[1.8, 0.9], cornerRadius=0.12)),
    part("Board", shape("roundedBox", "#ffffff", 17, size=[1.56, 0.68], cornerRadius=0.08, width=0.04)),
    part("Fish", shape("polygon", "#3a8fe8", 18, points=FISH), [0.1, 0]),
    part("Tail", shape("polygon", "#3a8fe8", 18, points=[[-0.5, 0], [-0.85, 0.25], [-0.85, -0.25]]), [0.1, 0]),
    part("Eye", shape("circle", "#ffffff", 19, size=[0.14, 0.14], width=0.03), [0.48, 0.06]),
    part("Pupil", shape("circle", "#2b2233", 20, size=[0.06, 0.06], outline=False), [0.49, 0.06]),
    part("Fin", shape("polygon", "#2f74c0", 19, points=[[-0.1, 0.0], [0.15, 0.0], [0.0, -0.18]], width=0.03),
         [0.1, 0.02]),
], [halo_box(1.8, 0.9, 0.12)]))
