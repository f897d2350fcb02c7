"""The cement mixer: white, with its striped drum and the chute at its back (CementTruck).

The drum's parts hang under `Mixer`, whose Animator (Animations/Tools/CementDrum.json) the
truck's action button works: "Poor_Start" sets the drum turning (its stripes roll, it rocks a
little) and lets a grey stream of cement run down from the chute; "Poor_Stop" stops both.
`Mixer/PourPoint` marks where the stream lands on the ground, behind the truck: a CementPath
fills the piece of path under it (CementTruck.pourPoint)."""
from . import register
from ..anim import clip, controller, on, state, track, trigger
from ..files import write
from ..scene import drawn, obj

DRUM_X, DRUM_Y = -0.95, 0.95
CHUTE_MOUTH = (-2.42, 0.16)  # body-local: the end of the chute
GROUND = -1.15               # body-local: about where the wheels meet the ground
CEMENT, CEMENT_DARK = "#b8b8c0", "#9a9aa6"


def stream():
    """The cement running from the chute to the ground, with a heap where it lands."""
    x, top = CHUTE_MOUTH
    h = top - GROUND
    return obj("Stream", children=[
        drawn("Flow", "roundedBox", CEMENT, (x, top - h / 2), (0.26, round(h, 3)), 7, corner=0.12),
        drawn("Streak", "box", CEMENT_DARK, (x + 0.04, top - h / 2), (0.05, round(h * 0.7, 3)), 8, outline=False),
        drawn("Splash", "roundedBox", CEMENT, (x, GROUND + 0.08), (0.9, 0.22), 8, corner=0.1),
    ], active=False)


def tool(c):
    drum = [drawn("Drum", "circle", c["tool"], (0, 0), (2.4, 1.6), 8),
            drawn("Stripe1", "box", "#ff8c2a", (-0.4, 0), (0.18, 1.5), 9, outline=False),
            drawn("Stripe2", "box", "#ff8c2a", (0.4, 0), (0.18, 1.5), 9, outline=False)]
    return [obj("Mixer", [{"class": "Animator", "controller": "Animations/Tools/CementDrum.json"}], [
        obj("Barrel", children=drum, position=[DRUM_X, DRUM_Y]),
        drawn("Chute", "roundedBox", "#9a9aa6", (-2.1, 0.25), (0.6, 0.2), 9, corner=0.08),
        drawn("DrumStand", "box", c["dark"], (DRUM_X, 0.2), (1.8, 0.2), 7),
        stream(),
        obj("PourPoint", position=[CHUTE_MOUTH[0], GROUND]),
    ])]


def tool_component():
    return {"class": "CementTruck", "pourAnim": "@ROOT/Body/Mixer", "pourPoint": "@ROOT/Body/Mixer/PourPoint"}


def animations():
    """Idle, and Pouring: the stripes roll across the drum, the drum rocks, the stream runs."""
    roll = [track("position.x", [[0, -0.4], [0.5, 0.4], [0.5001, -0.4], [1.0, 0.4]], "Barrel/Stripe1"),
            track("position.x", [[0, 0.4], [0.25, 0.75], [0.2501, -0.75], [1.0, 0.4]], "Barrel/Stripe2"),
            track("rotation", [[0, -2], [0.5, 2], [1.0, -2]], "Barrel"),
            track("scale.x", [[0, 1], [0.25, 1.15], [0.5, 0.9], [0.75, 1.1], [1.0, 1]], "Stream"),
            track("active", [[0, True]], "Stream")]
    write("Animations/Tools/CementDrum.json", controller(
        {"idle": clip(0.1, [track("active", [[0, False]], "Stream"), track("rotation", [[0, 0]], "Barrel")]),
         "pour": clip(1.0, roll)},
        [state("Idle", "idle"), state("Pouring", "pour", loop=True)],
        [trigger("Poor_Start"), trigger("Poor_Stop")], default="Idle",
        # A trigger pulled in the state it asks for is taken there, so it is never left pending.
        transitions=[on("Poor_Start", "Pouring", frm="Idle"), on("Poor_Stop", "Idle", frm="Pouring"),
                     on("Poor_Start", "Pouring", frm="Pouring"), on("Poor_Stop", "Idle", frm="Idle")]))


register("CementMixer", kind="cementmixer", action="cm_pour", color="#e8e8f0", dark="#b8b8c6",
         tool="#f4f4fa", drive="AllWheelDrive", tool_fn=tool, tool_component=tool_component, mass=4.4,
         wheel_mass=0.6, radius=0.62, acceleration=100, max_speed=26, animations=animations)
