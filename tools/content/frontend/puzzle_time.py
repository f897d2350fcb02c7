"""Puzzle time, content/scenes/Puzzle Time.json: five picture puzzles, one per vehicle, built from
the shapes of puzzles.py (their pictures: tools/frontend/make-puzzle-pictures).

The world holds the board (the puzzle on show, its drop targets below it), the tray on the
right where each piece waits, and the piece itself; the camera shows 10 units of height, so
the board keeps its size on every screen. Over it, on the 1920 x 1080 canvas: the back button
(top left), the start-over button (top right), the puzzle buttons in a scroll area down the
left side, the speech box at the bottom and the puzzle-complete panel; PieceFocus gives the
piece its place among the buttons for keys and switches. On a 4:3 tablet the
strip, the board and the tray sit side by side with nothing overlapping; wider screens show
more sky. Where the buttons are (for scripted taps) is listed in docs/content.md."""
import math

from ..anim import after, clip, controller, on, state, track, trigger
from ..files import write
from ..level.talk import message
from ..scene import call, circle_collider, label, obj, shape, stretch, ui_image, ui_rect
from . import puzzles as pz
from .common import button, camera, canvas_object, leave_button, localizer, menu_sfx, picture, round_button

SCENE = "Puzzle Time"
GAME = "@GameManager"

# The puzzle buttons' strip: canvas units from the left edge, below the back button.
STRIP_X = 150
STRIP_WIDTH = 250
# All five buttons fit on a 20:9 phone's shorter canvas (966 units high) as well: the strip
# holds 10 + 5 x 146 = 740 of its 749 there, so no button is cut off at the bottom; a still
# wider screen scrolls.
STRIP_TOP = 205      # from the top: just below the back button
STRIP_BOTTOM = 12    # from the bottom
BUTTON = (210, 136)
BUTTON_GAP = 10
BACK = (110, -110)       # from the top-left corner
START_OVER = (-110, -110)  # from the top-right corner
CORNER_BUTTON = 170


def sprite(picture_path, order, **more):
    return {"class": "SpriteRenderer", "picture": picture_path, "pixelsPerUnit": pz.PPU, "orderInLayer": order,
            **more}


def target_object(p):
    kind, centre, size = pz.target(p)
    collider = (circle_collider(size, isTrigger=True, offset=list(centre), density=0) if kind == "circle" else
                {"class": "BoxCollider2D", "isTrigger": True, "size": list(size), "offset": list(centre),
                 "density": 0})
    return obj("Target" + p["name"], [collider])


def puzzle_object(i, puzzle):
    n = len(puzzle["parts"])
    lines = [f"@Lines/{puzzle['name']}/{p['name']}" for p in puzzle["parts"]]
    return obj(puzzle["name"], [
        sprite(pz.board_picture(puzzle, 0), 0),
        {"class": "Puzzle",
         "piecesSprites": [pz.piece_picture(puzzle, k) for k in range(n)],
         "multiPieceSprites": [pz.piece_picture(puzzle, k, held=True) for k in range(n)],
         "puzzleSprites": [pz.board_picture(puzzle, k) for k in range(n + 1)],
         "textBoxes": lines},
    ], [target_object(p) for p in puzzle["parts"]], position=list(pz.BOARD_AT), active=i == 0)


# The hills as filled shapes, the menus' hill pictures (tools/frontend/make-ui-pictures) traced
# at the size they had here (1920 picture pixels to 44 world units): opaque shapes are filled
# in vertical slabs, where the pictures were blended pixel by pixel every frame (two thirds of
# the software renderer's frame). They reach 13 units each way: past the edge of a 2.6:1 screen.
HILL_PIXEL = 44 / 1920
HILL_HALF_WIDTH = 13


def hill_top(x_px, height, seed):
    return height * 0.42 + 46 * math.sin(x_px / 260 + seed) + 28 * math.sin(x_px / 113 + 2 * seed)


