"""The old building the crane's wrecking ball knocks down (OldBuilding: a BuildingManager with
its pieces) and the dust a piece raises when it lands (BuildingDust).

OldBuilding stands on its old stone foundation, a unit high, so the lowest row is within the
swing of the crane's ball; the foundation is ground too (TerrainInfo), so a piece that falls back
onto it is removed like one that falls beside it. Each piece is loose: a body with a solid box and, a little
larger, the trigger that learns what it meets (the ball; the ground, once the building was
hit), a hit puff with the ball's thud (its `vfx`) and the dust template. The building's area
round it marks every piece hit when the ball swings in; each piece that then lands raises dust
with a crumbling sound and is gone a second later; when the last one has gone the building's
onCleared runs (a demolition job wires it). Its origin is the middle of its foot."""
from . import register
from .. import layers
from ..palette import OUTLINE
from ..scene import drawn, obj

W, H = 1.2, 0.8                  # a block of wall
COLS, ROWS = 3, 3
SLAB = 1.0                       # the stone foundation's height: the ball's swing reaches the row on it
BRICK, BRICK_DARK, MORTAR = "#c8744f", "#a85a3c", "#e3c2a2"
ROOF, ROOF_DARK = "#7b6f8f", "#5f5573"
BOARD, GLASS = "#8a5a32", "#9fc3d6"
PIECE_MASS = 0.7
DUST = "Prefabs/Targets/BuildingDust"


def block_drawing(i, window):
    d = [drawn("Bricks", "roundedBox", BRICK if i % 2 == 0 else BRICK_DARK, size=(W, H), order=3, corner=0.04),
         drawn("Mortar1", "box", MORTAR, (0, 0.13), (W - 0.1, 0.04), 4, outline=False),
         drawn("Mortar2", "box", MORTAR, (0, -0.15), (W - 0.1, 0.04), 4, outline=False),
         drawn("Joint1", "box", MORTAR, (-0.25 + (i % 2) * 0.4, 0.28), (0.04, 0.22), 4, outline=False),
         drawn("Joint2", "box", MORTAR, (0.3 - (i % 2) * 0.4, -0.01), (0.04, 0.24), 4, outline=False)]
    if window:
        d += [drawn("Window", "roundedBox", GLASS, (0, 0.02), (0.56, 0.52), 5, corner=0.05),
              drawn("Crack", "polygon", OUTLINE, points=[(-0.2, 0.2), (-0.05, 0.02), (0.02, 0.06), (0.18, -0.18),
                                                         (0.02, 0.0), (-0.06, -0.04)], order=6, outline=False),
              drawn("Board", "roundedBox", BOARD, (0, 0.02), (0.66, 0.12), 7, corner=0.04, rotation=None)]
        d[-1]["rotation"] = 18
    return d


def puff():
    """The hit effect: a burst of white and yellow, and the ball's thud."""
    rays = [drawn(f"Ray{k}", "polygon", "#fff35c" if k % 2 else "#ffffff",
                  points=[(0, 0), (0.16, 0.5), (-0.16, 0.5)], order=9, rotation=None) for k in range(6)]
    for k, r in enumerate(rays):
        r["rotation"] = k * 60
    return obj("Puff", [{"class": "AudioSource", "clip": "Audio/Tools/ball_impact.ogg", "playOnAwake": True,
                         "volume": 0.8}], rays, active=False, position=[0, 0, -0.5])


def piece(name, pos, drawing, collider, trigger, building="OldBuilding"):
    return obj(name, [
        {"class": "Rigidbody2D", "mass": PIECE_MASS, "angularDamping": 0.5},
        collider, trigger,
        {"class": "BuildingPiece", "bMan": f"@{building}", "dustFX": DUST, "vfx": f"@ROOT/{name}/Puff"}],
        drawing + [puff()], position=[round(pos[0], 3), round(pos[1], 3)])


def box_piece(name, pos, drawing, building="OldBuilding"):
    return piece(name, pos, drawing, {"class": "BoxCollider2D", "size": [W, H], "friction": 0.7},
                 {"class": "BoxCollider2D", "isTrigger": True, "size": [W + 0.12, H + 0.12], "density": 0}, building)


