"""The bulldozer: orange, with its blade (lowered and raised by the action button), saw and scoop."""
import math

from . import register
from ..layers import BODY as LAYER_BODY
from ..files import write
from ..scene import drawn

# The bulldozer's blade rides on an arm in front of the body. Its Animator
# (Animations/Tools/BulldozerBlade.json) holds it raised and moves it down on "Down" and up on
# "UP". While it is lowered the solid PushCollider (the lowered blade) and the SawArea trigger
# (bzSaw, just in front of the blade) are on; BladeUp (the raised blade's place, always on) keeps
# the blade's drawing out of what the dozer drives against either way. The Scoop trigger lies
# along the ground in front of the lowered blade. What the lowered blade gathers rides as the
# Scoop's children: its DumpTruckBed (which takes loads only while the blade is down) puts it
# there, which is how a tunnel's mouths find the bulldozer's load and take it through; the scoop
# drops its children when the blade goes up (so give the Scoop none of its own). The saw disc on the blade spins while the saw is on
# (Animations/Tools/BulldozerSaw.json), and two sprockets between the wheels turn with the drive
# (Animations/Tools/BulldozerTreads.json, float "speed").
BLADE = [(2.25, -0.75), (2.75, -0.85), (2.95, 0.85), (2.45, 0.9), (2.35, 0.2)]
BLADE_RAISED = 0.3    # the blade's lift above its drawn place
BLADE_LOWERED = -0.1  # and its drop below it, nearly to the ground


def tool(c):
    saw_disc = [drawn("Disc", "circle", "#d9d9e0", size=(0.7, 0.7), order=9)]
    for i in range(8):
        a = math.radians(i * 45)
        saw_disc.append(drawn(f"Tooth{i}", "box", "#8a8a96", (0.38 * math.cos(a), 0.38 * math.sin(a)), (0.12, 0.12),
                              9, outline=False, rotation=None))
    saw_disc.append(drawn("Hub", "circle", "#5a5a66", size=(0.22, 0.22), order=10, outline=False))
    saw_disc.append(drawn("Mark", "box", "#5a5a66", (0.16, 0), (0.22, 0.06), 10, outline=False))
    saw = {"name": "Saw", "position": [3.05, -0.45], "components": [
        {"class": "Animator", "controller": "Animations/Tools/BulldozerSaw.json"}],
        "children": [{"name": "Spinner", "active": False, "children": saw_disc}]}
    blade = {"name": "Blade", "position": [0, BLADE_RAISED], "components": [
        {"class": "Animator", "controller": "Animations/Tools/BulldozerBlade.json"}],
        "children": [drawn("BladeArm", "box", "#5a5a66", (2.05, 0.0), (0.7, 0.22), 7),
                     drawn("BladeFace", "polygon", c["tool"], points=BLADE, order=8),
                     drawn("BladeEdge", "box", "#5a5a66", (2.55, -0.8), (0.45, 0.1), 9, outline=False),
                     saw]}
    sprockets = []
    for i, x in enumerate((-0.5, 0.5)):
        spokes = [drawn(f"Spoke{k}", "box", "#4a4a55", (0, 0), (0.42, 0.08), 8, outline=False, rotation=k * 60)
                  for k in range(3)]
        sprockets.append({"name": f"Sprocket{i}", "position": [x, -0.55], "children": [
            drawn("Rim", "circle", "#9a9aa6", size=(0.5, 0.5), order=7)] + spokes})
    treads = {"name": "Treads", "components": [
        {"class": "Animator", "controller": "Animations/Tools/BulldozerTreads.json"}], "children": sprockets}
    # The colliders stop a little above the blade's edge, so the lowered blade skims the ground.
    outline = [(2.3, -0.75), (2.8, -0.75), (2.95, 0.85), (2.45, 0.9)]
    lowered = [(x, round(y + BLADE_LOWERED, 3)) for x, y in outline]
    raised = [(x, round(y + BLADE_RAISED, 3)) for x, y in outline]
    push = {"name": "PushCollider", "layer": LAYER_BODY, "active": False, "components": [
        {"class": "PolygonCollider2D", "points": [list(p) for p in lowered], "friction": 0.6}]}
    blade_up = {"name": "BladeUp", "layer": LAYER_BODY, "components": [
        {"class": "PolygonCollider2D", "points": [list(p) for p in raised], "friction": 0.6}]}
    saw_area = {"name": "SawArea", "active": False, "components": [
        {"class": "BoxCollider2D", "isTrigger": True, "size": [0.5, 1.6], "offset": [3.15, -0.2], "density": 0},
        {"class": "bzSaw", "vSFX": "@ROOT/Body/SFX"}]}
    scoop = {"name": "Scoop", "components": [
        {"class": "BoxCollider2D", "isTrigger": True, "size": [0.9, 0.8], "offset": [3.35, -0.75], "density": 0},
        {"class": "bzScoop", "dozer": "@ROOT/Body"},
        {"class": "DumpTruckBed", "dt": "@ROOT/Body/Scoop", "vehicle": "@ROOT/Body"}]}
    return [drawn("Track", "roundedBox", "#4a4a55", (0, -0.55), (4.1, 1.1), 5, corner=0.55),
            drawn("TrackIn", "roundedBox", "#6a6a76", (0, -0.55), (3.6, 0.7), 6, corner=0.35, outline=False),
            treads, blade,
            drawn("Engine", "roundedBox", c["color"], (-1.0, 0.55), (1.9, 0.9), 8, corner=0.2),
            drawn("Exhaust", "roundedBox", "#5a5a66", (-1.4, 1.2), (0.18, 0.5), 7, corner=0.08),
            push, blade_up, saw_area, scoop]


