#!/usr/bin/env python3
"""Writes every SVG source of Vortello's pictures under assets/art/.

The drawings are described here as shapes so that the twelve avatars share one face and outline
style, and so that confetti and lights are placed by a seeded random source: running this again
writes byte-identical files.  tools/make_art runs it, then turns each SVG into its PNG.
"""
import math
import os
import random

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


# ---------------------------------------------------------------------------------------------
# Avatars: head and shoulders inside a circle of 84 % of the square, over a coloured disc.
# ---------------------------------------------------------------------------------------------

CLIP_R = 107


def eyes(y=112, dx=18, cx=128, size=1.0, lids=False):
    out = []
    for sx in (-1, 1):
        x = cx + sx * dx
        out.append(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(7 * size)}" ry="{f(9 * size)}" fill="{INK}"/>')
        out.append(f'<circle cx="{f(x + 2.2 * size)}" cy="{f(y - 3.2 * size)}" r="{f(2.8 * size)}" fill="#fff"/>')
        if lids:
            out.append(
                f'<path d="M{f(x - 10)} {f(y - 13)} Q{f(x)} {f(y - 18)} {f(x + 10)} {f(y - 13)}" fill="none" {ol(4.5)}/>'
            )
    return "".join(out)


def cheeks(y=132, dx=30, cx=128, r=9, color="#FF7F8E", opacity=0.5):
    return "".join(
        f'<ellipse cx="{f(cx + sx * dx)}" cy="{f(y)}" rx="{r}" ry="{f(r * 0.7)}" fill="{color}" opacity="{opacity}"/>'
        for sx in (-1, 1)
    )


def smile(y=134, w=15, depth=12, cx=128, open_mouth=True):
    if open_mouth:
        return (
            f'<path d="M{f(cx - w)} {f(y)} Q{f(cx)} {f(y + depth * 2)} {f(cx + w)} {f(y)} Z" fill="#7A2636" {ol(4.5)}/>'
            f'<path d="M{f(cx - w * 0.55)} {f(y + depth * 0.78)} Q{f(cx)} {f(y + depth * 0.45)} {f(cx + w * 0.55)} {f(y + depth * 0.78)} '
            f'Q{f(cx)} {f(y + depth * 1.15)} {f(cx - w * 0.55)} {f(y + depth * 0.78)} Z" fill="#FF7A8A"/>'
        )
    return f'<path d="M{f(cx - w)} {f(y)} Q{f(cx)} {f(y + depth * 1.4)} {f(cx + w)} {f(y)}" fill="none" {ol(5)}/>'


def shoulders(color, top=180, width=96, collar=None, neck_color=None, neck_w=17):
    """A rounded torso cut by the avatar circle, with an optional neck and collar."""
    parts = []
    if neck_color:
        parts.append(
            f'<path d="M{128 - neck_w} 140 L{128 - neck_w} {top + 14} L{128 + neck_w} {top + 14} L{128 + neck_w} 140 Z" '
            f'fill="{neck_color}" {ol()}/>'
        )
    parts.append(
        f'<path d="M{128 - width - 20} 270 C{128 - width - 16} {top + 30} {128 - width + 26} {top} 128 {top} '
        f'C{128 + width - 26} {top} {128 + width + 16} {top + 30} {128 + width + 20} 270 Z" fill="{color}" {ol()}/>'
    )
    if collar:
        parts.append(collar)
    return "".join(parts)


def avatar_svg(body, defs=""):
    d = f'<clipPath id="c"><circle cx="128" cy="128" r="{CLIP_R}"/></clipPath>' + defs
    return svg(256, 256, f'<g clip-path="url(#c)">{body}</g>', d)


def person(skin, hair_back, hair_front, shirt, collar="", extra_front="", face=None, ears=True):
    head = f'<ellipse cx="128" cy="106" rx="47" ry="51" fill="{skin}" {ol()}/>'
    ear = ""
    if ears:
        ear = "".join(
            f'<ellipse cx="{128 + sx * 46}" cy="114" rx="10" ry="12" fill="{skin}" {ol()}/>' for sx in (-1, 1)
        )
    face = face if face is not None else eyes() + cheeks() + smile()
    return (
        hair_back
        + shoulders(shirt, neck_color=skin, collar=collar)
        + ear
        + head
        + face
        + hair_front
        + extra_front
    )


