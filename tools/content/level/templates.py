"""The templates and animations every level shares: content/Prefabs/Level/ (the speech box, the
hint box, the job-complete overlay, the job sounds, the voice player, the music, a cloud) and
content/Animations/Level/ (the bubble, the boxes, the overlay, what a job builds popping in,
the drop marker, the flag)."""
from ..anim import after, clip, controller, event, flag, loop, on, state, track, trigger
from ..files import template, write
from ..palette import OUTLINE
from ..scene import animator, box, canvas, circle, obj, ui_image, ui_rect, ui_text


def box_animation(parameters, talk, idle, to_idle, to_talk):
    """A speech or hint box: pops in when shown, talks, rests, and shrinks away on "Close"."""
    return controller(
        {"open": clip(0.3, [track("scale", [[0, 0.3], [0.2, 1.06], [0.3, 1]])]), "talk": talk, "idle": idle,
         "close": clip(0.4, [track("scale", [[0, 1], [0.1, 1.05], [0.4, 0]])])},
        [state("Open", "open"), state("Talking", "talk", loop=True), state("Idle", "idle", loop=True),
         state("Closing", "close")],
        parameters, "Open",
        [on("Close", "Closing"), {"from": "Any", "to": "Idle", "conditions": to_idle},
         {"from": "Open", "to": "Talking", "exitTime": 1, "conditions": to_talk}])


def animations():
    # The site's bubble: waits with a slow bob; "Show" (the right vehicle came) pops it up big and
    # bouncy; "Hide" brings it back to waiting. Both triggers may come again in the same state.
    write("Animations/Level/Bubble.json", controller(
        {"wait": clip(2.4, [track("position.y", [[0, 0], [1.2, 0.25], [2.4, 0]], path="Float"),
                            track("scale", [[0, 0.7], [2.4, 0.7]])]),
         "pop": clip(0.35, [track("scale", [[0, 0.7], [0.2, 1.05], [0.35, 0.92]])]),
         "big": clip(1.2, [track("scale", [[0, 0.92], [0.6, 0.98], [1.2, 0.92]]),
                           track("position.y", [[0, 0], [0.6, 0.35], [1.2, 0]], path="Float")])},
        [state("Waiting", "wait", loop=True), state("Pop", "pop"), state("Big", "big", loop=True)],
        [trigger("Show"), trigger("Hide")], "Waiting",
        [dict(on("Hide", "Waiting"), canTransitionToSelf=True), dict(on("Show", "Pop"), canTransitionToSelf=True),
         after("Pop", "Big")]))
    # The speech box: pops in when shown; the face talks (its mouth opens and shuts) on "Talk",
    # rests on "Idle", and the box shrinks away on "Close". "Talk" comes the moment the box
    # opens, so the pop plays out first; every state holds the box at full size, since a box
    # cut off while closing is reset and opened again.
    write("Animations/Level/SpeechBox.json", box_animation(
        [trigger("Talk"), trigger("Idle"), trigger("Close")],
        clip(0.36, [track("scale.y", [[0, 0.4], [0.18, 1.2], [0.36, 0.4]], path="Face/Mouth"),
                    track("rotation", [[0, -4], [0.18, 4], [0.36, -4]], path="Face"),
                    track("scale", [[0, 1], [0.36, 1]])]),
        clip(0.5, [track("scale.y", [[0, 0.6], [0.5, 0.6]], path="Face/Mouth"),
                   track("rotation", [[0, 0], [0.5, 0]], path="Face"),
                   track("scale", [[0, 1], [0.5, 1]])]),
        [{"parameter": "Idle"}], [{"parameter": "Talk"}]))
    # The hint box: the same moves on the bools "Talk", "Idle" and "Close".
    not_closing = {"parameter": "Close", "equals": False}
    write("Animations/Level/HintBox.json", box_animation(
        [flag("Talk"), flag("Idle"), flag("Close")],
        clip(0.8, [track("rotation", [[0, -8], [0.4, 8], [0.8, -8]], path="Bulb"), track("scale", [[0, 1], [0.8, 1]])]),
        clip(0.5, [track("rotation", [[0, 0], [0.5, 0]], path="Bulb"), track("scale", [[0, 1], [0.5, 1]])]),
        [{"parameter": "Idle"}, not_closing], [{"parameter": "Talk"}, not_closing]))
    # The job-complete overlay: the star spins in and the words pop; on "Exit" it all shrinks
    # and the overlay hides itself (Deactivate) at the end.
    write("Animations/Level/JobComplete.json", controller(
        {"in": clip(0.6, [track("scale", [[0, 0], [0.35, 1.2], [0.6, 1]], path="Panel"),
                          track("rotation", [[0, -200], [0.45, 10], [0.6, 0]], path="Panel/Star"),
                          track("opacity", [[0, 0], [0.3, 0.4]], path="Dim")]),
         "shine": clip(1.6, [track("scale", [[0, 1], [0.8, 1.08], [1.6, 1]], path="Panel/Star"),
                             track("rotation", [[0, 0], [1.6, 360]], path="Panel/Rays")]),
         "out": clip(0.4, [track("scale", [[0, 1], [0.12, 1.1], [0.4, 0]], path="Panel"),
                           track("opacity", [[0, 0.4], [0.4, 0]], path="Dim")], [event(0.4, "Deactivate")])},
        [state("In", "in"), state("Shine", "shine", loop=True), state("Out", "out")],
        [trigger("Exit")], "In", [after("In", "Shine"), on("Exit", "Out")]))
    # What a job builds pops up when it appears.
    write("Animations/Level/BuiltPop.json", controller(
        {"pop": clip(0.7, [track("scale", [[0, 0], [0.45, 1.15], [0.7, 1]])]),
         "rest": clip(1, [track("scale", [[0, 1], [1, 1]])])},
        [state("Pop", "pop"), state("Rest", "rest", loop=True)], [], "Pop", [after("Pop", "Rest")]))
    # The marker over a job's drop place: the arrow bobs, the ground stripes breathe.
    write("Animations/Level/DropMarker.json", loop("bob", 1.0, [
        track("position.y", [[0, 0], [0.5, -0.5], [1.0, 0]], path="Arrow/Bob"),
        track("opacity", [[0, 0.55], [0.5, 0.95], [1.0, 0.55]], path="Zone")]))
    # A site's flag, once every job there is done: it waves.
    write("Animations/Level/Flag.json", loop("wave", 1.2, [
        track("scale.y", [[0, 1], [0.3, 0.85], [0.6, 1], [0.9, 0.85], [1.2, 1]], path="Cloth"),
        track("rotation", [[0, -3], [0.6, 3], [1.2, -3]], path="Cloth")]))


