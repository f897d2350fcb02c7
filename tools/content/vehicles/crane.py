"""The crane: red, with a tall mast and boom and a wrecking ball on a chain of hinged links
(Crane, WreckingBall; docs/content.md, "The crane").

The boom is drawn on the body; the chain's top link hangs from the boom's tip (BOOM_TIP) by a
hinge to the body, each further link by a hinge to the one above, and the ball by a hinge to
the last link. The action button's swing pushes the ball with 25000 N for one physics step,
which is a swing of about 8 units per second for a 60 kg ball; so the whole crane is built
heavy (SCALE times the masses and forces of the other trucks, which drives the same), or the
ball would pull it over. Each link weighs an eighth of the ball, or the hinges give way under
it. While the ball is held, BallFence keeps it in front of the crane."""
from . import register
from ..layers import FENCE, TOOL
from ..palette import OUTLINE, STEEL
from ..scene import circle_collider, drawn, obj

SCALE = 30                # the crane's masses and forces over the other trucks'
BOOM_TIP = (2.9, 2.75)
LINKS = 2
LINK = 0.6                # each link's length
LINK_MASS = 7.5
BALL_RADIUS = 0.55
BALL_MASS = 60
BALL_DAMPING = 1.5        # until the first grab; the ball's own afterwards (WreckingBall)


def link(i, top_y):
    """Chain link i, hanging from its top (its hinge) at top_y."""
    above = "@ROOT/Body" if i == 0 else f"@ROOT/Body/Link{i - 1}"
    joint = {"class": "HingeJoint2D", "connectedBody": above, "anchor": [0, LINK / 2]}
    drawing = [drawn("Ring", "roundedBox", STEEL, (0, 0), (0.16, LINK + 0.06), 9, corner=0.08),
               drawn("Hole", "roundedBox", "#9a9aa6", (0, 0), (0.05, LINK - 0.2), 10, corner=0.025,
                     outline=False)]
    return obj(f"Link{i}", [
        {"class": "Rigidbody2D", "mass": LINK_MASS, "angularDamping": 1, "linearDamping": 0.2},
        {"class": "BoxCollider2D", "size": [0.12, LINK], "density": 1, "friction": 0.3}, joint],
        drawing, layer=TOOL, position=[BOOM_TIP[0], round(top_y - LINK / 2, 3)])


def ball(top_y):
    drawing = [drawn("Iron", "circle", "#4a4a55", size=(2 * BALL_RADIUS, 2 * BALL_RADIUS), order=11),
               drawn("Shine", "circle", "#8a8a96", (-0.18, 0.2), (0.22, 0.22), 12, outline=False),
               drawn("Shackle", "roundedBox", STEEL, (0, BALL_RADIUS), (0.3, 0.22), 10, corner=0.08)]
    return obj("Ball", [
        {"class": "Rigidbody2D", "mass": BALL_MASS, "linearDamping": BALL_DAMPING, "angularDamping": 1},
        circle_collider(BALL_RADIUS, friction=0.5, density=1),
        {"class": "HingeJoint2D", "connectedBody": f"@ROOT/Body/Link{LINKS - 1}", "anchor": [0, BALL_RADIUS]},
        {"class": "WreckingBall", "vehicle": "@ROOT/Body", "boxedInCollider": "@ROOT/Body/BallFence"}],
        drawing, layer=TOOL, position=[BOOM_TIP[0], round(top_y - BALL_RADIUS, 3)])


def fence():
    """In front of the cab, from its nose to well past the ball's swing, above the ground."""
    x0, x1, y0, y1 = 2.45, 8.0, -0.9, 5.0
    loop = [[x0, y0], [x1, y0], [x1, y1], [x0, y1], [x0, y0]]
    return obj("BallFence", [{"class": "EdgeCollider2D", "points": loop, "friction": 0.2}], layer=FENCE,
               active=False)


def tool(c):
    tx, ty = BOOM_TIP
    boom_len = tx + 1.7
    parts = [drawn("Turret", "roundedBox", c["dark"], (-1.0, 0.6), (1.6, 0.9), 8, corner=0.2),
             drawn("Mast", "roundedBox", c["tool"], (-1.55, 2.0), (0.36, 2.9), 7, corner=0.12),
             drawn("Boom", "roundedBox", c["tool"], (tx - boom_len / 2 + 0.1, ty), (boom_len + 0.2, 0.34), 9,
                   corner=0.14),
             drawn("BoomStripe", "box", c["dark"], (tx - boom_len / 2 + 0.1, ty), (boom_len - 0.4, 0.08), 10,
                   outline=False),
             drawn("Brace", "polygon", c["tool"], points=[(-1.45, 2.6), (-1.2, 2.6), (0.6, ty - 0.1),
                                                            (0.2, ty - 0.1)], order=8),
             drawn("TipPulley", "circle", STEEL, (tx, ty), (0.32, 0.32), 11),
             drawn("TipHub", "circle", "#d9d9e0", (tx, ty), (0.12, 0.12), 12, outline=False),
             drawn("Counterweight", "roundedBox", OUTLINE, (-2.0, 0.95), (0.6, 0.7), 9, corner=0.12)]
    y = ty
    for i in range(LINKS):
        parts.append(link(i, y))
        y -= LINK
    parts += [ball(y), fence()]
    return parts


def tool_component():
    bodies = [f"@ROOT/Body/Link{i}" for i in range(LINKS)] + ["@ROOT/Body/Ball"]
    return {"class": "Crane", "wBall": "@ROOT/Body/Ball", "armBodies": bodies}


register("Crane", kind="crane", action="c_swing", color="#e8413a", dark="#b82a24", tool="#ffd23f",
         drive="AllWheelDrive", sounds={"vehicle_action": "Audio/Tools/chain.ogg"}, tool_fn=tool, tool_component=tool_component, mass=4.4 * SCALE,
         wheel_mass=0.6 * SCALE, radius=0.62, acceleration=100 * SCALE, braking=20 * SCALE, max_speed=24)
