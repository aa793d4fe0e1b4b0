#!/usr/bin/env python3
"""Writes the canteen's dishes once (the game does not need Python): for every Foodrestaurant
row the dish template Food{id} with its eat behaviour, its bite pieces, and every picture its
bites show (SVG sources in the style of docs/art.md). Which behaviour a dish has decides its
pictures:

  FoodType1  food{id}_{stage}.svg for stages 1..eatTimes, the torn piece food{id}_drag.svg
  FoodType4  as FoodType1, plus the second piece food{id}_drag2.svg
  FoodType2  the plate food{id}_1.svg and the pieces food{id}_piece{k}.svg (children food{k})
  FoodType3  the plate food{id}_1.svg and every piece's stages food{id}_{piece}_{stage}.svg
  FoodType5  food{id}_{stage}.svg for stages 1..eatTimes (the whole dish is dragged)

Edit the dishes below and run it again; the outputs are checked in."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from content_files import read_sheet
from layout_kit import image, node, ref, write, write_layout
from modes_art import (COCOA, WHITE, bite, thick_curve, bowl_back, bowl_front, crumbs, glass_front, el, ellipse_points, group, flat, inside_bites,
                      outlined, plate, polygon_points, rounded_rect_points, shade, shadow_ellipse, shape, shine, stroked, svg)

PICTURES = "Assets/Quobel/UI/Food/"
W, H = 260, 220  # every dish picture; pieces are smaller


def eat_times():
    return {int(r["id"]): int(r["eatTimes"]) for r in read_sheet("Foodrestaurant")}


def bites_upto(stage, spots):
    """The bites taken by the time `stage` shows: one per stage after the first."""
    return spots[:max(0, stage - 1)]


# --- shared toppings ---------------------------------------------------------------------
def rice_mound(cx, cy, rx, ry, bites, color="#FFFDF6"):
    pts = bite(ellipse_points(cx, cy, rx, ry), bites, (cx, cy + ry * 0.4))
    out = shape(pts, color)
    for (x, y) in ((cx - rx * 0.5, cy - ry * 0.3), (cx - rx * 0.1, cy - ry * 0.6), (cx + rx * 0.3, cy - ry * 0.2),
                   (cx - rx * 0.3, cy + ry * 0.2), (cx + rx * 0.1, cy + ry * 0.1)):
        if not inside_bites(x, y, bites, 6):
            out += el("ellipse", cx=x, cy=y, rx=7, ry=4, fill=shade(color, -0.12), transform=f"rotate(-20 {x:.1f} {y:.1f})")
    return out


def spoon(x, y, food, angle=-30, food_rim=None):
    """A spoonful: a spoon lying with its handle to the upper right, holding a little of the
    food in its bowl."""
    return group(outlined("path", "#E8E2DA", d=f"M{x + 24} {y - 6} L{x + 70} {y - 12} Q{x + 80} {y - 6} {x + 70} {y} L{x + 24} {y + 8} Z")
            + outlined("ellipse", "#F4F1EC", cx=x, cy=y, rx=34, ry=24)
            + outlined("path", food, 4, d=f"M{x - 24} {y + 2} Q{x - 20} {y - 26} {x} {y - 24} Q{x + 22} {y - 26} {x + 24} {y + 2} Q{x} {y + 14} {x - 24} {y + 2} Z")
            + (el("ellipse", cx=x - 6, cy=y - 12, rx=8, ry=4, fill=food_rim) if food_rim else "")
            + shine(x - 14, y - 14, 6, 3), transform=f"rotate({angle} {x} {y})")


def piece_svg(name, comment, body, w=120, h=120):
    write(f"UI/Food/{name}.svg", svg(w, h, comment, body))


# --- the dishes --------------------------------------------------------------------------
# Each returns the body of its picture at `stage` (1 = whole) out of `n`.

def ramen(stage, n):
    body = bowl_back(130, 100, 112, "#6EC6F0")
    broth = 0.9 if stage < n else 0.35
    body += el("ellipse", cx=130, cy=102 + (1 - broth) * 8, rx=100 * broth + 6, ry=22 * broth + 2, fill="#F2C28A")
    noodles = []
    if stage < 2:
        noodles.append("M58 100 Q74 84 90 100 Q106 84 122 100 Q138 84 154 100")
    if stage < 3:
        noodles.append("M70 112 Q86 98 102 112 Q118 98 134 112")
    for d in noodles:
        body += el("path", d=f"{d}", fill="none", stroke=COCOA, stroke_width=16, stroke_linecap="round")
        body += el("path", d=f"{d}", fill="none", stroke="#FFD04D", stroke_width=6, stroke_linecap="round")
    if stage < 4:
        body += outlined("ellipse", "#E7A08A", cx=178, cy=96, rx=26, ry=13) + el("ellipse", cx=178, cy=96, rx=15, ry=6, fill="#F6CDBE")
    if stage < 5:
        body += outlined("ellipse", WHITE, cx=150, cy=104, rx=20, ry=12) + el("ellipse", cx=150, cy=104, rx=9, ry=6, fill="#FFC83D")
        body += outlined("circle", WHITE, cx=88, cy=94, r=13) + el("path", d="M82 94 Q88 88 94 94", fill="none", stroke="#FF6F7D", stroke_width=4, stroke_linecap="round")
        body += "".join(el("circle", cx=x, cy=y, r=4, fill="#7CCB6B") for (x, y) in ((118, 96), (126, 110), (110, 108)))
    body += bowl_front(130, 104, 112, 92, "#6EC6F0")
    return body


def ramen_pieces():
    piece_svg("food1_drag", "A tangle of ramen noodles torn from the bowl.",
              el("path", d="M30 50 Q45 30 60 50 Q75 30 90 50", fill="none", stroke="#5B3A2E", stroke_width=18, stroke_linecap="round") +
              el("path", d="M30 50 Q45 30 60 50 Q75 30 90 50", fill="none", stroke="#FFD04D", stroke_width=8, stroke_linecap="round") +
              el("path", d="M34 74 Q49 54 64 74 Q79 54 94 74", fill="none", stroke="#5B3A2E", stroke_width=18, stroke_linecap="round") +
              el("path", d="M34 74 Q49 54 64 74 Q79 54 94 74", fill="none", stroke="#FFD04D", stroke_width=8, stroke_linecap="round"))
    piece_svg("food1_drag2", "A slice of roast pork and half an egg from the ramen.",
              outlined("ellipse", "#E7A08A", cx=60, cy=52, rx=40, ry=22) + el("ellipse", cx=60, cy=52, rx=24, ry=11, fill="#F6CDBE")
              + outlined("ellipse", WHITE, cx=64, cy=82, rx=28, ry=18) + el("ellipse", cx=64, cy=82, rx=13, ry=9, fill="#FFC83D"))


def sushi_plate(stage, n):
    return plate(rx=118, ry=30, color="#F4F1EC", rim="#E8E2DA") + outlined("ellipse", "#7CCB6B", 4, cx=206, cy=176, rx=14, ry=8)


def sushi_piece(kind):
    if kind == 0:  # salmon nigiri
        return (outlined("ellipse", "#FFFDF6", cx=60, cy=74, rx=40, ry=22)
                + outlined("path", "#FF9A73", d="M18 62 Q60 30 102 62 Q96 74 60 72 Q24 74 18 62 Z")
                + el("path", d="M40 58 L48 48 M60 56 L68 46 M80 58 L88 50", stroke="#FFF1DE", stroke_width=5, stroke_linecap="round"))
    if kind == 1:  # maki
        return (outlined("ellipse", "#2F4A3A", cx=60, cy=64, rx=38, ry=34) + el("ellipse", cx=60, cy=62, rx=28, ry=24, fill="#FFFDF6")
                + el("circle", cx=60, cy=62, r=10, fill="#FF8A5C") + el("circle", cx=50, cy=56, r=4, fill="#8CCB5E"))
    return (outlined("ellipse", "#FFFDF6", cx=60, cy=74, rx=40, ry=22)  # tamago
            + outlined("rect", "#FFD04D", x=22, y=44, width=76, height=28, rx=10)
            + outlined("rect", "#2F4A3A", 4, x=50, y=42, width=20, height=52, rx=4))


def fried_chicken_plate(stage, n):
    return plate() + el("ellipse", cx=200, cy=178, rx=20, ry=9, fill="#8CCB5E") + el("circle", cx=214, cy=170, r=6, fill="#FFD04D")


def drumstick(stage, n, w=140, h=120):
    spots = [(108, 32, 26), (116, 62, 26), (84, 26, 28), (96, 58, 30), (70, 40, 40)]
    bites = bites_upto(stage, spots)
    body = shadow_ellipse(70, 108, 50, 8)
    body += outlined("rect", "#FFF4E6", x=8, y=70, width=56, height=18, rx=9, transform="rotate(-20 36 79)")
    body += outlined("circle", "#FFF4E6", cx=14, cy=72, r=11) + outlined("circle", "#FFF4E6", cx=20, cy=90, r=11)
    meat = bite(ellipse_points(88, 54, 46, 38), bites, (70, 64))
    body += shape(meat, "#E89B3A")
    for (x, y) in ((80, 40), (100, 60), (72, 64), (110, 42)):
        if not inside_bites(x, y, bites, 4):
            body += el("ellipse", cx=x, cy=y, rx=8, ry=5, fill="#F6C06A")
    if bites:
        for (bx, by, br) in bites[-1:]:
            body += el("circle", cx=bx - br * 0.55, cy=by + br * 0.3, r=6, fill="#FFF1DE")
    return svg(w, h, "", body)


def dumplings_base(stage, n):
    # A bamboo steamer seen from above with its rim in front.
    return (shadow_ellipse(130, 192, 112, 14)
            + outlined("ellipse", "#E0B070", cx=130, cy=150, rx=120, ry=46)
            + el("ellipse", cx=130, cy=146, rx=100, ry=34, fill="#F4D9B8")
            + el("path", d="M40 150 L220 150 M60 134 L200 134 M60 166 L200 166", stroke="#E0B070", stroke_width=4, stroke_linecap="round"))


def dumpling_piece():
    return (outlined("path", "#FFF8EE", d="M14 80 Q60 18 106 80 Q60 100 14 80 Z")
            + el("path", d="M40 46 Q44 58 40 70 M60 36 Q64 52 60 66 M80 46 Q84 58 80 70", fill="none", stroke="#E6D3BE", stroke_width=5, stroke_linecap="round")
            + el("ellipse", cx=42, cy=52, rx=10, ry=6, fill=WHITE, fill_opacity="0.5"))


def curry_rice(stage, n):
    spots = [(190, 96, 30), (76, 92, 30), (150, 86, 30), (110, 110, 34)]
    body = plate(rx=118, ry=32)
    if stage < n:
        bites = bites_upto(stage, spots)
        f = 1 - (stage - 1) / n
        body += outlined("ellipse", "#D9892E", cx=150 + 10 * (1 - f), cy=150, rx=90 * f + 10, ry=26 * f + 4)
        body += rice_mound(104, 120, 62, 44, bites)
        for (x, y, c) in ((166, 148, "#FF8A5C"), (192, 156, "#FFD04D"), (140, 162, "#8CCB5E")):
            if abs(x - 150) < 80 * f:
                body += outlined("rect", c, 4, x=x - 9, y=y - 7, width=18, height=14, rx=4)
    else:
        body += crumbs([(120, 174, 5), (150, 180, 4), (100, 182, 4)], "#D9892E")
    return body


def hot_pot(stage, n):
    body = shadow_ellipse(130, 196, 110, 12)
    body += outlined("rect", "#4B4452", x=10, y=108, width=30, height=18, rx=9) + outlined("rect", "#4B4452", x=220, y=108, width=30, height=18, rx=9)
    body += outlined("ellipse", "#D9485A", cx=130, cy=108, rx=104, ry=30)
    broth = 1.0 if stage < n else 0.6
    body += el("ellipse", cx=130, cy=110, rx=92 * broth, ry=22 * broth, fill="#F0574A")
    items = [
        (2, outlined("ellipse", "#F6CDBE", 4, cx=96, cy=104, rx=22, ry=10) + el("ellipse", cx=96, cy=104, rx=12, ry=5, fill="#E7A08A")),
        (3, outlined("ellipse", "#F6CDBE", 4, cx=160, cy=100, rx=22, ry=10) + el("ellipse", cx=160, cy=100, rx=12, ry=5, fill="#E7A08A")),
        (4, outlined("ellipse", "#F6CDBE", 4, cx=128, cy=114, rx=22, ry=10) + el("ellipse", cx=128, cy=114, rx=12, ry=5, fill="#E7A08A")),
        (5, outlined("path", "#8CCB5E", 4, d="M178 112 Q196 92 206 108 Q196 122 178 112 Z")),
        (6, outlined("circle", "#C98A5B", 4, cx=70, cy=112, r=10) + outlined("circle", "#FFF4E6", 4, cx=190, cy=96, r=8)),
    ]
    for remove_at, art in items:
        if stage < remove_at:
            body += art
    body += (el("path", d="M26 108 Q30 190 130 192 Q230 190 234 108 Q230 140 130 140 Q30 140 26 108 Z", fill="#4B4452", **stroked()) +
             el("path", d="M60 160 Q130 176 200 160", fill="none", stroke="#8E879C", stroke_width=6, stroke_linecap="round"))
    return body


def hot_pot_pieces():
    piece_svg("food6_drag", "A thin slice of meat fished out of the hot pot.",
              outlined("ellipse", "#F6CDBE", cx=60, cy=60, rx=44, ry=24) + el("ellipse", cx=60, cy=60, rx=26, ry=12, fill="#E7A08A")
              + el("ellipse", cx=44, cy=52, rx=9, ry=5, fill=WHITE, fill_opacity="0.4"))
    piece_svg("food6_drag2", "A leaf of greens and a mushroom from the hot pot.",
              outlined("path", "#8CCB5E", d="M18 70 Q50 14 98 40 Q84 84 18 70 Z") + el("path", d="M30 66 Q60 48 88 44", fill="none", stroke="#4FA24A", stroke_width=5, stroke_linecap="round")
              + outlined("path", "#C98A5B", d="M46 84 Q60 62 78 84 Z") + outlined("rect", "#FFF4E6", 5, x=56, y=84, width=12, height=18, rx=5))


def spring_roll_plate(stage, n):
    return plate() + outlined("path", "#8CCB5E", 4, d="M30 176 Q52 158 70 174 Q52 186 30 176 Z")


def spring_roll_piece():
    return (outlined("rect", "#F2A65A", x=10, y=36, width=100, height=44, rx=22)
            + el("path", d="M34 40 L30 76 M58 38 L56 78 M82 40 L84 76", stroke="#E08A3C", stroke_width=5, stroke_linecap="round")
            + el("ellipse", cx=32, cy=46, rx=12, ry=5, fill=WHITE, fill_opacity="0.4"))


def bun_base(stage, n):
    return dumplings_base(stage, n)


def bun_piece():
    return (outlined("path", "#FFFDF6", d="M12 82 Q12 26 60 24 Q108 26 108 82 Q60 96 12 82 Z")
            + el("path", d="M44 34 Q60 44 76 34 M60 24 L60 40", fill="none", stroke="#E6D3BE", stroke_width=5, stroke_linecap="round")
            + el("circle", cx=60, cy=60, r=6, fill="#FF9EB5") + el("ellipse", cx=36, cy=46, rx=10, ry=7, fill=WHITE, fill_opacity="0.5"))


def grilled_fish(stage, n):
    spots = [(212, 110, 30), (176, 94, 30), (140, 124, 32), (100, 98, 32)]
    bites = bites_upto(stage, spots)
    body = plate(cx=130, cy=168, rx=124, ry=36, color="#6EC6F0", rim="#A8DDF5")
    # The bones show where the fish is eaten.
    if bites:
        body += el("path", d="M56 112 L214 112", stroke="#FFF4E6", stroke_width=8, stroke_linecap="round")
        body += "".join(el("path", d=f"M{x} 94 L{x + 6} 112 L{x} 130", fill="none", stroke="#FFF4E6", stroke_width=6, stroke_linecap="round")
                        for x in range(84, 210, 22))
    if stage < n:
        fish = bite(ellipse_points(140, 112, 84, 34), bites, (60, 112))
        body += shape(fish, "#E8A55A")
        for (x, y) in ((120, 104), (146, 118), (170, 104), (196, 116)):
            if not inside_bites(x, y, bites, 8):
                body += el("path", d=f"M{x - 8} {y - 8} L{x + 8} {y + 8}", stroke="#B8672A", stroke_width=6, stroke_linecap="round")
    body += outlined("path", "#E8A55A", d="M40 112 L10 86 Q6 112 10 138 Z")
    body += outlined("circle", WHITE, 4, cx=204, cy=104, r=9) + el("circle", cx=206, cy=104, r=4, fill=COCOA)
    if stage < 2:
        body += outlined("path", "#FFD04D", 4, d="M214 150 L236 140 Q244 156 224 162 Z")
    return body


def fried_rice(stage, n):
    spots = [(180, 96, 32), (84, 100, 32), (136, 82, 34)]
    body = plate(rx=116, ry=30, color="#FFF8EE", rim="#F4D9B8")
    if stage < n:
        bites = bites_upto(stage, spots)
        body += rice_mound(130, 130, 88, 48, bites, "#F7D88A")
        for (x, y, c) in ((96, 118, "#FF8A5C"), (120, 104, "#8CCB5E"), (150, 118, "#FFC83D"), (170, 136, "#8CCB5E"),
                          (108, 144, "#F0574A"), (140, 146, "#FFC83D")):
            if not inside_bites(x, y, bites, 4):
                body += outlined("rect", c, 3, x=x - 6, y=y - 5, width=12, height=10, rx=3)
    else:
        body += crumbs([(120, 172, 4), (146, 178, 4)], "#F7D88A")
    return body


def tempura_plate(stage, n):
    return plate(color="#FFF8EE", rim="#F4D9B8") + outlined("path", "#FFFFFF", 4, d="M170 168 L214 156 L220 176 L176 186 Z")


def shrimp(stage, n, w=140, h=120):
    spots = [(120, 30, 24), (104, 46, 26), (88, 60, 30)]
    bites = bites_upto(stage, spots)
    body = shadow_ellipse(70, 110, 52, 7)
    body += outlined("path", "#F0574A", d="M26 96 L6 112 L18 86 Z")
    batter = bite(thick_curve((30, 92), (58, 44), (114, 32), 21), bites, (30, 92))
    body += shape(batter, "#F6C06A")
    for (x, y) in ((40, 80), (56, 58), (76, 42), (98, 32), (48, 92), (66, 66), (90, 46)):
        if not inside_bites(x, y, bites, 3):
            body += el("circle", cx=x, cy=y, r=5, fill="#E89B3A")
    body += shine(46, 66, 8, 4, rot=-60)
    return svg(w, h, "", body)


def mapo_tofu(stage, n):
    body = bowl_back(130, 96, 108, "#FFF8EE")
    level = 1 - (stage - 1) / (n - 1)
    if stage < n:
        body += el("ellipse", cx=130, cy=100 + (1 - level) * 10, rx=94 * (0.5 + level / 2), ry=22 * (0.5 + level / 2), fill="#D9485A")
        cubes = [(96, 96), (128, 92), (160, 98), (112, 106), (146, 106), (176, 92), (84, 104)]
        keep = max(0, round(len(cubes) * level))
        for (x, y) in cubes[:keep]:
            body += outlined("rect", "#FFF4E6", 4, x=x - 10, y=y - 8, width=20, height=16, rx=4)
        body += "".join(el("circle", cx=x, cy=y, r=3, fill="#7CCB6B") for (x, y) in ((104, 90), (140, 102), (168, 104))[:keep])
    body += bowl_front(130, 100, 108, 90, "#FFF8EE", band="#D9485A")
    return body


def ice_cream(stage, n):
    spots = [(150, 34, 26), (108, 52, 34)]
    bites = bites_upto(stage, spots)
    body = shadow_ellipse(130, 210, 40, 7)
    body += (el("path", d="M96 104 L164 104 L134 202 Q130 208 126 202 Z", fill="#F2B46E", **stroked()) +
             el("path", d="M108 124 L150 148 M104 110 L146 134 M152 116 L116 162 M160 106 L118 180", stroke="#D9892E", stroke_width=5, stroke_linecap="round"))
    if stage < n:
        scoop = bite(ellipse_points(130, 80, 46, 40), bites, (130, 100))
        body += shape(scoop, "#FF9EB5")
        body += outlined("path", "#FF9EB5", d="M86 100 Q96 116 108 104 Q120 118 132 104 Q144 118 156 104 Q166 116 174 100 Z")
        if not bites:
            body += outlined("circle", "#F0574A", 4, cx=134, cy=38, r=11)
        body += shine(112, 66, 10, 7)
    else:
        body += outlined("path", "#FF9EB5", 4, d="M100 104 Q114 92 130 100 Q146 92 160 104 Z")
    return body


def cake_slice(stage, n, spots):
    bites = bites_upto(stage, spots)
    body = plate(cx=130, cy=186, rx=112, ry=26)
    if stage >= n:
        return body + crumbs([(110, 182, 5), (136, 176, 4), (156, 184, 5)], "#FFF1DE")
    sponge = bite(polygon_points([(50, 176), (210, 176), (210, 96), (50, 130)]), bites, (80, 160))
    body += shape(sponge, "#FFF1DE")
    cream = polygon_points([(50, 130), (210, 96), (210, 112), (50, 146)])
    creamb = bite(cream, bites, (130, 121))
    body += flat(creamb, "#FF9EB5")
    body += shape(sponge, "none")
    for (x, y) in ((80, 120), (130, 108), (180, 96)):
        if not inside_bites(x, y, bites, 10):
            body += outlined("path", "#F0574A", 4, d=f"M{x - 12} {y - 8} Q{x} {y - 30} {x + 12} {y - 8} Q{x} {y + 8} {x - 12} {y - 8} Z")
            body += el("path", d=f"M{x - 4} {y - 24} L{x} {y - 32} L{x + 4} {y - 24}", fill="none", stroke="#4FA24A", stroke_width=4, stroke_linecap="round")
    return body


def strawberry_cake(stage, n):
    return cake_slice(stage, n, [(214, 118, 30), (200, 158, 30), (168, 120, 34)])


def strawberry_cake_pieces():
    piece_svg("food14_drag", "A forkful of strawberry cake.",
              outlined("path", "#FFF1DE", d="M22 86 L98 86 L98 46 L22 64 Z") + flat(polygon_points([(22, 64), (98, 46), (98, 56), (22, 74)]), "#FF9EB5")
              + outlined("path", "none", d="M22 86 L98 86 L98 46 L22 64 Z"))
    piece_svg("food14_drag2", "A strawberry from the top of the cake.",
              outlined("path", "#F0574A", d="M28 50 Q60 10 92 50 Q60 110 28 50 Z")
              + el("path", d="M48 30 L60 18 L72 30", fill="none", stroke="#4FA24A", stroke_width=6, stroke_linecap="round")
              + "".join(el("circle", cx=x, cy=y, r=3, fill="#FFD04D") for (x, y) in ((50, 54), (66, 48), (60, 66), (72, 60))))


def pudding(stage, n):
    spots = [(168, 84, 26), (104, 92, 28)]
    bites = bites_upto(stage, spots)
    body = plate(rx=104, ry=26)
    if stage < n:
        jelly = bite(polygon_points([(80, 176), (180, 176), (162, 86), (98, 86)], 3), bites, (130, 150))
        body += shape(jelly, "#FFD04D")
        cap = bite(polygon_points([(98, 86), (162, 86), (166, 104), (94, 104)], 3), bites, (130, 130))
        body += flat(cap, "#B8672A")
        body += shape(jelly, "none")
        body += shine(106, 134, 8, 16, rot=-8)
    else:
        body += outlined("path", "#FFD04D", 4, d="M104 176 Q130 160 156 176 Z")
    return body


def donut(stage, n):
    spots = [(196, 80, 30), (186, 140, 30)]
    bites = bites_upto(stage, spots)
    body = shadow_ellipse(130, 196, 84, 10)
    if stage >= n:
        ring = bite(ellipse_points(130, 116, 86, 72), [(200, 116, 92)], (60, 116))
        body += shape(ring, "#E8A55A") + shape(bite(ellipse_points(120, 112, 66, 50), [(200, 116, 92)], (60, 116)), "#FF9EB5")
        return body
    ring = bite(ellipse_points(130, 116, 86, 72), bites, (130, 116))
    body += shape(ring, "#E8A55A")
    icing = bite(ellipse_points(130, 110, 70, 56), bites, (130, 110))
    body += shape(icing, "#FF9EB5")
    body += outlined("ellipse", "#FFF4E6", cx=130, cy=114, rx=24, ry=18)
    for (x, y, c, a) in ((96, 84, "#6EC6F0", 30), (150, 76, "#FFD04D", -20), (176, 110, "#7CCB6B", 60), (92, 130, "#FFFFFF", -40),
                         (158, 144, "#6EC6F0", 10), (120, 150, "#FFD04D", 70)):
        if not inside_bites(x, y, bites, 6):
            body += el("rect", x=x - 8, y=y - 3, width=16, height=6, rx=3, fill=c, transform=f"rotate({a} {x} {y})")
    body += shine(96, 92, 12, 7)
    return body


def macaron_plate(stage, n):
    return plate(color="#FFF8EE", rim="#FCD9CF")


def macaron_piece(color):
    return (outlined("ellipse", color, cx=60, cy=76, rx=44, ry=20)
            + outlined("rect", "#FFF4E6", 5, x=20, y=54, width=80, height=14, rx=7)
            + outlined("ellipse", color, cx=60, cy=48, rx=44, ry=22) + shine(42, 42, 10, 5))


def shaved_ice(stage, n):
    body = shadow_ellipse(130, 200, 70, 9)
    body += outlined("path", "#A8DDF5", d="M70 150 L190 150 L172 196 L88 196 Z")
    body += el("path", d="M84 172 L176 172", stroke="#FFFFFF", stroke_width=6, stroke_linecap="round")
    level = 1 - (stage - 1) / (n - 1)
    if stage < n:
        top = 150 - 96 * level
        body += outlined("path", "#FFFFFF", d=f"M60 152 Q62 {top + 20:.0f} 130 {top:.0f} Q198 {top + 20:.0f} 200 152 Z")
        body += el("path", d=f"M86 {top + 30:.0f} Q110 {top + 16:.0f} 130 {top + 34:.0f} Q150 {top + 50:.0f} 176 {top + 34:.0f}", fill="none", stroke="#F0574A", stroke_width=10, stroke_linecap="round", stroke_opacity="0.8")
        if stage < 2:
            body += outlined("circle", "#F0574A", 4, cx=130, cy=top + 4, r=12)
    return body


def waffle(stage, n):
    spots = [(214, 70, 30), (220, 128, 32), (180, 96, 34)]
    bites = bites_upto(stage, spots)
    body = shadow_ellipse(130, 196, 104, 10)
    if stage >= n:
        return body + crumbs([(96, 180, 6), (126, 186, 5), (150, 178, 6), (176, 186, 5)], "#F2B46E")
    cake = bite(rounded_rect_points(28, 44, 204, 140, 26), bites, (60, 114))
    body += shape(cake, "#F2B46E")
    grid = ""
    for x in range(68, 232, 40):
        for y in range(76, 184, 36):
            if not inside_bites(x, y, bites, 14):
                grid += outlined("rect", "#E89B3A", 4, x=x - 14, y=y - 12, width=28, height=24, rx=6)
    body += grid
    if not inside_bites(120, 90, bites, 10):
        body += outlined("rect", "#FFF1A8", 4, x=104, y=80, width=34, height=22, rx=6)
    body += el("path", d="M60 60 Q56 90 66 104", fill="none", stroke="#B8672A", stroke_width=8, stroke_linecap="round")
    return body


def cheesecake(stage, n):
    spots = [(216, 112, 32), (204, 160, 30), (176, 126, 34)]
    bites = bites_upto(stage, spots)
    body = plate(rx=112, ry=26)
    if stage >= n:
        return body + crumbs([(116, 182, 5), (150, 178, 5), (132, 186, 4)], "#E8A55A")
    cake = bite(polygon_points([(48, 174), (212, 174), (212, 104), (48, 122)]), bites, (80, 150))
    body += shape(cake, "#FFE9A0")
    base = bite(polygon_points([(48, 160), (212, 160), (212, 174), (48, 174)]), bites, (80, 150))
    body += flat(base, "#E8A55A") + shape(cake, "none")
    top = bite(polygon_points([(48, 122), (212, 104), (212, 114), (48, 132)]), bites, (80, 150))
    body += flat(top, "#D9892E", 0.7)
    if not bites:
        body += outlined("path", "#9C7BE0", 4, d="M150 96 Q160 80 172 96 Q160 106 150 96 Z")
    return body


def mochi_plate(stage, n):
    return plate(color="#FFF8EE", rim="#F6E3C8") + outlined("path", "#7CCB6B", 4, d="M194 170 Q214 154 226 172 Q210 182 194 170 Z")


def mochi_piece(color, dot):
    return (outlined("path", color, d="M12 86 Q10 30 60 28 Q110 30 108 86 Q60 98 12 86 Z")
            + el("ellipse", cx=40, cy=48, rx=12, ry=7, fill=WHITE, fill_opacity="0.45") + el("circle", cx=60, cy=64, r=7, fill=dot))


def churros_plate(stage, n):
    return plate(color="#FFF8EE", rim="#F4D9B8") + outlined("ellipse", "#8A5A3C", 4, cx=196, cy=176, rx=24, ry=10)


def churro(stage, n, w=140, h=120):
    spots = [(128, 20, 24), (112, 38, 28)]
    bites = bites_upto(stage, spots)
    body = shadow_ellipse(70, 110, 56, 7)
    stick = bite(thick_curve((20, 100), (70, 64), (124, 22), 16, round_ends=False), bites, (20, 100))
    body += shape(stick, "#E8A55A")
    for k in range(7):
        x, y = 30 + k * 14.5, 92 - k * 11.5
        if not inside_bites(x, y, bites, 2):
            body += el("path", d=f"M{x - 8:.1f} {y - 10:.1f} L{x + 9:.1f} {y + 8:.1f}", stroke="#B8672A", stroke_width=5, stroke_linecap="round")
    for (x, y) in ((42, 88), (70, 66), (96, 44), (56, 74), (84, 56)):
        if not inside_bites(x, y, bites, 4):
            body += el("circle", cx=x, cy=y, r=3.5, fill=WHITE)
    return svg(w, h, "", body)


def fruit_tart(stage, n):
    spots = [(212, 100, 30), (206, 150, 30), (170, 122, 34)]
    bites = bites_upto(stage, spots)
    body = shadow_ellipse(130, 196, 104, 10)
    if stage >= n:
        return body + crumbs([(100, 184, 6), (130, 178, 5), (160, 186, 6)], "#E8A55A") + outlined("circle", "#F0574A", 4, cx=120, cy=168, r=8)
    shell = bite(polygon_points([(34, 150), (226, 150), (210, 186), (50, 186)], 3) + [(34, 150)], bites, (80, 160))
    body += shape(shell, "#E8A55A")
    top = bite(ellipse_points(130, 140, 100, 36), bites, (80, 140))
    body += shape(top, "#FFE9A0")
    fruit = [(76, 132, "#F0574A"), (106, 120, "#7CCB6B"), (136, 132, "#6E7FD0"), (166, 118, "#FF8A5C"), (192, 136, "#F0574A"),
             (104, 148, "#FFD04D"), (150, 152, "#7CCB6B")]
    for (x, y, c) in fruit:
        if not inside_bites(x, y, bites, 6):
            body += outlined("circle", c, 4, cx=x, cy=y, r=13)
    return body


def parfait(stage, n):
    body = shadow_ellipse(130, 206, 46, 8)
    body += outlined("rect", "#DFF3FB", x=112, y=176, width=36, height=26, rx=6)
    level = 1 - (stage - 1) / (n - 1)
    inside = [(72, 40), (188, 40), (166, 176), (94, 176)]
    if stage < n:
        top = 176 - 136 * level
        layers = [("#FFF4E6", 0.0), ("#FF9EB5", 0.3), ("#FFF4E6", 0.55), ("#B8672A", 0.8)]
        for (c, f) in layers:
            y = 176 - (176 - top) * f
            if y < 176:
                w_top = 72 + (188 - 72) * 0  # same walls
                body += el("path", d=f"M{92 - (176 - y) * 0.16:.1f} {y:.1f} L{168 + (176 - y) * 0.16:.1f} {y:.1f} L166 176 L94 176 Z", fill=c)
        if stage < 4:
            body += outlined("path", "#FFFFFF", d=f"M82 {top + 4:.0f} Q90 {top - 30:.0f} 130 {top - 34:.0f} Q170 {top - 30:.0f} 178 {top + 4:.0f} Z")
        if stage < 3:
            body += outlined("circle", "#F0574A", 4, cx=130, cy=top - 40, r=12)
            body += outlined("path", "#FFD04D", 4, d=f"M150 {top - 24:.0f} L176 {top - 48:.0f} L186 {top - 36:.0f} Z")
        if stage < 5:
            body += outlined("rect", "#B8672A", 4, x=92, y=top - 44, width=12, height=44, rx=6, transform=f"rotate(-20 98 {top - 22:.0f})")
    body += glass_front(*inside[0], 116, 136)
    body += el("path", d="M86 60 L92 150", stroke="#FFFFFF", stroke_width=6, stroke_linecap="round", stroke_opacity="0.7")
    return body


def parfait_pieces():
    piece_svg("food24_drag", "A spoonful of whipped cream from the parfait.", spoon(48, 64, "#FFFFFF", -20, "#FFF4E6"))
    piece_svg("food24_drag2", "A strawberry and a wafer from the parfait.",
              outlined("path", "#F0574A", d="M24 56 Q50 20 76 56 Q50 100 24 56 Z")
              + outlined("path", "#FFD04D", d="M70 90 L104 40 L114 52 L84 98 Z"))


def burger_bite(stage, n):
    spots = [(214, 96, 36), (190, 150, 34)]
    bites = bites_upto(stage, spots)
    body = shadow_ellipse(130, 200, 96, 10)
    if stage >= n:
        return (body + outlined("path", "#FFF4E6", d="M60 196 L70 150 L190 150 L200 196 Z")
                + el("path", d="M88 168 L172 168", stroke="#E6D3BE", stroke_width=6, stroke_linecap="round")
                + crumbs([(110, 144, 6), (140, 140, 5), (160, 146, 6)], "#F2A65A"))
    layers = [((40, 152, 220, 190), "#F2A65A", 18), ((34, 140, 226, 156), "#8CCB5E", 8), ((40, 124, 220, 146), "#8A4A2E", 10),
              ((36, 116, 224, 128), "#FFD04D", 4)]
    for ((x0, y0, x1, y1), c, r) in layers:
        body += shape(bite(rounded_rect_points(x0, y0, x1 - x0, y1 - y0, min(r, (y1 - y0) / 2)), bites, (50, 140)), c)
    top = bite(polygon_points([(40, 118), (220, 118), (214, 88), (180, 56), (130, 46), (80, 56), (46, 88)], 3), bites, (50, 110))
    body += shape(top, "#F2A65A")
    for (x, y) in ((96, 72), (132, 62), (160, 80), (112, 92)):
        if not inside_bites(x, y, bites, 4):
            body += el("ellipse", cx=x, cy=y, rx=6, ry=3, fill="#FFF1DE")
    return body


def pizza_slice(stage, n):
    spots = [(130, 188, 32), (104, 176, 34)]
    bites = bites_upto(stage, spots)
    if stage >= n:
        bites = spots + [(130, 150, 52)]
    body = shadow_ellipse(130, 206, 76, 8)
    slice_pts = bite(polygon_points([(40, 40), (220, 40), (130, 200)], 3), bites, (130, 50))
    body += shape(slice_pts, "#FFD04D")
    body += outlined("rect", "#E8A55A", x=32, y=26, width=196, height=30, rx=15)
    for (x, y) in ((92, 80), (152, 76), (124, 118), (130, 160), (170, 96)):
        if not inside_bites(x, y, bites, 10):
            body += outlined("circle", "#F0574A", 4, cx=x, cy=y, r=13)
    return body


def candied_fruit(stage, n):
    body = shadow_ellipse(130, 206, 40, 6)
    body += el("path", d="M130 30 L130 204", stroke="#5B3A2E", stroke_width=14, stroke_linecap="round") + \
            el("path", d="M130 30 L130 204", stroke="#F2D3A0", stroke_width=6, stroke_linecap="round")
    for k, (y, c) in enumerate(((60, "#E8424F"), (110, "#E8424F"), (160, "#E8424F"))):
        if k >= stage - 1:
            body += outlined("circle", c, cx=130, cy=y, r=30) + shine(118, y - 12, 8, 5)
    return body


# --- which dish is which -----------------------------------------------------------------
# id: (class, picture maker, extra); see the module comment for what each class needs.
DISHES = {
    1: ("FoodType4", ramen, ramen_pieces),
    2: ("FoodType2", sushi_plate, [sushi_piece(0), sushi_piece(1), sushi_piece(2)]),
    3: ("FoodType3", fried_chicken_plate, drumstick),
    4: ("FoodType2", dumplings_base, [dumpling_piece()] * 4),
    5: ("FoodType1", curry_rice, ("#D9892E", "#FFFDF6")),
    6: ("FoodType4", hot_pot, hot_pot_pieces),
    7: ("FoodType2", spring_roll_plate, [spring_roll_piece()] * 2),
    8: ("FoodType2", bun_base, [bun_piece()] * 2),
    9: ("FoodType5", grilled_fish, None),
    10: ("FoodType1", fried_rice, ("#F7D88A", "#FF8A5C")),
    11: ("FoodType3", tempura_plate, shrimp),
    12: ("FoodType1", mapo_tofu, ("#D9485A", "#FFF4E6")),
    13: ("FoodType5", ice_cream, None),
    14: ("FoodType4", strawberry_cake, strawberry_cake_pieces),
    15: ("FoodType1", pudding, ("#FFD04D", "#B8672A")),
    16: ("FoodType5", donut, None),
    17: ("FoodType2", macaron_plate, [macaron_piece("#FF9EB5"), macaron_piece("#B6E39A"), macaron_piece("#C9B6F0")]),
    18: ("FoodType1", shaved_ice, ("#FFFFFF", "#F0574A")),
    19: ("FoodType5", waffle, None),
    20: ("FoodType1", cheesecake, ("#FFE9A0", "#E8A55A")),
    21: ("FoodType2", mochi_plate, [mochi_piece("#FFD6E2", "#FF9EB5"), mochi_piece("#DDF2CF", "#7CCB6B")]),
    22: ("FoodType3", churros_plate, churro),
    23: ("FoodType5", fruit_tart, None),
    24: ("FoodType4", parfait, parfait_pieces),
    99: ("FoodType5", burger_bite, None),
    100: ("FoodType5", pizza_slice, None),
    101: ("FoodType5", candied_fruit, None),
}
# Where the numbered pieces of a FoodType2 dish sit on it, and the pieces of a FoodType3 dish.
# On a plate the pieces stand on its face (the plate's centre is 72 below the dish's); in a
# steamer they sit in its basket.
PIECE_PLACES = {
    2: [(-62, -22), (2, -14), (66, -22)], 4: [(-60, 28), (-16, 2), (28, 28), (66, 0)], 7: [(-40, -8), (34, -20)],
    8: [(-42, 16), (42, 16)], 17: [(-62, -14), (0, -6), (62, -14)], 21: [(-40, -8), (40, -12)],
    3: [(-36, -8), (40, -26)], 11: [(-40, -10), (38, -22)], 22: [(-36, -8), (38, -20)],
}
HELD_PIECES = {3: 2, 11: 2, 22: 2}
NAMES = {1: "Ramen", 2: "Sushi plate", 3: "Fried chicken", 4: "Dumplings", 5: "Curry rice", 6: "Hot pot",
         7: "Spring rolls", 8: "Steamed buns", 9: "Grilled fish", 10: "Fried rice", 11: "Tempura", 12: "Mapo tofu",
         13: "Ice cream", 14: "Strawberry cake", 15: "Pudding", 16: "Donut", 17: "Macarons", 18: "Shaved ice",
         19: "Waffle", 20: "Cheesecake", 21: "Mochi", 22: "Churros", 23: "Fruit tart", 24: "Giant parfait",
         99: "Hamburger bite", 100: "Pizza slice", 101: "Candied fruit"}


def food_picture(name):
    return PICTURES + name + ".png"


def piece_template(dish_id, picture):
    write_layout(f"Prefabs/Food/Food{dish_id}Drag.prefab", node(f"Food{dish_id}Drag", (120, 120), components=[
        image(food_picture(picture)),
        {"type": "CircleCollider2D", "radius": 44, "isTrigger": True},
        {"type": "FoodDragType1", "foodId": dish_id}]))


def main():
    times = eat_times()
    missing = sorted(set(times) - set(DISHES))
    if missing:
        sys.exit(f"no drawing for dishes {missing}")
    for dish_id, (cls, draw, extra) in DISHES.items():
        n = times[dish_id]
        name = NAMES[dish_id]
        root = [{"type": cls, "id": dish_id}]
        children = []
        if cls in ("FoodType1", "FoodType4", "FoodType5"):
            for stage in range(1, n + 1):
                what = "whole" if stage == 1 else ("eaten up" if stage == n else f"after {stage - 1} bites")
                write(f"UI/Food/food{dish_id}_{stage}.svg", svg(W, H, f"{name}, {what}.", draw(stage, n)))
            if cls == "FoodType5":
                root.append({"type": "CircleCollider2D", "radius": 80, "isTrigger": True})
            elif cls == "FoodType1":
                food, rim = extra
                piece_svg(f"food{dish_id}_drag", f"A spoonful of {name.lower()}.", spoon(48, 64, food, -20, rim))
                piece_template(dish_id, f"food{dish_id}_drag")
            else:
                extra()
                piece_template(dish_id, f"food{dish_id}_drag")
        elif cls == "FoodType2":
            write(f"UI/Food/food{dish_id}_1.svg", svg(W, H, f"{name}: the plate under its pieces.", draw(1, n)))
            places = PIECE_PLACES[dish_id]
            for k in range(1, n):
                art = extra[(k - 1) % len(extra)]
                piece_svg(f"food{dish_id}_piece{k}", f"{name}: piece {k}.", art)
                children.append(node(f"food{k}", (120, 120), places[k - 1], [image(food_picture(f"food{dish_id}_piece{k}"))]))
            piece_template(dish_id, f"food{dish_id}_piece1")
        else:  # FoodType3
            write(f"UI/Food/food{dish_id}_1.svg", svg(W, H, f"{name}: the plate under its pieces.", draw(1, n)))
            places = PIECE_PLACES[dish_id]
            for p in range(HELD_PIECES[dish_id]):
                for stage in range(1, n + 1):
                    text = extra(stage, n)
                    what = "whole" if stage == 1 else f"after {stage - 1} bites"
                    text = text.replace("<!--  -->", f"<!-- {name}: piece {p + 1}, {what}. -->")
                    write(f"UI/Food/food{dish_id}_{p}_{stage}.svg", text)
                children.append(node(f"piece{p}", (140, 120), places[p], [
                    image(food_picture(f"food{dish_id}_{p}_1"), raycast=True),
                    {"type": "CircleCollider2D", "radius": 48, "isTrigger": True},
                    {"type": "FoodDragType2", "enabled": False, "icon": ref(f"piece{p}")}]))
        root.insert(0, image(food_picture(f"food{dish_id}_1"), raycast=True))
        write_layout(f"Prefabs/Food/Food{dish_id}.prefab", node(f"Food{dish_id}", (W, H), components=root, children=children))


if __name__ == "__main__":
    main()
