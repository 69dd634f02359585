#!/usr/bin/python3
"""The case's files in inches read back beside the same case's files in mm.

  check_file_units.py dxf MM.dxf IN.dxf   $INSUNITS 4 and 1, every length of
                                          the inch file x 25.4 = the mm one
  check_file_units.py svg MM.svg IN.svg   width/height in "mm" and "in", every
                                          number of the geometry x 25.4 = the
                                          mm one (to the files' decimals)
  check_file_units.py square PDF SIDE_MM  page 1 at 254 dpi has a closed check
                                          square of that side
  check_file_units.py sixteenths PDF      the job sheet's inch lengths carry
                                          their nearest 1/16 inch
  check_file_units.py latin OTHERS FILE...
                                          no Cyrillic in the texts a reader
                                          shows: DXF texts, SVG text, PDF text;
                                          OTHERS lists texts (one a line) made
                                          by another module, left out

Every expectation is worked out here, not taken from the program. Prints
what is wrong and exits 1; exits 0 when all holds.
"""

import math
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET
from fractions import Fraction

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

MM_PER_INCH = 25.4
failures = []


def fail(message):
    failures.append(message)


def same_length(mm, inches, relative, absolute=0.0):
    """The inch value times 25.4 is the mm one."""
    return abs(inches * MM_PER_INCH - mm) <= max(relative * abs(mm), absolute)


# ---- DXF ------------------------------------------------------------------


def dxf_lengths(doc):
    """Every length of the entities, in file order, with a name for messages;
    and every unitless value (angles, bulges) that must stay the same."""
    lengths, unitless = [], []
    for i, e in enumerate(doc.modelspace()):
        kind = e.dxftype()
        name = "%s #%d" % (kind, i)
        if kind == "LINE":
            lengths += [(name, v) for v in (e.dxf.start.x, e.dxf.start.y, e.dxf.end.x, e.dxf.end.y)]
        elif kind == "ARC":
            lengths += [(name, v) for v in (e.dxf.center.x, e.dxf.center.y, e.dxf.radius)]
            unitless += [(name, e.dxf.start_angle), (name, e.dxf.end_angle)]
        elif kind in ("POLYLINE", "LWPOLYLINE"):
            points = (list(e.get_points("xyb")) if kind == "LWPOLYLINE" else
                      [(v.dxf.location[0], v.dxf.location[1], v.dxf.bulge) for v in e.vertices])
            for x, y, b in points:
                lengths += [(name, x), (name, y)]
                unitless.append((name, b))
        elif kind == "TEXT":
            lengths += [(name, v) for v in (e.dxf.insert.x, e.dxf.insert.y, e.dxf.height)]
            if e.dxf.hasattr("align_point"):
                lengths += [(name, e.dxf.align_point.x), (name, e.dxf.align_point.y)]
        else:
            fail("%s: an entity this check does not know" % name)
    return lengths, unitless


def check_dxf(mm_file, in_file):
    import ezdxf
    mm, inches = ezdxf.readfile(mm_file), ezdxf.readfile(in_file)
    if mm.dxfversion != inches.dxfversion:
        fail("versions differ: %s, %s" % (mm.dxfversion, inches.dxfversion))
    if mm.dxfversion > "AC1009":  # R12 has no units in its header
        if mm.header.get("$INSUNITS") != 4:
            fail("mm file: $INSUNITS %r, not 4" % mm.header.get("$INSUNITS"))
        if inches.header.get("$INSUNITS") != 1:
            fail("inch file: $INSUNITS %r, not 1" % inches.header.get("$INSUNITS"))
        if inches.header.get("$MEASUREMENT") != 0:
            fail("inch file: $MEASUREMENT %r, not 0" % inches.header.get("$MEASUREMENT"))
    for var in ("$EXTMIN", "$EXTMAX"):
        for a, b in zip(list(mm.header.get(var))[:2], list(inches.header.get(var))[:2]):
            if not same_length(a, b, 1e-12, 1e-12):
                fail("%s: %r in, %r mm" % (var, b, a))
    mm_lengths, mm_unitless = dxf_lengths(mm)
    in_lengths, in_unitless = dxf_lengths(inches)
    if len(mm_lengths) != len(in_lengths) or len(mm_lengths) < 50:
        fail("%d lengths in the mm file, %d in the inch file" % (len(mm_lengths), len(in_lengths)))
    for (name, a), (_, b) in zip(mm_lengths, in_lengths):
        # Relative 1e-12 of the drawing's size: a coordinate near 0 is held
        # to the same absolute precision as the others.
        if not same_length(a, b, 1e-12, 1e-9):
            fail("%s: %r in x 25.4 is not %r mm" % (name, b, a))
    for (name, a), (_, b) in zip(mm_unitless, in_unitless):
        if abs(a - b) > 1e-12 * max(1.0, abs(a)):
            fail("%s: unitless %r in the inch file, %r in the mm file" % (name, b, a))
    for ltype in ("DASHED", "CENTER"):
        a, b = mm.linetypes.get(ltype), inches.linetypes.get(ltype)
        ma = [t.value for t in a.pattern_tags.tags if t.code in (40, 49)]
        mb = [t.value for t in b.pattern_tags.tags if t.code in (40, 49)]
        if len(ma) != len(mb) or len(ma) < 3 or \
                not all(same_length(x, y, 1e-12) for x, y in zip(ma, mb)):
            fail("line type %s: pattern %r in, %r mm" % (ltype, mb, ma))
    print("%d lengths and %d angles or bulges compared" % (len(mm_lengths), len(mm_unitless)))


# ---- SVG ------------------------------------------------------------------

