"""The pizza's pictures: for every row of the four step tables the picture the pizza shows
("Assets/Quobel/UI/Items/game/{id}.png": the spread sauce, a cheese piece, a topping piece,
the seasoning strewn over the pizza) and the list icon ("Assets/Quobel/UI/Icon/{id}.png");
the dough, the raw and the baked crust, the cut lines and the slice shapes under
"Assets/Quobel/UI/Piza/"."""
import math

from art import (COCOA, WHITE, blob, el, fmt, line, outline_meta, outlined, path, poly, scatter, shade, shadow, shine,
                 write_meta, write_svg)
from ham_items import smooth_d, sparkle

GAME = "Assets/Quobel/UI/Items/game/{0}.png"
ICON = "Assets/Quobel/UI/Icon/{0}.png"
PIZA = "Assets/Quobel/UI/Piza/{0}.png"

CRUST = 640     # the crust picture, and the pizza's box
SPREAD = 540    # the sauce and the seasoning over it
PIECE = 130     # one cheese or topping piece
MASK = 680      # the slice shapes, a little wider than the crust so its outline stays

SAUCES = {  # id: (colour, highlight, kind)
    1: ("#E8402F", "#FF7A5C", "tomato"), 2: ("#FFF4DC", "#FFFFFF", "cream"), 3: ("#6FB34A", "#A8DC7A", "pesto"),
    4: ("#8A3F22", "#B86A44", "bbq"), 5: ("#FF8A8A", "#FFB5B0", "rose"), 6: ("#F05A1E", "#FF9050", "spicy"),
    7: ("#F2B134", "#FFD77A", "curry"), 8: ("#5A3A2E", "#8A5E4E", "teriyaki"), 9: ("#B85CC8", "#DDA0E8", "berry"),
    10: ("#FFC83D", "#FFF1A8", "golden"),
}
CHEESES = {  # id: (colour, kind)
    1: ("#FFF6E0", "shred"), 2: ("#FFB84D", "shred"), 3: ("#FFF1C4", "flake"), 4: ("#EEF2F0", "blue"),
    5: ("#FFD04D", "cube"), 6: ("#FFFFFF", "dollop"), 7: ("#FFE27A", "melt"), 8: ("#E8A848", "cube"),
    9: ("#FFB3C4", "shred"), 10: ("#FFD84A", "gold"),
}
TOPPINGS = {  # id: kind
    1: "pepperoni", 2: "ham", 3: "sausage", 4: "bacon", 5: "shrimp", 6: "chicken", 7: "pineapple", 8: "mushroom",
    9: "olive", 10: "pepper",
}
SEASONINGS = {  # id: (colour, second, kind)
    1: ("#4FA24A", "#7CCB6B", "basil"), 2: ("#6E8A3A", "#95AE5A", "oregano"), 3: ("#E8424F", "#FF8A5C", "chili"),
    4: ("#3B2A20", "#6A5648", "pepper"), 5: ("#FFF6D8", "#F4D9A0", "parmesan"), 6: ("#5FB85A", "#2F7A2E", "parsley"),
    7: ("#F6EBD2", "#E0CBA0", "garlic"), 8: ("#FFF4DC", "#3B2A20", "sesame"), 9: ("#E0613F", "#F59A5A", "paprika"),
    10: ("#FFC83D", "#FFF1A8", "gold"),
}


