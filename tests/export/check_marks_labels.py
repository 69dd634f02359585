#!/usr/bin/python3
"""Match marks and labels against the cut outline, as a DXF reader sees them.

    check_marks_labels.py KVO-RAZV

For a table of cases (both reducers, pieces, courses, ticks and notches)
kvo-razv writes the DXF; ezdxf reads it and shapely makes one polygon of
each piece's outline on CUT (arcs flattened to 0.002 mm). Then:
- every label on MARK lies inside exactly one piece's outline, its box too
  (1 text height tall, 0.6 heights a character wide: no character of
  Liberation Sans in a label is wider);
- every tick is 10 mm long, starts on its piece's outline and runs into the
  part, along the generator: the ticks of one generator at the large and the
  small edge lie on one line; for the concentric reducer that line passes
  through the apex (the centre of the piece's arcs), and a tick stands on
  each generator at 90, 180 and 270 degrees from the seam that is no joint;
- every notch is a V cut into the outline drawn without marks: the outline
  with notches lies inside the one without, and each piece of the
  difference is a triangle 3 mm wide at the edge and 3 mm deep.
Prints every mismatch and exits 1 when there is any.
"""

import math
import os
import subprocess
import sys
import tempfile

import ezdxf
from ezdxf import path as dxf_path
from ezdxf.math import bulge_to_arc
from shapely.geometry import LineString, Point, box
from shapely.ops import polygonize, unary_union

SAGITTA = 0.002  # mm: an arc flattened this close stays within the checks' tolerance
TOL = 0.01  # mm
TICK = 10.0
NOTCH = 3.0
FIT = 0.01  # mm: the eccentric edges' chains of arcs to the exact curve

# (options, S Dv Dn H, reducer, pieces per course)
CASES = [
    (["--marks", "ticks"], "0.5 200 400 300", "concentric", 1),
    (["--marks", "ticks", "--pieces", "3", "--courses", "2"], "2 300 500 400", "concentric", 3),
    (["--marks", "ticks", "--pieces", "2", "--outline", "polyline"], "2 300 500 400", "concentric", 2),
    (["--marks", "notches", "--pieces", "3"], "2 300 500 400", "concentric", 3),
    (["--marks", "ticks", "--flat", "--pieces", "3", "--courses", "2"], "2 300 500 400", "eccentric", 3),
    (["--marks", "ticks", "--offset", "60", "--seam", "long"], "2 300 500 400", "eccentric", 1),
    (["--marks", "notches", "--flat", "--pieces", "2", "--courses", "2"], "2 300 500 400", "eccentric", 2),
]

failures = []


def fail(name, message):
    failures.append("%s: %s" % (name, message))


def write_dxf(program, folder, options, dims):
    out = os.path.join(folder, "p.dxf")
    run = subprocess.run([program] + options + ["--dxf", out] + dims.split(),
                         capture_output=True, text=True, cwd=folder)
    if run.returncode != 0:
        raise RuntimeError("kvo-razv %s: exit %d: %s" % (options, run.returncode, run.stderr))
    return ezdxf.readfile(out)


def outlines(doc):
    """The pieces' outlines on CUT as polygons, and the arcs' centres."""
    lines, centres = [], []
    for e in doc.modelspace().query('*[layer=="CUT"]'):
        # Ends that meet agree to the last bits only: snapped to a 1e-6 mm grid.
        points = [(round(v.x, 6), round(v.y, 6))
                  for v in dxf_path.make_path(e).flattening(SAGITTA)]
        lines.append(LineString(points))
        if e.dxftype() == "ARC":
            centres.append((e.dxf.center.x, e.dxf.center.y))
        elif e.dxftype() == "LWPOLYLINE":
            vertices = list(e.get_points("xyb"))
            for (x0, y0, bulge), (x1, y1, _) in zip(vertices, vertices[1:] + vertices[:1]):
                if bulge:
                    centre = bulge_to_arc((x0, y0), (x1, y1), bulge)[0]
                    centres.append((centre.x, centre.y))
    return list(polygonize(unary_union(lines))), centres


def mark_entities(doc):
    ticks, labels = [], []
    for e in doc.modelspace().query('*[layer=="MARK"]'):
        if e.dxftype() == "LINE":
            ticks.append(((e.dxf.start.x, e.dxf.start.y), (e.dxf.end.x, e.dxf.end.y)))
        elif e.dxftype() == "TEXT" and e.dxf.halign == 1 and e.dxf.valign == 2:
            labels.append(e)  # the case line is fitted (halign 5), no label
    return ticks, labels


def check_labels(name, polygons, labels):
    if len(labels) != len(polygons):
        fail(name, "%d labels for %d pieces" % (len(labels), len(polygons)))
    holders = set()
    for t in labels:
        x, y = t.dxf.align_point.x, t.dxf.align_point.y
        h = t.dxf.height
        w = 0.6 * h * len(t.dxf.text)
        area = box(x - w / 2, y - h / 2, x + w / 2, y + h / 2)
        inside = [i for i, p in enumerate(polygons) if p.contains(area)]
        if len(inside) != 1:
            fail(name, "label %r at (%.3f, %.3f), %.2f x %.2f mm, inside %d outlines"
                 % (t.dxf.text, x, y, w, h, len(inside)))
        holders.update(inside)
    if len(holders) != len(labels):
        fail(name, "two labels in one piece")