def avatar_people():
    out = []

    # 0: ginger hair in two buns, teal top.
    skin = "#FFD7B5"
    hair = "#F07F2A"
    back = (
        f'<circle cx="84" cy="62" r="22" fill="{hair}" {ol()}/>'
        f'<circle cx="172" cy="62" r="22" fill="{hair}" {ol()}/>'
    )
    front = (
        f'<path d="M80 112 C72 52 184 52 176 112 C170 90 160 80 146 74 C136 88 104 92 92 84 C86 92 82 102 80 112 Z" '
        f'fill="{hair}" {ol()}/>'
    )
    collar = f'<path d="M104 182 Q128 204 152 182" fill="none" stroke="#fff" stroke-width="7" stroke-linecap="round"/>'
    out.append(person(skin, back, front, "#16B3A3", collar))

    # 1: deep skin, big curly puff, magenta top, gold hoops.
    skin = "#8A5536"
    hair = "#2B1A14"
    puffs = "".join(
        f'<circle cx="{f(128 + 62 * math.cos(a))}" cy="{f(92 + 56 * math.sin(a))}" r="24" fill="{hair}"/>'
        for a in [math.radians(d) for d in range(150, 400, 28)]
    )
    back = (
        f'<g {ol(LINE * 2)}>'
        + puffs.replace('fill="', f'stroke="{INK}" fill="')
        + "</g>"
        + puffs
        + f'<ellipse cx="128" cy="86" rx="68" ry="58" fill="{hair}"/>'
    )
    front = (
        f'<path d="M78 106 C72 40 184 40 178 106 C162 80 94 80 78 106 Z" fill="{hair}"/>'
        f'<path d="M80 102 C96 82 160 82 176 102" fill="none" {ol(5)}/>'
    )
    hoops = "".join(
        f'<circle cx="{128 + sx * 50}" cy="138" r="9" fill="none" stroke="#FFC02E" stroke-width="5"/>'
        for sx in (-1, 1)
    )
    collar = f'<path d="M106 181 L128 204 L150 181" fill="none" stroke="#FFD2EA" stroke-width="7" stroke-linejoin="round" stroke-linecap="round"/>'
    out.append(person(skin, back, front, "#E8418F", collar, extra_front=hoops))

    # 2: medium skin, black fringe, red beanie with a pompom, green top.
    skin = "#E2A47C"
    hair = "#231A22"
    back = f'<path d="M82 120 C80 150 96 150 100 130 L156 130 C160 150 176 150 174 120 Z" fill="{hair}" {ol()}/>'
    beanie = (
        f'<circle cx="128" cy="37" r="12" fill="#FFF3E0" {ol()}/>'
        f'<path d="M78 80 C76 30 180 30 178 80 Z" fill="#E53935" {ol()}/>'
        f'<path d="M104 50 L104 76 M128 44 L128 76 M152 50 L152 76" stroke="#B71C1C" stroke-width="5" stroke-linecap="round"/>'
        f'<rect x="72" y="70" width="112" height="22" rx="11" fill="#FF6B5E" {ol()}/>'
    )
    fringe = f'<path d="M82 90 L82 96 C94 104 108 102 116 94 C126 104 146 104 156 94 C162 100 170 100 174 96 L174 90 Z" fill="{hair}" {ol(5)}/>'
    collar = f'<path d="M98 184 Q128 198 158 184" fill="none" stroke="#C8F0B0" stroke-width="8" stroke-linecap="round"/>'
    out.append(person(skin, back, fringe + beanie, "#43B047", collar))

    # 3: grandpa: bald crown, white tufts, round glasses, moustache, purple cardigan, bow tie.
    skin = "#F2C29C"
    tufts = "".join(
        f'<path d="M{128 + sx * 40} 76 C{128 + sx * 66} 80 {128 + sx * 64} 120 {128 + sx * 48} 128 '
        f'C{128 + sx * 58} 110 {128 + sx * 50} 92 {128 + sx * 40} 90 Z" fill="#F4F1F8" {ol(5)}/>'
        for sx in (-1, 1)
    )
    glasses = (
        f'<circle cx="110" cy="110" r="15" fill="#ffffff" fill-opacity="0.35" {ol(5)}/>'
        f'<circle cx="146" cy="110" r="15" fill="#ffffff" fill-opacity="0.35" {ol(5)}/>'
        f'<path d="M125 108 Q128 104 131 108" fill="none" {ol(5)}/>'
    )
    moustache = (
        f'<path d="M128 128 C116 122 100 126 98 138 C108 134 118 138 128 134 C138 138 148 134 158 138 '
        f'C156 126 140 122 128 128 Z" fill="#F4F1F8" {ol(4.5)}/>'
    )
    face = (
        eyes(y=111, size=0.8)
        + cheeks(y=130, dx=32)
        + f'<path d="M116 142 Q128 152 140 142" fill="none" {ol(5)}/>'
        + moustache
        + glasses
        + f'<path d="M96 80 Q104 74 112 80" fill="none" stroke="#E3A47E" stroke-width="4" stroke-linecap="round"/>'
    )
    bow = (
        f'<path d="M128 190 L108 180 L108 202 Z M128 190 L148 180 L148 202 Z" fill="#FFC02E" {ol(5)}/>'
        f'<circle cx="128" cy="190" r="6" fill="#FFC02E" {ol(4)}/>'
    )
    cardigan = f'<path d="M110 182 L128 236 L146 182" fill="#FFFFFF" {ol(5)}/>' + bow
    out.append(person(skin, "", tufts, "#7E57C2", cardigan, face=face))

    # 4: pink bob with a yellow headband and a star clip, orange top.
    skin = "#F6C6A2"
    hair = "#FF6FAE"
    back = f'<path d="M70 150 C58 70 88 46 128 46 C168 46 198 70 186 150 C180 162 160 162 156 150 L100 150 C96 162 76 162 70 150 Z" fill="{hair}" {ol()}/>'
    front = (
        f'<path d="M80 104 C76 56 180 56 176 104 C160 92 148 80 140 70 C124 88 100 96 80 104 Z" fill="{hair}" {ol()}/>'
        f'<path d="M82 84 C96 56 160 56 174 84" fill="none" stroke="{INK}" stroke-width="15" stroke-linecap="round"/>'
        f'<path d="M82 84 C96 56 160 56 174 84" fill="none" stroke="#FFD43B" stroke-width="8" stroke-linecap="round"/>'
    )
    star = star_path(164, 70, 15, 7, 5, -90)
    front += f'<path d="{star}" fill="#FFD43B" {ol(4.5)}/>'
    collar = f'<path d="M100 183 Q128 208 156 183" fill="#FFE0C2" {ol(5)}/>'
    out.append(person(skin, back, front, "#FF8A3D", collar))

    # 5: tan skin, freckles, blue cap, red top.
    skin = "#D9976B"
    hair = "#5A3420"
    back = f'<path d="M82 116 C78 92 86 80 96 78 L160 78 C170 80 178 92 174 116 Z" fill="{hair}" {ol()}/>'
    cap = (
        f'<path d="M80 90 C78 36 178 36 176 90 Z" fill="#2F80ED" {ol()}/>'
        f'<path d="M128 46 L128 88" stroke="#1C5FBF" stroke-width="5" stroke-linecap="round"/>'
        f'<circle cx="128" cy="44" r="6" fill="#1C5FBF" {ol(4)}/>'
        f'<path d="M76 90 C104 80 152 80 194 94 C196 104 186 106 176 102 C150 96 112 96 80 102 C72 100 72 92 76 90 Z" '
        f'fill="#5AA0FF" {ol()}/>'
        f'<path d="M116 60 L140 60 L136 72 L120 72 Z" fill="#FFD43B" {ol(3.5)}/>'
    )
    freckles = "".join(
        f'<circle cx="{128 + sx * dx}" cy="{y}" r="2.4" fill="#9A5A38"/>'
        for sx in (-1, 1)
        for dx, y in ((26, 126), (33, 131), (38, 124))
    )
    face = eyes(y=116) + cheeks(y=134) + freckles + smile(y=138, w=14)
    collar = f'<path d="M104 181 Q128 200 152 181" fill="none" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round"/>'
    out.append(person(skin, back, cap, "#E53935", collar, face=face))
    return out