def talk_box(path, root_name, order, name, rect, component, back, before, text, after, **keys):
    """A speech or hint box template: a canvas holding the box (its rect, its text box component,
    its animator on Animations/Level/<name>.json; children: the back panel, the art before the
    text, the text, the art after it; switched off while closed) and the "Audio" player that
    stays on for the radio and the voices."""
    box_ = obj(name, [rect, component, animator(f"Level/{name}")], [
        obj("Back", [ui_rect((0, 0), (0, 0), (0, 0), anchor_max=(1, 1), pivot=(0.5, 0.5)), back]),
        *before, text, *after,
    ], **keys, active=False)
    template(path, obj(root_name, [canvas(order)], [box_, obj("Audio", [{"class": "AudioSource", "volume": 1}])]))


def speech_box():
    """The speech box: a panel at the top with a friendly foreman's face and one line of text."""
    root = "@Speech"
    face = obj("Face", [ui_rect((0, 0.5), (40, 0), (190, 190), pivot=(0, 0.5)),
                        ui_image("#ffd7a8", corner=95, outline=7)], [
        obj("Helmet", [ui_rect((0.5, 1), (0, 10), (210, 95), pivot=(0.5, 1)), ui_image("#ffcc1f", corner=46, outline=7)]),
        obj("Brim", [ui_rect((0.5, 1), (0, -70), (230, 26), pivot=(0.5, 1)), ui_image("#ffb31f", corner=12, outline=6)]),
        obj("EyeL", [ui_rect((0.5, 0.5), (-38, -5), (26, 34)), ui_image(OUTLINE, corner=13)]),
        obj("EyeR", [ui_rect((0.5, 0.5), (38, -5), (26, 34)), ui_image(OUTLINE, corner=13)]),
        obj("CheekL", [ui_rect((0.5, 0.5), (-58, -38), (30, 18)), ui_image("#ff9c9c", corner=9)]),
        obj("CheekR", [ui_rect((0.5, 0.5), (58, -38), (30, 18)), ui_image("#ff9c9c", corner=9)]),
        obj("Mouth", [ui_rect((0.5, 0.5), (0, -50), (60, 34)), ui_image("#b8333a", corner=17, outline=5)]),
    ])
    radio = obj("Radio", [ui_rect((1, 0.5), (-40, 0), (90, 130), pivot=(1, 0.5)), ui_image("#3a78e8", corner=18, outline=6)], [
        obj("Aerial", [ui_rect((0.7, 1), (0, 45), (12, 60), pivot=(0.5, 1)), ui_image(OUTLINE, corner=6)]),
        obj("Grille", [ui_rect((0.5, 0.6), (0, 0), (56, 40), pivot=(0.5, 0.6)), ui_image("#9fc4ff", corner=10)]),
        obj("Light", [ui_rect((0.5, 0.2), (0, 0), (22, 22), pivot=(0.5, 0.2)), ui_image("#7dff7a", corner=11, outline=4)]),
    ])
    talk_box("Prefabs/Level/SpeechBox", "Speech", 15, "SpeechBox", ui_rect((0.5, 1), (-60, -30), (1240, 240), pivot=(0.5, 1)),
             {"class": "NewTextBox", "textBox": root + "/SpeechBox/Back", "textfield": root + "/SpeechBox/Text",
              "dropZoneBack": root + "/SpeechBox/Back", "audioObject": root + "/Audio",
              "radioOn": "Audio/UI/radio_on.ogg", "radioOff": "Audio/UI/radio_off.ogg", "backgroundMusic": None,
              "anim": root + "/SpeechBox", "talkTime": 3},
             ui_image("#fffaf0", corner=60, outline=9), [face],
             # The whole width between the face (to 230) and the radio (from 1110), less a margin;
             # a long line shrinks to fit (every line of every language fits: test_dialogue).
             obj("Text", [ui_rect((0, 0), (50, 0), (-400, -36), anchor_max=(1, 1), pivot=(0.5, 0.5)),
                          ui_text(54, shrink_to=34)]), [radio])


