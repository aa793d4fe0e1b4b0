#!/usr/bin/env python3
"""Writes the PK mode once (the game does not need Python): the six PK scene backgrounds of
the PK_level table (Items/bg/301-306), the opponent avatars p1-p6, the preparation screen with
its scene tiles and versus emblem, the food picker with its dish cards, the match with its
two halves, tug-of-war bar, likes and the dishes on the desks, the result with its banner,
and the gift box with the scenes it unlocks; pictures as SVG in the style of docs/art.md and
the three skeletons. Run it again after a change; the outputs are checked in."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from content_files import write_skeleton
from layout_kit import (write_picture, BACKDROP, CENTRE, COMMON, LOWEST_CONTROL_Y, TEXT_DARK, TEXT_LIGHT, UI, backdrop, button, coin, filled, image,
                        label, node, panel, text, write, write_layout)
from modes_art import COCOA, WHITE, el, flat_shadow, group, outlined, shadow_ellipse, shine, star_points, stroked, svg

ART = "UI/PK/"
PIC = UI + "PK/"
PREFABS = "Prefabs/PK/"
SKELETONS = "Skeletons/PK/"
SKEL = "Assets/Quobel/Skeletons/PK/"
CAT = "Assets/Quobel/Skeletons/Cat/Cat.skel"
SCENES = [(301, 1200300, "night market"), (302, 1200400, "beach party"), (303, 1200500, "snowy cabin"),
          (304, 1200700, "neon rooftop"), (305, 1200800, "space station"), (306, 1200600, "candy castle")]


def picture(name, w, h, comment, body, border=None, folder=ART):
    write_picture(folder, name, w, h, comment, body, border)


def star(cx, cy, r, fill, inner=0.45, sw=5):
    return outlined("polygon", fill, sw, points=star_points(cx, cy, r, inner))


def sparkle(cx, cy, r, fill=WHITE, opacity="0.9"):
    return el("path", d=f"M{cx} {cy - r} Q{cx + r * 0.2} {cy - r * 0.2} {cx + r} {cy} Q{cx + r * 0.2} {cy + r * 0.2} {cx} {cy + r} "
                        f"Q{cx - r * 0.2} {cy + r * 0.2} {cx - r} {cy} Q{cx - r * 0.2} {cy - r * 0.2} {cx} {cy - r} Z",
              fill=fill, fill_opacity=opacity)


# --- the six PK scenes --------------------------------------------------------------------
def night_market():
    b = el("rect", x=0, y=0, width=1080, height=1920, fill="#3B3F7A")
    b += el("rect", x=0, y=700, width=1080, height=1220, fill="#4E4F92")
    b += outlined("circle", "#FFF1A8", cx=860, cy=260, r=70) + el("circle", cx=836, cy=240, r=58, fill="#3B3F7A")
    for (x, y) in ((140, 180), (300, 320), (520, 140), (700, 380), (980, 520), (80, 520)):
        b += sparkle(x, y, 14, "#FFF1A8")
    for k in range(3):
        x0 = 40 + k * 360
        c = ("#FF8A5C", "#7CCB6B", "#FF6F7D")[k]
        b += outlined("rect", "#C98A5B", x=x0 + 20, y=760, width=300, height=420, rx=16)
        b += outlined("rect", "#FFF8EE", x=x0 + 50, y=840, width=240, height=150, rx=12)
        for j in range(5):
            cc = c if j % 2 == 0 else WHITE
            b += outlined("path", cc, d=f"M{x0 + j * 68} 720 L{x0 + j * 68 + 68} 720 L{x0 + j * 68 + 68} 790 Q{x0 + j * 68 + 34} 820 {x0 + j * 68} 790 Z")
        b += el("ellipse", cx=x0 + 170, cy=930, rx=70, ry=24, fill="#F2A65A")
    b += el("path", d="M0 560 Q270 660 540 560 Q810 660 1080 560", fill="none", **stroked(5))
    for k in range(11):
        x = k * 100 + 20
        y = 560 + 60 * math.sin(math.pi * (x % 540) / 540)
        b += outlined("circle", ("#FFC83D", "#FF9EB5", "#6EC6F0")[k % 3], 4, cx=x, cy=y + 22, r=16)
    b += el("rect", x=0, y=1180, width=1080, height=740, fill="#6A5A8E")
    for y in range(1260, 1920, 110):
        b += el("path", d=f"M0 {y} L1080 {y}", stroke="#5B4E80", stroke_width=6)
    return b


def beach_party():
    b = el("rect", x=0, y=0, width=1080, height=1920, fill="#9CD7F2")
    b += outlined("circle", "#FFD04D", cx=820, cy=260, r=110)
    for (x, y, w) in ((160, 220, 220), (520, 360, 180)):
        b += el("ellipse", cx=x, cy=y, rx=w / 2, ry=36, fill=WHITE) + el("ellipse", cx=x + 40, cy=y - 26, rx=w / 3, ry=34, fill=WHITE)
    b += el("rect", x=0, y=760, width=1080, height=300, fill="#4FB8E6")
    for y in (820, 900, 980):
        waves = " ".join(f"Q{60 + k * 120} {y - 18} {120 + k * 120} {y}" for k in range(9))
        b += el("path", d=f"M0 {y} {waves}", fill="none", stroke="#FFFFFF", stroke_width=6, stroke_linecap="round", stroke_opacity="0.7")
    b += el("rect", x=0, y=1040, width=1080, height=880, fill="#F7DDA6")
    b += el("path", d="M0 1040 L1080 1040", **stroked())
    # A palm tree at the left and a beach umbrella at the right.
    b += outlined("path", "#C98A5B", d="M150 1260 Q130 1000 190 760 L214 766 Q164 1000 184 1260 Z")
    for a in (-150, -110, -60, -20, 20):
        x1 = 200 + 180 * math.cos(math.radians(a))
        y1 = 760 + 120 * math.sin(math.radians(a))
        b += outlined("path", "#7CCB6B", d=f"M200 760 Q{(200 + x1) / 2} {min(760, y1) - 70} {x1:.0f} {y1:.0f} Q{(200 + x1) / 2} {min(760, y1) - 10} 200 760 Z")
    b += el("path", d="M880 1260 L880 880", **stroked(10))
    b += outlined("path", "#FF6F7D", d="M700 900 Q880 720 1060 900 Q1015 870 970 900 Q925 870 880 900 Q835 870 790 900 Q745 870 700 900 Z")
    b += outlined("circle", "#FF9EB5", cx=600, cy=1200, r=46) + el("path", d="M560 1180 Q600 1200 640 1180", fill="none", **stroked(5))
    return b


def snowy_cabin():
    b = el("rect", x=0, y=0, width=1080, height=1920, fill="#C9E6F5")
    for (x, y) in ((120, 160), (340, 300), (600, 140), (860, 320), (980, 120), (230, 520), (760, 560), (480, 480)):
        b += outlined("circle", WHITE, 4, cx=x, cy=y, r=10)
    b += outlined("path", "#F4FAFF", d="M-20 900 Q260 620 560 860 Q800 640 1100 840 L1100 1920 L-20 1920 Z")
    for (x, y, s) in ((120, 820, 1.0), (960, 790, 1.2), (820, 880, 0.8)):
        b += outlined("path", "#6DB47E", d=f"M{x} {y - 200 * s} L{x + 80 * s} {y - 60 * s} L{x + 40 * s} {y - 60 * s} L{x + 100 * s} {y + 40 * s} L{x - 100 * s} {y + 40 * s} L{x - 40 * s} {y - 60 * s} L{x - 80 * s} {y - 60 * s} Z")
        b += outlined("path", WHITE, 5, d=f"M{x - 34 * s} {y - 140 * s} L{x} {y - 200 * s} L{x + 34 * s} {y - 140 * s} Q{x} {y - 124 * s} {x - 34 * s} {y - 140 * s} Z")
    # The cabin.
    b += outlined("rect", "#C98A5B", x=380, y=640, width=320, height=240, rx=10)
    b += outlined("path", "#8A4A2E", d="M350 660 L540 520 L730 660 Z")
    b += outlined("path", WHITE, d="M360 650 L540 522 L720 650 Q540 600 360 650 Z")
    b += outlined("rect", "#FFD04D", x=420, y=700, width=90, height=80, rx=10)
    b += el("path", d="M465 700 L465 780 M420 740 L510 740", **stroked(5))
    b += outlined("rect", "#8A4A2E", x=560, y=740, width=90, height=140, rx=10)
    b += outlined("rect", "#A99C93", x=600, y=540, width=50, height=90, rx=6)
    for k in range(3):
        b += el("circle", cx=630 + k * 20, cy=500 - k * 50, r=24 + k * 6, fill=WHITE, fill_opacity="0.7")
    return b


def neon_rooftop():
    b = el("rect", x=0, y=0, width=1080, height=1920, fill="#2E2A55")
    for (x, y) in ((100, 120), (300, 260), (520, 90), (760, 200), (960, 300), (660, 420), (200, 440)):
        b += sparkle(x, y, 12, "#FFF1A8")
    b += outlined("circle", "#FF9EB5", cx=880, cy=210, r=60)
    for k, (x, w, h, c) in enumerate(((0, 180, 520, "#4B4470"), (170, 150, 640, "#5A5184"), (310, 200, 460, "#4B4470"),
                                       (500, 160, 700, "#5A5184"), (650, 220, 520, "#4B4470"), (860, 220, 620, "#5A5184"))):
        top = 1100 - h
        b += outlined("rect", c, x=x, y=top, width=w, height=h + 40)
        for wy in range(top + 40, 1080, 70):
            for wx in range(x + 24, x + w - 30, 50):
                lit = (wx * 7 + wy * 3) % 5 < 2
                b += el("rect", x=wx, y=wy, width=26, height=34, rx=4, fill="#FFD04D" if lit else "#3B3566")
    # Neon signs: a heart and a cup.
    b += el("path", d="M200 380 C150 340 160 290 200 300 C240 290 250 340 200 380 Z", fill="none", stroke="#FF6F7D", stroke_width=12, stroke_linejoin="round")
    b += el("path", d="M760 340 L840 340 L828 440 L772 440 Z M840 360 Q880 380 836 410", fill="none", stroke="#6EE7F0", stroke_width=12, stroke_linejoin="round", stroke_linecap="round")
    # The rooftop's floor and railing.
    b += el("rect", x=0, y=1100, width=1080, height=820, fill="#8A7FB0")
    b += el("path", d="M0 1100 L1080 1100 M0 1040 L1080 1040", **stroked(8))
    b += "".join(el("path", d=f"M{x} 1040 L{x} 1100", **stroked(6)) for x in range(30, 1080, 70))
    for y in range(1180, 1920, 120):
        b += el("path", d=f"M0 {y} L1080 {y}", stroke="#7A6FA0", stroke_width=6)
    return b


def space_station():
    b = el("rect", x=0, y=0, width=1080, height=1920, fill="#23204A")
    for (x, y, r) in ((120, 140, 10), (320, 260, 6), (540, 120, 12), (760, 240, 8), (960, 150, 10), (180, 520, 8), (880, 560, 12), (620, 470, 6)):
        b += sparkle(x, y, r * 1.6, "#FFF1A8")
    b += outlined("circle", "#FF9A5C", cx=790, cy=380, r=130)
    b += el("ellipse", cx=790, cy=380, rx=230, ry=40, fill="none", stroke="#FFD04D", stroke_width=14, transform="rotate(-15 790 380)")
    b += el("circle", cx=740, cy=330, r=26, fill="#E0613F", fill_opacity="0.6")
    b += outlined("circle", "#B8E0F7", cx=220, cy=330, r=70)
    # The station's round window frame and its floor.
    b += el("path", d="M0 0 L1080 0 L1080 1920 L0 1920 Z M100 160 Q540 -60 980 160 L980 1000 L100 1000 Z", fill="#CFC4BC", fill_rule="evenodd", **stroked())
    b += "".join(outlined("circle", "#A99C93", 4, cx=x, cy=y, r=10) for (x, y) in ((60, 300), (60, 600), (60, 900), (1020, 300), (1020, 600), (1020, 900)))
    b += el("rect", x=0, y=1000, width=1080, height=920, fill="#E6E0DA")
    b += el("path", d="M0 1000 L1080 1000", **stroked(8))
    for x in range(0, 1080, 180):
        b += el("path", d=f"M{x} 1000 L{x - 120} 1920", stroke="#CFC4BC", stroke_width=6)
    b += outlined("rect", "#6EC6F0", x=430, y=1040, width=220, height=40, rx=20)
    return b


def candy_castle():
    b = el("rect", x=0, y=0, width=1080, height=1920, fill="#FFD6E2")
    for (x, y, w) in ((180, 200, 240), (760, 150, 260), (520, 330, 180)):
        b += el("ellipse", cx=x, cy=y, rx=w / 2, ry=40, fill=WHITE) + el("ellipse", cx=x - 30, cy=y - 30, rx=w / 3, ry=36, fill=WHITE)
    # The castle with candy-cane towers.
    b += outlined("rect", "#FFF1DE", x=300, y=520, width=480, height=520, rx=20)
    for x in (230, 690):
        b += outlined("rect", "#FF9EB5", x=x, y=400, width=160, height=640, rx=20)
        b += "".join(el("path", d=f"M{x} {y} L{x + 160} {y - 50}", stroke="#FFFFFF", stroke_width=18) for y in range(470, 1040, 90))
        b += outlined("path", "#9C7BE0", d=f"M{x - 20} 410 L{x + 80} 260 L{x + 180} 410 Z")
        b += outlined("circle", "#FFC83D", 5, cx=x + 80, cy=250, r=18)
    b += outlined("path", "#9C7BE0", d="M440 530 L540 400 L640 530 Z")
    b += outlined("path", "#FF6F7D", d="M480 1040 L480 880 Q540 800 600 880 L600 1040 Z")
    for (x, y, c) in ((380, 620, "#6EC6F0"), (700, 620, "#7CCB6B"), (540, 660, "#FFC83D")):
        b += outlined("circle", c, cx=x, cy=y, r=34) + el("circle", cx=x - 10, cy=y - 10, r=10, fill=WHITE, fill_opacity="0.5")
    # Lollipops and a candy floor.
    for x, c in ((110, "#FF6F7D"), (980, "#6EC6F0")):
        b += el("path", d=f"M{x} 1200 L{x} 900", **stroked(12)) + el("path", d=f"M{x} 1200 L{x} 900", stroke="#FFFFFF", stroke_width=5)
        b += outlined("circle", c, cx=x, cy=860, r=80) + el("path", d=f"M{x} 860 m-50 0 a50 50 0 1 1 100 0 a36 36 0 1 1 -72 0 a22 22 0 1 1 44 0", fill="none", stroke="#FFFFFF", stroke_width=8)
    b += el("rect", x=0, y=1040, width=1080, height=880, fill="#FFB8CA")
    b += el("path", d="M0 1040 L1080 1040", **stroked())
    for y in range(1120, 1920, 120):
        for x in range(0, 1080, 120):
            b += el("circle", cx=x + (60 if (y // 120) % 2 else 0), cy=y, r=14, fill=WHITE, fill_opacity="0.55")
    return b


SCENE_ART = {301: night_market, 302: beach_party, 303: snowy_cabin, 304: neon_rooftop, 305: space_station, 306: candy_castle}


# --- avatars, gift scenes, emblems ----------------------------------------------------------
AVATARS = {1: ("#FFB26B", "#F08A3C", "cat"), 2: ("#B9B4C2", "#8E879C", "cat"), 3: ("#FFFFFF", "#FF9EB5", "bunny"),
           4: ("#C98A5B", "#8A5A3C", "bear"), 5: ("#FF9A5C", "#FFF1DE", "fox"), 6: ("#FFE066", "#FF9A3C", "chick")}


def avatar(n):
    fur, accent, kind = AVATARS[n]
    b = el("circle", cx=80, cy=80, r=74, fill="#FFE3CC")
    if kind == "cat":
        b += outlined("path", fur, d="M32 70 L40 22 L72 46 Z") + outlined("path", fur, d="M128 70 L120 22 L88 46 Z")
    elif kind == "bunny":
        b += outlined("ellipse", fur, cx=58, cy=34, rx=14, ry=34) + outlined("ellipse", fur, cx=102, cy=34, rx=14, ry=34)
    elif kind == "bear":
        b += outlined("circle", fur, cx=40, cy=48, r=20) + outlined("circle", fur, cx=120, cy=48, r=20)
    elif kind == "fox":
        b += outlined("path", fur, d="M30 74 L38 18 L76 50 Z") + outlined("path", fur, d="M130 74 L122 18 L84 50 Z")
    b += outlined("ellipse", fur, cx=80, cy=92, rx=56, ry=50)
    if kind in ("fox",):
        b += el("ellipse", cx=80, cy=110, rx=34, ry=24, fill=accent)
    if kind == "chick":
        b += outlined("path", accent, 5, d="M68 104 L92 104 L80 120 Z")
    else:
        b += outlined("ellipse", COCOA, 3, cx=80, cy=104, rx=6, ry=4)
    b += el("circle", cx=62, cy=88, r=7, fill=COCOA) + el("circle", cx=98, cy=88, r=7, fill=COCOA)
    b += el("ellipse", cx=50, cy=108, rx=9, ry=5, fill="#FF9EB5", fill_opacity="0.8") + el("ellipse", cx=110, cy=108, rx=9, ry=5, fill="#FF9EB5", fill_opacity="0.8")
    b += el("circle", cx=80, cy=80, r=74, fill="none", **stroked())
    return svg(160, 160, f"Opponent avatar {n}: a {kind}.", b)


def scene_badge(number, size):
    """The gift's scene badge: the scene's picture in a round frame, as the gift shows it."""
    s = size / 200
    art = SCENE_ART[number]()
    inner = group(art, transform=f"translate({100 * s} {100 * s}) scale({0.18 * s}) translate(-540 -560)")
    return (f'  <clipPath id="c"><circle cx="{100 * s}" cy="{100 * s}" r="{86 * s}"/></clipPath>\n'
            + group(inner, clip_path="url(#c)")
            + el("circle", cx=f"{100 * s}", cy=f"{100 * s}", r=f"{86 * s}", fill="none", stroke="#FFC83D", stroke_width=f"{12 * s:.0f}")
            + el("circle", cx=f"{100 * s}", cy=f"{100 * s}", r=f"{92 * s}", fill="none", **stroked()))


def vs_parts():
    parts = {}
    parts["vs_burst"] = (360, 360, "The versus emblem's burst.",
                         outlined("polygon", "#FFC83D", points=" ".join(
                             f"{180 + (170 if i % 2 == 0 else 120) * math.cos(math.radians(i * 22.5)):.1f},"
                             f"{180 + (170 if i % 2 == 0 else 120) * math.sin(math.radians(i * 22.5)):.1f}" for i in range(16)))
                         + el("circle", cx=180, cy=180, r=100, fill="#FFF1A8"))
    parts["vs_bolt"] = (140, 220, "The versus emblem's lightning bolt.",
                        outlined("path", "#FF6F7D", d="M86 6 L20 124 L68 124 L44 214 L122 84 L72 84 Z") + shine(70, 40, 8, 16, rot=20))
    parts["vs_cup_l"] = (130, 170, "The player's cup flying in.",
                         outlined("path", "#FFF8EE", d="M18 40 L112 40 L100 160 L30 160 Z")
                         + el("path", d="M26 80 L104 80 L98 156 L32 156 Z", fill="#D9A878")
                         + outlined("rect", "#FF8A5C", x=10, y=26, width=110, height=22, rx=10)
                         + el("path", d="M76 28 L96 2", **stroked(8)))
    parts["vs_cup_r"] = (130, 170, "The opponent's cup flying in.",
                         outlined("path", "#FFF8EE", d="M18 40 L112 40 L100 160 L30 160 Z")
                         + el("path", d="M26 80 L104 80 L98 156 L32 156 Z", fill="#B99CF0")
                         + outlined("rect", "#6EC6F0", x=10, y=26, width=110, height=22, rx=10)
                         + el("path", d="M54 28 L34 2", **stroked(8)))
    return parts


def end_parts():
    parts = {}
    parts["trophy"] = (260, 280, "The victory trophy.",
                       shadow_ellipse(130, 268, 80, 8)
                       + outlined("path", "#FFC83D", d="M50 30 L210 30 Q210 150 130 170 Q50 150 50 30 Z")
                       + el("path", d="M50 50 Q6 50 14 96 Q22 126 62 120 M210 50 Q254 50 246 96 Q238 126 198 120", fill="none", **stroked(10))
                       + el("path", d="M50 50 Q6 50 14 96 Q22 126 62 120 M210 50 Q254 50 246 96 Q238 126 198 120", fill="none", stroke="#FFC83D", stroke_width=4)
                       + outlined("rect", "#E89B1A", x=110, y=168, width=40, height=46, rx=8)
                       + outlined("rect", "#C98A5B", x=70, y=212, width=120, height=50, rx=12)
                       + star(130, 92, 34, "#FFF1A8") + shine(84, 56, 12, 24, rot=10))
    parts["rain_cup"] = (260, 280, "Defeat: an empty cup under a little rain cloud.",
                         shadow_ellipse(130, 268, 70, 8)
                         + outlined("path", "#FFF8EE", d="M70 120 L190 120 L176 262 L84 262 Z")
                         + el("path", d="M80 226 L180 226 L176 258 L84 258 Z", fill="#D9A878")
                         + outlined("rect", "#CFC4BC", x=60, y=104, width=140, height=26, rx=12)
                         + outlined("path", "#DFF3FB", d="M50 70 Q40 30 86 30 Q100 0 140 12 Q176 0 196 36 Q230 40 220 74 Z")
                         + "".join(el("path", d=f"M{x} 84 L{x - 6} 100", stroke="#6EC6F0", stroke_width=6, stroke_linecap="round") for x in (90, 130, 170)))
    parts["ray"] = (520, 520, "The light behind the victory trophy.",
                    "".join(el("path", d=f"M260 260 L{260 + 260 * math.cos(math.radians(a)):.0f} {260 + 260 * math.sin(math.radians(a)):.0f} "
                                         f"L{260 + 260 * math.cos(math.radians(a + 15)):.0f} {260 + 260 * math.sin(math.radians(a + 15)):.0f} Z",
                                fill="#FFF1A8", fill_opacity="0.7") for a in range(0, 360, 30)))
    parts["star"] = (64, 64, "A sparkle star.", star(32, 34, 26, "#FFC83D"))
    return parts


def box_parts():
    parts = {}
    parts["box_body"] = (240, 180, "The gift box's body.",
                         outlined("rect", "#FF6F7D", x=6, y=6, width=228, height=168, rx=22)
                         + outlined("rect", "#FFC83D", x=100, y=6, width=40, height=168)
                         + shine(40, 30, 16, 8))
    parts["box_lid"] = (280, 110, "The gift box's lid with its bow.",
                        outlined("path", "#FFC83D", d="M140 40 Q90 -10 70 20 Q62 40 140 44 Q218 40 210 20 Q190 -10 140 40 Z")
                        + outlined("rect", "#FF8A5C", x=6, y=40, width=268, height=64, rx=20)
                        + outlined("rect", "#FFC83D", x=118, y=40, width=44, height=64))
    parts["box_glow"] = (360, 360, "The light out of the opened gift box.",
                         "".join(el("path", d=f"M180 180 L{180 + 180 * math.cos(math.radians(a)):.0f} {180 + 180 * math.sin(math.radians(a)):.0f} "
                                              f"L{180 + 180 * math.cos(math.radians(a + 18)):.0f} {180 + 180 * math.sin(math.radians(a + 18)):.0f} Z",
                                     fill="#FFF1A8", fill_opacity="0.75") for a in range(0, 360, 36)))
    return parts


def attachment(name, w, h, x=0, y=0):
    return {"image": {"asset": SKEL + name + ".png"}, "x": x, "y": y, "width": w, "height": h}


def vs_skeleton():
    return {"mix": 0.1,
            "bones": [{"name": "root"}, {"name": "burst", "parent": "root"}, {"name": "bolt", "parent": "root"},
                      {"name": "cup_l", "parent": "root", "x": -120}, {"name": "cup_r", "parent": "root", "x": 120}],
            "slots": [{"name": "burst", "bone": "burst", "attachment": "vs_burst"}, {"name": "cup_l", "bone": "cup_l", "attachment": "vs_cup_l"},
                      {"name": "cup_r", "bone": "cup_r", "attachment": "vs_cup_r"}, {"name": "bolt", "bone": "bolt", "attachment": "vs_bolt"}],
            "skins": {"default": {"burst": {"vs_burst": attachment("vs_burst", 360, 360)}, "cup_l": {"vs_cup_l": attachment("vs_cup_l", 130, 170)},
                                  "cup_r": {"vs_cup_r": attachment("vs_cup_r", 130, 170)}, "bolt": {"vs_bolt": attachment("vs_bolt", 140, 220)}}},
            "animations": {
                "idle": {"duration": 1.6, "bones": {
                    "burst": {"rotate": [[0, 0], [1.6, -45]], "scale": [[0, 1, 1, "smooth"], [0.8, 1.06, 1.06, "smooth"], [1.6, 1, 1]]},
                    "bolt": {"scale": [[0, 1, 1, "smooth"], [0.8, 1.1, 1.1, "smooth"], [1.6, 1, 1]]},
                    "cup_l": {"rotate": [[0, 8, "smooth"], [0.8, 14, "smooth"], [1.6, 8]]},
                    "cup_r": {"rotate": [[0, -8, "smooth"], [0.8, -14, "smooth"], [1.6, -8]]}}},
                "start": {"duration": 0.7, "bones": {
                    "cup_l": {"translate": [[0, -500, 0], [0.35, 40, 0, "smooth"], [0.7, 0, 0]], "rotate": [[0, -30], [0.35, 20], [0.7, 8]]},
                    "cup_r": {"translate": [[0, 500, 0], [0.35, -40, 0, "smooth"], [0.7, 0, 0]], "rotate": [[0, 30], [0.35, -20], [0.7, -8]]},
                    "burst": {"scale": [[0, 0, 0], [0.35, 0.2, 0.2], [0.55, 1.25, 1.25, "smooth"], [0.7, 1, 1]]},
                    "bolt": {"scale": [[0, 0, 0], [0.4, 0, 0], [0.6, 1.3, 1.3, "smooth"], [0.7, 1, 1]]}}},
                "end": {"duration": 0.45, "bones": {
                    "burst": {"scale": [[0, 1, 1], [0.15, 1.2, 1.2], [0.45, 0, 0]]},
                    "bolt": {"scale": [[0, 1, 1], [0.15, 1.2, 1.2], [0.45, 0, 0]]},
                    "cup_l": {"translate": [[0, 0, 0], [0.45, -500, 0]]},
                    "cup_r": {"translate": [[0, 0, 0], [0.45, 500, 0]]}}}}}


def end_skeleton():
    return {"mix": 0.1,
            "bones": [{"name": "root"}, {"name": "ray", "parent": "root"}, {"name": "prize", "parent": "root"},
                      {"name": "star_l", "parent": "root", "x": -170, "y": 60}, {"name": "star_r", "parent": "root", "x": 170, "y": 100}],
            "slots": [{"name": "ray", "bone": "ray"}, {"name": "prize", "bone": "prize"},
                      {"name": "star_l", "bone": "star_l"}, {"name": "star_r", "bone": "star_r"}],
            "skins": {"default": {"ray": {"ray": attachment("ray", 520, 520)},
                                  "prize": {"trophy": attachment("trophy", 260, 280), "rain_cup": attachment("rain_cup", 260, 280)},
                                  "star_l": {"star": attachment("star", 64, 64)}, "star_r": {"star": attachment("star", 64, 64)}}},
            "animations": {
                "victory": {"duration": 0.9, "slots": {"prize": {"attachment": [[0, "trophy"]]}, "ray": {"attachment": [[0, "ray"]]},
                                                        "star_l": {"attachment": [[0, "star"]]}, "star_r": {"attachment": [[0, "star"]]}},
                            "bones": {"prize": {"translate": [[0, 0, 500], [0.5, 0, -20, "smooth"], [0.7, 0, 10], [0.9, 0, 0]],
                                                "scale": [[0, 0.6, 0.6], [0.5, 1.1, 0.9], [0.7, 0.95, 1.05], [0.9, 1, 1]]},
                                      "ray": {"scale": [[0, 0, 0], [0.5, 0, 0], [0.9, 1, 1, "smooth"]]},
                                      "star_l": {"scale": [[0, 0, 0], [0.6, 0, 0], [0.9, 1, 1]]},
                                      "star_r": {"scale": [[0, 0, 0], [0.7, 0, 0], [0.9, 1, 1]]}}},
                "victory_idle": {"duration": 2.4, "slots": {"prize": {"attachment": [[0, "trophy"]]}, "ray": {"attachment": [[0, "ray"]]},
                                                             "star_l": {"attachment": [[0, "star"]]}, "star_r": {"attachment": [[0, "star"]]}},
                                 "bones": {"ray": {"rotate": [[0, 0], [2.4, -60]]},
                                           "prize": {"translate": [[0, 0, 0, "smooth"], [1.2, 0, 12, "smooth"], [2.4, 0, 0]]},
                                           "star_l": {"scale": [[0, 1, 1, "smooth"], [0.6, 0.6, 0.6, "smooth"], [1.2, 1, 1]]},
                                           "star_r": {"scale": [[0, 0.6, 0.6, "smooth"], [0.6, 1, 1, "smooth"], [1.2, 0.6, 0.6]]}}},
                "fail": {"duration": 0.9, "slots": {"prize": {"attachment": [[0, "rain_cup"]]}, "ray": {"attachment": [[0, None]]},
                                                     "star_l": {"attachment": [[0, None]]}, "star_r": {"attachment": [[0, None]]}},
                         "bones": {"prize": {"translate": [[0, 0, 400], [0.6, 0, 0, "smooth"], [0.75, 0, 12], [0.9, 0, 0]],
                                             "rotate": [[0, 0], [0.6, 0], [0.75, -8], [0.9, 0]]}}},
                "fail_idle": {"duration": 2.0, "slots": {"prize": {"attachment": [[0, "rain_cup"]]}, "ray": {"attachment": [[0, None]]},
                                                          "star_l": {"attachment": [[0, None]]}, "star_r": {"attachment": [[0, None]]}},
                              "bones": {"prize": {"rotate": [[0, 0, "smooth"], [1, -4, "smooth"], [2, 0]]}}}}}


def box_skeleton():
    return {"mix": 0.1,
            "bones": [{"name": "root"}, {"name": "glow", "parent": "root", "y": 40}, {"name": "box", "parent": "root"},
                      {"name": "lid", "parent": "box", "y": 110}],
            "slots": [{"name": "glow", "bone": "glow"}, {"name": "body", "bone": "box", "attachment": "box_body"},
                      {"name": "lid", "bone": "lid", "attachment": "box_lid"}],
            "skins": {"default": {"glow": {"box_glow": attachment("box_glow", 360, 360)}, "body": {"box_body": attachment("box_body", 240, 180)},
                                  "lid": {"box_lid": attachment("box_lid", 280, 110)}}},
            "animations": {
                "idle": {"duration": 2.0, "bones": {"box": {"translate": [[0, 0, 0, "smooth"], [1, 0, 8, "smooth"], [2, 0, 0]]}}},
                "shake": {"duration": 1.0, "bones": {"box": {"rotate": [[0, 0], [0.1, 6], [0.2, -6], [0.3, 6], [0.4, -6], [0.5, 0], [1.0, 0]]},
                                                     "lid": {"translate": [[0, 0, 0], [0.1, 0, 6], [0.2, 0, 0], [0.3, 0, 6], [0.4, 0, 0]]}}},
                "open": {"duration": 0.9, "slots": {"glow": {"attachment": [[0, None], [0.4, "box_glow"]]}},
                         "bones": {"box": {"rotate": [[0, 0], [0.1, 8], [0.2, -8], [0.3, 8], [0.4, 0]], "scale": [[0.3, 1, 1], [0.4, 1.15, 0.85], [0.55, 1, 1]]},
                                   "lid": {"translate": [[0, 0, 0], [0.4, 0, 0], [0.9, 60, 240]], "rotate": [[0.4, 0], [0.9, -40]]},
                                   "glow": {"scale": [[0.4, 0, 0], [0.9, 1, 1, "smooth"]]}}},
                "open_end": {"duration": 2.0, "slots": {"glow": {"attachment": [[0, "box_glow"]]}},
                             "bones": {"lid": {"translate": [[0, 60, 240]], "rotate": [[0, -40]]},
                                       "glow": {"rotate": [[0, 0], [2, 72]], "scale": [[0, 1, 1, "smooth"], [1, 1.08, 1.08, "smooth"], [2, 1, 1]]}}}}}


def pk_pieces():
    p = {}
    p["prepare_bg"] = (1080, 1920, "The PK preparation: a versus backdrop, coral against sky, with speed lines.",
                       el("rect", x=0, y=0, width=1080, height=1920, fill="#FF9A7A")
                       + el("path", d="M700 0 L1080 0 L1080 1920 L380 1920 Z", fill="#7FCDF2")
                       + "".join(el("rect", x=0, y=y, width=1080, height=14, fill=WHITE, fill_opacity="0.18") for y in range(80, 1920, 160))
                       + el("path", d="M700 0 L380 1920", stroke="#FFFFFF", stroke_width=24, stroke_opacity="0.6"))
    p["head_ring_mine"] = (200, 200, "The player's avatar ring.",
                           flat_shadow("circle", cx=100, cy=108, r=92) + outlined("circle", "#FF8A5C", cx=100, cy=100, r=92)
                           + el("circle", cx=100, cy=100, r=76, fill="#FFF8EE"))
    p["head_ring_other"] = (200, 200, "The opponent's avatar ring.",
                            flat_shadow("circle", cx=100, cy=108, r=92) + outlined("circle", "#6EC6F0", cx=100, cy=100, r=92)
                            + el("circle", cx=100, cy=100, r=76, fill="#FFF8EE"))
    p["name_plate"] = (260, 72, "A name plate under an avatar, sliced.",
                       flat_shadow("rect", x=3, y=9, width=254, height=58, rx=29) + outlined("rect", "#FFF8EE", x=3, y=3, width=254, height=58, rx=29))
    p["question"] = (152, 152, "The opponent not found yet: a question mark.",
                     el("circle", cx=76, cy=76, r=70, fill="#CFC4BC")
                     + el("path", d="M50 56 Q50 26 78 26 Q104 26 104 52 Q104 70 82 80 L80 96", fill="none", stroke=COCOA, stroke_width=26, stroke_linecap="round")
                     + el("path", d="M50 56 Q50 26 78 26 Q104 26 104 52 Q104 70 82 80 L80 96", fill="none", stroke=WHITE, stroke_width=14, stroke_linecap="round")
                     + outlined("circle", WHITE, cx=80, cy=124, r=11))
    p["tile_frame"] = (240, 330, "A scene tile's frame.",
                       flat_shadow("rect", x=3, y=13, width=234, height=314, rx=28) + outlined("rect", "#FFF8EE", x=3, y=3, width=234, height=314, rx=28))
    p["tile_choose"] = (264, 354, "The highlight around the chosen scene tile.",
                        el("rect", x=8, y=8, width=248, height=338, rx=36, fill="none", stroke="#FFC83D", stroke_width=14)
                        + el("rect", x=3, y=3, width=258, height=348, rx=40, fill="none", **stroked())
                        + sparkle(240, 26, 20, "#FFF1A8", "1"))
    p["tile_lock"] = (240, 330, "A locked scene tile.",
                      el("rect", x=3, y=3, width=234, height=314, rx=28, fill="#4A2E25", fill_opacity="0.55")
                      + outlined("rect", "#FFC83D", x=80, y=140, width=80, height=64, rx=12)
                      + el("path", d="M94 140 L94 120 Q94 96 120 96 Q146 96 146 120 L146 140", fill="none", **stroked(8)))
    p["bar_frame"] = (900, 64, "The tug-of-war bar's frame.",
                      flat_shadow("rect", x=3, y=13, width=894, height=48, rx=24) + outlined("rect", "#F4D9B8", x=3, y=3, width=894, height=48, rx=24))
    p["bar_mine"] = (866, 36, "The player's side of the bar.", el("rect", x=0, y=0, width=866, height=36, rx=18, fill="#FF8A5C")
                     + el("rect", x=20, y=6, width=300, height=8, rx=4, fill=WHITE, fill_opacity="0.45"))
    p["bar_other"] = (866, 36, "The opponent's side of the bar.", el("rect", x=0, y=0, width=866, height=36, rx=18, fill="#6EC6F0")
                      + el("rect", x=546, y=6, width=300, height=8, rx=4, fill=WHITE, fill_opacity="0.45"))
    p["pk_strip"] = (90, 110, "The marker where the two sides of the bar meet.",
                     outlined("path", "#FFC83D", d="M52 4 L14 62 L40 62 L30 106 L76 42 L50 42 Z") + shine(44, 30, 5, 10, rot=25))
    p["score_mine"] = (220, 120, "The player's points of a reveal.",
                       flat_shadow("rect", x=6, y=16, width=208, height=96, rx=48) + outlined("rect", "#FF8A5C", x=6, y=6, width=208, height=96, rx=48)
                       + shine(50, 26, 22, 8, rot=0))
    p["score_other"] = (220, 120, "The opponent's points of a reveal.",
                        flat_shadow("rect", x=6, y=16, width=208, height=96, rx=48) + outlined("rect", "#6EC6F0", x=6, y=6, width=208, height=96, rx=48)
                        + shine(50, 26, 22, 8, rot=0))
    p["like_btn"] = (150, 160, "The like button: a round pink button with a heart.",
                     flat_shadow("circle", cx=75, cy=89, r=68) + outlined("circle", "#D9485A", cx=75, cy=80, r=68)
                     + el("circle", cx=75, cy=72, r=58, fill="#FF6F7D")
                     + outlined("path", WHITE, d="M75 108 C40 86 42 54 60 52 C68 51 75 58 75 64 C75 58 82 51 90 52 C108 54 110 86 75 108 Z")
                     + shine(50, 44, 12, 7))
    p["zan"] = (110, 110, "A floating thumbs-up.",
                outlined("path", "#FFC83D", d="M20 54 L38 54 L38 98 L20 98 Z")
                + outlined("path", "#FFC83D", d="M38 54 L56 14 Q70 14 68 32 L66 48 L94 48 Q102 50 100 62 L92 94 Q90 100 82 100 L38 98 Z")
                + shine(60, 62, 8, 5))
    p["xian"] = (12, 1920, "The line between the two halves.", el("rect", x=0, y=0, width=12, height=1920, fill=WHITE)
                 + el("rect", x=0, y=0, width=3, height=1920, fill=COCOA, fill_opacity="0.3"))
    p["result_bg"] = (1080, 1920, "The PK result's backdrop: soft light rays over a warm plum room.",
                      el("rect", x=0, y=0, width=1080, height=1920, fill="#6B4A7A")
                      + "".join(el("path", d=f"M540 700 L{540 + 1600 * math.cos(math.radians(a)):.0f} {700 + 1600 * math.sin(math.radians(a)):.0f} "
                                           f"L{540 + 1600 * math.cos(math.radians(a + 12)):.0f} {700 + 1600 * math.sin(math.radians(a + 12)):.0f} Z",
                                  fill="#FFFFFF", fill_opacity="0.07") for a in range(0, 360, 24))
                      + el("circle", cx=540, cy=700, r=360, fill="#FFE3CC", fill_opacity="0.12")
                      + el("rect", x=0, y=1500, width=1080, height=420, fill="#5A3D68"))
    p["podium"] = (420, 140, "The result's podium under the cup.",
                   flat_shadow("ellipse", cx=210, cy=120, rx=200, ry=18)
                   + outlined("path", "#FFC83D", d="M30 40 L390 40 L360 120 L60 120 Z") + outlined("ellipse", "#FFE066", cx=210, cy=40, rx=180, ry=30))
    for k, c in enumerate(("#FF6F7D", "#FFC83D", "#6EC6F0", "#7CCB6B")):
        p[f"confetti{k}"] = (40, 24, "A confetti scrap.", outlined("rect", c, 4, x=3, y=3, width=34, height=18, rx=6))
    p["gift_bar_track"] = (520, 50, "The gift progress bar's track, sliced.",
                           flat_shadow("rect", x=3, y=9, width=514, height=38, rx=19) + outlined("rect", "#F4D9B8", x=3, y=3, width=514, height=38, rx=19))
    p["food_card"] = (228, 212, "A dish card of the PK food picker.",
                      flat_shadow("rect", x=4, y=14, width=220, height=194, rx=24) + outlined("rect", "#FFF8EE", x=4, y=4, width=220, height=194, rx=24)
                      + el("ellipse", cx=114, cy=86, rx=86, ry=54, fill="#F6E3C8", fill_opacity="0.7"))
    p["food_card_on"] = (244, 228, "The highlight around a picked dish card.",
                         el("rect", x=9, y=9, width=226, height=210, rx=30, fill="none", stroke="#FFC83D", stroke_width=12)
                         + el("rect", x=3, y=3, width=238, height=222, rx=34, fill="none", **stroked())
                         + el("rect", x=15, y=15, width=214, height=198, rx=24, fill="none", **stroked(4)))
    p["pick_badge"] = (72, 72, "The order of a picked dish: a coral badge; its number is a Text.",
                       flat_shadow("circle", cx=36, cy=40, r=30) + outlined("circle", "#FF8A5C", cx=36, cy=34, r=30) + shine(26, 22, 8, 5))
    p["pick_plate"] = (72, 72, "The picker's count: a little plate with a fork.",
                       outlined("ellipse", "#FFFFFF", cx=36, cy=44, rx=30, ry=20) + el("ellipse", cx=36, cy=42, rx=18, ry=11, fill="#F6E3C8")
                       + el("path", d="M58 8 L58 30 M52 8 L52 20 Q52 28 58 30 Q64 28 64 20 L64 8", fill="none", **stroked(5)))
    p["gift_bar_fill"] = (500, 26, "The gift progress bar's fill.", el("rect", x=0, y=0, width=500, height=26, rx=13, fill="#FF9EB5")
                          + el("rect", x=14, y=4, width=180, height=7, rx=3.5, fill=WHITE, fill_opacity="0.45"))
    return p


# --- layouts ------------------------------------------------------------------------------
def head(name, ring, position, icon_active=True, question=False):
    kids = [node("mask", (152, 152), None, [image("Main/mask_circle.png"), {"type": "Mask", "showMaskGraphic": False}], [
                node("icon", (152, 152), None, [image("Icon/11001.png")], active=icon_active)]),
            node("nameDi", (260, 72), (0, -126), [image(PIC + "name_plate.png", sliced=True)], [
                node("name", (230, 60), (0, 4), text("", 34, TEXT_DARK, CENTRE, True))])]
    if question:
        kids.append(node("wenhao", (152, 152), None, [image(PIC + "question.png")]))
    return node(name, (200, 200), position, [image(PIC + ring)], kids)


def need_money_popup():
    return panel("needMoneyNode", (760, 640), (0, 0), scale=0, children=[
        label("title", (640, 90), (0, 230), 7004, font=60),
        node("icon", (220, 200), (0, 70), [image(UI + "Canteen/empty_wallet.png")]),
        label("des", (640, 120), (0, -90), 7005, font=40),
        # The words stand right of the bread, clear of it in every language.
        button("goWorkBtn", (480, 150), (0, -230), COMMON + "btn_reward.png", children=[
            node("txt", (340, 110), (40, 8), text("", 48, TEXT_LIGHT, CENTRE, True, 7006)),
            node("icon", (96, 80), (-170, 8), [image(UI + "Canteen/bread_icon.png")])])])


def prepare_panel():
    tiles = []
    for i, (img, level, _) in enumerate(SCENES):
        col, row = i % 3, i // 3
        tiles.append(node(f"scene{i + 1}", (240, 330), ((col - 1) * 270, 190 - row * 370), [
            image(PIC + "tile_frame.png", raycast=True),
            {"type": "ChooseSceneItem", "sceneId": level, "index": i, "chooseNode": {"ref": f"bg/chooseSceneNode/scene{i + 1}/choose"},
             "sceneName": {"ref": f"bg/chooseSceneNode/scene{i + 1}/name"}, "lockNode": {"ref": f"bg/chooseSceneNode/scene{i + 1}/lock"}}], [
            node("pic", (200, 250), (0, 24), [image(UI + f"Items/bg/{img}.png", preserveAspect=True)]),
            node("name", (220, 50), (0, -132), text("", 32, TEXT_DARK, CENTRE, True)),
            node("lock", (240, 330), None, [image(PIC + "tile_lock.png")], active=False),
            node("choose", (264, 354), None, [image(PIC + "tile_choose.png")], active=False)]))
    bg = node("bg", anchors="fill", components=[image(PIC + "prepare_bg.png", raycast=True)], children=[
        node("title", (520, 110), (0, 840), [image("Main/ribbon.png")], [node("txt", (400, 80), (0, 6), text("", 52, TEXT_LIGHT, CENTRE, True, 7040))]),
        button("returnBtn", (112, 120), (-460, 840), UI + "Canteen/btn_back.png", sliced=False),
        head("myHead", "head_ring_mine.png", (-300, 560)),
        head("otherHead", "head_ring_other.png", (300, 560), icon_active=False, question=True),
        node("vsAnim", (360, 360), (0, 580), [{"type": "Skeleton", "skeletonData": {"asset": SKEL + "VsAnim.skel"}, "startingAnimation": "idle",
                                              "startingLoop": True, "raycastTarget": False}], scale=0.8),
        label("sceneTitle", (700, 70), (0, 330), 7043, font=44, color=TEXT_LIGHT),
        node("chooseSceneNode", (840, 720), (0, -80), children=tiles),
        button("startBtn", (520, 160), (0, -640), COMMON + "btn_primary.png", 7041, children=[]),
        node("closeNeedMoneyBtn", anchors="fill", components=[image(None, raycast=True, color=BACKDROP), {"type": "Button"}], active=False),
        need_money_popup()])
    # The start button pulses once it can be pressed.
    bg["children"][7]["components"].append({"type": "Animator", "controller": {"asset": "Assets/Quobel/Prefabs/Main/BigTips.controller"}, "enabled": False})
    return node("PKPreparePanel", anchors="fill", components=[
        {"type": "CanvasGroup"}, {"type": "Animator", "controller": {"asset": "Assets/Quobel/Prefabs/PK/PKPreparePanel.controller"}}], children=[bg])


def half(name, wallpaper, desk, line_side):
    """One side of the match: its room, desk with the cup's place, and the cat, clipped to the
    half's rectangle (its left edge is the pivot, so that it grows to the right)."""
    # The role's own place is where the cup's middle goes to drink: below the mouth, so that
    # the straw reaches it.
    role = node("role", (10, 10), (0, -30), children=[
        node("mao", (560, 720), (0, 135), [{"type": "Skeleton", "skeletonData": {"asset": CAT}, "initialSkinName": "11001",
                                           "startingAnimation": "idle", "startingLoop": True, "raycastTarget": False}]),
        node("yifu", (560, 720), (0, 135), [{"type": "Skeleton", "skeletonData": {"asset": CAT}, "initialSkinName": "12001",
                                            "startingAnimation": "idle", "startingLoop": True, "raycastTarget": False}]),
        # Where the eat phase's bites fly to.
        node("mouth", (10, 10), (0, 100))], scale=1.15)
    # The eat phase's three dishes stand in a row on the desk's top; they are eaten by the
    # match, never by touch.
    foods = node("foods", (10, 10), (0, 92), [{"type": "CanvasGroup", "blocksRaycasts": False}],
                 [node(f"dish{k + 1}", (10, 10), ((k - 1) * 292, 0)) for k in range(3)], scale=0.6)
    room = node("bg", (1080, 1920), None, [image(UI + f"Items/bg/{wallpaper}.png")], [
        node("deskNode", anchors="fill", children=[role, node("desk", (1080, 400), (0, -390), [image(UI + f"Items/desk/{desk}.png")], [
            node("pos2", (10, 10), (0, 150)), foods])])])
    line = {"name": "xian", "active": False, "ui": True,
            "rect": {"anchorMin": [line_side, 0], "anchorMax": [line_side, 1], "sizeDelta": [12, 0]},
            "components": [image(PIC + "xian.png")]}
    n = node(name, (1080, 1920), (-540, 0), [{"type": "RectMask2D"}], [room, line])
    n["rect"]["pivot"] = [0, 0.5]
    return n


