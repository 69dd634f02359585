#!/usr/bin/python3
"""Every limit the README states, held against the value the code enforces.

  readme_limits.py README.md PRINT_LIMITS

PRINT_LIMITS is tests/cli/print_limits.cpp built: it prints the constants
("name value" a line). Each row of STATEMENTS below is a pattern of the
README's own words, with a group for each number, and the constants those
numbers must be. Every pattern has to occur (a statement reworded out of
the table is a failure to update it here), and every occurrence has to
state the code's numbers. Prints what is wrong and exits 1; exits 0 when
all holds.
"""

import re
import subprocess
import sys

# A number as the README writes it: "23 040", "100 000", "0.01", "1-16".
NUMBER = r"(\d[\d ]*(?:\.\d+)?)"


# (pattern, the constants of its groups in order). A constant is named as
# print_limits prints it; a tuple (name, function) first maps the value.
MIB = ("max_batch_line", lambda v: v / (1 << 20))
# The least of a length option: the readers take no negative length.
NONE_LESS = ("max_length", lambda v: 0.0)
PER = lambda name: (name, lambda v: 1 / v)  # "1/1000" of a rise per run
METRES = ("max_drawing_size", lambda v: v / 1000)
STATEMENTS = [
    # The windows.
    (r'"на N частей" \(' + NUMBER + " to " + NUMBER, ["min_pieces", "max_pieces"]),
    (r"гиба на часть\*\*: " + NUMBER + " to " + NUMBER, ["min_bend_lines", "max_bend_lines"]),
    (NUMBER + r" pieces with " + NUMBER + r" bend lines, and Kvo_EKSCENTR with " + NUMBER +
     " stations", ["max_pieces", "max_bend_lines", "max_stations"]),
    (r"not even for " + NUMBER + r"\s+stations", ["max_stations"]),
    # kvo-razv's options.
    (r"`--pieces N` \(" + NUMBER + " to " + NUMBER + r"\)", ["min_pieces", "max_pieces"]),
    (r"`--gap MM` apart \(default\s+" + NUMBER + r"\)", ["default_gap"]),
    (r"`--bend-lines K` \(" + NUMBER + " to " + NUMBER + r"\)",
     ["min_bend_lines", "max_bend_lines"]),
    (r"`--courses K` \(" + NUMBER + " to " + NUMBER + r"\)", ["min_courses", "max_courses"]),
    (r"\(courses " + NUMBER + " to " + NUMBER + " × pieces " + NUMBER + " to " + NUMBER +
     r"; at most " + NUMBER + r" for an eccentric reducer lower\s+than 1/" + NUMBER,
     ["min_courses", "max_courses", "min_pieces", "max_pieces", "max_flat_parts",
      PER("flat_rise_per_run")]),
    (r"`--sheet-margin MM` \(" + NUMBER + " to " + NUMBER + ", default " + NUMBER + r"\)",
     [NONE_LESS, "max_sheet_margin", "default_sheet_margin"]),
    (r"the sheets side by side " + NUMBER + " mm apart", ["sheet_spacing"]),
    (r"`--weld-gap MM` \(" + NUMBER + " to " + NUMBER + r"\)",
     [NONE_LESS, "max_weld_gap"]),
    (r"`--allowance-small MM` \(" + NUMBER + " to " + NUMBER + r"\)",
     [NONE_LESS, "max_allowance"]),
    (r"`--lap MM` \(" + NUMBER + " to " + NUMBER + ",", [NONE_LESS, "max_lap"]),
    (r"a " + NUMBER + r" mm tick on `MARK`", ["tick_length"]),
    (NUMBER + r" mm deep along the generator and " + NUMBER + r" mm wide at the edge",
     ["notch_depth", "notch_width"]),
    (r"within " + NUMBER + r" mm", ["edge_tolerance"]),
    # The template.
    (r"the blank plus " + NUMBER + r" mm on every\s+side is covered by page windows \(the paper "
     r"less " + NUMBER + r" mm margins\) that overlap\s+by " + NUMBER + " mm",
     ["tile_margin", "tile_margin", "tile_margin"]),
    (r"blanks plus " + NUMBER + r" mm \(pieces", ["tile_margin"]),
    (r"More than " + NUMBER + " tile pages", ["max_tile_pages"]),
    # The eccentric reducer.
    (r"`--offset E` \(mm, 0 to " + NUMBER + r"·DN", ["max_offset_per_dn"]),
    (r"`--stations N`, default " + NUMBER, ["default_stations"]),
    # The limits and their table.
    (r"A line longer than " + NUMBER + " MiB", [MIB]),
    (r"\| " + NUMBER + r" mm \(" + NUMBER + r" m\) each way \|", ["max_drawing_size", METRES]),
    (r"at least 1/" + NUMBER + " of the difference of the ends' neutral radii",
     [PER("min_rise_per_run")]),
    (r"lower than 1/" + NUMBER + r" of that difference \| " + NUMBER + r" \(courses × pieces\)",
     [PER("flat_rise_per_run"), "max_flat_parts"]),
    (r"\| 0 to " + NUMBER + r" Dn \|", ["max_offset_per_dn"]),
    (r"\| within " + NUMBER + r" mm of the exact curve \|", ["edge_tolerance"]),
    (r"\| " + NUMBER + "-" + NUMBER + " courses, " + NUMBER + "-" + NUMBER + " pieces, " +
     NUMBER + "-" + NUMBER + " bend lines a piece, " + NUMBER + "-" + NUMBER +
     " stations, a margin of " + NUMBER + "-" + NUMBER + r" mm \|",
     ["min_courses", "max_courses", "min_pieces", "max_pieces", "min_bend_lines",
      "max_bend_lines", "min_stations", "max_stations", NONE_LESS,
      "max_sheet_margin"]),
    (r"\| " + NUMBER + r", the most one course takes \(" + NUMBER + " × " + NUMBER + r"\) \|",
     ["max_bend_lines_in_all", "max_pieces", "max_bend_lines"]),
    (r"\| a template \| " + NUMBER + " tile pages", ["max_tile_pages"]),
    (r"\| a batch line \| " + NUMBER + " MiB", [MIB]),
    # The heaviest inputs the limits allow, as measured.
    (r"cut into " + NUMBER + r" parts\s+with " + NUMBER + r" bend lines in all, with " + NUMBER +
     " stations", ["max_flat_parts", "max_bend_lines_in_all", "max_stations"]),
    (r"\(" + NUMBER + " courses × " + NUMBER + " pieces × " + NUMBER + " bend lines, " +
     NUMBER + " stations", ["max_courses", "max_pieces", "max_bend_lines", "max_stations"]),
]


