"""The nine-slice skin and the game's other pieces: the plus and minus badges, the bottle, the
house video's art and the title logo."""
from common import INK, f, star_path, svg, write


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
