"""Drawings the job kinds use as their bubble icon when a row names none."""
from . import drawing
from ..palette import OUTLINE
from ..scene import box, circle, poly


@drawing
def demolition_icon():
    """A wrecking ball swinging into a wall of bricks."""
    bricks = [box(f"Brick{k}", (0.5 + (k % 2) * 0.55 - (k // 2 % 2) * 0.27, 0.25 + (k // 2) * 0.4), (0.5, 0.34),
                  "#c8744f", 61, corner=0.05) for k in range(6)]
    return bricks + [poly("Chain", [(-0.75, 1.9), (-0.68, 1.9), (-0.3, 0.95), (-0.37, 0.95)], OUTLINE, 61,
                          outline=False),
                     circle("Ball", (-0.35, 0.75), 0.7, "#4a4a55", 62),
                     circle("Shine", (-0.47, 0.88), 0.18, "#8a8a96", 63, outline=False)]
