#!/usr/bin/python3
"""What the printed sheets of kvo-razv show, measured on the rendered page.

Runs kvo-razv and reads its PDF files back with poppler-utils (pdftoppm at a
known dpi, pdftotext -bbox) and numpy:

- the scale bar on a template's tile page is as long as its printed label
  says (in mm or in inches) at the dpi it was rendered at, and its ticks are
  evenly spaced;
- the registration crosses of neighbouring tiles stand at the same points of
  the sheet: a tile's page is the neighbour's page shifted by the window less
  the overlap of 10 mm, and both tiles' crosses lie in that overlap;
- every radius leader of the job sheet runs from its text ("Rk = ...",
  "Rkm = ...") to an arrowhead on a line of the drawing, and that line is the
  arc it names: both leaders are radial and meet at the apex, each tip at the
  printed radius divided by the printed scale.

Usage: check_print_measures.py KVO_RAZV
"""

import math
import os
import re
import sys
import unittest

import numpy

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_pdf  # noqa: E402  (the runner and the tiling rule's sizes)
from check_pdf import PAPERS, Folder, run_case, tool  # noqa: E402

MARGIN = check_pdf.MARGIN  # mm: paper margin and overlap of neighbouring tiles
MM_PER_UNIT = {"мм": 1.0, "mm": 1.0, "дюйм": 25.4, "in": 25.4}
WORD = re.compile(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(.*?)</word>')
NUMBER = re.compile(r"^\d+(\.\d+)?$")


def render(pdf, page, dpi, gray=False):
    """The page as a numpy array (rows, columns[, 3]) of 0..255."""
    args = ["pdftoppm", "-r", str(dpi), "-f", str(page), "-l", str(page)]
    if gray:
        args.append("-gray")
    data = tool(*(args + [pdf]))
    match = re.match(rb"P([56])\s+(\d+)\s+(\d+)\s+255\s", data)
    width, height = int(match.group(2)), int(match.group(3))
    pixels = numpy.frombuffer(data, numpy.uint8, offset=match.end())
    return pixels.reshape((height, width, 3) if match.group(1) == b"6" else (height, width))


def neutral_dark(image, threshold):
    """Pixels darker than `threshold` and without colour (not the blue bend
    lines or the green axis)."""
    low, high = image.min(axis=2).astype(int), image.max(axis=2).astype(int)
    return (high < threshold) & (high - low < 40)


def words(pdf, page):
    """(x0, y0, x1, y1 in points, text) of the page's words, in drawing order."""
    bbox = tool("pdftotext", "-f", str(page), "-l", str(page), "-raw", "-bbox", pdf, "-").decode()
    return [(float(a), float(b), float(c), float(d), t) for a, b, c, d, t in WORD.findall(bbox)]


def runs(line):
    """(start, end) of the runs of True in a 1-d boolean array."""
    padded = numpy.concatenate(([False], line, [False])).astype(numpy.int8)
    edges = numpy.flatnonzero(numpy.diff(padded))
    return list(zip(edges[0::2], edges[1::2]))


def box_sums(mask, size):
    """For each pixel, how many pixels of the size x size box centred on it
    are set (zero near the border)."""
    total = numpy.zeros((mask.shape[0] + 1, mask.shape[1] + 1), numpy.int32)
    total[1:, 1:] = mask.astype(numpy.int32).cumsum(0).cumsum(1)
    h = size // 2
    out = numpy.zeros(mask.shape, numpy.int32)
    out[h:-h, h:-h] = (total[size:, size:] - total[:-size, size:] - total[size:, :-size]
                       + total[:-size, :-size])
    return out


def clusters(points, reach):
    """The centroids of groups of (row, column) points joined within reach."""
    left = [tuple(p) for p in points]
    found = []
    while left:
        group, queue = [], [left.pop()]
        while queue:
            p = queue.pop()
            group.append(p)
            near = [q for q in left if abs(q[0] - p[0]) <= reach and abs(q[1] - p[1]) <= reach]
            for q in near:
                left.remove(q)
            queue += near
        found.append((sum(p[0] for p in group) / len(group), sum(p[1] for p in group) / len(group)))
    return found


# ---- the scale bar ---------------------------------------------------------


def scale_bar(pdf, page, dpi):
    """The bar's label (value in mm, text), its length from end tick to end
    tick and the columns of all its ticks, in pixels."""
    px_per_pt = dpi / 72.0
    page_words = words(pdf, page)
    label = None
    for (x0, y0, x1, y1, text), unit in zip(page_words, page_words[1:]):
        if NUMBER.match(text) and unit[4] in MM_PER_UNIT and abs(unit[1] - y0) < 1:
            label = (float(text) * MM_PER_UNIT[unit[4]], text + " " + unit[4], x0, y0, y1)
            break
    assert label, "no scale bar label (a number and a unit) on page %d" % page
    mm, text, lx, ly0, ly1 = label
    image = render(pdf, page, dpi, gray=True)
    dark = image < 128
    # The bar: the longest horizontal line about the label's height that
    # ends left of the label.
    best = None
    for y in range(int((ly0 - 6) * px_per_pt), int(ly1 * px_per_pt) + 1):
        for start, end in runs(dark[y]):
            if end <= lx * px_per_pt + 2 and (best is None or end - start > best[2] - best[1]):
                best = (y, start, end)
    assert best, "no scale bar left of %r" % text
    y, start, end = best
    # Its ticks rise from it (the trim mark at its start rises further);
    # the first and the last stand at its ends.
    rising = dark[y - 5:y, start - 3:end + 3].all(axis=0)
    ticks = [start - 3 + (s + e - 1) / 2 for s, e in runs(rising)]
    length = ticks[-1] - ticks[0]
    return mm, text, length, end - start, ticks


class ScaleBarTest(unittest.TestCase):
    # (options, paper, dpi); the texts are in the units of the options
    CASES = [
        (["0.5", "200", "400", "300"], "A3", 254),
        (["--units", "in", "0.02", "8", "16", "12"], "A4", 300),
        (["--units", "in", "--lang", "en", "0.02", "4", "6", "0.8"], "Letter", 200),
        (["--lang", "en", "--pieces", "3", "0.5", "100", "150", "20"], "A4", 200),
    ]

    def test_bar_is_as_long_as_its_label_says(self):
        for args, paper, dpi in self.CASES:
            with self.subTest(args=" ".join(args)), Folder() as folder:
                run_case(["--template", "t.pdf", "--paper", paper] + args, folder)
                pdf = os.path.join(folder, "t.pdf")
                mm, text, length, run, ticks = scale_bar(pdf, 2, dpi)
                expected = mm * dpi / 25.4
                self.assertAlmostEqual(length, expected, delta=1.5,
                                       msg="%r: %.1f px between the end ticks at %d dpi"
                                       % (text, length, dpi))
                self.assertAlmostEqual(run, expected, delta=3, msg=text)
                # A ruler: its divisions are equal.
                steps = numpy.diff(ticks)
                self.assertGreaterEqual(len(steps), 2, text)
                self.assertLess(steps.max() - steps.min(), 2, "%r: ticks at %s" % (text, ticks))


# ---- the registration crosses ----------------------------------------------

ARM = 3.6  # mm: the part of a cross's arm that must be there on each side
CLEAR = (4.6, 5.6)  # mm from the centre: no line carries on there


def crosses(image, px_per_mm):
    """Centres (x, y in px) of the + shaped marks: a short horizontal and a
    short vertical gray line crossing at their middles, neither carrying on."""
    mark = neutral_dark(image, 215)
    arm = int(round(ARM * px_per_mm))
    size = 2 * arm + 1
    total_h = numpy.zeros((mark.shape[0], mark.shape[1] + 1), numpy.int32)
    total_h[:, 1:] = mark.cumsum(1)
    total_v = numpy.zeros((mark.shape[0] + 1, mark.shape[1]), numpy.int32)
    total_v[1:, :] = mark.cumsum(0)

    def along(total, axis, lo, hi):
        """For each pixel, the marked pixels from lo to hi (px) along axis."""
        out = numpy.zeros(mark.shape, numpy.int32)
        n = mark.shape[axis]
        a, b = max(0, -lo), n - max(0, hi)
        if axis == 1:
            out[:, a:b] = total[:, a + hi + 1:b + hi + 1] - total[:, a + lo:b + lo]
        else:
            out[a:b, :] = total[a + hi + 1:b + hi + 1, :] - total[a + lo:b + lo, :]
        return out

    full = int(0.9 * size)
    candidate = (along(total_h, 1, -arm, arm) >= full) & (along(total_v, 0, -arm, arm) >= full)
    c0, c1 = (int(round(d * px_per_mm)) for d in CLEAR)
    for axis, total in ((1, total_h), (0, total_v)):
        for lo, hi in ((c0, c1), (-c1, -c0)):
            candidate &= along(total, axis, lo, hi) <= 2
    return [(x, y) for y, x in clusters(numpy.argwhere(candidate), 3)]


TILE = re.compile(r"Стр\. \d+ из \d+: ряд (\d+), колонка (\d+)")


def crosses_within(image, px_per_mm, area):
    """Centres (page mm) of the crosses standing in the area (x0, y0, x1, y1
    in page mm), looked for in it and its surroundings only."""
    reach = 7.0
    x0, y0 = (max(0, int((v - reach) * px_per_mm)) for v in area[:2])
    x1, y1 = (int((v + reach) * px_per_mm) for v in area[2:])
    found = [((x0 + x) / px_per_mm, (y0 + y) / px_per_mm)
             for x, y in crosses(image[y0:y1, x0:x1], px_per_mm)]
    return [(x, y) for x, y in found if area[0] <= x <= area[2] and area[1] <= y <= area[3]]


class CrossesTest(unittest.TestCase):
    # (options, paper): several rows and columns of printed tiles
    CASES = [
        (["0.5", "200", "400", "300"], "A3"),
        (["--units", "in", "0.02", "8", "16", "12"], "Letter"),
    ]
    DPI = 150

    def test_neighbours_crosses_stand_at_the_same_points_of_the_sheet(self):
        px_per_mm = self.DPI / 25.4
        for args, paper in self.CASES:
            with self.subTest(args=" ".join(args)), Folder() as folder:
                data = run_case(["--template", "t.pdf", "--paper", paper] + args, folder)
                pdf = os.path.join(folder, "t.pdf")
                grid = data["template"]
                self.assertGreater(min(grid["rows"], grid["cols"]), 1, "need tiles both ways")
                w, h = PAPERS[paper]
                if grid["orientation"] == "landscape":
                    w, h = h, w
                window = (w - 2 * MARGIN, h - 2 * MARGIN)
                right, bottom = MARGIN + window[0], MARGIN + window[1]
                # The overlap strips of a tile's window: along its right,
                # bottom, left and top edges.
                strips = {"right": (right - MARGIN, MARGIN, right, bottom),
                          "bottom": (MARGIN, bottom - MARGIN, right, bottom),
                          "left": (MARGIN, MARGIN, 2 * MARGIN, bottom),
                          "top": (MARGIN, MARGIN, right, 2 * MARGIN)}
                pages = {}
                for page in range(2, grid["pages"] + 1):
                    # Each tile page names its own tile in its margin.
                    r, c = map(int, TILE.search(check_pdf.page_text(pdf, page)).groups())
                    image = render(pdf, page, self.DPI)
                    pages[(r, c)] = {side: crosses_within(image, px_per_mm, area)
                                     for side, area in strips.items()}
                pairs = 0
                for (r, c), marks in pages.items():
                    for dr, dc, mine, theirs in ((0, 1, "right", "left"), (1, 0, "bottom", "top")):
                        other = pages.get((r + dr, c + dc))
                        if other is None:
                            continue
                        pairs += 1
                        # The neighbour's window lies further along the
                        # sheet by the window less the overlap.
                        shift = window[0 if dc else 1] - MARGIN
                        moved = sorted((x + shift, y) if dc else (x, y + shift)
                                       for x, y in other[theirs])
                        what = "tile %s and the one %s of it: %s against %s" % (
                            (r, c), mine, marks[mine], moved)
                        self.assertTrue(marks[mine], what)
                        self.assertEqual(len(marks[mine]), len(moved), what)
                        for a, b in zip(sorted(marks[mine]), moved):
                            self.assertLess(math.dist(a, b), 0.3, what)
                self.assertGreaterEqual(pairs, 2)


# ---- the job sheet's leaders -----------------------------------------------

LEADER = re.compile(r"^(Rkm?)$")


def ray(mask, start, angle, lengths):
    """Whether each point at the lengths (px) along the angle from start,
    or a pixel beside it, is set."""
    x = start[0] + numpy.cos(angle) * lengths
    y = start[1] + numpy.sin(angle) * lengths
    ix, iy = numpy.rint(x).astype(int), numpy.rint(y).astype(int)
    inside = (ix > 0) & (iy > 0) & (ix < mask.shape[1] - 1) & (iy < mask.shape[0] - 1)
    ix, iy = numpy.where(inside, ix, 1), numpy.where(inside, iy, 1)
    near = mask[iy, ix] | mask[iy + 1, ix] | mask[iy - 1, ix] | mask[iy, ix + 1] | mask[iy, ix - 1]
    return near & inside


def walk(mask, start, angle, first, gap=3):
    """The length (px) along the angle to the last set point before a gap."""
    lengths = numpy.arange(first, 4000, 0.5)
    hits = ray(mask, start, angle, lengths)
    last, missed = first, 0
    for length, hit in zip(lengths, hits):
        if hit:
            last, missed = length, 0
        else:
            missed += 0.5
            if missed > gap:
                break
    return last


class Arrow:
    """A filled arrowhead on the page: its centre, the direction its shaft
    leaves it by, and where that shaft and the arrow's tip end (px)."""

    def __init__(self, dark, centre):
        self.centre = centre
        angles = numpy.radians(numpy.arange(0, 360, 0.5))
        lengths = numpy.arange(14, 70, 1.0)
        hits = ray(dark, centre, angles[:, None], lengths[None, :])
        self.angle = angles[int(numpy.argmax(hits.sum(axis=1)))]
        # The shaft's own direction: the line through its pixels.
        back = walk(dark, centre, self.angle, 14)
        if back > 30:
            along = numpy.arange(16, back - 2, 0.5)
            xs = centre[0] + numpy.cos(self.angle) * along
            ys = centre[1] + numpy.sin(self.angle) * along
            pixels = []
            for x, y in zip(xs.astype(int), ys.astype(int)):
                for dy in range(-2, 3):
                    for dx in range(-2, 3):
                        if dark[y + dy, x + dx]:
                            pixels.append((x + dx, y + dy))
            pts = numpy.unique(numpy.array(pixels, float), axis=0)
            pts -= pts.mean(axis=0)
            direction = numpy.linalg.svd(pts, full_matrices=False)[2][0]
            if direction @ (math.cos(self.angle), math.sin(self.angle)) < 0:
                direction = -direction
            self.angle = math.atan2(direction[1], direction[0])
        back = walk(dark, centre, self.angle, 14)
        self.tail = self.point(back)
        # Forwards through the head to the far side of the line it touches.
        self.reach = walk(dark, centre, self.angle + math.pi, 0, gap=0.5)
        self.tip = self.point(-self.reach)

    def point(self, length):
        return (self.centre[0] + math.cos(self.angle) * length,
                self.centre[1] + math.sin(self.angle) * length)

    def touches_a_line(self, dark, px_per_mm):
        """A line crosses the arrow at its tip: dark on both sides of it,
        beyond the head's width, within a little of the tip."""
        across = self.angle + math.pi / 2
        sides = []
        for sign in (1, -1):
            found = False
            for back in numpy.arange(0, 0.6 * px_per_mm, 0.5):
                base = self.point(-self.reach + back)
                found |= bool(ray(dark, base, across if sign > 0 else across + math.pi,
                                  numpy.arange(1.0, 2.0, 0.1) * px_per_mm).all())
            sides.append(found)
        return all(sides)


def distance_to_box(point, box):
    x, y = point
    dx = max(box[0] - x, 0, x - box[2])
    dy = max(box[1] - y, 0, y - box[3])
    return math.hypot(dx, dy)


def leader_texts(page_words, px_per_pt):
    """{"Rk": (radius text, box px), ...}: the leader texts "Rk = 631.66"."""
    found = {}
    for a, b, c in zip(page_words, page_words[1:], page_words[2:]):
        if LEADER.match(a[4]) and b[4] == "=" and NUMBER.match(c[4]):
            box = tuple(v * px_per_pt for v in (a[0], min(a[1], c[1]), c[2], max(a[3], c[3])))
            found.setdefault(a[4], []).append((float(c[4]), box))
    return found


def arrows(image, page_words, px_per_pt):
    """The filled arrowheads of the page outside its texts."""
    dark = neutral_dark(image, 160)
    solid = box_sums(dark, 5) == 25
    for w in page_words:
        x0, y0, x1, y1 = (int(round(v * px_per_pt)) for v in w[:4])
        solid[max(0, y0 - 3):y1 + 4, max(0, x0 - 3):x1 + 4] = False
    points = numpy.argwhere(solid)
    return dark, [Arrow(dark, (x, y)) for y, x in clusters(points, 2)]


def intersection(a, b):
    """The point where the lines along two arrows meet."""
    (x1, y1), (x2, y2) = a.tip, b.tip
    d1 = (math.cos(a.angle), math.sin(a.angle))
    d2 = (math.cos(b.angle), math.sin(b.angle))
    det = d1[0] * -d2[1] + d2[0] * d1[1]
    t = ((x2 - x1) * -d2[1] + d2[0] * (y2 - y1)) / det
    return x1 + d1[0] * t, y1 + d1[1] * t


class LeadersTest(unittest.TestCase):
    # (options, mm per unit of the texts)
    CASES = [
        (["0.5", "200", "400", "300"], 1.0),
        (["0.5", "200", "400", "50"], 1.0),  # over 180 degrees
        (["2", "1000", "2400", "1500"], 1.0),
        (["--units", "in", "0.02", "8", "16", "4"], 25.4),
    ]
    DPI = 254

    def test_each_radius_leader_ends_on_the_arc_it_names(self):
        px_per_mm, px_per_pt = self.DPI / 25.4, self.DPI / 72.0
        for args, unit in self.CASES:
            with self.subTest(args=" ".join(args)), Folder() as folder:
                run_case(["--job-sheet", "j.pdf"] + args, folder)
                pdf = os.path.join(folder, "j.pdf")
                scale = float(re.search(r"М 1:([\d.]+)", check_pdf.page_text(pdf, 1)).group(1))
                page_words = words(pdf, 1)
                texts = leader_texts(page_words, px_per_pt)
                self.assertEqual(sorted(texts), ["Rk", "Rkm"])
                dark, found = arrows(render(pdf, 1, self.DPI), page_words, px_per_pt)
                leaders = {}
                for name, places in texts.items():
                    # The case's text names the radii too; the leader's
                    # text is the one an arrow leads from.
                    mine = [(radius, a) for radius, box in places for a in found
                            if distance_to_box(a.tail, box) < 4 * px_per_mm]
                    self.assertEqual(len(mine), 1, "%s: arrows from its texts: %s" % (
                        name, [(a.tail, a.tip) for _, a in mine]))
                    radius, arrow = mine[0]
                    self.assertTrue(arrow.touches_a_line(dark, px_per_mm),
                                    "%s: the arrow at %s ends on no line" % (name, arrow.tip))
                    leaders[name] = (arrow, radius * unit / scale * px_per_mm)
                # Both radial: they meet at the apex, each tip its radius
                # away on the page.
                (rk, rk_px), (rkm, rkm_px) = leaders["Rk"], leaders["Rkm"]
                if abs(math.sin(rk.angle - rkm.angle)) > 0.3:
                    apex = intersection(rk, rkm)
                    for name, (arrow, radius) in leaders.items():
                        self.assertAlmostEqual(math.dist(arrow.tip, apex), radius,
                                               delta=1.0 * px_per_mm, msg=name)
                # Or along the lines, the apex the same either way.
                candidates = [[(a.tip[0] + s * math.cos(a.angle) * r,
                                a.tip[1] + s * math.sin(a.angle) * r) for s in (1, -1)]
                              for a, r in leaders.values()]
                gap = min(math.dist(p, q) for p in candidates[0] for q in candidates[1])
                self.assertLess(gap, 1.5 * px_per_mm, "the leaders name no common apex")


def main():
    check_pdf.KVO_RAZV = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)


if __name__ == "__main__":
    main()
