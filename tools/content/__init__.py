"""The content kit: everything the generators under tools/ build scenes, templates and
animations with (docs/content.md, "The content kit").

  palette     the colours and outline widths every drawing shares
  scene       the scene-file builders: objects, shapes, colliders, UI rects and images
  anim        animation controllers: clips, tracks, states
  files       where content is written (and read back), and which files a run wrote
  terrain     a level's course: the ground's height, ground pieces, water, holes, walls
  level       the level builders: shared level templates, sites, talk, vehicles, the scene
  jobs        one builder per job kind, registered by the kind's name
  sites       the sites' drawings (buildings, sign pictures, what the jobs build)
  vehicles    one module per vehicle template, on a shared rig
  frontend    one module per front-end scene or template
  collectibles, targets   one module per collectible or clearing target template

Scripts put tools/ on sys.path and import from here (`from content import scene`).
"""
