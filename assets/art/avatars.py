"""The twelve avatars (six people, six animals) and the discs behind them."""
import math

from common import INK, LINE, f, ol, star_path, svg, write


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