def match_panel():
    progress = node("progressNode", (1080, 260), (0, 720), children=[
        node("progressDi", (900, 64), (0, -40), [image(PIC + "bar_frame.png")], [
            node("otherBar", (866, 36), None, [filled(PIC + "bar_other.png", 0.5, 0, 1)]),
            node("myBar", (866, 36), None, [filled(PIC + "bar_mine.png", 0.5, 0, 0)]),
            node("PK_Strip", (90, 110), None, [image(PIC + "pk_strip.png")])]),
        node("myHead", (140, 140), (-420, 60), [image(PIC + "head_ring_mine.png")], [
            node("mask", (114, 114), None, [image("Main/mask_circle.png"), {"type": "Mask", "showMaskGraphic": False}], [
                node("icon", (114, 114), None, [image("Icon/11001.png")])]),
            node("nameDi", (220, 60), (170, 20), [image(PIC + "name_plate.png", sliced=True)], [
                node("name", (200, 50), (0, 4), text("", 30, TEXT_DARK, CENTRE, True))]),
            # The running total in its own plate beside the name, clear of the avatar.
            node("scoreDi", (110, 60), (345, 20), [image(PIC + "name_plate.png", sliced=True)]),
            node("score", (96, 50), (345, 24), text("0", 38, TEXT_DARK, CENTRE, True))]),
        node("otherHead", (140, 140), (420, 60), [image(PIC + "head_ring_other.png")], [
            node("mask", (114, 114), None, [image("Main/mask_circle.png"), {"type": "Mask", "showMaskGraphic": False}], [
                node("icon", (114, 114), None, [image("Icon/11001.png")])]),
            node("nameDi", (220, 60), (-170, 20), [image(PIC + "name_plate.png", sliced=True)], [
                node("name", (200, 50), (0, 4), text("", 30, TEXT_DARK, CENTRE, True))]),
            node("scoreDi", (110, 60), (-345, 20), [image(PIC + "name_plate.png", sliced=True)]),
            node("score", (96, 50), (-345, 24), text("0", 38, TEXT_DARK, CENTRE, True))])])
    score = lambda name, inner, pic, x: node(name, (220, 120), (x, 320), children=[
        node(inner, (220, 120), None, [image(PIC + pic)], [node("txt", (180, 90), (0, 6), text("0", 56, TEXT_LIGHT, CENTRE, True))])], active=False)
    return node("PKPanel", anchors="fill", components=[{"type": "CanvasGroup"}, image(None, raycast=True, color=[0.169, 0.102, 0.078, 1])], children=[
        half("otherNode", 14005, 13003, 0), half("myNode", 301, 13001, 1),
        progress,
        score("scoreNode1", "myScore", "score_mine.png", -270), score("scoreNode2", "otherScore", "score_other.png", 270),
        node("goodBtn", (150, 160), (420, -620), [image(PIC + "like_btn.png", raycast=True), {"type": "Button"}]),
        node("zanImg", (110, 110), (420, -520), [image(PIC + "zan.png")], active=False)])


