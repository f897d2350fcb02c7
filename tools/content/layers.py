"""The physics layers of content/project.json ("physics") that generators place things on."""

WATER = 4          # water areas (tag "WaterVFX")
BODY = 8           # vehicle bodies and their solid tool parts
WHEEL = 9          # wheels and wheel pivots
SENSOR = 10        # a vehicle's job-site sensor (tag "Event")
GROUND_LOAD = 11   # a load that lies on the ground
TAP = 12           # tap areas: collide with nothing, found only by touches
LOAD = 13          # collectibles
CARRIED = 14       # a load riding in a bed
BED_RAILS = 21     # the dump bed's rails above its walls: meet only the loads riding in it
CARRIED_LOG = 26   # logs (in a bed and out)
TOOL = 15          # tow hooks, wrecking balls and their chains: no wheels, sensors or tap areas
FENCE = 16         # the boxes that keep a held hook or ball in reach: meet only TOOL
PROP = 17          # scenery props that move (a ball, blocks, a raccoon): only the ground and each other
CAN = 18           # trash cans, and the garbage truck's reach that finds them (not vehicles)
FIRE = 19          # fires: met by nothing, hit only by the hose's water (a particle ray)
TREE = 20          # standing trees: logs pass them, so a cut tree's logs pushed on never wedge
                   # the bulldozer's saw off the next trunk
BUILDING = 22      # things standing by the road (an old building, a broken-down cart): met only by
                   # the ground, tow hooks and wrecking balls (15) and each other, so the road runs
                   # past in front of them
