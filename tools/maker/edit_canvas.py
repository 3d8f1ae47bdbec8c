#!/usr/bin/env python3
"""Writes the maker's editing canvas: content/general/maker/edit_canvas.yaml.

The canvas is long and regular (a tab per category, a sub-tab per part type, a list per part type and a palette beside
each list of a part that takes a colour), so it is written from the tables below. Run it again after changing them:

    tools/maker/edit_canvas.py
"""

from pathlib import Path

# Category tabs in the column's order, each with its number, its icon and its sub-tabs (part type, icon). A category
# without sub-tabs shows one list, named by the second field.
CATEGORIES = [
    ("Body", 0, "person", [("figure", "person"), ("limb", "mechanical-arm"), ("ears", "cat-face"), ("tail", "fox"),
                           ("paws", "paw-prints")]),
    ("Hair", 1, "woman-red-hair", [("hair_front", "woman-red-hair"), ("hair_back", "woman-curly-hair")]),
    ("Five", 2, "grinning-face", [("eyebrow", "face-with-raised-eyebrow"), ("eye", "eye"), ("mouth", "mouth"),
                                  ("eyelash", "eyes"), ("nose", "nose"), ("mustache", "man-beard"),
                                  ("facewear", "star-struck")]),
    ("Clothes", 4, "t-shirt", [("suit", "dress"), ("jacket", "t-shirt"), ("pants", "jeans"), ("bbznk", "baby"),
                               ("shoe", "running-shoe"), ("socks", "socks")]),
    ("DiyClothes", 5, "artist-palette", "diySuit"),
    ("Head", 6, "womans-hat", [("hat", "womans-hat"), ("hdj", "ribbon"), ("wg", "crown"), ("glasses", "glasses"),
                               ("mouthMask", "face-with-medical-mask"), ("bag", "handbag"),
                               ("necklace", "prayer-beads")]),
    ("Accessory", 7, "gem-stone", [("earrings", "gem-stone"), ("facePaint", "artist-palette"), ("tezhi", "sparkles"),
                                   ("headMask", "bear")]),
    ("CharaSuit", 8, "princess", "charaSuit"),
]
# The category that the canvas opens on, and its sub-tab.
FIRST = ("Hair", "hair_front")
# Tabs that the canvas does not offer (none at present).
HIDDEN = set()
# Lists whose buttons a component of their own makes, from a model card: the designed clothes, from the store.
OWN_LISTS = {"diySuit": ("DiyClothesList", "_makerDiyCloth")}
# Parts that take a colour, and so have a palette beside their list.
COLORED = {"figure", "hair_front", "hair_back", "mustache", "eyebrow", "eye", "mouth", "eyelash"}
# The eye palette's five colours, as the eye pictures have them.
EYE_COLORS = ["#9B6BE0", "#8A5A3C", "#4F8FE8", "#4CB56A", "#F07AA8"]
CATEGORY_NAMES = ["Body", "Hair", "Five", "Makeup", "Clothes", "DiyClothes", "Head", "Accessory", "CharaSuit"]

# The canvas is narrow enough to leave the maker's own buttons, at the screen's left edge, clear.
CANVAS = (760, 1080)
TAB_SIZE, SUB_TAB = 166, (146, 118)
COLUMN_WIDTH, LIST_WIDTH, PALETTE_HEIGHT = 184, 540, 136

HEADER = """\
# Written by tools/maker/edit_canvas.py: change that, not this.
#
# The maker's editing canvas: the column of category tabs, their sub-tabs, the part lists and the palettes. The maker
# panel places it where its room slides it in from the right.
"""