def end_panel():
    confetti = node("caidai", anchors="fill", components=[{"type": "ParticleSystem", "playOnAwake": False},
                                                          {"type": "Animator", "controller": {"asset": "Assets/Quobel/Prefabs/PK/Confetti.controller"}}],
                    children=[node(f"c{k}", (40, 24), ((k * 137) % 900 - 450, 700 + (k * 53) % 200), [image(PIC + f"confetti{k % 4}.png")],
                                   rotation=(k * 47) % 180) for k in range(14)], active=False)
    bg = node("bg", anchors="fill", children=[
        confetti,
        label("winTitle", (800, 110), (0, 780), 7049, font=84, color=[1, 0.78, 0.24, 1], active=False),
        label("failTitle", (800, 110), (0, 780), 7050, font=84, color=TEXT_LIGHT, active=False),
        node("endAnim", (520, 520), (0, 470), [{"type": "Skeleton", "skeletonData": {"asset": SKEL + "EndAnim.skel"}, "raycastTarget": False}]),
        node("podium", (420, 140), (0, -250), [image(PIC + "podium.png")]),
        node("food2", (10, 10), (0, -95), scale=0.42),
        node("winReward", (420, 90), (0, -390), [image("Main/money_pill.png", sliced=True)], [
            coin("coin", 70, (-150, 0)), node("num", (300, 70), (30, 0), text("+2000", 48, TEXT_DARK, CENTRE))], active=False),
        label("failDes", (800, 80), (0, -390), 7052, font=40, color=TEXT_LIGHT, active=False),
        node("winNode", (1000, 200), (0, -600), children=[
            button("continueBtn", (440, 160), (-230, 0), COMMON + "btn_primary.png", 7044),
            button("returnBtn", (440, 160), (230, 0), COMMON + "btn_secondary.png", 7009)]),
        node("closeNeedMoneyBtn", anchors="fill", components=[image(None, raycast=True, color=BACKDROP), {"type": "Button"}], active=False),
        need_money_popup()])
    return node("PKEndPanel", anchors="fill", components=[
        {"type": "CanvasGroup"}, {"type": "Animator", "controller": {"asset": "Assets/Quobel/Prefabs/PK/PKEndPanel.controller"}}], children=[
        node("black", anchors="fill", components=[image(PIC + "result_bg.png", raycast=True)]), bg])


