#!/usr/bin/env python3
"""Draws the three pieces of furniture that the social pages give: a toy, a kitchen machine and a shelf.

They are in the catalogue's house style, from its shapes and palettes, each with a little gold crown to tell it for a
prize. Writes rewards.svg and rewards.yaml in content/general/furniture; run it again after changing a drawing.
"""
import os

from draw_pieces import C, DENSITY, E, INK, L, OUT, P, PAL, R, WOOD, heart, shadow, shell, star

# The ids of these pieces: saves hold them, so they never change.
IDS = {"share1_wanju": 130950, "share1_chufangdianqi": 130951, "share1_zhiwujia": 130952}
GOLD = PAL["sun"]


def crown(x, y, s=1.0):
    """The prize's mark: a small crown with a pearl."""
    w = 56 * s
    points = f"M{x - w / 2:g} {y:g}l{-4 * s:g} {-36 * s:g} {18 * s:g} {16 * s:g} {14 * s:g} {-26 * s:g} {14 * s:g} {26 * s:g} " \
             f"{18 * s:g} {-16 * s:g} {-4 * s:g} {36 * s:g}z"
    return P(points, GOLD[1], f' stroke="{GOLD[2]}" stroke-width="{4 * s:g}" stroke-linejoin="round"') + C(x, y - 24 * s, 6 * s, "#FFFFFF")


def submarine():
    """A wind-up toy submarine on little wheels, with a porthole and a periscope."""
    c = PAL
    g = [shadow(220),
         C(-60, -18, 18, INK, ' opacity=".85"'), C(60, -18, 18, INK, ' opacity=".85"'),
         E(0, -90, 120, 66, c["coral"][1]), E(-20, -112, 80, 26, c["coral"][0], ' opacity=".7"'),
         P("M110 -90l44-40v80z", c["coral"][2]),
         R(-30, -186, 80, 40, 18, c["coral"][2]), L("M30 -186v-40h26", c["sea"][2], 12),
         C(-10, -90, 34, "#FFFFFF"), C(-10, -90, 24, c["sea"][1]), C(-18, -98, 8, "#FFFFFF"),
         C(56, -86, 14, c["sun"][1]), C(-70, -76, 10, c["sun"][1]),
         star(70, -120, 0.7, c["sun"][0]), crown(10, -192, 0.8)]
    return "".join(g), 2.4, ""


def mixer():
    """A stand mixer on the counter: its round body, its bowl, and a whisk in a swirl of cream."""
    c = PAL
    l, b, s = c["lagoon"]
    g = [shadow(240),
         R(-120, -40, 240, 40, 18, s),
         P("M-90 -40q-10-180 40-240h100q40 0 40 50v40h-80q-40 0-40 40v110z", b),
         R(-40, -300, 150, 90, 40, b), R(-30, -292, 90, 24, 12, l, ' opacity=".8"'),
         L("M70 -210v60", INK, 10),
         P("M20 -150h130l-16 110h-98z", "#FFFFFF", f' stroke="{s}" stroke-width="8" stroke-linejoin="round"'),
         P("M40 -150q20-40 45-10q25-30 45 10z", c["coral"][0]),
         C(-60, -110, 14, c["sun"][1]), C(-60, -70, 14, c["coral"][1]),
         heart(84, -90, 0.9, c["coral"][1]), crown(30, -306, 0.9)]
    return "".join(g), 2.4, ""


def shell_shelf():
    """A tall shelf shaped like a scallop shell, with three arched shelves of shells, a starfish and books."""
    c = PAL
    l, b, s = c["lilac"]
    w, h = 260, 380
    g = [shadow(w),
         P(f"M{-w / 2} 0v{-h + 130}q0-130 {w / 2}-130q{w / 2} 0 {w / 2} 130v{h - 130}z", s),
         P(f"M{-w / 2 + 16} -16v{-h + 150}q0-114 {w / 2 - 16}-114q{w / 2 - 16} 0 {w / 2 - 16} 114v{h - 150}z", l)]
    for i in range(1, 4):
        g.append(L(f"M0 {-h + 40}L{(i - 2) * 70} {-h + 130}", b, 6, ' opacity=".6"'))
    shelves = [-250, -150, -40]
    for y in shelves:
        g.append(R(-w / 2 + 8, y, w - 16, 16, 8, b))
    g += [shell(-50, -262, 0.5, c["coral"][1]), star(40, -272, 1.0, c["sun"][1]),
          R(-80, -212, 22, 62, 6, c["sea"][1]), R(-54, -206, 18, 56, 6, c["coral"][1]), R(-32, -214, 24, 64, 6, c["sun"][1]),
          C(50, -176, 26, c["lagoon"][1]), C(42, -184, 8, "#FFFFFF"),
          shell(-40, -66, 0.45, c["sun"][1]), heart(50, -70, 1.0, c["coral"][1]),
          crown(0, -h - 2, 0.9)]
    tw = w / 100 - 0.3
    yaml = "".join(f"  /shelf{i}: {{extend: _shelf, points: [[{-tw / 2:.2f}, {-y / 100 - 0.02:.2f}], [{tw / 2:.2f}, {-y / 100 - 0.02:.2f}]]}}\n"
                   for i, y in enumerate(shelves))
    return "".join(g), w / 100, yaml


# name, drawing, base, board title, option
PIECES = [
    ("share1_wanju", submarine, "_catSmall", "decorate", "deco_toy"),
    ("share1_chufangdianqi", mixer, "_catStanding", "kitchen", "kitchen_electric"),
    ("share1_zhiwujia", shell_shelf, "_catStanding", "bedRoom", "bed_shelf"),
]


def main():
    groups, yaml = [], ["# The furniture that the social pages give. Made by tools/furniture/draw_rewards.py: edit that, not this.\n"]
    x, half, foot = 0, 260, 700
    for name, draw, base, title, option in PIECES:
        drawing, width, vessels = draw()
        x += half
        groups.append(f'  <g id="{name}" data-pivot="{x} {foot}"><g transform="translate({x} {foot})">{drawing}</g></g>')
        x += half
        lines = [f"{name}:", f"  extend: {base}", f"  id: {IDS[name]}", f"  $type: {name}", "  $art: rewards",
                 f"  $title: {title}", f"  $option: {option}", f"  $width: {width:.2f}", f"  sprite: rewards/{name}"]
        yaml.append("\n".join(lines) + "\n" + vessels)
    svg = (f'<svg viewBox="0 0 {x + 200} 1500" data-origin="0 0" data-density="{DENSITY}">\n'
           "  <!-- Made by tools/furniture/draw_rewards.py. Each piece stands on its pivot, the middle of its foot. -->\n"
           + "\n".join(groups) + "\n</svg>\n")
    with open(os.path.join(OUT, "rewards.svg"), "w") as f:
        f.write(svg)
    with open(os.path.join(OUT, "rewards.yaml"), "w") as f:
        f.write("\n".join(yaml))


if __name__ == "__main__":
    main()