MODELS = """
# A part button; its list draws the skin that it stands for into /Show/icon. A suit character's is the same to see.
_makerItemLook:
  size: [160, 160]
  image: general/ui/kit/card
  color: "#F7F1FF"
  button: true
  /Show:
    anchor: fill
    size: [-20, -20]
    image: general/ui/kit/disc
    Mask: {showGraphic: false}
    /icon: {anchor: fill, Inlay: {}, SkinIcon: {margin: 4}}
  /Selected: {anchor: fill, size: [8, 8], image: general/ui/kit/selected, active: false}
  /New: {anchor: topRight, pos: [-18, -18], image: general/ui/kit/redDot, active: false}
_makerItem: {extend: _makerItemLook, ItemBtn: {}}
_makerSuit: {extend: _makerItemLook, CharaSuitItemBtn: {}}

# A colour of a palette: a disc of it, or of a hair colour that fades into another.
_makerColor:
  size: [112, 112]
  image: "#00000000"
  button: true
  ItemColorBtn: {}
  /ring: {size: [104, 104], image: general/ui/kit/disc}
  /Color1:
    size: [86, 86]
    image: general/ui/kit/disc
    Mask: {}
    /gradient: {anchor: fill, CustomGradient: {}, active: false}
  /Selected: {anchor: fill, image: general/ui/kit/selected, active: false}

# The button at the head of a list that takes the part off.
_makerReset:
  size: [160, 160]
  image: general/ui/kit/card
  button: true
  ResetBtn: {}
  /icon: {image: general/ui/buttons/reset, size: [110, 110]}
  /Selected: {anchor: fill, size: [8, 8], image: general/ui/kit/selected, active: false}
"""


# Baked, and so checked, on its own too: for previews and tests.
ALONE = """
MakerEditCanvas: {extend: _makerEditCanvas}
"""


def indent(lines, by):
    return [" " * by + line if line else line for line in lines]


def tab(name, number, icon, hidden):
    lines = [
        f"/{name}:",
        f"  size: [{TAB_SIZE}, {TAB_SIZE}]",
        '  image: "#00000000"',
        "  button: true",
        f"  MakeTypeBtn: {{makeType: {name}, newObj: New}}",
    ]
    if hidden:
        lines.append("  active: false")
    lines += [
        "  /Bg: {anchor: top, pivot: top, pos: [0, 8], size: [180, 380], image: general/ui/kit/rounded, "
        'color: "#E9DDFF", SetBgSize: {}, active: false}',
        "  /face: {size: [146, 146], image: general/ui/buttons/blank_lilac}",
        f"  /icon: {{image: stock:{icon} 96}}",
        "  /Selected: {size: [160, 160], image: general/ui/kit/selected, active: false}",
        "  /New: {anchor: topRight, pos: [-20, -20], image: general/ui/kit/redDot, active: false}",
    ]
    return lines


def sub_tabs(name, parts):
    lines = [
        f"/{name}SubTabs:",
        f"  size: [{SUB_TAB[0]}, 0]",
        "  ColumnLayout: {spacing: 8, padding: [0, 0, 0, 12]}",
        "  SizeFitter: {height: true}",
        "  active: false",
    ]
    for part, icon in parts:
        lines += [
            f"  /{part}:",
            f"    size: [{SUB_TAB[0]}, {SUB_TAB[1]}]",
            "    image: general/ui/kit/card",
            "    button: true",
            f"    TypeItemBtn: {{typeItem: {part}, newObj: New}}",
            f"    /showimg: {{image: stock:{icon} 84}}",
            "    /Selected: {anchor: fill, size: [8, 8], image: general/ui/kit/selected, active: false}",
            "    /New: {anchor: topRight, pos: [-16, -16], image: general/ui/kit/redDot, active: false}",
        ]
    return lines


def part_list(part):
    height = 1040 - (PALETTE_HEIGHT + 10 if part in COLORED else 0)
    lines = [
        f"/{part}:",
        "  anchor: top",
        "  pivot: top",
        f"  size: [{LIST_WIDTH}, {height}]",
        "  Mask: {}",
        "  ScrollView: {content: content, horizontal: false, vertical: true}",
        "  ActivateScrollRect: {}",
        "  active: false",
        "  /content:",
        "    anchor: alongTop",
        "    pivot: top",
        "    GridLayout: {cellSize: 164, columns: 3, spacing: 10, padding: 14, align: [0.5, 1]}",
        "    SizeFitter: {height: true}",
    ]
    if part in OWN_LISTS:
        # The maker shows and hides it as any list; the component makes its buttons.
        lines.insert(7, f"  {OWN_LISTS[part][0]}: {{}}")
        lines.append(f"  /model: {{extend: {OWN_LISTS[part][1]}, active: false}}")
    if part == "figure":
        for code in "1234":
            lines.append(f"    /{code}: {{extend: _makerItem}}")
    return lines