def food_item():
    """A dish card: the dish itself goes into "foodNode" (its eat behaviour off); picked, the
    gold frame and the order badge show."""
    return node("PKChooseFoodItem", (228, 212), None, [image(PIC + "food_card.png", raycast=True), {"type": "Button"},
                                                       {"type": "PKChooseFoodItem", "foodNode": {"ref": "foodNode"}, "nameText": {"ref": "name"},
                                                        "chooseNode": {"ref": "chooseNode"}, "orderText": {"ref": "chooseNode/badge/num"}}], [
        # The dish takes no taps: the card does.
        node("foodNode", (260, 220), (0, 26), [{"type": "CanvasGroup", "blocksRaycasts": False}], scale=0.56),
        node("name", (196, 40), (0, -62), text("", 28, TEXT_DARK, CENTRE, True)),
        node("chooseNode", (244, 228), None, [image(PIC + "food_card_on.png")], [
            node("badge", (72, 72), (86, 80), [image(PIC + "pick_badge.png")], [
                node("num", (60, 56), (0, 4), text("1", 38, TEXT_LIGHT, CENTRE))])], active=False)])


def choose_food_panel():
    grid = {"type": "GridLayoutGroup", "cellSize": [228, 212], "spacing": [14, 8], "constraint": 1, "constraintCount": 4,
            "childAlignment": 4, "padding": [0, 0, 0, 0]}
    bg = node("bg", anchors="fill", components=[image(PIC + "prepare_bg.png", raycast=True)], children=[
        node("title", (620, 110), (0, 850), [image("Main/ribbon.png")], [node("txt", (500, 80), (0, 6), text("", 52, TEXT_LIGHT, CENTRE, True, 7060))]),
        node("hint", (860, 76), (0, 752), [image("Main/tips_bg.png", sliced=True, color=[1, 1, 1, 0.9])], [
            node("txt", (800, 64), (0, 0), text("", 36, TEXT_LIGHT, CENTRE, True, 7061))]),
        # A little smaller than its full size, so that the start button below stays clear of
        # the banner's strip.
        panel("board", (1000, 1370), (0, 47), children=[node("foodNode", (954, 1312), None, [grid])], scale=0.94),
        node("countNode", (230, 110), (-350, LOWEST_CONTROL_Y + 80), [image("Main/money_pill.png", sliced=True)], [
            node("icon", (72, 72), (-64, 2), [image(PIC + "pick_plate.png")]),
            node("num", (120, 70), (34, 2), text("0/3", 44, TEXT_DARK, CENTRE))]),
        button("startBtn", (560, 160), (140, LOWEST_CONTROL_Y + 80), COMMON + "btn_primary.png", 7062)])
    return node("PKChooseFoodPanel", anchors="fill", components=[{"type": "CanvasGroup"}], children=[bg])


