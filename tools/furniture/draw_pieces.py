#!/usr/bin/env python3
"""Draws the furniture catalogue: one SVG and one YAML a room kind, in content/general/furniture.

Every piece shares the house style: a base colour, one shade, one highlight, one small decoration and a soft shadow.
Each kind of piece is a function that draws it standing on its foot at (0, 0), y down, in pixels, with four variants
that differ in shape as well as in colour. Run it again after changing a drawing; it rewrites both kinds of file.
"""
import math
import os
import re

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "general", "furniture")
# The board's table takes the catalogue's ids from 130400, 100000 above the decoration's block. Where a piece new to the files takes its id: the next free one of this block, which is the present work's own.
NEW_IDS = 130600
# Goods are drawn at this share of the size that a standing piece of their kind has, so that a teapot, a cake or a teddy
# is as large as the cups and cakes of the town's cafés and kitchens: three stand on a coffee table, and one fits a hand.
GOODS_SCALE = 0.5
# The goods that are drawn larger than that. At half size the cups were a dab of colour beside a hand, and the windmill
# a thin pale stick in it: so large, a cup reads as a cup in a hand and still leaves room for a teapot and a cake on a
# coffee table, and the windmill's sails are seen at a glance.
GOODS_SIZES = {"home_canju03": 0.7, "home_wanju05": 0.7}
# The toys of the board that stay standing pieces on the floor: the rocking horse, which is ridden as furniture is; and
# the head model's stand, which holds its head as a piece of the room holds its shelves.
STANDING_TOYS = {"home_wanju02", "home_wanju06"}
# Pixels baked for each pixel drawn. The flat pictures stay crisp a little enlarged, and a room full of the catalogue's
# pieces then keeps to two atlas pages rather than three.
DENSITY = 0.75

INK = "#3B2F4F"
FLASH = ' opacity=".9"'
PAL = {
    "coral": ("#FFB3C1", "#FF9DAE", "#F2738A"),
    "lagoon": ("#BFE9E2", "#7FDCCF", "#52BFB2"),
    "lilac": ("#D6C7FA", "#B49BEE", "#9C80E0"),
    "sun": ("#FFF0BF", "#FFCB5C", "#EFA93C"),
    "sea": ("#8FE3F0", "#5AA9F0", "#2F93C6"),
    "sand": ("#FFEBDD", "#F3CF9E", "#C98F5A"),
}
WOOD = PAL["sand"]
ORDER = ["coral", "lagoon", "lilac", "sun", "sea", "sand"]


def pal(v, shift=0):
    return PAL[ORDER[(v + shift) % len(ORDER)]]


# Shapes ---------------------------------------------------------------------------------------------------------------


def R(x, y, w, h, r, fill, extra=""):
    r = min(r, w / 2, h / 2)
    return f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="{r:g}" fill="{fill}"{extra}/>'


def C(x, y, r, fill, extra=""):
    return f'<circle cx="{x:g}" cy="{y:g}" r="{r:g}" fill="{fill}"{extra}/>'


def E(x, y, rx, ry, fill, extra=""):
    return f'<ellipse cx="{x:g}" cy="{y:g}" rx="{rx:g}" ry="{ry:g}" fill="{fill}"{extra}/>'


def P(d, fill, extra=""):
    # A rim of its own colour, with round joins, so that no corner is sharp.
    rim = f' stroke="{fill}" stroke-width="8" stroke-linejoin="round"' if fill.startswith("#") and "stroke" not in extra else ""
    return f'<path d="{d}" fill="{fill}"{rim}{extra}/>'


def L(d, color, width, extra=""):
    return f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{width:g}" stroke-linecap="round" stroke-linejoin="round"{extra}/>'


def shadow(w, y=0):
    return E(0, y, w / 2, 14, INK, ' opacity=".12"')


def star(x, y, s, fill):
    return f'<use href="#star" fill="{fill}" stroke="{fill}" transform="translate({x:g} {y:g}) scale({s:g})"/>'


def shell(x, y, s, fill):
    return f'<use href="#shell" fill="{fill}" transform="translate({x:g} {y:g}) scale({s:g})"/>'


def heart(x, y, s, fill):
    return P(f"M{x} {y + 12 * s}q-3 0-7-4q-16-12-16-24q1-12 12-12q7 0 11 7q4-7 11-7q11 0 12 12q0 12-16 24q-4 4-7 4z",
             fill)


def deco(v, x, y, s, fill):
    """The small decoration of a variant: a heart, a star, a shell or a dot of light."""
    return [heart(x, y - 6 * s, s, fill), star(x, y, s * 0.9, fill), shell(x, y, s * 0.5, fill),
            C(x, y, 10 * s, fill)][v % 4]


def legs(xs, top, bottom, color, w=22):
    return "".join(R(x - w / 2, top, w, bottom - top, w / 2, color) for x in xs)


# Pieces: each returns (drawing, footprint width in units, YAML of its vessels and parts) -------------------------------


def sofa(v, two_seat=False):
    l, b, s = pal(v, 2)
    w = [400, 360, 440, 380][v]
    h = w / 2
    back = [f"M{-w/2+30} -130q0-{h-40} {h-40}-{h-40}h{w-2*h+20}q{h-40} 0 {h-40} {h-40}v60h-{w-60}z",
            f"M{-w/2+30} -120v-90q0-30 30-30h{w-120}q30 0 30 30v90z",
            f"M{-w/2+30} -120q0-130 {w/2-30}-130q{w/2-30} 0 {w/2-30} 130z",
            f"M{-w/2+30} -120v-70q0-50 50-50q30 0 {w/2-80} 30q{w/2-80}-30 {w/2-80}-30q50 0 50 50v70z"][v]
    g = [shadow(w + 20), legs([-w / 2 + 40, w / 2 - 40], -40, 0, WOOD[2], 26), P(back, b)]
    if v == 2:
        g.append(L(f"M0 -230V-130M-{w/4} -205L-{w/6} -130M{w/4} -205L{w/6} -130", l, 12))
    g += [R(-w / 2, -150, 80, 120, 38, s), R(w / 2 - 80, -150, 80, 120, 38, s),
          R(-w / 2 + 50, -110, w - 100, 80, 28, b), R(-w / 2 + 60, -104, (w - 130) / 2, 28, 14, l),
          R(5, -104, (w - 130) / 2, 28, 14, l), R(-w / 2 + 6, -146, 36, 18, 9, l), R(w / 2 - 42, -146, 36, 18, 9, l),
          deco(v, 0, -175, 1.1, l)]
    seat = -1.04
    if two_seat:
        yaml = (f"  /seat:\n    Chair_Shafa: {{interType: chair, maxCount: 2}}\n"
                f"    points: [[-0.8, 0], [0.8, 0]]\n    collider: [{w/100 - 0.4:g}, 2.6, 0, 0.1]\n"
                f"    pos: [0, {-seat:g}]\n    /charaPoint: {{pos: [-0.8, -0.8]}}\n    /charaPoint2: {{pos: [0.8, -0.8]}}\n")
    else:
        yaml = f"  /seat: {{extend: _sofa, pos: [0, {-seat:g}], $half: {w/500:.2f}}}\n"
    return "".join(g), w / 100, yaml


def armchair(v):
    l, b, s = pal(v, 4)
    w = [220, 200, 240, 190][v]
    g = [shadow(w + 10), legs([-w / 2 + 30, w / 2 - 30], -34, 0, WOOD[2], 20)]
    if v == 1:  # a round pouf
        g += [E(0, -80, w / 2, 60, s), E(0, -96, w / 2 - 8, 48, b), E(-20, -114, 40, 12, l), deco(v, 30, -84, 0.8, l)]
    elif v == 3:  # a bean bag
        g = [shadow(w + 10), P(f"M{-w/2} -20q-10-90 40-150q50-40 90 10q40 60 30 140q-80 30-160 0z", b),
             P(f"M{-w/2+10} -24q60 18 {w-30} 0", s, ""), E(-30, -120, 22, 12, l), deco(v, 20, -70, 0.8, l)]
    else:
        top = -220 if v == 0 else -200
        g += [P(f"M{-w/2+20} -100v{top+120}q0-30 30-30h{w-100}q30 0 30 30v{-top-120}z", b),
              R(-w / 2, -140, 50, 110, 24, s), R(w / 2 - 50, -140, 50, 110, 24, s),
              R(-w / 2 + 30, -100, w - 60, 70, 24, b), R(-w / 2 + 40, -94, w - 80, 22, 11, l),
              deco(v, 0, top + 40, 0.9, l)]
    return "".join(g), w / 100, "  /seat: {extend: _chair, pos: [0, 1.0], collider: [1.7, 2.4, 0, 0.1]}\n"


def chair(v):
    l, b, s = pal(v, 1)
    g = [shadow(130)]
    if v == 0:  # a round-backed wooden chair
        g += [legs([-44, 44], -110, 0, WOOD[2]), R(-50, -250, 22, 150, 11, WOOD[2]), E(-38, -250, 40, 44, b),
              E(-38, -254, 24, 26, l), R(-60, -124, 124, 30, 15, b), R(-52, -120, 70, 10, 5, l)]
    elif v == 1:  # a shell-backed chair
        g += [legs([-40, 40], -110, 0, s), P("M-64 -120q-10-150 64-150q74 0 64 150z", b),
              L("M0 -240V-130M-32 -226L-18 -130M32 -226L18 -130", l, 10), R(-66, -128, 132, 30, 15, s)]
    elif v == 2:  # a tall stool
        g += [legs([-36, 36], -150, 0, WOOD[2], 18), R(-36, -70, 72, 14, 7, WOOD[2]), E(0, -156, 60, 20, s),
              E(0, -164, 56, 16, b), E(-16, -168, 22, 6, l)]
    else:  # a ladder-back chair
        g += [legs([-44, 44], -110, 0, s), R(-54, -270, 18, 170, 9, s), R(36, -270, 18, 170, 9, s),
              R(-48, -262, 96, 20, 10, b), R(-48, -212, 96, 20, 10, b), R(-60, -126, 120, 30, 15, b),
              R(-52, -122, 60, 10, 5, l), deco(v, 0, -232, 0.5, l)]
    seat = 1.5 if v == 2 else 1.15
    return "".join(g), 1.2, f"  /seat: {{extend: _chair, pos: [0, {seat:g}], collider: [1.2, 1.6, 0, 0.1]}}\n"


def table(v, low=False):
    l, b, s = (WOOD if v % 2 == 0 else pal(v, 3))
    w = [300, 340, 260, 380][v] if not low else [260, 220, 300, 240][v]
    top = 150 if not low else 90
    g = [shadow(w)]
    if v == 2:  # a round table on one foot
        g += [E(0, -10, 70, 14, s), R(-14, -top, 28, top, 14, s), E(0, -top, w / 2, 26, s), E(0, -top - 8, w / 2, 22, b),
              E(-w / 6, -top - 14, w / 6, 6, l)]
    else:
        g += [legs([-w / 2 + 30, w / 2 - 30], -top, 0, s, 26), R(-w / 2, -top - 20, w, 40, 18, b),
              R(-w / 2, -top + 2, w, 16, 8, s), R(-w / 2 + 20, -top - 14, w / 3, 10, 5, l)]
        if v == 3:
            g.append(P(f"M{-w/2+20} {-top+18}h{w-40}l-20 40h-{w-80}z", PAL['coral'][1]))
    g.append(deco(v, w / 4, -top + (14 if v == 2 else 8), 0.45, l))
    tw = w / 100 - 0.2
    yaml = (f"  /top: {{extend: _surface, points: [[{-tw/2:.2f}, {top/100 + 0.2:.2f}], [{tw/2:.2f}, {top/100 + 0.2:.2f}]], "
            f"collider: [{w/100:.2f}, 0.6, 0, {top/100:.2f}]}}\n")
    return "".join(g), w / 100, yaml


