"""A suitcase: orange, with a handle, two straps and a travel sticker; the passengers' luggage the
dump truck brings to the plane."""
from . import box_col, collectible, halo_box, part, register, shape

register(collectible("Luggage", "luggage", 1.0, box_col(1.1, 0.8), [
    part("Handle", shape("roundedBox", "#5a5a66", 15, size=[0.4, 0.22], cornerRadius=0.08), [0, 0.45]),
    part("Case", shape("roundedBox", "#ff8a2a", 16, size=[1.1, 0.8], cornerRadius=0.12)),
    part("StrapL", shape("box", "#8a5a32", 17, size=[0.1, 0.8], outline=False), [-0.3, 0]),
    part("StrapR", shape("box", "#8a5a32", 17, size=[0.1, 0.8], outline=False), [0.3, 0]),
    part("Sticker", shape("circle", "#ffffff", 18, size=[0.26, 0.26], width=0.03), [0.02, 0.05]),
    part("Plane", shape("polygon", "#3a78e8", 19, points=[[-0.1, 0], [0.1, 0], [0, 0.08]], outline=False),
         [0.02, 0.03]),
], [halo_box(1.1, 0.8, 0.12)]))