def star_path(cx, cy, r_out, r_in, points=5, start_deg=-90):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(start_deg + i * 180 / points)
        pts.append(f"{f(cx + r * math.cos(a))} {f(cy + r * math.sin(a))}")
    return "M" + " L".join(pts) + " Z"


def avatar_animals():
    out = []

    # 6: fox with a teal scarf.
    orange, cream = "#F57C22", "#FFF4E6"
    ears = "".join(
        f'<path d="M{128 + sx * 22} 74 L{128 + sx * 60} 26 L{128 + sx * 64} 92 Z" fill="{orange}" {ol()}/>'
        f'<path d="M{128 + sx * 34} 72 L{128 + sx * 56} 44 L{128 + sx * 57} 82 Z" fill="{INK}"/>'
        for sx in (-1, 1)
    )
    head = (
        f'<path d="M68 104 C68 62 96 56 128 56 C160 56 188 62 188 104 C188 128 170 150 128 160 '
        f'C86 150 68 128 68 104 Z" fill="{orange}" {ol()}/>'
        f'<path d="M72 112 C92 110 110 118 128 136 C146 118 164 110 184 112 C180 134 160 152 128 160 '
        f'C96 152 76 134 72 112 Z" fill="{cream}" {ol(5)}/>'
    )
    face = eyes(y=106, dx=24) + f'<ellipse cx="128" cy="138" rx="10" ry="7" fill="{INK}"/>' + (
        f'<path d="M118 148 Q128 156 138 148" fill="none" {ol(4.5)}/>'
    ) + cheeks(y=128, dx=38, r=8)
    body = shoulders(orange, top=176) + f'<path d="M96 178 Q128 214 160 178 Q150 240 128 250 Q106 240 96 178 Z" fill="{cream}" {ol(5)}/>'
    scarf = (
        f'<path d="M82 168 C104 184 152 184 174 168 L180 188 C152 206 104 206 76 188 Z" fill="#16B3A3" {ol()}/>'
        f'<path d="M150 192 L172 236 L150 240 L140 196 Z" fill="#16B3A3" {ol()}/>'
        f'<path d="M100 186 L100 196 M120 190 L120 200 M160 182 L160 192" stroke="#0E8277" stroke-width="4" stroke-linecap="round"/>'
    )
    out.append(ears + body + head + face + scarf)

    # 7: panda with a green bamboo-leaf bandana.
    white, black = "#FAF8FF", "#2E2A3A"
    ears = "".join(f'<circle cx="{128 + sx * 44}" cy="62" r="20" fill="{black}" {ol()}/>' for sx in (-1, 1))
    head = f'<ellipse cx="128" cy="108" rx="56" ry="50" fill="{white}" {ol()}/>'
    patches = "".join(
        f'<ellipse cx="{128 + sx * 22}" cy="110" rx="15" ry="19" fill="{black}" transform="rotate({sx * -28} {128 + sx * 22} 110)"/>'
        for sx in (-1, 1)
    )
    pupils = "".join(
        f'<circle cx="{128 + sx * 21}" cy="108" r="6" fill="#fff"/><circle cx="{128 + sx * 21}" cy="109" r="3.4" fill="{black}"/>'
        for sx in (-1, 1)
    )
    face = (
        patches
        + pupils
        + f'<ellipse cx="128" cy="130" rx="8" ry="5.5" fill="{black}"/>'
        + f'<path d="M118 140 Q128 148 138 140" fill="none" {ol(4.5)}/>'
        + cheeks(y=134, dx=40, r=8)
    )
    body = shoulders(black, top=174) + f'<ellipse cx="128" cy="226" rx="36" ry="40" fill="{white}" {ol(5)}/>'
    leaf = (
        f'<path d="M88 168 C110 182 146 182 168 168 L128 222 Z" fill="#5CC74A" {ol(5)}/>'
        f'<circle cx="118" cy="184" r="3.5" fill="#C8F29A"/><circle cx="138" cy="184" r="3.5" fill="#C8F29A"/>'
        f'<circle cx="128" cy="200" r="3.5" fill="#C8F29A"/>'
    )
    out.append(ears + body + head + face + leaf)

    # 8: grey-blue cat with stripes and a red collar with a bell.
    fur, dark, pink = "#8FA3C4", "#5E7299", "#FF9EB8"
    ears = "".join(
        f'<path d="M{128 + sx * 18} 66 L{128 + sx * 56} 30 L{128 + sx * 60} 84 Z" fill="{fur}" {ol()}/>'
        f'<path d="M{128 + sx * 30} 66 L{128 + sx * 51} 46 L{128 + sx * 53} 76 Z" fill="{pink}"/>'
        for sx in (-1, 1)
    )
    head = f'<ellipse cx="128" cy="110" rx="58" ry="50" fill="{fur}" {ol()}/>'
    stripes = (
        f'<path d="M128 62 L128 78 M114 64 L117 76 M142 64 L139 76" stroke="{dark}" stroke-width="5" stroke-linecap="round"/>'
        f'<path d="M72 108 L86 110 M74 122 L87 120 M184 108 L170 110 M182 122 L169 120" stroke="{dark}" stroke-width="5" stroke-linecap="round"/>'
    )
    muzzle = f'<ellipse cx="128" cy="134" rx="24" ry="16" fill="#DDE6F5"/>'
    whiskers = "".join(
        f'<path d="M{128 + sx * 28} {y} L{128 + sx * 52} {y + dy}" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>'
        for sx in (-1, 1)
        for y, dy in ((132, -4), (140, 4))
    )
    face = (
        muzzle
        + eyes(y=110, dx=24)
        + f'<path d="M121 127 L135 127 L128 135 Z" fill="{pink}" {ol(3.5)}/>'
        + f'<path d="M116 140 Q122 147 128 140 Q134 147 140 140" fill="none" {ol(4)}/>'
        + whiskers
        + cheeks(y=128, dx=40, r=8)
    )
    body = shoulders(fur, top=176) + f'<path d="M104 180 Q128 200 152 180 L156 260 L100 260 Z" fill="#DDE6F5"/>'
    collar = (
        f'<path d="M80 166 C104 180 152 180 176 166 L178 180 C152 194 104 194 78 180 Z" fill="#E53935" {ol(5)}/>'
        f'<circle cx="128" cy="194" r="10" fill="#FFC02E" {ol(4.5)}/>'
        f'<path d="M122 196 L134 196" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>'
    )
    out.append(ears + body + head + stripes + face + collar)

    # 9: frog with a gold crown.
    green, light = "#5CC74A", "#C8F29A"
    bulges = "".join(f'<circle cx="{128 + sx * 32}" cy="80" r="25" fill="{green}" {ol()}/>' for sx in (-1, 1))
    head = f'<ellipse cx="128" cy="118" rx="66" ry="46" fill="{green}" {ol()}/>'
    bulge_fill = "".join(f'<circle cx="{128 + sx * 32}" cy="82" r="20" fill="{green}"/>' for sx in (-1, 1))
    eyes_big = "".join(
        f'<circle cx="{128 + sx * 32}" cy="80" r="15" fill="#fff"/>'
        f'<circle cx="{128 + sx * 32 + 2}" cy="82" r="9" fill="{INK}"/>'
        f'<circle cx="{128 + sx * 32 + 5}" cy="78" r="3" fill="#fff"/>'
        for sx in (-1, 1)
    )
    mouth = (
        f'<path d="M90 122 Q128 160 166 122" fill="none" {ol(5.5)}/>'
        f'<path d="M120 106 L121 108 M136 106 L135 108" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>'
    )
    crown = (
        f'<path d="M108 60 L104 33 L117 44 L128 27 L139 44 L152 33 L148 60 Z" fill="#FFC02E" {ol(5)}/>'
        f'<circle cx="128" cy="49" r="5" fill="#E53935"/>'
    )
    body = shoulders(green, top=170) + f'<ellipse cx="128" cy="232" rx="44" ry="46" fill="{light}" {ol(5)}/>'
    out.append(
        body + bulges + head + bulge_fill + eyes_big + mouth + cheeks(y=130, dx=46, r=10) + crown
    )

    # 10: bunny with tall ears and a lilac top with a bow.
    fur, pink = "#FFF6F8", "#FF9EB8"
    ears = "".join(
        f'<g transform="rotate({sx * 10} {128 + sx * 26} 90)">'
        f'<ellipse cx="{128 + sx * 26}" cy="62" rx="17" ry="36" fill="{fur}" {ol()}/>'
        f'<ellipse cx="{128 + sx * 26}" cy="66" rx="8" ry="25" fill="{pink}"/></g>'
        for sx in (-1, 1)
    )
    head = f'<ellipse cx="128" cy="124" rx="52" ry="46" fill="{fur}" {ol()}/>'
    face = (
        eyes(y=122, dx=22)
        + f'<path d="M122 136 L134 136 L128 143 Z" fill="{pink}" {ol(3.5)}/>'
        + f'<path d="M118 148 Q123 153 128 148 Q133 153 138 148" fill="none" {ol(4)}/>'
        + f'<path d="M124 150 L124 156 L132 156 L132 150" fill="#fff" {ol(3)}/>'
        + cheeks(y=142, dx=34, r=10, opacity=0.6)
    )
    body = shoulders("#A77BF3", top=182)
    bow = (
        f'<path d="M128 190 L106 178 L106 204 Z M128 190 L150 178 L150 204 Z" fill="#FF6FAE" {ol(5)}/>'
        f'<circle cx="128" cy="190" r="6" fill="#FF6FAE" {ol(4)}/>'
    )
    out.append(ears + body + head + face + bow)

    # 11: bear in a striped party hat.
    brown, muzzle = "#A8693A", "#EBC69E"
    ears = "".join(
        f'<circle cx="{128 + sx * 46}" cy="70" r="20" fill="{brown}" {ol()}/>'
        f'<circle cx="{128 + sx * 46}" cy="70" r="10" fill="{muzzle}"/>'
        for sx in (-1, 1)
    )
    head = f'<ellipse cx="128" cy="114" rx="58" ry="52" fill="{brown}" {ol()}/>'
    face = (
        f'<ellipse cx="128" cy="136" rx="26" ry="19" fill="{muzzle}" {ol(4.5)}/>'
        + eyes(y=112, dx=24)
        + f'<ellipse cx="128" cy="128" rx="9" ry="6.5" fill="{INK}"/>'
        + f'<path d="M128 134 L128 140 M118 142 Q128 150 138 142" fill="none" {ol(4)}/>'
        + cheeks(y=130, dx=42, r=8)
    )
    hat = (
        f'<g transform="rotate(14 128 64)">'
        f'<path d="M104 74 L128 32 L152 74 Z" fill="#FFD43B" {ol()}/>'
        f'<path d="M116 53 L140 53 L144 61 L112 61 Z M107 68 L149 68 L151 73 L105 73 Z" fill="#FF4F8B"/>'
        f'<path d="M104 74 L128 32 L152 74 Z" fill="none" {ol()}/>'
        f'<circle cx="128" cy="31" r="8" fill="#16B3A3" {ol(5)}/></g>'
    )
    body = shoulders(brown, top=176) + f'<ellipse cx="128" cy="230" rx="40" ry="44" fill="{muzzle}" {ol(5)}/>'
    out.append(ears + body + head + face + hat)
    return out


