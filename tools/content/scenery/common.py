"""What the scenery's templates share: their touch boxes (on objects of layers.TAP), their
sounds and the poke animation of AnimalSpecial (bools "Poke", "Grab", "Idle")."""
from ..anim import clip, controller, flag, state, track

SOUNDS = "Audio/Scenery/"


def touch_box(size, offset=(0, 0)):
    """The box a finger finds. Touches reach the components of the collider's own object, so
    it sits on the object with the component that answers; on the touch layer (TAP) it meets
    nothing, so no vehicle ever hits it."""
    return {"class": "BoxCollider2D", "size": list(size), "offset": list(offset), "density": 0}


def sound(clip_name, volume=0.9):
    return {"class": "AudioSource", "clip": SOUNDS + clip_name + ".ogg", "volume": volume}


def poke_controller(idle, poked, grabbed, more_clips=None, more_states=(), more_parameters=(),
                    more_transitions=()):
    """AnimalSpecial's three moods: resting (`idle`, looping), squirming while poked, dangling
    once held for a second. "Grab" only shows while "Poke" is on (a grab timer left over from
    a quick poke shows nothing), and a release goes back to resting."""
    clips = {"idle": idle, "poked": poked, "grabbed": grabbed}
    clips.update(more_clips or {})
    poke_on = {"parameter": "Poke", "equals": True}
    poke_off = {"parameter": "Poke", "equals": False}
    grab_on = {"parameter": "Grab", "equals": True}
    return controller(
        clips,
        [state("Idle", "idle", loop=True), state("Poked", "poked", loop=True),
         state("Grabbed", "grabbed", loop=True), *more_states],
        [flag("Poke"), flag("Grab"), flag("Idle"), *more_parameters], "Idle",
        [{"from": "Idle", "to": "Poked", "conditions": [poke_on]},
         {"from": "Poked", "to": "Grabbed", "conditions": [poke_on, grab_on]},
         {"from": "Poked", "to": "Idle", "conditions": [poke_off]},
         {"from": "Grabbed", "to": "Idle", "conditions": [poke_off]},
         *more_transitions])


def wobble(path, length=0.5, angle=8, squash=None):
    """A looping wobble of the drawing at `path` (turning, and squashing with `squash`)."""
    tracks = [track("rotation", [[0, -angle], [length / 2, angle], [length, -angle]], path=path)]
    if squash:
        tracks.append(track("scale.y", [[0, 1], [length / 2, squash], [length, 1]], path=path))
    return clip(length, tracks)


def still(path, length=1.0):
    return clip(length, [track("rotation", [[0, 0], [length, 0]], path=path),
                         track("scale.y", [[0, 1], [length, 1]], path=path)])