def crust(cx, cy, r, baked):
    """The crust: a thick rolled rim round a flat base, pale raw dough or baked gold."""
    rim, base, spot = ("#F7DDB0", "#FBEBCF", "#EFCB92") if not baked else ("#E89B4C", "#F5C77E", "#C9742E")
    body = shadow(cx, cy + r * 0.94, r * 0.8, r * 0.06)
    body += poly(blob(cx, cy, r, r, 0.012, 96, seed=9, lobes=11), rim)
    body += el("circle", cx=cx, cy=cy, r=r * 0.84, fill=base, stroke=shade(rim, -0.15), stroke_width=6)
    body += el("path", d=f"M{fmt(cx - r * 0.62)} {fmt(cy - r * 0.7)} A{fmt(r * 0.93)} {fmt(r * 0.93)} 0 0 1 {fmt(cx + r * 0.3)} {fmt(cy - r * 0.88)}",
               fill="none", stroke=WHITE, stroke_opacity="0.45", stroke_width=10, stroke_linecap="round")
    spots = [(0.9, 20), (0.92, 80), (0.9, 150), (0.91, 205), (0.9, 260), (0.92, 320)]
    for (rr, a) in spots:
        ang = math.radians(a)
        body += el("ellipse", cx=cx + r * rr * math.cos(ang), cy=cy + r * rr * math.sin(ang), rx=14, ry=6, fill=spot,
                   transform=f"rotate({a + 90} {fmt(cx + r * rr * math.cos(ang))} {fmt(cy + r * rr * math.sin(ang))})")
    if baked:
        for (rr, a) in ((0.5, 40), (0.3, 200), (0.62, 250), (0.2, 300), (0.55, 130)):
            ang = math.radians(a)
            body += el("circle", cx=cx + r * rr * math.cos(ang), cy=cy + r * rr * math.sin(ang), r=8, fill="#E8B066")
    return body


def dough_ball(cx, cy, w, h):
    body = shadow(cx, cy + h * 0.42, w * 0.44, h * 0.08)
    body += outlined("path", "#FBEBCF", d=f"M{fmt(cx - w / 2)} {fmt(cy + h * 0.3)} C{fmt(cx - w / 2)} {fmt(cy - h * 0.55)} {fmt(cx + w / 2)} {fmt(cy - h * 0.55)} "
                                        f"{fmt(cx + w / 2)} {fmt(cy + h * 0.3)} Q{fmt(cx)} {fmt(cy + h * 0.46)} {fmt(cx - w / 2)} {fmt(cy + h * 0.3)} Z")
    body += path(f"M{fmt(cx - w * 0.2)} {fmt(cy + h * 0.2)} Q{fmt(cx)} {fmt(cy + h * 0.28)} {fmt(cx + w * 0.22)} {fmt(cy + h * 0.18)}", width=5, color="#EFCB92")
    body += el("circle", cx=cx + w * 0.16, cy=cy - h * 0.08, r=5, fill="#EFCB92") + el("circle", cx=cx - w * 0.06, cy=cy + h * 0.04, r=4, fill="#EFCB92")
    body += shine(cx - w * 0.2, cy - h * 0.16, w * 0.12, h * 0.07)
    return body


def sauce_spread(n, cx, cy, r):
    color, light, kind = SAUCES[n]
    pts = blob(cx, cy, r, r, 0.018, 80, seed=n + 20, lobes=10)
    body = el("path", d=smooth_d(pts), fill=color, stroke=shade(color, -0.25), stroke_width=6, stroke_linejoin="round")
    body += el("path", d=f"M{fmt(cx - r * 0.5)} {fmt(cy - r * 0.3)} Q{fmt(cx - r * 0.1)} {fmt(cy - r * 0.62)} {fmt(cx + r * 0.42)} {fmt(cy - r * 0.4)}",
               fill="none", stroke=light, stroke_width=14, stroke_linecap="round")
    body += el("path", d=f"M{fmt(cx - r * 0.3)} {fmt(cy + r * 0.36)} Q{fmt(cx + r * 0.1)} {fmt(cy + r * 0.52)} {fmt(cx + r * 0.5)} {fmt(cy + r * 0.2)}",
               fill="none", stroke=light, stroke_width=10, stroke_linecap="round", stroke_opacity="0.7")
    if kind == "pesto":
        for (a, b) in ((-0.3, 0.1), (0.2, -0.1), (0.1, 0.35), (-0.1, -0.4)):
            body += el("circle", cx=cx + r * a, cy=cy + r * b, r=7, fill="#2F6B2A")
    if kind == "golden":
        for (a, b) in ((-0.3, 0.1), (0.3, 0.25)):
            body += sparkle(cx + r * a, cy + r * b, 14)
    return body


