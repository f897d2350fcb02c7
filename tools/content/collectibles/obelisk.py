"""An obelisk: tapered sandstone, golden tip, carved signs."""
from . import collectible, halo_poly, part, poly_col, register, shape

ob = [[-0.45, -1.5], [0.45, -1.5], [0.3, 1.45], [0, 1.9], [-0.3, 1.45]]
register(collectible("Obelisk", "obelisk", 3.0, poly_col(ob), [
    part("Stone", shape("polygon", "#e0c07a", 16, points=ob)),
    part("Tip", shape("polygon", "#f4cd3d", 17, points=[[0.3, 1.45], [0, 1.9], [-0.3, 1.45]], width=0.04)),
    part("Sign1", shape("circle", "#b8964f", 17, size=[0.22, 0.22], outline=False), [0, 0.9]),
    part("Sign2", shape("polygon", "#b8964f", 17, points=[[-0.12, -0.1], [0.12, -0.1], [0, 0.12]], outline=False), [0, 0.45]),
    part("Sign3", shape("box", "#b8964f", 17, size=[0.26, 0.07], outline=False), [0, 0.1]),
    part("Sign4", shape("box", "#b8964f", 17, size=[0.07, 0.3], outline=False), [0, -0.35]),
    part("Sign5", shape("circle", "#b8964f", 17, size=[0.14, 0.14], outline=False), [0, -0.8]),
], [halo_poly(ob)]))