def hint_box():
    """The hint box (tag "TextBox"): a smaller panel below the speech box with a light bulb."""
    root = "@Hints"
    bulb = obj("Bulb", [ui_rect((0, 0.5), (30, 0), (110, 110), pivot=(0, 0.5)), ui_image("#fff35c", corner=55, outline=6)], [
        obj("Base", [ui_rect((0.5, 0), (0, -20), (46, 36), pivot=(0.5, 0)), ui_image("#9a9aa8", corner=8, outline=5)]),
        obj("Shine", [ui_rect((0.35, 0.7), (0, 0), (26, 26), pivot=(0.35, 0.7)), ui_image("#ffffff", corner=13)]),
    ])
    talk_box("Prefabs/Level/HintBox", "Hints", 14, "HintBox", ui_rect((0.5, 1), (-60, -300), (900, 160), pivot=(0.5, 1)),
             {"class": "TextBox", "textBox": root + "/HintBox/Back", "textfield": root + "/HintBox/Text",
              "audioObject": root + "/Audio", "radioOn": "Audio/UI/radio_on.ogg", "radioOff": "Audio/UI/radio_off.ogg",
              "backgroundMusic": None, "dropZoneBack": root + "/HintBox/Back"},
             ui_image("#e8f6ff", corner=50, outline=8), [bulb],
             # From the bulb (to 140) to the box's right edge, less margins; shrinks to fit.
             obj("Text", [ui_rect((0, 0), (67.5, 0), (-185, -30), anchor_max=(1, 1), pivot=(0.5, 0.5)),
                          ui_text(46, shrink_to=32)]), [], tag="TextBox")


