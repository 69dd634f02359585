#!/usr/bin/python3
"""Every nested cutting plan read back as a CNC operator's program takes it.

    check_nested_read_back.py KVO-RAZV

For a table of jobs (both reducers, quantities, courses, weld gap, lap,
notches, allowances, gap and margin 0 and 10, a short nesting budget, sheets
small enough that several are needed) kvo-razv writes the cutting plan's
DXF and its JSON. ezdxf reads the DXF; the outlines on CUT (LINE and ARC, or
LWPOLYLINE with bulges) are joined end to end into closed parts, their arcs
sampled at SAGITTA into shapely polygons of the true outlines; the sheets
are the rectangles on SHEET. Then, on the true outlines:
- the DXF's parts are the JSON's placements, one to one: each outline's
  exact box (the arcs' extreme points included) is its placement's
  x, y, width, height within BOX_TOL, on the placement's sheet;
- every part lies inside its sheet less the margin (TOL);
- no two parts overlap, and every two are at least the gap apart (TOL);
- the JSON's utilisation is the parts' area over the sheets' (USE_TOL);
- each label on MARK lies inside its part, its box too, and names that
  part: its copy, course and piece.
Prints every mismatch and exits 1 when there is any.
"""

import json
import math
import os
import re
import subprocess
import sys
import tempfile

import ezdxf
from ezdxf.math import bulge_to_arc
from shapely.geometry import Polygon, box

SAGITTA = 1e-4  # mm: the sampled outline is within this of the true one, well inside TOL
TOL = 1e-3      # mm: margin, gap and overlap
BOX_TOL = 0.01  # mm: an outline's box against its placement's
USE_TOL = 1e-4  # utilisation
JOIN = 1e-5     # mm: ends of neighbouring entities of one outline
SPACING = 100.0  # mm between sheets side by side in the plan

# (name, options, S Dv Dn H). Every job nests with a short budget; the sheet
# is chosen so that the parts need more than one.
FAST = ["--osmode", "15359", "--nest-seconds", "0.3"]
CASES = [
    ("concentric, q1, gap 10, margin 10", ["--fit-sheet", "400x700"], "2 300 500 400"),
    ("concentric, q3, gap 0, margin 0",
     ["--quantity", "3", "--gap", "0", "--sheet-margin", "0", "--fit-sheet", "900x1400"],
     "2 300 500 400"),
    ("concentric, courses 2, weld gap 2, notches",
     ["--courses", "2", "--weld-gap", "2", "--marks", "notches", "--fit-sheet", "450x800"],
     "2 300 500 400"),
    ("concentric, lap 15, allowance 20, polyline, q3, gap 10, margin 0",
     ["--lap", "15", "--allowance-large", "20", "--outline", "polyline", "--quantity", "3",
      "--sheet-margin", "0", "--fit-sheet", "1000x1500"], "2 300 500 400"),
    ("offset 60, q3, gap 0, margin 10",
     ["--offset", "60", "--quantity", "3", "--gap", "0", "--fit-sheet", "900x1400"],
     "2 300 500 400"),
    ("flat, courses 2, weld gap 2, notches, gap 10, margin 0",
     ["--flat", "--courses", "2", "--weld-gap", "2", "--marks", "notches", "--sheet-margin", "0",
      "--fit-sheet", "450x800"], "2 300 500 400"),
    ("flat, lap 15, allowance 20, polyline, q3",
     ["--flat", "--lap", "15", "--allowance-large", "20", "--outline", "polyline",
      "--quantity", "3", "--fit-sheet", "1000x1500"], "2 300 500 400"),
    ("offset 60, courses 3, q1, gap 0, margin 0",
     ["--offset", "60", "--courses", "3", "--gap", "0", "--sheet-margin", "0",
      "--fit-sheet", "600x900"], "2 300 500 400"),
]