def cheese_piece(n, cx, cy, s):
    color, kind = CHEESES[n]
    body = ""
    if kind == "shred":
        for k, (dx, dy, a) in enumerate(((-0.18, -0.1, -30), (0.14, -0.16, 20), (0.0, 0.12, 70), (-0.2, 0.18, 10), (0.2, 0.16, -50))):
            x, y = cx + s * dx, cy + s * dy
            body += outlined("rect", color, 5, x=x - s * 0.22, y=y - s * 0.06, width=s * 0.44, height=s * 0.12, rx=s * 0.06, transform=f"rotate({a} {fmt(x)} {fmt(y)})")
    elif kind == "flake":
        for (dx, dy, a) in ((-0.16, -0.1, -20), (0.16, -0.08, 30), (0.0, 0.16, 5)):
            x, y = cx + s * dx, cy + s * dy
            body += outlined("path", color, 5, d=f"M{fmt(x - s * 0.18)} {fmt(y)} L{fmt(x - s * 0.04)} {fmt(y - s * 0.14)} L{fmt(x + s * 0.18)} {fmt(y - s * 0.04)} L{fmt(x + s * 0.06)} {fmt(y + s * 0.12)} Z",
                             transform=f"rotate({a} {fmt(x)} {fmt(y)})")
    elif kind == "blue":
        for (dx, dy, r) in ((-0.14, -0.08, 0.16), (0.16, -0.02, 0.14), (-0.02, 0.16, 0.15)):
            body += outlined("circle", color, 5, cx=cx + s * dx, cy=cy + s * dy, r=s * r)
            body += el("circle", cx=cx + s * dx + s * 0.04, cy=cy + s * dy, r=s * 0.035, fill="#7A9CC6")
    elif kind == "cube":
        for (dx, dy) in ((-0.16, -0.1), (0.14, -0.12), (0.0, 0.14)):
            x, y = cx + s * dx, cy + s * dy
            body += outlined("rect", color, 5, x=x - s * 0.13, y=y - s * 0.13, width=s * 0.26, height=s * 0.26, rx=s * 0.05)
            body += el("rect", x=x - s * 0.13 + 4, y=y - s * 0.13 + 4, width=s * 0.26 - 8, height=s * 0.08, rx=3, fill=shade(color, 0.4))
    elif kind == "dollop":
        body += outlined("path", color, d=smooth_d(blob(cx, cy + s * 0.04, s * 0.34, s * 0.26, 0.12, 24, seed=n, lobes=5)).replace("d=", ""))
    else:  # melt, gold: a melted pool with strands
        pts = blob(cx, cy, s * 0.38, s * 0.3, 0.18, 40, seed=n + 3, lobes=6)
        body += el("path", d=smooth_d(pts), fill=color, stroke=COCOA, stroke_width=5, stroke_linejoin="round")
        if kind == "gold":
            body += sparkle(cx + s * 0.08, cy - s * 0.04, s * 0.1)
    if kind == "dollop":
        body = el("path", d=smooth_d(blob(cx, cy + s * 0.04, s * 0.34, s * 0.26, 0.12, 24, seed=n, lobes=5)), fill=color, stroke=COCOA, stroke_width=5, stroke_linejoin="round")
    body += shine(cx - s * 0.12, cy - s * 0.12, s * 0.07, s * 0.035)
    return body


