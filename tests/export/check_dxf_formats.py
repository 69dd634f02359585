#!/usr/bin/python3
"""Reads one pattern's DXF in its four formats with ezdxf and checks that
they are the same drawing.

    check_dxf_formats.py PIECES BEND_LINES ON_EDGE ARCS_2000 ARCS_R12
                         POLYLINE_2000 POLYLINE_R12 WORK [MARK_LINES]

MARK_LINES (default 1) is the number of lines on MARK in each piece: its
axis, and a lap's seam line.

- every file: the audit finds no errors and repairs nothing; $ACADVER is
  AC1015 or AC1009; the texts' code page is named; the 2000 files state mm;
- the R12 files hold nothing that R12 lacks: no CLASSES or OBJECTS section,
  no block records, no subclass markers or owner handles, no handles on the
  entities, no LWPOLYLINE, no units in the header;
- the layers CUT, BEND and MARK have the same colour and line type in all
  four;
- the arcs files hold on each layer what dxf_layers.py expects (PIECES
  closed outlines of ARCs and LINEs on CUT, PIECES x BEND_LINES bend lines
  running from edge to edge within ON_EDGE mm, axes and texts on MARK);
- the polyline files hold one closed polyline per piece on CUT and nothing
  else there; each bulged segment is an ARC of the arcs file (centre,
  radius, both ends and the middle of the arc within 1e-9 of the drawing's
  size), each straight one a LINE, every ARC and LINE used once; the
  polylines broken into arcs and lines by ezdxf pass dxf_layers.py as well;
  BEND and MARK are those of the arcs file, entity for entity;
- each R12 file holds the entities of its 2000 file, in the same order and
  with the same numbers (a polyline: the same vertices and bulges);
- with LibreCAD installed, both R12 files render to a PDF of at least one
  page (`librecad dxf2pdf --fit`, poppler's pdfinfo), in WORK/librecad, not
  blank, and the two pages look the same (pdftoppm at 30 dpi).

Prints every mismatch and exits 1 when there is any.
"""

import math
import os
import shutil
import subprocess
import sys

import ezdxf
from ezdxf.math import bulge_to_arc

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import dxf_layers  # noqa: E402

RELATIVE = 1e-9  # of the drawing's size: the reader's sums on doubles that are exact in the file
LAYERS = {"CUT": (7, "CONTINUOUS"), "BEND": (5, "DASHED"), "MARK": (3, "CENTER")}

failures = []


def fail(message):
    failures.append(message)


def raw_tags(path):
    """The file's (group code, value) pairs as they stand."""
    with open(path, "rb") as f:
        lines = f.read().decode("cp1251").split("\r\n")
    return [(int(lines[i]), lines[i + 1]) for i in range(0, len(lines) - 1, 2)]


def check_r12_structure(name, path):
    """Nothing in an R12 file that an R12 reader does not know."""
    tags = raw_tags(path)
    sections = [tags[i + 1][1] for i, t in enumerate(tags) if t == (0, "SECTION")]
    for section in sections:
        if section not in ("HEADER", "TABLES", "BLOCKS", "ENTITIES"):
            fail("%s: section %s in an R12 file" % (name, section))
    tables = [tags[i + 1][1] for i, t in enumerate(tags) if t == (0, "TABLE")]
    if "BLOCK_RECORD" in tables:
        fail("%s: BLOCK_RECORD table in an R12 file" % name)
    # Subclass markers, owners, line weights, true colours, plot styles.
    for code in (100, 102, 330, 360, 370, 390, 420):
        if any(c == code for c, _ in tags):
            fail("%s: group %d in an R12 file" % (name, code))
    for variable in ("$INSUNITS", "$MEASUREMENT"):
        if (9, variable) in tags:
            fail("%s: %s in an R12 header" % (name, variable))
    start = tags.index((2, "ENTITIES"))
    end = tags.index((0, "ENDSEC"), start)
    entities = tags[start + 1:end]
    if any(c == 5 for c, _ in entities):
        fail("%s: handles on R12 entities" % name)
    types = sorted({v for c, v in entities if c == 0})
    strays = [t for t in types if t not in ("LINE", "ARC", "TEXT", "POLYLINE", "VERTEX", "SEQEND")]
    if strays:
        fail("%s: %s among R12 entities" % (name, strays))
    # A SEQEND on the layer of its polyline.
    for i, tag in enumerate(entities):
        if tag == (0, "SEQEND") and (i + 1 >= len(entities) or entities[i + 1] != (8, "CUT")):
            fail("%s: SEQEND not on CUT" % name)


