#!/usr/bin/python3
"""Case lines that do not fit the first page of kvo-razv's job sheet or of
its template's overview, as a PDF reader sees them.

Runs `kvo-razv --job-sheet J --template T ...` and reads both files back
with poppler's pdftotext -raw -bbox (words in the order drawn):

- every course line the report prints ("Курс N: Rk = ...") stands in the
  case column of the job sheet and of the template exactly once, read on
  across a page break past the heading of the continued page (the column:
  the job sheet's left of its right column at 106 mm, the template's left
  of the check square, 100 mm or 4 in wide at the right margin);
- on the pages that carry the case column (the first and those headed as
  its continuation) every word lies inside the page less the writers'
  10 mm margin, and no case line reaches the drawing's heading below it;
- each template tile's "Стр. P из N" is the page it stands on of the N
  the file has, however many pages the overview took;
- a case whose lines fit the first page has no continued page, and its
  tiles follow the one overview page.

Usage: check_text_overflow.py KVO_RAZV
"""

import os
import re
import subprocess
import sys
import tempfile
import unittest

KVO_RAZV = None
PT_PER_MM = 72.0 / 25.4
MARGIN_MM = 10.0
CONTINUED = "(продолжение)"
COURSE_LINE = re.compile(r"^Курс \d+: ")
TILE = re.compile(r"Стр\. (\d+) из (\d+):")
PAGE = re.compile(r'<page width="([\d.]+)" height="([\d.]+)">(.*?)</page>', re.S)
WORD = re.compile(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(.*?)</word>')

SHEET_HEADING = {"": "Карта раскроя: переход с круглого сечения на круглое",
                 "eccentric": "Карта раскроя: эксцентричный переход"}
TEMPLATE_HEADING = "Шаблон развертки перехода в натуральную величину (1:1)"
# The heading over the drawing under the case column.
SHEET_DRAWING = "Развертка,"
TEMPLATE_DRAWING = "Раскладка"


def unescape(text):
    return text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", '"').replace("&amp;", "&")


def pages_of(path):
    """Each page's size in mm and its words (x0, y0, x1, y1 in mm, text) in
    the order drawn."""
    xml = subprocess.run(["pdftotext", "-raw", "-bbox", path, "-"], check=True, capture_output=True,
                         text=True).stdout
    pages = []
    for width, height, body in PAGE.findall(xml):
        words = [(float(a) / PT_PER_MM, float(b) / PT_PER_MM, float(c) / PT_PER_MM,
                  float(d) / PT_PER_MM, unescape(t)) for a, b, c, d, t in WORD.findall(body)]
        pages.append((float(width) / PT_PER_MM, float(height) / PT_PER_MM, words))
    return pages


def run(args):
    """The report's course lines and the pages of the job sheet and the template."""
    with tempfile.TemporaryDirectory() as folder:
        sheet, plate = os.path.join(folder, "j.pdf"), os.path.join(folder, "t.pdf")
        report = subprocess.run([KVO_RAZV, "--osmode", "0", "--job-sheet", sheet, "--template", plate]
                                + args, check=True, capture_output=True, text=True, cwd=folder,
                                env={**os.environ, "PATH": "/usr/bin:/bin", "LC_ALL": "C.UTF-8"}).stdout
        lines = [line.strip() for line in report.splitlines() if COURSE_LINE.match(line.strip())]
        return lines, pages_of(sheet), pages_of(plate)


def column_pages(pages, heading):
    """The indexes of the pages that carry the case column: the first and
    those headed as its continuation."""
    continued = heading.split() + [CONTINUED]
    return [0] + [i for i, (_, _, words) in enumerate(pages) if i > 0
                  and [w[4] for w in words[:len(continued)]] == continued]


def column_words(pages, indexes, heading, right):
    """The words of the case column on those pages in the order read (left
    of `right`, mm, on each page), each page's heading left out, so that a
    line broken over a page reads on."""
    words = []
    for i in indexes:
        width, _, page = pages[i]
        skip = len(heading.split()) + (1 if i > 0 else 0)
        words += [(i, w) for w in page[skip:] if w[0] < right(width)]
    return words


def occurrences(words, line):
    """Where the words of `line` stand one after another in `words`."""
    wanted = line.split()
    texts = [w[4] for _, w in words]
    return [k for k in range(len(texts) - len(wanted) + 1) if texts[k:k + len(wanted)] == wanted]


OVERFLOWING = [
    ("concentric, 16 courses of 8", ["--courses", "16", "--pieces", "8", "0.5", "200", "400", "300"]),
    ("concentric on Letter", ["--courses", "16", "--pieces", "8", "--paper", "Letter",
                              "0.5", "200", "400", "300"]),
    ("eccentric, 16 courses of 8", ["--courses", "16", "--pieces", "8", "--offset", "50",
                                    "0.5", "200", "400", "300"]),
    ("eccentric on Letter, bend lines", ["--courses", "16", "--pieces", "6", "--bend-lines", "4",
                                         "--offset", "30", "--paper", "Letter", "1", "300", "500", "400"]),
    ("concentric in inches", ["--units", "in", "--courses", "16", "--pieces", "8",
                              "0.02", "8", "16", "12"]),
]


class OverflowingCase(unittest.TestCase):
    def check_document(self, name, lines, pages, heading, drawing_heading, right):
        indexes = column_pages(pages, heading)
        self.assertGreater(len(indexes), 1, f"{name}: the case should continue on a further page")
        words = column_words(pages, indexes, heading, right)
        for line in lines:
            found = occurrences(words, line)
            self.assertEqual(len(found), 1, f"{name}: {line!r} printed {len(found)} times")
            # The line ends above the drawing's heading on its page.
            for page, (_, y0, _, y1, _) in words[found[0]:found[0] + len(line.split())]:
                heads = [w[1] for w in pages[page][2] if w[4] == drawing_heading]
                if heads:
                    self.assertLess(y1, min(heads), f"{name}: {line!r} runs into the drawing")
        for i in indexes:
            width, height, page = pages[i]
            for x0, y0, x1, y1, text in page:
                inside = (MARGIN_MM - 0.01 <= x0 and x1 <= width - MARGIN_MM + 0.01
                          and MARGIN_MM - 0.01 <= y0 and y1 <= height - MARGIN_MM + 0.01)
                self.assertTrue(inside, f"{name}, page {i + 1}: {text!r} at ({x0:.2f}, {y0:.2f}) - "
                                        f"({x1:.2f}, {y1:.2f}) mm is outside the margins")

    def check_tiles(self, name, pages):
        for i, (_, _, words) in enumerate(pages):
            text = " ".join(w[4] for w in words)
            for number, count in TILE.findall(text):
                self.assertEqual((int(number), int(count)), (i + 1, len(pages)),
                                 f"{name}: the tile on page {i + 1} names itself {number} of {count}")

    def test_every_course_line_once_inside_the_page(self):
        for name, args in OVERFLOWING:
            with self.subTest(name):
                lines, sheet, plate = run(args)
                self.assertEqual(len(lines), 16, f"{name}: the report's course lines")
                eccentric = "eccentric" if "--offset" in args else ""
                square = 101.6 if "in" in args else 100.0
                self.check_document(name + ", job sheet", lines, sheet, SHEET_HEADING[eccentric],
                                    SHEET_DRAWING, lambda width: 106.0)
                self.check_document(name + ", template", lines, plate, TEMPLATE_HEADING,
                                    TEMPLATE_DRAWING, lambda width: width - MARGIN_MM - square)
                self.check_tiles(name, plate)
                # The tiles follow the overview and its continued pages.
                first_tile = next(i for i, (_, _, w) in enumerate(plate)
                                  if TILE.search(" ".join(x[4] for x in w)))
                self.assertEqual(first_tile, len(column_pages(plate, TEMPLATE_HEADING)), name)


class FittingCase(unittest.TestCase):
    def test_a_case_that_fits_keeps_its_pages(self):
        lines, sheet, plate = run(["--courses", "2", "--pieces", "3", "0.5", "200", "400", "300"])
        self.assertEqual(len(lines), 2)
        self.assertEqual(column_pages(sheet, SHEET_HEADING[""]), [0])
        self.assertEqual(column_pages(plate, TEMPLATE_HEADING), [0])
        # Nothing but the tiles after the one overview page.
        self.assertTrue(all(TILE.search(" ".join(w[4] for w in words)) for _, _, words in plate[1:]))
        OverflowingCase.check_tiles(self, "fitting case", plate)
        self.assertEqual(len(sheet), 1)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    KVO_RAZV = os.path.abspath(sys.argv.pop())
    unittest.main()
