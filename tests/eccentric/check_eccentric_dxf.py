#!/usr/bin/python3
"""Reads an eccentric reducer's DXF back with ezdxf and checks it for CAM:

- the audit finds no errors and repairs nothing, units are mm;
- every layer holds what it should, checked by tests/export/dxf_layers.py
  the same way as the concentric drawing: nothing outside CUT, BEND and
  MARK; on CUT only ARC and LINE entities, joined end to end (as the reader
  computes the arcs' ends) into closed outlines within 1e-6 mm, one per
  piece ("pieces" in CASE.json, default 1); on BEND pieces x "bend_lines"
  (default 0) LINEs, each from its piece's inner edge to its outer edge; on
  MARK one axis LINE per piece, the labels and the case line; with one
  piece also:
- every point of the edges' arcs lies within 0.01 mm of the exact edge,
  recomputed here from the case (mpmath quadrature of the pattern angle);
- each edge's length is pi * D of its end within 0.01 mm.

usage: check_eccentric_dxf.py FILE.dxf CASE.json
CASE.json: {"DnNeitr", "DvNeitr", "H", "offset", "seam", "apex_y"[, "pieces"]
            [, "bend_lines"]}
Prints the measured values; exit status 1 on a failed check.
"""

import json
import math
import os
import sys

import ezdxf
from mpmath import mp, mpf

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "export"))
import dxf_layers  # noqa: E402

mp.dps = 20
NEAR = 0.01


class Edges:
    """The exact edges in the drawing's frame, from a table of the pattern
    angle and cubic Hermite interpolation between its nodes."""

    def __init__(self, c, m=1024):
        self.r1 = float(c["DnNeitr"]) / 2
        self.k = float(c["DvNeitr"]) / float(c["DnNeitr"])
        self.a = float(c["offset"]) / (1 - self.k)
        self.h = float(c["H"]) / (1 - self.k)
        self.s = 1.0 if c["seam"] == "short" else -1.0
        self.apex_y = float(c["apex_y"])
        r1, a, h, s = mpf(self.r1), mpf(self.a), mpf(self.h), self.s

        def f(t):
            radial = r1 - a * s * mp.cos(t)
            return r1 * mp.sqrt(radial**2 + h**2) / (radial**2 + (a * mp.sin(t)) ** 2 + h**2)

        self.m = m
        self.step = 2 * math.pi / m
        self.psi = [0.0]
        total = mpf(0)
        for j in range(m):
            total += mp.quad(f, [mpf(2) * mp.pi * j / m, mpf(2) * mp.pi * (j + 1) / m])
            self.psi.append(float(total))
        self.theta = self.psi[-1]

    def f(self, t):
        radial = self.r1 - self.a * self.s * math.cos(t)
        return self.r1 * math.sqrt(radial**2 + self.h**2) / self.l1sq(t)

    def l1sq(self, t):
        radial = self.r1 - self.a * self.s * math.cos(t)
        return radial**2 + (self.a * math.sin(t)) ** 2 + self.h**2

    def psi_at(self, t):
        t = min(max(t, 0.0), 2 * math.pi)
        j = min(int(t / self.step), self.m - 1)
        t0 = j * self.step
        u = (t - t0) / self.step
        p0, p1 = self.psi[j], self.psi[j + 1]
        d0, d1 = self.f(t0) * self.step, self.f(t0 + self.step) * self.step
        return ((2 * u**3 - 3 * u**2 + 1) * p0 + (u**3 - 2 * u**2 + u) * d0 +
                (-2 * u**3 + 3 * u**2) * p1 + (u**3 - u**2) * d1)

    def point(self, outer, t):
        g = self.psi_at(t) - self.theta / 2
        length = math.sqrt(self.l1sq(t)) * (1.0 if outer else self.k)
        return -length * math.sin(g), self.apex_y + length * math.cos(g)

    def distance(self, outer, x, y):
        """Distance of (x, y) to the edge: start from the generator at the
        point's angle about the apex, then the foot point by Newton steps."""
        psi = math.atan2(-x, y - self.apex_y) + self.theta / 2
        lo, hi = 0, self.m
        while hi - lo > 1:
            mid = (lo + hi) // 2
            if self.psi[mid] <= psi:
                lo = mid
            else:
                hi = mid
        t = lo * self.step + (psi - self.psi[lo]) / self.f(lo * self.step)
        eps = 1e-7
        for _ in range(20):
            px, py = self.point(outer, t)
            ta, tb = max(t - eps, 0.0), min(t + eps, 2 * math.pi)
            ax, ay = self.point(outer, ta)
            bx, by = self.point(outer, tb)
            dx, dy = (bx - ax) / (tb - ta), (by - ay) / (tb - ta)
            dt = ((px - x) * dx + (py - y) * dy) / (dx * dx + dy * dy)
            # the edge ends at the seams: a foot point beyond them is its end
            t = min(max(t - dt, 0.0), 2 * math.pi)
            if abs(dt) < 1e-13:
                break
        px, py = self.point(outer, t)
        return math.hypot(px - x, py - y)