def topping_piece(n, cx, cy, s):
    kind = TOPPINGS[n]
    if kind == "pepperoni":
        body = outlined("circle", "#D9402F", 5, cx=cx, cy=cy, r=s * 0.34) + el("circle", cx=cx, cy=cy, r=s * 0.26, fill="#E85A45")
        for (dx, dy) in ((-0.1, -0.08), (0.12, -0.02), (-0.02, 0.14), (0.1, 0.16)):
            body += el("circle", cx=cx + s * dx, cy=cy + s * dy, r=s * 0.04, fill="#FFC2A8")
    elif kind == "ham":
        body = outlined("path", "#F7A6B0", 5, d=f"M{fmt(cx - s * 0.3)} {fmt(cy - s * 0.2)} L{fmt(cx + s * 0.26)} {fmt(cy - s * 0.26)} L{fmt(cx + s * 0.32)} {fmt(cy + s * 0.2)} L{fmt(cx - s * 0.24)} {fmt(cy + s * 0.26)} Z")
        body += el("path", d=f"M{fmt(cx - s * 0.26)} {fmt(cy + s * 0.2)} L{fmt(cx + s * 0.28)} {fmt(cy + s * 0.14)}", stroke="#FFE3E6", stroke_width=6, stroke_linecap="round")
    elif kind == "sausage":
        body = outlined("circle", "#B5532E", 5, cx=cx, cy=cy, r=s * 0.3) + el("circle", cx=cx, cy=cy, r=s * 0.22, fill="#D9845A")
        body += el("circle", cx=cx - s * 0.06, cy=cy - s * 0.04, r=s * 0.04, fill="#F2B890") + el("circle", cx=cx + s * 0.08, cy=cy + s * 0.06, r=s * 0.035, fill="#F2B890")
    elif kind == "bacon":
        body = outlined("path", "#E0665A", 5, d=f"M{fmt(cx - s * 0.34)} {fmt(cy - s * 0.1)} Q{fmt(cx - s * 0.1)} {fmt(cy - s * 0.26)} {fmt(cx + s * 0.1)} {fmt(cy - s * 0.12)} "
                                              f"Q{fmt(cx + s * 0.28)} {fmt(cy)} {fmt(cx + s * 0.34)} {fmt(cy + s * 0.06)} L{fmt(cx + s * 0.3)} {fmt(cy + s * 0.24)} "
                                              f"Q{fmt(cx + s * 0.1)} {fmt(cy + s * 0.08)} {fmt(cx - s * 0.08)} {fmt(cy + s * 0.18)} Q{fmt(cx - s * 0.26)} {fmt(cy + s * 0.26)} {fmt(cx - s * 0.34)} {fmt(cy + s * 0.1)} Z")
        body += el("path", d=f"M{fmt(cx - s * 0.28)} {fmt(cy)} Q{fmt(cx)} {fmt(cy - s * 0.1)} {fmt(cx + s * 0.28)} {fmt(cy + s * 0.12)}", fill="none", stroke="#FFD9CF", stroke_width=6, stroke_linecap="round")
    elif kind == "shrimp":
        body = outlined("path", "#FF9A73", 5, d=f"M{fmt(cx + s * 0.26)} {fmt(cy - s * 0.16)} A{fmt(s * 0.28)} {fmt(s * 0.28)} 0 1 1 {fmt(cx - s * 0.2)} {fmt(cy - s * 0.2)} "
                                              f"L{fmt(cx - s * 0.08)} {fmt(cy - s * 0.06)} A{fmt(s * 0.12)} {fmt(s * 0.12)} 0 1 0 {fmt(cx + s * 0.12)} {fmt(cy - s * 0.06)} Z")
        for k in range(3):
            a = math.radians(200 + 45 * k)
            body += line([(cx + s * 0.14 * math.cos(a), cy + s * 0.14 * math.sin(a)), (cx + s * 0.26 * math.cos(a), cy + s * 0.26 * math.sin(a))], "#FFD2BE", 5)
    elif kind == "chicken":
        body = outlined("path", "#E9B25A", 5, d=smooth_d(blob(cx, cy, s * 0.3, s * 0.24, 0.14, 20, seed=5, lobes=4)).strip())
        body = el("path", d=smooth_d(blob(cx, cy, s * 0.3, s * 0.24, 0.14, 20, seed=5, lobes=4)), fill="#E9B25A", stroke=COCOA, stroke_width=5, stroke_linejoin="round")
        body += line([(cx - s * 0.16, cy + s * 0.08), (cx - s * 0.02, cy - s * 0.1)], "#C27A26", 6) + line([(cx + s * 0.02, cy + s * 0.1), (cx + s * 0.16, cy - s * 0.06)], "#C27A26", 6)
    elif kind == "pineapple":
        body = outlined("path", "#FFD04D", 5, d=f"M{fmt(cx - s * 0.3)} {fmt(cy + s * 0.22)} L{fmt(cx)} {fmt(cy - s * 0.3)} L{fmt(cx + s * 0.3)} {fmt(cy + s * 0.22)} Z")
        body += el("path", d=f"M{fmt(cx - s * 0.22)} {fmt(cy + s * 0.14)} L{fmt(cx + s * 0.22)} {fmt(cy + s * 0.14)}", stroke="#F0A830", stroke_width=6, stroke_linecap="round")
    elif kind == "mushroom":
        body = outlined("path", "#C89A70", 5, d=f"M{fmt(cx - s * 0.32)} {fmt(cy)} Q{fmt(cx - s * 0.32)} {fmt(cy - s * 0.3)} {fmt(cx)} {fmt(cy - s * 0.3)} Q{fmt(cx + s * 0.32)} {fmt(cy - s * 0.3)} {fmt(cx + s * 0.32)} {fmt(cy)} "
                                              f"L{fmt(cx + s * 0.12)} {fmt(cy)} L{fmt(cx + s * 0.12)} {fmt(cy + s * 0.26)} L{fmt(cx - s * 0.12)} {fmt(cy + s * 0.26)} L{fmt(cx - s * 0.12)} {fmt(cy)} Z")
        body += el("path", d=f"M{fmt(cx - s * 0.22)} {fmt(cy - s * 0.04)} Q{fmt(cx)} {fmt(cy - s * 0.2)} {fmt(cx + s * 0.22)} {fmt(cy - s * 0.04)}", fill="none", stroke="#F1E0CC", stroke_width=6, stroke_linecap="round")
    elif kind == "olive":
        body = outlined("circle", "#3E3A33", 5, cx=cx, cy=cy, r=s * 0.24) + el("circle", cx=cx, cy=cy, r=s * 0.1, fill="#F4D9B8")
    else:  # pepper rings
        body = outlined("path", "#5FB85A", 5, d=f"M{fmt(cx - s * 0.3)} {fmt(cy)} Q{fmt(cx - s * 0.3)} {fmt(cy - s * 0.3)} {fmt(cx)} {fmt(cy - s * 0.26)} Q{fmt(cx + s * 0.3)} {fmt(cy - s * 0.3)} {fmt(cx + s * 0.3)} {fmt(cy)} "
                                              f"Q{fmt(cx + s * 0.3)} {fmt(cy + s * 0.3)} {fmt(cx)} {fmt(cy + s * 0.28)} Q{fmt(cx - s * 0.3)} {fmt(cy + s * 0.3)} {fmt(cx - s * 0.3)} {fmt(cy)} Z")
        body += el("path", d=f"M{fmt(cx - s * 0.18)} {fmt(cy)} Q{fmt(cx - s * 0.18)} {fmt(cy - s * 0.16)} {fmt(cx)} {fmt(cy - s * 0.14)} Q{fmt(cx + s * 0.18)} {fmt(cy - s * 0.16)} {fmt(cx + s * 0.18)} {fmt(cy)} "
                             f"Q{fmt(cx + s * 0.18)} {fmt(cy + s * 0.16)} {fmt(cx)} {fmt(cy + s * 0.15)} Q{fmt(cx - s * 0.18)} {fmt(cy + s * 0.16)} {fmt(cx - s * 0.18)} {fmt(cy)} Z",
                   fill="#E9F6E0", stroke=COCOA, stroke_width=4)
    body += shine(cx - s * 0.1, cy - s * 0.12, s * 0.06, s * 0.03)
    return body


