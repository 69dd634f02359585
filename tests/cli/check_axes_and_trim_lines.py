#!/usr/bin/python3
"""Runs kvo-razv for a table of cases of both reducers and reads every DXF
back with ezdxf, as a shop's CAM program does, to check what a roller and a
fitter line a part up by:

- every piece's axis (the longest MARK LINE in it that points at its apex)
  passes through the piece's apex, the intersection of its two cut lines,
  within NEAR, and runs from its small edge to its large edge as cut (its
  ends within NEAR of them);
- with edge allowances, the trim lines (the other MARK entities of the
  piece, ARC or LINE) lie the allowance inside the cut edges along the
  generators through the apex (for the concentric reducer the distance
  from the cut arcs, for the eccentric from the cut edge's points), within
  NEAR, for both edges, and end on the piece's cut lines;
- every match-mark tick (the other MARK LINEs that point at the apex)
  starts on a trim line of its edge where that edge has an allowance, and
  runs 10 mm into the part; on an edge without one, a notch stays cut.

usage: check_axes_and_trim_lines.py KVO_RAZV
Prints one line a case; exit status 1 when a check fails.
"""

import math
import os
import subprocess
import sys
import tempfile

import ezdxf

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "export"))
import dxf_layers  # noqa: E402

NEAR = 0.01  # mm
TICK = 10.0  # mm
SIZES = ["6", "600", "1200", "800"]
REDUCERS = {"concentric": [], "flat": ["--flat"], "offset": ["--offset", "80"]}

# name, reducer, pieces, allowances (large, small), marks
CASES = [("axis", r, n, (0, 0), None) for r in REDUCERS for n in (1, 2, 3, 5)]
CASES += [("trim", r, n, (20, 10), "ticks") for r in REDUCERS for n in (1, 3)]
CASES += [("trim_notches", r, 2, (20, 10), "notches") for r in REDUCERS]
# Only the large edge has an allowance: the small edge keeps its notches.
CASES += [("large_only_notches", r, 3, (15, 0), "notches") for r in REDUCERS]


def sub(p, q):
    return p[0] - q[0], p[1] - q[1]


def cross(u, v):
    return u[0] * v[1] - u[1] * v[0]


def meet(a1, b1, a2, b2):
    """The point where the line a1 b1 meets the line a2 b2."""
    d1, d2 = sub(b1, a1), sub(b2, a2)
    s = cross(sub(a2, a1), d2) / cross(d1, d2)
    return a1[0] + s * d1[0], a1[1] + s * d1[1]


def from_line(p, a, b):
    d = sub(b, a)
    return abs(cross(d, sub(p, a))) / math.hypot(*d)


def ends(e):
    if e.dxftype() == "LINE":
        return (e.dxf.start.x, e.dxf.start.y), (e.dxf.end.x, e.dxf.end.y)
    return (e.start_point.x, e.start_point.y), (e.end_point.x, e.end_point.y)


def samples(e, n=8):
    a, b = ends(e)
    if e.dxftype() == "LINE":
        return [(a[0] + (b[0] - a[0]) * i / n, a[1] + (b[1] - a[1]) * i / n) for i in range(n + 1)]
    c, r = e.dxf.center, e.dxf.radius
    start = math.radians(e.dxf.start_angle)
    sweep = math.radians((e.dxf.end_angle - e.dxf.start_angle) % 360.0)
    return [(c.x + r * math.cos(start + sweep * i / n), c.y + r * math.sin(start + sweep * i / n))
            for i in range(n + 1)]


def along_ray(run, apex, u):
    """How far from the apex the ray along u meets the run of outline
    steps (arcs and lines); None when it misses."""
    found = []
    for s in run:
        e = s.entity
        if e.dxftype() == "LINE":
            a, b = s.start, s.end
            d = sub(b, a)
            den = cross(u, d)
            if den == 0:
                continue
            lam = cross(sub(a, apex), d) / den
            mu = cross(sub(a, apex), u) / den
            if -1e-9 <= mu <= 1 + 1e-9 and lam > 0:
                found.append(lam)
            continue
        c, r = (e.dxf.center.x, e.dxf.center.y), e.dxf.radius
        w = sub(apex, c)
        bq = w[0] * u[0] + w[1] * u[1]
        disc = bq * bq - (w[0] ** 2 + w[1] ** 2 - r * r)
        if disc < 0:
            continue
        for lam in (-bq - math.sqrt(disc), -bq + math.sqrt(disc)):
            p = (apex[0] + lam * u[0], apex[1] + lam * u[1])
            if lam > 0 and dxf_layers.distance_to(s, p) < 1e-6:
                found.append(lam)
    return min(found) if found else None