def make_avatars():
    all_ = avatar_people() + avatar_animals()
    assert len(all_) == 12
    for i, body in enumerate(all_):
        write(f"avatars/{i}.svg", avatar_svg(body))


# ---------------------------------------------------------------------------------------------
# Discs behind the avatars.
# ---------------------------------------------------------------------------------------------


def disc(center, mid, edge, rim, rim_light, glow=None):
    defs = (
        f'<radialGradient id="g" cx="0.5" cy="0.42" r="0.55">'
        f'<stop offset="0" stop-color="{center}"/><stop offset="0.7" stop-color="{mid}"/>'
        f'<stop offset="1" stop-color="{edge}"/></radialGradient>'
        f'<linearGradient id="rim" x1="0" y1="0" x2="0" y2="1">'
        f'<stop offset="0" stop-color="{rim_light}"/><stop offset="1" stop-color="{rim}"/></linearGradient>'
    )
    body = ""
    if glow:
        defs += (
            f'<radialGradient id="glow" cx="0.5" cy="0.5" r="0.5">'
            f'<stop offset="0.82" stop-color="{glow}" stop-opacity="0.95"/>'
            f'<stop offset="0.9" stop-color="{glow}" stop-opacity="0.45"/>'
            f'<stop offset="1" stop-color="{glow}" stop-opacity="0"/></radialGradient>'
        )
        body += '<circle cx="128" cy="128" r="128" fill="url(#glow)"/>'
        r = 116
    else:
        r = 122
    body += (
        f'<circle cx="128" cy="128" r="{r}" fill="url(#rim)"/>'
        f'<circle cx="128" cy="128" r="{r - 9}" fill="url(#g)"/>'
        f'<circle cx="128" cy="128" r="{r - 9}" fill="none" stroke="#000" stroke-opacity="0.12" stroke-width="3"/>'
        f'<path d="M{128 - r + 14} 118 A{r - 14} {r - 14} 0 0 1 {128 + r - 14} 118" fill="none" stroke="#fff" '
        f'stroke-opacity="0.35" stroke-width="4" stroke-linecap="round"/>'
    )
    return svg(256, 256, body, defs)