def palette(part):
    lines = [
        f"/{part}_Color:",
        "  anchor: bottomLeft",
        "  pivot: bottomLeft",
        f"  size: [{LIST_WIDTH}, {PALETTE_HEIGHT}]",
        "  scale: [0, 1]",
        "  image: general/ui/kit/rounded",
        '  color: "#F6F0FF"',
        "  ColorScrollView: {}",
        "  active: false",
    ]
    if part == "eye":
        # The list beside it already shows the shapes, so the palette is only the five colours.
        lines += [
            "  /btns:",
            "    size: [0, 112]",
            "    RowLayout: {spacing: 8}",
            "    SizeFitter: {width: true}",
        ]
        for index, color in enumerate(EYE_COLORS, 1):
            lines += [
                f"    /color{index}:",
                "      size: [100, 100]",
                "      image: general/ui/kit/disc",
                f'      color: "{color}"',
                "      button: true",
                "      /mark: {anchor: fill, size: [16, 16], image: general/ui/kit/selected, active: false}",
            ]
        return lines
    lines += [
        "  /view:",
        "    anchor: fill",
        "    Mask: {showGraphic: false}",
        "    ScrollView: {content: content}",
        "    /content:",
        "      anchor: alongLeft",
        "      pivot: left",
        "      RowLayout: {spacing: 10, padding: 12}",
        "      SizeFitter: {width: true}",
    ]
    return lines


def container(name, parts):
    lines = [f"/{name}:", "  anchor: fill", "  active: false"]
    for part in parts:
        lines += indent(part_list(part), 2)
        if part in COLORED:
            lines += indent(palette(part), 2)
    return lines


def canvas():
    tabs, panels, column = [], [], []
    views = {name: [] for name in CATEGORY_NAMES}
    for name, number, icon, contents in CATEGORIES:
        tabs.append(f"tabs/content/{name}")
        column += tab(name, number, icon, name in HIDDEN)
        if isinstance(contents, str):
            views[name] = [contents]
            continue
        panels.append(f"tabs/content/{name}SubTabs")
        column += sub_tabs(name, contents)
        views[name] = [part for part, _ in contents]
    first_panel = [name for name, _, _, contents in CATEGORIES if not isinstance(contents, str)].index(FIRST[0])

    lines = [
        "_makerEditCanvas:",
        f"  size: [{CANVAS[0]}, {CANVAS[1]}]",
        "  MakeTypeBtnPanel:",
        "    ItemBtnModelObj: models/item",
        "    SuitBtnModelObj: models/suit",
        "    ItemBtnColorObj: models/color",
        "    ResetBtnObj: models/reset",
        f"    MakeTypeBtnsList: [{', '.join(tabs)}]",
        f"    TypePanel: [{', '.join(panels)}]",
        f"    TypeView: [{', '.join('views/' + name for name in CATEGORY_NAMES)}]",
        f"    CurMakeTypeBtnType: {FIRST[0]}",
        f"    CurShowTypeItem: {FIRST[1]}",
        f"    TypePanelIndex: {first_panel}",
        "  /board: {anchor: fill, image: general/ui/kit/panel_lilac}",
        "  /models:",
        "    active: false",
        "    /item: {extend: _makerItem}",
        "    /suit: {extend: _makerSuit}",
        "    /color: {extend: _makerColor}",
        "    /reset: {extend: _makerReset}",
        "  /tabs:",
        "    anchor: left",
        "    pivot: left",
        "    pos: [10, 0]",
        f"    size: [{COLUMN_WIDTH}, 1040]",
        "    Mask: {showGraphic: false}",
        '    image: "#00000000"',
        "    ScrollView: {content: content, horizontal: false, vertical: true}",
        "    /content:",
        "      anchor: alongTop",
        "      pivot: top",
        "      ColumnLayout: {spacing: 12, padding: [0, 24, 0, 24]}",
        "      SizeFitter: {height: true}",
    ]
    lines += indent(column, 6)
    lines += [
        "  /views:",
        "    anchor: right",
        "    pivot: right",
        "    pos: [-24, 0]",
        f"    size: [{LIST_WIDTH}, 1040]",
    ]
    for name in CATEGORY_NAMES:
        lines += indent(container(name, views[name]), 4)
    return lines


def main():
    root = Path(__file__).resolve().parents[2]
    text = HEADER + MODELS + "\n" + "\n".join(canvas()) + "\n" + ALONE
    (root / "content/general/maker/edit_canvas.yaml").write_text(text)


if __name__ == "__main__":
    main()
