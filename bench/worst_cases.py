#!/usr/bin/env python3
"""Times kvo-razv on the heaviest inputs its limits allow, one output at a
time, and prints each run's wall time, peak memory and ratio to a plain case.

    bench/worst_cases.py [KVO_RAZV] [ROUNDS]

Each row is the best of ROUNDS runs (default 3). The inputs sit at the
limits: 64 pieces, 360 bend lines a piece, 3600 stations, the flattest
eccentric reducer (height 1/1000 of the radii's difference), offsets of
10 Dn, drawings near 100 m, templates near 250 pages, sheet fits that search
every split, lapped sheet fits, and the inputs just inside the limits of
the bend lines of all parts (23040) and of the parts of a reducer lower than
1/100 of its radii's difference (256), and the refusals just beyond them. A
row over 5 s is marked SLOW. Run it on two cores as the README measures:
taskset -c 0,1 bench/worst_cases.py."""
import os
import resource
import shutil
import subprocess
import sys
import tempfile
import time

PROGRAM = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/default/cli/kvo-razv")
ROUNDS = int(sys.argv[2]) if len(sys.argv) > 2 else 3

ALL = ["--pieces", "64", "--bend-lines", "360"]
ROWS = [
    ("plain case, DXF", ["--dxf", "p.dxf", "0.5", "200", "400", "300"]),
    ("concentric 64 x 360, all files",
     ALL + ["--scr", "--dxf", "p.dxf", "--svg", "p.svg", "--template", "t.pdf",
            "--job-sheet", "j.pdf", "4", "3000", "6000", "2500"]),
    ("concentric template, 191 pages, 360 bend lines",
     ["--template", "t.pdf", "--bend-lines", "360", "4", "3000", "6000", "2500"]),
    ("concentric 96 m blank, template refused",
     ["--template", "t.pdf", "1", "20000", "48000", "20000"]),
    ("concentric 96 m blank, DXF", ["--dxf", "p.dxf", "1", "20000", "48000", "20000"]),
    ("eccentric offset 60, 3600 stations, 64 x 360, JSON + all files",
     ALL + ["--json", "--scr", "--offset", "60", "--stations", "3600", "--dxf", "p.dxf",
            "--svg", "p.svg", "--template", "t.pdf", "--job-sheet", "j.pdf",
            "0.5", "200", "400", "300"]),
    ("eccentric offset 60, 3600 stations, 64 x 360, job sheet",
     ALL + ["--offset", "60", "--stations", "3600", "--job-sheet", "j.pdf",
            "0.5", "200", "400", "300"]),
    ("eccentric offset 60, 64 x 360, template",
     ALL + ["--offset", "60", "--template", "t.pdf", "0.5", "200", "400", "300"]),
    ("eccentric flattest, 50 m, 64 x 360, DXF",
     ALL + ["--flat", "--dxf", "p.dxf", "0.1", "100", "25000", "12.5"]),
    ("eccentric flattest, 50 m, stations 3600, JSON",
     ["--json", "--flat", "--stations", "3600", "0.1", "100", "25000", "12.5"]),
    ("eccentric flattest, 3 m, 64 x 360, template on A3",
     ALL + ["--flat", "--paper", "A3", "--template", "t.pdf", "1", "100", "3000", "2"]),
    ("eccentric offset 10 Dn, flattest, 64 x 360, DXF",
     ALL + ["--offset", "30000", "--dxf", "p.dxf", "1", "100", "3000", "2"]),
    ("eccentric offset 10 Dn, steep, 64 x 360, DXF",
     ALL + ["--offset", "4000", "--dxf", "p.dxf", "0.5", "200", "400", "50000"]),
    ("eccentric flat, sheet fit refused (12 x 2500)",
     ["--flat", "--fit-sheet", "12x2500", "10", "1000", "3000", "2500"]),
    ("eccentric flat, sheet fit searched and refused (170 x 3300, margin 10)",
     ["--flat", "--fit-sheet", "170x3300", "10", "1000", "3000", "2500"]),
    ("eccentric flattest, sheet fit refused",
     ["--flat", "--fit-sheet", "100x100", "0.1", "100", "25000", "12.5"]),
    ("eccentric flat, courses and pieces searched (1250 x 2500), cutting plan DXF",
     ["--flat", "--fit-sheet", "1250x2500", "--dxf", "p.dxf", "10", "1000", "3000", "2500"]),
    ("eccentric flat, one sheet fit (1500 x 6000)",
     ["--flat", "--fit-sheet", "1500x6000", "10", "1000", "3000", "2500"]),
    ("eccentric flat, 16 courses x 64 pieces searched (60 x 60)",
     ["--flat", "--fit-sheet", "60x60", "10", "1000", "3000", "2500"]),
    ("concentric, courses and pieces searched (60 x 60), cutting plan DXF",
     ["--fit-sheet", "60x60", "--dxf", "p.dxf", "10", "1000", "3000", "2500"]),
    ("concentric 16 courses x 64 x 22, all files",
     ["--courses", "16", "--pieces", "64", "--bend-lines", "22", "--json", "--scr", "--dxf",
      "p.dxf", "--svg", "p.svg", "--template", "t.pdf", "--job-sheet", "j.pdf",
      "0.5", "200", "400", "300"]),
    ("eccentric offset 60, 16 courses x 64 x 22, 3600 stations, all files",
     ["--courses", "16", "--pieces", "64", "--bend-lines", "22", "--json", "--scr", "--offset",
      "60", "--stations", "3600", "--dxf", "p.dxf", "--svg", "p.svg", "--template", "t.pdf",
      "--job-sheet", "j.pdf", "0.5", "200", "400", "300"]),
] + [
    (f"eccentric flattest, 3 m, {c} x {p} x {b}, 3600 stations, all files, template A3",
     ["--flat", "--courses", c, "--pieces", p, "--bend-lines", b, "--json", "--scr",
      "--stations", "3600", "--dxf", "p.dxf", "--svg", "p.svg", "--template", "t.pdf",
      "--paper", "A3", "--job-sheet", "j.pdf", "1", "100", "3000", "2"])
    for c, p, b in [("1", "64", "360"), ("2", "64", "180"), ("4", "64", "90"),
                    ("16", "16", "90")]
] + [
    ("eccentric 1/99 of the radii, 16 x 64 x 22, 3600 stations, all files, template A3",
     ["--flat", "--courses", "16", "--pieces", "64", "--bend-lines", "22", "--json", "--scr",
      "--stations", "3600", "--dxf", "p.dxf", "--svg", "p.svg", "--template", "t.pdf",
      "--paper", "A3", "--job-sheet", "j.pdf", "1", "100", "3000", "14.65"]),
    ("eccentric flat, lapped sheet fit refused (250 x 3000, lap 100, small 500)",
     ["--flat", "--lap", "100", "--allowance-small", "500", "--fit-sheet", "250x3000",
      "10", "1000", "3000", "2500"]),
    ("eccentric flat, lapped sheet fit (300 x 1500, lap 100, small 500)",
     ["--flat", "--lap", "100", "--allowance-small", "500", "--fit-sheet", "300x1500",
      "10", "1000", "3000", "2500"]),
    ("eccentric 1000 mm off axis, lapped sheet fit refused (lap 50, 400 x 400)",
     ["--offset", "1000", "--seam", "long", "--lap", "50", "--fit-sheet", "400x400",
      "0.5", "200", "400", "300"]),
    ("eccentric 1/99 of the radii, sheet fit of 806 parts (400 x 400), all files",
     ["--flat", "--fit-sheet", "400x400", "--allowance-large", "20", "--json", "--scr", "--dxf",
      "p.dxf", "--svg", "p.svg", "--job-sheet", "j.pdf", "--stations", "3600",
      "1", "100", "3000", "14.6"]),
    ("eccentric, strip refused in every split (lap 100, 3000 x 3000)",
     ["--offset", "10", "--lap", "100", "--fit-sheet", "3000x3000", "1", "100", "1000", "100"]),
    ("eccentric flattest, sheet fit within 256 parts (1000 x 1000)",
     ["--flat", "--fit-sheet", "1000x1000", "1", "100", "3000", "2"]),
    ("eccentric flattest, sheet fit refused within 256 parts (400 x 400)",
     ["--flat", "--fit-sheet", "400x400", "1", "100", "3000", "2"]),
    ("refused: 16 x 64 x 360 flattest, 437 m drawing",
     ["--flat", "--courses", "16", "--pieces", "64", "--bend-lines", "360", "--dxf", "p.dxf",
      "0.1", "100", "25000", "12.5"]),
    ("refused: flat 12 x 64 x 360, template of 313 pages",
     ["--flat", "--courses", "12", "--pieces", "64", "--bend-lines", "360", "--template",
      "t.pdf", "10", "1000", "3000", "2500"]),
    ("refused: 16 x 64 x 360 bend lines in all",
     ["--courses", "16", "--pieces", "64", "--bend-lines", "360", "--offset", "60",
      "--dxf", "p.dxf", "0.5", "200", "400", "300"]),
    ("refused: flattest in 1024 parts",
     ["--flat", "--courses", "16", "--pieces", "64", "--dxf", "p.dxf", "1", "100", "3000", "2"]),
]


def run(args, folder):
    before = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
    start = time.perf_counter()
    done = subprocess.run([PROGRAM, "--osmode", "0"] + args, cwd=folder,
                          stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    elapsed = time.perf_counter() - start
    peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
    return elapsed, max(peak, before), done.returncode, done.stderr.decode(errors="replace")


def main():
    folder = tempfile.mkdtemp()
    try:
        plain = None
        print(f"{'input':<78} {'time s':>7} {'x plain':>8} {'MB':>5} exit")
        worst = 0.0
        for name, args in ROWS:
            best, peak, status, err = min(run(args, folder) for _ in range(ROUNDS))
            plain = plain or best
            worst = max(worst, best)
            mark = "  SLOW" if best > 5.0 else ""
            print(f"{name:<78} {best:7.3f} {best / plain:8.1f} {peak / 1024:5.0f} {status:>4}{mark}")
            if status not in (0, 1, 3, 5):
                print("   ", err.strip().splitlines()[-1] if err.strip() else "")
        print(f"worst {worst:.3f} s; peak memory is the largest of any run so far")
    finally:
        shutil.rmtree(folder)


if __name__ == "__main__":
    main()