def roof_piece(name, x, points, building="OldBuilding"):
    d = [drawn("Slates", "polygon", ROOF, points=points, order=3),
         drawn("Edge", "polygon", ROOF_DARK, points=[points[0], points[1], (points[1][0], points[1][1] + 0.12),
                                                     (points[0][0], points[0][1] + 0.12)], order=4, outline=False)]
    grown = [[round(px * 1.08, 3), round(py * 1.08 - 0.02, 3)] for px, py in points]
    return piece(name, (x, SLAB + ROWS * H + 0.02), d,
                 {"class": "PolygonCollider2D", "points": [list(p) for p in points], "friction": 0.7},
                 {"class": "PolygonCollider2D", "isTrigger": True, "points": grown, "density": 0}, building)


@register("OldBuilding")
def old_building(name="OldBuilding", layer=None):
    """The old building; `layer` puts all of it on a layer of its own (OldHouse)."""
    pieces = []
    n = 0
    for r in range(ROWS):
        for c in range(COLS):
            x = (c - (COLS - 1) / 2) * W
            y = SLAB + H / 2 + r * H
            window = r > 0 and c != 1 or (r == 2 and c == 1)
            pieces.append(box_piece(f"Block{n}", (x, y + 0.005), block_drawing(n, window), name))
            n += 1
    half = COLS * W / 2
    pieces.append(roof_piece("RoofLeft", -half / 2, [(-half / 2 - 0.1, 0), (half / 2, 0), (half / 2, 1.0)], name))
    pieces.append(roof_piece("RoofRight", half / 2, [(-half / 2, 0), (half / 2 + 0.1, 0), (-half / 2, 1.0)], name))
    w = COLS * W + 0.3
    stones = [drawn(f"Stone{k}", "roundedBox", "#b3b3bd" if k % 2 else "#a3a3ae",
                    (-w / 2 + 0.45 + k * 0.9 + (0.3 if row else 0), -SLAB / 4 + row * SLAB / 2), (0.82, SLAB / 2 - 0.06),
                    3, corner=0.08, outline=False)
              for row in (0, 1) for k in range(4 if row else 4)]
    for k, st in enumerate(stones):
        st["name"] = f"Stone{k}"
    slab = obj("Foundation", [{"class": "BoxCollider2D", "size": [w, SLAB], "friction": 0.25},
                              {"class": "TerrainInfo", "segmentType": "Concrete"}],
               [drawn("Base", "roundedBox", "#8a8a96", size=(w, SLAB), order=2, corner=0.06)] + stones +
               [drawn("Moss", "box", "#6cc24a", (0, SLAB / 2 - 0.03), (w - 0.1, 0.06), 4, outline=False)],
               position=[0, SLAB / 2])
    height = SLAB + ROWS * H + 1.2
    root = {"name": name, "components": [
        {"class": "BoxCollider2D", "isTrigger": True, "size": [COLS * W + 0.8, height], "offset": [0, height / 2],
         "density": 0},
        {"class": "BuildingManager", "pieces": [f"@ROOT/{p['name']}" for p in pieces]}],
        "children": [slab] + pieces}
    if layer is not None:
        for o in [root, slab] + pieces:
            o["layer"] = layer
    return root


@register("OldHouse")
def old_house():
    """The old building on the layer of buildings that stand by the road (22): only the wrecking
    ball, the ground and its own pieces meet it, so every other vehicle drives past in front of
    it (a level's road runs through it) and only the crane's ball knocks it down."""
    return old_building("OldHouse", layers.BUILDING)


@register("BuildingDust")
def building_dust():
    """Made 1.5 units below a piece that landed: the cloud rises from where the piece is."""
    cloud = {"class": "ParticleEmitter", "playOnEnable": True, "looping": False, "duration": 0.3, "rate": 60,
             "maxParticles": 24, "lifetimeMin": 0.8, "lifetimeMax": 1.4, "speedMin": 0.4, "speedMax": 1.8,
             "direction": 90, "spread": 170, "spawnRadius": 0.4, "gravityScale": -0.04, "damping": 1.6,
             "startSize": 0.45, "endSize": 1.4, "startColor": "#c9b79acc", "endColor": "#c9b79a00",
             "orderInLayer": 24}
    return {"name": "BuildingDust", "components": [
        {"class": "AudioSource", "clip": "Audio/Tools/crumble.ogg", "playOnAwake": True, "volume": 0.45}],
        "children": [obj("Cloud", [cloud], position=[0, 1.5])]}