def bed(v):
    l, b, s = pal(v, 0)
    w = [440, 420, 460, 400][v]
    hb = [-300, -260, -320, -280][v]
    g = [shadow(w + 20), R(-w / 2, hb, 50, -hb, 25, WOOD[2]), R(w / 2 - 40, -170, 40, 170, 20, WOOD[2])]
    if v == 1:
        g.append(P(f"M{-w/2-10} {hb+40}q35-60 70 0v{-hb-60}h-70z", b))
    elif v == 2:
        g.append(P(f"M{-w/2-20} {hb+60}q45-90 90 0v{-hb-80}h-90z", WOOD[1]))
        g.append(star(-w / 2 + 25, hb + 40, 0.9, PAL['sun'][1]))
    g += [C(-w / 2 + 25, hb + 30, 20, l), R(-w / 2 + 10, -130, w - 20, 80, 24, WOOD[1]),
          R(-w / 2 + 10, -62, w - 20, 24, 12, WOOD[2]), R(-w / 2 + 30, -176, 120, 56, 26, "#fff"),
          R(-w / 2 + 36, -172, 106, 18, 9, PAL['sand'][0]),
          P(f"M{-w/2+150} -150q0-26 26-26h{w-210}q28 0 28 28v60h-{w-156}z", b),
          R(-w / 2 + 150, -110, w - 156, 18, 9, s)]
    g += [deco(v, -w / 2 + 220 + 70 * i, -146, 0.45, l) for i in range(3)]
    yaml = (f"  /mattress: {{RoomBedVessel: {{}}, collider: [{w/100 - 0.8:.2f}, 0.8, 0.3, 1.2], /feet: {{angle: 90}}}}\n")
    return "".join(g), w / 100, yaml


def crib(v):
    l, b, s = pal(v, 3)
    w = [300, 280, 320, 290][v]
    g = [shadow(w), R(-w / 2, -220, 24, 220, 12, s), R(w / 2 - 24, -220, 24, 220, 12, s),
         R(-w / 2, -70, w, 30, 15, s), R(-w / 2 + 10, -110, w - 20, 50, 22, "#fff"),
         P(f"M{-w/2+60} -100q0-22 22-22h{w-100}q18 0 18 22v30h-{w-60}z", b)]
    # The rails and the top bar stand in front of whoever lies in it.
    g += [f'<g id="cribRails{v}">'] + [R(x - 7, -200, 14, 110, 7, l) for x in range(int(-w / 2 + 45), int(w / 2 - 30), 34)]
    g += [R(-w / 2, -214, w, 22, 11, b), "</g>"]
    if v == 1:  # a mobile of stars above it
        g += [L(f"M0 -214V-300M-60 -300H60", WOOD[2], 6), star(-60, -270, 0.6, PAL['sun'][1]),
              star(60, -270, 0.6, PAL['coral'][1]), shell(0, -280, 0.5, PAL['lagoon'][1])]
    elif v == 2:  # rockers
        g[0:0] = [P(f"M{-w/2-20} -8q{w/2+20} 30 {w+40} 0", "none", f' stroke="{s}" stroke-width="16" stroke-linecap="round"')]
    g.append(deco(v, 0, -228, 0.6, l))
    # A baby lies at `baby`, and anyone bigger who is put in at `small` or `big`.
    yaml = (f"  /inside: {{pos: [0, 1.6], SpriteMask: {{size: [{w/100:.2f}, 3.2]}}}}\n  /rails: {{sprite: cribRails{v}, order: 2000}}\n"
            f"  /mattress:\n    TevHo_Bed: {{big: big, small: small, baby: baby}}\n"
            f"    collider: [{w/100 - 0.6:.2f}, 0.8, 0, 1.0]\n    /pillow: {{angle: 90}}\n"
            f"    /big: {{pos: [0.9, 0.95]}}\n    /small: {{pos: [0.7, 0.95]}}\n    /baby: {{pos: [0.3, 0.9]}}\n")
    return "".join(g), w / 100, yaml


def wardrobe(v):
    l, b, s = pal(v, 2)
    w = [260, 220, 300, 240][v]
    h = [440, 400, 420, 460][v]
    g = [shadow(w), legs([-w / 2 + 24, w / 2 - 24], -40, 0, s, 24)]
    if v == 2:
        g.append(P(f"M{-w/2} -30v-{h-140}q0-110 {w/2}-110q{w/2} 0 {w/2} 110v{h-140}z", b))
    else:
        g.append(R(-w / 2, -h, w, h - 30, 30, b))
    g += [R(-w / 2 + 18, -h + 40, w / 2 - 24, h - 100, 18, l), R(6, -h + 40, w / 2 - 24, h - 100, 18, l),
          C(-14, -h / 2, 10, s), C(14, -h / 2, 10, s), R(-w / 2 + 8, -50, w - 16, 16, 8, s),
          deco(v, -w / 4 + 6, -h + 90, 0.7, b), deco(v, w / 4 - 6, -h + 90, 0.7, b)]
    return "".join(g), w / 100, ""


def cabinet(v):
    l, b, s = pal(v, 5)
    w = [150, 170, 140, 180][v]
    h = [140, 120, 160, 130][v]
    g = [shadow(w), legs([-w / 2 + 16, w / 2 - 16], -30, 0, s, 16), R(-w / 2, -h, w, h - 20, 20, b),
         R(-w / 2 + 12, -h + 12, w - 24, (h - 50) / 2, 12, l), R(-w / 2 + 12, -h / 2 - 6, w - 24, (h - 50) / 2, 12, l),
         C(0, -h + 12 + (h - 50) / 4, 8, s), C(0, -h / 2 - 6 + (h - 50) / 4, 8, s), R(-w / 2 - 6, -h - 8, w + 12, 18, 9, s)]
    g.append(deco(v, w / 2 - 30, -h + 30, 0.4, s))
    tw = w / 100 - 0.1
    return "".join(g), w / 100, (f"  /top: {{extend: _surface, points: [[{-tw/2:.2f}, {h/100 + 0.08:.2f}], "
                                  f"[{tw/2:.2f}, {h/100 + 0.08:.2f}]], collider: [{w/100:.2f}, 0.5, 0, {h/100:.2f}]}}\n")


def bookshelf(v):
    l, b, s = pal(v, 1) if v % 2 else WOOD
    w = [240, 200, 280, 160][v]
    h = [360, 300, 240, 400][v]
    rows = [3, 2, 2, 4][v]
    g = [shadow(w), R(-w / 2, -h, w, h, 20, s), R(-w / 2 + 14, -h + 14, w - 28, h - 28, 12, l)]
    step = (h - 28) / rows
    colors = [PAL[c][1] for c in ORDER]
    for r in range(rows):
        y = -h + 14 + step * (r + 1)
        g.append(R(-w / 2 + 8, y - 12, w - 16, 16, 8, b))
        x = -w / 2 + 24
        i = r + v
        while x < w / 2 - 50 and r < rows - 1:
            bw = 18 + (i * 7) % 14
            bh = step * (0.5 + ((i * 13) % 5) / 20)
            g.append(R(x, y - 12 - bh, bw, bh, 5, colors[i % 6]))
            x += bw + 4
            i += 1
    tw = w / 100 - 0.3
    yaml = (f"  /shelf: {{extend: _shelf, points: [[{-tw/2:.2f}, {h/100 - 0.02:.2f}], [{tw/2:.2f}, {h/100 - 0.02:.2f}]], "
            f"collider: [{w/100:.2f}, 0.6, 0, {h/100 - 0.1:.2f}]}}\n")
    return "".join(g), w / 100, yaml


def wall_shelf(v=0):
    """A shelf hung on the wall, with a scalloped edge, for small things."""
    l, b, s = WOOD
    w = 220
    g = [P("M-80 4v40q0 20 20 20h6v-60zM80 4v40q0 20-20 20h-6v-60z", s), R(-w / 2, -12, w, 24, 12, b),
         R(-w / 2 + 10, -8, w / 2, 8, 4, l)]
    g += [C(-w / 2 + 14 + i * 24, 16, 10, PAL['coral'][0]) for i in range(9)]
    yaml = (f"  /shelf: {{extend: _shelf, points: [[-0.95, 0.12], [0.95, 0.12]], collider: [2.2, 0.6, 0, 0.2]}}\n")
    return "".join(g), 0, yaml


def rug(v):
    l, b, s = pal(v, 0)
    w = [440, 380, 500, 340][v]
    if v == 1:
        g = [R(-w / 2, -70, w, 64, 30, s), R(-w / 2 + 10, -66, w - 20, 52, 26, b)]
        g += [R(-w / 2 + 30 + i * 60, -54, 30, 28, 14, l) for i in range(int((w - 60) / 60))]
    elif v == 3:  # a starfish rug
        g = [P("M0 -90l40 30 90 0-60 30 30 30-100-10-100 10 30-30-60-30 90 0z", s),
             P("M0 -80l34 26 76 0-50 24 24 24-84-8-84 8 24-24-50-24 76 0z", b), E(0, -50, 16, 8, l)]
    else:
        g = [E(0, -36, w / 2, 36, s), E(0, -40, w / 2 - 16, 28, b),
             E(0, -41, w / 2 - 80, 16, "none", f' stroke="{l}" stroke-width="8" stroke-dasharray="{"14 10" if v == 2 else "0"}"'),
             E(0, -41, w / 8, 5, l)]
    return "".join(g), w / 100, ""


def wall_clock(v):
    l, b, s = pal(v, 3)
    r = [70, 60, 80, 66][v]
    g = []
    if v == 1:  # a fish clock: a forked tail with its rays, and a fin, so that it reads as a fish
        g += [P(f"M{r - 10} 0l60-46q-16 46 0 92z", s), P("M-26-54q22-36 52-8z", s),
              f'<path d="M{r + 4}-6l30-22M{r + 4} 6l30 22" fill="none" stroke="{l}" stroke-width="5" stroke-linecap="round"/>',
              C(0, 0, r, b)]
    elif v == 2:  # a shell clock
        g += [P(f"M0 {r+20}L-{r+20} 0q0-{r+20} {r+20}-{r+20}q{r+20} 0 {r+20} {r+20}z", s)]
    else:
        g += [C(0, 0, r + 12, s)]
        if v == 3:
            g += [P(f"M-{r} -{r-10}l-30-30 40 10zM{r} -{r-10}l30-30-40 10z", s)]
    g += [C(0, 0, r, b) if v != 1 else "", C(0, 0, r - 14, "#fff")]
    g += [C(math.sin(a * math.pi / 6) * (r - 24), -math.cos(a * math.pi / 6) * (r - 24), 5, l) for a in range(12)]
    g += [L(f"M0 0V{-(r-30)}M0 0L{r*0.35:.0f} {r*0.1:.0f}", INK, 8), C(0, 0, 7, s)]
    if v == 1:  # the fish's eye, on its face above the dial
        g += [C(-37, -37, 8, "#fff"), C(-39, -37, 4.5, INK)]
    return "".join(g), 0, ""


