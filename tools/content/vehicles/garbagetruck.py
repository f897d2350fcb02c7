"""The garbage truck: green, with its hopper."""
from . import register
from ..scene import drawn


def tool(c):
    return [drawn("Hopper", "roundedBox", c["tool"], (-0.95, 0.8), (2.7, 1.55), 8, corner=0.25),
            drawn("Stripe", "box", "#ffffff", (-0.95, 0.55), (2.7, 0.16), 9, outline=False),
            drawn("Door", "roundedBox", c["dark"], (-2.15, 0.75), (0.3, 1.3), 9, corner=0.1),
            drawn("Recycle", "circle", "#ffffff", (-0.95, 1.05), (0.5, 0.5), 9),
            drawn("RecycleIn", "circle", c["tool"], (-0.95, 1.05), (0.28, 0.28), 10, outline=False)]


def tool_component():
    return {"class": "GarbageTruck"}


register("GarbageTruck", kind="garbagetruck", action="gt_crush", color="#4cc25a", dark="#2f9a3e",
         tool="#63d46f", drive="AllWheelDrive", tool_fn=tool, tool_component=tool_component, mass=4.2,
         wheel_mass=0.6, radius=0.62, acceleration=100, max_speed=28)
