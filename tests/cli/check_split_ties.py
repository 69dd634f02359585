#!/usr/bin/python3
"""The split search's order of choice, through kvo-razv's JSON.

    check_split_ties.py KVO-RAZV

For each case, --fit-sheet is run free and then with --courses K for every K
(1 to 16), which searches the pieces of K courses alone: the model of every
split the free search could take. The free search must take the fewest
parts; among equal parts the fewest sheets; among equal parts and sheets the
fewest courses. Each case is chosen so that the rule it is there for decides
(two splits tie, or the split with more courses takes fewer sheets), and the
test says so when a case no longer does. Both reducers. Prints every
mismatch and exits 1 when there is any.
"""

import concurrent.futures
import json
import os
import subprocess
import sys
import tempfile

# (reducer options, sheet, S Dv Dn H, what decides)
CASES = [
    ([], "1250x2500", "4 1000 3000 1500", "tie"),
    ([], "1500x3000", "2 500 1500 2000", "tie"),
    ([], "1000x2000", "2 600 1000 3000", "tie"),
    ([], "1250x2500", "2 600 1000 3000", "sheets"),
    (["--flat"], "1000x2000", "2 600 1000 3000", "tie"),
    (["--flat"], "1000x2000", "2 300 800 2500", "sheets"),
]

failures = []


def split_of(program, folder, args):
    """(courses, pieces per course, sheets) of a fitted run, None when refused."""
    run = subprocess.run([program, "--json"] + args, capture_output=True, text=True, cwd=folder)
    if run.returncode in (1, 3):  # no split fits, or its blank is beyond any drawing
        return None
    if run.returncode != 0:
        failures.append("%s: exit %d: %s" % (" ".join(args), run.returncode, run.stderr.strip()))
        return None
    p = json.loads(run.stdout)["pattern"]
    courses = p["courses"]
    per_course = {c["pieces"] for c in courses}
    if len(per_course) != 1:
        failures.append("%s: courses of different piece counts %s" % (" ".join(args), per_course))
    placements = p["sheet"]["placements"]
    if len(placements) != len(courses) * courses[0]["pieces"]:
        failures.append("%s: %d placements for %d x %d parts"
                        % (" ".join(args), len(placements), len(courses), courses[0]["pieces"]))
    return len(courses), courses[0]["pieces"], p["sheet"]["sheets"]


def main():
    program = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "Kvo_ini.txt"), "w") as f:
            f.write("15359\n")
        for reducer, sheet, dims, decides in CASES:
            name = "%s --fit-sheet %s %s" % (" ".join(reducer), sheet, dims)
            base = reducer + ["--fit-sheet", sheet]
            chosen = split_of(program, folder, base + dims.split())
            if chosen is None:
                failures.append("%s: no split found" % name)
                continue
            k0, n0, s0 = chosen
            parts = k0 * n0
            tie = more_sheets = False
            # More courses than the parts chosen cannot take fewer parts.
            with concurrent.futures.ThreadPoolExecutor(4) as pool:
                others = pool.map(
                    lambda k: split_of(program, folder, base + ["--courses", str(k)] + dims.split()),
                    range(1, min(16, parts) + 1))
            for k, other in enumerate(others, start=1):
                if other is None:
                    continue
                k1, n1, s1 = other
                if k1 != k:
                    failures.append("%s --courses %d: %d courses" % (name, k, k1))
                if k1 * n1 < parts:
                    failures.append("%s: %d x %d = %d parts fit, fewer than the %d x %d chosen"
                                    % (name, k1, n1, k1 * n1, k0, n0))
                elif k1 * n1 == parts and k1 != k0:
                    if s1 < s0:
                        failures.append("%s: %d x %d takes %d sheets, fewer than the %d of %d x %d"
                                        % (name, k1, n1, s1, s0, k0, n0))
                    elif s1 == s0 and k1 < k0:
                        failures.append("%s: %d x %d ties on %d sheets with fewer courses than %d x %d"
                                        % (name, k1, n1, s1, k0, n0))
                    tie |= s1 == s0
                    more_sheets |= s1 > s0 and k1 < k0
            if decides == "tie" and not tie:
                failures.append("%s: no other split of %d parts on %d sheets: the case no longer "
                                "tests the tie" % (name, parts, s0))
            if decides == "sheets" and not more_sheets:
                failures.append("%s: no split of fewer courses on more sheets: the case no longer "
                                "tests that sheets come before courses" % name)
    for f in failures:
        print("FAIL:", f)
    print("%d cases, %d failures" % (len(CASES), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
