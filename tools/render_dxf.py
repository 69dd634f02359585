#!/usr/bin/python3
"""Renders a DXF file to a PNG with ezdxf's drawing add-on (matplotlib), as a
reader that is not ours sees it: every entity of the modelspace, on a white
background, with the layer colours of the file.

Usage: render_dxf.py INPUT.dxf OUTPUT.png [DPI]
"""

import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import ezdxf  # noqa: E402
from ezdxf.addons.drawing import Frontend, RenderContext  # noqa: E402
from ezdxf.addons.drawing.matplotlib import MatplotlibBackend  # noqa: E402


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    source, target = sys.argv[1], sys.argv[2]
    dpi = int(sys.argv[3]) if len(sys.argv) == 4 else 150
    doc = ezdxf.readfile(source)
    auditor = doc.audit()
    if auditor.has_errors:
        sys.exit(f"{source}: the audit found {len(auditor.errors)} errors")
    figure = plt.figure(figsize=(8, 6))
    axes = figure.add_axes([0, 0, 1, 1])
    context = RenderContext(doc)
    context.set_current_layout(doc.modelspace())
    Frontend(context, MatplotlibBackend(axes)).draw_layout(doc.modelspace(), finalize=True)
    figure.savefig(target, dpi=dpi, facecolor="white")


if __name__ == "__main__":
    main()
