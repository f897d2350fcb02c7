"""The garage at every level's start, where the vehicles wait."""
from . import drawing
from ..scene import box, poly


@drawing
def garage():
    return [
        box("Wall", (0, 2.2), (8.0, 4.4), "#c6d9a8", -20, corner=0.2),
        poly("Roof", [(-4.6, 4.3), (4.6, 4.3), (0, 6.4)], "#5c8fe0", -19),
        box("Door", (0, 1.6), (5.2, 3.2), "#f4f0e6", -19, corner=0.2),
        *[box(f"Stripe{i}", (0, 0.5 + i * 0.6), (5.0, 0.1), "#d8d0c0", -18, outline=False) for i in range(5)],
    ]