def flake(kind, color, second, x, y, s, a):
    t = f"rotate({a} {fmt(x)} {fmt(y)})"
    if kind in ("basil", "parsley"):
        return el("path", d=f"M{fmt(x - s)} {fmt(y)} Q{fmt(x)} {fmt(y - s * 0.8)} {fmt(x + s)} {fmt(y)} Q{fmt(x)} {fmt(y + s * 0.8)} {fmt(x - s)} {fmt(y)} Z",
                  fill=color, stroke=COCOA, stroke_width=3, transform=t) + el("path", d=f"M{fmt(x - s * 0.6)} {fmt(y)} L{fmt(x + s * 0.6)} {fmt(y)}", stroke=second, stroke_width=3, transform=t)
    if kind in ("pepper", "sesame"):
        return el("ellipse", cx=x, cy=y, rx=s * 0.45, ry=s * 0.3, fill=color, stroke=COCOA, stroke_width=3, transform=t)
    if kind in ("parmesan", "garlic"):
        return el("rect", x=x - s * 0.5, y=y - s * 0.35, width=s, height=s * 0.7, rx=s * 0.2, fill=color, stroke=COCOA, stroke_width=3, transform=t)
    if kind == "gold":
        return sparkle(x, y, s * 0.8)
    return el("rect", x=x - s * 0.45, y=y - s * 0.2, width=s * 0.9, height=s * 0.4, rx=s * 0.15, fill=color, stroke=COCOA, stroke_width=3, transform=t)


