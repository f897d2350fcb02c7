"""The crane: red, with its boom, chain and wrecking ball."""
from . import register
from ..scene import drawn


def tool(c):
    return [drawn("Turret", "roundedBox", c["dark"], (-0.9, 0.55), (1.4, 0.8), 8, corner=0.2),
            drawn("Boom", "roundedBox", c["tool"], (-0.1, 2.1), (3.6, 0.32), 9, corner=0.12, rotation=None),
            drawn("Chain", "box", "#2b2233", (1.6, 1.45), (0.06, 1.2), 7, outline=False),
            drawn("Ball", "circle", "#5a5a66", (1.6, 0.75), (0.8, 0.8), 10),
            drawn("BallShine", "circle", "#8a8a96", (1.45, 0.9), (0.2, 0.2), 11, outline=False),
            drawn("Mast", "roundedBox", c["tool"], (-1.7, 1.3), (0.32, 1.7), 9, corner=0.12)]


def tool_component():
    return {"class": "Crane"}


register("Crane", kind="crane", action="c_swing", color="#e8413a", dark="#b82a24", tool="#ffd23f",
         drive="AllWheelDrive", tool_fn=tool, tool_component=tool_component, mass=4.4, wheel_mass=0.6,
         radius=0.62, acceleration=100, max_speed=24)