def check_piece(i, o, marks, allowance, marks_kind, problems):
    """The axis, trim lines and ticks of one piece's outline o."""
    name = "piece %d" % i
    cuts = [r[0] for r in o.runs if len(r) == 1 and r[0].entity.dxftype() == "LINE"]
    apex = meet(cuts[0].start, cuts[0].end, cuts[1].start, cuts[1].end)
    mine = [e for e in marks if all(o.holds(p) for p in ends(e))]
    generators = [e for e in mine if e.dxftype() == "LINE" and from_line(apex, *ends(e)) < NEAR]
    trims = [e for e in mine if e not in generators]
    if not generators:
        problems.append("%s: no MARK line points at the apex (%.3f, %.3f)" % ((name,) + apex))
        return 0
    axis = max(generators, key=lambda e: math.dist(*ends(e)))
    a, b = sorted(ends(axis), key=lambda p: math.dist(p, apex))
    if not (dxf_layers.on_run(o.inner, a, NEAR) and dxf_layers.on_run(o.outer, b, NEAR)):
        problems.append("%s: the axis does not run from the small edge to the large one" % name)

    large, small = allowance
    # Each trim element by the edge it lies inside of, the allowance along
    # the generators through the apex.
    on_edge = {"large": [], "small": []}
    for e in trims:
        offs = {"large": [], "small": []}
        for p in samples(e):
            d = math.dist(p, apex)
            u = ((p[0] - apex[0]) / d, (p[1] - apex[1]) / d)
            out, inn = along_ray(o.outer, apex, u), along_ray(o.inner, apex, u)
            offs["large"].append(None if out is None else out - d - large)
            offs["small"].append(None if inn is None else d - inn - small)
        edge = [k for k in offs if all(x is not None and abs(x) <= NEAR for x in offs[k])]
        if len(edge) != 1:
            problems.append("%s: MARK %s from (%.3f, %.3f) lies not %g inside the large edge nor "
                            "%g inside the small one" % ((name, e.dxftype()) + ends(e)[0] +
                                                         (large, small)))
            continue
        on_edge[edge[0]].append(e)
    for k, want in (("large", large), ("small", small)):
        chain = on_edge[k]
        if want and not chain:
            problems.append("%s: no trim line inside the %s edge" % (name, k))
        # The chain's two free ends lie on the cut lines.
        points = [p for e in chain for p in ends(e)]
        free = [p for p in points if sum(math.dist(p, q) < 1e-6 for q in points) == 1]
        if chain and (len(free) != 2 or
                      not all(min(from_line(p, c.start, c.end) for c in cuts) < NEAR
                              for p in free)):
            problems.append("%s: the %s edge's trim line does not end on the cut lines" % (name, k))

    ticks = [e for e in generators if e is not axis]
    for t in ticks:
        p, q = ends(t)
        start = None
        for k in ("large", "small"):
            for end, other in ((p, q), (q, p)):
                if any(dxf_layers.distance_to(dxf_layers.step_of(e), end) < NEAR
                       for e in on_edge[k]):
                    start = (k, end, other)
        if start is None:
            # Without an allowance the tick starts on the cut edge itself.
            run = {"large": o.outer, "small": o.inner}
            edges = [k for k in run if not (large if k == "large" else small) and
                     (dxf_layers.on_run(run[k], p, NEAR) or dxf_layers.on_run(run[k], q, NEAR))]
            if not edges:
                problems.append("%s: tick (%.3f, %.3f) - (%.3f, %.3f) starts on no trim line" %
                                ((name,) + p + q))
            continue
        k, end, other = start
        into = math.dist(other, apex) - math.dist(end, apex)
        if abs(abs(into) - TICK) > NEAR or (into > 0) != (k == "small"):
            problems.append("%s: tick from the %s trim line does not run %g mm into the part"
                            % (name, k, TICK))
    # Notches are the outline's short lines; where both edges carry an
    # allowance there are none, where one does not its marks stay notches.
    notches = sum(dxf_layers.is_notch_side(s) for s in o.steps) // 2
    if marks_kind == "notches" and large and small and notches:
        problems.append("%s: %d notches cut into the allowance strips" % (name, notches))
    return len(ticks) + notches


def run_case(kvo, folder, case):
    name, reducer, pieces, allowance, marks = case
    options = REDUCERS[reducer] + ["--pieces", str(pieces)]
    if allowance[0]:
        options += ["--allowance-large", str(allowance[0])]
    if allowance[1]:
        options += ["--allowance-small", str(allowance[1])]
    if marks:
        options += ["--marks", marks]
    dxf = os.path.join(folder, "%s_%s_%d.dxf" % (name, reducer, pieces))
    done = subprocess.run([kvo, "--osmode", "15359", "--dxf", dxf] + options + SIZES,
                          cwd=folder, capture_output=True, text=True)
    label = "%s %s --pieces %d" % (name, reducer, pieces)
    if done.returncode != 0:
        return ["%s: kvo-razv exit status %d: %s" % (label, done.returncode, done.stderr)]
    doc = ezdxf.readfile(dxf)
    contours, _, problems = dxf_layers.walk_contours(doc.modelspace().query('*[layer=="CUT"]'))
    outlines = [dxf_layers.Outline(c) for c in contours]
    if len(outlines) != pieces:
        problems.append("%d outlines on CUT instead of %d" % (len(outlines), pieces))
    marks_found = [e for e in doc.modelspace().query('LINE ARC[layer=="MARK"]')]
    shown = 0
    for i, o in enumerate(outlines, start=1):
        if o.problem:
            problems.append("piece %d: %s" % (i, o.problem))
            continue
        shown += check_piece(i, o, marks_found, allowance, marks, problems)
    if marks and not shown:
        problems.append("no match marks at all")
    print("%s: %s" % (label, "; ".join(problems) if problems else "ok"))
    return ["%s: %s" % (label, p) for p in problems]


def main():
    kvo = os.path.abspath(sys.argv[1])
    problems = []
    with tempfile.TemporaryDirectory() as folder:
        for case in CASES:
            problems += run_case(kvo, folder, case)
    for p in problems:
        print("FAIL: " + p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
