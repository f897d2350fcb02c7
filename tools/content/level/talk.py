"""What a level says: the speech box's lines (a job's, the vehicles' own, the remarks), the hint
areas on the way, and the hint box's tip for each kind of thing (UITips)."""
from ..scene import obj, trigger

# Every collectible kind, in the order of CollectibleText.objectText (the game's own numbering).
COLLECTIBLE_KINDS = [
    "nonspecific", "beam_tall", "crate_tools", "stone_tall", "telescope_lens", "carpet", "soil_side", "raccoon",
    "cow", "garbage", "couch", "matress", "chair", "dirt", "log", "debris", "old_playground", "clock", "roof",
    "statue_elephant", "bowling_pins", "helium_tank", "lumber_bunch", "balloon_pile", "fridge", "speedboat",
    "luggage", "asphault_bag", "rock_pile", "jet", "small_plant", "fishsign", "secret_package",
    "construction_tree", "weather_vane", "dead_fish", "paint_buckets", "gravel", "sand", "sawdust_pile",
    "balloon_group", "bricks_palette", "tipped_crane", "giant_saw", "front_door", "column", "statue", "tool_box",
    "brick", "obelisk", "old_cannon", "sphinx", "barrel", "treasure", "cement_bag", "rock", "telescope_lens_heli",
    "fun_block", "soccerball", "garbage_special", "barrel_special"]
assert len(COLLECTIBLE_KINDS) == 61


def line(key, priority=1, hide=2.5, voiced=True):
    """A NewTextBoxMessage: a spoken line (its key's text, its clip) in the level's speech box.
    Lower priority numbers are more urgent."""
    return {"class": "NewTextBoxMessage", "textBox": "@Speech/SpeechBox", "enterText": key,
            "voToPlay": f"Audio/Voice/{key}.ogg" if voiced else None, "priority": priority,
            "hideAfterSeconds": hide}


def message(name, key, priority=1, hide=2.5, voiced=True, **keys):
    """An object holding one line."""
    return obj(name, [line(key, priority, hide, voiced)], **keys)


def talk(level, data, vehicles):
    """Lines that belong to no job: the vehicles' own, the level's welcome ("intro": {"key",
    "at", "width"}, optional) and its "all done" line ("done": key, optional), the remarks, the drive hints on the way (trigger areas added to
    the level's objects)."""
    n = level.number
    kids = [message(f"{v['short']}Intro", f"zv_vehicle_{v['short']}_intro", priority=2, hide=1.5) for v in vehicles]
    # Said when the vehicle has done all its jobs of the level (and again when that was the
    # level's last job): so the vehicle's own line, not the level's star.
    kids += [message(f"{v['short']}Done", f"zv_vehicle_{v['short']}_done", priority=0, hide=3.0) for v in vehicles]
    kids.append(message("SiteDone", "zv_site_done", priority=1, hide=2.0))
    # The level's own "all done" line ("done": key, optional), said after the vehicle's line
    # when the level's last job is done (the sites point at it).
    if data.get("done"):
        kids.append(message("LevelDoneLine", data["done"], priority=0, hide=3.0))
    cue_fields = {}
    for field, keys in data.get("remarks", {}).items():
        refs = []
        for k in keys:
            kids.append(message(k, k, priority=5, hide=1.5))
            refs.append(f"@Talk/{k}")
        cue_fields[field] = refs
    # The level's own welcome, said once as the level begins: an area round the start (the
    # vehicle stands in it), more urgent than the vehicle's introduction, which it cuts.
    intro = data.get("intro")
    if intro:
        x = intro["at"]
        level.hints.append(obj("LevelIntro", [trigger((intro["width"], 6), (0, 3)),
                                              {"class": "NewTextBoxCollider", "text": "@Talk/LevelIntroLine",
                                               "playOnce": True}],
                               position=[x, level.course.ground_at(x)]))
        kids.append(message("LevelIntroLine", intro["key"], priority=1, hide=1.5))
    # Hints on the way (quieter than job lines so they never cut one).
    for h in data.get("hints", []):
        x = h["at"]
        level.hints.append(obj(h["name"], [trigger((h["width"], 6), (0, 3)),
                                           {"class": "NewTextBoxCollider", "text": f"@Talk/{h['name']}Line",
                                            "playOnce": True}],
                               position=[x, level.course.ground_at(x)]))
        kids.append(message(f"{h['name']}Line", h["key"], priority=3, hide=1.5))
    return obj("Talk", [{"class": "AudioCueController", **cue_fields}], kids)


def tips(lines):
    """The level's hint per kind of thing (UITips), shown in the hint box as written."""
    kids, table = [], []
    for n in COLLECTIBLE_KINDS:
        if n in lines:
            voice = "Audio/Voice/zv_hint_drag.ogg" if "Drag" in lines[n] else None
            kids.append(obj(f"Tip_{n}", [{"class": "UIHintVolume", "TextBox": "@Hints/HintBox",
                                          "enterText": lines[n], "voToPlay": voice, "hideAfterSeconds": 2.0}]))
            table.append(f"@UITips/Tip_{n}")
        else:
            table.append(None)
    kids.append(obj("Tip_destination", [{"class": "UIHintVolume", "TextBox": "@Hints/HintBox",
                                         "enterText": "Tap the big button!",
                                         "voToPlay": "Audio/Voice/zv_hint_button.ogg", "hideAfterSeconds": 2.0}]))
    return obj("UITips", [{"class": "CollectibleText", "objectText": table,
                           "destinationText": ["@UITips/Tip_destination"]}], kids, tag="UITips")
