"""The grown-ups' corner of the title: the parents' page with its pop-ups and panels (canvas
"GrownUps"), the birth-year gate with its number pad (canvas "Gate", above everything), and the
template of one entry of the more-apps catalogue, content/Prefabs/UI/MoreAppsEntry.json.

Everything a child can reach leads here only through the gate: the title's parents' corner
and its certifier seal open the gate first; on the parents' page the privacy policy's web page,
the maker's more-apps page and each catalogue entry's store and trailer buttons open it again.
Each panel is a ModalPanel: while it shows, the controls behind it take no keys either.

Where the controls sit (canvas units from the centre of the 1920 x 1080 layout) is listed in
docs/content.md; the numbers are the constants below."""
import math

from ..files import read, template, write
from ..palette import INK
from ..scene import call, obj, stretch, ui_image, ui_rect, ui_text
from .common import button, picture, round_button

GROWN = "@GrownUps"
GATE = "@Gate/AgeGate"
PAGE = GROWN + "/ParentsPage"

# The parents' page: three rows of buttons (columns at x, rows at y, canvas units from the
# centre), and the two of the last row.
PAGE_SIZE = (1700, 960)
PAGE_BUTTON = (480, 170)
PAGE_COLUMNS = [-520, 0, 520]
PAGE_ROWS = [140, -60, -260]
PAGE_LAST_ROW = [-260, 260]

# The gate: its box, and the pad's keys (a step of 174 between key centres).
GATE_SIZE = (1500, 940)
KEY = 150
PAD_X = [156, 330, 504]
PAD_Y = [261, 87, -87, -261]

# The catalogue's list: one entry is ENTRY wide, with ENTRY_GAP between entries.
ENTRY = (420, 540)
ENTRY_GAP = 40


def words(key, size, align="center", valign="middle", color=INK, bold=False):
    """A text through its language key, wrapped in its rectangle."""
    return [ui_text(size, color, bold, align=align, valign=valign, wrap=True), {"class": "LocText", "key": key}]


def show(target, on=True):
    """A button's call that switches an object on or off."""
    return {"target": target, "call": "SetActive", "arg": on}


def veil(name="Veil"):
    """Darkens what is behind and catches every touch."""
    return obj(name, [stretch(), ui_image(color="#1a1030b0", raycast=True)])


def box(size, kids, color="#fff3c4"):
    return obj("Box", [ui_rect(size=size), ui_image(color=color, corner=60, outline=10)], kids)


def heading(key, y=-90, width=1200, size=58):
    return obj("Heading", [ui_rect((0.5, 1), (0, y), (width, 90))] + words(key, size, bold=True))


def back(path, on_click, name="Back"):
    """The round back button at a box's top-left corner."""
    return round_button(name, (110, -110), 150, "#ff8c1a", "icon_back", on_click, anchor=(0, 1))


def wide_button(name, pos, size, color, glyph, key, on_click, extra=None, label_name="Label", located=True):
    """A rounded button with its glyph at the left and its words beside it."""
    w, h = size
    g = min(h - 50, 120)
    comps = [ui_rect((0.5, 0.5), pos, size), ui_image(color=color, raycast=True, corner=40, outline=8),
             button(on_click)] + (extra or [])
    label = [ui_text(34, "#ffffff", True, wrap=True)]
    if located:
        label.append({"class": "LocText", "key": key})
    return obj(name, comps, [
        obj("Glyph", [ui_rect((0, 0.5), (30 + g / 2, 0), (g, g)), picture(glyph, preserve=True)]),
        obj(label_name, [ui_rect((0, 0.5), (60 + g + (w - 90 - g) / 2, 0), (w - 90 - g, h - 20))] + label),
    ])


def modal(behind, *more, active=False, name=None, kids=None, extra=None):
    """A full-screen panel that shuts the controls `behind` while it shows."""
    o = obj(name, [stretch(), {"class": "ModalPanel", "behind": behind}] + list(more) + (extra or []), kids)
    if not active:
        o["active"] = False
    return o


def focus(target):
    return {"class": "FocusHandler", "focusTarget": target, "timeDelay": 0.1}