def tall_clock(v):
    l, b, s = pal(v, 5)
    g = [shadow(140), R(-60, -400, 120, 400, 30, s), R(-50, -390, 100, 380, 24, b), C(0, -320, 44, "#fff"),
         L("M0 -320V-350M0 -320L18 -314", INK, 6), R(-24, -250, 48, 170, 20, l),
         L("M0 -250V-130", s, 6), C(0, -120, 22, PAL['sun'][1]), deco(v, 0, -40, 0.5, l)]
    return "".join(g), 1.3, ""


def lamp(v):
    l, b, s = pal(v, 3)
    g = [shadow(110), E(0, -10, 50, 14, s)]
    h = [360, 320, 380, 300][v]
    g.append(R(-9, -h, 18, h, 9, s))
    if v == 0:
        g += [P(f"M-70 {-h+40}l26-100h88l26 100z", b), L(f"M-50 {-h+20}h100", l, 10)]
    elif v == 1:
        g += [P(f"M-74 {-h+30}a74 74 0 0 1 148 0z", b), E(0, -h + 30, 74, 12, s), C(0, -h - 40, 12, l)]
    elif v == 2:  # a curved reading lamp
        g = [shadow(110), E(0, -10, 50, 14, s), L(f"M0 -10V-300q0-60 70-60", s, 18),
             P("M40 -370q30-40 80 0l-10 40h-60z", b), E(80, -334, 30, 8, l)]
    else:  # a jellyfish lamp
        g += [P(f"M-70 {-h+10}q0-90 70-90q70 0 70 90z", b), L(f"M-44 {-h+10}q-8 30 0 60M0 {-h+10}q8 30 0 60M44 {-h+10}q-8 30 0 60", s, 8)]
    g.append(deco(v, 0, -h - (50 if v != 2 else -20) + (40 if v == 3 else 0), 0.5, l))
    return "".join(g), 1.0, ""


def ceiling_lamp(v):
    l, b, s = pal(v, 0)
    drop = [200, 160, 240, 180][v]
    g = [L(f"M0 0V{drop}", s, 8)]
    if v == 0:
        g += [P(f"M-80 {drop+70}q0-70 80-70q80 0 80 70z", b), E(0, drop + 70, 80, 12, s), C(0, drop + 84, 14, PAL['sun'][0])]
    elif v == 1:  # a jellyfish
        g += [P(f"M-70 {drop+60}q0-80 70-80q70 0 70 80z", b)]
        g += [L(f"M{x} {drop+60}q-14 40 0 80q14 40 0 70", s, 10) for x in (-44, -14, 16, 46)]
    elif v == 2:  # a bunch of bubbles
        g += [C(0, drop + 40, 44, b), C(-50, drop + 10, 30, s), C(50, drop + 14, 34, l), C(-14, drop + 26, 12, "#fff")]
    else:  # a shell pendant
        g += [P(f"M0 {drop+90}L-80 {drop+20}q0-40 40-40q20-30 40-10q20-20 40 10q40 0 40 40z", b),
              L(f"M0 {drop+86}L-40 {drop+6}M0 {drop+86}V{drop-4}M0 {drop+86}L40 {drop+6}", l, 8)]
    g.append(deco(v, 0, drop + 36, 0.5, l))
    return "".join(g), 0, f"  /DownPoint: {{pos: [0, {-(drop + 80) / 100:.2f}]}}\n"


def swing(v=0):
    """A swing hung from the ceiling, its seat just above the floor."""
    l, b, s = PAL['lagoon']
    drop = 700
    g = [L(f"M-90 0V{drop}M90 0V{drop}", WOOD[2], 10), C(-90, 6, 12, WOOD[2]), C(90, 6, 12, WOOD[2]),
         R(-130, drop - 10, 260, 40, 20, b), R(-120, drop - 30, 240, 30, 15, l), R(-110, drop + 20, 220, 14, 7, s),
         star(0, drop - 16, 0.6, PAL['sun'][1])]
    return "".join(g), 0, (f"  Furniture_CeilingGround: {{heightOffsed: 1}}\n  /DownPoint: {{pos: [0, {-(drop + 40) / 100:.2f}]}}\n")


def fridge(v):
    l, b, s = pal(v, 1)
    w, h = [[200, 420], [220, 360], [260, 400], [180, 300]][v]
    g = [shadow(w), legs([-w / 2 + 24, w / 2 - 24], -30, 0, s, 24)]
    if v == 3:  # an oven with a hob on top
        g += [R(-w / 2, -h, w, h - 20, 24, b), R(-w / 2 + 20, -h + 90, w - 40, h - 150, 20, l),
              R(-w / 2 + 40, -h + 120, w - 80, h - 220, 14, INK, ' opacity=".25"'), R(-w / 2, -h - 10, w, 24, 12, s),
              C(-40, -h + 40, 12, s), C(0, -h + 40, 12, s), C(40, -h + 40, 12, s)]
    else:
        split = -h * (0.62 if v != 1 else 0.5)
        g += [R(-w / 2, -h, w, h - 20, 34, b), R(-w / 2 + 10, split - 6, w - 20, 12, 6, s),
              R(w / 2 - 44, -h + 40, 16, 70, 8, "#fff"), R(w / 2 - 44, split + 26, 16, 70, 8, "#fff"),
              R(-w / 2 + 20, -h + 20, 30, 60, 15, l, ' opacity=".8"')]
        if v == 2:  # an ice cream maker on the side
            g += [R(-w / 2 + 30, split + 40, 80, 80, 20, l), C(-w / 2 + 70, split + 80, 22, PAL['coral'][1])]
    g.append(deco(v, -w / 6, -h * 0.8, 0.9, l if v == 3 else PAL['sun'][1]))
    return "".join(g), w / 100, ""


def hob(v):
    l, b, s = pal(v, 2)
    w = [320, 280, 360, 300][v]
    h = 170
    g = [shadow(w), R(-w / 2, -h, w, h, 22, b), R(-w / 2 - 10, -h - 14, w + 20, 26, 13, s),
         R(-w / 2 + 20, -h + 48, w / 2 - 10, h - 66, 16, l), R(-w / 2 + 40, -h + 70, w / 2 - 50, h - 120, 12, INK, ' opacity=".25"'),
         R(-w / 2 + 44, -h + 58, w / 2 - 58, 8, 4, s), R(w / 4 - 30, -h + 48, w / 4 + 10, h - 66, 16, l), C(w / 4 - 5, -h / 2 + 20, 9, s)]
    g += [C(-w / 2 + 40 + i * 34, -h + 26, 10, s) for i in range(3)]
    if v == 1:  # a kettle on its flame
        x = -w / 4  # a pot of soup on the fire, with its lid and two handles
        g += [R(x - 70, -h - 24, 24, 16, 8, PAL['sea'][2]), R(x + 46, -h - 24, 24, 16, 8, PAL['sea'][2]),
              R(x - 52, -h - 70, 104, 60, 18, PAL['sea'][1]), R(x - 58, -h - 80, 116, 18, 9, PAL['sea'][2]),
              C(x, -h - 88, 10, PAL['sea'][2]), R(x - 40, -h - 58, 30, 10, 5, PAL['sea'][0])]
    else:
        g += [E(-w / 4, -h - 16, 50, 8, INK, ' opacity=".35"'), E(w / 4, -h - 16, 50, 8, INK, ' opacity=".35"')]
    g.append(deco(v, 0, -h + 90, 0.5, s))
    tw = w / 100 - 0.3
    return "".join(g), w / 100, (f"  /top: {{extend: _surface, points: [[{-tw/2:.2f}, {h/100 + 0.12:.2f}], [{tw/2:.2f}, "
                                  f"{h/100 + 0.12:.2f}]], collider: [{w/100:.2f}, 0.5, 0, {h/100:.2f}]}}\n")


def grill(v=0):
    g = [shadow(240), legs([-70, 70], -120, 0, INK, 16), E(0, -120, 120, 30, PAL['coral'][2]),
         P("M-120 -130q0 70 120 70q120 0 120-70z", PAL['coral'][1]), R(-120, -150, 240, 20, 10, "#9A8FA8"),
         L("M-100 -150h200M-90 -140h180", "#D8D2E0", 6), C(70, -80, 14, PAL['sun'][1])]
    g += ['<g id="grillFire">', P("M-60 -128q10-30 0-50q30 20 20 50zM0 -128q14-40 0-64q36 26 24 64zM60 -128q10-30 0-50q30 20 20 50z",
                                      PAL['sun'][1]), "</g>"]
    return "".join(g), 2.4, ""


def fish_tank(v=0):
    g = [shadow(260), R(-120, -60, 240, 60, 16, WOOD[2]), R(-130, -250, 260, 200, 30, PAL['sea'][0], ' opacity=".9"'),
         R(-116, -230, 232, 160, 22, PAL['sea'][1], ' opacity=".5"'), P("M-116 -90q60-30 116 0q60 30 116 0v16h-232z", PAL['sand'][1]),
         L("M-80 -84q-14-40 0-80M80 -84q14-40 0-70", PAL['lagoon'][2], 10), C(40, -200, 10, "#fff", ' opacity=".7"'),
         C(60, -176, 6, "#fff", ' opacity=".7"'), R(-136, -260, 272, 22, 11, PAL['lagoon'][2])]
    return "".join(g), 2.6, ""


def tv(v):
    l, b, s = pal(v, 4)
    g = [shadow(220)]
    if v == 0:  # a television on a low stand
        g += [R(-110, -90, 220, 90, 18, WOOD[1]), R(-100, -80, 90, 60, 10, WOOD[0]), R(10, -80, 90, 60, 10, WOOD[0]),
              R(-130, -300, 260, 180, 26, s), R(-114, -286, 228, 150, 16, PAL['sea'][0]), L("M-20 -120v30M20 -120v30", s, 12),
              C(60, -230, 20, PAL['sun'][1]), P("M-80 -150q40-50 80 0q40-40 60 0z", PAL['lagoon'][1])]
    elif v == 1:  # a radio
        g += [R(-90, -150, 180, 140, 30, b), C(-34, -84, 40, s), C(-34, -84, 26, l), R(20, -120, 50, 16, 8, l),
              R(20, -90, 50, 16, 8, l), L("M50 -150l40-70", s, 8), C(90, -222, 8, s)]
    elif v == 2:  # a fan
        g += [E(0, -10, 60, 14, s), R(-10, -220, 20, 210, 10, s), C(0, -260, 84, l, ' opacity=".8"'),
              P("M0 -260q-10-70 40-70q10 50-40 70zM0 -260q70-10 70 40q-50 10-70-40zM0 -260q10 70-40 70q-10-50 40-70zM0 -260q-70 10-70-40q50-10 70 40z", b),
              C(0, -260, 16, s)]
    else:  # a computer on its desk
        g += [legs([-90, 90], -120, 0, WOOD[2]), R(-110, -140, 220, 30, 14, WOOD[1]), R(-70, -290, 140, 110, 18, s),
              R(-60, -280, 120, 90, 10, PAL['lagoon'][0]), R(-14, -180, 28, 40, 8, s), R(-50, -150, 100, 12, 6, l),
              heart(0, -240, 1, PAL['coral'][1])]
    return "".join(g), 2.0 if v in (0, 3) else 1.6, ""