def hills(name, fill, top, seed, height, order, at_y):
    """A hill's body, outlined, and the lighter band along its top, in world units above its object."""
    tops = []
    for i in range(-32, 33):
        x = i * HILL_HALF_WIDTH / 32
        y_px = hill_top(960 + x / HILL_PIXEL, height, seed)
        tops.append((round(x, 3), round((height - y_px) * HILL_PIXEL, 3)))
    edge = HILL_HALF_WIDTH + 0.5
    body = [(-edge, -0.5), (-edge, tops[0][1])] + tops + [(edge, tops[-1][1]), (edge, -0.5)]
    band = [(x, y - 0.22) for x, y in tops] + [(x, y - 0.54) for x, y in reversed(tops)]
    # The pictures' band is `top` at 55 % over the hill: mixed here, so the band is opaque too.
    mixed = "#" + "".join(f"{round(int(fill[i:i + 2], 16) * 0.45 + int(top[i:i + 2], 16) * 0.55):02x}"
                          for i in (1, 3, 5))
    return obj(name, [shape("polygon", fill, order, points=body, width=0.1)],
               [obj("Band", [shape("polygon", mixed, order + 1, points=band, outline=False)])],
               position=[0, at_y])


def world():
    """The sky, hills and clouds behind everything, the board's shadow and the tray."""
    kids = [
        obj("Sky", [sprite("Pictures/UI/sky.png", -40, size=[44, 10])]),
        hills("HillsFar", "#8fd46a", "#c8f0a0", 0.7, 360, -38, -5.6),
        hills("HillsNear", "#5cb848", "#9be07a", 2.1, 300, -36, -6.2),
    ]
    for k, (x, y, w) in enumerate([(-7.4, 4.1, 2.6), (7.8, 3.9, 2.2), (-10.2, 2.2, 2.0), (10.4, 1.6, 2.4)]):
        kids.append(obj(f"Cloud{k + 1}", [sprite("Pictures/UI/cloud.png", -34, size=[w, w / 2])], position=[x, y]))
    bw, bh = pz.BOARD[0] / pz.UNITS, pz.BOARD[1] / pz.UNITS
    kids.append(obj("BoardShadow", [shape("roundedBox", "#1a103040", -8, size=(bw - 0.1, bh - 0.1), corner=0.4,
                                          outline=False)],
                    position=[pz.BOARD_AT[0] + 0.12, pz.BOARD_AT[1] - 0.14]))
    kids.append(obj("Tray", [shape("roundedBox", "#fff3c4", -6, size=pz.TRAY, corner=0.45, width=0.08)],
                    position=list(pz.SPAWN)))
    return obj("World", children=kids)


def lines():
    """What is said when each step is done, one object per step (they stay on while their
    puzzle is hidden, so a line already speaking goes on)."""
    return obj("Lines", children=[
        obj(puzzle["name"], children=[message(p["name"], pz.line_key(puzzle, p), priority=1, hide=1.5)
                                      for p in puzzle["parts"]])
        for puzzle in pz.PUZZLES])


def puzzle_buttons():
    content = "@Canvas/Puzzles/Content"
    buttons = []
    for i, pic in enumerate(pz.BUTTON_PICTURES):
        buttons.append(obj(f"Puzzle{i}", [
            ui_rect((0.5, 1), (0, -BUTTON_GAP - i * (BUTTON[1] + BUTTON_GAP)), BUTTON, pivot=(0.5, 1)),
            ui_image(color="#ffffff", raycast=True, corner=34, outline=8),
            button([call(GAME, "GameManager", "ChangePuzzle", i)]),
            {"class": "Animator", "controller": "Animations/UI/PuzzleButton.json"},
        ], [obj("Picture", [ui_rect(size=(BUTTON[0] - 30, BUTTON[1] - 16)), picture(pic, preserve=True)])]))
    height = BUTTON_GAP + len(buttons) * (BUTTON[1] + BUTTON_GAP)
    return obj("Puzzles", [
        ui_rect((0, 0), (STRIP_X, (STRIP_BOTTOM - STRIP_TOP) / 2), (STRIP_WIDTH, -(STRIP_TOP + STRIP_BOTTOM)),
                anchor_max=(0, 1)),
        ui_image(color="#fff3c4", raycast=True, corner=44, outline=8),
        {"class": "UIScrollArea", "content": content, "vertical": True, "horizontal": False},
    ], [obj("Content", [ui_rect((0, 1), (0, 0), (0, height), pivot=(0.5, 1), anchor_max=(1, 1))], buttons)])


