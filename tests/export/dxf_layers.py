"""What each layer of a pattern DXF holds, for both reducers alike.

A CAM program or a plotter sorts a drawing by layer: it cuts what is on CUT,
marks what is on BEND and MARK and drops the rest. An entity on the wrong
layer is cut where it should be marked, or lost, and nothing else in the
file shows it. check_layers() reads the model space as a reader does and
checks, whatever the order of the entities in the file:

- nothing lies outside the layers CUT, BEND and MARK (layer 0 included);
- CUT holds only ARC and LINE entities that join end to end (within
  CLOSED, ends as the reader computes them from centre, radius and angles)
  into exactly one closed outline per piece, each made of two cut lines
  between two edges (V notches of match marks within them): four corners, the cut lines single LINEs, the edges
  holding arcs, the inner edge the shorter one;
- BEND holds exactly pieces x bend lines LINEs, that many in each outline,
  each running from a point of its piece's inner edge to a point of its
  outer edge;
- MARK holds one LINE (the axis), and any lap seam lines and ticks the
  caller counts, inside each piece's outline box and
  pieces + 1 TEXTs: the labels "1/N" .. "N/N", once each, and one more (the
  case line, which the callers compare with what they expect).

Used by tests/export/check_dxf.py (concentric) and
tests/eccentric/check_eccentric_dxf.py (eccentric).
"""

import math
import re

LAYERS = ("CUT", "BEND", "MARK")
CLOSED = 1e-6  # mm: ends of neighbouring outline entities


class Step:
    """One outline entity as the walk passes it: from `start` to `end`."""

    def __init__(self, entity, start, end, length, backwards):
        self.entity, self.start, self.end = entity, start, end
        self.length, self.backwards = length, backwards

    def reversed(self):
        return Step(self.entity, self.end, self.start, self.length, not self.backwards)

    def tangent(self, at_end):
        """Unit direction of travel at the start or the end."""
        e = self.entity
        if e.dxftype() == "LINE":
            dx, dy = self.end[0] - self.start[0], self.end[1] - self.start[1]
        else:
            c = e.dxf.center
            p = self.end if at_end else self.start
            # counterclockwise from the start angle to the end angle
            dx, dy = -(p[1] - c.y), p[0] - c.x
            if self.backwards:
                dx, dy = -dx, -dy
        n = math.hypot(dx, dy)
        return dx / n, dy / n


def step_of(e):
    """The entity from its first end to its second, as a reader sees them."""
    if e.dxftype() == "LINE":
        a, b = e.dxf.start, e.dxf.end
        return Step(e, (a.x, a.y), (b.x, b.y), math.hypot(b.x - a.x, b.y - a.y), False)
    a, b = e.start_point, e.end_point
    sweep = (e.dxf.end_angle - e.dxf.start_angle) % 360.0
    return Step(e, (a.x, a.y), (b.x, b.y), e.dxf.radius * math.radians(sweep), False)


def walk_contours(entities, closed=CLOSED):
    """Closed outlines from the CUT entities in any order: from an unused
    entity always on to the unused one whose end is nearest the current end,
    until none lies within `closed`. Returns the outlines (lists of Steps in
    the order walked), the worst joint and the problems found."""
    steps = [step_of(e) for e in entities]
    used = [False] * len(steps)
    contours, problems, worst = [], [], 0.0
    while not all(used):
        first = used.index(False)
        used[first] = True
        contour = [steps[first]]
        start = contour[0].start
        while True:
            current = contour[-1].end
            best, best_gap, flip = None, float("inf"), False
            for i, s in enumerate(steps):
                if used[i]:
                    continue
                for end, reverse in ((s.start, False), (s.end, True)):
                    gap = math.hypot(end[0] - current[0], end[1] - current[1])
                    if gap < best_gap:
                        best, best_gap, flip = i, gap, reverse
            if best is None or best_gap > closed:
                closing = math.hypot(current[0] - start[0], current[1] - start[1])
                if closing > closed:
                    problems.append("CUT outline %d open: gap %.3e mm"
                                    % (len(contours) + 1, closing))
                worst = max(worst, closing)
                break
            worst = max(worst, best_gap)
            used[best] = True
            contour.append(steps[best].reversed() if flip else steps[best])
        contours.append(contour)
    return contours, worst, problems


def turn_deg(before, after):
    """The angle by which the walk turns from one entity to the next."""
    u, v = before.tangent(True), after.tangent(False)
    return math.degrees(math.atan2(abs(u[0] * v[1] - u[1] * v[0]), u[0] * v[0] + u[1] * v[1]))


