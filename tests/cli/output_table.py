#!/usr/bin/python3
"""Writes every output of kvo-razv for a table of cases and compares their
SHA-256 with the recorded ones.

    output_table.py KVO_RAZV TABLE            compare; exit 1 on a difference
    output_table.py KVO_RAZV TABLE --record   write TABLE anew

Both reducers, pieces, bend lines, a fitted sheet, the script, DXF, SVG, the
template on three papers and the job sheet, the report and the JSON. The
case line of a DXF or SVG (the one text that states the whole case) has a
row of its own, and is left out of the file's hash, as is the SVG's size,
which follows that line's length: every other byte counts. A JSON output is hashed key by key (the keys of
"pattern" and "eccentric" one level deeper), so a key added later does not
count but a changed value of an existing key does.
"""

import hashlib
import json
import os
import re
import subprocess
import sys
import tempfile

CASES = [
    # name, options, field texts
    ("conc_layout1", [], ["0.5", "200", "400", "300"]),
    ("conc_layout2", [], ["0.5", "200", "400", "50"]),
    ("conc_pieces", ["--pieces", "3", "--bend-lines", "4", "--gap", "5", "--paper", "A3"],
     ["0.5", "200", "400", "300"]),
    ("conc_sheet", ["--fit-sheet", "1250x2500", "--paper", "Letter"],
     ["4", "3000", "4000", "1500"]),
    ("ecc_flat", ["--flat"], ["2", "300", "500", "400"]),
    ("ecc_long", ["--offset", "60", "--seam", "long", "--pieces", "2", "--bend-lines", "3",
                  "--paper", "A3"], ["2", "300", "500", "400"]),
    ("ecc_sheet", ["--flat", "--fit-sheet", "1000x1500", "--bend-lines", "2",
                   "--paper", "Letter"], ["2", "300", "500", "400"]),
    ("ecc_zero", ["--offset", "0"], ["0.5", "200", "400", "300"]),
    # Languages and units, the shop additions, courses, the DXF's forms and a
    # cutting plan of several courses, for both reducers.
    ("conc_inch_en", ["--units", "in", "--lang", "en", "--gap", "0.5", "--fit-sheet", "48x96"],
     ["0.125", "12", "20", "16"]),
    ("conc_en", ["--lang", "en", "--pieces", "2", "--bend-lines", "3"],
     ["0.5", "200", "400", "300"]),
    ("conc_inch", ["--units", "in", "--pieces", "2", "--paper", "Letter"],
     ["0.125", "12", "20", "16"]),
    ("conc_weld_ticks", ["--weld-gap", "2", "--marks", "ticks", "--pieces", "2"],
     ["6", "600", "1200", "800"]),
    ("conc_lap_allowances", ["--lap", "15", "--allowance-large", "20", "--allowance-small", "10",
                             "--marks", "notches"], ["0.5", "200", "400", "300"]),
    ("conc_courses", ["--courses", "3", "--pieces", "2", "--bend-lines", "2"],
     ["6", "600", "1200", "800"]),
    ("conc_r12_polyline", ["--dxf-version", "R12", "--outline", "polyline", "--pieces", "2",
                           "--marks", "notches"], ["0.5", "200", "400", "300"]),
    ("conc_plan", ["--fit-sheet", "1250x2500", "--courses", "2", "--sheet-margin", "15",
                   "--gap", "20", "--paper", "A3"], ["10", "1000", "3000", "2500"]),
    ("ecc_plan_weld", ["--flat", "--weld-gap", "2", "--marks", "ticks", "--courses", "2",
                       "--fit-sheet", "1500x3000"], ["6", "600", "1200", "800"]),
    ("ecc_inch_en_lap", ["--flat", "--units", "in", "--lang", "en", "--lap", "0.5",
                         "--allowance-large", "1"], ["0.125", "12", "20", "16"]),
    ("ecc_r12_polyline", ["--offset", "60", "--dxf-version", "R12", "--outline", "polyline",
                          "--marks", "notches"], ["2", "300", "500", "400"]),
]