def complete_panel():
    """Shown 5 s after the last piece, for 2 s: a big star, its rays and "You did it!". It
    lets touches through; the buttons refuse them by themselves while it shows."""
    rays = obj("Rays", [ui_rect((0.5, 0.5), (0, 60), (640, 640))],
               [obj(f"Ray{i}", [ui_rect((0.5, 0.5), (0, 0), (64, 620)), ui_image("#fff6b0", corner=32)],
                    rotation=i * 30) for i in range(6)])
    panel = obj("Panel", [ui_rect((0.5, 0.5), (0, 0), (800, 720))], [
        rays,
        obj("Star", [ui_rect((0.5, 0.5), (0, 80), (440, 440)), picture("star", preserve=True)]),
        obj("Words", [ui_rect((0.5, 0), (0, 40), (820, 150), pivot=(0.5, 0)),
                      ui_image("#4cbb5a", corner=70, outline=9)],
            [obj("Text", [stretch()] + label("zv_puzzle_done", 80, color="#ffffff"))]),
    ])
    return obj("PuzzleComplete", [
        {"class": "Canvas", "scaleMode": "scaleWithScreenSize", "referenceResolution": [1920, 1080],
         "matchWidthOrHeight": 0.5, "sortingOrder": 20},
        {"class": "UIPanelGroup", "blocksTouches": False, "interactable": False},
        {"class": "Animator", "controller": "Animations/UI/PuzzleComplete.json"},
    ], [
        obj("Dim", [stretch(), ui_image("#1a1030", raycast=False)]),
        panel,
        obj("Jingle", [{"class": "AudioSource", "clip": "Audio/Puzzle/complete.ogg", "playOnAwake": True,
                        "volume": 0.8}]),
        obj("Voice", [{"class": "AudioSource", "clip": "Audio/Voice/zv_puzzle_done.ogg", "playOnAwake": True}]),
    ], active=False)


def animations():
    # A puzzle button chosen by a controller bounces once; "Normal" rests it.
    write("Animations/UI/PuzzleButton.json", controller(
        {"rest": clip(0.5, [track("scale", [[0, 1], [0.5, 1]])]),
         "pop": clip(0.45, [track("scale", [[0, 1], [0.2, 1.12], [0.45, 1]])])},
        [state("Rest", "rest", loop=True), state("Highlighted", "pop")],
        [trigger("Normal"), trigger("Highlighted")], "Rest",
        [dict(on("Highlighted", "Highlighted"), canTransitionToSelf=True), on("Normal", "Rest"),
         after("Highlighted", "Rest")]))
    # The puzzle-complete panel: the star spins in over a soft dimming, then shines.
    write("Animations/UI/PuzzleComplete.json", controller(
        {"in": clip(0.6, [track("scale", [[0, 0], [0.35, 1.15], [0.6, 1]], path="Panel"),
                          track("rotation", [[0, -200], [0.45, 10], [0.6, 0]], path="Panel/Star"),
                          track("opacity", [[0, 0], [0.3, 0.35]], path="Dim")]),
         "shine": clip(1.6, [track("scale", [[0, 1], [0.8, 1.06], [1.6, 1]], path="Panel/Star"),
                             track("rotation", [[0, 0], [1.6, 240]], path="Panel/Rays"),
                             track("opacity", [[0, 0.35], [1.6, 0.35]], path="Dim")])},
        [state("In", "in"), state("Shine", "shine", loop=True)], [], "In", [after("In", "Shine")]))


