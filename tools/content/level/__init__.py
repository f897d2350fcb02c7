"""The level builders: the templates every level shares (templates.py), a site and what jobs
add to it (site.py), the lines and hints (talk.py), the scenery (scenery.py), the vehicles,
their switch and the garage (vehicles.py), and the scene from a level's data file (build.py)."""
