#!/usr/bin/python3
"""The printed PDF files of kvo-razv as a PDF reader sees them.

Runs `kvo-razv --json --template FILE --job-sheet FILE ...` and reads the
files back with poppler-utils (pdfinfo, pdftotext, pdftoppm). Everything
expected is worked out here from the stored values Rk, Rkm and Fi of the
JSON and from the written rules, not taken from the program:

- the tiling rule: region = blank + 10 mm on every side, window = paper less
  10 mm on each side, neighbours overlap by 10 mm, orientation with fewer
  printed tiles (portrait on a tie), a tile is printed when the outline
  crosses it, pages in reading order after the overview;
- rendered at 254 dpi (10 px per mm): the check square measures 100 mm,
  sampled outline points land on dark pixels where the rule puts them, and
  every printed tile shows outline;
- the job sheet's text holds the script's point texts and the window's
  texts, the chords under its point tables are those of the arcs (2 R sin
  of Fi/16 and of Fi), and its scale is the largest standard one that fits.

Usage: check_pdf.py KVO_RAZV
"""

import json
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

KVO_RAZV = None
MARGIN = 10.0  # mm: paper margin, region margin and overlap
PAPERS = {"A4": (210.0, 297.0), "A3": (297.0, 420.0), "Letter": (215.9, 279.4)}
PT_PER_MM = 72.0 / 25.4
PX_PER_MM = 10  # at 254 dpi


# ---- running the program -------------------------------------------------


class Folder:
    """A fresh folder for one run, removed afterwards."""

    def __enter__(self):
        self.path = tempfile.mkdtemp(prefix="kvo_pdf_test.")
        return self.path

    def __exit__(self, *exc):
        for root, dirs, _ in os.walk(self.path):
            for d in dirs:
                os.chmod(os.path.join(root, d), 0o755)
        os.chmod(self.path, 0o755)
        shutil.rmtree(self.path)


def run(args, cwd):
    env = {"PATH": "/usr/bin:/bin", "LC_ALL": "C.UTF-8"}
    # A sanitizer build keeps its settings (the leak suppressions).
    env.update({k: v for k, v in os.environ.items() if k.endswith("SAN_OPTIONS")})
    return subprocess.run([KVO_RAZV, "--json", "--osmode", "15359"] + args, cwd=cwd, env=env,
                          capture_output=True)


def run_case(args, cwd):
    result = run(args, cwd)
    if result.returncode != 0:
        raise AssertionError("kvo-razv %s: status %d, %s" % (
            " ".join(args), result.returncode, result.stderr.decode("utf-8", "replace")))
    return json.loads(result.stdout.decode("utf-8"))


def tool(*args):
    return subprocess.run(list(args), check=True, capture_output=True).stdout


def read(path):
    with open(path, "rb") as f:
        return f.read()


def page_sizes(pdf):
    info = tool("pdfinfo", "-f", "1", "-l", "100000", pdf).decode()
    sizes = re.findall(r"^Page\s+\d+ size:\s+([\d.]+) x ([\d.]+) pts", info, re.M)
    pages = int(re.search(r"^Pages:\s+(\d+)", info, re.M).group(1))
    return pages, [(float(w), float(h)) for w, h in sizes]


def page_text(pdf, page, layout=False):
    args = ["pdftotext", "-f", str(page), "-l", str(page), "-enc", "UTF-8"]
    if layout:
        args.append("-layout")
    return tool(*(args + [pdf, "-"])).decode("utf-8")


class Image:
    """A page rendered by pdftoppm at 254 dpi (colour or gray)."""

    def __init__(self, pdf, page, gray=False):
        args = ["pdftoppm", "-r", "254", "-f", str(page), "-l", str(page)]
        if gray:
            args.append("-gray")
        data = tool(*(args + [pdf]))
        match = re.match(rb"P([56])\s+(\d+)\s+(\d+)\s+255\s", data)
        self.channels = 3 if match.group(1) == b"6" else 1
        self.width, self.height = int(match.group(2)), int(match.group(3))
        self.data = data[match.end():]

    def pixel(self, x, y):
        i = (y * self.width + x) * self.channels
        return tuple(self.data[i:i + self.channels])

    def outline_at(self, x, y):
        """Black (not blue bend line, green axis or gray marks) at or next to
        the pixel: the 0.3 mm line passes within 0.25 mm of the point."""
        for dy in range(-1, 2):
            for dx in range(-1, 2):
                px, py = x + dx, y + dy
                if 0 <= px < self.width and 0 <= py < self.height:
                    p = self.pixel(px, py)
                    if max(p) < 110 and max(p) - min(p) < 40:
                        return True
        return False


