#!/usr/bin/env python3
"""Writes the tea workshop's item families once (the game does not need Python): the
pictures of every cup, pearl, fruit, tea, lid, label and straw row (SVG sources in the
style of docs/art.md), the cup layouts Cup{id} with their shared animator, the pearl
layouts, the bonus cups AdQuobel1-10 and the workshop's screen (CreateQuobelPanelA, from
the pieces of the other workshops' screens). Edit the tables below and run it again; the
outputs are checked in."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(1, os.path.join(os.path.dirname(os.path.abspath(__file__)), "workshop_foods"))
from content_files import read_sheet, write_skeleton  # noqa: E402
from layout_kit import TEXT_DARK, asset, image, node, text, write, write_layout  # noqa: E402
from panels import GAME, PREFABS, choose_view, desk, hand, top_bar  # noqa: E402
from modes_art import COCOA, WHITE, el, group, shade, shadow_ellipse, star_points, stroked, svg  # noqa: E402

# --- the rows -----------------------------------------------------------------------------
# Cups: band colour, pattern, pattern colour.
CUPS = {
    1001: ("#FF8A5C", "plain", None), 1002: ("#6EC6F0", "dots", "#6EC6F0"),
    1003: ("#7CCB6B", "stripes", "#7CCB6B"), 1004: ("#FF9EB5", "hearts", "#FF6F7D"),
    1005: ("#FFC83D", "stars", "#FFC83D"), 1006: ("#B99CF0", "paws", "#9C7BE0"),
    1007: ("#7FD8C3", "waves", "#4FBFA6"), 1008: ("#FFB26B", "catface", "#F08A3C"),
    1009: ("#6EC6F0", "clouds", WHITE), 1010: ("#7CCB6B", "leaves", "#4FA24A"),
    1011: ("#FF6F7D", "cherries", "#D9485A"), 1012: ("#FFC83D", "crowns", "#E89B1A"),
    1013: ("#9C7BE0", "moons", "#FFC83D"), 1014: ("#FF9EB5", "checks", "#FF9EB5"),
    1015: ("#FFC83D", "rainbow", None), 1016: ("#FFB26B", "catears", "#F08A3C"),
    1017: ("#FCA3B7", "flowers", "#FF6F7D"),
}
# Pearls: kind, main colour, second colour.
PEARLS = {
    2001: ("ball", "#8A5A3C", "#B07A52"), 2002: ("ball", "#3B2520", "#6A4A40"),
    2003: ("ball", "#E8A53A", "#FFD27A"), 2004: ("ball", "#F2ECE4", "#FFFFFF"),
    2005: ("pop", "#F0574A", "#FF9A8C"), 2006: ("pop", "#FFA53A", "#FFD27A"),
    2007: ("cube", "#9BD46A", "#C8EFA0"), 2008: ("rainbow", "#FF8A5C", "#6EC6F0"),
    2009: ("cube", "#F4F1EA", "#FFFFFF"), 2010: ("cube", "#3E3A33", "#6A655C"),
    2011: ("ball", "#B48AD8", "#D8BDF0"), 2012: ("bean", "#9B3B33", "#C8655A"),
    2013: ("pudding", "#FFD04D", "#FFE9A0"), 2014: ("heart", "#FF7FA0", "#FFB8CA"),
}
FRUITS = {
    3001: "strawberry", 3002: "lemon", 3003: "orange", 3004: "blueberry", 3005: "kiwi",
    3006: "peach", 3007: "mango", 3008: "grape", 3009: "watermelon", 3010: "pineapple",
    3011: "cherry", 3012: "lychee", 3013: "passion", 3014: "dragonfruit",
}
# Teas take their colour from the DrinkColor sheet.
LIDS = {
    5001: ("dome", "#FFFFFF"), 5002: ("flat", "#FFF4E6"), 5003: ("dome", "#FF9EB5"),
    5004: ("cat", "#FFB26B"), 5005: ("bear", "#C98A5B"), 5006: ("strawberry", "#F0574A"),
    5007: ("cream", "#FFF8EE"), 5008: ("heart", "#FF6F7D"), 5009: ("crown", "#FFC83D"),
    5010: ("bunny", "#FFFFFF"), 5011: ("star", "#6EC6F0"),
}
LABELS = {
    6001: "heart", 6002: "star", 6003: "smile", 6004: "paw", 6005: "flower", 6006: "cat",
    6007: "moon", 6008: "rainbow", 6009: "crown", 6010: "bolt", 6011: "blossom",
}
STRAWS = {
    7001: ("#FF9EB5", "stripes"), 7002: ("#6EC6F0", "stripes"), 7003: ("#7CCB6B", "plain"),
    7004: ("#FFC83D", "stripes"), 7005: ("#FF8A5C", "rainbow"), 7006: ("#B99CF0", "dots"),
    7007: ("#F0574A", "candy"), 7008: ("#9C7BE0", "plain"), 7009: ("#FF6F7D", "heart"),
    7010: ("#FFC83D", "star"), 7011: ("#E89B1A", "plain"),
}


# --- SVG helpers --------------------------------------------------------------------------
def heart_path(cx, cy, s):
    return (f"M{cx},{cy + s * 0.9} C{cx - s * 1.4},{cy - s * 0.1} {cx - s * 0.8},{cy - s * 1.1} {cx},{cy - s * 0.45} "
            f"C{cx + s * 0.8},{cy - s * 1.1} {cx + s * 1.4},{cy - s * 0.1} {cx},{cy + s * 0.9} Z")


# --- cups ----------------------------------------------------------------------------------
# The cup layout's geometry (local, y up): glass 400 x 600 around the centre; the inside
# 340 x 540 from y -270 to 270 is where the liquid bars and the masks sit.
def cup_pattern(kind, color, x0, y0, w, h):
    """Decoration printed on the glass front inside the box (x0, y0, w, h) of the SVG."""
    out = ""
    if kind == "dots":
        for row in range(4):
            for col in range(4):
                cx = x0 + 40 + col * (w - 80) / 3 + (20 if row % 2 else 0)
                cy = y0 + 60 + row * (h - 120) / 3
                if cx < x0 + w - 20:
                    out += el("circle", cx=f"{cx:.0f}", cy=f"{cy:.0f}", r=13, fill=color, fill_opacity="0.7")
    elif kind == "stripes":
        for i in range(5):
            x = x0 + 30 + i * (w - 60) / 4
            out += el("rect", x=f"{x - 9:.0f}", y=f"{y0}", width=18, height=f"{h}", fill=color, fill_opacity="0.45")
    elif kind == "hearts":
        for (dx, dy, s) in ((0.25, 0.3, 22), (0.72, 0.45, 26), (0.38, 0.7, 20), (0.75, 0.85, 16)):
            out += el("path", d=f"{heart_path(x0 + w * dx, y0 + h * dy, s)}", fill=color, fill_opacity="0.75")
    elif kind == "stars":
        for (dx, dy, s) in ((0.28, 0.25, 26), (0.7, 0.42, 32), (0.35, 0.68, 22), (0.72, 0.85, 18)):
            out += el("polygon", points=f"{star_points(x0 + w * dx, y0 + h * dy, s)}", fill=color, fill_opacity="0.85")
    elif kind == "paws":
        for (dx, dy) in ((0.3, 0.3), (0.68, 0.55), (0.35, 0.8)):
            cx, cy = x0 + w * dx, y0 + h * dy
            out += el("ellipse", cx=f"{cx:.0f}", cy=f"{cy + 8:.0f}", rx=17, ry=14, fill=color, fill_opacity="0.7")
            for ox, oy in ((-19, -12), (-7, -24), (7, -24), (19, -12)):
                out += el("circle", cx=f"{cx + ox:.0f}", cy=f"{cy + oy:.0f}", r="6.5", fill=color, fill_opacity="0.7")
    elif kind == "waves":
        for i in range(3):
            y = y0 + h * (0.3 + 0.25 * i)
            d = f"M{x0},{y:.0f} " + " ".join(f"q{w / 8:.0f},-22 {w / 4:.0f},0" for _ in range(4))
            out += el("path", d=d, fill="none", stroke=color, stroke_width=10, stroke_opacity="0.6", stroke_linecap="round")
    elif kind == "catface":
        cx, cy = x0 + w / 2, y0 + h * 0.55
        out += el("path", d=f"M{cx - 70},{cy - 30} l10,-55 l40,35 h40 l40,-35 l10,55 a75,62 0 1 1 -140,0 Z", fill=color, fill_opacity="0.55")
        out += el("circle", cx=f"{cx - 28}", cy=f"{cy}", r=8, fill=COCOA, fill_opacity="0.7")
        out += el("circle", cx=f"{cx + 28}", cy=f"{cy}", r=8, fill=COCOA, fill_opacity="0.7")
        out += el("path", d=f"M{cx - 14},{cy + 22} q14,12 28,0", fill="none", stroke=COCOA, stroke_opacity="0.7", stroke_width=6, stroke_linecap="round")
    elif kind == "clouds":
        for (dx, dy) in ((0.3, 0.3), (0.68, 0.6), (0.32, 0.85)):
            cx, cy = x0 + w * dx, y0 + h * dy
            out += el("path", d=f"M{cx - 40},{cy + 14} a20,20 0 0 1 8,-34 a26,26 0 0 1 48,-6 a20,20 0 0 1 24,40 Z", fill=color, fill_opacity="0.85")
    elif kind == "leaves":
        for (dx, dy, a) in ((0.3, 0.3, -30), (0.7, 0.5, 30), (0.35, 0.78, -20)):
            cx, cy = x0 + w * dx, y0 + h * dy
            out += el("path", d=f"M{cx - 30},{cy} q30,-34 60,0 q-30,34 -60,0 Z", fill=color, fill_opacity="0.7", transform=f"rotate({a} {cx:.0f} {cy:.0f})")
    elif kind == "cherries":
        for (dx, dy) in ((0.32, 0.35), (0.68, 0.7)):
            cx, cy = x0 + w * dx, y0 + h * dy
            out += el("path", d=f"M{cx - 16},{cy} q6,-36 26,-50 M{cx + 18},{cy} q-4,-30 -8,-50", fill="none", stroke="#4FA24A", stroke_width=6, stroke_linecap="round")
            out += el("circle", cx=f"{cx - 16}", cy=f"{cy + 6}", r=16, fill=color)
            out += el("circle", cx=f"{cx + 18}", cy=f"{cy + 6}", r=16, fill=color)
    elif kind == "crowns":
        for (dx, dy) in ((0.32, 0.32), (0.68, 0.62)):
            cx, cy = x0 + w * dx, y0 + h * dy
            out += el("path", d=f"M{cx - 32},{cy + 18} l-6,-36 l22,16 l16,-26 l16,26 l22,-16 l-6,36 Z", fill=color, fill_opacity="0.85")
    elif kind == "moons":
        for (dx, dy, s) in ((0.3, 0.28, 40), (0.7, 0.55, 46), (0.34, 0.84, 32)):
            cx, cy = x0 + w * dx, y0 + h * dy
            out += el("path", d=f"M{cx + s * 0.3},{cy - s} a{s},{s} 0 1 0 0,{2 * s} a{s * 1.3:.1f},{s * 1.3:.1f} 0 0 1 0,{-2 * s} Z", fill=color, fill_opacity="0.9")
    elif kind == "checks":
        size = 34
        for row in range(int(h / size)):
            for col in range(int(w / size)):
                if (row + col) % 2 == 0:
                    out += el("rect", x=f"{x0 + col * size:.0f}", y=f"{y0 + row * size:.0f}", width=f"{size}", height=f"{size}", fill=color, fill_opacity="0.35")
    elif kind == "rainbow":
        cx, cy = x0 + w / 2, y0 + h * 0.62
        for i, c in enumerate(("#FF6F7D", "#FFB26B", "#FFC83D", "#7CCB6B", "#6EC6F0")):
            r = 110 - i * 16
            out += el("path", d=f"M{cx - r},{cy} a{r},{r} 0 0 1 {2 * r},0", fill="none", stroke=c, stroke_width=15, stroke_opacity="0.8")
        out += el("polygon", points=f"{star_points(cx, y0 + h * 0.25, 30)}", fill="#FFC83D")
    elif kind == "flowers":
        for (dx, dy, s) in ((0.3, 0.3, 1.0), (0.7, 0.55, 1.2), (0.35, 0.82, 0.8)):
            cx, cy = x0 + w * dx, y0 + h * dy
            for k in range(5):
                a = math.radians(k * 72 - 90)
                out += el("circle", cx=f"{cx + 16 * s * math.cos(a):.0f}", cy=f"{cy + 16 * s * math.sin(a):.0f}", r=f"{12 * s:.0f}", fill=color, fill_opacity="0.75")
            out += el("circle", cx=f"{cx:.0f}", cy=f"{cy:.0f}", r=f"{9 * s:.0f}", fill="#FFC83D")
    return out


def cup_front(cid):
    band, pattern, pcolor = CUPS[cid]
    body = ""
    # Glass front: faint tint, the printed band at the rim, the decoration, one shine.
    body += el("path", d="M23,40 H377 V550 a40,40 0 0 1 -40,40 H63 a40,40 0 0 1 -40,-40 Z", fill="#FFFFFF", fill_opacity="0.16")
    body += cup_pattern(pattern, pcolor, 30, 90, 340, 440)
    body += el("rect", x=20, y=14, width=360, height=58, rx=16, fill=band, **stroked())
    body += el("rect", x=34, y=24, width=120, height=14, rx=7, fill="#FFFFFF", fill_opacity="0.4")
    if pattern == "catears":
        body += el("path", d="M40,20 L62,4 L104,20 Z M296,20 L338,4 L360,20 Z", fill=band, **stroked())
        body += el("circle", cx=120, cy=300, r=14, fill=COCOA, fill_opacity="0.65")
        body += el("circle", cx=280, cy=300, r=14, fill=COCOA, fill_opacity="0.65")
        body += el("path", d="M178,340 q22,18 44,0", fill="none", stroke=COCOA, stroke_opacity="0.65", stroke_width=8, stroke_linecap="round")
    body += el("rect", x=44, y=100, width=26, height=380, rx=13, fill="#FFFFFF", fill_opacity="0.4")
    body += el("path", d="M23,72 V550 a40,40 0 0 0 40,40 H337 a40,40 0 0 0 40,-40 V72", fill="none", **stroked())
    return svg(400, 600, f"Cup {cid}, front glass: rim band, print and shine over the drink.", body)


def cup_back(cid):
    body = el("path", d="M23,40 H377 V550 a40,40 0 0 1 -40,40 H63 a40,40 0 0 1 -40,-40 Z", fill="#FFF8EE", fill_opacity="0.55")
    body += el("rect", x=23, y=40, width=354, height=40, fill="#5B3A2E", fill_opacity="0.08")
    return svg(400, 600, f"Cup {cid}, back glass behind the drink.", body)


def cup_icon(cid):
    band, pattern, pcolor = CUPS[cid]
    body = shadow_ellipse(80, 146, 44, 8)
    body += el("path", d="M42,40 H118 V128 a12,12 0 0 1 -12,12 H54 a12,12 0 0 1 -12,-12 Z", fill="#D9A878")
    for x, y in ((58, 126), (72, 130), (86, 127), (100, 129), (65, 117), (93, 118)):
        body += el("circle", cx=f"{x}", cy=f"{y}", r=6, fill="#5B3A2E")
    body += el("path", d="M42,40 H118 V128 a12,12 0 0 1 -12,12 H54 a12,12 0 0 1 -12,-12 Z", fill="#FFFFFF", fill_opacity="0.12")
    if pattern not in ("plain", "rainbow", "catears", "catface", "checks"):
        body += el("circle", cx=80, cy=92, r=16, fill=pcolor, fill_opacity="0.8")
    if pattern == "rainbow":
        body += el("polygon", points=f"{star_points(80, 92, 16)}", fill="#FFC83D")
    body += el("rect", x=38, y=26, width=84, height=22, rx=8, fill=band, **stroked())
    if pattern in ("catears", "catface"):
        body += el("path", d="M46,28 L56,10 L70,28 Z M90,28 L104,10 L114,28 Z", fill=band, **stroked())
    body += el("path", d="M42,48 V128 a12,12 0 0 0 12,12 H106 a12,12 0 0 0 12,-12 V48", fill="none", **stroked())
    body += el("rect", x=50, y=56, width=9, height=60, rx="4.5", fill="#FFFFFF", fill_opacity="0.4")
    return svg(160, 160, f"Cup {cid} in the choice list, filled with milk tea.", body)


def liquid_bar():
    body = el("path", d="M0,0 H340 V500 a40,40 0 0 1 -40,40 H40 a40,40 0 0 1 -40,-40 Z", fill="#FFFFFF")
    return svg(340, 540, "Liquid bar of the cup: white, tinted by the tea's colour, rounded like the glass.", body)


# --- pearls ----------------------------------------------------------------------------------
def pearl_shape(kind, c1, c2, cx, cy, r):
    if kind in ("ball", "pop"):
        s = el("circle", cx=f"{cx}", cy=f"{cy}", r=f"{r}", fill=c1, **stroked(4))
        if kind == "pop":
            s += el("circle", cx=f"{cx}", cy=f"{cy}", r=f"{r * 0.55:.1f}", fill=c2, fill_opacity="0.8")
        s += el("ellipse", cx=f"{cx - r * 0.35:.1f}", cy=f"{cy - r * 0.38:.1f}", rx=f"{r * 0.32:.1f}", ry=f"{r * 0.22:.1f}", fill="#FFFFFF", fill_opacity="0.45")
        return s
    if kind == "cube":
        s = el("rect", x=f"{cx - r}", y=f"{cy - r}", width=f"{2 * r}", height=f"{2 * r}", rx=f"{r * 0.35:.1f}", fill=c1, fill_opacity="0.92", **stroked(4))
        s += el("rect", x=f"{cx - r * 0.6:.1f}", y=f"{cy - r * 0.65:.1f}", width=f"{r * 0.55:.1f}", height=f"{r * 0.3:.1f}", rx=f"{r * 0.15:.1f}", fill="#FFFFFF", fill_opacity="0.45")
        return s
    if kind == "rainbow":
        s = el("rect", x=f"{cx - r * 1.2:.1f}", y=f"{cy - r * 0.55:.1f}", width=f"{r * 2.4:.1f}", height=f"{r * 1.1:.1f}", rx=f"{r * 0.5:.1f}", fill="#FFC83D", **stroked(4))
        s += el("rect", x=f"{cx - r * 1.2 + 3:.1f}", y=f"{cy - r * 0.55 + 3:.1f}", width=f"{r * 0.7:.1f}", height=f"{r * 1.1 - 6:.1f}", rx=f"{r * 0.3:.1f}", fill=c1)
        s += el("rect", x=f"{cx + r * 0.5 - 3:.1f}", y=f"{cy - r * 0.55 + 3:.1f}", width=f"{r * 0.7:.1f}", height=f"{r * 1.1 - 6:.1f}", rx=f"{r * 0.3:.1f}", fill=c2)
        return s
    if kind == "bean":
        s = el("ellipse", cx=f"{cx}", cy=f"{cy}", rx=f"{r * 1.15:.1f}", ry=f"{r * 0.85:.1f}", fill=c1, **stroked(4))
        s += el("path", d=f"M{cx - r * 0.5:.1f},{cy - r * 0.2:.1f} q{r * 0.5:.1f},{-r * 0.3:.1f} {r:.1f},0", fill="none", stroke=c2, stroke_width=4, stroke_linecap="round")
        return s
    if kind == "pudding":
        s = el("path", d=f"M{cx - r},{cy + r * 0.8:.1f} L{cx - r * 0.7:.1f},{cy - r * 0.7:.1f} H{cx + r * 0.7:.1f} L{cx + r},{cy + r * 0.8:.1f} Z", fill=c1, **stroked(4))
        s += el("path", d=f"M{cx - r * 0.7:.1f},{cy - r * 0.7:.1f} H{cx + r * 0.7:.1f} l{r * 0.08:.1f},{r * 0.45:.1f} H{cx - r * 0.78:.1f} Z", fill="#B5651D")
        return s
    if kind == "heart":
        s = el("path", d=f"{heart_path(cx, cy, r * 0.9)}", fill=c1, **stroked(4))
        s += el("ellipse", cx=f"{cx - r * 0.4:.1f}", cy=f"{cy - r * 0.35:.1f}", rx=f"{r * 0.22:.1f}", ry=f"{r * 0.15:.1f}", fill="#FFFFFF", fill_opacity="0.5")
        return s
    raise ValueError(kind)


def pearl_game(pid):
    kind, c1, c2 = PEARLS[pid]
    return svg(48, 48, f"Pearl {pid}: one piece, as it floats in the cup.", pearl_shape(kind, c1, c2, 24, 24, 19))


def pearl_icon(pid):
    kind, c1, c2 = PEARLS[pid]
    body = el("path", d="M24,84 H136 a56,50 0 0 1 -112,0 Z", fill="#FFF8EE", **stroked())
    for (x, y) in ((52, 80), (80, 76), (108, 80), (66, 58), (94, 58), (80, 40)):
        body += pearl_shape(kind, c1, c2, x, y, 17)
    body += el("path", d="M24,84 H136 a56,50 0 0 1 -112,0 Z", fill="#FFF8EE", **stroked())
    body += el("path", d="M44,102 q10,18 30,22", fill="none", stroke="#FFFFFF", stroke_opacity="0.7", stroke_width=8, stroke_linecap="round")
    return svg(160, 160, f"Pearl {pid} in the choice list: a bowlful.", body)


# --- fruit -------------------------------------------------------------------------------------
def fruit_shape(kind, cx, cy, s):
    """One fruit piece around (cx, cy), s = its half size."""
    k = stroked(5)
    if kind == "strawberry":
        out = el("path", d=f"M{cx},{cy + s} C{cx - s * 1.1},{cy + s * 0.2} {cx - s},{cy - s * 0.7} {cx},{cy - s * 0.6} C{cx + s},{cy - s * 0.7} {cx + s * 1.1},{cy + s * 0.2} {cx},{cy + s} Z", fill="#F0574A", **k)
        for dx, dy in ((-0.35, -0.1), (0.3, -0.15), (0, 0.25), (-0.25, 0.45), (0.3, 0.4)):
            out += el("ellipse", cx=f"{cx + dx * s:.1f}", cy=f"{cy + dy * s:.1f}", rx=f"{s * 0.05:.1f}", ry=f"{s * 0.08:.1f}", fill="#FFE9A0")
        out += el("path", d=f"M{cx - s * 0.55:.1f},{cy - s * 0.62:.1f} l{s * 0.3:.1f},{-s * 0.3:.1f} l{s * 0.25:.1f},{s * 0.15:.1f} l{s * 0.25:.1f},{-s * 0.15:.1f} l{s * 0.3:.1f},{s * 0.3:.1f} Z", fill="#7CCB6B", **k)
        return out
    if kind in ("lemon", "orange"):
        peel, flesh = ("#FFD84D", "#FFF1A8") if kind == "lemon" else ("#FF9A3C", "#FFC98A")
        out = el("circle", cx=f"{cx}", cy=f"{cy}", r=f"{s}", fill=peel, **k)
        out += el("circle", cx=f"{cx}", cy=f"{cy}", r=f"{s * 0.78:.1f}", fill=flesh)
        for i in range(8):
            a = math.radians(i * 45)
            out += el("line", x1=f"{cx}", y1=f"{cy}", x2=f"{cx + s * 0.74 * math.cos(a):.1f}", y2=f"{cy + s * 0.74 * math.sin(a):.1f}", stroke=peel, stroke_width=4)
        out += el("circle", cx=f"{cx}", cy=f"{cy}", r=f"{s * 0.1:.1f}", fill="#FFFFFF")
        return out
    if kind == "blueberry":
        out = ""
        for dx, dy in ((-0.45, 0.25), (0.45, 0.25), (0, -0.35)):
            x, y = cx + dx * s, cy + dy * s
            out += el("circle", cx=f"{x:.1f}", cy=f"{y:.1f}", r=f"{s * 0.5:.1f}", fill="#5A6FD0", **k)
            out += el("polygon", points=f"{star_points(x, y - s * 0.28, s * 0.12, 0.5)}", fill="#3A4A9A")
        return out
    if kind == "kiwi":
        out = el("circle", cx=f"{cx}", cy=f"{cy}", r=f"{s}", fill="#8A6A3A", **k)
        out += el("circle", cx=f"{cx}", cy=f"{cy}", r=f"{s * 0.82:.1f}", fill="#9BD46A")
        out += el("circle", cx=f"{cx}", cy=f"{cy}", r=f"{s * 0.3:.1f}", fill="#F2F7D0")
        for i in range(10):
            a = math.radians(i * 36)
            out += el("ellipse", cx=f"{cx + s * 0.5 * math.cos(a):.1f}", cy=f"{cy + s * 0.5 * math.sin(a):.1f}", rx=f"{s * 0.05:.1f}", ry=f"{s * 0.09:.1f}", fill="#2B2A20", transform=f"rotate({i * 36 + 90} {cx + s * 0.5 * math.cos(a):.1f} {cy + s * 0.5 * math.sin(a):.1f})")
        return out
    if kind == "peach":
        out = el("path", d=f"M{cx},{cy - s * 0.62:.1f} C{cx - s * 1.15:.1f},{cy - s * 0.95:.1f} {cx - s * 1.1:.1f},{cy + s:.1f} {cx},{cy + s * 0.92:.1f} C{cx + s * 1.1:.1f},{cy + s:.1f} {cx + s * 1.15:.1f},{cy - s * 0.95:.1f} {cx},{cy - s * 0.62:.1f} Z", fill="#FFB997", **k)
        out += el("path", d=f"M{cx},{cy - s * 0.6:.1f} q{-s * 0.25:.1f},{s * 0.7:.1f} 0,{s * 1.45:.1f}", fill="none", stroke="#FF8A6B", stroke_width=5, stroke_linecap="round")
        out += el("path", d=f"M{cx},{cy - s * 0.62:.1f} q{s * 0.25:.1f},{-s * 0.4:.1f} {s * 0.6:.1f},{-s * 0.3:.1f} q{-s * 0.25:.1f},{s * 0.3:.1f} {-s * 0.6:.1f},{s * 0.3:.1f} Z", fill="#7CCB6B", **k)
        out += el("ellipse", cx=f"{cx - s * 0.45:.1f}", cy=f"{cy - s * 0.15:.1f}", rx=f"{s * 0.16:.1f}", ry=f"{s * 0.1:.1f}", fill="#FFFFFF", fill_opacity="0.45")
        return out
    if kind == "mango":
        out = el("path", d=f"M{cx - s * 0.9:.1f},{cy - s * 0.2:.1f} Q{cx},{cy - s * 1.2:.1f} {cx + s * 0.9:.1f},{cy - s * 0.2:.1f} L{cx + s * 0.8:.1f},{cy + s * 0.55:.1f} Q{cx},{cy + s * 0.9:.1f} {cx - s * 0.8:.1f},{cy + s * 0.55:.1f} Z", fill="#9BD46A", **k)
        for i in range(3):
            for j in range(3):
                x = cx - s * 0.62 + i * s * 0.42
                y = cy - s * 0.55 + j * s * 0.36 + (abs(i - 1) * s * 0.12)
                out += el("rect", x=f"{x:.1f}", y=f"{y:.1f}", width=f"{s * 0.38:.1f}", height=f"{s * 0.34:.1f}", rx=f"{s * 0.1:.1f}", fill="#FFB02E", stroke="#5B3A2E", stroke_width=3)
        return out
    if kind == "grape":
        out = el("path", d=f"M{cx},{cy - s} q{s * 0.2:.1f},{-s * 0.3:.1f} {s * 0.4:.1f},{-s * 0.2:.1f}", fill="none", stroke="#4FA24A", stroke_width=6, stroke_linecap="round")
        for dx, dy in ((-0.45, -0.55), (0.45, -0.55), (0, -0.15), (-0.45, 0.25), (0.45, 0.25), (0, 0.65)):
            out += el("circle", cx=f"{cx + dx * s:.1f}", cy=f"{cy + dy * s:.1f}", r=f"{s * 0.36:.1f}", fill="#9C5BC8", **k)
        return out
    if kind == "watermelon":
        out = el("path", d=f"M{cx - s},{cy - s * 0.5} H{cx + s} L{cx},{cy + s} Z", fill="#7CCB6B", **k)
        out += el("path", d=f"M{cx - s * 0.8:.1f},{cy - s * 0.5:.1f} H{cx + s * 0.8:.1f} L{cx},{cy + s * 0.75:.1f} Z", fill="#FF6F7D")
        for dx, dy in ((-0.3, -0.2), (0.3, -0.2), (0, 0.15)):
            out += el("ellipse", cx=f"{cx + dx * s:.1f}", cy=f"{cy + dy * s:.1f}", rx=f"{s * 0.05:.1f}", ry=f"{s * 0.1:.1f}", fill=COCOA)
        return out
    if kind == "pineapple":
        out = el("circle", cx=f"{cx}", cy=f"{cy}", r=f"{s}", fill="#E8B23A", **k)
        out += el("circle", cx=f"{cx}", cy=f"{cy}", r=f"{s * 0.82:.1f}", fill="#FFE07A")
        for i in range(12):
            a = math.radians(i * 30)
            out += el("line", x1=f"{cx + s * 0.32 * math.cos(a):.1f}", y1=f"{cy + s * 0.32 * math.sin(a):.1f}", x2=f"{cx + s * 0.72 * math.cos(a):.1f}", y2=f"{cy + s * 0.72 * math.sin(a):.1f}", stroke="#F6C94A", stroke_width=4)
        out += el("circle", cx=f"{cx}", cy=f"{cy}", r=f"{s * 0.26:.1f}", fill="none", **k)
        return out
    if kind == "cherry":
        out = el("path", d=f"M{cx - s * 0.35:.1f},{cy + s * 0.2:.1f} Q{cx - s * 0.2:.1f},{cy - s * 0.6:.1f} {cx + s * 0.3:.1f},{cy - s:.1f} M{cx + s * 0.4:.1f},{cy + s * 0.2:.1f} Q{cx + s * 0.4:.1f},{cy - s * 0.5:.1f} {cx + s * 0.3:.1f},{cy - s:.1f}", fill="none", stroke="#4FA24A", stroke_width=6, stroke_linecap="round")
        out += el("circle", cx=f"{cx - s * 0.4:.1f}", cy=f"{cy + s * 0.45:.1f}", r=f"{s * 0.42:.1f}", fill="#D9485A", **k)
        out += el("circle", cx=f"{cx + s * 0.42:.1f}", cy=f"{cy + s * 0.45:.1f}", r=f"{s * 0.42:.1f}", fill="#E8424F", **k)
        return out
    if kind == "lychee":
        out = el("path", d=f"M{cx - s * 0.95:.1f},{cy + s * 0.05:.1f} a{s * 0.95:.1f},{s * 0.9:.1f} 0 0 0 {s * 1.9:.1f},0 Z", fill="#E8424F", **k)
        for i in range(5):
            out += el("circle", cx=f"{cx - s * 0.6 + i * s * 0.3:.1f}", cy=f"{cy + s * (0.35 + 0.15 * (i % 2)):.1f}", r=f"{s * 0.07:.1f}", fill="#B52A38")
        out += el("circle", cx=f"{cx}", cy=f"{cy - s * 0.1:.1f}", r=f"{s * 0.62:.1f}", fill="#F6F1E7", **k)
        out += el("ellipse", cx=f"{cx - s * 0.22:.1f}", cy=f"{cy - s * 0.35:.1f}", rx=f"{s * 0.18:.1f}", ry=f"{s * 0.12:.1f}", fill="#FFFFFF")
        return out
    if kind == "passion":
        out = el("circle", cx=f"{cx}", cy=f"{cy}", r=f"{s}", fill="#7B4B94", **k)
        out += el("circle", cx=f"{cx}", cy=f"{cy}", r=f"{s * 0.78:.1f}", fill="#FFC83D")
        for dx, dy in ((-0.3, -0.2), (0.25, -0.3), (0, 0.1), (-0.2, 0.35), (0.35, 0.25)):
            out += el("circle", cx=f"{cx + dx * s:.1f}", cy=f"{cy + dy * s:.1f}", r=f"{s * 0.09:.1f}", fill=COCOA)
        return out
    if kind == "dragonfruit":
        out = el("circle", cx=f"{cx}", cy=f"{cy}", r=f"{s}", fill="#F0509A", **k)
        out += el("circle", cx=f"{cx}", cy=f"{cy}", r=f"{s * 0.8:.1f}", fill="#FFFFFF")
        for i in range(12):
            a = math.radians(i * 30)
            out += el("circle", cx=f"{cx + s * 0.5 * math.cos(a):.1f}", cy=f"{cy + s * 0.5 * math.sin(a):.1f}", r=f"{s * 0.05:.1f}", fill=COCOA)
        return out
    raise ValueError(kind)


def fruit_game(fid):
    return svg(120, 120, f"Fruit {fid} ({FRUITS[fid]}): the piece on top of the drink.", fruit_shape(FRUITS[fid], 60, 62, 48))


def fruit_icon(fid):
    body = shadow_ellipse(80, 140, 52, 9)
    body += fruit_shape(FRUITS[fid], 80, 80, 58)
    return svg(160, 160, f"Fruit {fid} ({FRUITS[fid]}) in the choice list.", body)


# --- teas -------------------------------------------------------------------------------------
def tea_colors():
    """The single teas' colours (four-digit ids; the longer ones are mixes of two)."""
    return {int(r["id"]): "#" + r["drinkcolor"] for r in read_sheet("DrinkColor") if len(r["id"]) == 4}


