"""The helicopter: sky blue, flying (no wheels, no gravity)."""
from . import register
from ..scene import drawn


def tool(c):
    tail = [(-0.6, 0.75), (-3.2, 1.05), (-3.2, 1.35), (-0.6, 1.45)]
    return [drawn("Tail", "polygon", c["color"], points=tail, order=7),
            drawn("TailRotor", "circle", "#d9d9e0", (-3.2, 1.2), (0.6, 0.6), 8),
            drawn("Mast", "box", "#5a5a66", (0.3, 1.9), (0.18, 0.4), 7),
            drawn("Rotor", "roundedBox", "#5a5a66", (0.3, 2.1), (4.6, 0.14), 9, corner=0.07),
            drawn("SkidL", "roundedBox", "#5a5a66", (0.3, -0.55), (3.0, 0.14), 6, corner=0.07),
            drawn("SkidStrut1", "box", "#5a5a66", (-0.5, -0.3), (0.1, 0.45), 6, outline=False),
            drawn("SkidStrut2", "box", "#5a5a66", (1.1, -0.3), (0.1, 0.45), 6, outline=False)]


register("Helicopter", kind="helicopter", action="dt_dump", color="#5ec8ff", dark="#2fa4e0", tool="#5ec8ff",
         drive="AllWheelDrive", tool_fn=tool, mass=3.0, wheel_mass=0.5, radius=0.5, acceleration=100,
         max_speed=30, heli=True)