# ---- the geometry, worked out here ----------------------------------------


class Piece:
    """The first of N pieces in its own frame, from the stored values."""

    def __init__(self, values, pieces=1):
        rk, rkm, fi = values["Rk"], values["Rkm"], values["Fi"]
        phi = fi / pieces
        self.layout = 1 if 2 * phi < math.pi else 2
        if self.layout == 1:
            self.width = 2 * rk * math.sin(phi)
            self.height = rk - rkm * math.cos(phi)
            self.cy = -rkm * math.cos(phi)
        else:
            self.width = 2 * rk
            self.height = rk * (1 - math.cos(phi))
            self.cy = -rk * math.cos(phi)
        self.rk, self.rkm, self.phi = rk, rkm, phi

    def arc_point(self, radius, t):
        """t from 0 (right end) to 1 (left end)."""
        a = math.pi / 2 - self.phi + 2 * self.phi * t
        return radius * math.cos(a), self.cy + radius * math.sin(a)

    def samples(self, step):
        points = []
        for radius in (self.rkm, self.rk):
            n = int(math.ceil(2 * self.phi * radius / step)) + 1
            points += [self.arc_point(radius, i / n) for i in range(n + 1)]
        for t in (0.0, 1.0):
            (x0, y0), (x1, y1) = self.arc_point(self.rkm, t), self.arc_point(self.rk, t)
            n = int(math.ceil(math.hypot(x1 - x0, y1 - y0) / step)) + 1
            points += [(x0 + (x1 - x0) * i / n, y0 + (y1 - y0) * i / n) for i in range(n + 1)]
        return points


def tiles_along(region, window):
    if region <= window:
        return 1
    return 1 + math.ceil((region - window) / (window - MARGIN))


class Grid:
    def __init__(self, piece, paper, landscape):
        w, h = PAPERS[paper]
        if landscape:
            w, h = h, w
        self.landscape = landscape
        self.page = (w, h)
        self.w, self.h = w - 2 * MARGIN, h - 2 * MARGIN
        self.x0 = -piece.width / 2 - MARGIN
        self.ytop = piece.height + MARGIN
        self.cols = tiles_along(piece.width + 2 * MARGIN, self.w)
        self.rows = tiles_along(piece.height + 2 * MARGIN, self.h)

    def window(self, r, c):
        left = self.x0 + c * (self.w - MARGIN)
        top = self.ytop - r * (self.h - MARGIN)
        return left, top - self.h, left + self.w, top

    def tiles_holding(self, x, y):
        """The tiles whose window holds the point."""
        step_x, step_y = self.w - MARGIN, self.h - MARGIN
        c_lo = max(0, math.ceil((x - self.x0 - self.w) / step_x))
        c_hi = min(self.cols - 1, math.floor((x - self.x0) / step_x))
        r_lo = max(0, math.ceil((self.ytop - y - self.h) / step_y))
        r_hi = min(self.rows - 1, math.floor((self.ytop - y) / step_y))
        return [(r, c) for r in range(r_lo, r_hi + 1) for c in range(c_lo, c_hi + 1)]

    def crossed(self, samples):
        tiles = set()
        for x, y in samples:
            tiles.update(self.tiles_holding(x, y))
        return tiles


class Region:
    """A rectangle of the frame centred on x = 0 from y = 0 up, as Grid takes."""

    def __init__(self, width, height):
        self.width, self.height = width, height


def plan_samples(region, samples, paper):
    """The chosen grid over the region and its tiles the samples cross."""
    portrait, landscape = Grid(region, paper, False), Grid(region, paper, True)
    p_tiles, l_tiles = portrait.crossed(samples), landscape.crossed(samples)
    grid, tiles = (landscape, l_tiles) if len(l_tiles) < len(p_tiles) else (portrait, p_tiles)
    return grid, sorted(tiles)