def tea_icon(tid, color):
    body = shadow_ellipse(80, 146, 44, 8)
    body += el("path", d="M52,52 H108 V128 a14,14 0 0 1 -14,14 H66 a14,14 0 0 1 -14,-14 Z", fill=color)
    body += el("path", d="M108,66 h10 a16,16 0 0 1 0,40 h-10", fill="none", **stroked())
    body += el("path", d="M46,40 H114 L108,56 H52 Z", fill="#FFF8EE", **stroked())
    body += el("path", d="M46,40 L36,30", **stroked())
    body += el("path", d="M52,56 V128 a14,14 0 0 0 14,14 H94 a14,14 0 0 0 14,-14 V56", fill="none", **stroked())
    body += el("rect", x=60, y=70, width=9, height=48, rx="4.5", fill="#FFFFFF", fill_opacity="0.4")
    body += el("path", d="M78,104 q-2,-22 18,-28 q2,22 -18,28 Z", fill="#7CCB6B", **stroked(4))
    return svg(160, 160, f"Tea {tid} in the choice list: a jug of it.", body)


# --- lids ---------------------------------------------------------------------------------
# Lid pictures are 420 x 170; the rim sits on the cup's top edge, the dome rises above it.
def lid_parts(kind, color):
    """(back, front) SVG bodies of a lid."""
    k = stroked()
    back = el("path", d=f"M40,140 Q210,{40 if kind != 'flat' else 120} 380,140 Z", fill=shade(color, -0.18), fill_opacity="0.9")
    front = ""
    if kind == "flat":
        front += el("rect", x=14, y=118, width=392, height=40, rx=18, fill=color, **k)
        front += el("rect", x=34, y=126, width=120, height=10, rx=5, fill="#FFFFFF", fill_opacity="0.5")
        return back, front
    dome = 'M30,140 C30,20 390,20 390,140 Z'
    opacity = {"fill_opacity": "0.55"} if color == "#FFFFFF" and kind == "dome" else {}
    if kind == "cream":
        front += el("path", d="M40,140 C30,90 80,60 120,70 C130,30 190,20 210,50 C230,20 290,30 300,70 C340,60 390,90 380,140 Z", fill=color, **k)
        front += el("path", d="M150,40 q30,-40 60,-10", fill="none", **k)
        front += el("circle", cx=210, cy=48, r=16, fill="#E8424F", stroke="#5B3A2E", stroke_width=5)
    else:
        front += el("path", d=dome, fill=color, **opacity, **k)
    if kind == "cat":
        front = el("path", d="M80,70 L90,10 L150,46 Z M340,70 L330,10 L270,46 Z", fill=color, **k) + front
        front += el("circle", cx=170, cy=96, r=9, fill=COCOA) + el("circle", cx=250, cy=96, r=9, fill=COCOA)
        front += el("path", d="M196,112 q14,12 28,0", fill="none", **stroked(5))
    if kind == "bear":
        front = el("circle", cx=96, cy=50, r=32, fill=color, **k) + el("circle", cx=324, cy=50, r=32, fill=color, **k) + front
        front += el("ellipse", cx=210, cy=104, rx=36, ry=24, fill="#F6E3C8")
        front += el("ellipse", cx=210, cy=96, rx=12, ry=8, fill=COCOA)
    if kind == "bunny":
        front = el("ellipse", cx=150, cy=20, rx=22, ry=56, fill=color, **k) + el("ellipse", cx=270, cy=20, rx=22, ry=56, fill=color, **k) + front
        front += el("ellipse", cx=150, cy=22, rx=9, ry=36, fill="#FF9EB5") + el("ellipse", cx=270, cy=22, rx=9, ry=36, fill="#FF9EB5")
    if kind == "strawberry":
        front += el("path", d="M160,34 l20,-26 l30,18 l30,-18 l20,26 Z", fill="#7CCB6B", **k)
        for x, y in ((130, 90), (210, 70), (290, 90), (170, 116), (250, 116)):
            front += el("ellipse", cx=f"{x}", cy=f"{y}", rx=5, ry=8, fill="#FFE9A0")
    if kind == "heart":
        front += el("path", d=f"{heart_path(210, 80, 34)}", fill="#FFFFFF", fill_opacity="0.85")
    if kind == "crown":
        front += el("path", d="M150,58 l-8,-50 l34,26 l34,-38 l34,38 l34,-26 l-8,50 Z", fill="#FFE07A", **k)
        front += el("circle", cx=210, cy=40, r=9, fill="#FF6F7D")
    if kind == "star":
        front += el("polygon", points=f"{star_points(210, 62, 40)}", fill="#FFC83D", **k)
    front += el("rect", x=14, y=126, width=392, height=34, rx=16, fill=shade(color, -0.1), **k)
    front += el("path", d="M80,110 Q110,56 170,40", fill="none", stroke="#FFFFFF", stroke_opacity="0.5", stroke_width=12, stroke_linecap="round")
    return back, front


