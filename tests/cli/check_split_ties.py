#!/usr/bin/python3
"""The nested sheet fit's order of choice, through kvo-razv's JSON.

    check_split_ties.py KVO-RAZV

For each case, --fit-sheet is run free with a budget; its JSON lists every
split it tried ("splits_tried": courses, pieces, the sheets its nesting
needed and its use). The split kept must be the first of them by fewest
sheets, then the best use, then the fewest parts, then the fewest courses,
and must need no more sheets than the old rule's shelves (recorded for each
case). Each tried split is then run alone (--courses K --pieces N) with the
share of the budget the search gave it ("seconds"): it must need the same sheets, so
the list is the model of what the free search compared. Each case is chosen
so that a rule decides (two splits tie on sheets, or more parts or courses take
fewer sheets), and the test says so when a case no longer does. Both reducers.
Prints every mismatch and exits 1 when there is any.
"""

import concurrent.futures
import json
import math
import os
import subprocess
import sys
import tempfile

BUDGET = 3.2

# (reducer options, sheet, S Dv Dn H, what decides, sheets of the old shelves)
CASES = [
    ([], "1250x2500", "4 1000 3000 1500", "tie", 8),
    ([], "1500x3000", "2 500 1500 2000", "least", 4),
    ([], "1250x2500", "2 600 1000 3000", "more parts", 4),
    (["--flat"], "1000x2000", "2 600 1000 3000", "tie", 8),
    (["--flat"], "1000x2000", "2 300 800 2500", "fewer courses", 4),
]

failures = []


def fitted(program, folder, args):
    """The pattern's JSON of a fitted run, None when refused."""
    run = subprocess.run([program, "--json", "--nest-seconds"] + args, capture_output=True,
                         text=True, cwd=folder)
    if run.returncode != 0:
        failures.append("%s: exit %d: %s" % (" ".join(args), run.returncode, run.stderr.strip()))
        return None
    return json.loads(run.stdout)["pattern"]


def key(split):
    # Uses within the arithmetic's last digits are one.
    return (split["sheets"], -round(split["utilisation"], 9),
            split["courses"] * split["pieces"], split["courses"])


def check_case(program, folder, reducer, sheet, dims, decides, shelves):
    name = "%s --fit-sheet %s %s" % (" ".join(reducer), sheet, dims)
    base = reducer + ["--fit-sheet", sheet]
    p = fitted(program, folder, ["%g" % BUDGET] + base + dims.split())
    if p is None:
        return
    tried = p["sheet"]["splits_tried"]
    courses = len(p["courses"])
    pieces = p["courses"][0]["pieces"]
    sheets = p["sheet"]["sheets"]
    best = min(tried, key=key)
    if (best["courses"], best["pieces"], best["sheets"]) != (courses, pieces, sheets):
        failures.append("%s: kept %d x %d on %d sheets, but the list's best is %s"
                        % (name, courses, pieces, sheets, best))
    if sheets > shelves:
        failures.append("%s: %d sheets, more than the shelves' %d" % (name, sheets, shelves))
    if len(p["sheet"]["placements"]) != courses * pieces:
        failures.append("%s: %d placements for %d x %d parts"
                        % (name, len(p["sheet"]["placements"]), courses, pieces))
    same_sheets = [t for t in tried if t["sheets"] == sheets and t is not best]
    more_parts = [t for t in tried
                  if t["courses"] * t["pieces"] < courses * pieces and t["sheets"] > sheets]
    fewer_courses = [t for t in tried if t["courses"] < courses and t["sheets"] > sheets]
    if decides == "least":
        # On the fewest sheets the parts' area allows (margin 10 mm), no
        # split of more parts is tried after the one kept.
        w, h = (float(v) for v in sheet.split("x"))
        area = p["sheet"]["utilisation"] * sheets * w * h
        least = math.ceil(area / ((w - 20) * (h - 20)) - 1e-9)
        after = tried[tried.index(best) + 1:]
        if sheets != least:
            failures.append("%s: %d sheets, the area allows %d: the case no longer tests the "
                            "search's end at the least" % (name, sheets, least))
        if any(t["courses"] * t["pieces"] > courses * pieces for t in after):
            failures.append("%s: splits of more parts tried after one on the least sheets"
                            % name)
    if decides == "fewer courses" and not fewer_courses:
        failures.append("%s: no split of fewer courses on more sheets: the case no longer tests "
                        "that sheets come before welds" % name)
    if decides == "tie" and not same_sheets:
        failures.append("%s: no other split on %d sheets: the case no longer tests the tie"
                        % (name, sheets))
    if decides == "more parts" and not more_parts:
        failures.append("%s: no split of fewer parts on more sheets: the case no longer tests "
                        "that sheets come before parts" % name)
    # A split's share of the budget below the least that can be asked is
    # not run alone.
    runnable = [t for t in tried if t["seconds"] >= 0.1]
    if len(runnable) < 2:
        failures.append("%s: fewer than two splits had a budget to run alone" % name)
    with concurrent.futures.ThreadPoolExecutor(4) as pool:
        alone = pool.map(lambda t: (t, fitted(program, folder, [
            "%.17g" % t["seconds"], "--courses", str(t["courses"]), "--pieces",
            str(t["pieces"])] + base + dims.split())), runnable)
    for t, q in alone:
        if q is None:
            continue
        if q["sheet"]["sheets"] != t["sheets"]:
            failures.append("%s: %d x %d alone needs %d sheets, in the search %d"
                            % (name, t["courses"], t["pieces"], q["sheet"]["sheets"],
                               t["sheets"]))


def main():
    program = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "Kvo_ini.txt"), "w") as f:
            f.write("15359\n")
        for case in CASES:
            check_case(program, folder, *case)
    for f in failures:
        print("FAIL:", f)
    print("%d cases, %d failures" % (len(CASES), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
