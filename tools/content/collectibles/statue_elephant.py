"""An elephant statue: grey stone, big ear, trunk, tusk, four legs."""
from . import collectible, halo_poly, part, poly_col, register, shape

el_col = [[-0.95, -0.72], [1.52, -0.72], [1.52, 0.05], [1.2, 0.86], [0.65, 0.86], [-0.95, 0.68]]
trunk = [[1.22, 0.42], [1.42, 0.12], [1.5, -0.42], [1.34, -0.5], [1.28, -0.08], [1.1, 0.22]]
legs = [part("Leg%d" % i, shape("roundedBox", "#8e99a6", 15, size=[0.3, 0.55], cornerRadius=0.08), [x, -0.45])
        for i, x in enumerate([-0.62, -0.22, 0.25, 0.62])]
register(collectible("StatueElephant", "statue_elephant", 4.0, poly_col(el_col), legs + [
    part("Tail", shape("roundedBox", "#8e99a6", 15, size=[0.08, 0.4], cornerRadius=0.04), [-0.93, 0.3], 25),
    part("Body", shape("roundedBox", "#a3adb9", 16, size=[1.8, 1.05], cornerRadius=0.45), [0, 0.17]),
    part("Trunk", shape("polygon", "#a3adb9", 17, points=trunk)),
    part("Head", shape("circle", "#a3adb9", 18, size=[0.82, 0.82]), [0.92, 0.45]),
    part("Ear", shape("roundedBox", "#8e99a6", 19, size=[0.42, 0.58], cornerRadius=0.2), [0.72, 0.42], -10),
    part("Eye", shape("circle", "#2b2233", 20, size=[0.09, 0.09], outline=False), [1.12, 0.58]),
    part("Tusk", shape("polygon", "#fffaf0", 20, points=[[1.16, 0.2], [1.36, 0.12], [1.18, 0.1]], width=0.03)),
], [halo_poly(el_col)]))
