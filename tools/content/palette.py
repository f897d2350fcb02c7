"""The colours and line widths every drawing of the game shares."""

OUTLINE = "#2b2233"   # the soft dark outline of every shape (the ink of the pictures)
INK = OUTLINE
LINE = 0.07           # outline width of world drawings, in world units
LINE_SMALL = 0.06     # outline width of the collectibles (smaller things)

HALO = "#fff35c"      # a collectible's highlight
WHITE = "#ffffff"
SKY = "#8fd6ff"       # the cameras' background behind the sky picture

# Ground looks: fill below the surface and the band on top.
DIRT = dict(fill="#b07a4c", top="#6cc24a")
ROAD = dict(fill="#8d8d96", top="#4a4a55")
SAND = dict(fill="#e6c583", top="#c9a35f")   # dry sandy ground (Level 3's dig and old quarter)
GROUND_LOOKS = {"Dirt": DIRT, "Asphault": ROAD, "Concrete": ROAD, "Sand": SAND}

WATER = "#3fa9f5"

# Vehicle parts.
TYRE, HUB, BOLT = "#3a3a44", "#d9d9e0", "#8a8a96"
GLASS, EYE, PUPIL = "#bfe9ff", "#ffffff", "#2b2233"
CHASSIS = "#4a4a55"
STEEL = "#5a5a66"