def camera(v=0):
    """A camera on legs, its screen flipped out at its side."""
    g = [shadow(180), L("M0 -150L-70 0M0 -150L70 0M0 -150V0", WOOD[2], 14), R(-80, -250, 160, 110, 26, PAL['lilac'][1]),
         R(-64, -234, 20, 24, 8, PAL['lilac'][2]), R(-162, -268, 108, 84, 16, PAL['lilac'][2]),
         R(-153, -258, 96, 64, 8, INK, ' opacity=".55"'),
         R(-60, -272, 60, 30, 12, PAL['lilac'][2]), C(10, -196, 40, PAL['lilac'][2]), C(10, -196, 28, PAL['sea'][0]),
         C(22, -206, 8, "#fff"), C(56, -232, 10, PAL['sun'][1])]
    return "".join(g), 1.6, ""


def head_model(v=0):
    g = [shadow(140), E(0, -14, 60, 14, WOOD[2]), R(-10, -120, 20, 106, 10, WOOD[2]), E(0, -130, 70, 22, PAL['sand'][1]),
         E(0, -220, 64, 80, "#FFE3CF"), E(0, -236, 54, 60, "#FFEEDF"), C(-22, -226, 8, INK, ' opacity=".5"'),
         C(22, -226, 8, INK, ' opacity=".5"'), L("M-14 -196q14 10 28 0", INK, 5, ' opacity=".5"')]
    return "".join(g), 1.4, ""


def toilet(v):
    l, b, s = pal(v, 1) if v else ("#FFFFFF", "#F1EEF6", "#D8D2E0")
    g = [shadow(180), R(20, -260, 70, 150, 20, s), R(26, -254, 58, 20, 10, l)]
    g += [P("M-90 -120q0 60 50 70l-10 50h100l-10-50q50-10 50-70z", b), E(0, -124, 90, 18, s), E(0, -128, 84, 12, l)]
    g.append(deco(v, 56, -200, 0.5, b if v else PAL['sea'][1]))
    return "".join(g), 1.8, "  /seat: {extend: _chair, pos: [0, 1.3], collider: [1.6, 1.6, 0, 0.1]}\n"


def bath(v):
    l, b, s = pal(v, 4)
    w = [420, 360, 400, 200][v]
    g = [shadow(w)]
    if v == 3:  # a shower with a curtain
        g += [R(-100, -30, 200, 30, 15, s), L("M-90 -30V-400h150v40", "#D8D2E0", 12), C(60, -350, 22, "#D8D2E0"),
              P("M-100 -400h120q-20 120 0 200q-30 100 0 170h-120z", b, ' opacity=".9"'),
              L("M-70 -390v360M-30 -390v360", l, 8), deco(v, -50, -220, 0.7, l)]
        yaml = "  /seat: {extend: _chair, pos: [0, 0.9], collider: [1.8, 2.4, 0, 0.1]}\n"
    else:
        g += [legs([-w / 2 + 50, w / 2 - 50], -40, 10, PAL['sun'][2], 30),
              P(f"M{-w/2} -170h{w}q0 130-{w/2} 130q-{w/2} 0-{w/2}-130z", b), R(-w / 2 - 10, -186, w + 20, 30, 15, s),
              C(-w / 4, -200, 30, "#fff"), C(-w / 4 + 40, -214, 22, "#fff"), C(w / 4, -206, 26, "#fff"),
              deco(v, 0, -110, 0.8, l)]
        if v == 1:
            g += [L(f"M{w/2-30} -186v-140q0-40-40-40", "#D8D2E0", 14), E(w / 2 - 80, -366, 30, 14, "#D8D2E0")]
        yaml = f"  /seat: {{extend: _chair, pos: [0, 1.3], collider: [{w/100 - 0.8:.2f}, 1.8, 0, 0.1]}}\n"
    return "".join(g), w / 100, yaml


def sink(v):
    l, b, s = pal(v, 2)
    w = [200, 240, 180, 260][v]
    g = [shadow(w)]
    if v == 2:  # a basin on a pedestal
        g += [P("M-30 0l10-130h40l10 130z", b), P(f"M{-w/2} -170h{w}q0 60-{w/2} 60q-{w/2} 0-{w/2}-60z", b),
              R(-w / 2 - 6, -180, w + 12, 20, 10, s)]
    else:
        g += [R(-w / 2, -170, w, 170, 24, b), R(-w / 2 + 16, -130, w - 32, 100, 16, l), C(0, -80, 10, s),
              R(-w / 2 - 8, -186, w + 16, 24, 12, s)]
    g += [L("M0 -186v-40q0-20 30-20", "#D8D2E0", 14), C(-40, -196, 10, "#D8D2E0"), deco(v, w / 2 - 36, -200, 0.5, l)]
    tw = w / 100 - 0.4
    return "".join(g), w / 100, (f"  /top: {{extend: _surface, points: [[{-tw/2:.2f}, 1.96], [{tw/2:.2f}, 1.96]], "
                                  f"collider: [{w/100:.2f}, 0.5, 0, 1.8]}}\n")


def mirror(v):
    l, b, s = pal(v, 0)
    g = []
    if v == 0:
        g += [E(0, 0, 90, 120, s), E(0, 0, 74, 104, PAL['sea'][0]), P("M-40 -50l40-40M-30 0l70-70", "none", f' stroke="#fff" stroke-width="12" stroke-linecap="round"')]
    elif v == 1:  # a shell mirror
        g += [P("M0 130L-130 -10q0-120 130-120q130 0 130 120z", s), E(0, -10, 90, 90, PAL['sea'][0]),
              L("M-40 -40l30-30", "#fff", 12)]
    elif v == 2:
        g += [R(-90, -120, 180, 240, 40, s), R(-74, -104, 148, 208, 30, PAL['sea'][0]), L("M-40 -60l40-40M-40 -20l70-70", "#fff", 10)]
    else:  # a porthole mirror
        g += [C(0, 0, 110, PAL['sun'][2]), C(0, 0, 92, PAL['sea'][0])]
        g += [C(math.cos(a) * 100, math.sin(a) * 100, 7, PAL['sun'][0]) for a in [i * math.pi / 4 for i in range(8)]]
        g += [L("M-40 -30l40-40", "#fff", 12)]
    g.append(deco(v, 0, -110 if v != 1 else 110, 0.6, l))
    return "".join(g), 0, ""


def small_thing(kind, v):
    """Things that stand on a floor, a table or a shelf: drawn as large as a standing piece, and shrunk as goods."""
    l, b, s = pal(v, 0)
    c = PAL
    if kind == "teapot":
        g = [shadow(120), E(0, -60, 56, 52, c['coral'][1]), P("M50 -70q40-10 40-40", "none", f' stroke="{c["coral"][2]}" stroke-width="14" stroke-linecap="round"'),
             L("M-54 -80q-40 0-30 40", c['coral'][2], 12), R(-30, -120, 60, 14, 7, c['coral'][2]), C(0, -128, 12, c['coral'][2]),
             heart(0, -62, 0.8, c['coral'][0])]
    elif kind == "plates":
        g = [shadow(120)] + [E(0, -8 - 14 * i, 60, 10, [c['sea'][0], c['sun'][0], c['coral'][0], c['lagoon'][0]][i]) for i in range(4)]
        g += [E(0, -60, 60, 10, "#fff"), E(0, -60, 40, 6, c['sea'][0]), E(0, -92, 34, 22, c['sun'][1])]
    elif kind == "cups":  # a cup of cocoa and a cup of milk on one saucer, the small one in front, a handle either side
        g = [shadow(120), E(4, -8, 62, 10, "#fff"), R(-50, -74, 64, 66, 18, c['lilac'][1]), L("M-50 -60q-26 0-20 26", c['lilac'][2], 10),
             E(-18, -70, 26, 6, "#A0673C"), star(-32, -40, 0.5, c['lilac'][0]),
             R(2, -52, 46, 44, 14, c['lagoon'][1]), L("M48 -42q18 0 14 18", c['lagoon'][2], 8), E(25, -50, 19, 5, "#FFE3CF"),
             C(25, -26, 6, c['lagoon'][0])]
    elif kind == "fruitBowl":
        g = [shadow(140), C(-30, -64, 26, c['coral'][2]), C(20, -70, 28, c['sun'][1]), C(-4, -86, 22, c['lagoon'][2]),
             P("M-70 -56h140q-10 56-70 56q-60 0-70-56z", c['sea'][1]), E(0, -56, 70, 10, c['sea'][0])]
    elif kind == "cake":
        g = [shadow(140), E(0, -6, 70, 10, "#fff"), R(-56, -100, 112, 94, 20, c['sand'][1]), R(-56, -100, 112, 36, 18, c['coral'][0]),
             P("M-56 -70q14 20 28 0q14 20 28 0q14 20 28 0q14 20 28 0", "none", f' stroke="{c["coral"][0]}" stroke-width="10"'),
             R(-4, -140, 8, 40, 4, c['sea'][1]), P("M0 -160q10 10 0 20q-10-10 0-20z", c['sun'][1]), C(20, -100, 10, c['coral'][2])]
    elif kind == "breadBasket":
        g = [shadow(150), E(-20, -60, 50, 24, c['sand'][1], ' transform="rotate(-20 -20 -60)"'), E(26, -64, 44, 20, c['sun'][2], ' transform="rotate(25 26 -64)"'),
             P("M-76 -56h152l-16 56h-120z", c['sand'][2]), L("M-60 -40h120M-56 -22h112", c['sand'][1], 6)]
    elif kind == "pizza":
        g = [shadow(150), E(0, -10, 76, 14, c['sand'][2]), E(0, -16, 70, 12, c['sun'][1]), C(-30, -18, 8, c['coral'][2]),
             C(10, -14, 8, c['coral'][2]), C(34, -20, 7, c['coral'][2]), C(-6, -22, 6, c['lagoon'][2])]
    elif kind == "jellyPudding":
        g = [shadow(120), E(0, -6, 66, 10, "#fff"), P("M-50 -8l12-90h76l12 90z", c['lilac'][1]), E(0, -98, 38, 10, c['lilac'][0]),
             C(0, -114, 14, c['coral'][2]), L("M-30 -60h60", c['lilac'][0], 8)]
    elif kind == "soap":
        g = [shadow(110), R(-50, -50, 100, 46, 20, c['lagoon'][1]), R(-40, -46, 60, 14, 7, c['lagoon'][0]), C(30, -70, 14, "#fff"), C(-10, -80, 10, "#fff")]
    elif kind == "towels":
        g = [shadow(140)] + [R(-60, -34 - 30 * i, 120, 32, 14, [c['coral'][1], c['sea'][1], c['sun'][1]][i]) for i in range(3)]
        g += [L("M-40 -80h80", c['sun'][0], 6)]
    elif kind == "duck":
        g = [shadow(120), P("M-60 -40q0-40 50-40q10-50 50-40q30 10 20 50q30 10 0 40q-60 20-120-10z", c['sun'][1]), P("M64 -80l30 8-30 10z", c['coral'][2]),
             C(44, -92, 7, INK), L("M-40 -46q30 20 60 0", c['sun'][2], 8)]
    elif kind == "toothCup":
        g = [shadow(100), R(-34, -90, 68, 86, 20, c['sea'][1]), L("M-10 -90l-20-80M14 -90l16-70", c['coral'][1], 12),
             R(-44, -184, 30, 20, 8, "#fff"), R(16, -170, 30, 20, 8, "#fff"), star(0, -50, 0.6, c['sea'][0])]
    elif kind == "bin":
        g = [shadow(120), P("M-54 -120h108l-12 120h-84z", b), R(-62, -134, 124, 24, 12, s), R(-16, -150, 32, 20, 10, s), deco(v, 0, -60, 0.8, l)]
    elif kind == "mop":
        g = [shadow(120), P("M-60 0l10-80h100l10 80z", c['sea'][1]), E(0, -80, 50, 10, c['sea'][2]), L("M-10 -80l40-240", WOOD[2], 12),
             P("M-40 -80q10-30 30-24q20-10 30 24z", "#fff"), C(36, -40, 10, c['sea'][0])]
    elif kind == "broom":
        g = [shadow(120), L("M0 -100V-380", WOOD[2], 14), P("M-50 0l20-110h60l20 110z", c['sun'][1]), R(-34, -120, 68, 24, 10, c['coral'][2]),
             L("M-30 -10l10-80M0 -10v-80M30 -10l-10-80", c['sun'][2], 6)]
    elif kind == "washer":
        g = [shadow(200), R(-90, -220, 180, 210, 30, "#F4F1F8"), R(-90, -220, 180, 50, 24, l), C(0, -100, 60, s), C(0, -100, 46, PAL['sea'][0]),
             C(50, -196, 10, b), C(20, -196, 10, b), P("M-30 -90q30-30 60 0q-30 30-60 0z", "#fff", ' opacity=".6"')]
    else:
        raise ValueError(kind)
    return "".join(g), 1.0, ""


