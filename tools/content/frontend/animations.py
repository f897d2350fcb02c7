"""The menus' animations, content/Animations/UI/*.json."""
from ..anim import clip, controller, event, loop, on, once, state, track, trigger
from ..files import write


def write_all():
    anim = {
        "SplashStudio": once("intro", 0.7, [track("opacity", [[0, 0], [0.4, 1]]),
                                            track("scale", [[0, 0.7], [0.45, 1.06], [0.7, 1]])], default=True),
        "SplashGame": controller(
            {"hidden": clip(0.1, [track("opacity", [[0, 0]])]),
             "intro": clip(0.8, [track("opacity", [[0, 0], [0.3, 1]]),
                                 track("scale", [[0, 0.4], [0.45, 1.1], [0.8, 1]]),
                                 track("rotation", [[0, -8], [0.45, 3], [0.8, 0]])])},
            [state("Hidden", "hidden"), state("Intro", "intro")], [trigger("Intro")], "Hidden",
            [on("Intro", "Intro")]),
        # A slow bounce for the title's logo and its start button.
        "Breathe": loop("breathe", 1.6, [track("scale", [[0, 1], [0.8, 1.05], [1.6, 1]])]),
        "CloudDrift": loop("drift", 40, [track("position.x", [[0, -60], [20, 60], [40, -60]])]),
        # The helicopter of the title hovers.
        "Hover": loop("hover", 2.4, [track("position.y", [[0, 0], [1.2, 26], [2.4, 0]]),
                                     track("rotation", [[0, -3], [1.2, 2], [2.4, -3]])]),
        # The vehicle chooser: slides in when shown; "Exit" slides it away, then its animator
        # is switched off (VehicleSelect.AnimationFinished) and the panel hidden.
        "Chooser": controller(
            {"enter": clip(0.45, [track("opacity", [[0, 0], [0.3, 1]], path="Veil"),
                                  track("position.y", [[0, -900], [0.35, 30], [0.45, 0]], path="Panel")]),
             "exit": clip(0.5, [track("opacity", [[0, 1], [0.5, 0]], path="Veil"),
                                track("position.y", [[0, 0], [0.12, 40], [0.5, -1000]], path="Panel")],
                          [event(0.5, "AnimationFinished")])},
            [state("Enter", "enter"), state("Exit", "exit")], [trigger("Exit")], "Enter", [on("Exit", "Exit")]),
        # The catalogue's loading ring turns.
        "Spin": loop("spin", 1.0, [track("rotation", [[0, 0], [1.0, -360]])]),
        # A star that was just earned pops in.
        "StarPop": once("pop", 0.6, [track("scale", [[0, 0], [0.35, 1.3], [0.6, 1]]),
                                     track("rotation", [[0, -40], [0.6, 0]])]),
        # The pause panel pops up; it runs on unscaled time (the game is paused).
        "PausePop": once("pop", 0.3, [track("scale", [[0, 0.6], [0.2, 1.05], [0.3, 1]])]),
        # The vehicle change's fade: shown, it darkens the screen; "Out" lightens it again and
        # switches its object off at the end, ready for the next change.
        "ScreenFade": controller(
            {"in": clip(0.5, [track("opacity", [[0, 0], [0.5, 1]], path="Veil")]),
             "out": clip(0.6, [track("opacity", [[0, 1], [0.5, 0]], path="Veil"),
                               track("active", [[0, True], [0.6, False]])])},
            [state("In", "in"), state("Out", "out")], [trigger("Out")], "In", [on("Out", "Out")]),
    }
    for name, doc in anim.items():
        write(f"Animations/UI/{name}.json", doc)
