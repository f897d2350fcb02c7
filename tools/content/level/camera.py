"""Camera shots and the weather of a level, from its data file's "camera" and "weather" sections.

"camera": {"shots": [rows]}: one row per shot, each a trigger across the course at `at` that the
vehicle drives through (the first time only): the camera leaves the vehicle to show the point
`look` (`[x, height above the ground at x]`) for `hold` seconds (2.5), following it with a pan
(`pan`, true) or jumping there; `then` lists more points shown one after the other
(`{"look", "hold", "pan"}` each: a chain of camera operators). Rows have a `name` (unique).

"weather": {"rain": true, "snow": true, "dry": [30, 60], "shower": [30, 60]}: the rain and snow
effects under the camera, and the whole seconds of a dry spell and of a shower, each drawn from
[low, high). Leave a kind out (false) for a level where it never rains or snows; with neither,
or without the section's keys, the level stays dry."""
from ..scene import obj, trigger

SHOT_WIDTH = 1.0  # the shot's trigger across the course
SHOT_HEIGHT = 14.0


def _look(level, name, shot):
    x, h = shot["look"]
    return obj(name, position=[x, round(level.course.ground_at(x) + h, 3)])


def _operator(name, look, shot, next_name, area=None):
    comp = {"class": "CameraOperator", "destinationObj": f"@{look}", "enablePan": shot.get("pan", True),
            "holdTime": shot.get("hold", 2.5), "nextEvent": f"@{next_name}" if next_name else None}
    comps = [area, comp] if area else [comp]
    return comps


def shots(level, data):
    out, names = [], set()
    for row in data.get("shots", []):
        name = row["name"]
        if name in names:
            raise ValueError(f"level {level.number}: two camera shots are called {name}")
        names.add(name)
        chain = [row] + list(row.get("then", []))
        ops = [name] + [f"{name}{i + 2}" for i in range(len(chain) - 1)]
        x = row["at"]
        for i, (shot, op) in enumerate(zip(chain, ops)):
            look = f"{op}Look"
            out.append(_look(level, look, shot))
            nxt = ops[i + 1] if i + 1 < len(ops) else None
            if i == 0:
                area = trigger((SHOT_WIDTH, SHOT_HEIGHT), (0, SHOT_HEIGHT / 2))
                out.append(obj(op, _operator(op, look, shot, nxt, area),
                               position=[x, level.course.ground_at(x)]))
            else:
                out.append(obj(op, _operator(op, look, shot, nxt)))
    return out


def weather(data):
    """The CameraWeather component and its effect objects (children of the camera)."""
    if not data:
        return [], []
    rain, snow = data.get("rain", False), data.get("snow", False)
    dry, shower = data.get("dry", [30, 60]), data.get("shower", [30, 60])
    children = []
    if rain:
        children.append({"template": "Prefabs/Scenery/Rain", "name": "Rain"})
    if snow:
        children.append({"template": "Prefabs/Scenery/Snow", "name": "Snow"})
    comp = {"class": "CameraWeather", "enableWeather": bool(rain or snow),
            "rainWeather": "@MainCamera/Rain" if rain else None, "snowWeather": "@MainCamera/Snow" if snow else None,
            "minWeatherTime": dry[0], "maxWeatherTime": dry[1], "minTimeOff": shower[0], "maxTimeOff": shower[1]}
    return [comp], children