def plant(v):
    l, b, s = pal(v, 0)
    pot = [PAL['coral'], PAL['sea'], PAL['sun'], PAL['lilac']][v]
    g = [shadow(130), P("M-50 -90h100l-14 90h-72z", pot[1]), R(-58, -104, 116, 26, 12, pot[2])]
    green = PAL['lagoon']
    if v == 0:  # a sunflower
        sun = PAL['sun']
        g += [L("M0 -100V-260", green[2], 14), P("M0 -150q-70-10-80-60q60-10 80 60z", green[1]),
              P("M0 -190q70-10 80-60q-60-10-80 60z", green[1])]
        g += [E(math.cos(a) * 44, -300 + math.sin(a) * 44, 26, 14, sun[1], f' transform="rotate({math.degrees(a):.0f} {math.cos(a) * 44:.1f} {-300 + math.sin(a) * 44:.1f})"')
              for a in [i * math.pi / 5 for i in range(10)]]
        g += [C(0, -300, 34, WOOD[2]), C(-10, -310, 10, WOOD[1])]
    elif v == 1:  # a cactus
        g += [R(-24, -300, 48, 200, 24, green[1]), R(-70, -240, 30, 90, 15, green[1]), R(-70, -170, 60, 26, 13, green[1]),
              R(40, -260, 30, 80, 15, green[1]), R(10, -200, 60, 26, 13, green[1]), P("M-8 -300q8-30 16 0z", PAL['coral'][1]),
              L("M-8 -260v120", green[0], 6)]
    elif v == 2:  # a little palm
        g += [P("M-12 -100l4-190h16l4 190z", WOOD[2]), L("M-10 -140h20M-10 -190h20M-10 -240h20", WOOD[1], 6)]
        for i, (dx, dy) in enumerate([(-130, 40), (130, 40), (-90, -60), (90, -60), (0, -100)]):
            n = math.hypot(dx, dy)
            nx, ny = -dy / n * 34, dx / n * 34
            g.append(P(f"M0 -290Q{dx / 2 + nx:.0f} {-290 + dy / 2 + ny:.0f} {dx} {-290 + dy}"
                       f"Q{dx / 2 - nx:.0f} {-290 + dy / 2 - ny:.0f} 0 -290z", green[2 if i < 2 else 1]))
        g += [C(-14, -286, 14, WOOD[2]), C(14, -282, 14, WOOD[1])]
    else:  # a flowering bush
        g += [C(-40, -160, 50, green[2]), C(30, -170, 56, green[2]), C(0, -220, 54, green[1])]
        g += [C(x, y, 16, f) for x, y, f in [(-40, -180, PAL['coral'][1]), (20, -220, PAL['sun'][1]), (40, -150, PAL['coral'][1]), (-10, -150, PAL['lilac'][1])]]
    g.append(deco(v, 0, -56, 0.5, pot[0]))
    return "".join(g), 1.2, ""


def toy(kind, v):
    c = PAL
    if kind == "teddy":
        g = [shadow(150), C(-44, -190, 22, c['sand'][2]), C(44, -190, 22, c['sand'][2]), E(0, -70, 60, 66, c['sand'][2]),
             C(0, -160, 56, c['sand'][1]), E(0, -70, 36, 40, c['sand'][0]), E(0, -146, 22, 16, c['sand'][0]),
             C(-20, -170, 7, INK), C(20, -170, 7, INK), C(0, -152, 7, INK), P("M-22 -110l22 12 22-12v24l-22-12-22 12z", c['coral'][1])]
    elif kind == "rockingHorse":
        g = [shadow(240), P("M-120 -10q120 40 240 0", "none", f' stroke="{c["coral"][2]}" stroke-width="18" stroke-linecap="round"'),
             L("M-60 -20l20-80M60 -20l-20-80", c['coral'][2], 16), E(0, -120, 90, 40, c['sea'][1]), P("M60 -140l40-90q40 0 50 40l-40 20-20 40z", c['sea'][1]),
             C(110, -200, 7, INK), P("M70 -220q-30 0-40 40", "none", f' stroke="{c["sun"][1]}" stroke-width="16" stroke-linecap="round"'),
             P("M-90 -130q-40 0-50 40", "none", f' stroke="{c["sun"][1]}" stroke-width="16" stroke-linecap="round"'), R(-30, -166, 60, 20, 10, c['coral'][1])]
    elif kind == "blocks":
        g = [shadow(200), R(-90, -80, 80, 80, 12, c['coral'][1]), R(0, -80, 80, 80, 12, c['sea'][1]), R(-46, -160, 80, 80, 12, c['sun'][1]),
             star(-50, -40, 1, c['coral'][0]), C(40, -40, 18, c['sea'][0]), heart(-6, -124, 1, c['sun'][0])]
    elif kind == "ballBox":
        g = [shadow(200), C(-30, -130, 34, c['coral'][1]), C(30, -140, 30, c['sea'][1]), C(0, -170, 26, c['sun'][1]),
             R(-90, -110, 180, 110, 18, c['lilac'][1]), R(-90, -110, 180, 24, 12, c['lilac'][2]), star(0, -50, 1.2, c['lilac'][0])]
    elif kind == "windmill":  # only ever seen carried or held, with no floor under it: it leans, and its sails whirl
        sail = "M0 0l-70-40q20-30 70 40z"
        sails = "".join(f'<g transform="rotate({a})">{P(sail, colour)}</g>'
                        for a, colour in [(0, c['coral'][1]), (90, c['sun'][1]), (180, c['coral'][1]), (270, c['sun'][1])])
        g = [L("M0 0L40 -190", WOOD[2], 12),
             L("M40 -200m-84 0a84 84 0 0 1 62 -80M40 -200m84 0a84 84 0 0 1 -62 80", c['coral'][2], 10),
             f'<g transform="translate(40 -200) rotate(30)">{sails}</g>',
             C(40, -200, 14, c['sun'][2]), C(36, -204, 5, c['sun'][0])]
    else:
        raise ValueError(kind)
    return "".join(g), 1.4, ""


def pet(kind, v):
    c = PAL
    body = {"purpleDog": c['lilac'], "yellowDog": c['sun'], "yellowCat": c['sun'], "whiteCat": ("#FFFFFF", "#F4F1F8", "#D8D2E0"),
            "whiteRabbit": ("#FFFFFF", "#F4F1F8", "#D8D2E0")}[kind]
    g = [shadow(170), E(0, -60, 70, 50, body[1]), C(-50, -130, 52, body[1]), E(-50, -116, 26, 18, body[0]),
         C(-66, -140, 7, INK), C(-34, -140, 7, INK), C(-50, -124, 6, INK), R(20, -30, 24, 30, 12, body[2]), R(-50, -30, 24, 30, 12, body[2])]
    if "Dog" in kind:
        g += [E(-96, -130, 18, 36, body[2]), E(-4, -130, 18, 36, body[2]), L("M64 -80q30-20 20-50", body[2], 14)]
    elif "Cat" in kind:
        g += [P("M-96 -160l6-50 30 30zM-4 -160l-6-50-30 30z", body[1]), L("M64 -70q50-10 30-70", body[2], 14)]
    else:
        g += [R(-80, -260, 26, 90, 13, body[1]), R(-46, -264, 26, 96, 13, body[1]), C(70, -60, 20, "#fff")]
    g += [R(-90, -98, 80, 12, 6, c['coral'][1])]
    return "".join(g), 1.7, ""


def pet_house(v):
    l, b, s = pal(v, 1)
    w = [240, 200, 220, 260][v]
    g = [shadow(w)]
    if v == 1:  # a round cushion bed
        g += [E(0, -40, w / 2, 40, s), E(0, -50, w / 2 - 20, 26, b), E(0, -54, w / 2 - 50, 14, l), star(0, -90, 0.7, PAL['sun'][1])]
        yaml = f"  /seat: {{extend: _chair, pos: [0, 0.6], collider: [{w/100:.2f}, 1.2, 0, 0.1]}}\n"
    elif v == 3:  # a cat tree
        g += [R(-20, -300, 40, 300, 12, WOOD[2]), R(-w / 2, -30, w, 30, 15, b), R(-100, -190, 160, 26, 13, b), R(-40, -320, 140, 26, 13, b),
              C(60, -150, 16, PAL['sun'][1]), L("M60 -164v-30", WOOD[2], 4)]
        yaml = ""
    else:  # a kennel, or a little shell house
        roof = PAL['coral'][2] if v == 0 else s
        g += [R(-w / 2 + 10, -170, w - 20, 170, 20, b), P(f"M{-w/2-10} -160L0 -260L{w/2+10} -160z", roof),
              P(f"M-50 0v-60q0-50 50-50q50 0 50 50v60z", INK, ' opacity=".45"'), deco(v, 0, -190, 0.7, l)]
        yaml = ""
    return "".join(g), w / 100, yaml