# Several jobs on one plan, kvo-razv --nest FILE: (name, options, FILE's
# lines); each job's split its own.
JOB_CASES = [
    ("jobs: concentric q2, flat q1, courses 2 and weld gap 2 q2, gap 10, margin 10",
     ["--nest", "jobs.txt", "--fit-sheet", "600x900"],
     "2 2 300 500 400\n1 --flat 2 300 500 400\n2 --courses 2 --weld-gap 2 2 200 400 300\n"),
]

LABEL = re.compile(
    r"(?:задание (\d+): )?(?:(\d+)/(\d+), )?(?:курс (\d+), )?(?:часть )?(\d+)/(\d+)")

failures = []


def fail(name, message):
    failures.append("%s: %s" % (name, message))


def run(program, folder, options, dims):
    dxf = os.path.join(folder, "plan.dxf")
    if "--nest" in options:  # dims: the lines of the jobs' file
        with open(os.path.join(folder, "jobs.txt"), "w", encoding="utf-8") as jobs:
            jobs.write(dims)
        dims = ""
    args = [program] + FAST + options + ["--json", "--dxf", dxf] + dims.split()
    done = subprocess.run(args, capture_output=True, text=True, cwd=folder)
    if done.returncode != 0:
        raise RuntimeError("%s: exit %d: %s" % (" ".join(args), done.returncode, done.stderr))
    return ezdxf.readfile(dxf), json.loads(done.stdout)


def arc_points(cx, cy, r, a0, a1):
    """Points on the arc from angle a0 to a1 (rad, either way round), at
    most SAGITTA from it between them, both ends included."""
    half = math.acos(1.0 - SAGITTA / r) if r > SAGITTA else math.pi / 4
    n = max(1, math.ceil(abs(a1 - a0) / (2.0 * half)))
    return [(cx + r * math.cos(a0 + (a1 - a0) * i / n), cy + r * math.sin(a0 + (a1 - a0) * i / n))
            for i in range(n + 1)]


def arc_extremes(cx, cy, r, a0, a1):
    """The arc's points farthest left, right, down and up besides its ends
    (a0 to a1 counterclockwise, rad)."""
    sweep = (a1 - a0) % (2 * math.pi)
    return [(cx + r * math.cos(q), cy + r * math.sin(q))
            for q in (0.0, math.pi / 2, math.pi, 1.5 * math.pi) if (q - a0) % (2 * math.pi) <= sweep]


class Run:
    """One entity as a run of points from one end to the other, and the
    points its exact box needs besides its ends."""

    def __init__(self, points, extremes):
        self.points, self.extremes = points, extremes

    def reversed(self):
        return Run(self.points[::-1], self.extremes)


def arc_run(cx, cy, r, start_deg, end_deg):
    a0 = math.radians(start_deg)
    a1 = a0 + math.radians((end_deg - start_deg) % 360.0)
    return Run(arc_points(cx, cy, r, a0, a1), arc_extremes(cx, cy, r, a0, a1))


def polyline_runs(e):
    """A closed LWPOLYLINE's runs: one per vertex, arcs where it has a bulge."""
    vertices = list(e.get_points("xyb"))
    runs = []
    for (x0, y0, bulge), (x1, y1, _) in zip(vertices, vertices[1:] + vertices[:1]):
        if not bulge:
            runs.append(Run([(x0, y0), (x1, y1)], []))
            continue
        centre, start, end, r = bulge_to_arc((x0, y0), (x1, y1), bulge)
        # bulge_to_arc gives the arc counterclockwise; a negative bulge runs
        # it from its end.
        run = arc_run(centre.x, centre.y, r, math.degrees(start), math.degrees(end))
        runs.append(run if bulge > 0 else run.reversed())
    return runs


