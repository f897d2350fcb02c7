"""The language editor, for the studio: content/scenes/Language Editor.json and its row,
content/Prefabs/Editor/Row.json. Run with `wheelwise --scene "Language Editor"`: type a file
name of the editor's folder (the source tree's content/Languages when the game runs from the
source tree), Load, edit the rows, add and remove rows, Save.

Laid out on the 1920 x 1080 canvas: the file name and the Load, Save and Clear buttons at the top,
the rows (key, text, a remove button) in a scroll area, Add row and Remove last row at the bottom,
and the alert and confirmation panels over everything."""
from ..files import template, write
from ..frontend.common import button, camera
from ..palette import INK, WHITE
from ..scene import call, canvas, obj, stretch, ui_image, ui_rect, ui_text

ROW = "Prefabs/Editor/Row"
ROW_HEIGHT = 96
PAPER = "#fff8e7"
FIELD = "#ffffff"
BLUE = "#3d8bfd"
GREEN = "#4cbb5a"
ORANGE = "#ff8c1a"
RED = "#e5484d"
GREY = "#e8e2d4"


def text_field(name, rect, font, placeholder, end_edit=None, limit=0):
    """A one-line text input: a white box, its text and a grey hint while it is empty."""
    field = {"class": "UITextInput", "textComponent": f"@{{ROOT}}/{name}/Text",
             "placeholder": f"@{{ROOT}}/{name}/Hint"}
    if end_edit:
        field["onEndEdit"] = end_edit
    if limit:
        field["characterLimit"] = limit
    inner = ui_rect((0, 0), (0, 0), (-24, -8), anchor_max=(1, 1))
    return obj(name, [rect, ui_image(color=FIELD, raycast=True, corner=12, outline=3), field], [
        obj("Text", [inner, ui_text(font, INK, bold=False, align="left")]),
        obj("Hint", [inner, dict(ui_text(font, "#9a9aa8", bold=False, align="left"), text=placeholder)]),
    ])


def text_button(name, rect, color, text, on_click, font=34):
    return obj(name, [rect, ui_image(color=color, raycast=True, corner=24, outline=4), button(on_click)], [
        obj("Label", [stretch(), dict(ui_text(font, WHITE), text=text)])])


def rooted(o, root):
    """Fills in the "{ROOT}" of the references made by text_field."""
    import json
    return json.loads(json.dumps(o).replace("{ROOT}", root))


def row():
    """One row: key, text and a remove button, stretched across the list's width."""
    key = text_field("Key", ui_rect((0, 0.5), (16, 0), (560, ROW_HEIGHT - 16), pivot=(0, 0.5)), 28, "key",
                     end_edit=[call("@Row", "ClueItem", "UpdateData")])
    text = text_field("Text", ui_rect((0, 0.5), (596, 0), (-720, ROW_HEIGHT - 16), pivot=(0, 0.5),
                                      anchor_max=(1, 0.5)), 26, "text")
    remove = text_button("Remove", ui_rect((1, 0.5), (-16, 0), (96, ROW_HEIGHT - 16), pivot=(1, 0.5)), RED,
                         "×", [call("@Row", "ClueItem", "RemoveRow")], font=48)
    o = obj("Row", [ui_rect((0, 1), (0, 0), (0, ROW_HEIGHT), pivot=(0.5, 1), anchor_max=(1, 1)),
                    {"class": "ClueItem", "number": "@Row/Key", "data": "@Row/Text"}],
            [key, text, remove])
    return rooted(o, "Row")


def alert_panel(name, order, buttons):
    """A message panel over the screen: the message and its buttons; hidden until used."""
    path = f"@{name}"
    return obj(name, [canvas(order), {"class": "AlertInfo", "msgLbl": f"{path}/Panel/Message"}], [
        obj("Veil", [stretch(), ui_image(color="#1a103080", raycast=True)]),
        obj("Panel", [ui_rect(size=(1200, 460)), ui_image(color=PAPER, corner=40, outline=8)], [
            obj("Message", [ui_rect((0, 1), (0, -40), (-80, 260), pivot=(0.5, 1), anchor_max=(1, 1)),
                            ui_text(36, INK, bold=False)]),
        ] + [text_button(label, ui_rect((0.5, 0), (x, 40), (300, 100), pivot=(0.5, 0)), color,
                         label, [call(path, "AlertInfo", op)]) for label, x, color, op in buttons]),
    ], active=False)


