#!/usr/bin/env python3
"""Draws the shop's pack pictures into assets/UI/Shop: gem piles that grow with the pack, gift boxes for the
bundles, and the ad-free mark. Run it again after changing a shape; the pictures are kept in the repository."""
import pathlib

OUT = pathlib.Path(__file__).resolve().parent.parent.parent / "assets" / "UI" / "Shop"
INK = "#3D3A4B"
WOOD, WOOD_DARK, WOOD_LIGHT = "#C98A4B", "#9C6333", "#E0A766"
GOLD, GOLD_DARK = "#FFC23D", "#D9962A"


def gem(x, y, s, turn=0):
    """The icon family's gem, 96 units wide, centred at (x, y) and scaled by s."""
    return (f'<g transform="translate({x} {y}) rotate({turn}) scale({s}) translate(-48 -48)">'
            '<path d="M26 12h44l20 24-42 52L6 36z" fill="#3C8BC9"/>'
            '<path d="M26 10h44l20 24-42 50L6 34z" fill="#56A8E8"/>'
            '<path d="M6 34h84L48 84z" fill="#4796D6"/>'
            '<path d="M26 10l10 24h24l10-24z" fill="#8CC7F2"/>'
            '<path d="M36 34l12 50 12-50z" fill="#6DB6EE"/></g>')


def sparkle(x, y, r):
    return (f'<path d="M{x} {y - r}Q{x} {y} {x + r} {y}Q{x} {y} {x} {y + r}Q{x} {y} {x - r} {y}Q{x} {y} {x} {y - r}z"'
            ' fill="#FFD86B"/>')


def glow(r, color="#FFE9A8"):
    return (f'<circle cx="128" cy="128" r="{r}" fill="{color}" fill-opacity="0.55"/>'
            f'<circle cx="128" cy="128" r="{r * 0.72:.0f}" fill="{color}" fill-opacity="0.6"/>')


def shadow(y, rx):
    return f'<ellipse cx="128" cy="{y}" rx="{rx}" ry="{rx * 0.16:.0f}" fill="{INK}" fill-opacity="0.16"/>'


def pile(gems):
    return "".join(gem(x, y, s, t) for x, y, s, t in gems)


def heart(x, y, s):
    return (f'<g transform="translate({x} {y}) scale({s}) translate(-48 -48)">'
            '<path d="M48 88C20 68 6 52 6 34 6 20 17 10 30 10c8 0 14 4 18 10 4-6 10-10 18-10 13 0 24 10 24 24 0 18-14 '
            '34-42 54z" fill="#C94A3E"/><path d="M48 84C20 64 6 48 6 30 6 16 17 6 30 6c8 0 14 4 18 10 4-6 10-10 18-10 '
            '13 0 24 10 24 24 0 18-14 34-42 54z" fill="#F0685A"/></g>')


def bulb(x, y, s):
    return (f'<g transform="translate({x} {y}) scale({s}) translate(-48 -48)">'
            '<circle cx="48" cy="46" r="44" fill="#F5A623"/>'
            '<path d="M48 18a22 22 0 0 0-13 39.5c2.7 2.1 4 4.4 4 7.6v1.6h18v-1.6c0-3.2 1.3-5.5 4-7.6A22 22 0 0 0 48 18z"'
            ' fill="#FFFFFF"/><rect x="39" y="70" width="18" height="6" rx="3" fill="#FFFFFF"/></g>')


def clock(x, y, s):
    return (f'<g transform="translate({x} {y}) scale({s}) translate(-48 -48)">'
            f'<circle cx="48" cy="50" r="42" fill="#9B7BDB"/><circle cx="48" cy="50" r="32" fill="#FFFBF3"/>'
            f'<path d="M48 30v20l13 9" stroke="{INK}" stroke-width="8" stroke-linecap="round" fill="none"/></g>')


