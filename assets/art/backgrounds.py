"""The three scene backgrounds, 1920x1080: busy only near the edges, calm in the middle."""
import math
import random

from common import f, svg, write


# ---------------------------------------------------------------------------------------------
# Scene backgrounds, 1920x1080: busy only near the edges, calm in the middle.
# ---------------------------------------------------------------------------------------------

W, H = 1920, 1080
CONFETTI = ["#FFD43B", "#FF5C8A", "#3DD6C4", "#7C5CFF", "#FF8A3D", "#5AA0FF", "#8BE06A"]


def edge_weight(x, y, w=W, h=H):
    """0 in the middle of the screen, 1 at its edges."""
    dx = abs(x - w / 2) / (w / 2)
    dy = abs(y - h / 2) / (h / 2)
    return min(1.0, max(dx * 1.05, dy * 0.8))


def confetti(rng, count, min_edge=0.55, opacity=0.9, scale=1.0, w=W, h=H):
    out = []
    placed = 0
    while placed < count:
        x, y = rng.uniform(0, w), rng.uniform(0, h)
        if edge_weight(x, y, w, h) < min_edge + rng.uniform(0, 0.2):
            continue
        placed += 1
        c = rng.choice(CONFETTI)
        rot = rng.uniform(0, 180)
        kind = rng.random()
        s = scale * rng.uniform(0.8, 1.3)
        if kind < 0.45:
            out.append(
                f'<rect x="{f(x - 9 * s)}" y="{f(y - 4 * s)}" width="{f(18 * s)}" height="{f(8 * s)}" rx="{f(2 * s)}" '
                f'fill="{c}" opacity="{opacity}" transform="rotate({f(rot)} {f(x)} {f(y)})"/>'
            )
        elif kind < 0.75:
            out.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(6 * s)}" fill="{c}" opacity="{opacity}"/>')
        else:
            out.append(
                f'<path d="M{f(x - 14 * s)} {f(y)} q{f(7 * s)} {f(-10 * s)} {f(14 * s)} 0 t{f(14 * s)} 0" fill="none" '
                f'stroke="{c}" stroke-width="{f(5 * s)}" stroke-linecap="round" opacity="{opacity}" '
                f'transform="rotate({f(rot)} {f(x)} {f(y)})"/>'
            )
    return "".join(out)


def bokeh(rng, count, colors, min_edge=0.35, rmin=20, rmax=90, opacity=(0.08, 0.22)):
    out = []
    placed = 0
    while placed < count:
        x, y = rng.uniform(-50, W + 50), rng.uniform(-50, H + 50)
        if edge_weight(x, y) < min_edge + rng.uniform(0, 0.3):
            continue
        placed += 1
        r = rng.uniform(rmin, rmax)
        c = rng.choice(colors)
        op = rng.uniform(*opacity)
        out.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="url(#bk{c[1:]})" opacity="{f(op)}"/>')
    return "".join(out)


def bokeh_defs(colors):
    return "".join(
        f'<radialGradient id="bk{c[1:]}"><stop offset="0" stop-color="{c}"/><stop offset="0.75" stop-color="{c}" '
        f'stop-opacity="0.8"/><stop offset="1" stop-color="{c}" stop-opacity="0"/></radialGradient>'
        for c in colors
    )


def garland(y_ends, sag, count, phase=0.0):
    """A string of party bulbs hanging across the top."""
    out = []
    path = f"M-40 {y_ends} Q{W / 2} {y_ends + 2 * sag} {W + 40} {y_ends}"
    out.append(f'<path d="{path}" fill="none" stroke="#1A0E2E" stroke-width="4" opacity="0.85"/>')
    for i in range(count):
        t = (i + 0.5 + phase) / count
        x = (1 - t) ** 2 * -40 + 2 * (1 - t) * t * (W / 2) + t * t * (W + 40)
        y = (1 - t) ** 2 * y_ends + 2 * (1 - t) * t * (y_ends + 2 * sag) + t * t * y_ends
        c = CONFETTI[i % len(CONFETTI)]
        out.append(f'<circle cx="{f(x)}" cy="{f(y + 22)}" r="46" fill="url(#bk{c[1:]})" opacity="0.35"/>')
        out.append(f'<rect x="{f(x - 7)}" y="{f(y - 2)}" width="14" height="12" rx="3" fill="#2A1B40"/>')
        out.append(f'<ellipse cx="{f(x)}" cy="{f(y + 24)}" rx="12" ry="16" fill="{c}"/>')
        out.append(f'<ellipse cx="{f(x - 4)}" cy="{f(y + 18)}" rx="4" ry="6" fill="#fff" opacity="0.7"/>')
    return "".join(out)


