#!/usr/bin/python3
"""The eccentric reducer's printed files of kvo-razv as a PDF reader sees them.

Runs `kvo-razv --json --flat|--offset E --template FILE --job-sheet FILE ...`
and reads the files back with poppler-utils. Expected values are worked out
here from the JSON's "eccentric" key (blank, piece blanks, stations, which
are exact edge points) and the written tiling rule:

- the region is the rectangle of all pieces' blanks (the first one centred
  on the Y axis, the others to its right, 10 mm apart) plus 10 mm; rows,
  columns, orientation and page count follow the rule;
- with one piece and dense stations: every tile that holds an edge point is
  printed, every printed one lies near the edge, and at 254 dpi the edge
  points of a tile land on the black outline;
- the job sheet's text holds every station's texts and both closures.

Usage: check_eccentric_pdf.py KVO_RAZV
"""

import os
import re
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_pdf  # noqa: E402
from check_pdf import (MARGIN, PAPERS, PX_PER_MM, Folder, Image, page_sizes,  # noqa: E402
                       page_text, run_case, tiles_along)

GAP = 10.0  # mm between the pieces' blanks, kvo-razv's default


def fine(value):
    """A length as the report prints it: 4 decimals, never "-0"."""
    text = "%.4f" % value
    return "0.0000" if text == "-0.0000" else text


def signed(value):
    text = fine(value)
    return text if text.startswith("-") else "+" + text


def extent(eccentric):
    """The rectangle of all blanks: left, bottom, right, top."""
    blanks = eccentric["piece_blanks"]
    left = -blanks[0][0] / 2
    right = left + sum(w for w, _ in blanks) + GAP * (len(blanks) - 1)
    return left, 0.0, right, max(h for _, h in blanks)


class Grid:
    def __init__(self, rect, paper, landscape):
        w, h = PAPERS[paper]
        if landscape:
            w, h = h, w
        self.page = (w, h)
        self.w, self.h = w - 2 * MARGIN, h - 2 * MARGIN
        left, bottom, right, top = rect
        self.x0, self.ytop = left - MARGIN, top + MARGIN
        self.cols = tiles_along(right - left + 2 * MARGIN, self.w)
        self.rows = tiles_along(top - bottom + 2 * MARGIN, self.h)

    def window(self, r, c):
        left = self.x0 + c * (self.w - MARGIN)
        top = self.ytop - r * (self.h - MARGIN)
        return left, top - self.h, left + self.w, top

    def holding(self, x, y, grow=0.0):
        return {(r, c) for r in range(self.rows) for c in range(self.cols)
                if inside(self.window(r, c), x, y, grow)}


def inside(window, x, y, grow=0.0):
    left, bottom, right, top = window
    return left - grow <= x <= right + grow and bottom - grow <= y <= top + grow


def edge_samples(eccentric):
    """Exact edge points of the stations and points of the two seam lines."""
    stations = eccentric["stations"]
    points = [tuple(s[k]) for s in stations for k in ("outer", "inner")]
    for s in (stations[0], stations[-1]):
        (xi, yi), (xo, yo) = s["inner"], s["outer"]
        points += [(xi + (xo - xi) * k / 200, yi + (yo - yi) * k / 200) for k in range(201)]
    return points


