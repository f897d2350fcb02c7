"""The tool box: a red metal box with a handle, a wrench and a screwdriver poking out. Two
templates share the drawing: ToolBox (a load, tag "Deliver") and ToolBoxRescue (stuck up high for
the fire truck's ladder: tag "LadderItem", a round collider the rescue makes a trigger)."""
from . import box_col, circle_col, collectible, halo_box, part, register, shape


def drawing():
    return [
        part("Screwdriver", [shape("roundedBox", "#ffcc1f", 15, size=[0.12, 0.34], cornerRadius=0.04, width=0.035),
                             shape("box", "#c7ced6", 15, size=[0.05, 0.22], offset=[0, 0.26], outline=False)],
             [0.3, 0.42], -15),
        part("Wrench", [shape("roundedBox", "#c7ced6", 15, size=[0.1, 0.44], cornerRadius=0.04, width=0.035),
                        shape("circle", "#c7ced6", 15, size=[0.2, 0.2], offset=[0, 0.24], width=0.035)],
             [-0.25, 0.42], 12),
        part("Handle", shape("roundedBox", "#5a5a66", 16, size=[0.5, 0.1], cornerRadius=0.05, width=0.035),
             [0, 0.45]),
        part("HandleLeft", shape("box", "#5a5a66", 16, size=[0.07, 0.16], outline=False), [-0.22, 0.36]),
        part("HandleRight", shape("box", "#5a5a66", 16, size=[0.07, 0.16], outline=False), [0.22, 0.36]),
        part("Box", shape("roundedBox", "#e5483b", 17, size=[1.2, 0.62], cornerRadius=0.08)),
        part("Lid", shape("roundedBox", "#c9362b", 18, size=[1.24, 0.16], cornerRadius=0.05, width=0.04), [0, 0.24]),
        part("Latch", shape("roundedBox", "#ffcc1f", 19, size=[0.2, 0.14], cornerRadius=0.03, width=0.03), [0, 0.12]),
        part("Shine", shape("roundedBox", "#f27a6f", 18, size=[0.9, 0.07], cornerRadius=0.03, outline=False),
             [0, -0.08]),
    ]


register(collectible("ToolBox", "tool_box", 1.0, box_col(1.2, 0.62), drawing(), [halo_box(1.2, 0.62, 0.08)]))
register(collectible("ToolBoxRescue", "tool_box", 0.6, circle_col(0.45, 0.5), drawing(), [halo_box(1.2, 0.62, 0.08)],
                     tag="LadderItem"))