class Outline:
    """One piece's closed outline split at its corners into cut lines and
    edges."""

    def __init__(self, contour):
        self.steps = contour
        xs = [p[0] for s in contour for p in (s.start, s.end)]
        ys = [p[1] for s in contour for p in (s.start, s.end)]
        for s in contour:
            if s.entity.dxftype() == "ARC":
                xs += [x for x, _ in arc_extremes(s.entity)]
                ys += [y for _, y in arc_extremes(s.entity)]
        self.box = (min(xs), min(ys), max(xs), max(ys))
        self.inner = self.outer = None
        self.problem = None
        n = len(contour)
        if n < 4:
            self.problem = "%d entities: no two cut lines between two edges" % n
            return
        # The four corners are the four sharpest joints: the cut lines meet
        # the edges at an angle (from 90 degrees on a seam down to a fraction
        # of a degree at a joint of pieces of a very oblique cone), while the
        # arcs within an edge join tangentially up to the fit (thousandths
        # of a degree).
        # The sides of a V notch (3 mm deep, 3 mm wide: 3.35 mm long) turn
        # as sharply, but lie within an edge.
        def corner_turn(i):
            if is_notch_side(contour[i - 1]) or is_notch_side(contour[i]):
                return 0.0
            return turn_deg(contour[i - 1], contour[i])
        turns = sorted(range(n), key=corner_turn)
        corners = sorted(turns[-4:])
        self.runs = []
        for j, c in enumerate(corners):
            count = (corners[(j + 1) % 4] - c) % n
            self.runs.append([contour[(c + i) % n] for i in range(count)])
        cut = [len(r) == 1 and r[0].entity.dxftype() == "LINE" for r in self.runs]
        edge = [any(s.entity.dxftype() == "ARC" for s in r) for r in self.runs]
        for first in (0, 1):
            if cut[first] and cut[first + 2] and edge[1 - first] and edge[3 - first]:
                a, b = self.runs[1 - first], self.runs[3 - first]
                la, lb = sum(s.length for s in a), sum(s.length for s in b)
                self.inner, self.outer = (a, b) if la < lb else (b, a)
                return
        self.problem = "not two cut lines between two edges of arcs"

    def holds(self, p):
        x0, y0, x1, y1 = self.box
        return x0 <= p[0] <= x1 and y0 <= p[1] <= y1


NOTCH_SIDE = 4.0  # mm: a LINE shorter than this is a notch's side, not a cut


def is_notch_side(step):
    return step.entity.dxftype() == "LINE" and step.length < NOTCH_SIDE


def arc_extremes(arc):
    """The points of the arc farthest left, right, down and up that it
    passes, besides its ends."""
    c, r = arc.dxf.center, arc.dxf.radius
    start = arc.dxf.start_angle % 360.0
    sweep = (arc.dxf.end_angle - arc.dxf.start_angle) % 360.0
    return [(c.x + r * math.cos(math.radians(q)), c.y + r * math.sin(math.radians(q)))
            for q in (0.0, 90.0, 180.0, 270.0) if (q - start) % 360.0 <= sweep]


def distance_to(step, p):
    """Distance from p to the entity of an outline step."""
    e = step.entity
    if e.dxftype() == "LINE":
        (ax, ay), (bx, by) = step.start, step.end
        dx, dy = bx - ax, by - ay
        u = max(0.0, min(1.0, ((p[0] - ax) * dx + (p[1] - ay) * dy) / (dx * dx + dy * dy)))
        return math.hypot(ax + u * dx - p[0], ay + u * dy - p[1])
    c, r = e.dxf.center, e.dxf.radius
    angle = math.degrees(math.atan2(p[1] - c.y, p[0] - c.x))
    sweep = (e.dxf.end_angle - e.dxf.start_angle) % 360.0
    if (angle - e.dxf.start_angle) % 360.0 <= sweep:
        return abs(math.hypot(p[0] - c.x, p[1] - c.y) - r)
    return min(math.hypot(q[0] - p[0], q[1] - p[1]) for q in (step.start, step.end))


def on_run(run, p, tolerance):
    return min(distance_to(s, p) for s in run) <= tolerance


# The fold printed along a bend line, in either language: "гиб 72.00°".
FOLD_TEXT = re.compile(r"(?:гиб|bend) (-?\d+\.\d+)°")


