"""The little sphinx from the dig: a sandstone lion lying down, its head in a striped blue and
gold headdress, its paws stretched out in front."""
from . import collectible, halo_poly, part, poly_col, register, shape

STONE, STONE_DARK, BLUE, GOLD = "#e0c07a", "#c4a05a", "#3d6bd9", "#f4cd3d"
OUTLINE = [[-1.3, -0.75], [1.35, -0.75], [1.35, -0.45], [1.05, 0.35], [0.75, 0.95], [0.35, 0.95], [-1.3, -0.05]]

register(collectible("Sphinx", "sphinx", 3.5, poly_col(OUTLINE), [
    part("Haunch", shape("circle", STONE_DARK, 15, size=[0.95, 0.85]), [-0.85, -0.32]),
    part("Body", shape("roundedBox", STONE, 16, size=[2.0, 0.72], cornerRadius=0.3), [-0.2, -0.38]),
    part("Paws", shape("roundedBox", STONE, 17, size=[1.0, 0.26], cornerRadius=0.12), [0.82, -0.62]),
    part("Toes", shape("box", STONE_DARK, 18, size=[0.04, 0.16], outline=False), [1.22, -0.62]),
    part("Tail", shape("roundedBox", STONE_DARK, 14, size=[0.55, 0.12], cornerRadius=0.06), [-1.15, -0.68]),
    part("Hood", shape("polygon", BLUE, 17, points=[[0.25, -0.1], [1.15, -0.1], [1.0, 0.6], [0.75, 0.92],
                                                    [0.45, 0.92], [0.3, 0.6]])),
    part("Stripe1", shape("box", GOLD, 18, size=[0.85, 0.1], outline=False), [0.7, 0.05]),
    part("Stripe2", shape("box", GOLD, 18, size=[0.8, 0.1], outline=False), [0.7, 0.3]),
    part("Stripe3", shape("box", GOLD, 18, size=[0.62, 0.1], outline=False), [0.68, 0.58]),
    part("Face", shape("roundedBox", STONE, 19, size=[0.46, 0.58], cornerRadius=0.16), [0.72, 0.38]),
    part("EyeL", shape("circle", "#2b2233", 20, size=[0.07, 0.07], outline=False), [0.62, 0.48]),
    part("EyeR", shape("circle", "#2b2233", 20, size=[0.07, 0.07], outline=False), [0.83, 0.48]),
    part("Smile", shape("roundedBox", "#8a6a3a", 20, size=[0.18, 0.04], cornerRadius=0.02, outline=False),
         [0.72, 0.24]),
    part("Beard", shape("roundedBox", GOLD, 18, size=[0.14, 0.28], cornerRadius=0.05), [0.72, -0.02]),
], [halo_poly(OUTLINE)]))