def lid_game(lid):
    kind, color = LIDS[lid]
    back, front = lid_parts(kind, color)
    return (svg(420, 170, f"Lid {lid} ({kind}), the part behind the straw.", back),
            svg(420, 170, f"Lid {lid} ({kind}), the front: dome and rim.", front))


def lid_icon(lid):
    kind, color = LIDS[lid]
    back, front = lid_parts(kind, color)
    body = shadow_ellipse(80, 132, 60, 9)
    body += group(back + front, transform="translate(4 50) scale(0.362)")
    return svg(160, 160, f"Lid {lid} ({kind}) in the choice list.", body)


# --- labels ---------------------------------------------------------------------------------
def label_shape(kind, cx, cy, s):
    k = stroked(5)
    out = el("circle", cx=f"{cx}", cy=f"{cy}", r=f"{s}", fill="#FFFFFF", **k)
    if kind == "heart":
        out += el("path", d=f"{heart_path(cx, cy + s * 0.05, s * 0.55)}", fill="#FF6F7D", **k)
    elif kind == "star":
        out += el("polygon", points=f"{star_points(cx, cy + s * 0.05, s * 0.68)}", fill="#FFC83D", **k)
    elif kind == "smile":
        out += el("circle", cx=f"{cx}", cy=f"{cy}", r=f"{s * 0.66:.1f}", fill="#FFD04D", **k)
        out += "".join(el("circle", cx=f"{cx + side * s * 0.24:.1f}", cy=f"{cy - s * 0.12:.1f}", r=f"{s * 0.08:.1f}", fill=COCOA) for side in (-1, 1))
        out += el("path", d=f"M{cx - s * 0.3:.1f},{cy + s * 0.15:.1f} q{s * 0.3:.1f},{s * 0.3:.1f} {s * 0.6:.1f},0", fill="none", **stroked(5))
    elif kind == "paw":
        out += el("ellipse", cx=f"{cx}", cy=f"{cy + s * 0.2:.1f}", rx=f"{s * 0.3:.1f}", ry=f"{s * 0.25:.1f}", fill="#FF9EB5")
        for ox, oy in ((-0.4, -0.15), (-0.15, -0.42), (0.15, -0.42), (0.4, -0.15)):
            out += el("circle", cx=f"{cx + ox * s:.1f}", cy=f"{cy + oy * s:.1f}", r=f"{s * 0.13:.1f}", fill="#FF9EB5")
    elif kind == "flower":
        for i in range(5):
            a = math.radians(i * 72 - 90)
            out += el("circle", cx=f"{cx + s * 0.34 * math.cos(a):.1f}", cy=f"{cy + s * 0.34 * math.sin(a):.1f}", r=f"{s * 0.26:.1f}", fill="#6EC6F0")
        out += el("circle", cx=f"{cx}", cy=f"{cy}", r=f"{s * 0.2:.1f}", fill="#FFC83D")
    elif kind == "cat":
        out += el("path", d=f"M{cx - s * 0.5:.1f},{cy - s * 0.1:.1f} l{s * 0.05:.1f},{-s * 0.45:.1f} l{s * 0.3:.1f},{s * 0.22:.1f} h{s * 0.3:.1f} l{s * 0.3:.1f},{-s * 0.22:.1f} l{s * 0.05:.1f},{s * 0.45:.1f} a{s * 0.5:.1f},{s * 0.45:.1f} 0 1 1 {-s:.1f},0 Z", fill="#FFB26B", **k)
        out += "".join(el("circle", cx=f"{cx + side * s * 0.2:.1f}", cy=f"{cy + s * 0.05:.1f}", r=f"{s * 0.07:.1f}", fill=COCOA) for side in (-1, 1))
    elif kind == "moon":
        out += el("path", d=f"M{cx + s * 0.1:.1f},{cy - s * 0.6:.1f} a{s * 0.6:.1f},{s * 0.6:.1f} 0 1 0 {s * 0.45:.1f},{s * 1.0:.1f} a{s * 0.5:.1f},{s * 0.5:.1f} 0 1 1 {-s * 0.45:.1f},{-s * 1.0:.1f} Z", fill="#FFC83D", **k)
    elif kind == "rainbow":
        for i, c in enumerate(("#FF6F7D", "#FFC83D", "#7CCB6B", "#6EC6F0")):
            r = s * (0.62 - i * 0.12)
            out += el("path", d=f"M{cx - r:.1f},{cy + s * 0.25:.1f} a{r:.1f},{r:.1f} 0 0 1 {2 * r:.1f},0", fill="none", stroke=c, stroke_width=f"{s * 0.11:.1f}")
    elif kind == "crown":
        out += el("path", d=f"M{cx - s * 0.5:.1f},{cy + s * 0.35:.1f} l{-s * 0.08:.1f},{-s * 0.6:.1f} l{s * 0.3:.1f},{s * 0.22:.1f} l{s * 0.28:.1f},{-s * 0.36:.1f} l{s * 0.28:.1f},{s * 0.36:.1f} l{s * 0.3:.1f},{-s * 0.22:.1f} l{-s * 0.08:.1f},{s * 0.6:.1f} Z", fill="#FFC83D", **k)
    elif kind == "bolt":
        out += el("path", d=f"M{cx + s * 0.1:.1f},{cy - s * 0.65:.1f} L{cx - s * 0.35:.1f},{cy + s * 0.08:.1f} H{cx - s * 0.02:.1f} L{cx - s * 0.15:.1f},{cy + s * 0.65:.1f} L{cx + s * 0.38:.1f},{cy - s * 0.12:.1f} H{cx + s * 0.04:.1f} Z", fill="#FFC83D", **k)
    elif kind == "blossom":
        for i in range(5):
            a = math.radians(i * 72 - 90)
            x, y = cx + s * 0.32 * math.cos(a), cy + s * 0.32 * math.sin(a)
            out += el("ellipse", cx=f"{x:.1f}", cy=f"{y:.1f}", rx=f"{s * 0.22:.1f}", ry=f"{s * 0.3:.1f}", fill="#FF9EB5", transform=f"rotate({i * 72} {x:.1f} {y:.1f})")
        out += el("circle", cx=f"{cx}", cy=f"{cy}", r=f"{s * 0.14:.1f}", fill="#FF6F7D")
    return out