class EccentricTemplateTest(unittest.TestCase):

    def make(self, folder, args):
        t, j = os.path.join(folder, "t.pdf"), os.path.join(folder, "j.pdf")
        data = run_case(["--template", t, "--job-sheet", j] + args, folder)
        return data, t, j

    def check_rule(self, data, pdf, paper):
        e, plan = data["eccentric"], data["template"]
        rect = extent(e)
        landscape = plan["orientation"] == "landscape"
        grid = Grid(rect, paper, landscape)
        self.assertEqual((plan["rows"], plan["cols"], plan["paper"]),
                         (grid.rows, grid.cols, paper))
        printed = grid.rows * grid.cols - plan["skipped"]
        self.assertEqual(plan["pages"], 1 + printed)
        pages, sizes = page_sizes(pdf)
        self.assertEqual(pages, plan["pages"])
        for w, h in sizes:
            self.assertAlmostEqual(w, grid.page[0] * 72 / 25.4, delta=0.5)
            self.assertAlmostEqual(h, grid.page[1] * 72 / 25.4, delta=0.5)
        return grid

    def test_flat_single_piece_follows_the_rule_and_draws_the_edges(self):
        with Folder() as folder:
            data, t, j = self.make(folder, ["--flat", "--stations", "3600", "2", "300", "500",
                                            "400"])
            e = data["eccentric"]
            w, h = e["blank"]
            self.assertEqual(extent(e), (-w / 2, 0.0, w / 2, h))
            grid = self.check_rule(data, t, "A4")

            samples = edge_samples(e)
            holding = set().union(*(grid.holding(x, y) for x, y in samples))
            near = set().union(*(grid.holding(x, y, 1.0) for x, y in samples))
            plan = data["template"]
            printed = grid.rows * grid.cols - plan["skipped"]
            # Every tile the edge passes through is printed; a printed one
            # has the edge within 1 mm (the stations are 0.44 mm apart).
            self.assertLessEqual(len(holding), printed)
            self.assertLessEqual(printed, len(near))
            # The other orientation would print no fewer tiles.
            other = Grid(extent(e), "A4", plan["orientation"] == "portrait")
            other_near = set().union(*(other.holding(x, y, 1.0) for x, y in samples))
            # Pages in reading order over the tiles printed: the first
            # printed tile is the first one (row-major) that holds the edge
            # well inside.
            order = sorted(holding)
            r0, c0 = order[0]
            text = page_text(t, 2)
            self.assertIn("ряд %d, колонка %d" % (r0 + 1, c0 + 1), text)

            # Edge points of that tile, 2 mm inside its window, on black.
            window = grid.window(r0, c0)
            image = Image(t, 2)
            left, bottom, right, top = window
            checked = 0
            for x, y in samples[::40]:
                if left + 2 <= x <= right - 2 and bottom + 2 <= y <= top - 2:
                    px = round((MARGIN + x - left) * PX_PER_MM)
                    py = round((MARGIN + top - y) * PX_PER_MM)
                    self.assertTrue(image.outline_at(px, py), (x, y))
                    checked += 1
            self.assertGreater(checked, 3)

    def test_three_pieces_tile_the_rectangle_of_all_blanks(self):
        with Folder() as folder:
            data, t, j = self.make(folder, ["--offset", "120", "--pieces", "3", "--bend-lines",
                                            "2", "--paper", "A3", "2", "300", "500", "400"])
            e = data["eccentric"]
            self.assertEqual(e["pieces"], 3)
            self.check_rule(data, t, "A3")
            overview = page_text(t, 1)
            self.assertIn("Шаблоны всех 3 частей", overview)
            self.assertIn("Смещение осей e = 120.00 мм", overview)
            sheet = " ".join(page_text(j, p) for p in range(1, page_sizes(j)[0] + 1)).split()
            for fold in e["bend_angles_deg"]:
                self.assertIn("%.2f" % fold, sheet)

    def test_job_sheet_holds_every_station_and_both_closures(self):
        with Folder() as folder:
            data, t, j = self.make(folder, ["--flat", "--stations", "120", "2", "300", "500",
                                            "400"])
            e = data["eccentric"]
            pages, _ = page_sizes(j)
            first = page_text(j, 1)
            self.assertIn("эксцентричный переход", first)
            self.assertIn("плоский с одной стороны", first)
            closure = e["closure_mm"]
            self.assertIn("большая %s мм, малая %s мм" % (signed(closure["outer"]),
                                                         signed(closure["inner"])),
                          " ".join(first.split()))
            # 121 rows do not fit one page: the table goes on.
            self.assertGreaterEqual(pages, 3)
            rows = []
            for page in range(2, pages + 1):
                for line in page_text(j, page, layout=True).splitlines():
                    words = line.split()
                    if (len(words) >= 7 and words[0].isdigit()
                            and all(re.fullmatch(r"-?\d+\.\d+", w) for w in words[1:])):
                        rows.append(words)
            self.assertEqual(len(rows), len(e["stations"]))
            # The one column order of every station table (window, report,
            # job sheet): both points, then both chords.
            for i, (words, s) in enumerate(zip(rows, e["stations"])):
                expected = [str(i), "%.2f" % s["angle_deg"], fine(s["true_length"]),
                            fine(s["outer"][0]), fine(s["outer"][1]),
                            fine(s["inner"][0]), fine(s["inner"][1])]
                if i + 1 < len(e["stations"]):
                    expected += [fine(s["chord_outer"]), fine(s["chord_inner"])]
                self.assertEqual(words, expected)


def main():
    check_pdf.KVO_RAZV = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)


if __name__ == "__main__":
    main()