def collinear(a, b, tol=TOL):
    """Both segments on one line."""
    (ax, ay), (bx, by) = a
    dx, dy = bx - ax, by - ay
    n = math.hypot(dx, dy)
    return all(abs((px - ax) * dy - (py - ay) * dx) / n <= tol for px, py in b)


def is_axis(segment, polygons):
    """The axis runs from edge to edge on its piece, both ends on the outline."""
    return all(min(p.exterior.distance(Point(q)) for p in polygons) <= TOL for q in segment)


def check_ticks(name, polygons, lines, centres, reducer, pieces):
    ticks = [s for s in lines if not is_axis(s, polygons)]
    for s in ticks:
        a, b = Point(s[0]), Point(s[1])
        length = a.distance(b)
        if abs(length - TICK) > 1e-6:
            fail(name, "tick %s is %.6f mm long" % (s, length))
        piece = [p for p in polygons if p.buffer(TOL).contains(LineString(s))]
        if len(piece) != 1:
            fail(name, "tick %s inside %d outlines" % (s, len(piece)))
            continue
        on_edge = sorted(piece[0].exterior.distance(q) for q in (a, b))
        if on_edge[0] > TOL or on_edge[1] < TICK / 2:
            fail(name, "tick %s: ends %.4f and %.4f mm from the outline, expected one on it and "
                 "the other inside" % (s, on_edge[0], on_edge[1]))
        partners = [t for t in ticks if t is not s and collinear(s, t)]
        if len(partners) != 1:
            fail(name, "tick %s shares its generator with %d ticks, expected the one of the other "
                 "edge" % (s, len(partners)))
        if reducer == "concentric":
            through = [c for c in centres if collinear(s, (c, c))]
            if not through:
                fail(name, "tick %s does not run towards the apex" % (s,))
    if reducer == "concentric":
        courses = len(polygons) // pieces
        joints = {round(360.0 * j / pieces, 9) for j in range(pieces)}
        expected = 2 * courses * sum(1 for a in (90, 180, 270) if round(a, 9) not in joints)
        if len(ticks) != expected:
            fail(name, "%d ticks, expected %d" % (len(ticks), expected))
    elif not ticks:
        fail(name, "no tick")


def check_notches(name, polygons, plain):
    if len(plain) != len(polygons):
        fail(name, "%d outlines with notches, %d without" % (len(polygons), len(plain)))
        return
    notches = 0
    for p in polygons:
        whole = [q for q in plain if q.contains(p.representative_point())]
        if len(whole) != 1:
            fail(name, "an outline with notches lies in %d plain ones" % len(whole))
            continue
        q = whole[0]
        # Off axis both outlines are chains of arcs within 0.01 mm of the
        # exact edge, fitted anew round a notch: they may part by that much.
        if not q.buffer(FIT).contains(p):
            fail(name, "the outline with notches reaches outside the plain one")
        cut = q.difference(p)
        # Slivers between the two fits are thinner than 2 FIT; a notch is not.
        opened = cut.buffer(-2 * FIT).buffer(2 * FIT)
        for v in getattr(opened, "geoms", [opened]):
            if v.is_empty:
                continue
            notches += 1
            at = "(%.3f, %.3f)" % v.centroid.coords[0]
            # The V's sides are lines: on the notched outline its tip is a
            # corner between the two corners where it leaves the edge. Off
            # axis the generator meets the edge aslant, so the depth is
            # measured along it, from the middle of the mouth to the tip.
            ring = list(p.exterior.coords)[:-1]
            inside = [i for i, c in enumerate(ring) if v.buffer(0.1).contains(Point(c))]
            if not inside:
                fail(name, "notch at %s has no corner" % at)
                continue
            i = max(inside, key=lambda j: q.exterior.distance(Point(ring[j])))
            tip, a, b = Point(ring[i]), Point(ring[i - 1]), Point(ring[(i + 1) % len(ring)])
            width = a.distance(b)
            depth = tip.distance(Point((a.x + b.x) / 2, (a.y + b.y) / 2))
            if max(q.exterior.distance(a), q.exterior.distance(b)) > FIT:
                fail(name, "notch at %s: its mouth is off the plain edge" % at)
            # From the chord of the mouth, not the edge's point on the curve:
            # the edge's sagitta over 3 mm (under 0.003 mm here) errs the depth.
            if abs(width - NOTCH) > 1e-5 or abs(depth - NOTCH) > 0.005:
                fail(name, "notch at %s: %.6f mm wide at the edge, %.6f mm deep, expected %.1f "
                     "and %.1f" % (at, width, depth, NOTCH, NOTCH))
    if notches == 0:
        fail(name, "no notch")


def main():
    program = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "Kvo_ini.txt"), "w") as f:
            f.write("15359\n")
        for options, dims, reducer, pieces in CASES:
            name = " ".join(options + [dims])
            doc = write_dxf(program, folder, options, dims)
            polygons, centres = outlines(doc)
            lines, labels = mark_entities(doc)
            check_labels(name, polygons, labels)
            if "ticks" in options:
                check_ticks(name, polygons, lines, centres, reducer, pieces)
            else:
                plain_options = [o for o in options if o not in ("--marks", "notches")]
                plain, _ = outlines(write_dxf(program, folder, plain_options, dims))
                check_notches(name, polygons, plain)
    for f in failures:
        print("FAIL:", f)
    print("%d cases, %d failures" % (len(CASES), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
