"""The villa's old playground: a rusty slide with its ladder, faded red and patched with rust,
that the bulldozer pushes away. Its ladder side stands upright, so the blade pushes it along
(its slide slopes down to the right, the way it is pushed) instead of tipping it over."""
from . import collectible, halo_poly, part, poly_col, register, shape

RED, RUST, STEEL = "#c96b5a", "#a0522d", "#8a8a96"
OUTLINE = [[-1.1, -0.9], [1.2, -0.9], [1.2, -0.65], [-0.55, 0.9], [-1.1, 0.9]]

register(collectible("OldPlayground", "old_playground", 2.5, poly_col(OUTLINE), [
    part("RailL", shape("box", STEEL, 15, size=[0.1, 1.8]), [-1.02, 0]),
    part("RailR", shape("box", STEEL, 15, size=[0.1, 1.8]), [-0.62, 0]),
] + [part(f"Rung{i}", shape("box", STEEL, 16, size=[0.44, 0.07], outline=False), [-0.82, y])
     for i, y in enumerate((-0.55, -0.15, 0.25, 0.65))] + [
    part("Slide", shape("polygon", RED, 17, points=[[-0.65, 0.72], [-0.5, 0.86], [1.2, -0.72], [1.2, -0.9],
                                                    [1.0, -0.9]])),
    part("Platform", shape("roundedBox", RED, 17, size=[0.62, 0.14], cornerRadius=0.04), [-0.82, 0.86]),
    part("Rust1", shape("circle", RUST, 18, size=[0.2, 0.14], outline=False), [0.1, -0.04]),
    part("Rust2", shape("circle", RUST, 18, size=[0.16, 0.12], outline=False), [0.7, -0.55]),
    part("Rust3", shape("circle", RUST, 18, size=[0.12, 0.1], outline=False), [-0.92, 0.45]),
    part("Leg", shape("box", STEEL, 14, size=[0.08, 0.8]), [0.35, -0.5]),
], [halo_poly(OUTLINE)]))