NUMBER = re.compile(r"-?\d+(?:\.\d+)?")
# The stroke's width too: one line on paper is as wide in either file.
GEOMETRY = ("x", "y", "x1", "y1", "x2", "y2", "width", "height", "d", "font-size", "viewBox",
            "stroke-dasharray", "stroke-width")


def svg_numbers(path):
    root = ET.parse(path).getroot()
    size = None
    numbers = []
    for element in root.iter():
        tag = element.tag.split("}")[-1]
        for name in GEOMETRY:
            if element.get(name) is None:
                continue
            if tag == "svg":
                # The view's size follows the case line's length, which
                # differs with its numbers: checked against its own units.
                continue
            if name == "d":
                # Arc flags are 0 or 1 in both files: the arcs' radii and
                # end points are the numbers with decimals.
                values = [float(v) for v in NUMBER.findall(element.get(name)) if "." in v]
            else:
                values = [float(v) for v in NUMBER.findall(element.get(name))]
            numbers += [("%s %s" % (tag, name), v) for v in values]
    return size, numbers


def view_size(path):
    """width and height as written, and the view box's size."""
    root = ET.parse(path).getroot()
    box = [float(v) for v in root.get("viewBox").split()]
    return (root.get("width"), root.get("height")), box[2:]


def check_svg(mm_file, in_file):
    mm_numbers = svg_numbers(mm_file)[1]
    in_numbers = svg_numbers(in_file)[1]
    mm_size, mm_box = view_size(mm_file)
    in_size, in_box = view_size(in_file)
    # The view box is in the units of width and height: one user unit is
    # 1 mm or 1 in on paper.
    for size, box, unit in ((mm_size, mm_box, "mm"), (in_size, in_box, "in")):
        for text, value in zip(size, box):
            if not text.endswith(unit) or float(text[:-len(unit)]) != value:
                fail("%s file: size %s, view box %r" % (unit, text, value))
    if len(mm_numbers) != len(in_numbers) or len(mm_numbers) < 50:
        fail("%d numbers in the mm file, %d in the inch file" % (len(mm_numbers), len(in_numbers)))
    for (name, a), (_, b) in zip(mm_numbers, in_numbers):
        # The mm file has 4 decimals, the inch file 6: each within half of
        # its last digit.
        if not same_length(a, b, 0, 0.5e-4 + 0.5e-6 * MM_PER_INCH + 1e-9):
            fail("%s: %r in x 25.4 is not %r mm" % (name, b, a))
    print("%d numbers compared" % len(mm_numbers))


# ---- PDF ------------------------------------------------------------------


def check_square(pdf, side_mm):
    from check_pdf import PX_PER_MM, Image, find_square
    side = find_square(Image(pdf, 1, gray=True))
    if side is None:
        fail("no closed check square on page 1")
        return
    for measured in side:
        # 0.2 mm, as the mm template's square is held to.
        if abs(measured - side_mm * PX_PER_MM) > 2:
            fail("check square side %.1f px, not %.1f" % (measured, side_mm * PX_PER_MM))
    print("check square %.1f x %.1f px" % side)


def pdf_text(pdf):
    return subprocess.run(["pdftotext", pdf, "-"], check=True,
                          capture_output=True).stdout.decode("utf-8")


SHOP = re.compile(r"(-?\d+\.\d{3}) \((-?)(?:(\d+) )?(?:(\d+)/(\d+)|(\d+))\)")


def check_sixteenths(pdf):
    text = pdf_text(pdf)
    found = SHOP.findall(text)
    if len(found) < 6:
        fail("%d lengths with sixteenths on the job sheet:\n%s" % (len(found), text))
    for decimal, minus, whole, num, den, alone in found:
        value = Fraction(decimal)
        sign = -1 if minus else 1
        if alone:
            shown = Fraction(int(alone))
        else:
            shown = Fraction(int(whole or 0)) + Fraction(int(num), int(den))
            if den not in ("2", "4", "8", "16") or math.gcd(int(num), int(den)) != 1 or \
                    int(num) >= int(den):
                fail("%s: %s/%s is no sixteenth in lowest terms" % (decimal, num, den))
        # The decimal is rounded to 0.0005: the sixteenth is the nearest of
        # the exact length, within 1/32 of it.
        if abs(sign * shown - value) > Fraction(1, 32) + Fraction(1, 2000):
            fail("%s shown as %s" % (decimal, sign * shown))
    print("%d lengths with sixteenths" % len(found))


# ---- the language -----------------------------------------------------------

CYRILLIC = re.compile("[\u0400-\u04ff]")


def texts_of(path):
    if path.endswith(".dxf"):
        import ezdxf
        return [e.dxf.text for e in ezdxf.readfile(path).modelspace() if e.dxftype() == "TEXT"]
    if path.endswith(".svg"):
        return ["".join(e.itertext()) for e in ET.parse(path).getroot().iter()]
    return [pdf_text(path)]


def check_latin(others, paths):
    with open(others, encoding="utf-8") as f:
        left_out = [line for line in f.read().split("\n") if line.strip()]
    for path in paths:
        texts = [t for t in texts_of(path) if t.strip()]
        for other in left_out:
            texts = [t.replace(other, "") for t in texts]
        if not texts:
            fail("%s: no text at all" % path)
        for text in texts:
            if CYRILLIC.search(text):
                fail("%s: Cyrillic in %r" % (path, text[:200]))


def main():
    command, args = sys.argv[1], sys.argv[2:]
    if command == "dxf":
        check_dxf(*args)
    elif command == "svg":
        check_svg(*args)
    elif command == "square":
        check_square(args[0], float(args[1]))
    elif command == "sixteenths":
        check_sixteenths(args[0])
    elif command == "latin":
        check_latin(args[0], args[1:])
    else:
        fail("unknown check %s" % command)
    for message in failures[:40]:
        print(message)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
