"""A tall beam: an orange steel girder with round holes along it."""
from . import box_col, collectible, halo_box, part, register, shape

# Loads are no longer than the dump truck's bed is long inside (2.36 between tailgate and front
# wall), so they lie flat in it: a longer one can only stand propped across the bed, on the
# tailgate's top (its weight behind the hinge) or against the cab.
BEAM_L = 2.2
register(collectible("BeamTall", "beam_tall", 2.0, box_col(BEAM_L, 0.44), [
    part("Web", shape("box", "#c65a1e", 16, size=[BEAM_L - 0.1, 0.24])),
    part("TopFlange", shape("roundedBox", "#ee7a2c", 17, size=[BEAM_L, 0.11], cornerRadius=0.03), [0, 0.165]),
    part("BottomFlange", shape("roundedBox", "#ee7a2c", 17, size=[BEAM_L, 0.11], cornerRadius=0.03), [0, -0.165]),
] + [part("Hole%d" % i, shape("circle", "#7a3510", 17, size=[0.14, 0.14], width=0.03), [x, 0])
     for i, x in enumerate([-0.8, -0.4, 0, 0.4, 0.8])], [halo_box(BEAM_L, 0.44, 0.05)]))
