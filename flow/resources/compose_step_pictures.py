#!/usr/bin/env python3
"""Build-time tool: draws the flowchart's step pictures from one glyph per step kind.

    compose_step_pictures.py LIST ICONS OUTDIR

LIST (step-pictures.list) holds one step kind per line, tab-separated: the shape set, the
family, the glyph file (under ICONS) and the resource names the code asks for. Each glyph is a
white drawing on a 20 x 20 view box, as the block IDE's block icons are; this tool puts it on
the family's colour in the shapes the flowchart shows:

  step   the 40 x 40 tile (palette and dialog icon) and the 140 x 40 body (the step on the chart)
  body   the 140 x 40 body only (the main step, which is never in the palette)
  form   the 140 x 40 body of a step's condition form: a narrow icon part, more room for text

A glyph draws in white; where it cuts a mark out of a white part (a clock's hands on a white
face), it draws that mark in #888888, which becomes the family's colour here.

A body leaves the part right of its 40-pixel icon area plain: the step draws its name there in
the interface language. Every picture is written as an SVG at twice its size into OUTDIR, under
its resource name with ".svg" for ".png"; the build rasterizes each into the PNG shown and its
"@2x" file.
"""

import re
import sys
from pathlib import Path

# The family colours are the step dialogs' title colours, so a step, its palette tile and its
# dialog tell the same family.
FAMILIES = {
    "action": "#ff6881",
    "sensor": "#907de9",
    "control": "#ffbb3b",
    "program": "#00d7cf",
    "call": "#00ccc5",
    "main": "#00afcc",
    "arithmetic": "#4bd97e",
    "advanced": "#5ba6ff",
    "patrol": "#ff9668",
    "ai": "#41cdf0",
}

SHAPES = {"step": 2, "body": 1, "form": 1}


def darker(colour, factor=0.82):
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02x%02x%02x" % tuple(int(c * factor) for c in (r, g, b))


def glyph_body(path):
    """The drawing inside the glyph's <svg> element; glyphs are 20 x 20."""
    text = path.read_text(encoding="utf-8")
    match = re.search(r"<svg\b[^>]*>(.*)</svg>", text, re.S)
    if not match:
        raise ValueError(f"{path}: no <svg> element")
    box = re.search(r'viewBox="([^"]+)"', text)
    if not box or box.group(1).split() != ["0", "0", "20", "20"]:
        raise ValueError(f"{path}: a glyph is drawn on the view box 0 0 20 20")
    return match.group(1).strip()


def placed(glyph, cx, cy, size):
    scale = size / 20.0
    return (f'<g transform="translate({cx - size / 2:g} {cy - size / 2:g}) scale({scale:g})">'
            f"{glyph}</g>")


def svg(width, height, content):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width * 2}" height="{height * 2}" '
            f'viewBox="0 0 {width} {height}">\n{content}\n</svg>\n')


def tile(colour, glyph):
    return svg(40, 40, "\n".join([
        f'<rect width="40" height="40" rx="8" fill="{colour}"/>',
        placed(glyph, 20, 20, 26),
    ]))


def body(colour, glyph, well_width):
    # The icon sits in a lighter well at the left; the rest stays plain for the name.
    well_height = 32
    return svg(140, 40, "\n".join([
        f'<rect width="140" height="40" rx="8" fill="{colour}"/>',
        f'<rect x="4" y="4" width="{well_width}" height="{well_height}" rx="6" fill="#ffffff" '
        f'fill-opacity="0.22"/>',
        placed(glyph, 4 + well_width / 2, 20, 24 if well_width >= 30 else 12),
    ]))


def rows(list_path):
    for number, line in enumerate(list_path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) < 3 or fields[0] not in SHAPES or len(fields) != 3 + SHAPES[fields[0]]:
            raise ValueError(f"{list_path}:{number}: expected a shape set, a family, a glyph "
                             f"and the resource names, tab-separated")
        if fields[1] not in FAMILIES:
            raise ValueError(f"{list_path}:{number}: unknown family {fields[1]!r}")
        yield fields


def main(argv):
    if len(argv) != 4:
        sys.stderr.write("usage: compose_step_pictures.py LIST ICONS OUTDIR\n")
        return 2
    list_path, icons, out = Path(argv[1]), Path(argv[2]), Path(argv[3])
    out.mkdir(parents=True, exist_ok=True)
    for shape, family, glyph_name, *names in rows(list_path):
        colour = FAMILIES[family]
        glyph = glyph_body(icons / glyph_name).replace("#888888", darker(colour))
        if shape == "step":
            pictures = [tile(colour, glyph), body(colour, glyph, 32)]
        elif shape == "body":
            pictures = [body(colour, glyph, 32)]
        else:
            pictures = [body(colour, glyph, 15)]
        for name, picture in zip(names, pictures):
            if not name.endswith(".png"):
                raise ValueError(f"{name}: a step picture's resource name ends in .png")
            (out / (name[:-4] + ".svg")).write_text(picture, encoding="utf-8")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv))
    except (OSError, ValueError) as error:
        sys.stderr.write(f"compose_step_pictures: {error}\n")
        sys.exit(1)