def write_all():
    animations()
    names = [p["name"] for p in pz.PUZZLES]
    canvas_kids = [
        round_button("Back", BACK, CORNER_BUTTON, "#ff8c1a", "icon_back",
                     [call("@Canvas/Back", "StartButton", "PressButton", "Job Board")], anchor=(0, 1),
                     extra=leave_button()),
        round_button("StartOver", START_OVER, CORNER_BUTTON, "#3a78e8", "Pictures/Puzzle/icon_restart.png",
                     [call(GAME, "GameManager", "ResetPuzzle")], anchor=(1, 1)),
        puzzle_buttons(),
        # The piece's turn in the focus ring (keys, a gamepad, a switch): it lies over the piece
        # wherever the piece goes and has no picture, so a finger still finds the piece.
        obj("PieceFocus", [ui_rect((0, 0)), {"class": "PuzzlePieceFocus", "piece": "@Piece"}]),
    ]
    positions = {f"puzzlePositions{i}": [pz.place_in_world(p) for p in puzzle["parts"]]
                 for i, puzzle in enumerate(pz.PUZZLES)}
    scene = {"objects": [
        camera("#8fd6ff"),
        localizer(),
        menu_sfx(),
        obj("Music", [{"class": "AudioSource", "clip": "Audio/Music/menu.ogg", "loop": True, "volume": 0.3,
                       "playOnAwake": True}]),
        world(),
        obj("Puzzles", children=[puzzle_object(i, p) for i, p in enumerate(pz.PUZZLES)]),
        # The piece: drawn over the board; its touch area is solid, so a touch inside it finds
        # the piece before any drop target (those are triggers).
        obj("Piece", [sprite(pz.piece_picture(pz.PUZZLES[0], 0), 20),
                      {"class": "BoxCollider2D", "size": [1, 1], "density": 0},
                      {"class": "DraggableObject"}], position=list(pz.SPAWN)),
        lines(),
        {"name": "Speech", "template": "Prefabs/Level/SpeechBox", "set": {
            # At the bottom, right of the puzzle buttons: the board stays in sight while it talks.
            "SpeechBox:UIRect": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
                                 "anchoredPosition": [150, 16]},
            "SpeechBox:NewTextBox": {"backgroundMusic": "@Music"}}},
        canvas_object("Canvas", canvas_kids, components=[
            {"class": "FocusHandler", "focusTarget": "@Canvas/Puzzles/Content/Puzzle0", "timeDelay": 0.2}]),
        complete_panel(),
        obj("ClickSound", [{"class": "StartButton", "MenuSFX": "@MenuSFX", "MusicPlayer": None,
                            "loadingScreen": None}]),
        obj("PuzzleFX", [{"class": "PuzzleTimeFX", "musicPlayer": "@PuzzleFX/Success", "altPlayer": "@PuzzleFX/Fail",
                          "audioSuccess": ["Audio/Puzzle/success_1.ogg", "Audio/Puzzle/success_2.ogg"],
                          "audioFail": ["Audio/Puzzle/fail_1.ogg", "Audio/Puzzle/fail_2.ogg"]}], [
            obj("Success", [{"class": "AudioSource", "volume": 0.8}]),
            obj("Fail", [{"class": "AudioSource", "volume": 0.7}]),
        ]),
        obj("GameManager", [{"class": "GameManager", "puzzleObj": f"@Puzzles/{names[0]}", "pieceObj": "@Piece",
                             "puzzles": [f"@Puzzles/{n}" for n in names], "startButtonScript": "@ClickSound",
                             "puzzleCompleteCanvas": "@PuzzleComplete"}]),
        obj("PuzzleController", [{"class": "SceneControllerPuzzleTime",
                                  "buttonPuzzles": [f"@Canvas/Puzzles/Content/Puzzle{i}" for i in range(len(names))],
                                  "buttonBack": "@Canvas/Back", "buttonReset": "@Canvas/StartOver",
                                  "scrollRectContent": "@Canvas/Puzzles", "puzzlePiece": "@Piece",
                                  **positions}]),
        # "Put the picture together!" as the scene opens.
        obj("IntroVO", [{"class": "AudioSource", "clip": "Audio/Voice/zv_puzzle_intro.ogg", "playOnAwake": True}]),
        obj("BackKey", [{"class": "BackButtonController", "isPuzzleTime": True}] + leave_button()),
    ]}
    write(f"scenes/{SCENE}.json", scene)