def text_height(key, width, size):
    """How tall a wrapped text of this key gets in its longest language (an estimate of DejaVu
    Sans: about 0.56 em a character, 1.3 em a line), for the scroll areas' content."""
    tallest = 0
    for language in ("english", "french", "spanish", "portuguese"):
        text = read(f"Languages/{language}.json")[key]
        per_line = max(1, int(width / (size * 0.56)))
        lines = 0
        for paragraph in text.replace("<b>", "").replace("</b>", "").split("<br>"):
            lines += max(1, math.ceil(len(paragraph) / per_line))
        tallest = max(tallest, lines)
    return int(tallest * size * 1.3 + size)


def scroll_text(name, path, key, size, pos, view, font=34):
    """A scroll area over a long text of the language files."""
    w, h = view
    height = max(h, text_height(key, w - 40, font))
    return obj(name, [ui_rect((0.5, 0.5), pos, view), ui_image(color="#ffffff", raycast=True, corner=30, outline=6),
                      {"class": "UIScrollArea", "content": path + "/Text", "vertical": True,
                       "horizontal": False}],
               [obj("Text", [ui_rect((0, 1), (20, -20), (w - 40, height), pivot=(0, 1))] +
                    words(key, font, align="left", valign="top"))])


# --- the parents' page ------------------------------------------------------------------------

def parents_page():
    p = PAGE + "/Box"
    settings = GROWN
    rows = [
        [("Language", "#3a78e8", "icon_language", "zv_parentspage_language",
          [show(GROWN + "/Language")]),
         ("Delete", "#e8403a", "icon_trash", "zv_parentspage_deletesavedata",
          [call(p + "/Delete", "ClearAllData", "AskToClear")]),
         ("Credits", "#d8529a", "icon_heart", "zv_parentspage_credits",
          [call(settings, "Settings", "StartCredits")])],
        [("Feedback", "#4cbb5a", "icon_speech", "zv_parentspage_feedback",
          [call(settings, "Settings", "GiveFeedback")]),
         ("Privacy", "#1f9e96", "icon_document", "zv_parentspage_privacy",
          [show(GROWN + "/Privacy")]),
         ("KeepInTouch", "#8a5ad8", "icon_mail", "zv_parentspage_keepintouch",
          [show(GROWN + "/KeepInTouch")])],
        [("MoreApps", "#ff8c1a", "icon_apps", "zv_parentspage_moreapps",
          [call(GROWN + "/MoreApps", "MoreApps", "Activate")]),
         ("Seal", "#3a78e8", "icon_grownups", "zv_parentspage_certificate",
          [call(settings, "Settings", "SealClicked")])],
    ]
    kids = [back(p, [call(settings, "Settings", "Close")]), heading("zv_parentspage_title")]
    for r, row in enumerate(rows):
        xs = PAGE_COLUMNS if len(row) == 3 else PAGE_LAST_ROW
        for x, (name, color, glyph, key, click) in zip(xs, row):
            extra = None
            located = True
            if name == "Delete":
                # The delete button writes its own words (ClearAllData): asked, then done.
                extra = [{"class": "ClearAllData", "label": p + "/Delete/Label",
                          "confirmPanel": GROWN + "/DeleteConfirm",
                          "holdButton": GROWN + "/DeleteConfirm/Box/Hold",
                          "holdFill": GROWN + "/DeleteConfirm/Box/Hold/Fill", "holdSeconds": 3}]
                located = False
            b = wide_button(name, (x, PAGE_ROWS[r]), PAGE_BUTTON, color, glyph, key, click, extra=extra,
                            located=located)
            if name == "Seal":
                b["children"][0] = obj("Glyph", [ui_rect((0, 0.5), (90, 0), (120, 120)),
                                                 picture("seal", preserve=True)])
            kids.append(b)
    return modal(["@Canvas"], {"class": "UIPanelGroup"}, focus(p + "/Language"), name="ParentsPage",
                 kids=[veil(), box(PAGE_SIZE, kids)])