def closed_outlines(cut):
    """The CUT entities as closed outlines: (polygon, exact box) each."""
    rings, loose = [], []
    for e in cut:
        kind = e.dxftype()
        if kind == "LWPOLYLINE":
            rings.append(polyline_runs(e))
        elif kind == "LINE":
            loose.append(Run([(e.dxf.start.x, e.dxf.start.y), (e.dxf.end.x, e.dxf.end.y)], []))
        elif kind == "ARC":
            loose.append(arc_run(e.dxf.center.x, e.dxf.center.y, e.dxf.radius,
                                 e.dxf.start_angle, e.dxf.end_angle))
        else:
            raise RuntimeError("CUT holds a %s" % kind)
    rings += join_runs(loose)
    return [ring_of(runs) for runs in rings]


def near(p, q):
    return abs(p[0] - q[0]) <= JOIN and abs(p[1] - q[1]) <= JOIN


def join_runs(runs):
    """LINE and ARC runs in any order joined end to end into closed rings:
    from the first unused run on to an unused one that starts or ends where
    the ring stands. Where parts touch (gap 0) an end meets more than one;
    then every way on is tried, until every ring closes as a simple polygon
    and every run is used."""
    cell = lambda p: (round(p[0] / (10 * JOIN)), round(p[1] / (10 * JOIN)))
    ends = {}
    for i, r in enumerate(runs):
        for p in (r.points[0], r.points[-1]):
            ends.setdefault(cell(p), set()).add(i)
    used = [False] * len(runs)

    def touching(p):
        cx, cy = cell(p)
        return sorted({i for dx in (-1, 0, 1) for dy in (-1, 0, 1)
                       for i in ends.get((cx + dx, cy + dy), ())})

    def step(i, forward):
        return runs[i] if forward else runs[i].reversed()

    def walk(ring, start):
        """The closed simple rings that go on from `ring` ((index, forward)s)."""
        end = step(*ring[-1]).points[-1]
        if len(ring) > 1 and near(end, start):
            if Polygon(ring_points([step(*s) for s in ring])).is_valid:
                yield list(ring)
            return
        for i in touching(end):
            if used[i]:
                continue
            for forward in (True, False):
                if near(step(i, forward).points[0], end):
                    used[i] = True
                    ring.append((i, forward))
                    yield from walk(ring, start)
                    ring.pop()
                    used[i] = False
                    break

    def solve():
        if all(used):
            return []
        first = used.index(False)
        used[first] = True
        for ring in walk([(first, True)], runs[first].points[0]):
            rest = solve()
            if rest is not None:
                return [[step(*s) for s in ring]] + rest
        used[first] = False
        return None

    limit = sys.getrecursionlimit()
    sys.setrecursionlimit(max(limit, 20 * len(runs) + 1000))
    try:
        found = solve()
    finally:
        sys.setrecursionlimit(limit)
    if found is None:
        raise RuntimeError("the CUT entities do not close into simple outlines")
    return found


def ring_points(runs):
    points = []
    for r in runs:
        points += r.points[:-1]
    return points


def ring_of(runs):
    exact = [p for r in runs for p in (r.points[0], r.points[-1])] + \
            [p for r in runs for p in r.extremes]
    xs, ys = [p[0] for p in exact], [p[1] for p in exact]
    return Polygon(ring_points(runs)), (min(xs), min(ys), max(xs), max(ys))


def sheet_rects(doc, sheets, width, height):
    """The sheets' rectangles as the plan lays them side by side, each
    checked against the closed rectangle of four LINEs on SHEET."""
    lines = [e for e in doc.modelspace() if e.dxf.layer == "SHEET"]
    corners = {}
    for e in lines:
        for p in (e.dxf.start, e.dxf.end):
            key = (round(p.x, 6), round(p.y, 6))
            corners[key] = corners.get(key, 0) + 1
    rects, problems = [], []
    for s in range(sheets):
        left = s * (width + SPACING)
        r = (left, 0.0, left + width, height)
        for c in ((r[0], r[1]), (r[2], r[1]), (r[2], r[3]), (r[0], r[3])):
            if corners.get((round(c[0], 6), round(c[1], 6))) != 2:
                problems.append("sheet %d: no closed corner at (%.3f, %.3f)" % (s + 1, c[0], c[1]))
        rects.append(r)
    if len(lines) != 4 * sheets or any(e.dxftype() != "LINE" for e in lines):
        problems.append("SHEET holds %d entities instead of 4 LINEs x %d sheets" % (len(lines), sheets))
    return rects, problems


