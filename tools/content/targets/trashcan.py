"""A trash can on a site: TrashCan (a Trashcan standing kinematic on the cans' own layer, which
vehicles pass through and the garbage truck's reach finds). Its middle is its origin, where the
truck's arm takes it. A tap opens its lid (Animations/Targets/TrashCanLid.json: triggers "Open"
and "Close") and throws a garbage bag out at Zone; shaken by the truck its bag falls out at
Spawn. BagBox is its standing box (a trigger: nothing bumps into a can), Inner the solid box it
falls on once let go. Back and Front are its pictures: the back goes behind the hopper while it
is shaken out."""
from . import animations as writes_animations, register
from ..anim import clip, controller, on, state, track, trigger as anim_trigger
from ..files import write
from ..layers import CAN as LAYER_CAN
from ..scene import drawn, obj

GREEN, DARK, LID = "#3f9a4a", "#2f7a38", "#5a5a66"
W, H = 0.9, 1.2


@writes_animations
def animations():
    write("Animations/Targets/TrashCanLid.json", controller(
        {"shut": clip(0.15, [track("rotation", [[0, 0]], "Lid")]),
         "open": clip(0.2, [track("rotation", [[0, 0], [0.2, 70]], "Lid")])},
        [state("Closed", "shut"), state("Open", "open")],
        [anim_trigger("Open"), anim_trigger("Close")], default="Closed",
        transitions=[on("Open", "Open"), on("Close", "Closed", frm="Open"), on("Close", "Closed", frm="Closed")]))


@register("TrashCan")
def trash_can():
    back = drawn("Back", "roundedBox", GREEN, (0, 0), (W, H), 19, corner=0.12)
    front = obj("Front", [{"class": "ShapeRenderer", "shape": "box", "fillColor": DARK, "offset": [0, -0.1],
                           "size": [W - 0.2, 0.12], "orderInLayer": 20}], [
        drawn("Rib1", "box", DARK, (-0.2, -0.05), (0.08, H - 0.4), 20, outline=False),
        drawn("Rib2", "box", DARK, (0.2, -0.05), (0.08, H - 0.4), 20, outline=False),
        drawn("Wheel", "circle", "#2b2233", (0.3, -H / 2), (0.22, 0.22), 21)])
    lid = obj("Lid", children=[
        drawn("Top", "roundedBox", LID, (W / 2, 0.06), (W + 0.1, 0.16), 22, corner=0.06),
        drawn("Handle", "roundedBox", LID, (W / 2, 0.18), (0.3, 0.1), 22, corner=0.04)],
        position=[-W / 2, H / 2])
    return {"name": "TrashCan", "layer": LAYER_CAN, "components": [
        {"class": "Rigidbody2D", "bodyType": "Kinematic", "mass": 1.0},
        {"class": "BoxCollider2D", "isTrigger": True, "size": [W, H], "density": 0},
        {"class": "Animator", "controller": "Animations/Targets/TrashCanLid.json"},
        {"class": "Trashcan", "bagBox": "@ROOT/BagBox", "innerCollider": "@ROOT/Inner",
         "objectInside": "Prefabs/Collectibles/GarbageBag", "dropZone": "@ROOT/Zone",
         "trashSpawnPoint": "@ROOT/Spawn", "front": "@ROOT/Front", "back": "@ROOT/Back", "allowDumpOnce": True}],
        "children": [
            obj("BagBox", [{"class": "BoxCollider2D", "isTrigger": True, "size": [W, H], "density": 0}],
                layer=LAYER_CAN, position=[0, 0, 0.1]),
            obj("Inner", [{"class": "BoxCollider2D", "size": [W - 0.1, H - 0.05], "friction": 0.8}],
                layer=LAYER_CAN, active=False),
            back, front, lid,
            obj("Zone", position=[0, H / 2 + 0.5]),
            obj("Spawn", position=[0, 0.3])]}
