"""The fire truck: red with a white ladder, its tank and hose reel."""
from . import register
from ..scene import drawn


def tool(c):
    rungs = [drawn(f"Rung{i}", "box", "#ffffff", (-1.9 + i * 0.45, 1.75), (0.08, 0.3), 11, outline=False)
             for i in range(7)]
    return [drawn("Tank", "roundedBox", c["tool"], (-1.0, 0.8), (2.7, 1.3), 8, corner=0.2),
            drawn("Stripe", "box", "#ffffff", (-1.0, 0.55), (2.7, 0.14), 9, outline=False),
            drawn("Reel", "circle", "#ffd23f", (-1.0, 0.95), (0.55, 0.55), 9),
            drawn("LadderRailL", "roundedBox", "#ffffff", (-0.55, 1.62), (3.2, 0.1), 10, corner=0.05),
            drawn("LadderRailR", "roundedBox", "#ffffff", (-0.55, 1.88), (3.2, 0.1), 10, corner=0.05),
            drawn("Siren", "roundedBox", "#5ec8ff", (1.35, 1.62), (0.5, 0.2), 10, corner=0.1)] + rungs


def tool_component():
    return {"class": "FireTruck"}


register("FireTruck", kind="firetruck", action="ft_hose", color="#e8413a", dark="#b82a24", tool="#f25a52",
         drive="AllWheelDrive", tool_fn=tool, tool_component=tool_component, mass=4.4, wheel_mass=0.6,
         radius=0.62, acceleration=100, max_speed=30)