def game_background(name, w, h, cx, cy, R):
    """The game's: a round felt rug of radius R centred at (cx, cy) on a wooden floor, calm in
    the middle where the bottle spins."""
    rng = random.Random(33)
    planks = [f'<rect width="{w}" height="{h}" fill="#B07A4A"/>']  # no seams between planks
    ph = 90
    for row in range(h // ph + 1):
        y = row * ph
        x = -rng.uniform(0, 500)
        while x < w:
            length = rng.uniform(420, 760)
            tone = rng.choice(["#B9824F", "#AE7745", "#C28C58", "#A86F3E", "#B47C4A"])
            planks.append(f'<rect x="{f(x)}" y="{y}" width="{f(length)}" height="{ph}" fill="{tone}"/>')
            for _ in range(3):
                gy = y + rng.uniform(12, ph - 12)
                gx = x + rng.uniform(10, length * 0.5)
                gl = rng.uniform(80, length * 0.5)
                planks.append(
                    f'<path d="M{f(gx)} {f(gy)} q{f(gl / 2)} {f(rng.uniform(-6, 6))} {f(gl)} 0" fill="none" '
                    f'stroke="#7A4A26" stroke-opacity="0.18" stroke-width="3" stroke-linecap="round"/>'
                )
            planks.append(f'<rect x="{f(x)}" y="{y}" width="3" height="{ph}" fill="#5E3A1E" fill-opacity="0.5"/>')
            x += length
        planks.append(f'<rect x="0" y="{y}" width="{w}" height="3" fill="#5E3A1E" fill-opacity="0.5"/>')
    defs = (
        '<radialGradient id="vig" cx="0.5" cy="0.5" r="0.72"><stop offset="0.45" stop-color="#2A1208" stop-opacity="0"/>'
        '<stop offset="1" stop-color="#2A1208" stop-opacity="0.6"/></radialGradient>'
        '<radialGradient id="felt" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#6A4BC0"/>'
        '<stop offset="0.7" stop-color="#5538A8"/><stop offset="1" stop-color="#3F2688"/></radialGradient>'
        '<radialGradient id="rugshadow" cx="0.5" cy="0.5" r="0.5"><stop offset="0.9" stop-color="#1A0A04" stop-opacity="0.5"/>'
        '<stop offset="1" stop-color="#1A0A04" stop-opacity="0"/></radialGradient>'
        '<radialGradient id="light" cx="0.5" cy="0.42" r="0.5"><stop offset="0" stop-color="#fff" stop-opacity="0.16"/>'
        '<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>'
    )
    rug = [
        f'<circle cx="{cx}" cy="{cy + 10}" r="{R + 40}" fill="url(#rugshadow)"/>',
        f'<circle cx="{cx}" cy="{cy}" r="{R}" fill="#FFC84A"/>',
        f'<circle cx="{cx}" cy="{cy}" r="{R - 10}" fill="#E8415F"/>',
        f'<circle cx="{cx}" cy="{cy}" r="{R - 34}" fill="#FFC84A"/>',
        f'<circle cx="{cx}" cy="{cy}" r="{R - 42}" fill="url(#felt)"/>',
    ]
    # a ring of small dots near the rug's rim, where the avatars sit
    for i in range(72):
        a = 2 * math.pi * i / 72
        rr = R - 22
        c = "#FFE9A8" if i % 2 else "#3DD6C4"
        rug.append(f'<circle cx="{f(cx + rr * math.cos(a))}" cy="{f(cy + rr * math.sin(a))}" r="5" fill="{c}"/>')
    for rr, op in ((R - 90, 0.18), (R - 220, 0.1)):
        rug.append(
            f'<circle cx="{cx}" cy="{cy}" r="{rr}" fill="none" stroke="#FFE9A8" stroke-opacity="{op}" '
            f'stroke-width="4" stroke-dasharray="2 16" stroke-linecap="round"/>'
        )
    # faint rays from the middle, like a spinner's dial, kept low so the middle stays calm
    rays = []
    for i in range(36):
        a0, a1 = math.radians(i * 10), math.radians(i * 10 + 5)
        rr = R - 110
        rays.append(
            f"M{cx} {cy} L{f(cx + rr * math.cos(a0))} {f(cy + rr * math.sin(a0))} "
            f"L{f(cx + rr * math.cos(a1))} {f(cy + rr * math.sin(a1))} Z"
        )
    rug.append(f'<path d="{" ".join(rays)}" fill="#FFFFFF" fill-opacity="0.035"/>')
    rug.append(
        f'<circle cx="{cx}" cy="{cy}" r="120" fill="#FFFFFF" fill-opacity="0.05" stroke="#FFE9A8" '
        f'stroke-opacity="0.16" stroke-width="3"/>'
    )
    rug.append(f'<circle cx="{cx}" cy="{cy}" r="{R - 42}" fill="url(#light)"/>')
    body = (
        "".join(planks)
        + f'<rect width="{w}" height="{h}" fill="url(#vig)"/>'
        + confetti(rng, 70, min_edge=0.62, opacity=0.8, scale=1.1, w=w, h=h)
        + "".join(rug)
    )
    write(name, svg(w, h, body, defs))


def make_backgrounds():
    # splash: a warm sunburst
    rng = random.Random(11)
    colors = ["#FFE58A", "#FFFFFF", "#FFB3D1"]
    rays = []
    for i in range(24):
        a0 = math.radians(i * 15)
        a1 = math.radians(i * 15 + 7.5)
        R = 1400
        rays.append(
            f"M{W / 2} {H / 2} L{f(W / 2 + R * math.cos(a0))} {f(H / 2 + R * math.sin(a0))} "
            f"L{f(W / 2 + R * math.cos(a1))} {f(H / 2 + R * math.sin(a1))} Z"
        )
    defs = (
        '<radialGradient id="sky" cx="0.5" cy="0.48" r="0.75"><stop offset="0" stop-color="#FFC15A"/>'
        '<stop offset="0.45" stop-color="#FF7A4A"/><stop offset="1" stop-color="#C2286E"/></radialGradient>'
        '<radialGradient id="rayfade" cx="0.5" cy="0.5" r="0.6"><stop offset="0" stop-color="#fff" stop-opacity="0.0"/>'
        '<stop offset="0.25" stop-color="#fff" stop-opacity="0.13"/><stop offset="1" stop-color="#fff" stop-opacity="0.03"/></radialGradient>'
        '<radialGradient id="vig" cx="0.5" cy="0.5" r="0.75"><stop offset="0.6" stop-color="#3A0830" stop-opacity="0"/>'
        '<stop offset="1" stop-color="#3A0830" stop-opacity="0.45"/></radialGradient>'
        + bokeh_defs(colors)
    )
    body = (
        f'<rect width="{W}" height="{H}" fill="url(#sky)"/>'
        f'<path d="{" ".join(rays)}" fill="url(#rayfade)"/>'
        + bokeh(rng, 26, colors, min_edge=0.45, opacity=(0.12, 0.3))
        + f'<rect width="{W}" height="{H}" fill="url(#vig)"/>'
        + confetti(rng, 110, min_edge=0.55)
    )
    write("backgrounds/splash.svg", svg(W, H, body, defs))

    # menu: an evening party with a string of lights
    rng = random.Random(22)
    colors = ["#FFD43B", "#FF5C8A", "#3DD6C4", "#7C5CFF", "#FF8A3D", "#5AA0FF", "#8BE06A", "#FFFFFF"]
    defs = (
        '<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#2A1660"/>'
        '<stop offset="0.55" stop-color="#5B2A8E"/><stop offset="1" stop-color="#B4417F"/></linearGradient>'
        '<radialGradient id="glow" cx="0.5" cy="0.55" r="0.5"><stop offset="0" stop-color="#FFB8E0" stop-opacity="0.32"/>'
        '<stop offset="1" stop-color="#FFB8E0" stop-opacity="0"/></radialGradient>'
        + bokeh_defs(colors)
    )
    body = (
        f'<rect width="{W}" height="{H}" fill="url(#sky)"/>'
        f'<ellipse cx="{W / 2}" cy="{H * 0.55}" rx="900" ry="560" fill="url(#glow)"/>'
        + bokeh(rng, 40, colors, min_edge=0.4, opacity=(0.1, 0.28))
        + garland(70, 70, 15)
        + confetti(rng, 90, min_edge=0.6, opacity=0.85)
    )
    write("backgrounds/menu.svg", svg(W, H, body, defs))

    game_background("backgrounds/game.svg", W, H, W / 2, H / 2, 500)
    # Upright: the rug at the top, where the portrait game screen puts its ring (the game's
    # GameLayoutPortrait.cpp places the ring by these figures).
    game_background("backgrounds/game_portrait.svg", 1080, 1920, 540, 460, 410)