def main():
    doc = ezdxf.readfile(sys.argv[1])
    case = json.load(open(sys.argv[2]))
    problems = []
    auditor = doc.audit()
    if auditor.has_errors:
        problems.append("audit errors: %s" % [str(e) for e in auditor.errors])
    if auditor.fixes:
        problems.append("audit repairs: %s" % [f.message for f in auditor.fixes])
    if doc.header.get("$INSUNITS") != 4:
        problems.append("$INSUNITS is not 4 (mm)")

    # What each layer holds, checked as for the concentric reducer; the
    # bend lines' ends lie on the exact edges, the arcs within NEAR of them.
    expected = int(case.get("pieces", 1))
    bend_lines = int(case.get("bend_lines", 0))
    layer_problems, outlines, worst_gap = dxf_layers.check_layers(doc, expected, bend_lines, NEAR)
    problems += layer_problems
    pieces = [(s.start, s.end, s.length, s.entity) for o in outlines for s in o.steps]
    if expected > 1:
        print("entities on CUT: %d; %d closed contours; worst joint %.2e mm" %
              (len(pieces), len(outlines), worst_gap))
        for p in problems:
            print("FAIL: " + p)
        return 1 if problems else 0

    # The two seams are the LINEs from an inner to an outer end of the exact
    # edges; every other piece belongs to the edge it is nearest to.
    edges = Edges(case)
    ends = [(edges.point(False, t), edges.point(True, t)) for t in (0.0, 2 * math.pi)]

    def near(p, q):
        return math.hypot(p[0] - q[0], p[1] - q[1]) < 1e-4

    lengths = {True: 0.0, False: 0.0}
    worst = 0.0
    seams = 0
    for a, b, length, e in pieces:
        if e.dxftype() == "LINE" and any(near(a, i) and near(b, o) or near(a, o) and near(b, i)
                                         for i, o in ends):
            seams += 1
            continue
        samples = [a, b]
        if e.dxftype() == "ARC":
            c, r = e.dxf.center, e.dxf.radius
            s0 = math.radians(e.dxf.start_angle)
            sweep = math.radians((e.dxf.end_angle - e.dxf.start_angle) % 360.0)
            samples = [(c.x + r * math.cos(s0 + sweep * i / 6), c.y + r * math.sin(s0 + sweep * i / 6))
                       for i in range(7)]
        mid = samples[len(samples) // 2] if len(samples) > 2 else ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
        d_outer = edges.distance(True, *mid)
        d_inner = edges.distance(False, *mid)
        outer = d_outer < d_inner
        lengths[outer] += length
        for x, y in samples:
            worst = max(worst, edges.distance(outer, x, y))
    if seams != 2:
        problems.append("%d seam lines instead of 2" % seams)
    if worst > NEAR:
        problems.append("an arc strays %.4f mm from the exact edge" % worst)
    closure_outer = lengths[True] - math.pi * float(case["DnNeitr"])
    closure_inner = lengths[False] - math.pi * float(case["DvNeitr"])
    for name, value in (("outer", closure_outer), ("inner", closure_inner)):
        if abs(value) > NEAR:
            problems.append("%s edge closes by %.4f mm" % (name, value))

    print("entities on CUT: %d; worst joint %.2e mm; farthest from the exact edge %.5f mm; "
          "closure outer %.2e mm, inner %.2e mm" %
          (len(pieces), worst_gap, worst, closure_outer, closure_inner))
    for p in problems:
        print("FAIL: " + p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
