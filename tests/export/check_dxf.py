#!/usr/bin/python3
"""Reads a pattern DXF with ezdxf and checks it against the model's values.

    check_dxf.py FILE.dxf EXPECT.json

EXPECT.json is written by the export tests from the pattern model: pieces
with their arcs (centre, radius, angles in radians), edges, bend lines, axis,
label, and the case line; for a single piece also the script's point texts
of the arcs' ends. What each layer holds is checked by dxf_layers.py, the
same way as for the eccentric reducer; here every entity is compared with
the model's. Prints every mismatch and exits 1 when there is any.
"""

import json
import math
import os
import re
import sys

import ezdxf

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import dxf_layers  # noqa: E402

TOL = 1e-6  # mm: the file keeps every double exactly; only the reader's sums err
ANGLE_TOL = 1e-9  # degrees

failures = []


def fail(message):
    failures.append(message)


def near(a, b, tol):
    return abs(a - b) <= tol


def same_point(p, q, tol=TOL):
    return near(p[0], q[0], tol) and near(p[1], q[1], tol)


def decode(text):
    """DXF \\U+XXXX escapes to characters."""
    return re.sub(r"\\U\+([0-9A-Fa-f]{4})", lambda m: chr(int(m.group(1), 16)), text)


def main():
    dxf_path, expect_path = sys.argv[1], sys.argv[2]
    with open(expect_path, encoding="utf-8") as f:
        expect = json.load(f)

    doc = ezdxf.readfile(dxf_path)
    auditor = doc.audit()
    for error in auditor.errors:
        fail("audit error: %s" % error.message)
    # Nothing for the reader to repair either (owner handles included).
    for fix in auditor.fixes:
        fail("audit fix: %s" % fix.message)

    if doc.dxfversion != "AC1015":
        fail("version %s, expected AC1015" % doc.dxfversion)
    if doc.header.get("$DWGCODEPAGE") != "ANSI_1251":
        fail("$DWGCODEPAGE %r, expected ANSI_1251" % doc.header.get("$DWGCODEPAGE"))
    if doc.header.get("$INSUNITS") != 4:
        fail("$INSUNITS %r, expected 4 (mm)" % doc.header.get("$INSUNITS"))

    layers = {
        "CUT": (7, "CONTINUOUS"),
        "BEND": (5, "DASHED"),
        "MARK": (3, "CENTER"),
    }
    for name, (colour, linetype) in layers.items():
        if not doc.layers.has_entry(name):
            fail("layer %s missing" % name)
            continue
        layer = doc.layers.get(name)
        if layer.color != colour:
            fail("layer %s colour %d, expected %d" % (name, layer.color, colour))
        if layer.dxf.linetype.upper() != linetype:
            fail("layer %s line type %s, expected %s" % (name, layer.dxf.linetype, linetype))
    for name in ("DASHED", "CENTER"):
        if not doc.linetypes.has_entry(name):
            fail("line type %s missing" % name)

    pieces = expect["pieces"]
    n = len(pieces)
    k_bends = expect["bend_lines"]

    # What each layer holds, checked as for the eccentric reducer.
    problems, _, _ = dxf_layers.check_layers(doc, n, k_bends, TOL)
    for problem in problems:
        fail(problem)

    by_layer = {name: [] for name in dxf_layers.LAYERS}
    for e in doc.modelspace():
        by_layer.get(e.dxf.layer, []).append(e)
    arcs = [e for e in by_layer["CUT"] if e.dxftype() == "ARC"]
    cut_lines = [e for e in by_layer["CUT"] if e.dxftype() == "LINE"]
    if len(arcs) != 2 * n or len(cut_lines) != 2 * n:
        fail("CUT holds %d arcs and %d lines; expected %d and %d"
             % (len(arcs), len(cut_lines), 2 * n, 2 * n))
    bends = [e for e in by_layer["BEND"] if e.dxftype() == "LINE"]
    mark_lines = [e for e in by_layer["MARK"] if e.dxftype() == "LINE"]
    texts = [e for e in by_layer["MARK"] if e.dxftype() == "TEXT"]

    def find_arc(expected):
        for a in arcs:
            c = a.dxf.center
            if (same_point((c.x, c.y), expected["centre"]) and
                    near(a.dxf.radius, expected["radius"], 1e-9)):
                return a
        return None

    def has_line(lines, segment):
        for line in lines:
            s, e = line.dxf.start, line.dxf.end
            if same_point((s.x, s.y), segment[0]) and same_point((e.x, e.y), segment[1]):
                return True
        return False

    for index, piece in enumerate(pieces):
        where = "piece %d" % (index + 1)
        ends = {}
        for which in ("outer", "inner"):
            expected = piece[which]
            arc = find_arc(expected)
            if arc is None:
                fail("%s: no %s arc at %r, radius %r" % (where, which, expected["centre"],
                                                        expected["radius"]))
                continue
            # Angles as readers expect them, in [0, 360).
            start = math.degrees(expected["start"]) % 360
            end = math.degrees(expected["end"]) % 360
            if not (0 <= arc.dxf.start_angle < 360 and 0 <= arc.dxf.end_angle < 360) or \
                    not near(arc.dxf.start_angle, start, ANGLE_TOL) or \
                    not near(arc.dxf.end_angle, end, ANGLE_TOL):
                fail("%s: %s arc runs %r..%r degrees, expected %r..%r"
                     % (where, which, arc.dxf.start_angle, arc.dxf.end_angle, start, end))
            # The ends as a CAM program computes them from centre, radius, angles.
            c, r = arc.dxf.center, arc.dxf.radius
            a0, a1 = math.radians(arc.dxf.start_angle), math.radians(arc.dxf.end_angle)
            ends[which] = ((c.x + r * math.cos(a0), c.y + r * math.sin(a0)),
                           (c.x + r * math.cos(a1), c.y + r * math.sin(a1)))
        for edge in ("right_edge", "left_edge"):
            if not has_line(cut_lines, piece[edge]):
                fail("%s: %s %r not on CUT" % (where, edge, piece[edge]))
        if len(ends) == 2:
            # The contour closes: each edge meets the ends of both arcs.
            for edge, end in (("right_edge", 0), ("left_edge", 1)):
                if not same_point(piece[edge][0], ends["inner"][end], 1e-6) or \
                        not same_point(piece[edge][1], ends["outer"][end], 1e-6):
                    fail("%s: %s does not meet the arcs' ends %r %r"
                         % (where, edge, ends["inner"][end], ends["outer"][end]))
            script = piece.get("script")
            if script:
                # The script's texts, rounded to 4 decimals: within 0.0001 mm.
                for name, point in (("inner_right", ends["inner"][0]),
                                    ("inner_left", ends["inner"][1]),
                                    ("outer_right", ends["outer"][0]),
                                    ("outer_left", ends["outer"][1])):
                    x, y = (float(v) for v in script[name].split(","))
                    if not same_point(point, (x, y), 1e-4):
                        fail("%s: %s end %r differs from the script's %s"
                             % (where, name, point, script[name]))
        for segment in piece["bends"]:
            if not has_line(bends, segment):
                fail("%s: bend line %r missing" % (where, segment))
        if not has_line(mark_lines, piece["axis"]):
            fail("%s: axis %r missing" % (where, piece["axis"]))
        labels = [t for t in texts if t.dxf.text == piece["label"]]
        if len(labels) != 1:
            fail("%s: %d labels %r" % (where, len(labels), piece["label"]))
        else:
            align = labels[0].dxf.align_point
            if not same_point((align.x, align.y), piece["label_at"]):
                fail("%s: label at %r, expected %r" % (where, align, piece["label_at"]))

    cases = [t for t in texts if decode(t.dxf.text) == expect["case_line"]]
    if len(cases) != 1:
        fail("case text %r not found once among %r"
             % (expect["case_line"], [decode(t.dxf.text) for t in texts]))

    for message in failures:
        print(message)
    print("%s: %d pieces, %d bend lines each: %s"
          % (dxf_path, n, k_bends, "FAILED" if failures else "ok"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