def make_discs():
    write("discs/yellowCircle.svg", disc("#FFF6B8", "#FFD84A", "#FFB81C", "#E58A00", "#FFE27A", glow="#FFE36A"))
    write("discs/blueCircle.svg", disc("#B6E0FF", "#6FB6F5", "#3F8FE3", "#235FB5", "#6AAEF0"))


# ---------------------------------------------------------------------------------------------
# The bottle: neck up, centred, symmetric outline.
# ---------------------------------------------------------------------------------------------


def make_bottle():
    cx = 256
    bw = 76  # half body width
    nw = 25  # half neck width
    top, neck_base, shoulder, bottom = 30, 150, 250, 484
    outline = (
        f"M{cx - nw} {top + 28} L{cx - nw} {neck_base} "
        f"C{cx - nw} {neck_base + 40} {cx - bw} {shoulder - 40} {cx - bw} {shoulder + 20} "
        f"L{cx - bw} {bottom - 26} Q{cx - bw} {bottom} {cx - bw + 26} {bottom} "
        f"L{cx + bw - 26} {bottom} Q{cx + bw} {bottom} {cx + bw} {bottom - 26} "
        f"L{cx + bw} {shoulder + 20} C{cx + bw} {shoulder - 40} {cx + nw} {neck_base + 40} {cx + nw} {neck_base} "
        f"L{cx + nw} {top + 28} Z"
    )
    defs = (
        '<linearGradient id="glass" x1="0" y1="0" x2="1" y2="0">'
        '<stop offset="0" stop-color="#0B4D2A"/><stop offset="0.18" stop-color="#1E8A4A"/>'
        '<stop offset="0.42" stop-color="#3CC46E"/><stop offset="0.6" stop-color="#2AA35A"/>'
        '<stop offset="0.85" stop-color="#15703B"/><stop offset="1" stop-color="#0A4424"/></linearGradient>'
        '<linearGradient id="depth" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#000" stop-opacity="0"/><stop offset="0.7" stop-color="#000" stop-opacity="0"/>'
        '<stop offset="1" stop-color="#002010" stop-opacity="0.45"/></linearGradient>'
        '<linearGradient id="cap" x1="0" y1="0" x2="1" y2="0">'
        '<stop offset="0" stop-color="#9C6A00"/><stop offset="0.35" stop-color="#FFE07A"/>'
        '<stop offset="0.6" stop-color="#F5B92A"/><stop offset="1" stop-color="#8A5A00"/></linearGradient>'
        '<linearGradient id="label" x1="0" y1="0" x2="1" y2="0">'
        '<stop offset="0" stop-color="#D9C7A4"/><stop offset="0.4" stop-color="#FFF8E8"/>'
        '<stop offset="0.7" stop-color="#F7EBD0"/><stop offset="1" stop-color="#CDB990"/></linearGradient>'
        '<linearGradient id="shine" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#fff" stop-opacity="0.75"/><stop offset="1" stop-color="#fff" stop-opacity="0.15"/></linearGradient>'
        f'<clipPath id="body"><path d="{outline}"/></clipPath>'
    )
    label_top, label_bot = 300, 420
    lw = bw
    body = (
        # soft dark edge under the glass so it stays visible on any table colour
        f'<path d="{outline}" fill="none" stroke="#062A16" stroke-width="10" stroke-linejoin="round"/>'
        f'<path d="{outline}" fill="url(#glass)"/>'
        f'<path d="{outline}" fill="url(#depth)"/>'
        f'<g clip-path="url(#body)">'
        # label band with a small red ribbon and a star
        f'<rect x="{cx - lw}" y="{label_top}" width="{2 * lw}" height="{label_bot - label_top}" fill="url(#label)"/>'
        f'<rect x="{cx - lw}" y="{label_top + 8}" width="{2 * lw}" height="6" fill="#E53950"/>'
        f'<rect x="{cx - lw}" y="{label_bot - 14}" width="{2 * lw}" height="6" fill="#E53950"/>'
        f'<circle cx="{cx}" cy="{(label_top + label_bot) / 2}" r="30" fill="#E53950"/>'
        f'<circle cx="{cx}" cy="{(label_top + label_bot) / 2}" r="30" fill="none" stroke="#FFD43B" stroke-width="4"/>'
        f'<path d="{star_path(cx, (label_top + label_bot) / 2 + 2, 20, 8.5)}" fill="#FFD43B"/>'
        # glass shading: a long highlight on the left, a faint rim light on the right
        f'<path d="M{cx - bw + 18} {shoulder + 10} C{cx - bw + 20} {shoulder - 22} {cx - nw - 10} {neck_base + 40} '
        f'{cx - nw + 6} {neck_base + 6} L{cx - nw + 14} {neck_base + 10} C{cx - nw + 2} {neck_base + 46} '
        f'{cx - bw + 34} {shoulder - 16} {cx - bw + 32} {shoulder + 14} L{cx - bw + 32} {bottom - 30} '
        f'Q{cx - bw + 26} {bottom - 20} {cx - bw + 18} {bottom - 30} Z" fill="url(#shine)"/>'
        f'<rect x="{cx - nw + 6}" y="{top + 40}" width="8" height="{neck_base - top - 30}" rx="4" fill="#fff" fill-opacity="0.55"/>'
        f'<path d="M{cx + bw - 14} {shoulder + 30} L{cx + bw - 14} {bottom - 34}" stroke="#B8FFD2" stroke-opacity="0.35" '
        f'stroke-width="6" stroke-linecap="round"/>'
        f"</g>"
        # gold foil cap and lip
        f'<path d="M{cx - nw - 6} {top + 12} Q{cx - nw - 6} {top} {cx - nw + 6} {top} L{cx + nw - 6} {top} '
        f'Q{cx + nw + 6} {top} {cx + nw + 6} {top + 12} L{cx + nw + 4} {top + 66} L{cx - nw - 4} {top + 66} Z" '
        f'fill="url(#cap)" stroke="#6E4600" stroke-width="4" stroke-linejoin="round"/>'
        f'<rect x="{cx - nw - 9}" y="{top + 60}" width="{2 * nw + 18}" height="14" rx="7" fill="url(#cap)" '
        f'stroke="#6E4600" stroke-width="4"/>'
        f'<path d="M{cx - nw + 4} {top + 10} L{cx - nw + 4} {top + 54}" stroke="#fff" stroke-opacity="0.7" stroke-width="5" stroke-linecap="round"/>'
    )
    write("bottle/bottle.svg", svg(512, 512, body, defs))


