#!/usr/bin/python3
"""Each course's own numbers in every output of kvo-razv, read back.

For reducers cut in courses, kvo-razv is run once with the report, --json,
--job-sheet, --template, --dxf and --svg; the files are read back with
poppler's pdftotext, ezdxf and an XML parser:

- concentric: each course's line ("Курс N: Rk = ..., Rkm = ...") on the job
  sheet's first page, the template's first page, the DXF's and the SVG's
  case text and in the report gives the JSON's course Rk and Rkm at the
  format's decimals, and these are the course of a right cone cut at its
  heights, worked out here from the slant lengths;
- eccentric: each course's own station table (report and job sheet) starts
  and ends with the rows of that course's development, modelled here as an
  oblique cone in space: the generators' true lengths, and the chords of
  the first step from the angle the apex sees between neighbouring
  generators;
- a reducer of one course names no course anywhere.

Usage: check_course_numbers.py KVO_RAZV
"""

import json
import math
import os
import re
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

import ezdxf

KVO_RAZV = None
NUMBER = r"-?\d+\.\d+"
CONCENTRIC_LINE = re.compile(r"Курс (\d+): Rk = (" + NUMBER + r"), Rkm = (" + NUMBER + r"),")
ECCENTRIC_LINE = re.compile(r"Курс (\d+): смещение (" + NUMBER + r") мм,")


def run(args, folder):
    """The report, the JSON and the texts of every file of one case."""
    files = {name: os.path.join(folder, name) for name in ("j.pdf", "t.pdf", "p.dxf", "p.svg")}
    common = ["--osmode", "0", "--paper", "A3", "--job-sheet", files["j.pdf"], "--template",
              files["t.pdf"], "--dxf", files["p.dxf"], "--svg", files["p.svg"]] + args
    env = {**os.environ, "PATH": "/usr/bin:/bin", "LC_ALL": "C.UTF-8"}
    report = subprocess.run([KVO_RAZV] + common, check=True, capture_output=True, text=True,
                            env=env).stdout
    data = json.loads(subprocess.run([KVO_RAZV, "--json"] + common, check=True,
                                     capture_output=True, text=True, env=env).stdout)

    def pdf(path, first, last=None, layout=False):
        command = ["pdftotext", "-f", str(first)] + (["-l", str(last)] if last else [])
        command += (["-layout"] if layout else []) + [path, "-"]
        return subprocess.run(command, check=True, capture_output=True, text=True).stdout

    dxf = " ".join(e.dxf.text for e in ezdxf.readfile(files["p.dxf"]).modelspace()
                   if e.dxftype() == "TEXT")
    svg = " ".join("".join(t.itertext()) for t in ET.parse(files["p.svg"]).getroot().iter()
                   if t.tag.endswith("text"))
    return {
        "report": report,
        "json": data,
        # Wrapped lines joined again: the words wrap at blanks.
        "job sheet": " ".join(pdf(files["j.pdf"], 1, 1).split()),
        "template": " ".join(pdf(files["t.pdf"], 1, 1).split()),
        "dxf": dxf,
        "svg": svg,
        "job sheet tables": pdf(files["j.pdf"], 1, layout=True),
    }


def cone_courses(s, dv, dn, h, courses):
    """Rk and Rkm of each course of the right cone on the neutral layer,
    cut at equal heights: the slant from the apex to a circle of radius r is
    r times the whole slant over the difference of the ends' radii."""
    r1, r2 = (dn - s) / 2, (dv - s) / 2
    slant = math.hypot(r1 - r2, h)
    radii = [r1 - (r1 - r2) * i / courses for i in range(courses + 1)]
    return [(radii[i] * slant / (r1 - r2), radii[i + 1] * slant / (r1 - r2)) for i in range(courses)]


def oblique_course(s, dv, dn, h, offset, courses, index, stations):
    """The first and last stations of course `index` (from 0) of the
    oblique cone: the large end about the origin in z = 0, the small one
    about (e, 0, H); a course is cut between planes at equal heights, its
    own ends' circles centred on the line between the ends' centres. Gives
    the true lengths at 0 and 360 degrees and the chords of the first step
    on both edges, in the flat pattern."""
    r1, r2 = (dn - s) / 2, (dv - s) / 2
    z0, z1 = h * index / courses, h * (index + 1) / courses
    ra, rb = r1 + (r2 - r1) * z0 / h, r1 + (r2 - r1) * z1 / h
    ca, cb = offset * z0 / h, offset * z1 / h

    def point(r, c, z, phi):
        return (c + r * math.cos(phi), r * math.sin(phi), z)

    # The apex: where the generators at 0 and pi meet (the lines through the
    # ends' points at phi meet in one point of the axis plane).
    pa0, pb0 = point(ra, ca, z0, 0), point(rb, cb, z1, 0)
    t = ra / (ra - rb)  # from the large circle, in units of the course's generator
    apex = tuple(pa0[i] + t * (pb0[i] - pa0[i]) for i in range(3))

    def sub(p, q):
        return tuple(p[i] - q[i] for i in range(3))

    def norm(v):
        return math.sqrt(sum(x * x for x in v))

    def cross(u, v):
        return (u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0])

    def psi(phi, steps=4000):
        # The angle the apex sees along the large circle from the seam: the
        # developed angle between two generators (Simpson's rule).
        def rate(f):
            p = point(ra, ca, z0, f)
            dp = (-ra * math.sin(f), ra * math.cos(f), 0.0)
            ap = sub(p, apex)
            return norm(cross(ap, dp)) / norm(ap) ** 2
        width = phi / steps
        total = rate(0) + rate(phi)
        for i in range(1, steps):
            total += rate(i * width) * (4 if i % 2 else 2)
        return total * width / 3

    step = 2 * math.pi / stations
    lengths = [norm(sub(point(ra, ca, z0, f), apex)) for f in (0, step)]
    inner = [norm(sub(point(rb, cb, z1, f), apex)) for f in (0, step)]
    angle = psi(step)

    def chord(a, b):
        return math.sqrt(a * a + b * b - 2 * a * b * math.cos(angle))

    true_length = lengths[0] - inner[0]
    return {"true length": true_length, "chord outer": chord(*lengths),
            "chord inner": chord(*inner)}


