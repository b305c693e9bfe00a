# Lays sprite cells out in rows and writes them as one sheet SVG for tools/svgcook: each cell is
# (id, svg body drawn around its pivot, cell width, cell height, pivot x, pivot y).
import os

def write_sheet(dst, cells, sheet_w, comment):
    x = y = row_h = 0
    out = []
    for pid, body, w, h, px, py in cells:
        if x + w > sheet_w:
            x = 0; y += row_h; row_h = 0
        cx, cy = x + px, y + py
        out.append(f'  <g id="{pid}" data-sprite="" data-origin="{cx} {cy}">\n    <g transform="translate({cx} {cy})">{body}</g>\n  </g>')
        x += w + 10
        row_h = max(row_h, h + 10)
    height = y + row_h
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{sheet_w}" height="{height}" viewBox="0 0 {sheet_w} {height}" data-sheet="true">\n'
           f'  <!-- {comment} -->\n' + "\n".join(out) + "\n</svg>\n")
    os.makedirs(os.path.dirname(dst), exist_ok=True)
    open(dst, "w").write(svg)
    print("wrote", dst, sheet_w, height)


class PlacedSheet:
    """A sheet whose sprites are placed by hand: each at its own origin on a canvas of a fixed size."""

    def __init__(self):
        self.parts = []

    def sprite(self, name, ox, oy, body, extra=""):
        self.parts.append(f'  <g id="{name}" data-sprite="" data-origin="{ox} {oy}"{extra}>\n'
                          f'    <g transform="translate({ox} {oy})">{body}</g>\n  </g>')

    def write(self, dst, width, height, comment=None, defs=None, marked=True):
        sheet = ' data-sheet="true"' if marked else ""
        with open(dst, "w") as f:
            f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}"{sheet}>\n')
            if comment is not None:
                f.write(f"  <!-- {comment} -->\n")
            if defs is not None:
                f.write(defs + "\n")
            f.write("\n".join(self.parts))
            f.write("\n</svg>\n")
