#!/usr/bin/python3
"""The overview page of kvo-razv's template as a PDF reader sees it.

Runs `kvo-razv --template FILE ...` and reads the file back with poppler's
pdftotext:

- every number on the overview (page numbers in the grid's cells, the
  numbers of its rows and columns, the table of pages) is at least 2.5 mm
  tall, as pdftotext measures a word's box;
- a grid too fine for such numbers in its cells lists its pages in a table
  by rows instead, and each tile page ("Стр. P из N: ряд R, колонка C" in
  its margin) is found there: on the line of row R, within its pages, and,
  where the table names them, within its columns; a grid coarse enough
  needs no table and shows every printed page's number in its cell.

Usage: check_template_overview.py KVO_RAZV
"""

import os
import re
import subprocess
import sys
import tempfile
import unittest

KVO_RAZV = None
PT_PER_MM = 72.0 / 25.4
LEAST_MM = 2.5
NUMBER = re.compile(r"^\d+(–\d+)?,?$")
TILE = re.compile(r"Стр\. (\d+) из (\d+): ряд (\d+), колонка (\d+)")
WORD = re.compile(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(.*?)</word>')


def template(args):
    """The template's overview words (x0, y0, x1, y1, text, in the order
    drawn) and each tile page's (page, row, column), with the page count."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "t.pdf")
        subprocess.run([KVO_RAZV, "--osmode", "0", "--template", path] + args, check=True,
                       stdout=subprocess.DEVNULL, env={**os.environ, "PATH": "/usr/bin:/bin", "LC_ALL": "C.UTF-8"})
        bbox = subprocess.run(["pdftotext", "-f", "1", "-l", "1", "-raw", "-bbox", path, "-"], check=True,
                              capture_output=True, text=True).stdout
        # In the order drawn (-raw), so the table's words follow its heading.
        words = [(float(a), float(b), float(c), float(d), t) for a, b, c, d, t in WORD.findall(bbox)]
        text = subprocess.run(["pdftotext", path, "-"], check=True, capture_output=True,
                              text=True).stdout
    tiles, count = [], None
    for page, row, column, pages in ((int(p), int(r), int(c), int(n))
                                     for p, n, r, c in TILE.findall(text)):
        tiles.append((page, row, column))
        count = pages
    return words, tiles, count


def span(text):
    """"7" or "7–12" as the range of whole numbers it names."""
    first, _, last = text.rstrip(",").partition("–")
    return range(int(first), int(last or first) + 1)


def table(words):
    """The table of pages by rows: {row: (pages, columns or None)}."""
    start = next((i for i, w in enumerate(words) if w[4] == "Номера"), None)
    if start is None:
        return None
    words = words[start:]
    # Each group of columns begins with the heads "ряд", "страницы" and,
    # where the columns are named, "колонки"; the row's number stands
    # right-aligned under "ряд", the pages from under "страницы".
    heads = [i for i, w in enumerate(words) if w[4] == "ряд"]
    rows = {}
    for n, h in enumerate(heads):
        group = words[h:heads[n + 1] if n + 1 < len(heads) else len(words)]
        row_right = group[0][2]
        pages_left = group[1][0]
        named = len(group) > 2 and group[2][4] == "колонки"
        lines = {}
        for w in group[3 if named else 2:]:
            lines.setdefault(round(w[3], 1), []).append(w)
        for line in lines.values():
            row = [w for w in line if abs(w[2] - row_right) < 0.5]
            pages = [w for w in line if abs(w[0] - pages_left) < 0.5]
            assert len(row) == 1 and len(pages) == 1, line
            columns = None
            if named:
                columns = set()
                for w in line:
                    if w[0] > pages[0][2] + 1:
                        columns.update(span(w[4]))
            rows[int(row[0][4])] = (span(pages[0][4]), columns)
    return rows


class Overview(unittest.TestCase):
    CASES = [
        # options and texts; whether the grid is too fine for page numbers
        (["--flat", "10", "1000", "3000", "2500"], True),
        (["--paper", "A3", "1", "4000", "8000", "3000"], True),
        (["--pieces", "64", "1", "190", "200", "20000"], True),
        (["--pieces", "8", "1", "1900", "2000", "30000"], True),
        (["0.5", "200", "400", "300"], False),
        (["--paper", "Letter", "--pieces", "3", "4", "3000", "4000", "1500"], True),
        (["--paper", "Letter", "--fit-sheet", "1250x2500", "--courses", "1", "--pieces", "8",
          "--nest-seconds", "0.3", "4", "3000", "4000", "1500"], True),
        (["--offset", "60", "--seam", "long", "--pieces", "2", "--paper", "A3", "2", "300", "500",
          "400"], False),
    ]

    def test_numbers_are_readable_and_every_page_is_found(self):
        for args, fine in self.CASES:
            with self.subTest(args=" ".join(args)):
                words, tiles, count = template(args)
                self.assertEqual(len(tiles), count - 1)
                numbers = [w for w in words if NUMBER.match(w[4])]
                self.assertTrue(numbers)
                for x0, y0, x1, y1, text in numbers:
                    self.assertGreaterEqual((y1 - y0) / PT_PER_MM, LEAST_MM, text)
                rows = table(words)
                self.assertEqual(rows is not None, fine)
                if not fine:
                    shown = {int(w[4]) for w in numbers if w[4].isdigit()}
                    for page, _, _ in tiles:
                        self.assertIn(page, shown)
                    continue
                for page, row, column in tiles:
                    self.assertIn(row, rows, page)
                    pages, columns = rows[row]
                    self.assertIn(page, pages, (row, column))
                    if columns is not None:
                        self.assertIn(column, columns, (page, row))
                # No row is listed that has no printed tile.
                self.assertEqual(set(rows), {row for _, row, _ in tiles})


if __name__ == "__main__":
    KVO_RAZV = os.path.abspath(sys.argv.pop(1))
    unittest.main()