def label_game(lid):
    return svg(170, 170, f"Label {lid} ({LABELS[lid]}): the sticker on the cup.", label_shape(LABELS[lid], 85, 85, 78))


def label_icon(lid):
    body = el("circle", cx=80, cy=86, r=64, fill="#5B3A2E", fill_opacity="0.2")
    body += label_shape(LABELS[lid], 80, 78, 64)
    return svg(160, 160, f"Label {lid} ({LABELS[lid]}) in the choice list.", body)


# --- straws ---------------------------------------------------------------------------------
def straw_body(color, kind, x, y, w, h):
    k = stroked(5)
    out = el("rect", x=f"{x}", y=f"{y}", width=f"{w}", height=f"{h}", rx=f"{w / 2:.0f}", fill=color, **k)
    if kind == "stripes":
        for i in range(int(h / 46)):
            yy = y + 20 + i * 46
            out += el("path", d=f"M{x + 3},{yy} L{x + w - 3},{yy - 18}", stroke="#FFFFFF", stroke_width=9, stroke_opacity="0.8")
    elif kind == "candy":
        for i in range(int(h / 40)):
            yy = y + 16 + i * 40
            out += el("path", d=f"M{x + 3},{yy} L{x + w - 3},{yy - 16}", stroke="#FFFFFF", stroke_width=12)
    elif kind == "dots":
        for i in range(int(h / 38)):
            out += el("circle", cx=f"{x + w / 2 + (6 if i % 2 else -6):.0f}", cy=f"{y + 22 + i * 38}", r=5, fill="#FFFFFF")
    elif kind == "rainbow":
        colors = ("#FF6F7D", "#FFB26B", "#FFC83D", "#7CCB6B", "#6EC6F0", "#B99CF0")
        band = (h - 8) / len(colors)
        for i, c in enumerate(colors):
            out += el("rect", x=f"{x + 3}", y=f"{y + 4 + i * band:.0f}", width=f"{w - 6}", height=f"{band:.0f}", fill=c)
        out += el("rect", x=f"{x}", y=f"{y}", width=f"{w}", height=f"{h}", rx=f"{w / 2:.0f}", fill="none", **k)
    out += el("rect", x=f"{x + w * 0.22:.0f}", y=f"{y + 14}", width=f"{w * 0.2:.0f}", height=f"{h - 28}", rx=f"{w * 0.1:.0f}", fill="#FFFFFF", fill_opacity="0.4")
    return out