# ---------------------------------------------------------------------------------------------
# Plus and minus badges.
# ---------------------------------------------------------------------------------------------


def badge(light, dark, rim, symbol):
    defs = (
        f'<radialGradient id="g" cx="0.42" cy="0.34" r="0.7"><stop offset="0" stop-color="{light}"/>'
        f'<stop offset="1" stop-color="{dark}"/></radialGradient>'
    )
    bar = '<rect x="34" y="54" width="60" height="20" rx="10" fill="#fff"/>'
    sym = bar + ('<rect x="54" y="34" width="20" height="60" rx="10" fill="#fff"/>' if symbol == "+" else "")
    body = (
        '<circle cx="64" cy="67" r="58" fill="#000" fill-opacity="0.22"/>'
        f'<circle cx="64" cy="63" r="58" fill="#fff"/>'
        f'<circle cx="64" cy="63" r="50" fill="url(#g)" stroke="{rim}" stroke-width="3"/>'
        '<path d="M26 56 A40 40 0 0 1 102 56" fill="none" stroke="#fff" stroke-opacity="0.35" stroke-width="6" stroke-linecap="round"/>'
        f'<g transform="translate(0 -1)">{sym}</g>'
    )
    return svg(128, 128, body, defs)


def make_badges():
    write("badges/plus.svg", badge("#7BE07F", "#27A348", "#1B7F36", "+"))
    write("badges/minus.svg", badge("#FF8A80", "#E0303E", "#A81E2B", "-"))


# ---------------------------------------------------------------------------------------------
# Nine-slice skin pictures.  Every rounded corner and decoration stays inside its border.
# ---------------------------------------------------------------------------------------------


def plate(top, bottom, lip, rim, pressed=False):
    """Glossy menu plate, 128x128, border 32."""
    y0 = 8 if pressed else 4
    lip_h = 3 if pressed else 9
    face_bottom = 124 - lip_h
    defs = (
        f'<linearGradient id="face" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
        f'<stop offset="1" stop-color="{bottom}"/></linearGradient>'
        '<linearGradient id="gloss" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fff" stop-opacity="0.55"/>'
        '<stop offset="1" stop-color="#fff" stop-opacity="0.08"/></linearGradient>'
    )
    shadow = '<rect x="4" y="10" width="120" height="116" rx="26" fill="#1A0A20" fill-opacity="0.25"/>'
    body = (
        shadow
        + f'<rect x="4" y="{y0}" width="120" height="{124 - y0}" rx="26" fill="{lip}" stroke="{rim}" stroke-width="2"/>'
        + f'<rect x="5" y="{y0 + 1}" width="118" height="{face_bottom - y0 - 1}" rx="25" fill="url(#face)"/>'
    )
    if pressed:
        body += (
            f'<rect x="6" y="{y0 + 2}" width="116" height="{face_bottom - y0 - 3}" rx="24" fill="none" '
            'stroke="#000" stroke-opacity="0.18" stroke-width="4"/>'
        )
    else:
        body += f'<rect x="14" y="{y0 + 6}" width="100" height="40" rx="18" fill="url(#gloss)"/>'
        body += (
            f'<rect x="6" y="{y0 + 2}" width="116" height="{face_bottom - y0 - 3}" rx="24" fill="none" '
            'stroke="#fff" stroke-opacity="0.35" stroke-width="2"/>'
        )
    return svg(128, 128, body, defs)


def button(top, bottom, lip, pressed=False):
    """Small rounded button, 96x96, border 24."""
    y0 = 6 if pressed else 3
    lip_h = 2 if pressed else 7
    face_bottom = 92 - lip_h
    defs = (
        f'<linearGradient id="face" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
        f'<stop offset="1" stop-color="{bottom}"/></linearGradient>'
    )
    body = (
        '<rect x="3" y="7" width="90" height="87" rx="18" fill="#10061A" fill-opacity="0.22"/>'
        f'<rect x="3" y="{y0}" width="90" height="{92 - y0}" rx="18" fill="{lip}"/>'
        f'<rect x="3" y="{y0}" width="90" height="{face_bottom - y0}" rx="18" fill="url(#face)"/>'
    )
    if pressed:
        body += (
            f'<rect x="5" y="{y0 + 2}" width="86" height="{face_bottom - y0 - 4}" rx="16" fill="none" '
            'stroke="#000" stroke-opacity="0.2" stroke-width="3"/>'
        )
    else:
        body += (
            f'<rect x="5" y="{y0 + 2}" width="86" height="{face_bottom - y0 - 4}" rx="16" fill="none" '
            'stroke="#fff" stroke-opacity="0.4" stroke-width="2"/>'
            f'<rect x="12" y="{y0 + 5}" width="72" height="18" rx="9" fill="#fff" fill-opacity="0.22"/>'
        )
    return svg(96, 96, body, defs)


