"""The weather vane for the villa's tower: a golden rooster on an arrow, over a little cross of
balls on a pole. It whirls away onto the tower when the helicopter brings it (the spin ending)."""
from . import box_col, collectible, halo_box, part, register, shape

GOLD, GOLD_DARK, POLE, RED = "#f4b400", "#c98a00", "#5a5a66", "#e8604c"
ROOSTER = [[-0.35, 0.55], [-0.05, 0.5], [0.2, 0.62], [0.28, 0.92], [0.42, 0.98], [0.4, 0.82], [0.5, 0.75],
           [0.3, 0.7], [0.28, 0.5], [0.05, 0.3], [-0.3, 0.32], [-0.55, 0.45], [-0.62, 0.8], [-0.45, 0.72]]

register(collectible("WeatherVane", "weather_vane", 1.0, box_col(1.5, 2.2, [0, -0.05]), [
    part("Pole", shape("box", POLE, 15, size=[0.1, 1.9]), [0, -0.2]),
    part("Cross", shape("box", POLE, 15, size=[1.2, 0.08]), [0, -0.45]),
    part("BallL", shape("circle", GOLD, 16, size=[0.2, 0.2]), [-0.62, -0.45]),
    part("BallR", shape("circle", GOLD, 16, size=[0.2, 0.2]), [0.62, -0.45]),
    part("Foot", shape("roundedBox", POLE, 16, size=[0.34, 0.16], cornerRadius=0.05), [0, -1.1]),
    part("Shaft", shape("box", GOLD_DARK, 16, size=[1.3, 0.08]), [0, 0.22]),
    part("Head", shape("polygon", RED, 17, points=[[0.62, 0.12], [0.82, 0.22], [0.62, 0.32]])),
    part("Tail", shape("polygon", RED, 17, points=[[-0.7, 0.1], [-0.5, 0.22], [-0.7, 0.34], [-0.6, 0.22]])),
    part("Rooster", shape("polygon", GOLD, 18, points=ROOSTER)),
    part("Comb", shape("circle", RED, 17, size=[0.16, 0.16]), [0.3, 0.98]),
    part("Eye", shape("circle", "#2b2233", 19, size=[0.07, 0.07], outline=False), [0.32, 0.82]),
    part("Top", shape("circle", GOLD, 16, size=[0.14, 0.14]), [0, 0.75]),
], [halo_box(1.5, 2.2, 0.1, [0, -0.05])], spins=True))