def language_popup():
    p = GROWN + "/Language/Box"
    toggles = []
    for i, (field, language) in enumerate([("enToggle", "english"), ("frToggle", "french"),
                                          ("espToggle", "spanish"), ("porToggle", "portuguese")]):
        name = language.capitalize()
        toggles.append(obj(name, [
            ui_rect((0.5, 0.5), (0, 180 - i * 170), (800, 150)),
            ui_image(color="#ffffff", raycast=True, corner=40, outline=8),
            {"class": "UIToggle", "graphic": f"{p}/{name}/Check", "pressedScale": 0.95},
        ], [
            obj("Name", [ui_rect((0, 0.5), (320, 0), (560, 120))] +
                [ui_text(50, INK, True, wrap=False), {"class": "LocText", "key": f"zv_language_{language}"}]),
            obj("Ring", [ui_rect((1, 0.5), (-90, 0), (100, 100)), ui_image(color="#ffffff", corner=50, outline=6)]),
            obj("Check", [ui_rect((1, 0.5), (-90, 0), (110, 110)), picture("check_on", preserve=True)]),
        ]))
    fields = {field: f"{p}/{language.capitalize()}" for field, language in
              [("enToggle", "english"), ("frToggle", "french"), ("espToggle", "spanish"),
               ("porToggle", "portuguese")]}
    return modal([f"@Canvas", PAGE], {"class": "LanguagePopup", **fields}, focus(p + "/English"), name="Language",
                 kids=[veil(), box((1100, 960), [back(p, [show(GROWN + "/Language", False)]),
                                                 heading("zv_parentspage_language")] + toggles)])


def keep_in_touch():
    p = GROWN + "/KeepInTouch/Box"
    kids = [
        back(p, [call(GROWN, "Settings", "CloseKeepInTouchPopup")]),
        heading("zv_parentspage_keepintouch"),
        obj("Text", [ui_rect((0.5, 0.5), (0, 70), (900, 160))] + words("zv_parentspage_keepintouch_text", 40)),
        wide_button("Contact", (-260, -140), PAGE_BUTTON, "#8a5ad8", "icon_mail", "zv_parentspage_contact",
                    [call(GROWN, "Settings", "KeepInTouch")]),
        wide_button("Follow", (260, -140), PAGE_BUTTON, "#3a78e8", "icon_people", "zv_parentspage_follow",
                    [call(GROWN, "Settings", "FaceBook")]),
    ]
    return modal(["@Canvas", PAGE], focus(p + "/Contact"), name="KeepInTouch", kids=[veil(), box((1200, 640), kids)])


def delete_confirm():
    p = GROWN + "/DeleteConfirm/Box"
    hold = obj("Hold", [
        ui_rect((0.5, 0.5), (-250, -170), (560, 170)),
        ui_image(color="#e8403a", raycast=True, corner=40, outline=8),
        # Held down, not clicked: ClearAllData counts the time the press lasts.
        button([], colors={"normal": "#ffffff", "highlighted": "#f6f6f6", "pressed": "#ffffff",
                           "disabled": "#9a9aa8"}),
    ], [
        obj("Fill", [ui_rect((0, 0), (0, 0), (0, 0), pivot=(0, 0.5), anchor_max=(1, 1)),
                     ui_image(color="#8e1f1a", corner=40)], scale=[0, 1]),
        obj("Glyph", [ui_rect((0, 0.5), (90, 0), (110, 110)), picture("icon_trash", preserve=True)]),
        obj("Label", [ui_rect((0, 0.5), (330, 0), (360, 150))] + words("zv_parentspage_delete_hold", 36,
                                                                        color="#ffffff", bold=True)),
    ])
    keep = wide_button("Keep", (290, -170), (480, 170), "#4cbb5a", "icon_check", "zv_parentspage_delete_keep",
                       [call(PAGE + "/Box/Delete", "ClearAllData", "CancelClear")])
    kids = [
        heading("zv_parentspage_delete_question", size=54),
        obj("Text", [ui_rect((0.5, 0.5), (0, 70), (1100, 200))] + words("zv_parentspage_delete_warning", 40)),
        hold, keep,
    ]
    return modal(["@Canvas", PAGE], focus(p + "/Keep"), name="DeleteConfirm", kids=[veil(), box((1300, 720), kids)])


def feedback():
    p = GROWN + "/Feedback/Box"
    kids = [
        back(p, [call("@TitleController", "SceneControllerTitle", "CloseFeedback")]),
        heading("zv_parentspage_feedback"),
        obj("Text", [ui_rect((0.5, 0.5), (0, 60), (1000, 260))] + words("zv_parentspage_feedback_text", 40)),
        wide_button("Contact", (0, -190), PAGE_BUTTON, "#8a5ad8", "icon_mail", "zv_parentspage_contact",
                    [call(GROWN, "Settings", "KeepInTouch")]),
    ]
    return modal(["@Canvas", PAGE], focus(p + "/Contact"), name="Feedback", kids=[veil(), box((1200, 720), kids)])


