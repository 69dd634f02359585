#!/usr/bin/python3
"""Independent model of the eccentric reducer's development, two ways.

Reads a JSON file of cases (neutral diameters, height, offset, seam, and the
C++ program's station table and frame) and recomputes every station:

1. by quadrature: psi(phi) = integral of r1 sqrt((r1 - a cos)^2 + h^2) / L1^2
   with mpmath at 40 digits, placed in the symmetric frame;
2. by a fine triangulation between the two circles in space: quad strips
   split into triangles, unfolded one after the other by their angles, at
   two fineness levels combined by Richardson extrapolation.

The frame (apex height, blank) is found from the triangulated edges. Prints
one line per case and exits with 1 when any difference exceeds the limit.

usage: cross_check.py CASES.json [LIMIT_MM]
"""

import json
import math
import sys

from mpmath import mp, mpf

mp.dps = 40


class Case:
    def __init__(self, c):
        self.r1 = mpf(c["DnNeitr"]) / 2
        self.r2 = mpf(c["DvNeitr"]) / 2
        self.H = mpf(c["H"])
        self.e = mpf(c["offset"])
        self.k = self.r2 / self.r1
        self.a = self.e / (1 - self.k)
        self.h = self.H / (1 - self.k)
        # the seam's polar angle: the shortest generator is at phi = 0
        self.phi0 = mpf(0) if c["seam"] == "short" else mp.pi

    # --- quadrature ---------------------------------------------------------
    def l1(self, t):
        phi = self.phi0 + t
        return mp.sqrt(self.r1**2 - 2 * self.a * self.r1 * mp.cos(phi) + self.a**2 + self.h**2)

    def integrand(self, t):
        phi = self.phi0 + t
        l1sq = self.r1**2 - 2 * self.a * self.r1 * mp.cos(phi) + self.a**2 + self.h**2
        return self.r1 * mp.sqrt(l1sq - self.a**2 * mp.sin(phi) ** 2) / l1sq

    def psi_table(self, ts):
        """psi at the increasing angles ts (from 0), cumulative."""
        out, total, prev = [], mpf(0), mpf(0)
        for t in ts:
            if t > prev:
                # break points where the integrand may peak: the seam, the
                # opposite generator, and a few near both ends
                pts = [prev]
                for b in (mpf("1e-6"), mpf("1e-4"), mpf("1e-2"), mp.pi, 2 * mp.pi - mpf("1e-2"),
                          2 * mp.pi - mpf("1e-4"), 2 * mp.pi - mpf("1e-6")):
                    if prev < b < t:
                        pts.append(b)
                pts.append(t)
                total += mp.quad(self.integrand, pts)
            out.append(total)
            prev = t
        return out

    # --- the space curves -----------------------------------------------------
    def space_points(self, t):
        phi = self.phi0 + t
        c, s = math.cos(phi), math.sin(phi)
        r1, r2, e, H = float(self.r1), float(self.r2), float(self.e), float(self.H)
        return (r1 * c, r1 * s, 0.0), (e + r2 * c, r2 * s, H)


def sub(u, v):
    return (u[0] - v[0], u[1] - v[1], u[2] - v[2])


def cross3(u, v):
    return (u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0])


def norm3(u):
    return math.sqrt(u[0] ** 2 + u[1] ** 2 + u[2] ** 2)


def angle3(u, v):
    return math.atan2(norm3(cross3(u, v)), u[0] * v[0] + u[1] * v[1] + u[2] * v[2])


def place(a2, b2, a3, b3, x3, away2):
    """The plane image of x3 in the triangle (a3, b3, x3), given the images
    a2, b2 of a3, b3, on the side of line a2-b2 away from the point away2."""
    theta = angle3(sub(b3, a3), sub(x3, a3))
    length = norm3(sub(x3, a3))
    dx, dy = b2[0] - a2[0], b2[1] - a2[1]
    n = math.hypot(dx, dy)
    dx, dy = dx / n, dy / n
    side_away = dx * (away2[1] - a2[1]) - dy * (away2[0] - a2[0])
    sign = -1.0 if side_away > 0 else 1.0
    c, s = math.cos(sign * theta), math.sin(sign * theta)
    return (a2[0] + length * (c * dx - s * dy), a2[1] + length * (s * dx + c * dy))


def unfold(case, m, start_inner, start_outer):
    """Unfolds m quad strips; returns the plane images of the outer and inner
    vertices at t = 2 pi j / m. The seam generator is placed as given; the
    first strip goes counterclockwise about the apex."""
    outer2, inner2 = [start_outer], [start_inner]
    p_prev, q_prev = case.space_points(0.0)
    # a point behind the seam line, so that the first triangle goes to its left
    dx, dy = start_outer[0] - start_inner[0], start_outer[1] - start_inner[1]
    behind = (start_inner[0] + dy, start_inner[1] - dx)
    for j in range(1, m + 1):
        t = 2 * math.pi * j / m
        p, q = case.space_points(t)
        # triangle (outer_prev, inner_prev, outer): the new outer vertex
        o = place(outer2[-1], inner2[-1], p_prev, q_prev, p, behind)
        # triangle (outer, inner_prev, inner): the new inner vertex
        i = place(o, inner2[-1], p, q_prev, q, outer2[-1])
        behind = outer2[-1]
        outer2.append(o)
        inner2.append(i)
        p_prev, q_prev = p, q
    return outer2, inner2