def pouch():
    return ('<path d="M70 214c-18-60 8-104 44-116h28c36 12 62 56 44 116z" fill="#B07ACF"/>'
            '<path d="M78 206c-14-52 8-92 40-102h20c32 10 54 50 40 102z" fill="#C795E0"/>'
            '<path d="M98 104c-8-14-6-30 4-38 10 10 16 12 26 12s16-2 26-12c10 8 12 24 4 38z" fill="#B07ACF"/>'
            f'<rect x="96" y="96" width="64" height="16" rx="8" fill="{GOLD}"/>'
            '<path d="M96 150c10 20 54 20 64 0" stroke="#FFFFFF" stroke-opacity="0.35" stroke-width="8"'
            ' stroke-linecap="round" fill="none"/>')


def crate():
    return (f'<path d="M44 128h168l-12 92H56z" fill="{WOOD_DARK}"/>'
            f'<path d="M44 124h168l-12 88H56z" fill="{WOOD}"/>'
            f'<rect x="52" y="152" width="152" height="10" fill="{WOOD_DARK}" fill-opacity="0.5"/>'
            f'<rect x="56" y="184" width="144" height="10" fill="{WOOD_DARK}" fill-opacity="0.5"/>'
            f'<rect x="40" y="116" width="176" height="18" rx="9" fill="{WOOD_LIGHT}"/>')


def chest(open_lid, scale=1.0):
    body = (f'<rect x="40" y="132" width="176" height="92" rx="14" fill="{WOOD_DARK}"/>'
            f'<rect x="40" y="126" width="176" height="90" rx="14" fill="{WOOD}"/>'
            f'<rect x="40" y="126" width="176" height="16" fill="{WOOD_LIGHT}"/>'
            f'<rect x="62" y="126" width="16" height="90" fill="{GOLD_DARK}"/>'
            f'<rect x="178" y="126" width="16" height="90" fill="{GOLD_DARK}"/>'
            f'<rect x="112" y="150" width="32" height="40" rx="8" fill="{GOLD}"/>'
            f'<circle cx="128" cy="166" r="6" fill="{INK}"/>')
    lid = (f'<path d="M44 126c0-44 20-70 84-70s84 26 84 70z" fill="{WOOD}" transform="translate(0 -8)"/>'
           if not open_lid else
           f'<path d="M48 90c4-40 26-62 80-62s76 22 80 62z" fill="{WOOD_DARK}"/>'
           f'<path d="M54 86c4-34 24-52 74-52s70 18 74 52z" fill="{WOOD}"/>'
           f'<rect x="66" y="36" width="14" height="52" fill="{GOLD_DARK}"/>'
           f'<rect x="176" y="36" width="14" height="52" fill="{GOLD_DARK}"/>')
    return lid, body


def gift(face, lip, ribbon, size):
    w, h = size
    x, y = 128 - w / 2, 224 - h
    return (f'<rect x="{x}" y="{y + 8}" width="{w}" height="{h - 8}" rx="14" fill="{lip}"/>'
            f'<rect x="{x}" y="{y}" width="{w}" height="{h - 12}" rx="14" fill="{face}"/>'
            f'<rect x="{x - 10}" y="{y - 26}" width="{w + 20}" height="40" rx="12" fill="{lip}"/>'
            f'<rect x="{x - 10}" y="{y - 30}" width="{w + 20}" height="36" rx="12" fill="{face}"/>'
            f'<rect x="{118}" y="{y - 30}" width="20" height="{h + 18}" fill="{ribbon}"/>'
            f'<path d="M128 {y - 30}c-30-34-62-20-48-2 8 10 30 6 48 2z" fill="{ribbon}"/>'
            f'<path d="M128 {y - 30}c30-34 62-20 48-2-8 10-30 6-48 2z" fill="{ribbon}"/>')