def tool_component():
    return {"class": "Bulldozer", "pushAnim": "@ROOT/Body/Blade", "sawAnim": "@ROOT/Body/Blade/Saw",
            "treadAnim": "@ROOT/Body/Treads", "pushCollider": "@ROOT/Body/PushCollider",
            "sawCollider": "@ROOT/Body/SawArea", "scoop": "@ROOT/Body/Scoop"}


def animations():
    """The blade (raised, lowered on "Down", raised on "UP"), the saw's spin and the treads."""
    write("Animations/Tools/BulldozerBlade.json", {'parameters': [{'name': 'Down', 'type': 'trigger'}, {'name': 'UP', 'type': 'trigger'}],
     'clips': {'raised': {'length': 0.1, 'tracks': [{'path': '', 'property': 'position.y', 'keys': [[0, 0.3]]}]},
               'lowering': {'length': 0.35,
                            'tracks': [{'path': '', 'property': 'position.y', 'keys': [[0, 0.3], [0.35, -0.1]]}]},
               'lowered': {'length': 0.1,
                           'tracks': [{'path': '', 'property': 'position.y', 'keys': [[0, -0.1]]}]},
               'raising': {'length': 0.35,
                           'tracks': [{'path': '', 'property': 'position.y', 'keys': [[0, -0.1], [0.35, 0.3]]}]}},
     'states': [{'name': 'Raised', 'clip': 'raised'},
                {'name': 'Lowering', 'clip': 'lowering'},
                {'name': 'Lowered', 'clip': 'lowered'},
                {'name': 'Raising', 'clip': 'raising'}],
     'defaultState': 'Raised',
     'transitions': [{'from': 'Raised', 'to': 'Lowering', 'conditions': [{'parameter': 'Down'}]},
                     {'from': 'Raising', 'to': 'Lowering', 'conditions': [{'parameter': 'Down'}]},
                     {'from': 'Lowering', 'to': 'Raising', 'conditions': [{'parameter': 'UP'}]},
                     {'from': 'Lowered', 'to': 'Raising', 'conditions': [{'parameter': 'UP'}]},
                     {'from': 'Lowering', 'to': 'Lowered', 'exitTime': 1},
                     {'from': 'Raising', 'to': 'Raised', 'exitTime': 1},
                     {'from': 'Lowered', 'to': 'Lowered', 'conditions': [{'parameter': 'Down'}]},
                     {'from': 'Raised', 'to': 'Raised', 'conditions': [{'parameter': 'UP'}]}]})
    write("Animations/Tools/BulldozerSaw.json", {'parameters': [{'name': 'On', 'type': 'trigger'}, {'name': 'Off', 'type': 'trigger'}],
     'clips': {'off': {'length': 0.1,
                       'tracks': [{'path': 'Spinner', 'property': 'active', 'keys': [[0, False]]}]},
               'spin': {'length': 0.3,
                        'tracks': [{'path': 'Spinner', 'property': 'active', 'keys': [[0, True]]},
                                   {'path': 'Spinner', 'property': 'rotation', 'keys': [[0, 0], [0.3, -360]]}]}},
     'states': [{'name': 'Off', 'clip': 'off'}, {'name': 'On', 'clip': 'spin', 'loop': True}],
     'defaultState': 'Off',
     'transitions': [{'from': 'Off', 'to': 'On', 'conditions': [{'parameter': 'On'}]},
                     {'from': 'On', 'to': 'Off', 'conditions': [{'parameter': 'Off'}]},
                     {'from': 'On', 'to': 'On', 'conditions': [{'parameter': 'On'}]},
                     {'from': 'Off', 'to': 'Off', 'conditions': [{'parameter': 'Off'}]}]})
    write("Animations/Tools/BulldozerTreads.json", {'parameters': [{'name': 'speed', 'type': 'float', 'default': 0}],
     'clips': {'roll': {'length': 1,
                        'tracks': [{'path': 'Sprocket0', 'property': 'rotation', 'keys': [[0, 0], [1, -360]]},
                                   {'path': 'Sprocket1', 'property': 'rotation', 'keys': [[0, 0], [1, -360]]}]},
               'rollBack': {'length': 1,
                            'tracks': [{'path': 'Sprocket0', 'property': 'rotation', 'keys': [[0, 0], [1, 360]]},
                                       {'path': 'Sprocket1',
                                        'property': 'rotation',
                                        'keys': [[0, 0], [1, 360]]}]}},
     'states': [{'name': 'Idle'},
                {'name': 'Forward', 'clip': 'roll', 'loop': True, 'speedParameter': 'speed'},
                {'name': 'Backward', 'clip': 'rollBack', 'loop': True, 'speed': 2}],
     'defaultState': 'Idle',
     'transitions': [{'from': 'Idle', 'to': 'Forward', 'conditions': [{'parameter': 'speed', 'greater': 0.05}]},
                     {'from': 'Idle', 'to': 'Backward', 'conditions': [{'parameter': 'speed', 'less': -0.05}]},
                     {'from': 'Forward', 'to': 'Idle', 'conditions': [{'parameter': 'speed', 'less': 0.05}]},
                     {'from': 'Backward',
                      'to': 'Idle',
                      'conditions': [{'parameter': 'speed', 'greater': -0.05}]}]})


register("Bulldozer", animations=animations, kind="bulldozer", action="bz_push", color="#ff8c2a",
         dark="#d96a10", tool="#ffb347", drive="AllWheelDrive", tool_fn=tool, tool_component=tool_component,
         mass=4.6, wheel_mass=0.7, radius=0.55, acceleration=110, max_speed=22)
