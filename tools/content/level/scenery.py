"""A level's scenery: the camera with the sky, the sun and the far range (they stay with the
view), the nearer hills, bushes along the way and clouds."""
import math

from ..palette import SKY
from ..scene import box, circle, obj, poly, shape, sprite


# The drag spring of the level's finger (DragRigidbody2D): stiff and barely damped, so a held
# load stays under a moving finger instead of trailing behind it.
DRAG_SPRING = {"Frequency": 6, "Damper": 1}


def camera_and_sky(start, player, weather=((), ())):
    """The main camera with the sky, and `weather` (its CameraWeather component and effect
    objects, which stay over the view)."""
    weather_components, weather_objects = weather
    far = [[-40, -12]]
    for i in range(0, 41):
        x = -40 + i * 2.0
        far.append([x, 2.2 + 1.4 * math.sin(x / 5.5 + 1.0) + 0.6 * math.sin(x / 2.3)])
    far.append([40, -12])
    return obj("MainCamera", [
        {"class": "Camera", "orthographicSize": 7, "backgroundColor": SKY},
        {"class": "FollowPlayer", "panSpeed": 15},
        {"class": "DragRigidbody2D", "playerVehicle": player, **DRAG_SPRING},
        *weather_components,
    ], [
        sprite("Sky", "Pictures/UI/sky.png", (0, 0, 30), (60, 16), -100),
        circle("Sun", (5.5, 4.9, 29), 2.4, "#fff1a8", -99, outline=False),
        circle("SunGlow", (5.5, 4.9, 29.5), 3.3, "#fff1a855", -99, outline=False),
        poly("FarRange", far, "#b9e3c8", -90, outline=False, pos=(0, -3.0, 28)),
        *weather_objects,
    ], tag="MainCamera", position=[start + 2.5, 3, -10])


def hills_layer(course):
    """Hills behind the course that follow its rise and fall."""
    pts = [[course.left - 30, -16]]
    x = course.left - 30
    while x <= course.right + 30:
        pts.append([round(x, 2), round(course.height(x) * 0.6 + 2.2 + 1.6 * math.sin(x / 11.0)
                                       + 0.7 * math.sin(x / 4.3), 3)])
        x += 2.0
    pts.append([course.right + 30, -16])
    return obj("Hills", [shape("polygon", "#9fdc8a", -50, points=pts, outline=True, width=0.08,
                               outline_color="#2b223355")])


def bushes(course, every):
    """A bush every `every` units, except on and next to the pads and the passages."""
    kids = []
    for i, x in enumerate(range(int(course.left), int(course.right), every)):
        if any(p["from"] - 4 < x < p["to"] + 4 for p in course.flats):
            continue
        y = course.ground_at(x) + 1.6
        kids.append(obj(f"Bush{i}", children=[
            box("Trunk", (0, -0.6), (0.4, 1.6), "#8a5a32", -30),
            circle("Top", (0, 0.6), 2.4, "#5cb85c", -29),
            circle("Top2", (0.8, 0.2), 1.6, "#6cc24a", -28)], position=[x, round(y + 1.0, 3)]))
    return obj("Bushes", children=kids)


def clouds(spots):
    return [{"template": "Prefabs/Level/Cloud", "name": f"Cloud{i}", "position": [x, y], "scale": s}
            for i, (x, y, s) in enumerate(spots)]


def scenery(course, data, start, player, weather=((), ())):
    """Everything behind the course, from the data file's "scenery" section (its "props" are
    placed by props.py)."""
    return ([camera_and_sky(start, player, weather), hills_layer(course),
             bushes(course, data.get("bushes", {}).get("every", 23))]
            + clouds(data.get("clouds", [])))
