#!/usr/bin/python3
"""The fold angles at the eccentric reducer's bend lines, worked out anew.

The bend lines of each of the N pieces lie along generators at equal steps
of the pattern angle: with K lines per piece the development's angle Theta
is cut into N (K + 1) equal parts, and the generators at the cuts (the
seam, the bend lines and the joints of the pieces) bound flat facets of
sheet. The sheet is folded at a bend line by 180 degrees less the dihedral
angle between the two facets that meet there: 0 for no fold at all.

Here, from the neutral diameters, the height, the offset and the seam only:

- psi(t), the pattern angle of the generator t from the seam, by mpmath
  quadrature at 30 digits of the integrand of cross_check.py, and each cut's
  generator by Newton steps on psi(t) = m Theta / (N (K + 1));
- the facets in space from the generators' end points on both circles
  (the large end in z = 0 about the origin, the small one in z = H about
  (e, 0)), no apex needed: at each bend line the directions across it to
  the neighbouring generators, each with the component along the line
  taken out, make the dihedral angle.

The program's folds must agree within LIMIT_DEG = 1e-8 degrees. Its
pattern angle is good to 1e-14 rad and its generators are solved to the
last bit of extended precision, this script's to 1e-24 rad at 30 digits;
even where a fold is sensitive to its generators (folds near 180 degrees on
very oblique cones) that keeps both far below the limit: on the cases of
the test they agree to the last bit of the double, on a cone 5 mm high at
an offset of 5000 mm to 2e-16 degrees. A fold taken at a wrong generator is
off by whole degrees; one moved by a millionth of a degree fails too.

usage: fold_angles.py CASES.json
CASES.json: a list of {"DnNeitr", "DvNeitr", "H", "offset", "seam",
"pieces", "bend_lines", "bend_angles_deg"} with the folds of every piece
in order. Prints one line per case; exit status 1 when any differs.
"""

import json
import sys

from mpmath import mp, mpf

from cross_check import Case

mp.dps = 30
LIMIT_DEG = 1e-8
QUAD_ERROR = mpf(10) ** -24  # rad


def psi_between(case, t0, t1):
    """The pattern angle turned from the generator t0 to t1: quadrature
    halved until its error estimate is below QUAD_ERROR (the integrand
    peaks sharply on very oblique cones)."""
    if t1 <= t0:
        return mpf(0)
    value, error = mp.quad(case.integrand, [t0, t1], error=True)
    if error <= QUAD_ERROR:
        return value
    middle = (t0 + t1) / 2
    return psi_between(case, t0, middle) + psi_between(case, middle, t1)


def cut_angles(case, theta, cuts):
    """The angles t of the generators at psi = m theta / cuts, m = 0..cuts."""
    ts, psi_prev = [mpf(0)], mpf(0)
    for m in range(1, cuts):
        target = theta * m / cuts
        lo, hi = ts[-1], 2 * mp.pi
        t = lo + (target - psi_prev) / case.integrand(lo)
        for _ in range(100):
            if not lo < t < hi:
                t = (lo + hi) / 2
            g = psi_prev + psi_between(case, ts[-1], t) - target
            if g > 0:
                hi = t
            else:
                lo = t
            step = g / case.integrand(t)
            t -= step
            if abs(step) < mpf(10) ** (-mp.dps + 4):
                break
        else:
            raise RuntimeError("no generator found at psi = %s" % target)
        psi_prev += psi_between(case, ts[-1], t)
        ts.append(t)
    ts.append(2 * mp.pi)
    return ts


def ends(case, t):
    """The generator t's points on the large and on the small end."""
    phi = case.phi0 + t
    c, s = mp.cos(phi), mp.sin(phi)
    return (mp.matrix([case.r1 * c, case.r1 * s, 0]),
            mp.matrix([case.e + case.r2 * c, case.r2 * s, case.H]))


def dot(u, v):
    return u[0] * v[0] + u[1] * v[1] + u[2] * v[2]


def fold_deg(case, t_before, t, t_after):
    """180 degrees less the dihedral angle at the generator t between the
    facets reaching to the generators t_before and t_after."""
    large, small = ends(case, t)
    along = small - large
    along /= mp.sqrt(dot(along, along))
    across = []
    for other in (t_before, t_after):
        w = ends(case, other)[0] - large
        across.append(w - along * dot(w, along))
    u, v = across
    dihedral = mp.acos(dot(u, v) / mp.sqrt(dot(u, u) * dot(v, v)))
    return 180 - dihedral * 180 / mp.pi


def main():
    cases = json.load(open(sys.argv[1]))
    failed = False
    for c in cases:
        case = Case(c)
        pieces, lines = int(c["pieces"]), int(c["bend_lines"])
        cuts = pieces * (lines + 1)
        theta = psi_between(case, mpf(0), 2 * mp.pi)
        ts = cut_angles(case, theta, cuts)
        # The bend lines: every cut but the seam and the joints of pieces.
        folds = [fold_deg(case, ts[m - 1], ts[m], ts[m + 1])
                 for m in range(1, cuts) if m % (lines + 1) != 0]
        given = c["bend_angles_deg"]
        problems = []
        if len(given) != len(folds):
            problems.append("%d folds instead of %d" % (len(given), len(folds)))
        worst = 0.0
        for j, (mine, theirs) in enumerate(zip(folds, given)):
            difference = abs(float(mine) - theirs)
            worst = max(worst, difference)
            if difference > LIMIT_DEG:
                problems.append("line %d: %.12f deg, worked out %.12f deg"
                                % (j + 1, theirs, float(mine)))
        failed |= bool(problems)
        print("%s e=%s seam=%s %d x %d lines: folds %s deg, largest difference %.2e deg"
              % ("FAIL" if problems else "ok  ", c["offset"], c["seam"], pieces, lines,
                 " ".join("%.4f" % float(f) for f in folds), worst))
        for p in problems:
            print("  " + p)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
