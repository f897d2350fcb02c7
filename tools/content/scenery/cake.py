"""A cake on the road: drive into it and it pops (Cake: its "Pop", its sound, a cake remark) and
is gone 2 s later; poke it and it wobbles with a boing (AnimalSpecial)."""
from . import animation, register
from .common import poke_controller, sound, still, wobble
from ..anim import clip, state, track, trigger
from ..scene import box, circle, obj, poly

SPONGE, CREAM, JAM, PLATE = "#ffd9a0", "#fff6f0", "#e8475a", "#e6f3ff"


def cake_drawing():
    sprinkles = [box(f"Sprinkle{i}", (x, 1.28), (0.2, 0.07), c, 6, outline=False, rotation=r)
                 for i, (x, c, r) in enumerate(((-0.6, "#4fb6ff", 20), (-0.2, "#ffcc1f", -30), (0.25, "#6cc24a", 45),
                                                (0.6, "#ff8ad8", -15)))]
    crumbs = obj("Crumbs", children=[
        circle(f"Crumb{i}", (0, 0.6), 0.32, SPONGE if i % 2 else CREAM, 7) for i in range(6)], active=False)
    return obj("Drawing", children=[
        box("Plate", (0, 0.06), (2.4, 0.14), PLATE, 2, corner=0.06),
        box("Bottom", (0, 0.45), (2.0, 0.65), SPONGE, 3, corner=0.15),
        box("Jam", (0, 0.8), (2.0, 0.14), JAM, 4, outline=False),
        box("Top", (0, 1.05), (2.0, 0.45), SPONGE, 3, corner=0.15),
        poly("Icing", [(-1.05, 1.25), (1.05, 1.25), (1.0, 1.0), (0.7, 1.1), (0.35, 0.95), (0, 1.1), (-0.35, 0.95),
                       (-0.7, 1.1), (-1.0, 1.0)], CREAM, 5),
        *sprinkles,
        box("Candle", (0, 1.6), (0.18, 0.6), "#8fd6ff", 5, corner=0.05),
        obj("Flame", children=[poly("Fire", [(-0.13, 0), (0.13, 0), (0, 0.4)], "#ffb400", 6, width=0.04)],
            position=[0, 1.92]),
        circle("Cherry", (0.55, 1.4), 0.3, JAM, 6),
        crumbs,
    ])


@register("Cake")
def cake():
    # One trigger box: the vehicle drives into it, and a finger finds it.
    return obj("Cake", [
        {"class": "BoxCollider2D", "isTrigger": True, "size": [2.4, 2.3], "offset": [0, 1.1], "density": 0},
        {"class": "Cake", "audioSource": "@ROOT/PopSound"},
        {"class": "AnimalSpecial"}, sound("boing"),
        {"class": "Animator", "controller": "Animations/Scenery/Cake.json"},
    ], [cake_drawing(), obj("PopSound", [sound("cake_pop", 1.0)])])


@animation("Cake")
def cake_animation():
    # Still, its candle flickers; poked, it wobbles; "Pop" (a vehicle drove in) squashes it flat
    # and throws its crumbs about, then it is gone.
    flicker = clip(0.6, [track("scale.y", [[0, 1], [0.3, 1.3], [0.6, 1]], path="Drawing/Flame"),
                         track("rotation", [[0, 0], [0.6, 0]], path="Drawing"),
                         track("scale.y", [[0, 1], [0.6, 1]], path="Drawing")])
    pop_tracks = [track("scale.y", [[0, 1], [0.15, 0.35], [0.5, 0.2]], path="Drawing"),
                  track("scale.x", [[0, 1], [0.15, 1.35], [0.5, 1.4]], path="Drawing"),
                  track("active", [[0, True]], path="Drawing/Crumbs"),
                  track("active", [[0, True], [1.5, False]], path="Drawing")]
    spread = ((-2.2, 1.6), (-1.2, 2.6), (-0.4, 3.0), (0.5, 2.8), (1.3, 2.4), (2.1, 1.4))
    for i, (dx, dy) in enumerate(spread):
        pop_tracks.append(track("position.x", [[0, 0], [0.6, dx], [1.2, dx * 1.3]], path=f"Drawing/Crumbs/Crumb{i}"))
        pop_tracks.append(track("position.y", [[0, 0.6], [0.45, 0.6 + dy], [1.2, 0.2]],
                                path=f"Drawing/Crumbs/Crumb{i}"))
    return poke_controller(
        flicker, wobble("Drawing", 0.4, 6, squash=0.85), still("Drawing"),
        more_clips={"pop": clip(1.8, pop_tracks)}, more_states=[state("Popped", "pop")],
        more_parameters=[trigger("Pop")],
        more_transitions=[{"from": "Any", "to": "Popped", "conditions": [{"parameter": "Pop"}]}])
