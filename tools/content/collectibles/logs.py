"""Logs: three round logs tied with a rope, their cut ends showing the rings (for the mill)."""
from . import box_col, collectible, halo_box, part, register, shape

L = 2.1
BARK, BARK_DARK, END, RING = "#9a6a3c", "#7a5230", "#e8c38a", "#c9935a"
logs = []
ROWS = [(-0.05, -0.33), (0.07, 0.0), (-0.02, 0.33)]
for i, (dx, y) in enumerate(ROWS):
    logs.append(part(f"Log{i}", shape("roundedBox", BARK, 16 - i % 2, size=[L - 0.2, 0.36], cornerRadius=0.16), [dx, y]))
    logs.append(part(f"Stripe{i}", shape("roundedBox", BARK_DARK, 17, size=[L - 0.7, 0.05], cornerRadius=0.02,
                                         outline=False), [dx - 0.1, y + 0.06]))
    logs.append(part(f"End{i}", shape("circle", END, 18, size=[0.36, 0.36], width=0.04), [dx + L / 2 - 0.2, y]))
    logs.append(part(f"Ring{i}", shape("circle", RING, 19, size=[0.18, 0.18], width=0.025), [dx + L / 2 - 0.2, y]))
register(collectible("Logs", "log", 1.4, box_col(L, 1.02), logs + [
    part("RopeLeft", shape("roundedBox", "#e0c070", 20, size=[0.1, 1.08], cornerRadius=0.04, width=0.03), [-0.55, 0]),
    part("RopeRight", shape("roundedBox", "#e0c070", 20, size=[0.1, 1.08], cornerRadius=0.04, width=0.03), [0.45, 0]),
], [halo_box(L, 1.02, 0.16)]))