def plan(piece, paper):
    """The chosen grid and its printed tiles in page order."""
    samples = piece.samples(0.05)
    portrait, landscape = Grid(piece, paper, False), Grid(piece, paper, True)
    p_tiles, l_tiles = portrait.crossed(samples), landscape.crossed(samples)
    grid, tiles = (landscape, l_tiles) if len(l_tiles) < len(p_tiles) else (portrait, p_tiles)
    return grid, sorted(tiles)


def page_point(grid, tile, x, y):
    left, _, _, top = grid.window(*tile)
    return (MARGIN + x - left) * PX_PER_MM, (MARGIN + top - y) * PX_PER_MM


def script_points(script):
    lines = script.split("\r\n")
    numbers = list(range(4, 21)) + list(range(25, 42)) + [46, 47, 50, 51]
    return [lines[n - 1] for n in numbers]


# ---- the template ---------------------------------------------------------

# (arguments, paper, orientation the rule must choose)
PAGE_CASES = [
    (["0.5", "200", "400", "300"], "A4", "portrait"),
    (["0.5", "200", "400", "300"], "A3", "landscape"),
    (["0.5", "200", "400", "300"], "Letter", "portrait"),
    (["0.5", "100", "150", "20"], "A4", "landscape"),
    (["--pieces", "3", "0.5", "200", "400", "300"], "Letter", "landscape"),
    (["0.5", "400", "800", "40"], "A3", "portrait"),
]


def pieces_of(args):
    return int(args[args.index("--pieces") + 1]) if "--pieces" in args else 1