def soft_shadow_rects(x, y, w, h, r, steps, color="#1A0A20", total=0.28):
    """A soft shadow drawn as nested translucent rounded rects (keeps it inside the border)."""
    out = []
    for i in range(steps, 0, -1):
        out.append(
            f'<rect x="{x - i}" y="{y - i + 2}" width="{w + 2 * i}" height="{h + 2 * i}" rx="{r + i}" '
            f'fill="{color}" fill-opacity="{f(total / steps)}"/>'
        )
    return "".join(out)


def make_skin():
    write("skin/plate_normal.svg", plate("#FF945C", "#F25F30", "#C9421F", "#A8361A"))
    write("skin/plate_hover.svg", plate("#FFA872", "#FF7444", "#D94E2A", "#B83E1E"))
    write("skin/plate_active.svg", plate("#E8683C", "#CC4A26", "#9C3219", "#852A14", pressed=True))

    write("skin/button_normal.svg", button("#27C4B2", "#0E9487", "#08675E"))
    write("skin/button_hover.svg", button("#45D9C7", "#15A899", "#0A7A6F"))
    write("skin/button_active.svg", button("#0E8A7E", "#0A7A6F", "#065249", pressed=True))

    # sentence box: cream, slightly see-through, soft shadow edge
    box = soft_shadow_rects(8, 8, 80, 80, 16, 6) + (
        '<rect x="8" y="8" width="80" height="80" rx="16" fill="#FFF8EC" fill-opacity="0.93"/>'
        '<rect x="9.5" y="9.5" width="77" height="77" rx="14.5" fill="none" stroke="#fff" stroke-width="3"/>'
        '<rect x="8" y="8" width="80" height="80" rx="16" fill="none" stroke="#E9D9BF" stroke-width="1"/>'
    )
    write("skin/box.svg", svg(96, 96, box))

    # dialog window, 128x128: title band in the top 40 px, body border 24
    defs = (
        '<linearGradient id="band" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#9A7BFF"/>'
        '<stop offset="1" stop-color="#6A45F0"/></linearGradient>'
        '<clipPath id="panel"><rect x="6" y="5" width="116" height="116" rx="16"/></clipPath>'
    )
    win = soft_shadow_rects(6, 5, 116, 116, 16, 5) + (
        '<rect x="6" y="5" width="116" height="116" rx="16" fill="#FFF9F0"/>'
        '<g clip-path="url(#panel)"><rect x="0" y="0" width="128" height="36" fill="url(#band)"/>'
        '<rect x="0" y="33" width="128" height="3" fill="#4A2BC0" fill-opacity="0.6"/>'
        '<rect x="0" y="5" width="128" height="10" fill="#fff" fill-opacity="0.12"/></g>'
        '<rect x="6.75" y="5.75" width="114.5" height="114.5" rx="15.25" fill="none" stroke="#5A36E0" stroke-width="1.5"/>'
    )
    write("skin/window.svg", svg(128, 128, win, defs))

    ta = (
        '<rect x="2" y="2" width="44" height="44" rx="8" fill="#FFFFFF" stroke="#C9BFD9" stroke-width="2"/>'
        '<rect x="4" y="4" width="40" height="4" rx="2" fill="#2E2040" fill-opacity="0.05"/>'
    )
    write("skin/textarea.svg", svg(48, 48, ta))
    taf = (
        '<rect x="1" y="1" width="46" height="46" rx="9.5" fill="none" stroke="#7C5CFF" stroke-opacity="0.3" stroke-width="2"/>'
        '<rect x="3" y="3" width="42" height="42" rx="7.5" fill="#FFFFFF" stroke="#6A45F0" stroke-width="3"/>'
    )
    write("skin/textarea_focused.svg", svg(48, 48, taf))

    defs = (
        '<linearGradient id="t" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#A88BFF"/>'
        '<stop offset="1" stop-color="#6A45F0"/></linearGradient>'
    )
    track = '<rect x="5" y="2" width="14" height="92" rx="7" fill="#2E2040" fill-opacity="0.14"/>'
    write("skin/scrollbar.svg", svg(24, 96, track))
    thumb = (
        '<rect x="4" y="2" width="16" height="92" rx="8" fill="url(#t)" stroke="#4A2BC0" stroke-width="1.5"/>'
        '<rect x="7" y="6" width="4" height="84" rx="2" fill="#fff" fill-opacity="0.35"/>'
    )
    write("skin/scrollbar_thumb.svg", svg(24, 96, thumb, defs))

    write("skin/tap_area.svg", svg(16, 16, ""))


# ---------------------------------------------------------------------------------------------
# House video art.
# ---------------------------------------------------------------------------------------------


def make_ads():
    defs = (
        '<linearGradient id="b" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#1B0E33"/>'
        '<stop offset="1" stop-color="#0E0620"/></linearGradient>'
    )
    write("ads/backdrop.svg", svg(64, 64, '<rect width="64" height="64" fill="url(#b)" fill-opacity="0.82"/>', defs))

    # the card carries white text: a saturated berry-to-coral gradient with a light frame.
    defs = (
        '<linearGradient id="c" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#8E3BEA"/>'
        '<stop offset="0.55" stop-color="#D9367E"/><stop offset="1" stop-color="#F2643A"/></linearGradient>'
        '<linearGradient id="sheen" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fff" stop-opacity="0.2"/>'
        '<stop offset="0.5" stop-color="#fff" stop-opacity="0"/></linearGradient>'
    )
    card = soft_shadow_rects(6, 6, 244, 244, 16, 5, total=0.35) + (
        '<rect x="6" y="6" width="244" height="244" rx="16" fill="#FFF4D6"/>'
        '<rect x="11" y="11" width="234" height="234" rx="12" fill="url(#c)"/>'
        '<rect x="11" y="11" width="234" height="234" rx="12" fill="url(#sheen)"/>'
        '<rect x="14" y="14" width="228" height="228" rx="9" fill="none" stroke="#fff" stroke-opacity="0.25" stroke-width="2"/>'
    )
    write("ads/card.svg", svg(256, 256, card, defs))

    skip = (
        '<rect x="4" y="5" width="184" height="56" rx="22" fill="#000" fill-opacity="0.25"/>'
        '<rect x="4" y="4" width="184" height="54" rx="22" fill="#1B0E33" fill-opacity="0.72" stroke="#fff" stroke-width="3"/>'
    )
    write("ads/skip.svg", svg(192, 64, skip))