def straw_topper(kind, cx, cy, s):
    if kind == "heart":
        return el("path", d=f"{heart_path(cx, cy, s)}", fill="#FF6F7D", **stroked(5))
    if kind == "star":
        return el("polygon", points=f"{star_points(cx, cy, s * 1.1)}", fill="#FFC83D", **stroked(5))
    return ""


def straw_game(sid):
    color, kind = STRAWS[sid]
    top = 60 if kind in ("heart", "star") else 4
    body = straw_body(color, kind, 10, top, 34, 636 - top)
    body += straw_topper(kind, 27, 36, 26)
    return svg(54, 640, f"Straw {sid}: it stands in the drink through the lid.", body)


def straw_icon(sid):
    color, kind = STRAWS[sid]
    body = shadow_ellipse(80, 146, 40, 7)
    body += group(straw_body(color, kind, 68, 26, 24, 120) + straw_topper(kind, 80, 22, 16), transform="rotate(30 80 80)")
    return svg(160, 160, f"Straw {sid} in the choice list.", body)


# --- layouts --------------------------------------------------------------------------------
CUP_ART = "Assets/Quobel/UI/Items/cup/"
GAME_ART = "Assets/Quobel/UI/Items/game/"
MASK_HEIGHT = 540
MASK_WIDTH = 340
SURFACE_EMPTY = -350
SURFACE_FULL = 100
LIQUID_SCALE = 1.8
LIQUID_Y = -36
# The inside of the glass: the masks hang from its top, the bars reach its rounded bottom.
INSIDE_TOP = 252
CLEAR = [1, 1, 1, 0]