def match_placements(name, outlines, placements, rects):
    """Each outline to the one placement whose box (on its sheet, moved to
    where the plan lays that sheet) is the outline's exact box."""
    owner = [None] * len(outlines)
    taken = [False] * len(placements)
    for i, (_, bounds) in enumerate(outlines):
        found = []
        for k, p in enumerate(placements):
            s = p["sheet"] - 1
            if not 0 <= s < len(rects):
                continue
            left = rects[s][0]
            want = (left + p["x"], p["y"], left + p["x"] + p["width"], p["y"] + p["height"])
            if all(abs(a - b) <= BOX_TOL for a, b in zip(bounds, want)):
                found.append(k)
        if len(found) != 1 or taken[found[0]]:
            fail(name, "outline with box (%.3f, %.3f, %.3f, %.3f) matches %d placements%s"
                 % (bounds + (len(found), ", already taken" if found and taken[found[0]] else "")))
            continue
        owner[i] = found[0]
        taken[found[0]] = True
    missing = [k for k, t in enumerate(taken) if not t]
    for k in missing:
        p = placements[k]
        fail(name, "placement of course %d piece %d copy %d on sheet %d has no outline in the DXF"
             % (p["course"], p["piece"], p.get("copy", 1), p["sheet"]))
    return owner


def check_on_sheets(name, outlines, owner, placements, rects, margin):
    for i, (_, (x0, y0, x1, y1)) in enumerate(outlines):
        if owner[i] is None:
            continue
        r = rects[placements[owner[i]]["sheet"] - 1]
        if (x0 < r[0] + margin - TOL or y0 < r[1] + margin - TOL or
                x1 > r[2] - margin + TOL or y1 > r[3] - margin + TOL):
            fail(name, "outline with box (%.4f, %.4f, %.4f, %.4f) outside sheet (%.1f, %.1f, "
                 "%.1f, %.1f) less the margin %.1f" % ((x0, y0, x1, y1) + tuple(r) + (margin,)))


def check_apart(name, outlines, gap):
    """Every pair at least the gap apart and none overlapping (deeper than
    TOL: the sampled concave arcs stand up to SAGITTA proud of the true
    ones). Only pairs whose boxes come within the gap can fail, so only
    those are measured."""
    for i, (a, (ax0, ay0, ax1, ay1)) in enumerate(outlines):
        for j in range(i + 1, len(outlines)):
            b, (bx0, by0, bx1, by1) = outlines[j]
            if bx0 > ax1 + gap or ax0 > bx1 + gap or by0 > ay1 + gap or ay0 > by1 + gap:
                continue
            d = a.distance(b)
            if d < gap - TOL:
                fail(name, "outlines %d and %d %.4f mm apart, the gap is %.1f"
                     % (i + 1, j + 1, d, gap))
            if d < TOL and a.buffer(-TOL).intersects(b):
                fail(name, "outlines %d and %d overlap by %.4f mm2"
                     % (i + 1, j + 1, a.intersection(b).area))