def read(name, path, version):
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    for error in auditor.errors:
        fail("%s: audit error: %s" % (name, error.message))
    for fix in auditor.fixes:
        fail("%s: audit fix: %s" % (name, fix.message))
    if doc.dxfversion != version:
        fail("%s: version %s, expected %s" % (name, doc.dxfversion, version))
    if doc.header.get("$DWGCODEPAGE") != "ANSI_1251":
        fail("%s: $DWGCODEPAGE %r" % (name, doc.header.get("$DWGCODEPAGE")))
    if version == "AC1015" and doc.header.get("$INSUNITS") != 4:
        fail("%s: $INSUNITS %r, expected 4 (mm)" % (name, doc.header.get("$INSUNITS")))
    for layer, (colour, linetype) in LAYERS.items():
        if not doc.layers.has_entry(layer):
            fail("%s: layer %s missing" % (name, layer))
            continue
        entry = doc.layers.get(layer)
        if entry.color != colour or entry.dxf.linetype.upper() != linetype:
            fail("%s: layer %s colour %d line type %s, expected %d %s"
                 % (name, layer, entry.color, entry.dxf.linetype, colour, linetype))
    return doc


def polyline_vertices(e):
    """(x, y, bulge) of each vertex of an LWPOLYLINE or a POLYLINE."""
    if e.dxftype() == "LWPOLYLINE":
        return [tuple(p) for p in e.get_points("xyb")]
    return [(v.dxf.location.x, v.dxf.location.y, v.dxf.bulge) for v in e.vertices]


def record(e):
    """Everything that a reader takes from an entity, as it stands in the file."""
    kind = e.dxftype()
    d = e.dxf
    if kind == "LINE":
        return (kind, d.layer, tuple(d.start), tuple(d.end))
    if kind == "ARC":
        return (kind, d.layer, tuple(d.center), d.radius, d.start_angle, d.end_angle)
    if kind == "TEXT":
        return (kind, d.layer, d.text, tuple(d.insert), tuple(d.align_point), d.height,
                d.rotation, d.width, d.halign, d.valign, d.style)
    if kind in ("LWPOLYLINE", "POLYLINE"):
        return ("polyline", d.layer, e.is_closed, polyline_vertices(e))
    return (kind, d.layer)


def arc_point(center, radius, angle):
    return (center[0] + radius * math.cos(angle), center[1] + radius * math.sin(angle))


def distance(p, q):
    return math.hypot(p[0] - q[0], p[1] - q[1])


class Segment:
    """One element of a cut outline: from `start` to `end`, through `middle`
    (an arc's), with the centre and radius of an arc."""

    def __init__(self, start, end, middle=None, center=None, radius=None):
        self.start, self.end, self.middle = start, end, middle
        self.center, self.radius = center, radius


def segment_of_entity(e):
    d = e.dxf
    if e.dxftype() == "LINE":
        return Segment((d.start.x, d.start.y), (d.end.x, d.end.y))
    c = (d.center.x, d.center.y)
    a0 = math.radians(d.start_angle)
    a1 = math.radians(d.end_angle)
    if a1 < a0:
        a1 += 2 * math.pi
    return Segment(arc_point(c, d.radius, a0), arc_point(c, d.radius, a1),
                   arc_point(c, d.radius, (a0 + a1) / 2), c, d.radius)


def segments_of_polyline(e):
    """The polyline's segments, closed back to the first vertex, as
    bulge_to_arc reads them: counterclockwise from start to end angle."""
    vertices = polyline_vertices(e)
    segments = []
    for i, (x, y, bulge) in enumerate(vertices):
        nx, ny, _ = vertices[(i + 1) % len(vertices)]
        if bulge == 0:
            segments.append(Segment((x, y), (nx, ny)))
            continue
        center, a0, a1, radius = bulge_to_arc((x, y), (nx, ny), bulge)
        if a1 < a0:
            a1 += 2 * math.pi
        c = (center.x, center.y)
        # The ends as the ARC runs them, counterclockwise: a clockwise
        # segment (negative bulge) runs from the end back to the start.
        start, end = arc_point(c, radius, a0), arc_point(c, radius, a1)
        if bulge < 0:
            start, end = end, start
        segments.append(Segment((x, y), (nx, ny), arc_point(c, radius, (a0 + a1) / 2), c, radius))
        # The vertices must be where bulge_to_arc's arc starts and ends.
        if distance(start, (x, y)) > 1e-6 or distance(end, (nx, ny)) > 1e-6:
            fail("bulge %r from (%r, %r) to (%r, %r) does not join its vertices"
                 % (bulge, x, y, nx, ny))
    return segments


