"""The pictures in the sites' bubbles for jobs that carry nothing: a fire, a heap of rubble, a
trash can (drawn over the vehicle's badge, at orders 60 and up)."""
from . import drawing
from ..scene import box, poly


@drawing
def fire_icon():
    return [
        poly("Flame", [(-0.8, -0.7), (0.8, -0.7), (0.6, 0.1), (0.3, 0.6), (0.1, 0.3), (0, 1.1), (-0.3, 0.45),
                       (-0.55, 0.7), (-0.65, 0.05)], "#ff5a36", 61),
        poly("Middle", [(-0.55, -0.7), (0.55, -0.7), (0.4, -0.05), (0.15, 0.35), (0, 0.6), (-0.2, 0.2),
                        (-0.45, 0.0)], "#ff9a2a", 62),
        poly("Core", [(-0.3, -0.7), (0.3, -0.7), (0.2, -0.3), (0, 0.05), (-0.2, -0.3)], "#ffe14d", 63, outline=False),
    ]


@drawing
def debris_icon():
    return [
        poly("Stone0", [(-0.9, -0.7), (0.1, -0.7), (0.0, -0.05), (-0.7, 0.0)], "#a0a0aa", 61),
        poly("Stone1", [(-0.1, -0.7), (0.9, -0.7), (0.75, -0.1), (0.15, 0.1)], "#8a8a96", 61),
        poly("Stone2", [(-0.45, -0.1), (0.45, -0.05), (0.25, 0.5), (-0.3, 0.45)], "#b8a48c", 62),
        box("Drop", (0.75, 0.6), (0.3, 0.42), "#5ec8ff", 63, corner=0.15),
        box("Drop2", (-0.8, 0.75), (0.22, 0.32), "#5ec8ff", 63, corner=0.11),
    ]


@drawing
def can_icon():
    return [
        box("Can", (0, -0.2), (1.1, 1.3), "#3f9a4a", 61, corner=0.12),
        box("Lid", (0, 0.55), (1.3, 0.22), "#5a5a66", 62, corner=0.08),
        box("Rib1", (-0.25, -0.2), (0.1, 0.9), "#2f7a38", 62, outline=False),
        box("Rib2", (0.25, -0.2), (0.1, 0.9), "#2f7a38", 62, outline=False),
        box("Bag", (0.15, 0.85), (0.5, 0.4), "#3a4a3a", 60, corner=0.2),
    ]
