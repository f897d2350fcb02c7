"""The vacuum tube: a glass tube along the ground with a flared end at each side
(Prefabs/Passages/Tube, its origin on the ground in the middle). A vehicle driving into an end
is sucked in: its controls are locked and it drives itself through (EnterVacuum), the screen
shows the rush inside (the TubeView overlay: "FadeIn", then "FadeOut"), and at the other end
it is let go. The left end sends a vehicle right, the right end left. Its ceiling keeps a
helicopter inside. Placing it sets both ends' `dragger` (the main camera's drag control) and
`pauseButton`."""
from . import register
from ..anim import clip, controller, on, state, track
from ..files import rooted, template, write
from ..scene import audio, canvas, drawn, obj, stretch, trigger, ui_image, ui_shape

HALF = 26.0
END = 24.5           # the ends' x, either side
INNER = 5.0          # the tube's inside height
GLASS, RING = "#bfe9ff", "#7fb8d9"


def end(side, name, other):
    x = side * END
    flare = drawn("Flare", "polygon", RING + "cc", points=[(0, 0), (0, INNER + 0.3), (side * 1.6, INNER + 1.4),
                                                          (side * 1.6, INNER + 1.0), (side * 0.3, INNER)],
                  order=30)
    return obj(name, [trigger((1.0, INNER + 1.0), (-side * 0.6, (INNER + 1.0) / 2)),
                      {"class": "EnterVacuum", "otherSide": f"@ROOT/{other}", "isLeft": side > 0,
                       "tunnelCanvas": "@ROOT/TubeView", "suction": "@ROOT/Suction"}],
               [flare], position=[x, 0])


def view():
    """The rush inside the tube: soft light stripes across a blue veil; touches go through."""
    stripes = [ui_shape(f"Streak{k}", (0.5, 0.5), (0.5, 0.5), (-700 + k * 260, -380 + (k * 173) % 760),
                        (420, 26), "#ffffff88", corner=13) for k in range(7)]
    veil = obj("Veil", [stretch(), ui_image(color="#3fa9f566")], stripes)
    return obj("TubeView", [canvas(15), {"class": "UIPanelGroup", "alpha": 0, "blocksTouches": False},
                            {"class": "Animator", "controller": "Animations/Passages/TubeView.json"}], [veil])


def build():
    length = 2 * END
    rings = [drawn(f"Ring{k}", "roundedBox", RING + "aa", (-END + 2 + k * 4, INNER / 2), (0.3, INNER + 0.3), 30,
                   corner=0.12) for k in range(int((length - 2) / 4) + 1)]
    glass = [drawn("Glass", "roundedBox", GLASS + "44", (0, INNER / 2), (length, INNER), 29, corner=0.3),
             drawn("Shine", "roundedBox", "#ffffff88", (0, INNER - 0.6), (length - 2, 0.18), 30, corner=0.09,
                   outline=False),
             drawn("Base", "roundedBox", "#9a9aa6", (0, -0.1), (length + 1, 0.3), 2, corner=0.1)]
    ceiling = obj("Ceiling", [{"class": "BoxCollider2D", "size": [length, 0.3]}], position=[0, INNER + 0.15])
    return obj("Tube", None, glass + rings + [
        ceiling, end(-1, "EndLeft", "EndRight"), end(1, "EndRight", "EndLeft"), view(),
        obj("Suction", [audio("Audio/Tools/tube_suction.ogg", volume=0.8)])])


def animation():
    fade = lambda a, b: clip(0.5, [track("opacity", [[0, a], [0.5, b]])])
    write("Animations/Passages/TubeView.json", controller(
        {"clear": clip(0.1, [track("opacity", [[0, 0]])]), "in": fade(0, 1), "out": fade(1, 0)},
        [state("Clear", "clear"), state("In", "in"), state("Out", "out")],
        parameters=[{"name": "FadeIn", "type": "trigger"}, {"name": "FadeOut", "type": "trigger"}],
        default="Clear", transitions=[on("FadeIn", "In"), on("FadeOut", "Out")]))


def write_all():
    template("Prefabs/Passages/Tube", rooted(build(), "Tube"))
    animation()


def place(course, row, refs):
    ends = {"dragger": refs["camera"], "pauseButton": refs["pause"]}
    return [{"template": "Prefabs/Passages/Tube", "name": row["name"], "position": [row["at"], row["height"]],
             "set": {"EndLeft:EnterVacuum": ends, "EndRight:EnterVacuum": ends}}]


register("tube", {"half": HALF, "write": write_all, "place": place})