def check_labels(name, doc, outlines, owner, placements, jobs):
    """jobs: each job's (courses, quantity), from 1 as the placements name them."""
    labels = [e for e in doc.modelspace().query('TEXT MTEXT[layer=="MARK"]')
              if e.dxftype() == "MTEXT" or (e.dxf.halign == 1 and e.dxf.valign == 2)]
    polygons = [p for p, _ in outlines]
    held = [0] * len(outlines)
    for t in labels:
        text = t.plain_text() if t.dxftype() == "MTEXT" else t.dxf.text
        text = re.sub(r"\\U\+([0-9A-Fa-f]{4})", lambda m: chr(int(m.group(1), 16)), text)
        if t.dxftype() == "MTEXT":
            x, y, h = t.dxf.insert.x, t.dxf.insert.y, t.dxf.char_height
        else:
            x, y, h = t.dxf.align_point.x, t.dxf.align_point.y, t.dxf.height
        w = 0.6 * h * len(text)  # no character of the labels is wider
        area = box(x - w / 2, y - h / 2, x + w / 2, y + h / 2)
        inside = [i for i, p in enumerate(polygons) if p.contains(area)]
        if len(inside) != 1:
            fail(name, "label %r at (%.3f, %.3f), %.1f x %.1f mm, inside %d outlines"
                 % (text, x, y, w, h, len(inside)))
            continue
        i = inside[0]
        held[i] += 1
        m = LABEL.fullmatch(text)
        if owner[i] is None or m is None:
            fail(name, "label %r names no part" % text)
            continue
        p = placements[owner[i]]
        courses, quantity = jobs[p["job"] - 1]
        job = int(m.group(1)) if m.group(1) else 1
        copy = (int(m.group(2)), int(m.group(3))) if m.group(2) else (1, 1)
        course = int(m.group(4)) if m.group(4) else 1
        if (job != p["job"] or (m.group(1) is not None) != (len(jobs) > 1) or
                copy != (p["copy"], quantity) or course != p["course"] or
                int(m.group(5)) != p["piece"] or (m.group(4) is not None) != (courses > 1)):
            fail(name, "label %r on the part placed as job %d, copy %d/%d, course %d, piece %d"
                 % (text, p["job"], p["copy"], quantity, p["course"], p["piece"]))
    for i, n in enumerate(held):
        if n != 1:
            fail(name, "outline %d holds %d labels" % (i + 1, n))


def check_case(program, folder, name, options, dims):
    doc, out = run(program, folder, options, dims)
    sheet = out["sheet"] if "jobs" in out else out["pattern"]["sheet"]
    placements = sheet["placements"]
    if not sheet.get("nested") or sheet["sheets"] < 2:
        fail(name, "not a nested plan on several sheets: nested %s, %d sheets"
             % (sheet.get("nested"), sheet["sheets"]))
    for key, option in (("gap", "--gap"), ("margin", "--sheet-margin")):
        asked = float(options[options.index(option) + 1]) if option in options else 10.0
        if sheet[key] != asked:
            fail(name, "the JSON's %s is %s, %s asked %s" % (key, sheet[key], option, asked))
    rects, problems = sheet_rects(doc, sheet["sheets"], sheet["width"], sheet["height"])
    for p in problems:
        fail(name, p)
    outlines = closed_outlines(doc.modelspace().query('*[layer=="CUT"]'))
    if len(outlines) != len(placements):
        fail(name, "%d outlines on CUT for %d placements" % (len(outlines), len(placements)))
    owner = match_placements(name, outlines, placements, rects)
    check_on_sheets(name, outlines, owner, placements, rects, sheet["margin"])
    check_apart(name, outlines, sheet["gap"])
    area = sum(p.area for p, _ in outlines)
    use = area / (sheet["sheets"] * sheet["width"] * sheet["height"])
    if abs(use - sheet["utilisation"]) > USE_TOL:
        fail(name, "utilisation %.6f in the JSON, %.6f of the parts read back"
             % (sheet["utilisation"], use))
    if "jobs" in out:
        jobs = [(j["courses"], j["quantity"]) for j in out["jobs"]]
    else:
        jobs = [(len(out["pattern"]["courses"]), sheet["quantity"])]
    check_labels(name, doc, outlines, owner, placements, jobs)
    print("%s: %d sheets, %d parts, utilisation %.4f" % (name, sheet["sheets"], len(outlines), use))


def main():
    program = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        for name, options, dims in CASES + JOB_CASES:
            try:
                check_case(program, folder, name, options, dims)
            except (RuntimeError, KeyError, ValueError) as e:
                fail(name, str(e))
    for f in failures:
        print("FAIL " + f)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
