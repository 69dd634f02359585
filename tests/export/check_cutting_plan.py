#!/usr/bin/python3
"""Reads a cutting plan's DXF with ezdxf and checks it as a CNC operator
would take it: the audit finds no errors; the layer SHEET holds the sheets'
outlines, SHEETS closed rectangles of WIDTH x HEIGHT standing side by side
100 mm apart from x = 0; the outlines on CUT close into PARTS parts
(dxf_layers.walk_contours), and every part lies wholly inside one sheet,
at least MARGIN from its edges, the arcs' extreme points included.

    check_cutting_plan.py FILE.dxf WIDTH HEIGHT MARGIN SHEETS PARTS

Prints what it found; exits 1 on the first set of problems.
"""

import sys

import ezdxf

import dxf_layers


def main():
    path = sys.argv[1]
    width, height, margin = (float(v) for v in sys.argv[2:5])
    sheets, parts = int(sys.argv[5]), int(sys.argv[6])
    problems = []
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    if auditor.has_errors:
        problems.append("audit: %d errors" % len(auditor.errors))
    msp = doc.modelspace()
    lines = [e for e in msp if e.dxf.layer == "SHEET"]
    if any(e.dxftype() != "LINE" for e in lines):
        problems.append("SHEET holds other entities than LINE")
    corners = {}
    for e in lines:
        for p in (e.dxf.start, e.dxf.end):
            corners.setdefault((round(p.x, 6), round(p.y, 6)), 0)
            corners[(round(p.x, 6), round(p.y, 6))] += 1
    rects = []
    for s in range(sheets):
        left = s * (width + 100.0)
        rect = (left, 0.0, left + width, height)
        for c in ((rect[0], rect[1]), (rect[2], rect[1]), (rect[2], rect[3]), (rect[0], rect[3])):
            if corners.get((round(c[0], 6), round(c[1], 6))) != 2:
                problems.append("sheet %d: no closed corner at (%.3f, %.3f)" % (s + 1, c[0], c[1]))
        rects.append(rect)
    if len(lines) != 4 * sheets:
        problems.append("SHEET holds %d lines instead of 4 x %d sheets" % (len(lines), sheets))
    cut = [e for e in msp if e.dxf.layer == "CUT"]
    contours, worst, open_problems = dxf_layers.walk_contours(cut)
    problems += open_problems
    if len(contours) != parts:
        problems.append("CUT holds %d closed parts instead of %d" % (len(contours), parts))
    on_sheet = [0] * sheets
    for i, contour in enumerate(contours, start=1):
        points = []
        for step in contour:
            points += [step.start, step.end]
            if step.entity.dxftype() == "ARC":
                points += dxf_layers.arc_extremes(step.entity)
        inside = [s for s, r in enumerate(rects)
                  if all(r[0] + margin - 1e-6 <= x <= r[2] - margin + 1e-6 and
                         r[1] + margin - 1e-6 <= y <= r[3] - margin + 1e-6 for x, y in points)]
        if len(inside) != 1:
            problems.append("part %d lies inside %d sheets' margins instead of one" % (i, len(inside)))
        else:
            on_sheet[inside[0]] += 1
    if any(n == 0 for n in on_sheet):
        problems.append("a sheet without a part: %s" % on_sheet)
    print("%s: %d sheets, %d parts, parts per sheet %s, worst joint %.1e mm"
          % (path, sheets, len(contours), on_sheet, worst))
    for p in problems:
        print("problem: " + p)
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
