#!/usr/bin/python3
"""The folds printed along the bend lines, read back from the files.

usage: check_fold_texts.py DXF SVG PDF JSON

JSON: kvo-razv's --json output; its "pattern"."fold_angles_deg" are piece
1's folds in order, and the case has equal pieces or one, so the k-th bend
line of every piece folds by the k-th of them.

- DXF (ezdxf): every BEND line has exactly one MARK text "гиб X°" (or
  "bend X°") whose insertion lies beside it (between a quarter and two of the
  text's heights from it: near, not on it), whose rotation is the line's
  direction mod 180 degrees, and X is the line's fold to the printed
  hundredth; no fold text is left over.
- SVG: the same for its <line> elements of the group "bend" and its <text>
  elements turned by rotate(...) (the SVG's y runs down).
- PDF (pdftotext -bbox, which breaks a text at an angle into pieces that
  are gathered again): the template holds a fold text for every fold, and
  at least as many as piece 1 has bend lines.
Prints the problems; exit status 1 when there are any.
"""

import json
import math
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

import ezdxf

FOLD = re.compile(r"(?:гиб|bend) (-?\d+\.\d+)°")
SVG = "{http://www.w3.org/2000/svg}"


def distance(a, b, p):
    dx, dy = b[0] - a[0], b[1] - a[1]
    t = max(0.0, min(1.0, ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / (dx * dx + dy * dy)))
    return math.hypot(p[0] - a[0] - t * dx, p[1] - a[1] - t * dy)


def match(name, lines, texts, folds):
    """lines: [(a, b)]; texts: [(text, point, rotation, height)]."""
    problems, used = [], set()
    per_piece = len(folds)
    for i, (a, b) in enumerate(lines):
        direction = math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))
        own = []
        for k, (text, at, rotation, height) in enumerate(texts):
            turn = (rotation - direction) % 180.0
            if (0.25 * height < distance(a, b, at) < 2 * height
                    and min(turn, 180.0 - turn) < 1e-4):
                own.append(k)
        if len(own) != 1:
            problems.append("%s: bend line %d has %d fold texts beside it" % (name, i + 1, len(own)))
            continue
        used.add(own[0])
        value = float(FOLD.fullmatch(texts[own[0]][0]).group(1))
        fold = folds[i % per_piece]
        if abs(value - fold) > 0.005 + 1e-9:
            problems.append("%s: bend line %d says %.2f degrees, the JSON %.6f"
                            % (name, i + 1, value, fold))
    if len(used) != len(texts):
        problems.append("%s: %d fold texts for %d bend lines" % (name, len(texts), len(lines)))
    return problems


def dxf_problems(path, folds):
    msp = ezdxf.readfile(path).modelspace()
    lines = [((e.dxf.start.x, e.dxf.start.y), (e.dxf.end.x, e.dxf.end.y))
             for e in msp.query("LINE[layer=='BEND']")]
    texts = [(t.dxf.text, (t.dxf.insert.x, t.dxf.insert.y), t.dxf.rotation, t.dxf.height)
             for t in msp.query("TEXT[layer=='MARK']") if FOLD.fullmatch(t.dxf.text)]
    return match("DXF", lines, texts, folds)


def svg_problems(path, folds):
    root = ET.parse(path).getroot()
    bend = [g for g in root.iter(SVG + "g") if g.get("id") == "bend"]
    lines = [((float(l.get("x1")), float(l.get("y1"))), (float(l.get("x2")), float(l.get("y2"))))
             for g in bend for l in g.iter(SVG + "line")]
    texts = []
    for t in root.iter(SVG + "text"):
        if t.text is None or not FOLD.fullmatch(t.text):
            continue
        turn = re.fullmatch(r"rotate\((\S+) (\S+) (\S+)\)", t.get("transform", ""))
        if not turn:
            texts.append((t.text, (float(t.get("x")), float(t.get("y"))), 0.0, 0.0))
            continue
        texts.append((t.text, (float(turn.group(2)), float(turn.group(3))),
                      float(turn.group(1)), float(t.get("font-size"))))
    return match("SVG", lines, texts, folds)