def extreme(values, best):
    j = values.index(best(values))
    if j == 0 or j == len(values) - 1:
        return values[j]
    a, b, c = values[j - 1], values[j], values[j + 1]
    curvature = a - 2 * b + c
    if curvature == 0:
        return b
    return b - (c - a) ** 2 / (8 * curvature)


def main():
    cases = json.load(open(sys.argv[1]))
    limit = float(sys.argv[2]) if len(sys.argv) > 2 else 0.001
    worst_all = 0.0
    failed = False
    for c in cases:
        case = Case(c)
        stations = c["stations"]
        n = len(stations) - 1
        ts = [2 * mp.pi * i / n for i in range(n + 1)]
        psis = case.psi_table(ts)
        theta = psis[-1]
        # quadrature, apex at the origin, symmetry generator along +Y
        quad = []
        for t, psi in zip(ts, psis):
            g = psi - theta / 2
            l1 = case.l1(t)
            quad.append(((-l1 * mp.sin(g), l1 * mp.cos(g)),
                         (-case.k * l1 * mp.sin(g), case.k * l1 * mp.cos(g))))

        # triangulation from the same seam line, at m and 2m strips
        m = 8 * n * max(1, 1024 // n)
        so = (float(quad[0][0][0]), float(quad[0][0][1]))
        si = (float(quad[0][1][0]), float(quad[0][1][1]))
        coarse = unfold(case, m, si, so)
        fine = unfold(case, 2 * m, si, so)

        def extrapolated(which, j):
            a = coarse[which][j * (m // n)]
            b = fine[which][j * (2 * m // n)]
            return ((4 * b[0] - a[0]) / 3, (4 * b[1] - a[1]) / 3)

        # the frame from the triangulated edges (Richardson on every vertex)
        outer_all = [((4 * fine[0][2 * j][0] - coarse[0][j][0]) / 3,
                      (4 * fine[0][2 * j][1] - coarse[0][j][1]) / 3) for j in range(m + 1)]
        inner_all = [((4 * fine[1][2 * j][0] - coarse[1][j][0]) / 3,
                      (4 * fine[1][2 * j][1] - coarse[1][j][1]) / 3) for j in range(m + 1)]
        # extremes of the sampled edges, refined by a parabola through the
        # best vertex and its neighbours
        bottom = min(extreme([p[1] for p in curve], min) for curve in (outer_all, inner_all))
        top = max(extreme([p[1] for p in curve], max) for curve in (outer_all, inner_all))
        half = max(extreme([abs(p[0]) for p in curve], max) for curve in (outer_all, inner_all))
        apex_y = -bottom

        d_quad_tri = d_cpp_quad = d_cpp_tri = 0.0
        for j, s in enumerate(stations):
            for which, key in ((0, "outer"), (1, "inner")):
                q = quad[j][which]
                qx, qy = float(q[0]), float(q[1]) + apex_y
                tx, ty = extrapolated(which, j)
                ty += apex_y
                cx, cy = s[key]
                d_quad_tri = max(d_quad_tri, math.hypot(qx - tx, qy - ty))
                d_cpp_quad = max(d_cpp_quad, math.hypot(cx - qx, cy - qy))
                d_cpp_tri = max(d_cpp_tri, math.hypot(cx - tx, cy - ty))
            true_length = float((1 - case.k) * case.l1(ts[j]))
            p3, q3 = case.space_points(float(ts[j]))
            d_cpp_quad = max(d_cpp_quad, abs(s["true_length"] - true_length),
                             abs(s["true_length"] - norm3(sub(q3, p3))))
        d_frame = max(abs(c["apex_y"] - apex_y), abs(c["width"] - 2 * half),
                      abs(c["height"] - (top - bottom)))
        d_theta = abs(c["theta_deg"] - float(theta * 180 / mp.pi))
        worst = max(d_quad_tri, d_cpp_quad, d_cpp_tri, d_frame)
        worst_all = max(worst_all, worst)
        ok = worst <= limit and d_theta <= 1e-6
        failed |= not ok
        print("%s e=%s seam=%s N=%d: quad-tri %.2e, C++-quad %.2e, C++-tri %.2e, frame %.2e, "
              "theta %.2e deg %s" % ("ok  " if ok else "FAIL", c["offset"], c["seam"], n,
                                     d_quad_tri, d_cpp_quad, d_cpp_tri, d_frame, d_theta,
                                     "" if ok else "(limit %g mm)" % limit))
    print("largest difference %.3e mm over %d cases" % (worst_all, len(cases)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
