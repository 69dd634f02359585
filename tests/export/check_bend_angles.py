#!/usr/bin/python3
"""The bend lines' angles from the seam against the geometry, as printed.

    check_bend_angles.py KVO-RAZV

The angle from the seam of a bend line is the angle round the reducer's axis
of the generator it lies on. The pieces are cut, and the bend lines laid, at
equal angles of the pattern: line i of piece p lies at the pattern angle
(p + i/(K+1))·Φ/N from the seam (N pieces, K lines each, Φ the whole pattern
angle).
- Concentric: the pattern angle is proportional to the angle round the axis,
  so the lines stand at j·360/(N·(K+1)) degrees, the joints' multiples of
  K+1 left out. Read from the job sheet's bend table (pdftotext), which gives
  piece 1's lines; their ends lie on that generator of piece 1, drawn
  symmetric about x = 0 with its apex where the JSON says.
- Eccentric: an oblique cone built here from the JSON's neutral diameters,
  offset and height, its seam on the shortest generator; the pattern angle
  of the generator at axis angle θ is the angle its generators sweep at the
  apex, integrated here, and each printed angle must be the θ whose pattern
  angle is the line's. Read from the report's lines and the job sheet's
  table, every line of every piece.
Prints every mismatch and exits 1 when there is any.
"""

import json
import math
import os
import re
import subprocess
import sys
import tempfile

PRINTED = 0.006  # degrees: two decimals printed
failures = []

CONCENTRIC = [
    ("2", "3", "0.5 200 400 300"),
    ("3", "2", "2 300 500 400"),
    ("1", "5", "2 300 500 400"),
]
ECCENTRIC = [
    (["--flat"], "2", "3", "2 300 500 400"),
    (["--offset", "60", "--seam", "long"], "3", "2", "2 300 500 400"),
    (["--offset", "40"], "1", "4", "3 400 1000 300"),
]


def fail(name, message):
    failures.append("%s: %s" % (name, message))


def run(program, folder, args):
    r = subprocess.run([program] + args, capture_output=True, text=True, cwd=folder)
    if r.returncode != 0:
        raise RuntimeError("kvo-razv %s: exit %d: %s" % (args, r.returncode, r.stderr))
    return r.stdout


def table_rows(program, folder, args):
    """The job sheet's bend table: (angle from the seam, small x, y, large x, y) a row."""
    pdf = os.path.join(folder, "j.pdf")
    run(program, folder, args + ["--job-sheet", pdf])
    text = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, text=True,
                          check=True).stdout
    rows, in_table = [], False
    for line in text.splitlines():
        if "угол от шва°" in line:
            in_table = True
            continue
        fields = line.split()
        if in_table and len(fields) == 7 and fields[0].isdigit():
            rows.append([float(f) for f in fields[1:2] + fields[3:]])
        elif in_table and rows:
            in_table = False
    return rows


def check_concentric(program, folder):
    for pieces, lines, dims in CONCENTRIC:
        args = ["--pieces", pieces, "--bend-lines", lines] + dims.split()
        name = " ".join(args)
        n, k = int(pieces), int(lines)
        expected = [j * 360.0 / (n * (k + 1)) for j in range(1, k + 1)]
        rows = table_rows(program, folder, args)
        got = [r[0] for r in rows]
        if len(got) != len(expected) or any(abs(a - b) > PRINTED for a, b in zip(got, expected)):
            fail(name, "angles from the seam %s, expected %s"
                 % (got, ["%.2f" % e for e in expected]))
            continue
        p = json.loads(run(program, folder, ["--json"] + args))["pattern"]
        ax, ay = p["apex"]
        scale = p["piece_angle_deg"] / (360.0 / n)  # pattern degrees a degree round the axis
        for around, sx, sy, lx, ly in rows:
            want = (180.0 / n - around) * scale  # from the piece's middle, towards +x
            for x, y in ((sx, sy), (lx, ly)):
                at = math.degrees(math.atan2(x - ax, y - ay))
                if abs(at - want) > 0.01:
                    fail(name, "line at %.2f° from the seam: its end (%.4f, %.4f) lies at %.4f° "
                         "in the pattern, expected %.4f°" % (around, x, y, at, want))


def pattern_angle(large, small, offset, height, long_seam):
    """φ(θ) of the oblique cone, in degrees, on a table of θ from the seam."""
    R, r = large / 2.0, small / 2.0
    # The small end's centre at (offset, 0, H); the seam at θ = 0 is the
    # shortest generator on +x, the longest turned half round.
    t = R / (R - r)
    apex = (offset * t, 0.0, height * t)
    start = math.pi if long_seam else 0.0
    steps = 20000
    values, phi = [0.0], 0.0

    def rate(theta):
        a = start + theta
        px, py = R * math.cos(a) - apex[0], R * math.sin(a) - apex[1]
        pz = -apex[2]
        dx, dy = -R * math.sin(a), R * math.cos(a)
        # |AP × P'| / |AP|²: the angle at the apex swept per radian of θ
        cx, cy, cz = py * 0 - pz * dy, pz * dx - px * 0, px * dy - py * dx
        return math.sqrt(cx * cx + cy * cy + cz * cz) / (px * px + py * py + pz * pz)

    h = 2 * math.pi / steps
    for i in range(steps):
        a = i * h
        phi += h / 6 * (rate(a) + 4 * rate(a + h / 2) + rate(a + h))  # Simpson
        values.append(phi)
    return [math.degrees(v) for v in values], h


def around_of(target, table, h):
    """The θ (degrees) where φ reaches target, by interpolation in the table."""
    lo, hi = 0, len(table) - 1
    while hi - lo > 1:
        mid = (lo + hi) // 2
        if table[mid] < target:
            lo = mid
        else:
            hi = mid
    f = (target - table[lo]) / (table[hi] - table[lo])
    return math.degrees((lo + f) * h)


def check_eccentric(program, folder):
    for reducer, pieces, lines, dims in ECCENTRIC:
        args = reducer + ["--pieces", pieces, "--bend-lines", lines] + dims.split()
        name = " ".join(args)
        n, k = int(pieces), int(lines)
        d = json.loads(run(program, folder, ["--json"] + args))
        course = d["pattern"]["courses"][0]
        large, small = course["neutral_diameters"]
        table, h = pattern_angle(large, small, course["offset"], course["height"],
                                 "long" in reducer)
        whole = table[-1]
        if abs(whole - course["pattern_angle_deg"]) > 1e-6:
            fail(name, "the cone model's pattern angle %.9f° against the JSON's %.9f°: the model "
                 "is not the reducer's" % (whole, course["pattern_angle_deg"]))
            continue
        expected = [around_of((p + i / (k + 1.0)) * whole / n, table, h)
                    for p in range(n) for i in range(1, k + 1)]
        report = [float(m) for m in re.findall(r"угол от шва ([0-9.]+)°", run(program, folder, args))]
        sheet = [r[0] for r in table_rows(program, folder, args)]
        for where, got in (("report", report), ("job sheet", sheet)):
            if len(got) != len(expected) or any(abs(a - b) > PRINTED for a, b in zip(got, expected)):
                fail(name, "%s: angles from the seam %s, expected %s"
                     % (where, got, ["%.2f" % e for e in expected]))


def main():
    program = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "Kvo_ini.txt"), "w") as f:
            f.write("15359\n")
        check_concentric(program, folder)
        check_eccentric(program, folder)
    for f in failures:
        print("FAIL:", f)
    print("%d cases, %d failures" % (len(CONCENTRIC) + len(ECCENTRIC), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