FILES = ["--scr", "--dxf", "p.dxf", "--svg", "p.svg", "--template", "t.pdf",
         "--job-sheet", "j.pdf", "--osmode", "15359"]


def sha(data):
    return hashlib.sha256(data).hexdigest()[:16]


def without_case_line(name, data):
    text = data.decode("latin-1")
    if name.endswith(".dxf"):
        # The case line is the one TEXT value that starts with "S ".
        text = re.sub(r"(\r\n  1\r\n)S [^\r]*", r"\1<case line>", text)
    elif name.endswith(".svg"):
        text = re.sub(r"<title>[^<]*</title>", "<title/>", text)
        text = re.sub(r">S [^<]*</text>", "><case line/></text>", text)
        text = re.sub(r'(<svg[^>]*?) width="[^"]*" height="[^"]*" viewBox="[^"]*"', r"\1",
                      text)
    return text.encode("latin-1")


def case_lines(name, data):
    """The case lines of a DXF or SVG (the texts that start with "S "), or
    None for the other files."""
    text = data.decode("latin-1")
    if name.endswith(".dxf"):
        return re.findall(r"\r\n  1\r\n(S [^\r]*)", text)
    if name.endswith(".svg"):
        return re.findall(r"<title>([^<]*)</title>", text) + re.findall(r">(S [^<]*)</text>", text)
    return None


def json_rows(case, kind, data):
    rows = []
    obj = json.loads(data)
    for key, value in obj.items():
        if key in ("pattern", "eccentric") and isinstance(value, dict):
            for sub, subvalue in value.items():
                rows.append(("%s %s %s.%s" % (case, kind, key, sub),
                             sha(json.dumps(subvalue, ensure_ascii=False).encode())))
        else:
            rows.append(("%s %s %s" % (case, kind, key),
                         sha(json.dumps(value, ensure_ascii=False).encode())))
    return rows


def run_case(program, name, options, texts):
    # Russian unless the case asks for English, whatever the caller's system.
    os.environ["KVO_LANG"] = "ru"
    rows = []
    with tempfile.TemporaryDirectory() as folder:
        report = subprocess.run([program] + options + FILES + texts, cwd=folder,
                                capture_output=True)
        rows.append(("%s report" % name, sha(report.stdout + report.stderr +
                                             str(report.returncode).encode())))
        for file in sorted(os.listdir(folder)):
            with open(os.path.join(folder, file), "rb") as f:
                data = f.read()
            kind = file if not file.endswith(".scr") else "script.scr"
            rows.append(("%s %s" % (name, kind), sha(without_case_line(file, data))))
            lines = case_lines(file, data)
            if lines is not None:
                rows.append(("%s %s case line" % (name, kind), sha("\n".join(lines).encode("latin-1"))))
    with tempfile.TemporaryDirectory() as folder:
        result = subprocess.run([program, "--json"] + options + FILES + texts, cwd=folder,
                                capture_output=True)
        rows.extend(json_rows(name, "json", result.stdout))
    return rows


def main():
    program, table = sys.argv[1], sys.argv[2]
    record = "--record" in sys.argv[3:]
    rows = []
    for name, options, texts in CASES:
        rows.extend(run_case(program, name, options, texts))
    if record:
        with open(table, "w", encoding="utf-8") as f:
            for key, digest in rows:
                f.write("%s %s\n" % (key, digest))
        print("recorded %d outputs in %s" % (len(rows), table))
        return 0
    expected = {}
    with open(table, encoding="utf-8") as f:
        for line in f:
            key, _, digest = line.rstrip("\n").rpartition(" ")
            expected[key] = digest
    got = dict(rows)
    failures = []
    for key, digest in expected.items():
        if key not in got:
            failures.append("missing: %s" % key)
        elif got[key] != digest:
            failures.append("changed: %s (%s, recorded %s)" % (key, got[key], digest))
    for line in failures:
        print(line)
    print("%d outputs compared, %d differ" % (len(expected), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