def line_distance(a, b, p):
    """The distance of p from the segment a-b."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    t = max(0.0, min(1.0, ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / (dx * dx + dy * dy)))
    return math.hypot(p[0] - a[0] - t * dx, p[1] - a[1] - t * dy)


def fold_text_of(line, folds):
    """The fold texts that belong to a BEND line: within two of their heights
    of it (beside it, not on it), turned with it (mod 180 degrees)."""
    a, b = (line.dxf.start.x, line.dxf.start.y), (line.dxf.end.x, line.dxf.end.y)
    direction = math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))
    found = []
    for t in folds:
        at = (t.dxf.align_point.x, t.dxf.align_point.y)
        near = 0.25 * t.dxf.height < line_distance(a, b, at) < 2 * t.dxf.height
        turn = (t.dxf.rotation - direction) % 180.0
        if near and min(turn, 180.0 - turn) < 1e-6:
            found.append(t)
    return found


def fold_text_problems(bend_lines, folds):
    """Every bend line has its one fold text, and there is no other."""
    problems = []
    for line in bend_lines:
        own = fold_text_of(line, folds)
        if len(own) != 1:
            problems.append("BEND line (%.4f, %.4f) - (%.4f, %.4f) has %d fold texts beside it"
                            % (line.dxf.start.x, line.dxf.start.y, line.dxf.end.x,
                               line.dxf.end.y, len(own)))
    if len(folds) != len(bend_lines):
        problems.append("MARK holds %d fold texts for %d bend lines" % (len(folds), len(bend_lines)))
    return problems


def check_layers(doc, pieces, bend_lines, on_edge, marks_per_piece=1):
    """Checks the layers of the model space for `pieces` pieces with
    `bend_lines` bend lines each; a bend line's ends may lie `on_edge` mm
    from the outline's edges (the arcs' own distance from the exact edge).
    Each piece holds `marks_per_piece` lines on MARK: its axis, and the
    seam line of a lap or the ticks of match marks when there are any.
    Returns the problems (none when all is well), the outlines and the
    worst joint of the outlines, mm."""
    problems = []
    by_layer = {name: [] for name in LAYERS}
    for e in doc.modelspace():
        if e.dxf.layer in by_layer:
            by_layer[e.dxf.layer].append(e)
        else:
            problems.append("%s on layer %s" % (e.dxftype(), e.dxf.layer))

    cut = by_layer["CUT"]
    strays = sorted({e.dxftype() for e in cut} - {"ARC", "LINE"})
    if strays:
        problems.append("CUT holds %s besides ARC and LINE" % strays)
    contours, worst, open_problems = walk_contours(
        [e for e in cut if e.dxftype() in ("ARC", "LINE")])
    problems += open_problems
    if len(contours) != pieces:
        problems.append("CUT holds %d closed outlines instead of %d" % (len(contours), pieces))
    outlines = [Outline(c) for c in contours]
    for i, o in enumerate(outlines, start=1):
        if o.problem:
            problems.append("CUT outline %d: %s" % (i, o.problem))

    bends = by_layer["BEND"]
    strays = sorted({e.dxftype() for e in bends} - {"LINE"})
    if strays:
        problems.append("BEND holds %s besides LINE" % strays)
    bend_lines_found = [e for e in bends if e.dxftype() == "LINE"]
    if len(bend_lines_found) != pieces * bend_lines:
        problems.append("BEND holds %d lines instead of %d pieces x %d"
                        % (len(bend_lines_found), pieces, bend_lines))
    per_outline = [0] * len(outlines)
    for e in bend_lines_found:
        a, b = (e.dxf.start.x, e.dxf.start.y), (e.dxf.end.x, e.dxf.end.y)
        across = [i for i, o in enumerate(outlines) if o.inner is not None and
                  on_run(o.inner, a, on_edge) and on_run(o.outer, b, on_edge)]
        if len(across) == 1:
            per_outline[across[0]] += 1
        else:
            problems.append("BEND line (%.4f, %.4f) - (%.4f, %.4f) does not run from the inner "
                            "to the outer edge of a piece" % (a + b))
    for i, count in enumerate(per_outline, start=1):
        if count != bend_lines and len(bend_lines_found) == pieces * bend_lines:
            problems.append("CUT outline %d has %d bend lines instead of %d"
                            % (i, count, bend_lines))

    mark = by_layer["MARK"]
    strays = sorted({e.dxftype() for e in mark} - {"LINE", "TEXT"})
    if strays:
        problems.append("MARK holds %s besides LINE and TEXT" % strays)
    axes = [e for e in mark if e.dxftype() == "LINE"]
    all_texts = [e for e in mark if e.dxftype() == "TEXT"]
    folds = [e for e in all_texts if FOLD_TEXT.fullmatch(e.dxf.text)]
    texts = [e.dxf.text for e in all_texts if e not in folds]
    problems += fold_text_problems(bend_lines_found, folds)
    if len(axes) != pieces * marks_per_piece:
        problems.append("MARK holds %d lines instead of %d for each of %d pieces"
                        % (len(axes), marks_per_piece, pieces))
    for i, o in enumerate(outlines, start=1):
        inside = [e for e in axes if o.holds(((e.dxf.start.x + e.dxf.end.x) / 2,
                                              (e.dxf.start.y + e.dxf.end.y) / 2))]
        if len(inside) != marks_per_piece:
            problems.append("CUT outline %d holds %d MARK lines instead of %d"
                            % (i, len(inside), marks_per_piece))
    if len(texts) != pieces + 1:
        problems.append("MARK holds %d texts besides the folds instead of %d labels and the "
                        "case line" % (len(texts), pieces))
    for k in range(1, pieces + 1):
        label = "%d/%d" % (k, pieces)
        if texts.count(label) != 1:
            problems.append("label %s on MARK %d times" % (label, texts.count(label)))
    return problems, outlines, worst
