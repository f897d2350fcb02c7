"""A rock pile: five big round stones heaped up, browner than gravel and much bigger."""
from . import collectible, halo_poly, part, poly_col, register, shape

outline = [[-0.85, -0.4], [0.85, -0.4], [0.82, 0.0], [0.45, 0.45], [-0.1, 0.55], [-0.6, 0.35], [-0.85, 0.0]]
STONES = [(-0.5, -0.12, 0.62, 0.55, "#a89583"), (0.1, -0.14, 0.66, 0.52, "#968371"),
          (0.58, -0.12, 0.5, 0.52, "#b5a290"), (-0.25, 0.28, 0.6, 0.5, "#bca996"), (0.32, 0.26, 0.55, 0.48, "#a08d7b")]
stones = [part(f"Stone{i}", shape("circle", c, 16 + (y > 0), size=[w, h], width=0.045), [x, y])
          for i, (x, y, w, h, c) in enumerate(STONES)]
stones += [part(f"Shine{i}", shape("circle", "#d6c6b6", 18, size=[0.12, 0.08], outline=False), [x - 0.1, y + 0.12])
           for i, (x, y, _, _, _) in enumerate(STONES)]
register(collectible("RockPile", "rock_pile", 1.6, poly_col(outline, 0.8), stones, [halo_poly(outline)]))
