#!/usr/bin/python3
"""Parses a pattern SVG, renders it with rsvg-convert and measures it.

    check_svg.py FILE.svg EXPECT.json WORK_FOLDER

Checks: the document parses; width and height are in mm and equal the
viewBox; groups "cut", "bend" and "mark" exist; the outline paths use true
arcs with the model's radii; at 10 px/mm the red pixels of every piece span
its blank's width and height to +-2 px (less the width of the line's ink), at
the place the model puts it.
Prints every mismatch and exits 1 when there is any.
"""

import json
import os
import re
import struct
import subprocess
import sys
import xml.etree.ElementTree as ET
import zlib

SVG = "{http://www.w3.org/2000/svg}"
PX_PER_MM = 10
MARGIN_MM = 10  # the writer's margin around the blanks

failures = []


def fail(message):
    failures.append(message)


def read_png(path):
    """Width, height and RGBA rows of an 8-bit RGBA PNG (what rsvg-convert writes)."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat = 8, b""
    width = height = None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour != 6 or interlace != 0:
                raise ValueError("expected 8-bit RGBA, not interlaced")
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * 4
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind = raw[start]
        line = bytearray(raw[start + 1:start + 1 + stride])
        if kind == 1:
            for i in range(4, stride):
                line[i] = (line[i] + line[i - 4]) & 255
        elif kind == 2:
            for i in range(stride):
                line[i] = (line[i] + previous[i]) & 255
        elif kind == 3:
            for i in range(stride):
                left = line[i - 4] if i >= 4 else 0
                line[i] = (line[i] + ((left + previous[i]) >> 1)) & 255
        elif kind == 4:
            for i in range(stride):
                a = line[i - 4] if i >= 4 else 0
                b = previous[i]
                c = previous[i - 4] if i >= 4 else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pred) & 255
        rows.append(line)
        previous = line
    return width, height, rows


def is_red(line, x):
    """A pixel that the red hairline (0.25 px wide here) covers by at least an
    eighth of a pixel, not only by its antialiasing fringe."""
    r, g, b, a = line[4 * x:4 * x + 4]
    return a >= 32 and r >= 200 and g <= 80 and b <= 80


def main():
    svg_path, expect_path, work = sys.argv[1], sys.argv[2], sys.argv[3]
    with open(expect_path, encoding="utf-8") as f:
        expect = json.load(f)
    pieces = expect["pieces"]

    root = ET.parse(svg_path).getroot()
    if root.tag != SVG + "svg":
        fail("root element %s" % root.tag)
    sizes = []
    for name in ("width", "height"):
        value = root.get(name, "")
        if not value.endswith("mm"):
            fail("%s %r is not in mm" % (name, value))
            sizes.append(None)
        else:
            sizes.append(float(value[:-2]))
    box = [float(v) for v in root.get("viewBox", "").split()]
    if len(box) != 4 or box[:2] != [0.0, 0.0] or box[2:] != sizes:
        fail("viewBox %r does not match the size %r mm" % (box, sizes))

    groups = {g.get("id"): g for g in root.iter(SVG + "g") if g.get("id")}
    for name, colour in (("cut", "#FF0000"), ("bend", "#0000FF"), ("mark", "#00FF00")):
        if name not in groups:
            fail("group %s missing" % name)
        elif groups[name].get("stroke") != colour:
            fail("group %s stroke %r, expected %s" % (name, groups[name].get("stroke"), colour))
    # The ink of a line reaches half its width beyond the line on either side.
    stroke_px = 0.0
    if "cut" in groups:
        stroke_px = float(groups["cut"].get("stroke-width", "0")) * PX_PER_MM
        paths = list(groups["cut"].iter(SVG + "path"))
        if len(paths) != len(pieces):
            fail("%d outline paths for %d pieces" % (len(paths), len(pieces)))
        for path, piece in zip(paths, pieces):
            radii = re.findall(r"A ([0-9.]+) ([0-9.]+) 0 [01] [01]", path.get("d", ""))
            got = sorted(float(r) for pair in radii for r in pair)
            want = sorted([piece["inner"]["radius"]] * 2 + [piece["outer"]["radius"]] * 2)
            if len(got) != 4 or any(abs(a - b) > 1e-4 for a, b in zip(got, want)):
                fail("path %s: arc radii %r, expected %r" % (path.get("id"), got, want))
    if "bend" in groups:
        count = len(list(groups["bend"].iter(SVG + "line")))
        if count != len(pieces) * expect["bend_lines"]:
            fail("%d bend lines, expected %d" % (count, len(pieces) * expect["bend_lines"]))

    png = os.path.join(work, os.path.basename(svg_path) + ".png")
    subprocess.run(["rsvg-convert", "--dpi-x", "254", "--dpi-y", "254", "-o", png, svg_path],
                   check=True)
    width, height, rows = read_png(png)
    if sizes[0] is not None and abs(width - sizes[0] * PX_PER_MM) > 1:
        fail("rendered %d px wide for %r mm" % (width, sizes[0]))

    worst = 0.0
    # The drawing's (x, y) in mm lands at ((x - left + margin) * 10, (top + margin - y) * 10).
    left = pieces[0]["blank"][0]
    top = max(p["blank"][3] for p in pieces)
    for index, piece in enumerate(pieces):
        b_left, b_bottom, b_right, b_top = piece["blank"]
        # Search halfway into the gaps, so a neighbour's pixels never count.
        half_gap = expect["gap"] / 2
        x0 = max(0, int((b_left - half_gap - left + MARGIN_MM) * PX_PER_MM) - 3)
        x1 = min(width, int((b_right + half_gap - left + MARGIN_MM) * PX_PER_MM) + 4)
        xs, ys = [], []
        for y in range(height):
            line = rows[y]
            for x in range(x0, x1):
                if is_red(line, x):
                    xs.append(x)
                    ys.append(y)
        where = "piece %d" % (index + 1)
        if not xs:
            fail("%s: no red pixels" % where)
            continue
        span_x = max(xs) - min(xs) + 1 - stroke_px
        span_y = max(ys) - min(ys) + 1 - stroke_px
        want_x = (b_right - b_left) * PX_PER_MM
        want_y = (b_top - b_bottom) * PX_PER_MM
        worst = max(worst, abs(span_x - want_x), abs(span_y - want_y))
        if abs(span_x - want_x) > 2 or abs(span_y - want_y) > 2:
            fail("%s: red pixels span %.1f x %.1f px less the line width, blank %.1f x %.1f px"
                 % (where, span_x, span_y, want_x, want_y))
        at_x = (b_left - left + MARGIN_MM) * PX_PER_MM - stroke_px / 2
        at_y = (top + MARGIN_MM - b_top) * PX_PER_MM - stroke_px / 2
        if abs(min(xs) - at_x) > 2 or abs(min(ys) - at_y) > 2:
            fail("%s: red pixels start at %d, %d px, blank at %.1f, %.1f px"
                 % (where, min(xs), min(ys), at_x, at_y))

    for message in failures:
        print(message)
    print("%s: %d pieces, %d x %d px, spans off by at most %.2f px: %s"
          % (svg_path, len(pieces), width, height, worst, "FAILED" if failures else "ok"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