def screen():
    top = obj("Top", [ui_rect((0, 1), (0, 0), (0, 150), pivot=(0.5, 1), anchor_max=(1, 1)),
                      ui_image(color=GREY)], [
        obj("Title", [ui_rect((0, 0.5), (40, 0), (420, 100), pivot=(0, 0.5)),
                      dict(ui_text(44, INK, align="left"), text="Language Editor")]),
        rooted(text_field("FileName", ui_rect((0, 0.5), (470, 0), (520, 96), pivot=(0, 0.5)), 34,
                          "english.json", limit=64), "Canvas/Top"),
        text_button("Load", ui_rect((0, 0.5), (1030, 0), (240, 96), pivot=(0, 0.5)), BLUE, "Load",
                    [call("@Editor", "LocalisedGen", "LoadData")]),
        text_button("Save", ui_rect((0, 0.5), (1300, 0), (240, 96), pivot=(0, 0.5)), GREEN, "Save",
                    [call("@Editor", "LocalisedGen", "SaveLevelInfo")]),
        text_button("Clear", ui_rect((0, 0.5), (1570, 0), (240, 96), pivot=(0, 0.5)), ORANGE, "Clear",
                    [call("@Editor", "LocalisedGen", "CleanData")]),
    ])
    heads = obj("Heads", [ui_rect((0, 1), (0, -150), (0, 56), pivot=(0.5, 1), anchor_max=(1, 1))], [
        obj("Key", [ui_rect((0, 0.5), (40, 0), (560, 56), pivot=(0, 0.5)),
                    dict(ui_text(28, INK, align="left"), text="Key")]),
        obj("Text", [ui_rect((0, 0.5), (620, 0), (800, 56), pivot=(0, 0.5)),
                     dict(ui_text(28, INK, align="left"), text="Text")]),
    ])
    # The rows: the template row shows the look and is hidden when the list starts; rows are built
    # from the row template into Rows, which the scroll area moves.
    rows = obj("Rows", [ui_rect((0, 1), (0, 0), (0, ROW_HEIGHT), pivot=(0.5, 1), anchor_max=(1, 1))],
               [{"name": "Row", "template": ROW}])
    rows_list = obj("List", [
        ui_rect((0, 0), (0, 140), (-48, -346), pivot=(0.5, 0), anchor_max=(1, 1)),
        ui_image(color=PAPER, raycast=True, corner=20, outline=4),
        {"class": "UIScrollArea", "content": "@Canvas/List/Rows", "vertical": True, "scrollSensitivity": 96},
        {"class": "ClueHolder", "cluePrefab": "@Canvas/List/Rows/Row", "clueTemplate": ROW,
         "rowHeight": ROW_HEIGHT},
    ], [rows])
    bottom = obj("Bottom", [ui_rect((0, 0), (0, 0), (0, 130), pivot=(0.5, 0), anchor_max=(1, 0))], [
        text_button("AddRow", ui_rect((0, 0.5), (40, 0), (340, 96), pivot=(0, 0.5)), BLUE, "Add row",
                    [call("@Canvas/List", "ClueHolder", "AddClue")]),
        text_button("RemoveLast", ui_rect((0, 0.5), (410, 0), (420, 96), pivot=(0, 0.5)), RED,
                    "Remove last row", [call("@Canvas/List", "ClueHolder", "RemoveClue")]),
    ])
    return obj("Canvas", [canvas(0)], [
        obj("Back", [stretch(), ui_image(color="#fdf3dc")]), top, heads, rows_list, bottom])


def write_all():
    template(ROW, row())
    write("scenes/Language Editor.json", {"objects": [
        camera("#fdf3dc"),
        screen(),
        alert_panel("Alert", 20, [("OK", 0, GREEN, "OnBackBtnPressed")]),
        alert_panel("Confirm", 21, [("Yes", -170, GREEN, "OnBtnPressed"), ("Close", 170, ORANGE,
                                                                             "OnBackBtnPressed")]),
        obj("Editor", [
            {"class": "LocalisedGen", "fileNameInp": "@Canvas/Top/FileName", "mAcross": "@Canvas/List",
             "inputs": [], "ipPrefab": None, "tagInp": None},
            {"class": "SerializeJSON"},
            {"class": "AlertFactory", "alertDialog": "@Alert", "confirmation": "@Confirm"},
        ]),
    ]})