def station_rows(text, title):
    """The numbers of each row under `title` up to the next table."""
    rows, inside = [], False
    for line in text.splitlines():
        if title in line:
            inside = True
            continue
        if inside and (re.search(r"Курс \d+:|Точки разметки", line) or "\f" in line and rows):
            if rows:
                break
        if inside:
            numbers = re.findall(NUMBER + r"|^\s*\d+(?=\s)", line)
            numbers = [n.strip() for n in numbers]
            if len(numbers) >= 7 and re.fullmatch(r"\d+", numbers[0]):
                rows.append([float(n) for n in numbers])
    return rows


class CourseNumbers(unittest.TestCase):
    CONCENTRIC = [
        # (case, options, S, DV, DN, H)
        ("fit sheet", ["--fit-sheet", "1250x2500", "--nest-seconds", "0.3"], 10, 1000, 3000, 2500),
        ("two courses", ["--courses", "2", "--pieces", "3"], 4, 300, 800, 600),
        ("three courses", ["--courses", "3"], 10, 1000, 3000, 2500),
    ]

    def test_concentric_courses_state_their_own_radii(self):
        for name, options, s, dv, dn, h in self.CONCENTRIC:
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                out = run(options + [str(s), str(dv), str(dn), str(h)], folder)
                courses = out["json"]["pattern"]["courses"]
                self.assertGreater(len(courses), 1)
                model = cone_courses(s, dv, dn, h, len(courses))
                for c, (rk, rkm) in zip(courses, model):
                    self.assertAlmostEqual(c["Rk"], rk, delta=1e-6 * rk)
                    self.assertAlmostEqual(c["Rkm"], rkm, delta=1e-6 * rk)
                expected = [(str(c["index"]), f"{c['Rk']:.2f}", f"{c['Rkm']:.2f}") for c in courses]
                for place in ("report", "job sheet", "template", "dxf", "svg"):
                    with self.subTest(name=name, place=place):
                        self.assertEqual(CONCENTRIC_LINE.findall(out[place]), expected)

    ECCENTRIC = [
        # (case, options, S, DV, DN, H, offset)
        ("offset, two courses", ["--offset", "300", "--courses", "2"], 5, 400, 1000, 800, 300),
        ("flat, three courses", ["--flat", "--courses", "3"], 10, 1000, 3000, 2500, 1000),
    ]
    STATIONS = 8

    def test_eccentric_courses_have_their_own_station_tables(self):
        for name, options, s, dv, dn, h, offset in self.ECCENTRIC:
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                out = run(options + ["--stations", str(self.STATIONS),
                                     str(s), str(dv), str(dn), str(h)], folder)
                courses = out["json"]["pattern"]["courses"]
                self.assertGreater(len(courses), 1)
                for c in courses:
                    i = c["index"]
                    model = oblique_course(s, dv, dn, h, offset, len(courses), i - 1, self.STATIONS)
                    for place, text, title in (
                            ("report", out["report"], f"Точки разметки курса {i} "),
                            ("job sheet", out["job sheet tables"],
                             f"Курс {i}: точки разметки по образующим")):
                        with self.subTest(name=name, course=i, place=place):
                            rows = station_rows(text, title)
                            self.assertEqual(len(rows), self.STATIONS + 1)
                            first, last = rows[0], rows[-1]
                            self.assertEqual((first[1], last[1]), (0.0, 360.0))
                            for row in (first, last):
                                self.assertAlmostEqual(row[2], model["true length"], delta=2e-4)
                            self.assertAlmostEqual(first[7], model["chord outer"], delta=2e-4)
                            self.assertAlmostEqual(first[8], model["chord inner"], delta=2e-4)
                            # The seam's two ends mirror each other about the axis.
                            self.assertEqual(last[3:7], [-first[3], first[4], -first[5], first[6]])
                    # The course's line names its own offset in every place.
                    for place in ("report", "job sheet", "template", "dxf", "svg"):
                        with self.subTest(name=name, course=i, place=place):
                            self.assertIn((str(i), f"{c['offset']:.2f}"),
                                          ECCENTRIC_LINE.findall(out[place]))

    def test_one_course_names_no_course(self):
        for name, options in (("concentric", ["--pieces", "2"]), ("eccentric", ["--offset", "100"])):
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                out = run(options + ["4", "300", "800", "600"], folder)
                for place in ("report", "job sheet", "template", "dxf", "svg",
                              "job sheet tables"):
                    self.assertNotRegex(out[place], r"Курс \d+:", place)


if __name__ == "__main__":
    KVO_RAZV = sys.argv.pop(1)
    unittest.main()