def privacy():
    p = GROWN + "/Privacy/Box"
    kids = [
        back(p, [call("@TitleController", "SceneControllerTitle", "ClosePrivacyPolicy")]),
        heading("zv_parentspage_privacy"),
        scroll_text("Scroll", p + "/Scroll", "zv_parentspage_privacy_text", 34, (0, 20), (1400, 560)),
        wide_button("Web", (0, -370), (600, 150), "#1f9e96", "icon_document", "zv_parentspage_privacy_web",
                    [call(GROWN, "Settings", "OpenAgeGatePriacyPolicy")]),
    ]
    return modal(["@Canvas", PAGE], focus(p + "/Web"), name="Privacy", kids=[veil(), box((1600, 1000), kids)])


def credits():
    p = GROWN + "/Credits/Box"
    kids = [
        back(p, [call(GROWN + "/Credits", "Credits", "EndCredits")]),
        heading("zv_parentspage_credits"),
        scroll_text("Scroll", p + "/Scroll", "zv_parentspage_credits_text", 34, (0, -40), (1400, 720)),
    ]
    return modal(["@Canvas", PAGE], {"class": "Credits"}, name="Credits", kids=[veil(), box((1600, 1000), kids)])


# --- the catalogue of other apps --------------------------------------------------------------

def more_apps():
    root = GROWN + "/MoreApps"
    cancel = [call(root, "MoreApps", "CancelMoreApps")]
    panel = obj("Panel", [stretch(), {"class": "UIPanelGroup", "alpha": 0, "blocksTouches": False}], [
        veil(),
        box((1760, 1000), [
            back(root + "/Panel/Box", cancel),
            heading("zv_moreapps_title"),
            obj("List", [ui_rect((0.5, 0.5), (0, 10), (1560, ENTRY[1] + 40)),
                         ui_image(color="#ffffff80", raycast=True, corner=30),
                         {"class": "UIScrollArea", "content": root + "/Panel/Box/List/Content", "horizontal": True,
                          "vertical": False}],
                [obj("Content", [ui_rect((0, 0.5), (0, 0), (ENTRY_GAP, ENTRY[1]), pivot=(0, 0.5))])]),
            wide_button("Web", (0, -390), (640, 150), "#ff8c1a", "icon_apps", "zv_moreapps_web",
                        [call(GROWN, "Settings", "OpenAgeGateMoreApps")]),
        ]),
    ])
    loading = obj("Loading", [stretch()], [
        veil(),
        box((900, 560), [
            back(root + "/Loading/Box", cancel),
            obj("Spinner", [ui_rect((0.5, 0.5), (0, 40), (200, 200)), picture("spinner", preserve=True),
                            {"class": "Animator", "controller": "Animations/UI/Spin.json"}]),
            obj("Text", [ui_rect((0.5, 0.5), (0, -150), (700, 90))] + words("zv_moreapps_loading", 44)),
        ]),
    ], active=False)
    failed = obj("Failed", [stretch()], [
        veil(),
        box((1100, 620), [
            back(root + "/Failed/Box", cancel),
            obj("Text", [ui_rect((0.5, 0.5), (0, -30), (900, 300))] + words("zv_moreapps_failed", 42)),
        ]),
    ], active=False)
    return modal(["@Canvas", PAGE], {"class": "MoreApps", "moreAppsContainer": root + "/Panel/Box/List/Content",
                                     "moreAppsButton": "Prefabs/UI/MoreAppsEntry",
                                     "moreAppsPanel": root + "/Panel", "loading": root + "/Loading",
                                     "failed": root + "/Failed", "ageGate": GATE, "entryWidth": ENTRY[0],
                                     "entryGap": ENTRY_GAP},
                 name="MoreApps", kids=[panel, loading, failed])