def picture(v, kind):
    l, b, s = pal(v, 2)
    inner = {"fruit": [C(-20, 10, 30, PAL['coral'][1]), C(26, 16, 26, PAL['sun'][1]), P("M-20 -20q10-20 30-16", "none", f' stroke="{PAL["lagoon"][2]}" stroke-width="8"')],
             "flower": [C(0, 0, 22, PAL['sun'][1])] + [C(math.cos(a) * 34, math.sin(a) * 34, 20, PAL['coral'][1]) for a in [i * math.pi / 3 for i in range(6)]] + [C(0, 0, 16, PAL['sun'][1])],
             "whale": [P("M-70 20q0-60 70-60q60 0 70 40l30-30v60l-30-20q-20 30-70 30q-70 0-70-20z", PAL['sea'][1]), C(-30, -6, 7, INK), L("M-10 -50q0-20 10-20q10 0 10 20", PAL['sea'][0], 6)],
             "boat": [P("M-70 20h140l-30 36h-80z", PAL['coral'][1]), P("M0 10v-80l56 70z", "#fff"), L("M-90 60q30-12 60 0q30 12 60 0q30-12 60 0", PAL['sea'][1], 8)]}[kind]
    w, h = [[220, 180], [180, 220], [240, 160], [200, 200]][v]
    frame = [R(-w / 2, -h / 2, w, h, 22, s), R(-w / 2 + 16, -h / 2 + 16, w - 32, h - 32, 12, l)] if v != 3 else [C(0, 0, w / 2, s), C(0, 0, w / 2 - 16, l)]
    return "".join(frame + inner + [deco(v, w / 2 - 22, -h / 2 + 20, 0.4, b)]), 0, ""


def garden(kind, v):
    c = PAL
    if kind == "fountain":
        g = [shadow(260), E(0, -40, 130, 40, c['sea'][2]), E(0, -50, 116, 28, c['sea'][0]), R(-16, -170, 32, 130, 14, c['lagoon'][2]),
             E(0, -170, 60, 16, c['lagoon'][1]), P("M0 -180q-40-60-70 10M0 -180q40-60 70 10", "none", f' stroke="{c["sea"][0]}" stroke-width="10" stroke-linecap="round"')]
        w = 2.6
    elif kind == "mailbox":
        g = [shadow(130), R(-10, -160, 20, 160, 10, WOOD[2]), P("M-60 -150v-60q0-40 40-40h40q40 0 40 40v60z", c['coral'][1]),
             R(-60, -166, 120, 20, 10, c['coral'][2]), L("M40 -230v-60h40v30h-40", c['sun'][1], 10), heart(-10, -210, 1, c['coral'][0])]
        w = 1.3
    elif kind == "lantern":
        g = [shadow(120), R(-40, -30, 80, 30, 12, c['sand'][2]), R(-12, -200, 24, 180, 10, c['sand'][2]), R(-50, -290, 100, 100, 30, c['sun'][1]),
             R(-34, -276, 68, 72, 20, c['sun'][0]), P("M-60 -290l60-50 60 50z", c['sand'][2])]
        w = 1.2
    else:  # a signpost of shells
        g = [shadow(160), R(-12, -300, 24, 300, 10, WOOD[2]), P("M-20 -290h120l30 30-30 30h-120z", c['lagoon'][1]),
             P("M20 -200h-120l-30 30 30 30h120z", c['coral'][1]), shell(40, -260, 0.6, "#fff"), star(-50, -170, 0.7, "#fff")]
        w = 1.6
    return "".join(g), w, ""


def partition(v):
    l, b, s = pal(v, 3)
    w = [300, 360, 320, 260][v]
    h = [380, 340, 420, 400][v]
    g = [shadow(w)]
    if v == 0:  # a folding screen
        for i in range(3):
            x = -w / 2 + i * w / 3
            g += [R(x + 4, -h, w / 3 - 8, h - 10, 20, b if i % 2 == 0 else s), R(x + 20, -h + 20, w / 3 - 40, h - 60, 14, l), deco(i, x + w / 6, -h + 80, 0.6, b)]
    elif v == 1:  # a low wall of bookshelves
        g += [R(-w / 2, -h, w, h, 20, WOOD[2]), R(-w / 2 + 14, -h + 14, w - 28, h - 28, 12, WOOD[0])]
        for r in range(3):
            y = -h + 14 + (h - 28) * (r + 1) / 3
            g.append(R(-w / 2 + 8, y - 10, w - 16, 14, 7, WOOD[1]))
            g += [R(-w / 2 + 30 + i * 34, y - 70, 24, 60, 6, PAL[ORDER[(i + r) % 6]][1]) for i in range(int((w - 60) / 34)) if (i + r) % 3]
    elif v == 2:  # an arch of coral
        g += [P(f"M{-w/2} 0v-{h-w/2}a{w/2} {w/2} 0 0 1 {w} 0v{h-w/2}h-60v-{h-w/2}a{w/2-60} {w/2-60} 0 0 0 -{w-120} 0v{h-w/2}z", b),
              L(f"M{-w/2+30} -40v-{h-w/2-40}", l, 10), star(0, -h + 40, 0.9, PAL['sun'][1])]
    else:  # a bead curtain in a frame
        g += [R(-w / 2, -h, 30, h, 14, s), R(w / 2 - 30, -h, 30, h, 14, s), R(-w / 2, -h, w, 36, 18, s)]
        for i in range(6):
            x = -w / 2 + 50 + i * (w - 100) / 5
            g += [C(x, -h + 60 + k * 40, 12, PAL[ORDER[(i + k) % 6]][1]) for k in range(int((h - 100) / 40))]
    return "".join(g), w / 100, ""


def staircase(v=0):
    """A spiral staircase round a coral pole, as tall as the room: it rises through the ceiling to the floor above."""
    l, b, s = PAL['sand']
    h = 840
    g = [shadow(300), R(-20, -h, 40, h, 20, PAL['coral'][1]), R(-8, -h + 20, 10, h - 40, 5, PAL['coral'][0])]
    for i, y in enumerate(range(-70, -h + 40, -70)):
        side = -1 if i % 2 == 0 else 1
        end = side * 150
        # Each tread reaches out from the pole, a post at its end holding the rail that winds up with it.
        g += [L(f"M{end} {y - 6}V{y - 64}", PAL['lagoon'][2], 8), C(end, y - 68, 9, PAL['lagoon'][1]),
              R(min(0, end) - (10 if side > 0 else 0), y - 18, 160, 30, 15, b if i % 2 == 0 else l),
              R(min(0, end) + 6 - (10 if side > 0 else 0), y + 6, 148, 10, 5, s)]
    g += [R(-160, -h, 320, 36, 18, s), R(-150, -h + 4, 300, 16, 8, b), star(0, -h + 60, 0.6, PAL['sun'][1]),
          shell(0, -24, 0.5, PAL['coral'][0])]
    return "".join(g), 2.60, ""


def wall_hearth(v=0):
    """A hearth built against the kitchen wall: a tiled stove with a fire in it, a pot on top, and a hood above."""
    c, sand = PAL['coral'], PAL['sand']
    g = [shadow(300), R(-150, -200, 300, 200, 24, c[1]), R(-150, -200, 300, 26, 13, c[2]),
         P("M-70 0v-80a70 70 0 0 1 140 0v80z", INK, ' opacity=".75"'),
         P("M-36 -8q-18-44 8-80q0 34 18 36q8-26 28-44q18 54-10 88z", PAL['sun'][1]),
         P("M-12 -8q-6-26 8-44q4 20 14 26q0 12-6 18z", PAL['sun'][0])]
    g += [R(-130 + i * 66, -180, 50, 10, 5, c[0]) for i in range(4)]
    # The pot on the hob, and the hood that takes its steam up the wall.
    g += [R(-80, -270, 110, 70, 20, PAL['lagoon'][1]), R(-90, -280, 130, 18, 9, PAL['lagoon'][2]), C(-25, -290, 10, PAL['lagoon'][2]),
          L("M60 -230q10-20 0-40q-10-20 0-40", "#fff", 6, ' opacity=".7"'),
          P("M-130 -340h260l-50 -80h-160z", sand[1]), R(-40, -470, 80, 60, 12, sand[2]), R(-130, -348, 260, 16, 8, sand[2])]
    g.append(star(0, -380, 0.6, sand[0]))
    return "".join(g), 0, ""


def garland(v=0):
    """A garland of shells and pennants strung along the ceiling: it always hangs from the top of the room."""
    w = 600
    g = [L(f"M{-w / 2} 0q{w / 4} 90 {w / 2} 0q{w / 4} 90 {w / 2} 0", PAL['sand'][2], 8)]
    for i in range(9):
        t = i / 8
        x = -w / 2 + t * w
        u = (t * 2) % 1  # along its own scallop of the string, which sags half as far as its bend
        y = 180 * u * (1 - u)
        k = PAL[ORDER[i % 6]][1]
        g.append(P(f"M{x - 26:g} {y:g}h52l-26 60z", k) if i % 2 == 0 else shell(x, y + 14, 0.5, k))
    g += [C(-w / 2, 0, 12, PAL['sand'][2]), C(0, 0, 12, PAL['sand'][2]), C(w / 2, 0, 12, PAL['sand'][2])]
    return "".join(g), 0, "  /DownPoint: {pos: [0, -1.20]}\n"


def festival_tree(v=0):
    """The winter festival's tree: a sea fir of three tiers in a shell pot, hung with pearls and topped with a star."""
    green, pot = PAL['lagoon'], PAL['coral']
    g = [shadow(220), P("M-60 -70h120l-16 70h-88z", pot[1]), R(-70, -86, 140, 26, 12, pot[2]), R(-14, -120, 28, 50, 10, WOOD[2])]
    for i, (w, top) in enumerate([(300, -300), (240, -400), (170, -490)]):
        bottom = top + 190
        g += [P(f"M{-w / 2} {bottom}q{w / 2} 40 {w} 0l{-w / 2} {top - bottom}z", green[2 if i % 2 == 0 else 1]),
              L(f"M{-w / 2 + 40} {bottom - 12}q{w / 2 - 40} 30 {w - 80} 0", PAL['sun'][1], 8)]
    g += [C(x, y, 16, PAL[k][1]) for x, y, k in [(-90, -130, 'coral'), (70, -140, 'lilac'), (-20, -230, 'sea'),
                                                  (60, -260, 'coral'), (-60, -330, 'sun'), (30, -380, 'lilac')]]
    g += [C(x - 5, y - 5, 5, "#fff", ' opacity=".8"') for x, y in [(-90, -130), (70, -140), (-20, -230), (60, -260)]]
    g += [star(0, -510, 1.3, PAL['sun'][1]), star(0, -510, 0.6, PAL['sun'][0]), shell(0, -40, 0.4, pot[0])]
    return "".join(g), 2.2, ""


