"""The scene-file builders (docs/scene-format.md): objects, shapes, colliders, UI rects and
images. Every builder returns plain dicts and lists, ready for files.write."""
from .palette import INK, LINE, OUTLINE

PICTURES = "Pictures/UI/"


def obj(name, components=None, children=None, **keys):
    """An object: its name, any object keys (position, rotation, scale, tag, layer, active...),
    its components (a list, or one component) and its children."""
    o = {"name": name}
    o.update(keys)
    if isinstance(components, dict):
        components = [components]
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def placed(name, components, pos=None, rot=None):
    """An object from its components, at a place and turned (both left out when not given)."""
    keys = {}
    if pos:
        keys["position"] = list(pos)
    if rot:
        keys["rotation"] = rot
    return obj(name, components, **keys)


def copy(o):
    """A deep copy of a drawing (to place a template's drawing somewhere else)."""
    if isinstance(o, dict):
        return {k: copy(v) for k, v in o.items()}
    if isinstance(o, list):
        return [copy(v) for v in o]
    return o


def lift_orders(o, by):
    """Raises the drawing order of every renderer of a drawing by `by` (in place)."""
    for c in o.get("components", []):
        if "orderInLayer" in c:
            c["orderInLayer"] += by
    for ch in o.get("children", []):
        lift_orders(ch, by)
    return o


# --- world drawings --------------------------------------------------------------------------

def shape(kind, fill="#ffffff", order=0, size=None, points=None, offset=None, corner=None, outline=True,
          width=LINE, outline_color=OUTLINE, **more):
    """A ShapeRenderer: "box", "roundedBox" (with `corner`), "circle" or "polygon" (`points`),
    filled and, unless outline=False, with the soft dark outline."""
    c = {"class": "ShapeRenderer", "shape": kind, "fillColor": fill, "orderInLayer": order}
    if size is not None:
        c["size"] = list(size)
    if points is not None:
        c["points"] = [list(p) for p in points]
    if offset is not None and tuple(offset) != (0, 0):
        c["offset"] = list(offset)
    if corner is not None:
        c["cornerRadius"] = corner
    if outline:
        c["outlineColor"] = outline_color
        c["outlineWidth"] = width
    c.update(more)
    return c


def drawn(name, kind, fill, offset=(0, 0), size=(1, 1), order=0, points=None, corner=0.15, outline=True,
          position=None, rotation=None, active=True, width=LINE):
    """An object holding one shape drawn at `offset` from the object (rounded boxes with the
    corner 0.15 unless given); the way a vehicle's or a target's parts are drawn."""
    c = shape(kind, fill, order, size=None if kind == "polygon" else size, points=points, offset=offset,
              corner=corner if kind == "roundedBox" else None, outline=outline, width=width)
    keys = {}
    if position is not None:
        keys["position"] = list(position)
    if rotation is not None:
        keys["rotation"] = rotation
    if not active:
        keys["active"] = False
    return obj(name, [c], **keys)


def box(name, pos, size, fill, order, outline=True, corner=None, width=LINE, **keys):
    """A box at `pos` (a rounded one with `corner`)."""
    kind = "roundedBox" if corner else "box"
    return obj(name, [shape(kind, fill, order, size=size, corner=corner, outline=outline, width=width)],
               position=list(pos), **keys)


def circle(name, pos, d, fill, order, outline=True, width=LINE, **keys):
    return obj(name, [shape("circle", fill, order, size=(d, d), outline=outline, width=width)],
               position=list(pos), **keys)


def poly(name, points, fill, order, outline=True, pos=(0, 0), width=LINE, **keys):
    return obj(name, [shape("polygon", fill, order, points=points, outline=outline, width=width)],
               position=list(pos), **keys)


def sprite(name, picture, pos, size, order, **keys):
    return obj(name, [{"class": "SpriteRenderer", "picture": picture, "size": list(size), "orderInLayer": order}],
               position=list(pos), **keys)


# --- colliders -------------------------------------------------------------------------------

def trigger(size, offset=(0, 0), enabled=True):
    """A massless trigger box."""
    c = {"class": "BoxCollider2D", "isTrigger": True, "size": list(size), "offset": list(offset), "density": 0}
    if not enabled:
        c["enabled"] = False
    return c


def box_collider(size, offset=None, **more):
    c = {"class": "BoxCollider2D", "size": list(size)}
    if offset:
        c["offset"] = list(offset)
    c.update(more)
    return c


def polygon_collider(points, **more):
    return {"class": "PolygonCollider2D", "points": [list(p) for p in points], **more}


