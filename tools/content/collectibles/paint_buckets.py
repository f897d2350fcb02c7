"""Three buckets of paint for the supply yard (red, blue, yellow), each with its handle and a
drip of its colour running down the side."""
from . import box_col, collectible, halo_box, part, register, shape

PAINTS = (("Red", "#e84a4a"), ("Blue", "#3d8bff"), ("Yellow", "#ffd23f"))
TIN, TIN_DARK = "#e8e8f0", "#b8b8c6"


def bucket(i, name, paint):
    x = -0.66 + i * 0.66
    return [
        part(f"{name}Handle", shape("circle", "#00000000", 14, size=[0.5, 0.5], outlineColor="#5a5a66",
                                     outlineWidth=0.05), [x, 0.22]),
        part(f"{name}Tin", shape("polygon", TIN, 15, points=[[x - 0.3, 0.3], [x + 0.3, 0.3], [x + 0.25, -0.4],
                                                             [x - 0.25, -0.4]])),
        part(f"{name}Band", shape("box", paint, 16, size=[0.5, 0.2], outline=False), [x, -0.08]),
        part(f"{name}Rim", shape("roundedBox", TIN_DARK, 17, size=[0.66, 0.1], cornerRadius=0.04), [x, 0.3]),
        part(f"{name}Paint", shape("roundedBox", paint, 18, size=[0.54, 0.1], cornerRadius=0.05), [x, 0.36]),
        part(f"{name}Drip", shape("roundedBox", paint, 18, size=[0.09, 0.26], cornerRadius=0.045), [x + 0.17, 0.21]),
    ]


drawing = [d for i, (name, paint) in enumerate(PAINTS) for d in bucket(i, name, paint)]
register(collectible("PaintBuckets", "paint_buckets", 1.5, box_col(1.95, 0.86, [0, -0.02]), drawing,
                     [halo_box(1.95, 0.86, 0.08, [0, -0.02])]))