def more_apps_entry():
    """One app of the catalogue: its picture, its store and trailer buttons."""
    r = "@MoreAppsEntry"
    return obj("MoreAppsEntry", [
        ui_rect((0, 0.5), (0, 0), ENTRY, pivot=(0, 0.5)),
        ui_image(color="#ffffff", corner=40, outline=8),
        {"class": "MoreAppsEntry", "image": r + "/Picture", "storeButton": r + "/Store",
         "trailerButton": r + "/Trailer"},
    ], [
        obj("Picture", [ui_rect((0.5, 1), (0, -40), (320, 320), pivot=(0.5, 1)),
                        picture("app_placeholder", preserve=True)]),
        round_button("Store", (-95, 110), 150, "#4cbb5a", "icon_store", [], anchor=(0.5, 0)),
        round_button("Trailer", (95, 110), 150, "#e8403a", "icon_trailer", [], anchor=(0.5, 0)),
    ], active=False)


# --- the birth-year gate --------------------------------------------------------------------

def age_gate():
    p = GATE + "/Box"
    keys = []
    layout = [["1", "2", "3"], ["4", "5", "6"], ["7", "8", "9"], [None, "0", "check"]]
    for r, row in enumerate(layout):
        for c, key in enumerate(row):
            if key is None:
                continue
            pos = (PAD_X[c], PAD_Y[r])
            if key == "check":
                keys.append(round_button("Check", pos, KEY, "#4cbb5a", "icon_check",
                                         [call(GATE, "AgeGate", "ActivateAgeCheck")], glyph_scale=0.55))
                continue
            keys.append(obj("Key" + key, [
                ui_rect((0.5, 0.5), pos, (KEY, KEY)),
                ui_image(color="#ffffff", raycast=True, corner=40, outline=8),
                button([call(GATE, "AgeGate", "AppendNumber", key)]),
            ], [obj("Digit", [ui_rect(size=(KEY, KEY)),
                              {"class": "UIText", "text": key, "fontSize": 84, "bold": True, "color": INK}])]))
    # One mark under each digit's place: the digits are written from the left, and a bold digit
    # is about 74 units wide at this size.
    slots = [obj(f"Slot{i + 1}", [ui_rect((0.5, 0), (-111 + i * 74, 26), (60, 10)),
                                  ui_image(color="#b9b0a0", corner=5)]) for i in range(4)]
    kids = [
        round_button("Back", (110, -110), 150, "#ff8c1a", "icon_close", [call(GATE, "AgeGate", "Deactivate")],
                     anchor=(0, 1), glyph_scale=0.5),
        obj("Heading", [ui_rect((0.5, 0.5), (-330, 230), (640, 110))] + words("zv_agegate_title", 60, bold=True)),
        obj("Prompt", [ui_rect((0.5, 0.5), (-330, 100), (640, 150))] + words("zv_agegate_prompt", 42)),
        obj("Year", [ui_rect((0.5, 0.5), (-330, -80), (480, 170)), ui_image(color="#ffffff", corner=36, outline=8)],
            slots + [obj("Digits", [ui_rect((0.5, 0.5), (-148, 0), (330, 160), pivot=(0, 0.5)),
                                    {"class": "UIText", "text": "", "fontSize": 110, "bold": True, "color": INK,
                                     "alignment": "left"}])]),
        obj("Why", [ui_rect((0.5, 0.5), (-330, -280), (640, 150))] + words("zv_agegate_why", 34)),
    ] + keys
    gate = obj("AgeGate", [
        stretch(),
        {"class": "AgeGate", "inputYear": p + "/Year/Digits", "settings": GROWN},
        {"class": "ModalPanel", "behind": ["@Canvas", GROWN]},
        focus(p + "/Key1"),
    ], [veil(), box(GATE_SIZE, kids, color="#e8f4ff")], active=False)
    return gate


def grown_ups_canvas():
    from ..scene import canvas
    return obj("GrownUps", [
        canvas(30),
        {"class": "UIPanelGroup"},
        {"class": "Settings", "ageGateCanvas": GATE, "settingsCanvas": PAGE, "giveFeedbackCanvas": GROWN + "/Feedback",
         "privacyPolicyCanvas": GROWN + "/Privacy", "creditsCanvas": GROWN + "/Credits",
         "keepInTouch": GROWN + "/KeepInTouch"},
    ], [parents_page(), feedback(), privacy(), credits(), keep_in_touch(), language_popup(), delete_confirm(),
        more_apps()])


def gate_canvas():
    from ..scene import canvas
    return obj("Gate", [canvas(40)], [age_gate()])


def write_all():
    template("Prefabs/UI/MoreAppsEntry", more_apps_entry())
