"""The painting the fire truck's ladder brings down from the museum's scaffold: a sunny picture
(a blue sky, a green hill, a yellow sun) in a golden frame. A ladder item (tag "LadderItem") with
a round collider, as the ladder rescue wants."""
from . import circle_col, collectible, halo_box, part, register, shape

GOLD, GOLD_DARK = "#f4b400", "#c98a00"

register(collectible("Painting", "nonspecific", 0.6, circle_col(0.62), [
    part("Frame", shape("roundedBox", GOLD, 15, size=[1.4, 1.05], cornerRadius=0.08)),
    part("Sky", shape("box", "#8fd6ff", 16, size=[1.12, 0.78])),
    part("Hill", shape("polygon", "#6cc24a", 17, points=[[-0.56, -0.39], [0.56, -0.39], [0.56, -0.1], [0.2, 0.05],
                                                         [-0.15, -0.05], [-0.56, 0.08]], outline=False)),
    part("Sun", shape("circle", "#ffe14d", 17, size=[0.3, 0.3]), [0.3, 0.2]),
    part("Corner1", shape("circle", GOLD_DARK, 18, size=[0.12, 0.12], outline=False), [-0.62, 0.45]),
    part("Corner2", shape("circle", GOLD_DARK, 18, size=[0.12, 0.12], outline=False), [0.62, 0.45]),
    part("Corner3", shape("circle", GOLD_DARK, 18, size=[0.12, 0.12], outline=False), [-0.62, -0.45]),
    part("Corner4", shape("circle", GOLD_DARK, 18, size=[0.12, 0.12], outline=False), [0.62, -0.45]),
], [halo_box(1.4, 1.05, 0.1)], tag="LadderItem"))