def pdf_texts(path):
    """The template's texts turned along the bend lines. pdftotext breaks a
    text at an angle into pieces; its -bbox words of one text touch, and
    texts of neighbouring lines stand apart by at least the strip's width:
    the pieces are gathered by touching boxes and read in order along the
    text's own direction (within 90 degrees of up and to the right, as the
    texts are turned to be read from the bottom or the right)."""
    out = subprocess.run(["pdftotext", "-bbox", path, "-"], capture_output=True, text=True,
                         check=True).stdout
    words = []
    for m in re.finditer(r'<word xMin="([^"]+)" yMin="([^"]+)" xMax="([^"]+)" yMax="([^"]+)">'
                         r'([^<]*)</word>', out):
        x0, y0, x1, y1 = (float(m.group(i)) for i in range(1, 5))
        words.append([x0, y0, x1, y1, m.group(5)])
    def grown(w):
        g = 0.3 * max(w[2] - w[0], w[3] - w[1])
        return w[0] - g, w[1] - g, w[2] + g, w[3] + g

    def touch(a, b):
        p, q = grown(a), grown(b)
        return p[0] <= q[2] and q[0] <= p[2] and p[1] <= q[3] and q[1] <= p[3]

    def size(w):
        return max(w[2] - w[0], w[3] - w[1])

    # From each word that starts a fold text, the touching pieces of the same
    # size (a text's pieces are of one font size; the tiles' and the grid's
    # numbers beside them are not).
    piece = re.compile(r"[гибendb.°0-9-]+")
    free = [w for w in words if piece.fullmatch(w[4])]
    groups = []
    for seed in [w for w in free if w[4].startswith(("г", "b"))]:
        if seed not in free:
            continue
        free.remove(seed)
        group, grew = [seed], True
        while grew:
            grew = False
            for w in list(free):
                if (0.3 * size(seed) < size(w) < 2.5 * size(seed)
                        and any(touch(w, g) for g in group)):
                    group.append(w)
                    free.remove(w)
                    grew = True
        groups.append(group)
    texts = []
    for group in groups:
        centres = [((w[0] + w[2]) / 2, (w[1] + w[3]) / 2) for w in group]
        mx = sum(c[0] for c in centres) / len(centres)
        my = sum(c[1] for c in centres) / len(centres)
        sxx = sum((c[0] - mx) ** 2 for c in centres)
        syy = sum((c[1] - my) ** 2 for c in centres)
        sxy = sum((c[0] - mx) * (c[1] - my) for c in centres)
        angle = 0.5 * math.atan2(2 * sxy, sxx - syy)
        v = (math.cos(angle), math.sin(angle))
        # Texts read from the bottom or the right: along a direction within
        # 90 degrees of up-and-right (pdftotext's y runs down).
        if v[0] - v[1] < 0:
            v = (-v[0], -v[1])
        order = sorted(range(len(group)), key=lambda i: centres[i][0] * v[0] + centres[i][1] * v[1])
        joined = "".join(group[i][4] for i in order)
        joined = joined.replace("гиб", "гиб ").replace("bend", "bend ")
        texts.append(joined)
    return texts


def pdf_problems(path, folds):
    # A digit of a neighbouring number may cling to a piece: every fold
    # has to be read, other numbers are pdftotext's noise.
    found = [float(v) for text in pdf_texts(path) for v in FOLD.findall(text)]
    problems = []
    for fold in folds:
        if not any(abs(v - fold) <= 0.005 + 1e-9 for v in found):
            problems.append("PDF: no fold text for %.6f degrees (found %s)" % (fold, found))
    if len(found) < len(folds):
        problems.append("PDF: %d fold texts for %d bend lines of piece 1" % (len(found), len(folds)))
    return problems


def main():
    dxf, svg, pdf, json_path = sys.argv[1:5]
    folds = json.load(open(json_path))["pattern"]["fold_angles_deg"]
    problems = dxf_problems(dxf, folds) + svg_problems(svg, folds) + pdf_problems(pdf, folds)
    for p in problems:
        print(p)
    print("%d folds per piece: %s" % (len(folds), "FAILED" if problems else "ok"))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
