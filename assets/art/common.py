"""What every drawing shares: the ink, the outline, SVG text and where the files go."""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))

# One ink for every outline and face: a deep plum reads softer than black on bright colours.
INK = "#2E2040"
LINE = 7  # avatar outline width at 256 px: still about 2 px at 64 px


def write(rel, text):
    path = os.path.join(HERE, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def svg(w, h, body, defs=""):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
        f"<defs>{defs}</defs>\n{body}\n</svg>\n"
    )


def ol(width=LINE):
    return f'stroke="{INK}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'


def f(v):
    """Short, stable number text."""
    return f"{v:.1f}".rstrip("0").rstrip(".")


def star_path(cx, cy, r_out, r_in, points=5, start_deg=-90):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(start_deg + i * 180 / points)
        pts.append(f"{f(cx + r * math.cos(a))} {f(cy + r * math.sin(a))}")
    return "M" + " L".join(pts) + " Z"