def picture(body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">{body}</svg>\n'


def drawings():
    lid, body = chest(open_lid=True)
    big_lid, big_body = chest(open_lid=True)
    yield "Gem1000", shadow(222, 70) + pile([(100, 176, 0.95, -12), (156, 172, 1.05, 10), (128, 132, 1.15, 0)]) \
        + sparkle(188, 96, 14)
    yield "Gem5000", shadow(224, 96) + pile([
        (64, 186, 0.85, -16), (112, 190, 0.95, 4), (164, 188, 0.9, 12), (206, 192, 0.8, 20),
        (90, 148, 0.95, -6), (146, 146, 1.0, 8), (118, 104, 1.1, 0)]) + sparkle(200, 84, 16) + sparkle(54, 112, 10)
    yield "Gem10000", shadow(224, 92) + pouch() + pile([
        (128, 78, 0.9, 0), (92, 90, 0.7, -20), (164, 88, 0.72, 18), (196, 206, 0.7, 24), (62, 210, 0.62, -18)]) \
        + sparkle(206, 60, 16)
    yield "Gem25000", shadow(226, 104) + pile([
        (76, 116, 0.8, -14), (116, 100, 0.9, 4), (160, 104, 0.85, 14), (196, 118, 0.75, 22), (138, 74, 0.85, -4),
        (96, 70, 0.7, -20)]) + crate() + gem(216, 212, 0.62, 18) + sparkle(44, 74, 14) + sparkle(214, 62, 16)
    yield "Gem50000", shadow(228, 110) + lid + pile([
        (70, 122, 0.75, -14), (108, 108, 0.85, 2), (150, 106, 0.85, 12), (190, 120, 0.75, 22), (128, 82, 0.9, 0),
        (88, 88, 0.65, -22), (170, 84, 0.65, 18)]) + body + sparkle(224, 48, 16) + sparkle(30, 70, 12)
    yield "Gem100000", glow(124) + shadow(230, 114) + big_lid + pile([
        (62, 122, 0.78, -16), (100, 106, 0.88, 0), (142, 100, 0.92, 10), (184, 112, 0.82, 20), (120, 70, 0.95, -2),
        (80, 76, 0.72, -22), (166, 70, 0.74, 16), (140, 40, 0.7, 6)]) + big_body + gem(30, 212, 0.6, -20) \
        + gem(226, 210, 0.64, 22) + sparkle(226, 56, 18) + sparkle(28, 60, 14) + sparkle(128, 14, 10)
    yield "SmallBundle", shadow(226, 80) + gift("#56A8E8", "#3C8BC9", "#FFC23D", (120, 100)) \
        + gem(58, 200, 0.6, -16) + bulb(204, 196, 0.5) + sparkle(200, 90, 12)
    yield "MediumBundle", shadow(228, 96) + gift("#9B7BDB", "#7A5CBA", "#FFC23D", (150, 124)) \
        + gem(44, 196, 0.7, -16) + bulb(212, 198, 0.56) + clock(80, 96, 0.46) + heart(186, 80, 0.5) \
        + sparkle(128, 22, 12)
    yield "LargeBundle", glow(120, "#FFD9D4") + shadow(230, 110) + gift("#F0685A", "#C94A3E", "#FFC23D", (176, 140)) \
        + gem(36, 190, 0.74, -18) + gem(70, 212, 0.6, 10) + bulb(216, 192, 0.6) + clock(60, 88, 0.5) \
        + heart(196, 70, 0.56) + sparkle(128, 16, 14) + sparkle(236, 130, 10)
    yield "NoAds", (f'<rect x="28" y="58" width="200" height="140" rx="22" fill="#C3B8A6"/>'
                    f'<rect x="28" y="50" width="200" height="140" rx="22" fill="{"#DCD2C0"}"/>'
                    f'<rect x="46" y="68" width="164" height="104" rx="12" fill="#FFFBF3"/>'
                    f'<path d="M70 150l22-56h16l22 56h-17l-4-12H91l-4 12zm25-25h10l-5-15z" fill="{INK}"/>'
                    f'<path d="M140 94h24c18 0 28 10 28 28s-10 28-28 28h-24zm16 14v28h7c8 0 13-4 13-14s-5-14-13-14z"'
                    f' fill="{INK}"/>'
                    '<circle cx="128" cy="120" r="92" stroke="#F0685A" stroke-width="22" fill="none"/>'
                    '<path d="M63 55l130 130" stroke="#F0685A" stroke-width="22" stroke-linecap="round"/>')


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, body in drawings():
        (OUT / f"{name}.svg").write_text(picture(body), encoding="utf-8")
        print(f"wrote {name}.svg")


if __name__ == "__main__":
    main()