def same_segment(s, t, tol):
    """Whether polyline segment s is entity segment t, either way round."""
    if (s.center is None) != (t.center is None):
        return False
    ends = ((distance(s.start, t.start) <= tol and distance(s.end, t.end) <= tol) or
            (distance(s.start, t.end) <= tol and distance(s.end, t.start) <= tol))
    if not ends:
        return False
    if s.center is None:
        return True
    return (distance(s.center, t.center) <= tol and abs(s.radius - t.radius) <= tol and
            distance(s.middle, t.middle) <= tol)


def check_polylines(name, doc, arcs_doc, tol):
    """The polylines on CUT against the ARCs and LINEs on CUT of the arcs
    file; the other layers entity for entity."""
    msp, arcs_msp = doc.modelspace(), arcs_doc.modelspace()
    cut = [e for e in msp if e.dxf.layer == "CUT"]
    polylines = [e for e in cut if e.dxftype() in ("LWPOLYLINE", "POLYLINE")]
    expected_type = "LWPOLYLINE" if doc.dxfversion == "AC1015" else "POLYLINE"
    if len(polylines) != len(cut) or any(e.dxftype() != expected_type for e in cut):
        fail("%s: CUT holds %s, expected only %s" % (name, [e.dxftype() for e in cut],
                                                     expected_type))
    for i, e in enumerate(polylines, start=1):
        if not e.is_closed:
            fail("%s: polyline %d is open" % (name, i))

    entities = [segment_of_entity(e) for e in arcs_msp if e.dxf.layer == "CUT"]
    used = [False] * len(entities)
    worst = 0.0
    count = 0
    for k, polyline in enumerate(polylines, start=1):
        for j, s in enumerate(segments_of_polyline(polyline)):
            count += 1
            match = next((i for i, t in enumerate(entities)
                          if not used[i] and same_segment(s, t, tol)), None)
            if match is None:
                fail("%s: polyline %d segment %d (%r -> %r, %s) is no ARC or LINE of the arcs file"
                     % (name, k, j, s.start, s.end,
                        "line" if s.center is None else "arc r=%r c=%r" % (s.radius, s.center)))
                continue
            used[match] = True
            t = entities[match]
            gaps = [min(distance(s.start, t.start) + distance(s.end, t.end),
                        distance(s.start, t.end) + distance(s.end, t.start))]
            if s.center is not None:
                gaps += [distance(s.center, t.center), abs(s.radius - t.radius),
                         distance(s.middle, t.middle)]
            worst = max([worst] + gaps)
    if not all(used):
        fail("%s: %d ARCs and LINEs of the arcs file are on no polyline"
             % (name, used.count(False)))

    others = [record(e) for e in msp if e.dxf.layer != "CUT"]
    arcs_others = [record(e) for e in arcs_msp if e.dxf.layer != "CUT"]
    if others != arcs_others:
        fail("%s: BEND and MARK differ from the arcs file's" % name)
    return count, worst


def check_same_entities(name, r12, r2000):
    a = [record(e) for e in r12.modelspace()]
    b = [record(e) for e in r2000.modelspace()]
    if len(a) != len(b):
        fail("%s: %d entities, the 2000 file %d" % (name, len(a), len(b)))
    for i, (x, y) in enumerate(zip(a, b)):
        if x != y:
            fail("%s: entity %d %r, in 2000 %r" % (name, i, x[:2], y[:2]))
            break


def check_layers(name, doc, pieces, bend_lines, on_edge, marks_per_piece):
    problems, _, _ = dxf_layers.check_layers(doc, pieces, bend_lines, on_edge, marks_per_piece)
    for problem in problems:
        fail("%s: %s" % (name, problem))


def explode_polylines(doc):
    """The polylines replaced by the ARCs and LINEs that ezdxf makes of them."""
    msp = doc.modelspace()
    for e in list(msp.query("LWPOLYLINE POLYLINE")):
        e.explode()