def gift_node():
    return node("PKEndGiftNode", anchors="fill", components=[{"type": "CanvasGroup"}], children=[
        backdrop("black", button_too=False),
        node("bg", (820, 900), None, children=[
            panel("window", (820, 900)),
            label("title", (700, 90), (0, 360), 7045, font=60),
            node("boxAnim", (360, 360), (0, 90), [{"type": "Skeleton", "skeletonData": {"asset": SKEL + "GiftBox.skel"}, "startingAnimation": "idle",
                                                   "startingLoop": True, "raycastTarget": False}]),
            label("des", (600, 96), (0, -115), 7053, font=34),
            node("progressDi", (520, 50), (40, -220), [image(PIC + "gift_bar_track.png", sliced=True)], [
                node("bar", (500, 26), None, [filled(PIC + "gift_bar_fill.png", 0)]),
                node("sceneIcon", (110, 110), (-300, 0), [image(PIC + "jiesuan_img1.png")]),
                node("txt", (160, 50), (0, 0), text("0/3", 34, TEXT_DARK, CENTRE))]),
            button("startBtn", (440, 150), (0, -350), COMMON + "btn_primary.png", 7046)])])


def unlock_panel():
    return node("PKUnlockScenePanel", anchors="fill", components=[{"type": "CanvasGroup"},
                                                                    {"type": "Animator", "controller": {"asset": "Assets/Quobel/Prefabs/Windows/CommonWindow.controller"}}], children=[
        backdrop("black", button_too=False),
        node("bg", (820, 980), None, children=[
            panel("window", (820, 980)),
            label("title", (720, 90), (0, 400), 7047, font=56),
            node("cupNode", (560, 560), (0, 60), children=[node("icon", (560, 560), None, [image(PIC + "jiesuan_img1_big.png")])]),
            button("startBtn", (440, 150), (0, -360), COMMON + "btn_reward.png", 7048)])])