def main():
    readme_path, printer = sys.argv[1], sys.argv[2]
    with open(readme_path, encoding="utf-8") as f:
        readme = f.read()
    constants = {}
    for line in subprocess.run([printer], check=True, capture_output=True,
                               text=True).stdout.splitlines():
        name, value = line.split()
        constants[name] = float(value)
    # The limits both reducers share are one number each.
    for shared in ("pieces", "bend_lines"):
        if constants["max_" + shared] != constants["eccentric_max_" + shared]:
            print("the reducers' most %s differ: %g, %g" %
                  (shared, constants["max_" + shared], constants["eccentric_max_" + shared]))
            return 1
    failures, checked = [], 0
    for pattern, names in STATEMENTS:
        matches = list(re.finditer(pattern, readme))
        if not matches:
            failures.append("not in the README: /%s/" % pattern)
        for match in matches:
            line = readme.count("\n", 0, match.start()) + 1
            for text, name in zip(match.groups(), names):
                name, convert = name if isinstance(name, tuple) else (name, lambda v: v)
                expected = convert(constants[name])
                stated = float(text.replace(" ", ""))
                checked += 1
                if abs(stated - expected) > 1e-9 * max(1.0, abs(expected)):
                    failures.append("README line %d: %s states %s, the code %s is %.12g" %
                                    (line, match.group(0).replace("\n", " "), text.strip(),
                                     name, expected))
    for failure in failures:
        print(failure)
    print("%d numbers of %d statements checked, %d wrong" %
          (checked, len(STATEMENTS), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