class TemplateTest(unittest.TestCase):

    def make(self, folder, args, paper):
        data = run_case(["--template", "t.pdf", "--paper", paper] + args, folder)
        return data, os.path.join(folder, "t.pdf")

    def test_page_size_and_count_follow_the_tiling_rule(self):
        for args, paper, orientation in PAGE_CASES:
            with self.subTest(args=args, paper=paper), Folder() as folder:
                data, pdf = self.make(folder, args, paper)
                piece = Piece(data["values"], pieces_of(args))
                grid, tiles = plan(piece, paper)
                self.assertEqual("landscape" if grid.landscape else "portrait", orientation)
                pages, sizes = page_sizes(pdf)
                self.assertEqual(pages, 1 + len(tiles))
                self.assertEqual(len(sizes), pages)
                for w, h in sizes:
                    self.assertAlmostEqual(w, grid.page[0] * PT_PER_MM, delta=0.01)
                    self.assertAlmostEqual(h, grid.page[1] * PT_PER_MM, delta=0.01)
                self.assertEqual(data["template"], {
                    "pages": pages, "rows": grid.rows, "cols": grid.cols,
                    "orientation": orientation, "paper": paper,
                    "skipped": grid.rows * grid.cols - len(tiles)})
                # Each tile page names its tile, in reading order; the
                # overview marks every skipped tile as empty.
                for page, (r, c) in enumerate(tiles, start=2):
                    self.assertIn("ряд %d, колонка %d" % (r + 1, c + 1), page_text(pdf, page))
                self.assertEqual(page_text(pdf, 1).count("пусто"),
                                 grid.rows * grid.cols - len(tiles))

    def test_check_square_measures_100_mm(self):
        for paper in PAPERS:
            with self.subTest(paper=paper), Folder() as folder:
                _, pdf = self.make(folder, ["0.5", "200", "400", "300"], paper)
                image = Image(pdf, 1, gray=True)
                side = find_square(image)
                self.assertIsNotNone(side, "no closed square of about 100 mm found")
                self.assertAlmostEqual(side[0], 100 * PX_PER_MM, delta=2)  # 0.2 mm
                self.assertAlmostEqual(side[1], 100 * PX_PER_MM, delta=2)

    def test_script_points_land_on_the_outline_of_their_tiles(self):
        with Folder() as folder:
            data, pdf = self.make(folder, ["0.5", "200", "400", "300"], "A4")
            grid, tiles = plan(Piece(data["values"]), "A4")
            points = [tuple(map(float, p.split(","))) for p in script_points(data["script"])]
            self.check_points_on_tiles(pdf, grid, tiles, points)

    def test_sampled_arc_points_land_on_the_outline_of_one_of_three_pieces(self):
        with Folder() as folder:
            args = ["--pieces", "3", "0.5", "200", "400", "300"]
            data, pdf = self.make(folder, args, "Letter")
            piece = Piece(data["values"], 3)
            grid, tiles = plan(piece, "Letter")
            points = [piece.arc_point(r, i / 40) for r in (piece.rkm, piece.rk)
                      for i in range(41)]
            self.check_points_on_tiles(pdf, grid, tiles, points)

    def check_points_on_tiles(self, pdf, grid, tiles, points, on_every_tile=False):
        checked = 0
        for page, tile in enumerate(tiles, start=2):
            image = Image(pdf, page)
            left, bottom, right, top = grid.window(*tile)
            on_page = 0
            for x, y in points:
                # Points on the window's very edge are cut by the clip.
                if not (left + 0.5 < x < right - 0.5 and bottom + 0.5 < y < top - 0.5):
                    continue
                px, py = page_point(grid, tile, x, y)
                self.assertTrue(image.outline_at(int(px), int(py)),
                                "page %d: (%g, %g) at pixel (%d, %d)" % (page, x, y, px, py))
                on_page += 1
            if on_every_tile:
                self.assertGreater(on_page, 0, "page %d shows no outline" % page)
            checked += on_page
        self.assertGreaterEqual(checked, len(points))

    def test_printed_tiles_show_outline_and_skipped_ones_are_not_crossed(self):
        with Folder() as folder:
            data, pdf = self.make(folder, ["0.5", "400", "800", "40"], "A3")
            piece = Piece(data["values"])
            grid, tiles = plan(piece, "A3")
            self.assertLess(len(tiles), grid.rows * grid.cols, "the case must skip a tile")
            # The outline comes nowhere near a skipped tile.
            samples = piece.samples(0.05)
            for r in range(grid.rows):
                for c in range(grid.cols):
                    if (r, c) in tiles:
                        continue
                    left, bottom, right, top = grid.window(r, c)
                    near = [p for p in samples if left - 1 < p[0] < right + 1
                            and bottom - 1 < p[1] < top + 1]
                    self.assertEqual(near, [], "tile %d,%d" % (r, c))
            # Every printed tile shows the outline where the rule puts it.
            self.check_points_on_tiles(pdf, grid, tiles, piece.samples(2.0), on_every_tile=True)

    def test_coursed_template_prints_each_courses_equal_piece_once(self):
        """3 courses x 4 equal pieces on A4: the three first pieces side by
        side, the drawing's 10 mm gap apart, tiled by the rule; each tile
        names what to cut of the pieces whose outline crosses it."""
        args = ["--fit-sheet", "1250x2500", "--courses", "3", "--pieces", "4",
                "--nest-seconds", "0.3", "10", "1000", "3000", "2500"]
        with Folder() as folder:
            data, pdf = self.make(folder, args, "A4")
            courses = data["pattern"]["courses"]
            self.assertEqual([c["pieces"] for c in courses], [4, 4, 4])
            pieces = [Piece({"Rk": c["Rk"], "Rkm": c["Rkm"],
                             "Fi": math.radians(c["pattern_angle_deg"] / 2)}, 4)
                      for c in courses]
            total = sum(p.width for p in pieces) + MARGIN * (len(pieces) - 1)
            region = Region(total, max(p.height for p in pieces))
            samples, arcs, left = [], [], -total / 2
            for p in pieces:
                dx = left + p.width / 2
                samples.append([(x + dx, y) for x, y in p.samples(0.05)])
                arcs.append([(x + dx, y) for x, y in
                             (p.arc_point(r, i / 40) for r in (p.rkm, p.rk) for i in range(41))])
                left += p.width + MARGIN
            grid, tiles = plan_samples(region, [q for s in samples for q in s], "A4")
            pages, _ = page_sizes(pdf)
            # The overview's lines run past a landscape A4 page: it goes on
            # on pages headed as its continuation, and the tiles follow.
            first_tile = 1 + pages - len(tiles)
            self.assertGreaterEqual(first_tile, 2)
            for page in range(2, first_tile):
                self.assertIn("(1:1) (продолжение)", page_text(pdf, page).split("\n")[0])
            self.assertLessEqual(len(tiles), 250)
            self.assertEqual(data["template"]["pages"], pages)
            texts = ["курс %d: любая из 4 равных частей - вырезать 4" % (k + 1) for k in range(3)]
            overview = " ".join(" ".join(page_text(pdf, page).split())
                                for page in range(1, first_tile))
            self.assertEqual(overview.count("вырезать 4"), 3)
            for text in texts:
                self.assertEqual(overview.count(text), 1, text)
            crossing = [grid.crossed(s) for s in samples]
            for page, tile in enumerate(tiles, start=first_tile):
                shown = " ".join(page_text(pdf, page).split())
                named = [k for k, text in enumerate(texts) if text in shown]
                self.assertEqual(named, [k for k in range(3) if tile in crossing[k]],
                                 "page %d" % page)
            # The pieces of the second and third course, moved next to the
            # first, still measure right at 1:1 on their tiles.
            for k in (1, 2):
                for page, tile in enumerate(tiles, start=first_tile):
                    if tile not in grid.crossed(arcs[k]):
                        continue
                    image = Image(pdf, page)
                    l, b, r, t = grid.window(*tile)
                    for x, y in arcs[k]:
                        if l + 0.5 < x < r - 0.5 and b + 0.5 < y < t - 0.5:
                            px, py = page_point(grid, tile, x, y)
                            self.assertTrue(image.outline_at(int(px), int(py)),
                                            "course %d page %d: (%g, %g)" % (k + 1, page, x, y))

    def test_same_input_gives_the_same_bytes(self):
        with Folder() as folder:
            args = ["--template", "t.pdf", "--job-sheet", "j.pdf", "0.5", "200", "400", "300"]
            run_case(args, folder)
            first = [read(os.path.join(folder, n)) for n in ("t.pdf", "j.pdf")]
            run_case(args, folder)
            second = [read(os.path.join(folder, n)) for n in ("t.pdf", "j.pdf")]
            self.assertEqual(first, second)

    def test_more_than_250_tile_pages_are_refused_with_the_count(self):
        with Folder() as folder:
            args = ["--template", "t.pdf", "1", "4000", "8000", "3000"]
            result = run(args, folder)
            self.assertNotEqual(result.returncode, 0)
            message = result.stderr.decode("utf-8")
            data = json.loads(result.stdout.decode("utf-8"))
            piece = Piece(data["values"])
            grid, tiles = plan(piece, "A4")
            self.assertGreater(len(tiles), 250)
            self.assertIn(" %d " % len(tiles), message)
            for hint in ("взять бумагу A3", "на большее число частей", "на курсы", "DXF"):
                self.assertIn(hint, message)
            self.assertEqual(os.listdir(folder), [])

    def test_write_failures_name_the_file_and_keep_the_earlier_one(self):
        for option, name in (("--template", "t.pdf"), ("--job-sheet", "j.pdf")):
            with self.subTest(option=option), Folder() as folder:
                target = os.path.join(folder, "missing", name)
                result = run([option, target, "0.5", "200", "400", "300"], folder)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(name, result.stderr.decode("utf-8"))
                earlier = os.path.join(folder, name)
                with open(earlier, "wb") as f:
                    f.write(b"earlier")
                os.chmod(earlier, 0o444)
                result = run([option, name, "0.5", "200", "400", "300"], folder)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(name, result.stderr.decode("utf-8"))
                self.assertEqual(read(earlier), b"earlier")
                self.assertEqual(sorted(os.listdir(folder)), [name])