def seasoning_strewn(n, cx, cy, r):
    color, second, kind = SEASONINGS[n]
    size = {"basil": 30, "parsley": 20, "oregano": 16, "chili": 16, "pepper": 13, "parmesan": 18, "garlic": 18, "sesame": 16, "paprika": 14, "gold": 22}[kind]
    count = {"basil": 12, "parsley": 22, "gold": 12}.get(kind, 28)
    body = ""
    for k, (u, v) in enumerate(scatter(n * 7 + 1, count, lambda a, b: a * a + b * b < 0.8, 0.22 if count < 20 else 0.14)):
        c = color if k % 3 else second
        body += flake(kind, c, second if c == color else color, cx + u * r, cy + v * r, size, (k * 47) % 180)
    return body


def sauce_icon(n):
    color, light, kind = SAUCES[n]
    body = shadow(80, 136, 56, 8)
    body += outlined("path", "#FFFFFF", d="M20 78 Q22 136 80 136 Q138 136 140 78 Z")
    body += outlined("ellipse", color, cx=80, cy=78, rx=60, ry=18)
    body += el("ellipse", cx=66, cy=74, rx=22, ry=5, fill=light)
    body += outlined("path", "#E8E2DA", 5, d="M96 76 L132 22 Q138 16 142 22 L108 80 Z")
    body += el("path", d="M34 104 Q80 118 126 104", fill="none", stroke=color, stroke_width=8, stroke_linecap="round")
    return body


def seasoning_icon(n):
    color, second, kind = SEASONINGS[n]
    body = shadow(80, 140, 44, 8)
    body += outlined("path", "#FFFFFF", d="M46 60 L114 60 L118 132 Q118 140 110 140 L50 140 Q42 140 42 132 Z")
    body += outlined("rect", color, x=40, y=40, width=80, height=26, rx=10)
    for (x, y) in ((60, 50), (80, 48), (100, 50)):
        body += el("circle", cx=x, cy=y, r=4, fill=COCOA)
    body += outlined("rect", shade(color, 0.3) if kind not in ("parmesan", "garlic", "sesame") else "#F6E3C8", 4, x=52, y=84, width=56, height=38, rx=8)
    for k, (u, v) in enumerate(((-0.5, -0.3), (0.3, -0.4), (0, 0.2), (-0.4, 0.4), (0.45, 0.3))):
        body += flake(kind, color if k % 2 else second, second, 80 + u * 20, 103 + v * 12, 6, k * 40)
    body += shine(56, 76, 5, 14, 0)
    return body


def write_all():
    for n in range(1, 11):
        write_svg(GAME.format(31000 + n), SPREAD, SPREAD, f"Pizza sauce {31000 + n} spread over the crust.", sauce_spread(n, SPREAD / 2, SPREAD / 2, SPREAD / 2 - 20))
        write_svg(ICON.format(31000 + n), 160, 160, f"Pizza sauce {31000 + n}: its list icon.", sauce_icon(n))
        write_svg(GAME.format(32000 + n), PIECE, PIECE, f"Pizza cheese {32000 + n}: one piece on the pizza.", cheese_piece(n, PIECE / 2, PIECE / 2, PIECE))
        write_svg(ICON.format(32000 + n), 160, 160, f"Pizza cheese {32000 + n}: its list icon.", shadow(80, 132, 50, 8) + cheese_piece(n, 80, 80, 150))
        write_svg(GAME.format(33000 + n), PIECE, PIECE, f"Pizza topping {33000 + n}: one piece on the pizza.", topping_piece(n, PIECE / 2, PIECE / 2, PIECE))
        write_svg(ICON.format(33000 + n), 160, 160, f"Pizza topping {33000 + n}: its list icon.", shadow(80, 132, 50, 8) + topping_piece(n, 80, 78, 150))
        write_svg(GAME.format(34000 + n), SPREAD, SPREAD, f"Pizza seasoning {34000 + n} strewn over the pizza.", seasoning_strewn(n, SPREAD / 2, SPREAD / 2, SPREAD / 2 - 30))
        write_svg(ICON.format(34000 + n), 160, 160, f"Pizza seasoning {34000 + n}: its list icon.", seasoning_icon(n))
    write_svg(PIZA.format("mianbing"), CRUST, CRUST, "The raw pizza crust, rolled out.", crust(CRUST / 2, CRUST / 2, CRUST / 2 - 16, False))
    write_svg(PIZA.format("mianbingshu-A"), CRUST, CRUST, "The baked pizza crust.", crust(CRUST / 2, CRUST / 2, CRUST / 2 - 16, True))
    write_svg(PIZA.format("miantuan"), 320, 240, "The ball of pizza dough, waiting to be tapped.", dough_ball(160, 130, 280, 200))
    write_shapes()