def hex_color(text, alpha):
    c = text.lstrip("#")
    return [round(int(c[i:i + 2], 16) / 255, 3) for i in (0, 2, 4)] + [alpha]


def mask(name, bars):
    """A mask over the empty top of the cup (pivot at the top) with its two bars."""
    return node(name, position=(0, INSIDE_TOP), size=[MASK_WIDTH, MASK_HEIGHT], pivot=[0.5, 1],
                components=[image(color=[1, 1, 1, 1]), {"type": "Mask", "showMaskGraphic": False}],
                children=bars)


def bar(name, height, sprite, color):
    return node(name, size=[MASK_WIDTH, height], anchors=[[0.5, 1], [0.5, 1]], pivot=[0.5, 1], position=(0, 0),
                components=[image(sprite, color=color, kind="HoleImage")])


def pearl_layout(name, pid, pos=None):
    """One pearl: its picture on a small dynamic body."""
    return node(name, position=pos, size=[48, 48], components=[image(GAME_ART + f"{pid}.png"), {"type": "Rigidbody2D", "angularDrag": 1},
                                                   {"type": "CircleCollider2D", "radius": 22, "friction": 0.2, "bounciness": 0.1}])


def cup_layout(name, cid, filled=None):
    """The cup; `filled` = (tea colour, lid, straw, pearl) makes a finished bonus cup."""
    front_color = hex_color(filled[0], 0.7) if filled else CLEAR
    back_color = hex_color(filled[0], 1) if filled else CLEAR
    empty = MASK_HEIGHT * 0.2 if filled else MASK_HEIGHT
    liquid = CUP_ART + "liquid.png"
    masks_b = mask("waterMaskB", [bar("waterMaskB1Bar", MASK_HEIGHT, liquid, back_color),
                                  bar("waterMaskB2Bar", 378, None, CLEAR)])
    masks_a = mask("waterMaskA", [bar("waterMaskA1Bar", MASK_HEIGHT, liquid, front_color),
                                  bar("waterMaskA2Bar", 378, None, CLEAR)])
    for m in (masks_a, masks_b):
        m["rect"]["sizeDelta"] = [MASK_WIDTH, empty]
    pearls = []
    if filled:
        for i, (x, y) in enumerate(((-125, -262), (-80, -264), (-35, -262), (10, -264), (55, -262), (100, -264),
                                    (-100, -222), (-55, -222), (-10, -224), (35, -222))):
            pearls.append(pearl_layout(f"boba{i}", filled[3], (x, y)))
    lid_a = lid_b = straw_sprite = None
    if filled:
        lid_a, lid_b = GAME_ART + f"{filled[1]}-A.png", GAME_ART + f"{filled[1]}-B.png"
        straw_sprite = GAME_ART + f"{filled[2]}.png"
    cup = {
        "type": "Cup",
        "waterMaskA1Bar": {"ref": "waterMaskA/waterMaskA1Bar"}, "waterMaskA2Bar": {"ref": "waterMaskA/waterMaskA2Bar"},
        "waterMaskB1Bar": {"ref": "waterMaskB/waterMaskB1Bar"}, "waterMaskB2Bar": {"ref": "waterMaskB/waterMaskB2Bar"},
        "cupLidA": {"ref": "lidA"}, "cupLidB": {"ref": "lidB"}, "tags": {"ref": "tags"}, "straw": {"ref": "straw"},
        "waterMaskA": {"ref": "waterMaskA"}, "waterMaskB": {"ref": "waterMaskB"}, "cupBuoyancy": {"ref": "cupBuoyancy"},
        "bobaNode": {"ref": "addNode/bobaNode"},
        "cupAnim": {"ref": ""}, "addWaterNode": {"ref": "addWaterNode"}, "addNode": {"ref": "addNode"},
        "waterAnim": {"ref": "addWaterNode/water"}, "faucetAnim": {"ref": "addWaterNode/faucet"},
        "maskHeigh": MASK_HEIGHT, "maskWidth": MASK_WIDTH, "cupId": cid,
    }
    if filled:
        cup["pourCount"] = 2
    # The inside the pearls stay in: three walls (static colliders following the cup) and
    # the liquid. The liquid's object is scaled so that the surface heights of a pour
    # (-350 empty, -50 after one tea, 100 after two) meet the drawn tea.
    surface = SURFACE_EMPTY if not filled else SURFACE_FULL
    walls = [node(n, position=p, size=sz, components=[{"type": "BoxCollider2D", "size": sz, "friction": 0.2}])
             for n, p, sz in (("wallL", (-180, 0), [20, 620]), ("wallR", (180, 0), [20, 620]), ("wallBottom", (0, -298), [380, 20]))]
    liquid = node("cupBuoyancy", position=(0, LIQUID_Y), size=[MASK_WIDTH / LIQUID_SCALE, MASK_HEIGHT / LIQUID_SCALE],
                  components=[{"type": "BoxCollider2D", "size": [MASK_WIDTH / LIQUID_SCALE, MASK_HEIGHT / LIQUID_SCALE], "offset": [0, 18 / LIQUID_SCALE],
                          "isTrigger": True, "usedByEffector": True},
                         {"type": "BuoyancyEffector2D", "surfaceLevel": surface, "density": 6, "linearDrag": 4, "angularDrag": 2}])
    liquid["scale"] = [LIQUID_SCALE, LIQUID_SCALE, 1]
    children = walls + [liquid,
        node("yinyin", position=(0, -300), size=[420, 70], active=False, components=[image("Assets/Quobel/UI/Game/shadow.png")]),
        node("lidB", position=(0, 360), size=[420, 170], active=bool(filled), components=[image(lid_b)]),
        node("back", size=[400, 600], components=[image(CUP_ART + f"{cid}B.png")]),
        masks_b,
        node("straw", position=(56, 250), size=[54, 640], rotation=6, active=bool(filled), components=[image(straw_sprite)]),
        node("addNode", size=[400, 600], children=[node("bobaNode", size=[400, 600], children=pearls or None)]),
        node("addWaterNode", position=(0, 960), size=[300, 820], active=False, children=[
            node("water", position=(0, -50), size=[70, 20], active=False,
                 components=[{"type": "Skeleton", "skeletonData": {"asset": "Assets/Quobel/Skeletons/Water/Water.skel"}, "startingAnimation": "",
                         "raycastTarget": False}]),
            node("faucet", position=(0, 60), size=[300, 220],
                 components=[{"type": "Skeleton", "skeletonData": {"asset": "Assets/Quobel/Skeletons/Faucet/Faucet.skel"}, "startingAnimation": "",
                         "raycastTarget": False}]),
        ]),
        masks_a,
        node("front", size=[400, 600], components=[image(CUP_ART + f"{cid}A.png", raycast=True)]),
        node("tags", position=(0, -30), size=[170, 170], active=False, components=[image()]),
        node("lidA", position=(0, 360), size=[420, 170], active=bool(filled), components=[image(lid_a)]),
    ]
    if filled:
        children.append(node("adBtn", position=(0, 0), size=[200, 150],
                             components=[image("Assets/Quobel/UI/Game/ad_cup_badge.png", raycast=True), {"type": "Button"}]))
    # The part that meets the streamer's mouth: the straw's end at the top.
    mouth = {"type": "CircleCollider2D", "radius": 110, "offset": [0, 230], "isTrigger": True}
    return node(name, size=[400, 640],
                components=[{"type": "Animator", "controller": {"asset": "Assets/Quobel/Prefabs/Game/Cup.controller"}}, mouth, cup],
                children=children)