CONTROLLERS = {
    "PKPreparePanel": {"name": "PKPreparePanel", "default": "PKPreparePanelOpen", "states": [
        {"name": "PKPreparePanelOpen", "length": 0.4, "loop": False, "curves": [
            {"path": "bg/chooseSceneNode", "property": "scale", "keys": [[0, 0.7, 0.7, 1], [0.25, 1.04, 1.04, 1], [0.4, 1, 1, 1]]}]},
        {"name": "PKPreparePanelStart", "length": 0.6, "loop": False, "curves": [
            {"path": "bg/myHead", "property": "anchoredPosition", "keys": [[0, -300, 560], [0.6, -300, 100]]},
            {"path": "bg/otherHead", "property": "anchoredPosition", "keys": [[0, 300, 560], [0.6, 300, 100]]},
            {"path": "bg/vsAnim", "property": "anchoredPosition", "keys": [[0, 0, 580], [0.6, 0, 120]]},
            {"path": "bg/vsAnim", "property": "scale", "keys": [[0, 0.8, 0.8, 1], [0.6, 1.2, 1.2, 1]]},
            {"path": "bg/myHead", "property": "scale", "keys": [[0, 1, 1, 1], [0.6, 1.3, 1.3, 1]]},
            {"path": "bg/otherHead", "property": "scale", "keys": [[0, 1, 1, 1], [0.6, 1.3, 1.3, 1]]},
            {"path": "bg/startBtn", "property": "scale", "keys": [[0, 1, 1, 1], [0.3, 0, 0, 1]]},
            {"path": "bg/sceneTitle", "property": "active", "keys": [[0, 0]]}]},
        {"name": "PKPreparePanelEnd", "length": 0.6, "loop": False, "curves": [
            {"path": "", "property": "alpha", "keys": [[0, 1], [0.6, 0]]}]}]},
    "PKEndPanel": {"name": "PKEndPanel", "default": "PKEndPanelIdle", "states": [
        {"name": "PKEndPanelIdle", "length": 0.1, "loop": False, "curves": []},
        {"name": "PKEndPanelWinOpen", "length": 0.6, "loop": False, "curves": [
            {"path": "bg/winTitle", "property": "active", "keys": [[0, 1]]},
            {"path": "bg/winReward", "property": "active", "keys": [[0, 1]]},
            {"path": "bg/winTitle", "property": "scale", "keys": [[0, 0, 0, 1], [0.4, 1.15, 1.15, 1], [0.6, 1, 1, 1]]},
            {"path": "bg/winNode", "property": "scale", "keys": [[0, 0, 0, 1], [0.4, 0, 0, 1], [0.6, 1, 1, 1]]}]},
        {"name": "PKEndPanelFailOpen", "length": 0.6, "loop": False, "curves": [
            {"path": "bg/failTitle", "property": "active", "keys": [[0, 1]]},
            {"path": "bg/failDes", "property": "active", "keys": [[0, 1]]},
            {"path": "bg/failTitle", "property": "scale", "keys": [[0, 0, 0, 1], [0.4, 1.1, 1.1, 1], [0.6, 1, 1, 1]]},
            {"path": "bg/winNode", "property": "scale", "keys": [[0, 0, 0, 1], [0.4, 0, 0, 1], [0.6, 1, 1, 1]]}]}]},
    "Confetti": {"name": "Confetti", "default": "Fall", "states": [
        {"name": "Fall", "length": 3.0, "loop": True, "curves": [
            {"path": f"c{k}", "property": "anchoredPosition",
             "keys": [[0, (k * 137) % 900 - 450, 1000], [3.0, (k * 137) % 900 - 450 + ((k % 3) - 1) * 80, -900]]} for k in range(14)]}]},
}


