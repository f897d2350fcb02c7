"""The tow truck: blue, with its boom, cable and hook."""
from . import register
from ..scene import drawn


def tool(c):
    return [drawn("Deck", "roundedBox", c["dark"], (-1.0, 0.35), (2.5, 0.35), 8, corner=0.1),
            drawn("Boom", "roundedBox", c["tool"], (-1.35, 1.05), (1.9, 0.28), 9, corner=0.1),
            drawn("BoomPost", "roundedBox", c["tool"], (-0.5, 0.75), (0.3, 0.9), 9, corner=0.1),
            drawn("Cable", "box", "#2b2233", (-2.25, 0.6), (0.05, 0.8), 7, outline=False),
            drawn("Hook", "circle", "#ffd23f", (-2.25, 0.2), (0.3, 0.3), 10)]


def tool_component():
    return {"class": "TowTruck"}


register("TowTruck", kind="towtruck", action="tt_attach", color="#2d7dd2", dark="#1f5ea3", tool="#ffd23f",
         drive="AllWheelDrive", tool_fn=tool, tool_component=tool_component, mass=3.8, wheel_mass=0.6,
         radius=0.62, acceleration=100, max_speed=30)