def circle_collider(radius, **more):
    return {"class": "CircleCollider2D", "radius": radius, **more}


# --- components --------------------------------------------------------------------------------

def animator(controller, unscaled=False, **more):
    """An Animator on content/Animations/<controller>.json (for example "Level/Bubble")."""
    c = {"class": "Animator", "controller": f"Animations/{controller}.json"}
    if unscaled:
        c["unscaledTime"] = True
    c.update(more)
    return c


def call(target, cls, op, arg=None):
    """One entry of an event list (a button's onClick, a slider's onValueChanged)."""
    e = {"target": target, "class": cls, "call": op}
    if arg is not None:
        e["arg"] = arg
    return e


def audio(clip=None, volume=None, loop=False, play=False):
    """An AudioSource."""
    c = {"class": "AudioSource"}
    if clip:
        c["clip"] = clip
    if volume is not None:
        c["volume"] = volume
    if loop:
        c["loop"] = True
    if play:
        c["playOnAwake"] = True
    return c


# --- the UI --------------------------------------------------------------------------------------

def ui_rect(anchor=(0.5, 0.5), pos=(0, 0), size=(100, 100), pivot=(0.5, 0.5), anchor_max=None):
    """A UIRect: anchored at `anchor` (stretched to `anchor_max` when given), offset by `pos`,
    `size` big (or smaller than the stretch by it), turning round `pivot`."""
    return {"class": "UIRect", "anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor),
            "pivot": list(pivot), "anchoredPosition": list(pos), "sizeDelta": list(size)}


def stretch(pivot=(0.5, 0.5)):
    """A UIRect filling its parent."""
    return ui_rect((0, 0), (0, 0), (0, 0), pivot=pivot, anchor_max=(1, 1))


def picture_path(picture):
    """A bare picture name ("star") is one of Pictures/UI/; a path is kept as it is."""
    return picture if "/" in picture else PICTURES + picture + ".png"


def ui_image(color="#ffffff", corner=0, outline=0, picture="", raycast=False, preserve=False,
             outline_color=OUTLINE):
    """A UIImage: a plain or rounded colour panel, or a picture (`preserve` keeps its shape)."""
    c = {"class": "UIImage", "color": color, "raycastTarget": raycast}
    if corner:
        c["cornerRadius"] = corner
    if outline:
        c["outlineColor"] = outline_color
        c["outlineWidth"] = outline
    if picture:
        c["picture"] = picture_path(picture)
    if preserve:
        c["preserveAspect"] = True
    return c


def ui_shape(name, anchor_min, anchor_max, pos, size, color, corner=0, outline=None, rotation=None,
             raycast=False, pivot=(0.5, 0.5), children=None, active=True):
    """A UI object with its rect and a colour panel; `outline` is (colour, width)."""
    o = obj(name, [ui_rect(anchor_min, pos, size, pivot=pivot, anchor_max=anchor_max),
                   ui_image(color, corner, outline[1] if outline else 0, raycast=raycast,
                            outline_color=outline[0] if outline else OUTLINE)], children)
    if rotation is not None:
        o["rotation"] = rotation
    if not active:
        o["active"] = False
    return o


def blob(name, pos, size, color, rotation=None):
    """A round UI spot (a splat, a drop, a rock of an icon)."""
    return ui_shape(name, (0.5, 0.5), (0.5, 0.5), pos, size, color, corner=min(size) / 2, rotation=rotation)


def ui_text(size, color=INK, bold=True, align="center", valign="middle", wrap=True, shrink_to=None):
    """A text label of `size` canvas units; with shrink_to, a text too long for its rectangle is
    drawn smaller, down to that size (UIText.bestFit)."""
    c = {"class": "UIText", "text": "", "fontSize": size, "color": color, "bold": bold,
         "alignment": align, "verticalAlignment": valign}
    if wrap:
        c["wrap"] = True
    if shrink_to:
        c.update({"bestFit": True, "minFontSize": shrink_to})
    return c


def label(key, size=40, color=INK, bold=True):
    """A text shown through its language key."""
    return [ui_text(size, color, bold, wrap=False), {"class": "LocText", "key": key}]


def canvas(order=0, scaled=True):
    """A Canvas, scaled with the screen from the 1920 x 1080 reference (unless scaled=False)."""
    c = {"class": "Canvas"}
    if scaled:
        c.update({"scaleMode": "scaleWithScreenSize", "referenceResolution": [1920, 1080],
                  "matchWidthOrHeight": 0.5})
    c["sortingOrder"] = order
    return c