# --- the cut and the slices ------------------------------------------------------------------
# The cutter cuts a cross: slice 1 is the upper right quarter, then the lower right, the lower
# left and the upper left. The plate at stage k holds what the first k - 1 slices left.
QUARTERS = {1: (0.5, 0.0), 2: (0.5, 0.5), 3: (0.0, 0.5), 4: (0.0, 0.0)}  # left, top of each, as shares (SVG space)


def quarter(q):
    x, y = QUARTERS[q]
    s = MASK / 2
    return [(x * MASK, y * MASK), (x * MASK + s, y * MASK), (x * MASK + s, y * MASK + s), (x * MASK, y * MASK + s)]


def shape_picture(name, quarters, comment):
    body = ""
    for q in quarters:
        body += el("path", d="M" + " L".join(f"{fmt(px)} {fmt(py)}" for (px, py) in quarter(q)) + " Z", fill="#FFFFFF", fill_opacity="0.9")
    write_svg(PIZA.format(name), MASK, MASK, comment, body)
    pieces = [quarter(q) for q in quarters]
    # Neighbouring quarters side by side make one rectangle.
    if quarters == [1, 2, 3, 4]:
        pieces = [[(0, 0), (MASK, 0), (MASK, MASK), (0, MASK)]]
    elif quarters == [3, 4]:
        pieces = [[(0, 0), (MASK / 2, 0), (MASK / 2, MASK), (0, MASK)]]
    elif quarters == [2, 3, 4]:
        pieces = [[(0, 0), (MASK / 2, 0), (MASK / 2, MASK), (0, MASK)], quarter(2)]
    write_meta(PIZA.format(name), {"outline": outline_meta(pieces, MASK)})


def write_shapes():
    plates = {1: [1, 2, 3, 4], 2: [2, 3, 4], 3: [3, 4], 4: [4]}
    for stage, quarters in plates.items():
        shape_picture(str(stage), quarters, f"The pizza still on the plate at stage {stage} (a mask's shape).")
    for n in range(1, 5):
        shape_picture(str(n + 4), [n], f"Slice {n} of the pizza (a mask's shape).")
    # The cut lines: the cross the cutter leaves, and each slice's straight edges.
    c, r = CRUST / 2, CRUST / 2 - 40
    cross = path(f"M{fmt(c)} {fmt(c - r)} L{fmt(c)} {fmt(c + r)} M{fmt(c - r)} {fmt(c)} L{fmt(c + r)} {fmt(c)}", width=10, color="#C9742E", opacity=None)
    write_svg(PIZA.format("xian"), CRUST, CRUST, "The cutter's lines across the pizza.", cross)
    m = MASK / 2
    write_svg(PIZA.format("hengxian"), MASK, MASK, "The cut edge under the last quarter on the plate.",
              path(f"M{fmt(m - r - 10)} {fmt(m)} L{fmt(m)} {fmt(m)}", width=8))
    edges = {1: (1, -1), 2: (1, 1), 3: (-1, 1), 4: (-1, -1)}
    for n, (sx, sy) in edges.items():
        write_svg(PIZA.format(f"heng{n}"), MASK, MASK, f"The cut edges of slice {n}.",
                  path(f"M{fmt(m)} {fmt(m + sy * (r + 10))} L{fmt(m)} {fmt(m)} L{fmt(m + sx * (r + 10))} {fmt(m)}", width=8))