def dark_runs(line, threshold, minimum):
    """(start, end) of the runs of dark bytes at least `minimum` long."""
    marks = bytes(1 if v < threshold else 0 for v in line) if not isinstance(line, bytes) \
        else line.translate(DARK_TABLE[threshold])
    return [(m.start(), m.end()) for m in re.finditer(rb"\x01{%d,}" % minimum, marks)]


def runs_where(flags):
    """(start, end) of the runs of true values."""
    runs, start = [], None
    for i, flag in enumerate(list(flags) + [False]):
        if flag and start is None:
            start = i
        elif not flag and start is not None:
            runs.append((start, i))
            start = None
    return runs


DARK_TABLE = {t: bytes(1 if v < t else 0 for v in range(256)) for t in (128, 160)}


def find_square(image):
    """Side lengths (centre to centre of its lines, px) of a closed square of
    about 100 mm: two horizontal and two vertical dark lines of about 1000
    px that meet at the corners."""
    w = image.width
    runs = []
    for y in range(image.height):
        for start, end in dark_runs(image.data[y * w:(y + 1) * w], 128, 950):
            if end - start <= 1050:
                runs.append((y, start, end))

    def band(y, start, end):
        """The rows of a line of about that run."""
        return [r for r, s, e in runs if abs(r - y) <= 4 and abs(s - start) <= 3
                and abs(e - end) <= 3]

    for y, start, end in runs:
        bottoms = [(r, s, e) for r, s, e in runs if 950 <= r - y <= 1050
                   and abs(s - start) <= 3 and abs(e - end) <= 3]
        if not bottoms:
            continue
        top, bottom = band(y, start, end), band(*bottoms[0])
        top_y, bottom_y = sum(top) / len(top), sum(bottom) / len(bottom)
        # Vertical lines joining them at both ends.
        sides = []
        for xs in (range(start - 3, start + 5), range(end - 5, end + 3)):
            columns = [x for x in xs if any(
                s <= min(top) + 3 and e >= max(bottom) - 3
                for s, e in dark_runs(image.data[x::w], 128, 900))]
            sides.append(columns)
        if not sides[0] or not sides[1]:
            continue
        width = sum(sides[1]) / len(sides[1]) - sum(sides[0]) / len(sides[0])
        return width, bottom_y - top_y
    return None


