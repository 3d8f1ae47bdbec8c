#!/usr/bin/env python3
"""Writes tests/journeys/decoration/every_option.journey from the catalogue's files.

The first piece of each option of the board is taken out while decorating and let go where its kind belongs: floor
pieces side by side along the back of the upper floors' rooms (the second floor first, then the third when it is
full), rugs in front, wall pieces on the walls, windows in an opening, lamps under the ceiling. Run it again after
adding an option's first piece.
"""
import os
import re

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
FILES = ["kitchen", "living", "bedroom", "bathroom", "decor", "build"]
ROOMS = [("roomA", -28.8), ("roomB", -9.6), ("roomC", 9.6), ("roomD", 28.8)]
HALF_FLOOR = 8.4  # of a room's floor, from its middle, less a little
FIRST_FREE_X = -31.9  # in room A, right of the bed that stands there
GAP = 0.2
STANDING = ("_catStanding", "_catSmall", "_catGoods")


def first_of_each_option():
    first = {}
    for name in FILES:
        with open(os.path.join(ROOT, "content", "general", "furniture", f"{name}.yaml")) as f:
            text = f.read()
        for m in re.finditer(r"^(\w+):\n  extend: (\w+)\n(.*?)(?=^\w|\Z)", text, re.M | re.S):
            body = m.group(3)
            option = re.search(r"\$option: (\w+)", body).group(1)
            width = re.search(r"\$width: ([\d.]+)", body)
            first.setdefault(option, (m.group(1), m.group(2), float(width.group(1)) if width else 0))
    return first


def shots(prefix):
    return [f"look {x:g},0\nshot build/{prefix}_{room}.png" for room, x in ROOMS]


def main():
    lines = ["# A piece of every option of the board, taken out while decorating, lands where its kind of piece belongs; and",
             "# the floor looks furnished with them.", "goto Furn_Home2", "call Furn_Home2 SetEditing true"]
    place = "Furn_Home2"
    free_x = {room: x - HALF_FLOOR for room, x in ROOMS}
    free_x["roomA"] = FIRST_FREE_X
    walls_used = {room: 0 for room, _ in ROOMS}
    for option, (name, base, width) in first_of_each_option().items():
        lines.append(f"# {option}: goods, which stand on the ground as toys do" if base == "_catGoods" else f"# {option}")
        if base == "_catLaid":
            room, middle = ROOMS[2]
            x = middle - 5
            lines += [f"look {x:.1f},0", f"spawn {name} {x:.1f},-5.2 as {name}", f"drag {name} to {x:.1f},-4.6",
                      f"expect eventually {name} inside {room}/Floor"]
        elif base in STANDING:
            room, middle = max(ROOMS, key=lambda r: r[1] + HALF_FLOOR - free_x[r[0]])
            if free_x[room] + width > middle + HALF_FLOOR and place == "Furn_Home2":
                lines += ["call Furn_Home2 SetEditing false"] + shots("catalogue")
                lines += ["goto Furn_Home3", "call Furn_Home3 SetEditing true"]
                place = "Furn_Home3"
                free_x = {r: x - HALF_FLOOR for r, x in ROOMS}
                free_x["roomA"] = FIRST_FREE_X
                room, middle = ROOMS[1]
            x = free_x[room] + width / 2
            free_x[room] += width + GAP
            lands = "GroundLine" if base == "_catGoods" else f"{room}/Floor"
            lines += [f"look {x:.1f},0", f"spawn {name} {x:.1f},-2.9 as {name}", f"drag {name} to {x:.1f},-3.2",
                      f"expect eventually {name} inside {lands}"]
        elif base in ("_catWall", "_catPartition"):
            room, middle = ROOMS[1 + sum(walls_used.values()) % 3]
            x = middle - 6 + walls_used[room] * 4
            walls_used[room] += 1
            if base == "_catPartition":
                # A partition is as tall as half the wall, and comes to stand on its foot.
                lines += [f"look {x:.1f},0", f"spawn {name} {x:.1f},-0.6 as {name}", f"drag {name} to {x:.1f},0.4",
                          f"expect eventually {name} inside {room}/Wall", f"expect eventually {name} y -1.9"]
            else:
                lines += [f"look {x:.1f},0", f"spawn {name} {x:.1f},4.2 as {name}", f"drag {name} to {x:.1f},2.6",
                          f"expect eventually {name} inside {room}/Wall"]
        elif base == "_catWindow":
            room, middle = ROOMS[1]
            lines += [f"look {middle:g},0", f"spawn {name} {middle - 4:g},4.2 as {name}", f"drag {name} to {room}/WindowHole",
                      f"expect eventually {name} inside {room}/WindowHole"]
        elif base == "_catCeiling":
            room, middle = ROOMS[3]
            x = middle + 4
            lines += [f"look {x:g},0", f"spawn {name} {x:g},4.6 as {name}", f"drag {name} to {x:g},3", f"expect {name} y >= 4",
                      f"expect {name} x {x - 0.5:g}..{x + 0.5:g}"]
    # The swing hangs from the ceiling wherever it is dragged along.
    lines += ["# the swing", "look 12,0", "spawn haiyang_zhuangshi1 12,4.6 as swing", "drag swing to 14,-3",
              "expect swing y 5.39..5.41", "expect swing x 13.9..14.1"]
    lines += [f"call {place} SetEditing false"] + shots("catalogue3")
    with open(os.path.join(ROOT, "tests", "journeys", "decoration", "every_option.journey"), "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
