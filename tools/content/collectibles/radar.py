"""The radar: a white dish turned to the sky on a short red post, for the top of the new
airport's tower. (It counts as the kind secret_package: the game's kinds have no radar.)"""
from . import collectible, halo_box, part, poly_col, register, shape

DISH = [[-0.8, 0.55], [-0.55, 0.15], [0.0, -0.05], [0.55, 0.15], [0.8, 0.55]]
register(collectible("Radar", "secret_package", 1.0, poly_col([[-0.8, 0.55], [-0.35, -0.5], [0.35, -0.5], [0.8, 0.55]]), [
    part("Post", shape("roundedBox", "#e5483b", 15, size=[0.22, 0.55], cornerRadius=0.05), [0, -0.25]),
    part("Foot", shape("roundedBox", "#5a5a66", 16, size=[0.7, 0.14], cornerRadius=0.05), [0, -0.45]),
    part("Dish", shape("polygon", "#ffffff", 17, points=DISH)),
    part("Arm", shape("box", "#5a5a66", 18, size=[0.05, 0.45], outline=False), [0, 0.3]),
    part("Tip", shape("circle", "#ffcc1f", 18, size=[0.16, 0.16], width=0.03), [0, 0.55]),
], [halo_box(1.7, 1.2, 0.2)], spins=True))