# ---------------------------------------------------------------------------------------------
# Scene backgrounds, 1920x1080: busy only near the edges, calm in the middle.
# ---------------------------------------------------------------------------------------------

W, H = 1920, 1080
CONFETTI = ["#FFD43B", "#FF5C8A", "#3DD6C4", "#7C5CFF", "#FF8A3D", "#5AA0FF", "#8BE06A"]


def edge_weight(x, y):
    """0 in the middle of the screen, 1 at its edges."""
    dx = abs(x - W / 2) / (W / 2)
    dy = abs(y - H / 2) / (H / 2)
    return min(1.0, max(dx * 1.05, dy * 0.8))


def confetti(rng, count, min_edge=0.55, opacity=0.9, scale=1.0):
    out = []
    placed = 0
    while placed < count:
        x, y = rng.uniform(0, W), rng.uniform(0, H)
        if edge_weight(x, y) < min_edge + rng.uniform(0, 0.2):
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

    # game: a round felt rug on a wooden floor, calm in the middle where the bottle spins
    rng = random.Random(33)
    planks = [f'<rect width="{W}" height="{H}" fill="#B07A4A"/>']  # no seams between planks
    ph = 90
    for row in range(H // ph + 1):
        y = row * ph
        x = -rng.uniform(0, 500)
        while x < W:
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
        planks.append(f'<rect x="0" y="{y}" width="{W}" height="3" fill="#5E3A1E" fill-opacity="0.5"/>')
    cx, cy = W / 2, H / 2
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
    R = 500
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
        + f'<rect width="{W}" height="{H}" fill="url(#vig)"/>'
        + confetti(rng, 70, min_edge=0.62, opacity=0.8, scale=1.1)
        + "".join(rug)
    )
    write("backgrounds/game.svg", svg(W, H, body, defs))


# ---------------------------------------------------------------------------------------------
# The title logo, 1024x512.
# ---------------------------------------------------------------------------------------------


def make_logo():
    defs = (
        '<linearGradient id="fill" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFF27A"/>'
        '<stop offset="0.5" stop-color="#FFC83D"/><stop offset="1" stop-color="#FF8A2A"/></linearGradient>'
        '<linearGradient id="glass" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#0F5A30"/>'
        '<stop offset="0.4" stop-color="#42CC74"/><stop offset="1" stop-color="#0F5A30"/></linearGradient>'
        '<filter id="soft" x="-10%" y="-10%" width="120%" height="130%"><feGaussianBlur stdDeviation="6"/></filter>'
    )
    text_attrs = (
        'x="600" y="322" text-anchor="middle" font-family="Roboto" font-weight="900" font-size="184" '
        'letter-spacing="2"'
    )
    word = "Vortello!"
    # a small spinning bottle at the left, with motion arcs
    bx, by = 122, 250
    bottle = (
        f'<g transform="rotate(-35 {bx} {by})">'
        f'<path d="M{bx - 14} {by - 112} L{bx - 14} {by - 56} C{bx - 14} {by - 34} {bx - 40} {by - 26} {bx - 40} {by}'
        f' L{bx - 40} {by + 84} Q{bx - 40} {by + 98} {bx - 26} {by + 98} L{bx + 26} {by + 98} Q{bx + 40} {by + 98} {bx + 40} {by + 84}'
        f' L{bx + 40} {by} C{bx + 40} {by - 26} {bx + 14} {by - 34} {bx + 14} {by - 56} L{bx + 14} {by - 112} Z"'
        f' fill="url(#glass)" stroke="{INK}" stroke-width="10" stroke-linejoin="round"/>'
        f'<rect x="{bx - 40}" y="{by + 16}" width="80" height="44" fill="#FFF4DA" stroke="{INK}" stroke-width="6"/>'
        f'<path d="{star_path(bx, by + 39, 15, 6.5)}" fill="#E53950"/>'
        f'<rect x="{bx - 20}" y="{by - 128}" width="40" height="30" rx="8" fill="#FFC83D" stroke="{INK}" stroke-width="8"/>'
        f'<path d="M{bx - 26} {by - 8} C{bx - 26} {by - 20} {bx - 12} {by - 34} {bx - 8} {by - 46}" fill="none" '
        f'stroke="#fff" stroke-opacity="0.7" stroke-width="7" stroke-linecap="round"/>'
        f"</g>"
    )
    arcs = (
        f'<path d="M{bx - 110} {by - 20} A120 120 0 0 1 {bx + 30} {by - 124}" fill="none" stroke="#fff" '
        f'stroke-width="10" stroke-linecap="round" stroke-opacity="0.9"/>'
        f'<path d="M{bx + 110} {by + 30} A120 120 0 0 1 {bx - 20} {by + 126}" fill="none" stroke="#fff" '
        f'stroke-width="10" stroke-linecap="round" stroke-opacity="0.9"/>'
    )
    sparkles = "".join(
        f'<path d="{star_path(x, y, r, r * 0.38, 4, -90)}" fill="#FFFFFF"/>'
        for x, y, r in ((968, 150, 26), (930, 378, 16), (300, 120, 15), (1000, 290, 12), (540, 404, 12))
    )
    body = (
        f'<text {text_attrs} fill="#3A0A30" fill-opacity="0.45" stroke="#3A0A30" stroke-opacity="0.45" '
        f'stroke-width="36" stroke-linejoin="round" transform="translate(0 14)" filter="url(#soft)">{word}</text>'
        f'<text {text_attrs} fill="{INK}" stroke="{INK}" stroke-width="34" stroke-linejoin="round">{word}</text>'
        f'<text {text_attrs} fill="#FFFFFF" stroke="#FFFFFF" stroke-width="14" stroke-linejoin="round">{word}</text>'
        f'<text {text_attrs} fill="url(#fill)">{word}</text>'
        + arcs
        + bottle
        + sparkles
    )
    write("logo/splash.svg", svg(1024, 512, body, defs))


if __name__ == "__main__":
    make_avatars()
    make_discs()
    make_bottle()
    make_badges()
    make_skin()
    make_ads()
    make_backgrounds()
    make_logo()
