#!/usr/bin/env python3
"""Draws the pieces of a place's collection book that lie about the place: content/room/PLACE/book_pieces.svg.

Each piece is a jigsaw piece on its book page's colour, with a white rim and a soft shadow, showing its own cell of its
furniture's picture: the picture cut, as the book cuts it, into a grid of 2 by 1, 2 by 2 or 3 by 2 cells, numbered from
the top left along the rows. The cells are of the picture itself rather than of the book's frame round it, so that
every piece shows something of the furniture. The keys of a place are counted through its furnitures in the book's
order, so that its first keys are the cells of its first furniture.

    tools/furniture/draw_book_pieces.py Theater
"""
import os
import sys

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "content")
# The pieces' outline, in the drawing's pixels: a square this wide, its corners and knobs this round.
SIDE = 68
CORNER = 12
KNOB = 12
KNOB_GAP = 10
RIM = 8
# How large the cell is drawn inside its piece.
CELL_SPAN = 64
# The page colours of the book, lightest shade first.
PAGE = {"coral": "#FFB3C1", "sun": "#FFF0BF", "lilac": "#D6C7FA", "sea": "#8FE3F0", "lagoon": "#BFE9E2"}

# Each furniture of a book: its drawing, its group, the group's pivot in that drawing, and the box round what it
# draws, measured from that pivot.
FURNITURE = {
    "palace_shafa1": ("living", 780, (-190, -243, 190, 14)),
    "palace_chaji": ("living", 6500, (-150, -119, 150, 14)),
    "palace_chuang1": ("bedroom", 780, (-224, -260, 220, 14)),
    "palace_biao1": ("living", 10140, (-60, -77, 115, 61)),
}
PIVOT_Y = 700
BOOKS = {
    "Theater": ("TheaterPiece", [("palace_shafa1", 4, "coral"), ("palace_chaji", 4, "sun"),
                                 ("palace_chuang1", 6, "lilac"), ("palace_biao1", 2, "sea")]),
}


def grid(pieces):
    return (3, 2) if pieces >= 6 else (2, 2) if pieces >= 4 else (2, 1)


def outline():
    """A piece's shape about its middle, y down: knobs up and to the right, hollows down and to the left."""
    h, c, k, g = SIDE / 2, CORNER, KNOB, KNOB_GAP
    return (f"M{-h + c} {-h}H{-g}a{k} {k} 0 1 1 {2 * g} 0H{h - c}a{c} {c} 0 0 1 {c} {c}"
            f"V{-g}a{k} {k} 0 1 1 0 {2 * g}V{h - c}a{c} {c} 0 0 1 {-c} {c}"
            f"H{g}a{k} {k} 0 1 0 {-2 * g} 0H{-h + c}a{c} {c} 0 0 1 {-c} {-c}"
            f"V{g}a{k} {k} 0 1 0 0 {-2 * g}V{-h + c}a{c} {c} 0 0 1 {c} {-c}z")


def cell_view(name, pieces, index):
    """Where the cell lies in the furniture's own drawing: its middle, and how much it is scaled into a piece."""
    _, _, (x0, y0, x1, y1) = FURNITURE[name]
    cols, rows = grid(pieces)
    cell = ((x1 - x0) / cols, (y1 - y0) / rows)
    column, row = index % cols, index // cols
    middle = (x0 + cell[0] * (column + 0.5), y0 + cell[1] * (row + 0.5))
    # Between fitting the cell's longer side and its shorter one: a long, low cell is cropped a little at its ends.
    return middle, CELL_SPAN / ((cell[0] + cell[1]) / 2)


def piece(key, name, pieces, index, colour):
    drawing, pivot_x, _ = FURNITURE[name]
    (mx, my), scale = cell_view(name, pieces, index)
    place = f"scale({scale:.4f}) translate({-mx - pivot_x:.1f} {-my - PIVOT_Y:.1f})"
    return (f'  <g id="{key}" data-pivot="0 0">\n'
            f'    <ellipse cy="{SIDE / 2 + 8}" rx="{SIDE / 2}" ry="7" fill="#3B2F4F" opacity=".12"/>\n'
            f'    <use href="#shape" fill="{colour}"/>\n'
            f'    <g clip-path="url(#inside)"><use href="../../general/furniture/{drawing}.svg#{name}" '
            f'transform="{place}"/></g>\n'
            f'    <use href="#shape" fill="none" stroke="#fff" stroke-width="{RIM}" stroke-linejoin="round"/>\n'
            f'    <path d="M{-SIDE / 2 + 8} {-SIDE / 2 + 22}q0-12 12-14" fill="none" stroke="#fff" stroke-opacity=".7" '
            f'stroke-width="5" stroke-linecap="round"/>\n'
            f'  </g>\n')


def main(place):
    prefix, furnitures = BOOKS[place]
    half = SIDE / 2 + KNOB + RIM
    out = [f'<svg viewBox="{-half} {-half} {2 * half} {2 * half + 6}">\n',
           f'  <!-- Made by tools/furniture/draw_book_pieces.py: the pieces of this place\'s collection book, each a cell'
           f' of its furniture\'s picture. -->\n',
           f'  <defs><path id="shape" d="{outline()}"/><clipPath id="inside"><use href="#shape"/></clipPath></defs>\n']
    number = 1
    for name, pieces, colour in furnitures:
        for index in range(pieces):
            out.append(piece(f"{prefix}{number}", name, pieces, index, PAGE[colour]))
            number += 1
    out.append("</svg>\n")
    with open(os.path.join(ROOT, "room", place, "book_pieces.svg"), "w") as file:
        file.write("".join(out))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "Theater")