def main():
    for img, level, name in SCENES:
        picture(str(img), 1080, 1920, f"PK scene {level}: the {name}.", SCENE_ART[img](), folder="UI/Items/bg/")
    for n in AVATARS:
        write(f"UI/Icon/p{n}.svg", avatar(n))
    for gift, scene in ((1, 304), (2, 305)):
        picture(f"jiesuan_img{gift}", 200, 200, f"The PK gift's scene {gift}: a badge of the {dict((s[0], s[2]) for s in SCENES)[scene]}.", scene_badge(scene, 200))
        picture(f"jiesuan_img{gift}_big", 560, 560, f"The PK gift's scene {gift}, big.", scene_badge(scene, 560))
    for name, (w, h, comment, body) in pk_pieces().items():
        picture(name, w, h, comment, body, border=[28, 28, 28, 28] if name in ("name_plate", "gift_bar_track") else None)
    for parts in (vs_parts(), end_parts(), box_parts()):
        for name, (w, h, comment, body) in parts.items():
            picture(name, w, h, comment, body, folder=SKELETONS)
    write_skeleton(f"Assets/Quobel/{SKELETONS}VsAnim.skel", vs_skeleton())
    write_skeleton(f"Assets/Quobel/{SKELETONS}EndAnim.skel", end_skeleton())
    write_skeleton(f"Assets/Quobel/{SKELETONS}GiftBox.skel", box_skeleton())
    write_layout(PREFABS + "PKPreparePanel.prefab", prepare_panel())
    write_layout(PREFABS + "PKChooseFoodPanel.prefab", choose_food_panel())
    write_layout(PREFABS + "PKChooseFoodItem.prefab", food_item())
    write_layout(PREFABS + "PKPanel.prefab", match_panel())
    write_layout(PREFABS + "PKEndPanel.prefab", end_panel())
    write_layout(PREFABS + "PKEndGiftNode.prefab", gift_node())
    write_layout(PREFABS + "PKUnlockScenePanel.prefab", unlock_panel())
    for name, controller in CONTROLLERS.items():
        write_layout(f"{PREFABS}{name}.controller", controller)


if __name__ == "__main__":
    main()