def festival_gifts(v=0):
    """Presents for the winter festival: two boxes tied with ribbon, and a small one on top."""
    g = [shadow(240)]
    for x, y, w, h, k in [(-110, -150, 130, 150, 'sea'), (10, -120, 110, 120, 'coral'), (-70, -230, 90, 80, 'sun')]:
        c = PAL[k]
        ribbon = PAL['lilac' if k != 'lilac' else 'sun'][1]
        g += [R(x, y, w, h, 14, c[1]), R(x + w - 22, y + 8, 14, h - 16, 7, c[2], ' opacity=".6"'),
              R(x + w / 2 - 9, y, 18, h, 4, ribbon), R(x, y + h / 2 - 9, w, 18, 4, ribbon)]
        g += [P(f"M{x + w / 2} {y}q-40-40-46 -8q10 20 46 8zM{x + w / 2} {y}q40-40 46 -8q-10 20-46 8z", ribbon)]
    g.append(star(64, -80, 0.5, "#fff"))
    return "".join(g), 2.4, ""


def window(v):
    l, b, s = pal(v, 4)
    sky = PAL['sea'][0]
    if v == 0:  # a porthole
        g = [C(0, 0, 140, PAL['sun'][2]), C(0, 0, 116, sky), P("M-116 40q60-30 116 0q60 30 116 0v20q-60 60-116 60t-116-60z", PAL['sand'][1])]
        g += [C(math.cos(a) * 128, math.sin(a) * 128, 8, PAL['sun'][0]) for a in [i * math.pi / 4 for i in range(8)]]
    elif v == 1:  # a square window with curtains
        g = [R(-150, -130, 300, 260, 24, s), R(-130, -110, 260, 220, 14, sky), L("M0 -110v220M-130 0h260", s, 12),
             P("M-150 -140h90q-30 140 0 280h-90z", PAL['coral'][1]), P("M150 -140h-90q30 140 0 280h90z", PAL['coral'][1])]
    elif v == 2:  # an arched window
        g = [P("M-140 130v-130a140 140 0 0 1 280 0v130z", s), P("M-120 110v-110a120 120 0 0 1 240 0v110z", sky),
             L("M0 -120v230M-120 20h240", s, 10), R(-160, 110, 320, 30, 15, s)]
    else:  # a shell-framed window
        g = [P("M0 150L-160 -10q0-150 160-150q160 0 160 150z", s), R(-110, -100, 220, 190, 30, sky),
             L("M0 140L-90 -100M0 140V-140M0 140L90 -100", l, 6, ' opacity=".5"')]
    g += [P("M-60 -30q20-30 50-4l10-8v24l-10-8q-30 26-50-4z", PAL['coral'][1]), C(50, -60, 10, "#fff", ' opacity=".8"'),
          C(70, -90, 6, "#fff", ' opacity=".8"')]
    return "".join(g), 0, ""


# The catalogue ---------------------------------------------------------------------------------------------------------

# (room kind file, option, title, base, [(FurnitureType, drawing, extra YAML), ...])
def catalogue():
    K, F, B, BA, D, RO = "kitchen", "furniture", "bedRoom", "bathRoom", "decorate", "roller"
    sm = lambda k, v=0: (lambda: small_thing(k, v))
    return [
        ("kitchen", "kitchen_tableware", K, "_goodsPiece", [
            ("home_canju01", sm("teapot")), ("home_canju02", sm("plates")), ("home_canju03", sm("cups")),
            ("home_canju04", sm("fruitBowl"))]),
        ("kitchen", "kitchen_electric", K, "_standingPiece", [
            (t, (lambda v: lambda: fridge(v))(v)) for v, t in enumerate(
                ["home_chufangdianqi1", "home_chufangdianqi2", "home_chufangdianqi3", "palace_chufangdianqi1"])]),
        ("kitchen", "kitchen_food", K, "_goodsPiece", [
            ("home_shiwu01", sm("cake")), ("home_shiwu02", sm("breadBasket")), ("home_shiwu03", sm("pizza")),
            ("home_shiwu04", sm("jellyPudding"))]),
        ("kitchen", "kitchen_chair", K, "_standingPiece", [
            (t, (lambda v: lambda: chair(v))(v)) for v, t in enumerate(["home_yizi2", "home_yizi3", "palace_yizi1", "haiyang_yizi1"])]),
        ("kitchen", "kitchen_hearth", K, "_standingPiece", [
            (t, (lambda v: lambda: hob(v))(v)) for v, t in enumerate(["home_zaotai1", "home_zaotai2", "home_zaotai3", "palace_zaotai1"])]
            + [("haiyang_zaotai1", grill, "grill")]),
        ("kitchen", "kitchen_table", K, "_standingPiece", [
            (t, (lambda v: lambda: table(v))(v)) for v, t in enumerate(["home_zhuozi2", "palace_zhuozi1", "haiyang_zhuozi1", "home_zhuozi5"])]),
        ("living", "furn_sofa", F, "_standingPiece", [
            ("home_shafa2", lambda: sofa(0, True)), ("palace_shafa1", lambda: sofa(1)), ("haiyang_shafa1", lambda: sofa(2)),
            ("home_shafa3", lambda: sofa(3))]),
        ("living", "furn_appliances", F, "_standingPiece", [
            (t, (lambda v: lambda: tv(v))(v)) for v, t in enumerate(["home_jiadian1", "home_jiadian2", "home_jiadian3", "home_jiadian4"])]
            + [("home_jiadian5", camera, "camera")]),
        ("living", "furn_teatable", F, "_standingPiece", [
            (t, (lambda v: lambda: table(v, True))(v)) for v, t in enumerate(["home_chaji1", "home_chaji2", "palace_chaji", "haiyang_chaji1"])]),
        ("living", "furn_light", F, "_standingPiece", [
            (t, (lambda v: lambda: lamp(v))(v)) for v, t in enumerate(["home_deng3", "home_deng4", "home_deng5", "home_deng6"])]),
        ("living", "furn_clock", F, "_wallPiece", [
            ("home_biao1", lambda: wall_clock(0)), ("palace_biao1", lambda: wall_clock(1)), ("haiyang_biao1", lambda: wall_clock(2)),
            ("haiyang_biao2", lambda: wall_clock(3))]),
        ("living", "furn_clock", F, "_standingPiece", [("home_biao2", lambda: tall_clock(0))]),
        ("bedroom", "bed_bed", B, "_standingPiece", [
            (t, (lambda v: lambda: bed(v))(v)) for v, t in enumerate(["home_chuang2", "palace_chuang1", "haiyang_chuang1", "home_chuang3"])]),
        ("bedroom", "bed_carpet", B, "_laidPiece", [
            (t, (lambda v: lambda: rug(v))(v)) for v, t in enumerate(["home_ditan2", "palace_ditan1", "haiyang_ditan1", "home_ditan3"])]),
        ("bedroom", "bed_wardrobe", B, "_standingPiece", [
            (t, (lambda v: lambda: wardrobe(v))(v)) for v, t in enumerate(["home_yichu2", "home_yichu3", "palace_yichu1", "haiyang_yichu1"])]),
        ("bedroom", "bed_cabinet", B, "_standingPiece", [
            (t, (lambda v: lambda: cabinet(v))(v)) for v, t in enumerate(["home_chuangtougui1", "home_chuangtougui2", "palace_chuangtougui1", "haiyang_chuangtougui1"])]),
        ("bedroom", "bed_sofa", B, "_standingPiece", [
            (t, (lambda v: lambda: armchair(v))(v)) for v, t in enumerate(["home_ruanyi", "palace_ruanyi1", "palace_ruanyi2", "haiyang_ruanyi"])]),
        ("bedroom", "bed_shelf", B, "_standingPiece", [
            (t, (lambda v: lambda: bookshelf(v))(v)) for v, t in enumerate(["home_zhiwujia1", "home_zhiwujia2", "home_zhiwujia3", "home_zhiwujia4"])]),
        ("bedroom", "bed_shelf", B, "_wallPiece", [("home_zhiwujia5", wall_shelf)]),
        ("bedroom", "bed_babyy", B, "_standingPiece", [
            (t, (lambda v: lambda: crib(v))(v)) for v, t in enumerate(["home_babyy1", "home_babyy2", "huaduo_babyy1", "ganen_babyy1"])]),
        ("bathroom", "bath_shower", BA, "_standingPiece", [
            (t, (lambda v: lambda: bath(v))(v)) for v, t in enumerate(["home_linyu1", "home_linyu2", "home_linyu3", "palace_linyu1"])]),
        ("bathroom", "bath_toilet", BA, "_standingPiece", [
            (t, (lambda v: lambda: toilet(v))(v)) for v, t in enumerate(["home_matong", "home_matong1", "palace_matong1", "haiyang_matong"])]),
        ("bathroom", "bath_wash", BA, "_standingPiece", [
            (t, (lambda v: lambda: sink(v))(v)) for v, t in enumerate(["home_xishouchi", "home_xishouchi1", "palace_xishouchi1", "haiyang_xishouchi"])]),
        ("bathroom", "bath_mirrow", BA, "_wallPiece", [
            (t, (lambda v: lambda: mirror(v))(v)) for v, t in enumerate(["home_jingzi1", "home_jingzi2", "haiyang_jingzi", "gift1_jingzi1"])]),
        ("bathroom", "bath_stuff", BA, "_goodsPiece", [
            ("home_xiaowujian01", sm("soap")), ("home_xiaowujian02", sm("towels")), ("home_xiaowujian03", sm("duck")),
            ("home_xiaowujian04", sm("toothCup"))]),
        ("bathroom", "bath_clean", BA, "_standingPiece", [
            ("home_lajitong1", sm("bin", 0)), ("home_lajitong2", sm("bin", 2)), ("home_qingjie1", sm("mop")), ("home_qingjie2", sm("broom")),
            ("home_jiadian6", sm("washer", 4))]),
        ("decor", "deco_plant", D, "_standingPiece", [
            (t, (lambda v: lambda: plant(v))(v)) for v, t in enumerate(["home_zhiwu3", "home_zhiwu4", "home_zhiwu5", "home_zhiwu6"])]),
        ("decor", "deco_toy", D, "_goodsPiece", [
            ("home_wanju01", lambda: toy("teddy", 0)), ("home_wanju02", lambda: toy("rockingHorse", 0)), ("home_wanju03", lambda: toy("blocks", 0)),
            ("home_wanju04", lambda: toy("ballBox", 0)), ("home_wanju05", lambda: toy("windmill", 0), "changingToy"),
            ("home_wanju06", head_model, "headModel")]),
        ("decor", "deco_ceiling", D, "_ceilingPiece", [
            (t, (lambda v: lambda: ceiling_lamp(v))(v)) for v, t in enumerate(["home_deng7", "home_deng8", "home_deng9", "home_deng10"])]
            + [("haiyang_zhuangshi1", swing)]),
        ("decor", "deco_pet", D, "_standingPiece", [
            (t, (lambda k: lambda: pet(k.split("_")[1], 0))(t)) for t in ["home_purpleDog", "home_yellowDog", "home_yellowCat", "home_whiteCat", "home_whiteRabbit"]]),
        ("decor", "deco_guahua", D, "_wallPiece", [
            ("shuiguo_guahua1", lambda: picture(0, "fruit")), ("shuiguo_guahua2", lambda: picture(1, "flower")),
            ("huaduo_guahua1", lambda: picture(2, "whale")), ("huaduo_guahua2", lambda: picture(3, "boat"))]),
        ("decor", "deco_shiwaizhuangshi", D, "_standingPiece", [
            ("shuiguo_shiwaizhuangshi1", lambda: garden("fountain", 0)), ("shuiguo_shiwaizhuangshi2", lambda: garden("mailbox", 0)),
            ("huaduo_shiwaizhuangshi2_1", lambda: garden("lantern", 0)), ("huaduo_shiwaizhuangshi3_1", lambda: garden("signpost", 0))]),
        ("decor", "furn_chongwuy", F, "_standingPiece", [
            (t, (lambda v: lambda: pet_house(v))(v)) for v, t in enumerate(["shuiguo_chongwuy1", "shuiguo_chongwuy2", "shuiguo_chongwuy3", "huaduo_chongwuy1"])]
            + [("home_zhuangshi1", fish_tank, "fishTank")]),
        ("build", "roller_geduan", RO, "_partitionPiece", [
            ("home_geduan1", lambda: partition(0)), ("home_geduan2", lambda: partition(1)), ("home_zhuangshi2", lambda: partition(2)),
            ("palace_zhuangshi1", lambda: partition(3))]),
        ("build", "roller_chuanghu", RO, "_windowPiece", [
            (t, (lambda v: lambda: window(v))(v)) for v, t in enumerate(["home_chuanghu1", "home_chuanghu2", "home_chuanghu3", "home_chuanghu4"])]),
        ("build", "roller_geduan", RO, "_standingPiece", [("home_louti1", staircase, "stairs")]),
        ("kitchen", "kitchen_hearth", K, "_wallPiece", [("ganen_zaotai1", wall_hearth)]),
        ("decor", "deco_ceiling", D, "_ceilingPiece", [("haiyang_deng1", garland, "garland")]),
        # The winter festival's offer, on the activity tab until its date (DATED).
        ("festival", "furnContent_activity", "activity", "_standingPiece", [
            ("shengdanjie_zhuangshi1", festival_tree), ("shengdanjie_wanju1", festival_gifts)]),
    ]


