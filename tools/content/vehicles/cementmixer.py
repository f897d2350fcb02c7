"""The cement mixer: white, with its drum and chute."""
from . import register
from ..scene import drawn


def tool(c):
    return [drawn("Drum", "circle", c["tool"], (-0.95, 0.95), (2.4, 1.6), 8),
            drawn("Stripe1", "box", "#ff8c2a", (-1.35, 0.95), (0.18, 1.5), 9, outline=False),
            drawn("Stripe2", "box", "#ff8c2a", (-0.55, 0.95), (0.18, 1.5), 9, outline=False),
            drawn("Chute", "roundedBox", "#9a9aa6", (-2.1, 0.25), (0.6, 0.2), 9, corner=0.08),
            drawn("DrumStand", "box", c["dark"], (-0.95, 0.2), (1.8, 0.2), 7)]


def tool_component():
    return {"class": "CementTruck"}


register("CementMixer", kind="cementmixer", action="cm_pour", color="#e8e8f0", dark="#b8b8c6",
         tool="#f4f4fa", drive="AllWheelDrive", tool_fn=tool, tool_component=tool_component, mass=4.4,
         wheel_mass=0.6, radius=0.62, acceleration=100, max_speed=26)