def job_complete():
    """The job-complete overlay: a big spinning star and "Job done!" over a soft dimming."""
    root = "@JobComplete"
    rays = obj("Rays", [ui_rect((0.5, 0.5), (0, 60), (620, 620))],
               [obj(f"Ray{i}", [ui_rect((0.5, 0.5), (0, 0), (60, 600)), ui_image("#fff6b0", corner=30)],
                    rotation=i * 30) for i in range(6)])
    # A little below the middle, so the star's rays stay clear of the speech box's line.
    panel = obj("Panel", [ui_rect((0.5, 0.5), (0, -40), (800, 700))], [
        rays,
        obj("Star", [ui_rect((0.5, 0.5), (0, 80), (440, 440)),
                     ui_image("#ffffff", picture="Pictures/UI/star.png", preserve=True)]),
        obj("Words", [ui_rect((0.5, 0), (0, 40), (900, 150), pivot=(0.5, 0)),
                      ui_image("#4cbb5a", corner=70, outline=9)], [
            obj("Text", [ui_rect((0, 0), (0, 0), (0, 0), anchor_max=(1, 1), pivot=(0, 0)), ui_text(84, color="#ffffff"),
                         {"class": "LocText", "key": "zv_job_complete"}])]),
    ])
    # Under the speech box (15) and the hint box (14): the line that follows "Job done!" is
    # read over the overlay, never under its dimming. Over the vehicle's controls (10).
    template("Prefabs/Level/JobComplete", obj("JobComplete", [
        canvas(13),
        {"class": "UIPanelGroup", "blocksTouches": False, "interactable": False},
        {"class": "SiteComplete", "anim": root},
        animator("Level/JobComplete"),
    ], [obj("Dim", [ui_rect((0, 0), (0, 0), (0, 0), anchor_max=(1, 1), pivot=(0, 0)), ui_image("#1a1030")]), panel],
        active=False))


def sound_objects(music):
    template("Prefabs/Level/GeneralSFX", obj("GeneralSFX", [
        {"class": "AudioSource", "volume": 0.8},
        {"class": "CollectibleSounds", "collectPlayer": "@GeneralSFX",
         "collectSounds": ["Audio/Level/thump.ogg", "Audio/Level/drop_water.ogg", "Audio/Level/lift.ogg",
                           "Audio/Level/collect.ogg", "Audio/Level/delivered.ogg", "Audio/UI/job_clear.ogg"]},
    ], tag="GeneralSFX"))
    template("Prefabs/Level/VO", obj("VO", [
        {"class": "AudioSource", "volume": 1},
        {"class": "GeneralVO", "voPlayer": "@VO",
         "generalSounds": [f"Audio/Voice/{k}.ogg" for k in
                           ("zv_soft_touch_01", "zv_vfx_01", "zv_job_clear_01", "zv_job_clear_02")]},
    ], tag="VO"))
    template("Prefabs/Level/Music", obj("Music", [
        {"class": "AudioSource", "clip": music, "volume": 0.45, "loop": True, "playOnAwake": True},
        {"class": "MusicPlayerController", "audioSource": "@Music"},
    ]))


def cloud_template():
    """A cloud: white puffs over their own soft dark rims, so the outline goes round the whole."""
    puffs = ((0, 0, 2.4), (1.5, 0.35, 2.0), (-1.5, 0.2, 1.8), (0.6, 1.0, 1.8), (-0.6, 0.8, 1.5))
    kids = [circle(f"Rim{i}", (x, y), d + 0.2, "#5b6b8a55", -44, outline=False) for i, (x, y, d) in enumerate(puffs)]
    kids += [circle(f"Puff{i}", (x, y), d, "#ffffff", -43, outline=False) for i, (x, y, d) in enumerate(puffs)]
    kids.append(box("Belly", (0, -0.45), (4.2, 0.9), "#ffffff", -43, outline=False, corner=0.45))
    template("Prefabs/Level/Cloud", obj("Cloud", children=kids))


MUSIC = "Audio/Music/level1.ogg"  # the Music template's tune; a level with its own sets it


def write_all(music=MUSIC):
    animations()
    speech_box()
    hint_box()
    job_complete()
    sound_objects(music)
    cloud_template()
