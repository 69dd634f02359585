#!/usr/bin/python3
"""Reads pairs of DXF files of one case with ezdxf, written with every layer
and with the cut layer only (`--dxf-layers all` and `cut`), and checks that
the second holds what the first cuts and nothing else.

    check_dxf_cut_only.py ALL_1 CUT_1 [ALL_2 CUT_2 ...]

For each pair:

- both files read back clean (the audit finds no errors) in the same
  release ($ACADVER);
- the `all` file has entities on MARK (so the pair shows what is left out),
  and on SHEET when it has that layer;
- every entity of the `cut` file's model space is on CUT, and its layer
  table holds layer 0 and CUT only;
- the `cut` file's entities are the `all` file's CUT entities, one for one
  in the same order: the same type and the same numbers (ends, centres,
  radii, angles; a polyline's vertices and bulges);
- the `cut` file's header extent ($EXTMIN, $EXTMAX) holds every point of
  its outlines.

Prints every mismatch and exits 1 when there is any.
"""

import sys

import ezdxf

failures = []


def fail(message):
    failures.append(message)


def numbers(entity):
    """What places an entity: its type and its numbers as the file has them."""
    kind = entity.dxftype()
    d = entity.dxf
    if kind == "LINE":
        return kind, tuple(d.start), tuple(d.end)
    if kind == "ARC":
        return kind, tuple(d.center), d.radius, d.start_angle, d.end_angle
    if kind == "LWPOLYLINE":
        return kind, entity.closed, tuple(tuple(p) for p in entity.get_points("xyb"))
    if kind == "POLYLINE":
        return (kind, entity.is_closed,
                tuple((tuple(v.dxf.location), v.dxf.bulge) for v in entity.vertices))
    return kind, entity.dxf.handle  # anything else is refused below


def points(entity):
    kind = entity.dxftype()
    if kind == "LINE":
        return [entity.dxf.start, entity.dxf.end]
    if kind == "ARC":
        return list(entity.flattening(0.01))
    if kind in ("LWPOLYLINE", "POLYLINE"):
        return [p for e in entity.virtual_entities() for p in points(e)]
    return []


def read(path):
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    if auditor.has_errors:
        fail("%s: the audit finds %d errors" % (path, len(auditor.errors)))
    return doc


def check_pair(all_path, cut_path):
    everything, cut = read(all_path), read(cut_path)
    if everything.dxfversion != cut.dxfversion:
        fail("%s: release %s, its all file %s" % (cut_path, cut.dxfversion,
                                                  everything.dxfversion))
    all_layers = {layer.dxf.name for layer in everything.layers}
    on = {}
    for e in everything.modelspace():
        on.setdefault(e.dxf.layer, []).append(e)
    if not on.get("MARK"):
        fail("%s: nothing on MARK" % all_path)
    if "SHEET" in all_layers and not on.get("SHEET"):
        fail("%s: a SHEET layer with nothing on it" % all_path)

    # ezdxf adds a layer Defpoints to a document that has none.
    added = set() if b"Defpoints" in open(cut_path, "rb").read() else {"Defpoints"}
    cut_layers = sorted(layer.dxf.name for layer in cut.layers if layer.dxf.name not in added)
    if cut_layers != ["0", "CUT"]:
        fail("%s: layers %s, not 0 and CUT" % (cut_path, cut_layers))
    entities = list(cut.modelspace())
    for e in entities:
        if e.dxf.layer != "CUT":
            fail("%s: a %s on %s" % (cut_path, e.dxftype(), e.dxf.layer))
        if e.dxftype() not in ("LINE", "ARC", "LWPOLYLINE", "POLYLINE"):
            fail("%s: a %s, which is no outline" % (cut_path, e.dxftype()))
    expected = [numbers(e) for e in on.get("CUT", [])]
    got = [numbers(e) for e in entities]
    if not expected:
        fail("%s: nothing on CUT" % all_path)
    if got != expected:
        fail("%s: %d entities, not the %d of %s's CUT layer, or not the same" %
             (cut_path, len(got), len(expected), all_path))

    low, high = cut.header["$EXTMIN"], cut.header["$EXTMAX"]
    slack = 1e-9 * max(1.0, high[0] - low[0], high[1] - low[1])
    for e in entities:
        for p in points(e):
            if not (low[0] - slack <= p[0] <= high[0] + slack and
                    low[1] - slack <= p[1] <= high[1] + slack):
                fail("%s: (%g, %g) outside the extent" % (cut_path, p[0], p[1]))
                break


def main(paths):
    if len(paths) < 2 or len(paths) % 2:
        print(__doc__)
        return 2
    for i in range(0, len(paths), 2):
        check_pair(paths[i], paths[i + 1])
    for message in failures:
        print(message)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