def cup_controller():
    """The cup's animator: the lid and straw states of every cup."""
    base = []
    for cid in sorted(CUPS):
        base.append({"name": f"CupLid{cid}", "length": 0.45, "loop": False, "curves": [
            {"path": part, "property": "anchoredPosition", "keys": [[0, 0, 520], [0.25, 0, 344], [0.35, 0, 372], [0.45, 0, 360]]}
            for part in ("lidA", "lidB")]})
        base.append({"name": f"CupStraw{cid}", "length": 0.4, "loop": False, "curves": [
            {"path": "straw", "property": "anchoredPosition", "keys": [[0, 56, 720], [0.3, 56, 236], [0.4, 56, 250]]}]})
    return {"name": "Cup", "layers": [{"name": "Base", "states": base}]}


def faucet_skeleton():
    """The tea tap: its barrel, and the handle that turns it on ("on") and off ("off")."""
    art = "Assets/Quobel/Skeletons/Faucet/"
    return {
        "bones": [{"name": "root"}, {"name": "handle", "parent": "root", "y": 72}],
        "slots": [{"name": "body", "bone": "root", "attachment": "body"}, {"name": "handle", "bone": "handle", "attachment": "handle"}],
        "skins": {"default": {"body": {"body": {"image": {"asset": art + "faucet.png"}, "width": 300, "height": 220}},
                              "handle": {"handle": {"image": {"asset": art + "faucet_handle.png"}, "width": 76, "height": 34,
                                                    "pivot": [0.5, 0]}}}},
        "animations": {
            "on": {"duration": 0.35, "bones": {"handle": {"rotate": [[0, 0], [0.25, -75, "smooth"], [0.35, -65]]}}},
            "off": {"duration": 0.3, "bones": {"handle": {"rotate": [[0, -65], [0.3, 0, "smooth"]]}}},
        },
    }