# Pieces taller than the room's wall stand lower in their drawing, which is made taller for them.
TALL = {"home_louti1"}
TALL_FOOT = 1000

# Pieces offered only until a date: the end of their season. The activity tab shows while the tree's row is current.
WINTER_FESTIVAL_ENDS = "2027-01-07 00:00"
DATED = {"shengdanjie_zhuangshi1": WINTER_FESTIVAL_ENDS, "shengdanjie_wanju1": WINTER_FESTIVAL_ENDS}


# Props with code of their own: the YAML that makes each do what it does.
PROP_YAML = {
    "grill": ("  /grill:\n    furn_ShaoKaoVessel: {collButton: ../switch}\n    points: [[-0.9, 1.5], [0.9, 1.5]]\n"
              "    collider: [2.4, 0.8, 0, 1.3]\n"
              "  /switch:\n    OpenLight: {isLighting: false, multiple: 0, openLightSound: switchOn, closeLightSound: switchOff}\n"
              "    collider: [0.5, 0.5, 0.7, 0.8]\n    /grillFire: {}\n"),
    "camera": ("  banshi_camera: {quad: screen, takePicture: shutter}\n"
               "  /screen: {pos: [-1.05, 2.26], SpriteRenderer: {}, sprite: none, order: 1}\n"
               "  # What the camera sees: the room before its lens.\n"
               "  /w: {active: false, pos: [3.5, 1.6], Camera: {size: 2.4}}\n"
               "  /shutter: {pos: [0.56, 2.32], collider: 0.3, CameraShutter: {flash: ../flash}}\n"
               "  /flash: {pos: [0.1, 1.96], sprite: cameraFlash, SpriteRenderer: {material: Additive, lit: false}}\n"),
    "fishTank": ("  /tank:\n    BanShi_yigang: {Mytitle: shelf, maxCount: -1}\n    points: [[-1, 0.9], [1, 0.9]]\n"
                 "    collider: [2.4, 1.8, 0, 1.5]\n"
                 "  # The sand and the rim, which fish swim behind.\n"
                 "  /sand: {pos: [0, 0.78], SpriteMask: {size: [2.32, 0.3]}}\n"),
    "stairs": "  Furniture_OnGround: {CanLouTiMinY: true}\n",
    "garland": "  Furniture_Ceiling: {CanStatic: true}\n",
    "changingToy": "  Toys_DownEvent: {placedPicture: placed}\n  /placed: {sprite: home_wanju05_placed, pos: [0, 0]}\n",
    "headModel": ("  # Once the head on it is found, the stand drawn for the board gives way to the head's own picture.\n"
                  "  CloseSPR: {}\n  /holder:\n    /model: {extend: HeadModel, pos: [0, 1.05], $tone: lilac}\n"),
}

BASES = """# The catalogue's pieces: the drawings of the SVG beside each file, made by tools/furniture/draw_pieces.py. Each piece's
# own row of the board's table gives its kind, where it stands, the board's title and option it is listed under, and
# its icon, the piece's own picture. See docs/decoration.md.
_boardRow:
  $site: OnGround
  $title: furniture
  $option: furn_sofa
  row:
    furnType: $type
    furnData: [{furnType: $type, furnSitType: $site, furnTitle: $title, optionType: $option, time: "0"}]
    sprData: [{texName: $type, loadPath: "general/furniture/${art}/${name}.png"}]

# Stands on the floor. A few toys (the rocking horse, the windmill, the head model's stand) are listed as goods (their
# site is toy), and stand on the floor all the same.
_catStanding: {extend: [_standingPiece, _boardRow]}
_catSmall:
  extend: [_standingPiece, _boardRow]
  $site: toy
  $depth: 0.5
  Furniture_OnGround: {siteType: toy}
# Tableware, food, bath things and toys are goods, handed out as toys are, so that a table, a shelf, the toy chest or a
# hand takes them: a table can be laid for tea, and a teddy put away.
_catGoods:
  extend: [_toy, _boardRow]
  $site: toy
_catLaid: {extend: [_laidPiece, _boardRow], $site: InGround}
_catWall: {extend: [_wallPiece, _boardRow], $site: FrontWall}
_catWindow: {extend: [_windowPiece, _boardRow], $site: window}
_catCeiling: {extend: [_ceilingPiece, _boardRow], $site: Ceiling}
# A partition stands against a wall, on its foot, wherever along it she lets it go.
_catPartition: {extend: _catWall, Furniture_GeDuan: {}}
"""

BASE_OF = {"_standingPiece": "_catStanding", "_smallPiece": "_catSmall", "_goodsPiece": "_catGoods", "_laidPiece": "_catLaid", "_wallPiece": "_catWall",
           "_windowPiece": "_catWindow", "_ceilingPiece": "_catCeiling", "_partitionPiece": "_catPartition"}


SITE_OF = {"_standingPiece": "OnGround", "_smallPiece": "toy", "_goodsPiece": "toy", "_laidPiece": "InGround", "_wallPiece": "FrontWall",
           "_windowPiece": "window", "_ceilingPiece": "Ceiling", "_partitionPiece": "FrontWall"}


def ids_given():
    """The ids that the files already give, by piece: saves hold them, so a piece keeps its id for good."""
    given = {}
    for name in os.listdir(OUT):
        if name.endswith(".yaml"):
            with open(os.path.join(OUT, name)) as f:
                given.update(re.findall(r"^(\w+):\n  extend: \w+\n  id: (\d+)", f.read(), re.M))
    return {piece: int(number) for piece, number in given.items()}


def main():
    given = ids_given()
    taken = set(given.values())
    next_free = NEW_IDS
    by_file = {}
    for art, option, title, base, pieces in catalogue():
        for entry in pieces:
            by_file.setdefault(art, []).append((option, title, base) + tuple(entry))
    for art, pieces in by_file.items():
        groups, yaml = [], [f"# The {art} pieces of the catalogue. Made by tools/furniture/draw_pieces.py: edit that, not this.\n"]
        x = 0
        extra_groups = []
        for option, title, base, name, draw, *prop in pieces:
            drawing, width, vessels = draw()
            if base == "_goodsPiece" and name in STANDING_TOYS:
                base = "_smallPiece"
            size = GOODS_SIZES.get(name, GOODS_SCALE)
            if base == "_goodsPiece":
                drawing, width = f'<g transform="scale({size:g})">{drawing}</g>', width * size
            half = 260
            x += half
            y = TALL_FOOT if name in TALL else 700
            groups.append(f'  <g id="{name}" data-pivot="{x} {y}"><g transform="translate({x} {y})">{drawing}</g></g>')
            if prop and prop[0] == "changingToy":
                placed = (P("M0 -200l-70-40q20-30 70 40zM0 -200l40-70q30 20-40 70zM0 -200l70 40q-20 30-70-40zM0 -200l-40 70q-30-20 40-70z",
                            PAL['coral'][1]) + C(0, -200, 10, PAL['sun'][1]))
                x2 = x + 2 * half
                placed = shadow(100) + L("M0 0V-200", WOOD[2], 10) + placed
                if base == "_goodsPiece":
                    placed = f'<g transform="scale({size:g})">{placed}</g>'
                extra_groups.append(f'  <g id="{name}_placed" data-pivot="{x2} {y}"><g transform="translate({x2} {y})">'
                                    f'{placed}</g></g>')
                x += 2 * half
            if prop and prop[0] == "camera":
                x2 = x + 2 * half
                extra_groups.append(f'  <g id="cameraFlash" data-pivot="{x2} {y - 196}"><g transform="translate({x2} {y})">'
                                    f'{C(10, -196, 60, "#FFFFFF", FLASH)}</g></g>')
                x += 2 * half
            x += half
            if name not in given:
                while next_free in taken:
                    next_free += 1
                given[name] = next_free
                taken.add(next_free)
            lines = [f"{name}:", f"  extend: {BASE_OF[base]}", f"  id: {given[name]}", f"  $type: {name}", f"  $art: {art}",
                     f"  $title: {title}", f"  $option: {option}"]
            if width:
                lines.append(f"  $width: {width:.2f}")
            lines.append(f"  sprite: {art}/{name}")
            if name in DATED:
                # Its own entry, the same as its base's but for the date.
                lines += ["  row:", f"    furnData: [{{furnType: $type, furnSitType: {SITE_OF[base]}, furnTitle: $title, optionType: $option, "
                          f'time: "{DATED[name]}"}}]']
            yaml.append("\n".join(lines) + "\n" + vessels + (PROP_YAML[prop[0]] if prop else ""))
        height = 1500 + (TALL_FOOT - 700 if any(p[3] in TALL for p in pieces) else 0)
        svg = (f'<svg viewBox="0 0 {x + 200} {height}" data-origin="0 0" data-density="{DENSITY}">\n'
               f"  <!-- Made by tools/furniture/draw_pieces.py. Each piece stands on its pivot, the middle of its foot. -->\n"
               + "\n".join(groups + extra_groups) + "\n</svg>\n")
        with open(os.path.join(OUT, f"{art}.svg"), "w") as f:
            f.write(svg)
        with open(os.path.join(OUT, f"{art}.yaml"), "w") as f:
            f.write("\n".join(yaml))
    with open(os.path.join(OUT, "bases.yaml"), "w") as f:
        f.write(BASES)
    print(f"{len(given)} pieces, ids {min(given.values())} to {max(given.values())}")


if __name__ == "__main__":
    main()