def render_pdf(name, path, work):
    """LibreCAD's dxf2pdf on the file, fitted to the page: a PDF of at least
    one page. Returns its first page as grey pixels at 30 dpi (width, height,
    bytes), or None."""
    # LibreCAD 2.2 reads -o as a flag without its file name and names the
    # PDF after the DXF, in the folder given with -t.
    folder = os.path.join(work, "librecad")
    os.makedirs(folder, exist_ok=True)
    out = os.path.join(folder, os.path.splitext(os.path.basename(path))[0] + ".pdf")
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    try:
        run = subprocess.run(["librecad", "dxf2pdf", "--fit", "-t", folder, path], env=env,
                             capture_output=True, text=True, timeout=120)
    except subprocess.TimeoutExpired:
        fail("%s: librecad dxf2pdf did not finish in 120 s" % name)
        return None
    if run.returncode != 0 or not os.path.isfile(out) or os.path.getsize(out) == 0:
        fail("%s: librecad dxf2pdf made no PDF (status %d): %s"
             % (name, run.returncode, (run.stdout + run.stderr).strip()[-500:]))
        return None
    info = subprocess.run(["pdfinfo", out], capture_output=True, text=True)
    pages = [line.split()[-1] for line in info.stdout.splitlines() if line.startswith("Pages:")]
    if info.returncode != 0 or not pages or int(pages[0]) < 1:
        fail("%s: pdfinfo cannot read LibreCAD's PDF: %s" % (name, info.stderr.strip()))
        return None
    picture = os.path.join(folder, name)
    subprocess.run(["pdftoppm", "-r", "30", "-gray", "-singlefile", "-f", "1", "-l", "1", out,
                    picture], check=True)
    with open(picture + ".pgm", "rb") as f:
        magic, size, _, pixels = f.read().split(b"\n", 3)
    width, height = (int(v) for v in size.split())
    ink = sum(1 for p in pixels if p < 200)
    print("%s: LibreCAD's PDF %d bytes, %s page(s), %d dark pixels at 30 dpi"
          % (name, os.path.getsize(out), pages[0], ink))
    if magic != b"P5" or ink == 0:
        fail("%s: LibreCAD drew nothing" % name)
        return None
    return width, height, pixels


def compare_renders(arcs, polyline):
    """The polyline file looks as the arcs file does: at most 1 % of the
    dark pixels differ markedly."""
    if arcs is None or polyline is None:
        return
    if arcs[:2] != polyline[:2]:
        fail("LibreCAD's pages differ in size: %r and %r" % (arcs[:2], polyline[:2]))
        return
    ink = sum(1 for p in arcs[2] if p < 200)
    differ = sum(1 for p, q in zip(arcs[2], polyline[2]) if abs(p - q) > 64)
    print("LibreCAD's renders of arcs and polyline: %d of %d dark pixels differ" % (differ, ink))
    if differ > 0.01 * ink:
        fail("LibreCAD draws the polyline file otherwise than the arcs file: %d of %d pixels"
             % (differ, ink))


def main():
    pieces, bend_lines, on_edge = int(sys.argv[1]), int(sys.argv[2]), float(sys.argv[3])
    paths = dict(zip(("arcs_2000", "arcs_r12", "polyline_2000", "polyline_r12"), sys.argv[4:8]))
    work = sys.argv[8]
    marks_per_piece = int(sys.argv[9]) if len(sys.argv) > 9 else 1

    docs = {}
    for name, path in paths.items():
        docs[name] = read(name, path, "AC1009" if name.endswith("r12") else "AC1015")
        if name.endswith("r12"):
            check_r12_structure(name, path)

    extent = [docs["arcs_2000"].header.get(v) for v in ("$EXTMIN", "$EXTMAX")]
    size = max(extent[1][0] - extent[0][0], extent[1][1] - extent[0][1])
    tol = RELATIVE * size

    for name in ("arcs_2000", "arcs_r12"):
        check_layers(name, docs[name], pieces, bend_lines, on_edge, marks_per_piece)
    segments = 0
    for version in ("2000", "r12"):
        name = "polyline_" + version
        count, worst = check_polylines(name, docs[name], docs["arcs_" + version], tol)
        segments += count
        print("%s: %d segments, worst difference from the arcs %.3e mm (%.1e of %.0f mm)"
              % (name, count, worst, worst / size, size))
    for style in ("arcs", "polyline"):
        check_same_entities(style + "_r12", docs[style + "_r12"], docs[style + "_2000"])
    for name in ("polyline_2000", "polyline_r12"):
        explode_polylines(docs[name])
        check_layers(name + " (exploded)", docs[name], pieces, bend_lines, on_edge,
                     marks_per_piece)

    if shutil.which("librecad"):
        compare_renders(*(render_pdf(name, paths[name], work)
                          for name in ("arcs_r12", "polyline_r12")))
    else:
        print("librecad not installed: the R12 files were not rendered to PDF")

    for message in failures:
        print(message)
    print("%d pieces, %d bend lines each, %d polyline segments: %s"
          % (pieces, bend_lines, segments, "FAILED" if failures else "ok"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