# ---- the job sheet --------------------------------------------------------

SCALES = [1, 2, 2.5, 4, 5, 10, 15, 20, 25, 40, 50, 75, 100, 200, 400, 500, 800, 1000]
# The drawing's frame is 190 x 163 mm with 12 mm on every side for the
# dimensions: the development's blank must fit 166 x 139 mm.
AREA = (166.0, 139.0)


def largest_scale(width, height):
    scales = list(SCALES)
    decade = 1000
    while True:
        for d in scales:
            if width / d <= AREA[0] and height / d <= AREA[1]:
                return d
        scales = [2 * decade, 5 * decade, 10 * decade]
        decade *= 10


def scale_text(d):
    return "1:2.5" if d == 2.5 else "1:%d" % d


class JobSheetTest(unittest.TestCase):

    CASES = [["0.5", "200", "400", "300"], ["0.5", "200", "400", "50"],
             ["2", "1000", "2400", "1500"], ["--pieces", "4", "0.5", "200", "400", "300"]]

    def test_text_holds_the_points_and_the_windows_texts(self):
        for args in self.CASES:
            with self.subTest(args=args), Folder() as folder:
                data = run_case(["--job-sheet", "j.pdf"] + args, folder)
                pdf = os.path.join(folder, "j.pdf")
                self.assertEqual(page_sizes(pdf)[0], 1)
                text = page_text(pdf, 1, layout=True)
                for number, point in enumerate(script_points(data["script"]), start=1):
                    x, y = point.split(",")
                    pattern = r"(?<![\w.-])%d\s+%s\s+%s(?![\d])" % (
                        number, re.escape(x), re.escape(y))
                    self.assertRegex(text, pattern, "point %d: %s" % (number, point))
                plain = page_text(pdf, 1)
                for key in ("Rk", "Rkm", "B1", "B2", "angle", "hint"):
                    self.assertIn(data[key], plain, key)
                for line in data["reference"].split("\r"):
                    self.assertIn(line, plain)
                self.assertIn("Развертка не учитывает припуски на фальцы, сварку, резку",
                              " ".join(plain.split()))
                if "--pieces" in args:
                    self.assertIn("Частей: %d" % pieces_of(args), plain)

    def test_chords_under_the_tables_are_those_of_the_arcs(self):
        """The trammel chords under the point tables, from Rk, Rkm and Fi.

        Between neighbouring points (16 equal steps of the arc of 2 Fi:
        2 R sin(Fi/16)) and between the arc's ends (2 R sin Fi), R = Rkm for
        the small arc on the left and Rk for the large arc on the right,
        worked out here from the stored values, not read from the program.
        Printed with 2 decimals: a correct text is within half a hundredth
        (and the last bits of the double)."""
        for args in self.CASES:
            with self.subTest(args=args), Folder() as folder:
                data = run_case(["--job-sheet", "j.pdf"] + args, folder)
                text = page_text(os.path.join(folder, "j.pdf"), 1, layout=True)
                v = data["values"]
                fi = v["Fi"]
                for label, angle, formula in (("хорда шага", fi / 16, "2 R sin(Fi/16)"),
                                              ("хорда концов", fi, "2 R sin(Fi)")):
                    printed = [float(t) for t in re.findall(label + r"\s+(-?[\d.]+)", text)]
                    self.assertEqual(len(printed), 2, "%r: %r" % (label, printed))
                    for value, (arc, radius) in zip(printed, (("Rkm", v["Rkm"]),
                                                              ("Rk", v["Rk"]))):
                        expected = 2 * radius * math.sin(angle)
                        self.assertAlmostEqual(
                            value, expected, delta=0.005 + 1e-9,
                            msg="%s with R = %s: printed %.2f, %s = %.4f"
                            % (label, arc, value, formula, expected))

    def test_scale_is_the_largest_that_fits(self):
        for args in self.CASES:
            with self.subTest(args=args), Folder() as folder:
                data = run_case(["--job-sheet", "j.pdf"] + args, folder)
                pdf = os.path.join(folder, "j.pdf")
                # The pattern as cut: its pieces side by side, 10 mm apart.
                n = pieces_of(args)
                piece = Piece(data["values"], n)
                width = n * piece.width + (n - 1) * MARGIN
                expected = largest_scale(width, piece.height)
                stated = re.findall(r"М (1:[\d.]+)", page_text(pdf, 1))
                self.assertEqual(stated, [scale_text(expected)])
                # The B1 dimension line spans the blank's width at that scale.
                image = Image(pdf, 1, gray=True)
                w = image.width
                frame_top = int(124 * PX_PER_MM) + 5
                longest = 0
                for y in range(frame_top, image.height - 110):
                    for start, end in dark_runs(image.data[y * w:(y + 1) * w], 160, 100):
                        if end - start < 1800:  # not the frame
                            longest = max(longest, end - start)
                self.assertAlmostEqual(longest, width / expected * PX_PER_MM, delta=3)

    def test_allowances_are_named_once(self):
        for args in (["--weld-gap", "2", "--allowance-large", "10"],
                     ["--pieces", "3", "--lap", "15", "--marks", "ticks"]):
            with self.subTest(args=args), Folder() as folder:
                run_case(["--job-sheet", "j.pdf"] + args + ["2", "300", "500", "400"], folder)
                text = page_text(os.path.join(folder, "j.pdf"), 1)
                self.assertEqual(text.count("Припуски:"), 1, text)

    def test_drawing_shows_every_piece_as_cut_with_its_bend_lines_and_axis(self):
        """Across the drawing at the middle height of its bend lines, the
        solid black cuts bound three pieces, and between the two cuts of each
        piece lie its 2 blue dashed bend lines and its green axis; nothing blue
        or green lies outside the pieces. The dashed lines are looked for
        over a band taller than their dash period."""
        with Folder() as folder:
            run_case(["--job-sheet", "j.pdf", "--pieces", "3", "--bend-lines", "2", "--weld-gap",
                      "2", "2", "300", "500", "400"], folder)
            image = Image(os.path.join(folder, "j.pdf"), 1)

            def blue(p):
                return p[2] > 120 and p[0] < 90 and p[1] < 90

            def green(p):
                return p[1] > 70 and p[0] < 60 and p[2] < 60

            def black(p):
                return max(p) < 110 and max(p) - min(p) < 40

            top = int(124 * PX_PER_MM)
            rows = [y for y in range(top, image.height, 2)
                    if any(blue(image.pixel(x, y)) for x in range(0, image.width, 2))]
            self.assertTrue(rows, "no bend line drawn")
            middle = (rows[0] + rows[-1]) // 2
            cuts = runs_where([black(image.pixel(x, middle)) for x in range(image.width)])
            band = range(middle - 65, middle + 66)

            def count(test, x0, x1):
                return len(runs_where([any(test(image.pixel(x, y)) for y in band)
                                       for x in range(x0, x1)]))

            inside = []
            for (_, end), (start, _) in zip(cuts, cuts[1:]):
                found = (count(blue, end, start), count(green, end, start))
                if found != (0, 0):
                    inside.append(found)
            self.assertEqual(inside, [(2, 1)] * 3)


def main():
    global KVO_RAZV
    KVO_RAZV = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)


if __name__ == "__main__":
    main()
