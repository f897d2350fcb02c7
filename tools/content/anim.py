"""Animation controllers (docs/scene-format.md, "Animations")."""


def clip(length, tracks, events=None):
    c = {"length": length, "tracks": tracks}
    if events:
        c["events"] = events
    return c


def track(prop, keys, path="", interp=None):
    t = {"path": path, "property": prop, "keys": keys}
    if interp:
        t["interpolation"] = interp
    return t


def event(time, op):
    return {"time": time, "call": op}


def trigger(name):
    return {"name": name, "type": "trigger"}


def flag(name):
    return {"name": name, "type": "bool"}


def state(name, clip_name, loop=False):
    s = {"name": name, "clip": clip_name}
    if loop:
        s["loop"] = True
    return s


def controller(clips, states, parameters=(), default=None, transitions=None):
    """A controller: its parameters, clips, states, the state it starts in and its transitions."""
    c = {"parameters": list(parameters), "clips": clips, "states": states}
    if default:
        c["defaultState"] = default
    if transitions:
        c["transitions"] = transitions
    return c


def loop(name, length, tracks):
    """A controller that plays one looping clip (a bob, a wave, a spin)."""
    return controller({name: clip(length, tracks)}, [state(name.capitalize(), name, loop=True)])


def once(name, length, tracks, default=False):
    """A controller that plays one clip once (a pop, an intro)."""
    state_name = name.capitalize()
    return controller({name: clip(length, tracks)}, [state(state_name, name)],
                      default=state_name if default else None)


def on(parameter, to, frm="Any", **condition):
    """A transition taken when `parameter` is set (a trigger, or a bool with equals=...)."""
    return {"from": frm, "to": to, "conditions": [{"parameter": parameter, **condition}]}


def after(frm, to):
    """A transition taken when the state's clip has played to its end."""
    return {"from": frm, "to": to, "exitTime": 1}