def water_skeleton():
    """The falling tea (tinted by the skeleton's colour): it starts ("star"), runs ("loop")
    and thins away ("stop"), hanging from the tap's spout."""
    art = "Assets/Quobel/Skeletons/Water/"
    return {
        "bones": [{"name": "root"}, {"name": "stream", "parent": "root"}],
        "slots": [{"name": "stream", "bone": "stream", "attachment": "stream"}],
        "skins": {"default": {"stream": {"stream": {"image": {"asset": art + "water_stream.png"}, "width": 70, "height": 620,
                                                    "pivot": [0.5, 1]}}}},
        "animations": {
            "star": {"duration": 0.3, "bones": {"stream": {"scale": [[0, 1, 0], [0.3, 1, 1, "smooth"]]}}},
            "loop": {"duration": 0.4, "bones": {"stream": {"scale": [[0, 1, 1], [0.2, 0.86, 1, "smooth"], [0.4, 1, 1]]}}},
            "stop": {"duration": 0.3, "bones": {"stream": {"scale": [[0, 0.86, 1], [0.3, 0.15, 1]]}}},
        },
    }


def workshop_panel():
    """The tea workshop's screen: the cup stands on the desk between the choice list and
    the drop zone above it; the PK frames show the match's side while it is made for one."""
    def game_image(name, **extra):
        return image(GAME.format(name), **extra)

    def animator(name):
        return {"type": "Animator", "controller": asset(PREFABS + name + ".controller")}

    next_button = node("nextStepBtn", (320, 150), None, [
        image("Assets/Quobel/UI/Common/btn_primary.png", raycast=True, sliced=True), {"type": "Button", "interactable": False},
        {"type": "CanvasGroup", "alpha": 1}, animator("NextButton")],
        [node("txt", (260, 90), (0, 8), text("", 50, [1, 1, 1, 1], fit=True, term="making_next"))])
    children = [
        desk((0, -480)),
        node("yinyin", (420, 70), (0, -305), [game_image("shadow")], active=False),
        node("capNode", (400, 640), (0, 0)),
        node("addPos", (520, 380), (0, 230), [game_image("dropzone")], active=False),
        *top_bar(),
        node("tipsBg", (860, 150), (0, 650), [game_image("tips_bubble", sliced=True)]),
        node("tips", (780, 110), (0, 655), text("", 46, TEXT_DARK, fit=True) + [animator("BigTips")]),
        node("cupTips", (300, 120), (300, 340), [game_image("cup_tips")],
             [node("txt", (250, 80), (0, 6), text("", 34, TEXT_DARK, fit=True, term="making_cup_tips", smallest=18))]),
        node("shakeTips", (900, 130), (0, -20), [game_image("shake_arrows"), animator("ShakeTips")], active=False),
        node("nextBtnNode", (320, 150), (345, -370), children=[next_button]),
        choose_view(),
        hand("clickHand", (-300, -700)),
        node("dragHand", (140, 160), (-300, -700), [game_image("hand")], active=False),
        node("startPos", (10, 10), (-300, -700)),
        node("endPos", (10, 10), (20, 210)),
        *(node(f"pk{n}", anchors="fill", components=[game_image(f"pk_frame{n}", sliced=True)], active=False) for n in range(1, 7)),
        node("clickMask", anchors="fill", components=[image(color=[0, 0, 0, 0], raycast=True)], active=False),
    ]
    return node("CreateQuobelPanelA", anchors="fill", components=[{"type": "CanvasGroup"}], children=[
        node("bg", anchors="fill", components=[image("Assets/Quobel/UI/Items/bg/14001.png", raycast=True)], children=children)])


BONUS_CUPS = [  # cup, tea, lid, straw, pearl
    (1001, 4001, 5001, 7001, 2001), (1002, 4004, 5003, 7002, 2005), (1004, 4010, 5008, 7009, 2014),
    (1005, 4006, 5011, 7010, 2006), (1007, 4009, 5002, 7003, 2007), (1008, 4011, 5004, 7004, 2003),
    (1009, 4003, 5007, 7006, 2004), (1010, 4005, 5010, 7003, 2009), (1013, 4008, 5009, 7008, 2011),
    (1017, 4007, 5006, 7007, 2012),
]


def main():
    for cid in CUPS:
        write(f"UI/Items/cup/{cid}A.svg", cup_front(cid))
        write(f"UI/Items/cup/{cid}B.svg", cup_back(cid))
        write(f"UI/Icon/{cid}.svg", cup_icon(cid))
        write_layout(f"Prefabs/Game/Cup{cid}.prefab", cup_layout(f"Cup{cid}", cid))
    write("UI/Items/cup/liquid.svg", liquid_bar())
    write_layout("Prefabs/Game/Cup.controller", cup_controller())
    write_skeleton("Assets/Quobel/Skeletons/Faucet/Faucet.skel", faucet_skeleton())
    write_skeleton("Assets/Quobel/Skeletons/Water/Water.skel", water_skeleton())
    for pid in PEARLS:
        write(f"UI/Items/game/{pid}.svg", pearl_game(pid))
        write(f"UI/Icon/{pid}.svg", pearl_icon(pid))
        write_layout(f"Prefabs/Game/{pid}.prefab", pearl_layout(str(pid), pid))
    for fid in FRUITS:
        write(f"UI/Items/game/{fid}.svg", fruit_game(fid))
        write(f"UI/Icon/{fid}.svg", fruit_icon(fid))
    teas = tea_colors()
    for tid in sorted(teas):
        write(f"UI/Icon/{tid}.svg", tea_icon(tid, teas[tid]))
    for lid in LIDS:
        back, front = lid_game(lid)
        write(f"UI/Items/game/{lid}-B.svg", back)
        write(f"UI/Items/game/{lid}-A.svg", front)
        write(f"UI/Icon/{lid}.svg", lid_icon(lid))
    for label in LABELS:
        write(f"UI/Items/game/{label}.svg", label_game(label))
        write(f"UI/Icon/{label}.svg", label_icon(label))
    for sid in STRAWS:
        write(f"UI/Items/game/{sid}.svg", straw_game(sid))
        write(f"UI/Icon/{sid}.svg", straw_icon(sid))
    for n, (cid, tea, lid, straw, pearl) in enumerate(BONUS_CUPS, start=1):
        layout = cup_layout(f"AdQuobel{n}", cid, (teas[tea], lid, straw, pearl))
        write_layout(f"Prefabs/CupPrefabs/AdQuobel{n}.prefab", layout)
    write_layout("Prefabs/Game/CreateQuobelPanelA.prefab", workshop_panel())


if __name__ == "__main__":
    main()
