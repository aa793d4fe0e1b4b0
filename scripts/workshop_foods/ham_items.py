"""The hamburger's layers: for every row of the seven step tables the layer picture the
burger shows ("Assets/Quobel/UI/Items/game/{id}.png") and the list icon
("Assets/Quobel/UI/Icon/{id}.png"). Each family has one picture size, the size of its layer
in the Hamburger layout, so the code can swap pictures without resizing."""
import math

from art import COCOA, WHITE, blob, el, fmt, line, outlined, path, poly, scallop, shade, shadow, shine, wavy, write_svg

GAME = "Assets/Quobel/UI/Items/game/{0}.png"
ICON = "Assets/Quobel/UI/Icon/{0}.png"

# Layer picture sizes (also the layer rectangles of the Hamburger layout).
SIZES = {"bottom": (540, 160), "meat": (560, 140), "cheese": (580, 150), "dishes": (600, 130),
         "sauce": (540, 96), "bread": (560, 260), "flag": (170, 280)}

BUNS = {  # id: (crust, crumb, seeds, kind)
    1: ("#F2A65A", "#FFE0B0", "#FFF6E4", "plain"), 2: ("#C98552", "#EBC79A", "#F4E2C4", "wheat"),
    3: ("#F5B94A", "#FFE6A8", "#FFF6E4", "brioche"), 4: ("#4A4048", "#8A7F88", "#EDE6DE", "charcoal"),
    5: ("#B98AD8", "#E6D0F2", "#FFFFFF", "taro"), 6: ("#9BC86A", "#DCEFC4", "#FFFFFF", "matcha"),
    7: ("#F7A6B8", "#FFDDE5", "#FFFFFF", "sakura"), 8: ("#F4EDE2", "#FFFFFF", "#E8DCCB", "rice"),
    9: ("#B5652E", "#E6A777", "#FFFFFF", "pretzel"), 10: ("#F7C948", "#FFEFA8", "#FFFFFF", "golden"),
}
MEATS = {  # id: (main, dark, kind)
    1: ("#8A4B2E", "#5E3020", "beef"), 2: ("#E9A547", "#C27A26", "chicken"), 3: ("#F2D38A", "#D9AE52", "fish"),
    4: ("#7A4028", "#55291A", "double"), 5: ("#E0665A", "#B8443A", "bacon"), 6: ("#FFFFFF", "#FFC83D", "egg"),
    7: ("#FF9A73", "#E0704E", "shrimp"), 8: ("#C6754A", "#9A5232", "pork"), 9: ("#8CB85A", "#628F3A", "veggie"),
    10: ("#9C4E3A", "#6A2F22", "wagyu"),
}
CHEESES = {  # id: (colour, kind)
    1: ("#FFC83D", "cheddar"), 2: ("#FFE27A", "swiss"), 3: ("#FFF8E6", "mozzarella"), 4: ("#EEF2F0", "blue"),
    5: ("#FFE9A6", "pepper"), 6: ("#FFB84D", "double"), 7: ("#FFD04D", "melty"), 8: ("#E8A848", "smoked"),
    9: ("#FFB3C4", "pink"), 10: ("#FFD84A", "gold"),
}
GREENS = {  # id: kind
    1: "lettuce", 2: "tomato", 3: "onion", 4: "pickle", 5: "avocado", 6: "mushroom", 7: "jalapeno",
    8: "cucumber", 9: "cabbage", 10: "garden",
}
SAUCES = {  # id: (colour, kind)
    1: ("#E8313F", "ketchup"), 2: ("#FFC62E", "mustard"), 3: ("#FFF8EA", "mayo"), 4: ("#7A3A22", "bbq"),
    5: ("#6FB34A", "pesto"), 6: ("#FF6A2A", "sriracha"), 7: ("#4E2A1C", "teriyaki"), 8: ("#FF9C8A", "island"),
    9: ("#F2B134", "honey"), 10: ("#B59A5A", "truffle"),
}
FLAGS = {  # id: (cloth, second, kind)
    1: ("#FF6F7D", WHITE, "plain"), 2: ("#6EC6F0", "#FFC83D", "star"), 3: ("#FFFFFF", "#FF6F7D", "heart"),
    4: ("#FFB26B", "#F08A3C", "cat"), 5: ("#7CCB6B", "#FFFFFF", "stripes"), 6: ("#B99CF0", "#FFC83D", "crown"),
    7: ("#FFFFFF", None, "rainbow"), 8: ("#FF9EB5", "#FFFFFF", "paw"), 9: ("#6EC6F0", "#FFFFFF", "bunny"),
    10: ("#FFC83D", "#E89B1A", "trophy"),
}


def seeds(points, color, rx=9, ry=5):
    out = ""
    for (x, y, a) in points:
        out += el("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=color, stroke=COCOA, stroke_width=3, transform=f"rotate({a} {fmt(x)} {fmt(y)})")
    return out


# --- buns ------------------------------------------------------------------------------------
def bottom_bun(n, x, y, w, h):
    """The bottom half: a cut face on top seen a little from above, a rounded crust below
    (box x, y, w, h)."""
    crust, crumb, seed, kind = BUNS[n]
    face = y + h * 0.26
    bottom = y + h - 16
    body = shadow(x + w / 2, y + h - 8, w * 0.46, 9)
    body += outlined("path", crust, d=f"M{fmt(x + 6)} {fmt(face)} L{fmt(x + w - 6)} {fmt(face)} "
                                     f"C{fmt(x + w + 2)} {fmt(face + (bottom - face) * 0.6)} {fmt(x + w - 30)} {fmt(bottom)} {fmt(x + w / 2)} {fmt(bottom)} "
                                     f"C{fmt(x + 30)} {fmt(bottom)} {fmt(x - 2)} {fmt(face + (bottom - face) * 0.6)} {fmt(x + 6)} {fmt(face)} Z")
    body += el("path", d=f"M{fmt(x + 24)} {fmt(bottom - (bottom - face) * 0.42)} C{fmt(x + 60)} {fmt(bottom - 4)} {fmt(x + w - 60)} {fmt(bottom - 4)} "
                         f"{fmt(x + w - 24)} {fmt(bottom - (bottom - face) * 0.42)} C{fmt(x + w - 40)} {fmt(bottom + 2)} {fmt(x + 40)} {fmt(bottom + 2)} "
                         f"{fmt(x + 24)} {fmt(bottom - (bottom - face) * 0.42)} Z", fill=shade(crust, -0.16))
    # The cut face.
    body += outlined("ellipse", crumb, cx=x + w / 2, cy=face, rx=w / 2 - 8, ry=h * 0.17)
    body += el("ellipse", cx=x + w / 2, cy=face + 2, rx=w / 2 - 34, ry=h * 0.08, fill=shade(crumb, 0.4))
    if kind == "pretzel":
        body += path(f"M{fmt(x + w * 0.3)} {fmt(y + h * 0.56)} L{fmt(x + w * 0.36)} {fmt(y + h * 0.72)} M{fmt(x + w * 0.64)} {fmt(y + h * 0.56)} "
                     f"L{fmt(x + w * 0.7)} {fmt(y + h * 0.72)}", width=5, color=shade(crust, 0.3))
    if kind == "golden":
        body += el("circle", cx=x + w * 0.82, cy=y + h * 0.58, r=6, fill=WHITE, fill_opacity="0.8")
    body += shine(x + w * 0.2, y + h * 0.56, min(30, w * 0.1), min(8, h * 0.06), 0)
    return body


def top_bun(n, x, y, w, h, seeded=True):
    crust, crumb, seed, kind = BUNS[n]
    base = y + h - 36
    body = ""
    # Cat and panda style buns get their ears before the dome, so the dome's outline covers their roots.
    if kind in ("taro", "sakura"):
        for side in (-1, 1):
            ex = x + w / 2 + side * w * 0.28
            body += outlined("path", crust, d=f"M{fmt(ex - 46)} {fmt(y + 70)} L{fmt(ex + side * 8)} {fmt(y + 4)} L{fmt(ex + 46)} {fmt(y + 70)} Z")
            body += el("path", d=f"M{fmt(ex - 22)} {fmt(y + 58)} L{fmt(ex + side * 4)} {fmt(y + 26)} L{fmt(ex + 22)} {fmt(y + 58)} Z", fill=shade(crust, 0.4))
    if kind == "charcoal":
        for side in (-1, 1):
            body += outlined("circle", "#2E2A30", cx=x + w / 2 + side * w * 0.3, cy=y + 40, r=34)
    dome = (f"M{fmt(x + 4)} {fmt(base)} Q{fmt(x + 2)} {fmt(y + 24)} {fmt(x + w / 2)} {fmt(y + 18)} "
            f"Q{fmt(x + w - 2)} {fmt(y + 24)} {fmt(x + w - 4)} {fmt(base)} "
            f"Q{fmt(x + w - 6)} {fmt(y + h - 8)} {fmt(x + w / 2)} {fmt(y + h - 6)} Q{fmt(x + 6)} {fmt(y + h - 8)} {fmt(x + 4)} {fmt(base)} Z")
    body += outlined("path", crust, d=dome)
    # The lower band in a darker crust tone, the dome's sheen in a lighter one.
    body += el("path", d=f"M{fmt(x + 14)} {fmt(base + 6)} Q{fmt(x + w / 2)} {fmt(base + 26)} {fmt(x + w - 14)} {fmt(base + 6)} "
                         f"Q{fmt(x + w - 16)} {fmt(y + h - 14)} {fmt(x + w / 2)} {fmt(y + h - 12)} Q{fmt(x + 16)} {fmt(y + h - 14)} {fmt(x + 14)} {fmt(base + 6)} Z",
               fill=shade(crust, -0.15))
    body += el("path", d=f"M{fmt(x + w * 0.16)} {fmt(y + h * 0.42)} Q{fmt(x + w * 0.24)} {fmt(y + h * 0.18)} {fmt(x + w * 0.5)} {fmt(y + h * 0.15)} "
                         f"Q{fmt(x + w * 0.3)} {fmt(y + h * 0.26)} {fmt(x + w * 0.16)} {fmt(y + h * 0.42)} Z", fill=WHITE, fill_opacity="0.4")
    if kind == "charcoal":
        # A panda face.
        body += outlined("ellipse", "#2E2A30", 4, cx=x + w * 0.38, cy=y + h * 0.5, rx=30, ry=22, transform=f"rotate(-20 {fmt(x + w * 0.38)} {fmt(y + h * 0.5)})")
        body += outlined("ellipse", "#2E2A30", 4, cx=x + w * 0.62, cy=y + h * 0.5, rx=30, ry=22, transform=f"rotate(20 {fmt(x + w * 0.62)} {fmt(y + h * 0.5)})")
        body += el("circle", cx=x + w * 0.39, cy=y + h * 0.49, r=8, fill=WHITE) + el("circle", cx=x + w * 0.61, cy=y + h * 0.49, r=8, fill=WHITE)
        body += el("ellipse", cx=x + w / 2, cy=y + h * 0.62, rx=12, ry=8, fill="#2E2A30")
    elif kind in ("taro", "sakura"):
        body += el("circle", cx=x + w * 0.4, cy=y + h * 0.5, r=9, fill=COCOA) + el("circle", cx=x + w * 0.6, cy=y + h * 0.5, r=9, fill=COCOA)
        body += path(f"M{fmt(x + w * 0.46)} {fmt(y + h * 0.6)} Q{fmt(x + w * 0.48)} {fmt(y + h * 0.66)} {fmt(x + w / 2)} {fmt(y + h * 0.6)} "
                     f"Q{fmt(x + w * 0.52)} {fmt(y + h * 0.66)} {fmt(x + w * 0.54)} {fmt(y + h * 0.6)}", width=5)
        body += el("ellipse", cx=x + w * 0.32, cy=y + h * 0.6, rx=18, ry=10, fill="#FF9EB5", fill_opacity="0.8")
        body += el("ellipse", cx=x + w * 0.68, cy=y + h * 0.6, rx=18, ry=10, fill="#FF9EB5", fill_opacity="0.8")
    elif kind == "pretzel":
        for k in range(5):
            sx = x + w * (0.22 + 0.14 * k)
            body += path(f"M{fmt(sx - 16)} {fmt(y + h * 0.32)} Q{fmt(sx)} {fmt(y + h * 0.5)} {fmt(sx + 16)} {fmt(y + h * 0.32)}", width=6, color=shade(crust, -0.3))
        body += seeds([(x + w * (0.25 + 0.1 * k), y + h * (0.55 + 0.06 * (k % 2)), 0) for k in range(6)], WHITE, 6, 6)
    elif seeded:
        pts = [(0.3, 0.3, -20), (0.45, 0.24, 10), (0.6, 0.27, 30), (0.72, 0.36, -10), (0.24, 0.46, 20), (0.4, 0.4, -30),
               (0.55, 0.42, 0), (0.68, 0.5, 25), (0.34, 0.56, -5), (0.5, 0.56, 15)]
        body += seeds([(x + w * a, y + h * b, c) for (a, b, c) in pts], seed)
    if kind == "golden":
        for (a, b) in ((0.78, 0.3), (0.2, 0.34)):
            cx, cy = x + w * a, y + h * b
            body += el("path", d=f"M{fmt(cx)} {fmt(cy - 14)} L{fmt(cx + 4)} {fmt(cy - 4)} L{fmt(cx + 14)} {fmt(cy)} L{fmt(cx + 4)} {fmt(cy + 4)} "
                                 f"L{fmt(cx)} {fmt(cy + 14)} L{fmt(cx - 4)} {fmt(cy + 4)} L{fmt(cx - 14)} {fmt(cy)} L{fmt(cx - 4)} {fmt(cy - 4)} Z", fill=WHITE)
    return body


# --- meat ----------------------------------------------------------------------------------
def patty(n, x, y, w, h):
    main, dark, kind = MEATS[n]
    body = ""
    if kind == "egg":
        white = blob(x + w / 2, y + h / 2 + 4, w / 2 - 14, h / 2 - 16, 0.05, 60, seed=3, lobes=5)
        body += poly(white, WHITE)
        body += outlined("ellipse", "#FFC83D", cx=x + w * 0.56, cy=y + h * 0.46, rx=64, ry=36)
        body += shine(x + w * 0.53, y + h * 0.38, 20, 9)
        return body
    if kind == "bacon":
        for k, (dy, ph) in enumerate(((0.34, 0.0), (0.62, 1.7))):
            top = wavy(x + 14, x + w - 14, y + h * dy - 16, 7, 4, phase=ph)
            bot = wavy(x + w - 14, x + 14, y + h * dy + 16, 7, 4, phase=ph + 0.4)
            body += poly(top + bot, main)
            body += line(wavy(x + 30, x + w - 30, y + h * dy, 5, 4, phase=ph + 0.2), "#FFD9CF", 8)
        return body
    layers = 2 if kind == "double" else 1
    for k in range(layers):
        top = y + 10 + k * (h / 2 - 8)
        ph = (h - 20) / layers
        d = (f"M{fmt(x + 10)} {fmt(top + ph / 2)} Q{fmt(x + 6)} {fmt(top)} {fmt(x + 50)} {fmt(top + 2)} L{fmt(x + w - 50)} {fmt(top + 2)} "
             f"Q{fmt(x + w - 6)} {fmt(top)} {fmt(x + w - 10)} {fmt(top + ph / 2)} Q{fmt(x + w - 6)} {fmt(top + ph)} {fmt(x + w - 50)} {fmt(top + ph - 2)} "
             f"L{fmt(x + 50)} {fmt(top + ph - 2)} Q{fmt(x + 6)} {fmt(top + ph)} {fmt(x + 10)} {fmt(top + ph / 2)} Z")
        body += outlined("path", main, d=d)
        if kind in ("beef", "double", "wagyu", "pork", "veggie"):
            # Grill marks and a darker underside.
            body += el("path", d=f"M{fmt(x + 30)} {fmt(top + ph * 0.72)} L{fmt(x + w - 30)} {fmt(top + ph * 0.72)} Q{fmt(x + w - 40)} {fmt(top + ph - 8)} "
                                 f"{fmt(x + w - 60)} {fmt(top + ph - 8)} L{fmt(x + 60)} {fmt(top + ph - 8)} Q{fmt(x + 40)} {fmt(top + ph - 8)} {fmt(x + 30)} {fmt(top + ph * 0.72)} Z", fill=dark)
            for j in range(5):
                gx = x + w * (0.2 + 0.15 * j)
                body += line([(gx - 18, top + ph * 0.62), (gx + 18, top + ph * 0.28)], dark, 8)
        if kind == "wagyu":
            for j in range(6):
                gx = x + w * (0.16 + 0.14 * j)
                body += path(f"M{fmt(gx)} {fmt(top + ph * 0.3)} q10 6 4 14", width=4, color="#F6CDBE")
        if kind == "veggie":
            for j in range(7):
                body += el("circle", cx=x + w * (0.14 + 0.12 * j), cy=top + ph * (0.35 + 0.1 * (j % 2)), r=6, fill="#FFD04D" if j % 2 else "#E8424F")
        if kind in ("chicken", "fish", "shrimp"):
            # Breaded crust: crumbs over the body.
            for j in range(14):
                cx = x + w * (0.1 + 0.058 * j)
                cy = top + ph * (0.3 + 0.35 * ((j * 7) % 3) / 2)
                body += el("circle", cx=cx, cy=cy, r=7, fill=shade(main, 0.35))
            body += el("path", d=f"M{fmt(x + 40)} {fmt(top + ph * 0.8)} L{fmt(x + w - 40)} {fmt(top + ph * 0.8)}", stroke=dark, stroke_width=6, stroke_linecap="round")
        if kind == "shrimp":
            for j in range(3):
                sx = x + w * (0.3 + 0.2 * j)
                body += path(f"M{fmt(sx - 20)} {fmt(top + ph * 0.45)} Q{fmt(sx)} {fmt(top + ph * 0.1)} {fmt(sx + 20)} {fmt(top + ph * 0.45)}", width=5, color="#FFFFFF")
        body += shine(x + w * 0.22, top + ph * 0.3, 32, 7, 0)
    return body


# --- cheese --------------------------------------------------------------------------------
def cheese_slice(n, x, y, w, h):
    """A square slice draped over the patty: a flat top, its corners hanging down in soft
    points, melted drips between them."""
    color, kind = CHEESES[n]
    top = y + 14
    edge = top + h * 0.3
    hang = [(0.0, 0.55), (0.22, 0.35), (0.4, 0.8), (0.6, 0.45), (0.8, 0.72), (1.0, 0.5)]
    if kind == "melty":
        hang = [(0.0, 0.6), (0.15, 0.8), (0.3, 0.5), (0.45, 0.95), (0.6, 0.6), (0.75, 0.9), (0.9, 0.55), (1.0, 0.7)]
    pts = [(x + 10, top), (x + w - 10, top)]
    for (t, depth) in reversed(hang):
        cx = x + 10 + (w - 20) * t
        pts.append((cx, edge + (h - 20 - edge + y) * depth))
        if t > 0:
            pts.append((cx - (w - 20) / (len(hang) - 1) * 0.5, edge))
    layers = [color] if kind != "double" else [shade(color, 0.3), color]
    body = ""
    for k, c in enumerate(layers):
        off = -k * 18
        shifted = [(px + (0 if k == 0 else 10), py + off) for (px, py) in pts]
        body += el("path", d=smooth_d(shifted), fill=c, stroke=COCOA, stroke_width=6, stroke_linejoin="round")
    body += cheese_marks(kind, color, x, y + 4, w, h * 0.7)
    body += shine(x + w * 0.2, top + 14, min(40, w * 0.12), 6, 0)
    return body


def smooth_d(pts):
    """A closed path through the points with rounded turns (quadratic curves via midpoints)."""
    n = len(pts)
    mids = [((pts[i][0] + pts[(i + 1) % n][0]) / 2, (pts[i][1] + pts[(i + 1) % n][1]) / 2) for i in range(n)]
    d = f"M{fmt(mids[-1][0])} {fmt(mids[-1][1])}"
    for i in range(n):
        d += f" Q{fmt(pts[i][0])} {fmt(pts[i][1])} {fmt(mids[i][0])} {fmt(mids[i][1])}"
    return d + " Z"


def cheese_marks(kind, color, x, y, w, h):
    body = ""
    if kind == "swiss":
        for (a, b, r) in ((0.2, 0.3, 0.07), (0.42, 0.55, 0.05), (0.62, 0.3, 0.08), (0.82, 0.55, 0.05), (0.5, 0.2, 0.04)):
            body += outlined("ellipse", shade(color, -0.2), 4, cx=x + w * a, cy=y + h * b, rx=w * r, ry=w * r * 0.5)
    if kind == "blue":
        for (a, b) in ((0.2, 0.3), (0.35, 0.45), (0.55, 0.3), (0.7, 0.5), (0.84, 0.3), (0.46, 0.58)):
            body += el("circle", cx=x + w * a, cy=y + h * b, r=max(4, w * 0.012), fill="#7A9CC6")
    if kind == "pepper":
        for (a, b) in ((0.18, 0.34), (0.38, 0.26), (0.52, 0.5), (0.7, 0.3), (0.86, 0.46), (0.3, 0.56)):
            body += el("circle", cx=x + w * a, cy=y + h * b, r=max(3, w * 0.01), fill="#E8424F")
            body += el("circle", cx=x + w * a + w * 0.03, cy=y + h * b + h * 0.08, r=max(3, w * 0.008), fill="#6FB34A")
    if kind == "smoked":
        body += path(f"M{fmt(x + w * 0.1)} {fmt(y + h * 0.3)} Q{fmt(x + w * 0.5)} {fmt(y + h * 0.42)} {fmt(x + w * 0.9)} {fmt(y + h * 0.3)}",
                     width=6, color=shade(color, -0.25))
    if kind in ("gold", "pink"):
        for (a, b) in ((0.25, 0.34), (0.7, 0.4)):
            body += sparkle(x + w * a, y + h * b, max(8, w * 0.025))
    return body


def sparkle(cx, cy, r):
    q = r * 0.3
    return el("path", d=f"M{fmt(cx)} {fmt(cy - r)} L{fmt(cx + q)} {fmt(cy - q)} L{fmt(cx + r)} {fmt(cy)} L{fmt(cx + q)} {fmt(cy + q)} "
                        f"L{fmt(cx)} {fmt(cy + r)} L{fmt(cx - q)} {fmt(cy + q)} L{fmt(cx - r)} {fmt(cy)} L{fmt(cx - q)} {fmt(cy - q)} Z", fill=WHITE)


def cheese_icon(n):
    """A cheese slice lying flat, a corner turned up, its kind's marks on it."""
    color, kind = CHEESES[n]
    body = shadow(80, 130, 56, 8)
    if kind == "double":
        body += outlined("path", shade(color, 0.3), d="M30 54 L126 42 L138 112 L40 124 Z")
    body += outlined("path", color, d="M22 64 L118 50 L130 118 Q126 128 116 126 L34 134 Q24 134 24 124 Z")
    body += outlined("path", shade(color, -0.12), 5, d="M118 50 L130 118 L108 92 Z")
    body += cheese_marks(kind, color, 26, 56, 96, 72)
    if kind == "melty":
        body += outlined("path", color, 5, d="M52 128 Q54 146 62 146 Q70 146 70 130 Z")
    body += shine(48, 72, 14, 5, -8)
    return body


# --- vegetables ----------------------------------------------------------------------------
def lettuce(x, y, w, h, color="#8CCB5E", seed=2):
    top = scallop(x, x + w, y + h * 0.42, -22, 9)
    bottom = [(px, py) for (px, py) in scallop(x + w, x, y + h * 0.62, 26, 8)]
    body = poly(top + bottom, color)
    body += line(wavy(x + 30, x + w - 30, y + h * 0.52, 6, 5), shade(color, 0.35), 6)
    return body


def tomato_slices(x, y, w, h, count=3):
    body = ""
    step = w / count
    for k in range(count):
        cx = x + step * (k + 0.5)
        cy = y + h * 0.5
        body += outlined("ellipse", "#F0574A", cx=cx, cy=cy, rx=step / 2 + 8, ry=h * 0.32)
        body += el("ellipse", cx=cx, cy=cy, rx=step / 2 - 14, ry=h * 0.2, fill="#FF8A7A")
        for j in range(4):
            a = math.pi * 2 * j / 4 + 0.4
            body += el("ellipse", cx=cx + (step / 4) * math.cos(a), cy=cy + h * 0.1 * math.sin(a), rx=8, ry=5, fill="#FFE2A8")
    return body


def greens(n, x, y, w, h):
    kind = GREENS[n]
    if kind == "lettuce":
        return lettuce(x, y, w, h)
    if kind == "tomato":
        return lettuce(x + 10, y + 10, w - 20, h - 10) + tomato_slices(x + 40, y - 6, w - 80, h * 0.8)
    if kind == "onion":
        body = lettuce(x + 10, y + 14, w - 20, h - 14, "#A8D46E")
        for k in range(4):
            cx = x + w * (0.18 + 0.22 * k)
            body += outlined("ellipse", "none", 10, cx=cx, cy=y + h * 0.42, rx=52, ry=22)
            body += el("ellipse", cx=cx, cy=y + h * 0.42, rx=52, ry=22, fill="none", stroke="#F3E6F7", stroke_width=6)
        return body
    if kind == "pickle":
        body = lettuce(x + 10, y + 14, w - 20, h - 14)
        for k in range(4):
            cx = x + w * (0.18 + 0.21 * k)
            body += outlined("ellipse", "#6FA24A", cx=cx, cy=y + h * 0.42, rx=50, ry=24)
            body += el("ellipse", cx=cx, cy=y + h * 0.42, rx=34, ry=14, fill="#B5D87A")
            body += el("circle", cx=cx - 12, cy=y + h * 0.42, r=4, fill="#E8F3C8") + el("circle", cx=cx + 12, cy=y + h * 0.4, r=4, fill="#E8F3C8")
        return body
    if kind == "avocado":
        body = lettuce(x + 10, y + 14, w - 20, h - 14)
        for k in range(5):
            cx = x + w * (0.14 + 0.18 * k)
            body += outlined("path", "#D8E88A", d=f"M{fmt(cx - 44)} {fmt(y + h * 0.5)} Q{fmt(cx)} {fmt(y + h * 0.1)} {fmt(cx + 44)} {fmt(y + h * 0.5)} Q{fmt(cx)} {fmt(y + h * 0.62)} {fmt(cx - 44)} {fmt(y + h * 0.5)} Z")
            body += el("path", d=f"M{fmt(cx - 36)} {fmt(y + h * 0.48)} Q{fmt(cx)} {fmt(y + h * 0.56)} {fmt(cx + 36)} {fmt(y + h * 0.48)}", fill="none", stroke="#5E8F3A", stroke_width=6, stroke_linecap="round")
        return body
    if kind == "mushroom":
        body = lettuce(x + 10, y + 14, w - 20, h - 14)
        for k in range(5):
            cx = x + w * (0.14 + 0.18 * k)
            body += outlined("path", "#B0805A", d=f"M{fmt(cx - 40)} {fmt(y + h * 0.5)} Q{fmt(cx - 40)} {fmt(y + h * 0.12)} {fmt(cx)} {fmt(y + h * 0.12)} Q{fmt(cx + 40)} {fmt(y + h * 0.12)} {fmt(cx + 40)} {fmt(y + h * 0.5)} Z")
            body += outlined("rect", "#F1E0CC", 5, x=cx - 12, y=y + h * 0.46, width=24, height=22, rx=8)
            body += el("ellipse", cx=cx - 14, cy=y + h * 0.26, rx=10, ry=6, fill=WHITE, fill_opacity="0.4")
        return body
    if kind == "jalapeno":
        body = lettuce(x + 10, y + 14, w - 20, h - 14)
        for k in range(6):
            cx = x + w * (0.12 + 0.15 * k)
            body += outlined("circle", "#4FA24A", cx=cx, cy=y + h * 0.4, r=28)
            body += el("circle", cx=cx, cy=y + h * 0.4, r=16, fill="#B8E08A")
            for j in range(3):
                a = math.pi * 2 * j / 3
                body += el("circle", cx=cx + 7 * math.cos(a), cy=y + h * 0.4 + 7 * math.sin(a), r=3.5, fill="#FFF6D0")
        return body
    if kind == "cucumber":
        body = lettuce(x + 10, y + 14, w - 20, h - 14)
        for k in range(5):
            cx = x + w * (0.14 + 0.18 * k)
            body += outlined("ellipse", "#4FA24A", cx=cx, cy=y + h * 0.4, rx=46, ry=26)
            body += el("ellipse", cx=cx, cy=y + h * 0.4, rx=36, ry=18, fill="#D8F0B8")
            body += el("ellipse", cx=cx, cy=y + h * 0.4, rx=16, ry=8, fill="#B5DE8A")
        return body
    if kind == "cabbage":
        body = lettuce(x, y, w, h, "#B48AD8")
        body += line(wavy(x + 40, x + w - 40, y + h * 0.45, 10, 6), "#F0E2FA", 6)
        return body
    # garden: lettuce, tomato and onion together
    body = lettuce(x, y + 6, w, h - 6)
    body += tomato_slices(x + 60, y - 8, w * 0.5, h * 0.8, 2)
    cx = x + w * 0.78
    body += outlined("ellipse", "none", 10, cx=cx, cy=y + h * 0.4, rx=50, ry=22)
    body += el("ellipse", cx=cx, cy=y + h * 0.4, rx=50, ry=22, fill="none", stroke="#F3E6F7", stroke_width=6)
    return body


def leaf(cx, cy, r, color, seed=4):
    body = poly(blob(cx, cy, r, r * 0.8, 0.12, 64, seed=seed, lobes=9), color)
    body += line([(cx - r * 0.6, cy + r * 0.3), (cx + r * 0.6, cy - r * 0.3)], shade(color, 0.4), 5)
    for k in (-1, 1):
        body += line([(cx - r * 0.1 * k, cy), (cx + r * 0.1 - r * 0.4 * k, cy - r * 0.4 * k)], shade(color, 0.4), 4)
    return body


def slice_ring(cx, cy, r, outer, inner, dots=None):
    body = outlined("circle", outer, cx=cx, cy=cy, r=r)
    body += el("circle", cx=cx, cy=cy, r=r * 0.72, fill=inner)
    if dots:
        for j in range(5):
            a = math.pi * 2 * j / 5
            body += el("circle", cx=cx + r * 0.38 * math.cos(a), cy=cy + r * 0.38 * math.sin(a), r=max(3, r * 0.1), fill=dots)
    return body


def greens_icon(n):
    kind = GREENS[n]
    body = shadow(80, 134, 56, 8)
    if kind in ("lettuce", "cabbage"):
        return body + leaf(80, 82, 60, "#8CCB5E" if kind == "lettuce" else "#B48AD8")
    if kind == "tomato":
        return body + slice_ring(62, 90, 40, "#F0574A", "#FF8A7A", "#FFE2A8") + slice_ring(100, 72, 40, "#F0574A", "#FF8A7A", "#FFE2A8")
    if kind == "onion":
        for (cx, cy) in ((56, 92), (100, 92), (78, 60)):
            body += outlined("circle", "none", 12, cx=cx, cy=cy, r=30) + el("circle", cx=cx, cy=cy, r=30, fill="none", stroke="#F3E6F7", stroke_width=8)
        return body
    if kind == "pickle":
        for (cx, cy) in ((54, 94), (104, 94), (80, 60)):
            body += outlined("ellipse", "#6FA24A", cx=cx, cy=cy, rx=30, ry=26) + el("ellipse", cx=cx, cy=cy, rx=20, ry=16, fill="#B5D87A")
            body += el("circle", cx=cx - 7, cy=cy, r=3, fill="#E8F3C8") + el("circle", cx=cx + 7, cy=cy - 2, r=3, fill="#E8F3C8")
        return body
    if kind == "avocado":
        body += outlined("path", "#4F7A2E", d="M80 18 C118 18 132 70 130 94 C128 124 106 140 80 140 C54 140 32 124 30 94 C28 70 42 18 80 18 Z")
        body += el("path", d="M80 30 C110 30 120 74 118 94 C116 118 100 128 80 128 C60 128 44 118 42 94 C40 74 50 30 80 30 Z", fill="#D8E88A")
        body += outlined("circle", "#A8643A", cx=80, cy=96, r=22) + shine(74, 88, 7, 4)
        return body
    if kind == "mushroom":
        for (cx, cy) in ((58, 88), (104, 80)):
            body += outlined("path", "#B0805A", d=f"M{cx - 34} {cy} Q{cx - 34} {cy - 34} {cx} {cy - 34} Q{cx + 34} {cy - 34} {cx + 34} {cy} Z")
            body += outlined("path", "#F1E0CC", 5, d=f"M{cx - 12} {cy} L{cx - 10} {cy + 28} Q{cx} {cy + 34} {cx + 10} {cy + 28} L{cx + 12} {cy} Z")
            body += el("ellipse", cx=cx - 14, cy=cy - 20, rx=9, ry=5, fill=WHITE, fill_opacity="0.4")
        return body
    if kind == "jalapeno":
        for (cx, cy) in ((52, 96), (106, 96), (80, 58)):
            body += slice_ring(cx, cy, 28, "#4FA24A", "#B8E08A", "#FFF6D0")
        return body
    if kind == "cucumber":
        for (cx, cy) in ((54, 94), (106, 94), (80, 60)):
            body += slice_ring(cx, cy, 30, "#4FA24A", "#D8F0B8") + el("circle", cx=cx, cy=cy, r=10, fill="#B5DE8A")
        return body
    body += leaf(76, 86, 56, "#8CCB5E")
    body += slice_ring(96, 66, 28, "#F0574A", "#FF8A7A", "#FFE2A8")
    body += outlined("circle", "none", 10, cx=58, cy=98, r=20) + el("circle", cx=58, cy=98, r=20, fill="none", stroke="#F3E6F7", stroke_width=6)
    return body


# --- sauce ---------------------------------------------------------------------------------
def sauce_layer(n, x, y, w, h):
    """The sauce as it sits on the vegetables: a glossy ribbon along the layer with round
    drips hanging from it."""
    color, kind = SAUCES[n]
    top = wavy(x + 16, x + w - 16, y + h * 0.28, 6, 3, phase=0.5)
    drips = []
    for k in range(6):
        cx = x + 50 + (w - 100) * k / 5
        depth = h * (0.55 if k % 2 else 0.75)
        drips.append((cx, depth))
    bottom = [(x + w - 16, y + h * 0.44)]
    for (cx, depth) in reversed(drips):
        bottom += [(cx + 18, y + h * 0.44), (cx + 12, y + depth - 6), (cx, y + depth + 4), (cx - 12, y + depth - 6), (cx - 18, y + h * 0.44)]
    bottom.append((x + 16, y + h * 0.44))
    body = el("path", d=smooth_d(top + bottom), fill=color, stroke=COCOA, stroke_width=6, stroke_linejoin="round")
    body += line(wavy(x + 60, x + w * 0.45, y + h * 0.3, 4, 1, phase=0.5), WHITE, 6).replace('stroke="#FFFFFF"', 'stroke="#FFFFFF" stroke-opacity="0.45"')
    if kind == "pesto":
        for (a, b) in ((0.2, 0.36), (0.5, 0.38), (0.78, 0.34)):
            body += el("circle", cx=x + w * a, cy=y + h * b, r=5, fill="#2F6B2A")
    if kind == "truffle":
        for (a, b) in ((0.3, 0.36), (0.6, 0.4), (0.84, 0.34)):
            body += el("circle", cx=x + w * a, cy=y + h * b, r=5, fill="#3B2A20")
    return body


def sauce_bottle(n, cx, cy, s=1.0):
    """A squeeze bottle of the sauce, upright, centred on (cx, cy)."""
    color, kind = SAUCES[n]
    w, h = 90 * s, 150 * s
    body = outlined("path", shade(color, 0.15) if kind != "mayo" else "#FFFDF4",
                    d=f"M{fmt(cx - w / 2)} {fmt(cy - h * 0.25)} Q{fmt(cx - w / 2)} {fmt(cy - h * 0.4)} {fmt(cx - w * 0.3)} {fmt(cy - h * 0.4)} "
                      f"L{fmt(cx + w * 0.3)} {fmt(cy - h * 0.4)} Q{fmt(cx + w / 2)} {fmt(cy - h * 0.4)} {fmt(cx + w / 2)} {fmt(cy - h * 0.25)} "
                      f"L{fmt(cx + w / 2)} {fmt(cy + h * 0.45)} Q{fmt(cx + w / 2)} {fmt(cy + h / 2)} {fmt(cx + w * 0.4)} {fmt(cy + h / 2)} "
                      f"L{fmt(cx - w * 0.4)} {fmt(cy + h / 2)} Q{fmt(cx - w / 2)} {fmt(cy + h / 2)} {fmt(cx - w / 2)} {fmt(cy + h * 0.45)} Z")
    body += outlined("path", color, d=f"M{fmt(cx - w * 0.3)} {fmt(cy - h * 0.4)} L{fmt(cx - w * 0.14)} {fmt(cy - h * 0.56)} L{fmt(cx - w * 0.06)} {fmt(cy - h * 0.7)} "
                                      f"L{fmt(cx + w * 0.06)} {fmt(cy - h * 0.7)} L{fmt(cx + w * 0.14)} {fmt(cy - h * 0.56)} L{fmt(cx + w * 0.3)} {fmt(cy - h * 0.4)} Z")
    body += outlined("rect", WHITE, 5, x=cx - w * 0.34, y=cy - h * 0.05, width=w * 0.68, height=h * 0.3, rx=10 * s)
    body += el("circle", cx=cx, cy=cy + h * 0.1, r=14 * s, fill=color)
    body += shine(cx - w * 0.28, cy - h * 0.22, 8 * s, 20 * s, 0)
    return body


# --- flag ----------------------------------------------------------------------------------
def flag(n, x, y, w, h, scale=1.0):
    cloth, second, kind = FLAGS[n]
    px = x + w * 0.28
    body = outlined("rect", "#E8C89A", 5, x=px - 7, y=y + 30, width=14, height=h - 40, rx=7)
    fx0, fy0, fw, fh = px + 6, y + 36, w * 0.62, h * 0.36
    cloth_d = (f"M{fmt(fx0)} {fmt(fy0)} Q{fmt(fx0 + fw * 0.5)} {fmt(fy0 - 14)} {fmt(fx0 + fw)} {fmt(fy0 + 4)} "
               f"L{fmt(fx0 + fw - 8)} {fmt(fy0 + fh)} Q{fmt(fx0 + fw * 0.5)} {fmt(fy0 + fh - 16)} {fmt(fx0)} {fmt(fy0 + fh - 2)} Z")
    if kind == "rainbow":
        body += outlined("path", WHITE, d=cloth_d)
        for k, c in enumerate(("#FF6F7D", "#FFC83D", "#7CCB6B", "#6EC6F0")):
            yy = fy0 + 12 + k * fh * 0.2
            body += path(f"M{fmt(fx0 + 8)} {fmt(yy)} Q{fmt(fx0 + fw * 0.5)} {fmt(yy - 12)} {fmt(fx0 + fw - 10)} {fmt(yy + 4)}", width=12, color=c)
        body += path(cloth_d)
    else:
        body += outlined("path", cloth, d=cloth_d)
    cx, cy = fx0 + fw * 0.48, fy0 + fh * 0.45
    if kind == "star":
        pts = []
        for i in range(10):
            r = 22 if i % 2 == 0 else 10
            a = math.radians(-90 + 36 * i)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        body += poly(pts, second, 4)
    elif kind == "heart":
        body += outlined("path", second, 4, d=f"M{fmt(cx)} {fmt(cy + 16)} C{fmt(cx - 30)} {fmt(cy - 4)} {fmt(cx - 14)} {fmt(cy - 24)} {fmt(cx)} {fmt(cy - 10)} "
                                              f"C{fmt(cx + 14)} {fmt(cy - 24)} {fmt(cx + 30)} {fmt(cy - 4)} {fmt(cx)} {fmt(cy + 16)} Z")
    elif kind == "cat":
        body += outlined("circle", second, 4, cx=cx, cy=cy + 2, r=18)
        body += outlined("path", second, 4, d=f"M{fmt(cx - 16)} {fmt(cy - 6)} L{fmt(cx - 12)} {fmt(cy - 24)} L{fmt(cx - 2)} {fmt(cy - 14)} Z")
        body += outlined("path", second, 4, d=f"M{fmt(cx + 16)} {fmt(cy - 6)} L{fmt(cx + 12)} {fmt(cy - 24)} L{fmt(cx + 2)} {fmt(cy - 14)} Z")
        body += el("circle", cx=cx - 6, cy=cy, r=3, fill=COCOA) + el("circle", cx=cx + 6, cy=cy, r=3, fill=COCOA)
    elif kind == "stripes":
        for k in range(3):
            xx = fx0 + 18 + k * fw * 0.28
            body += path(f"M{fmt(xx)} {fmt(fy0 + 4)} L{fmt(xx - 4)} {fmt(fy0 + fh - 8)}", width=10, color=second)
        body += path(cloth_d)
    elif kind == "crown":
        body += outlined("path", second, 4, d=f"M{fmt(cx - 20)} {fmt(cy + 12)} L{fmt(cx - 22)} {fmt(cy - 12)} L{fmt(cx - 10)} {fmt(cy)} L{fmt(cx)} {fmt(cy - 16)} "
                                              f"L{fmt(cx + 10)} {fmt(cy)} L{fmt(cx + 22)} {fmt(cy - 12)} L{fmt(cx + 20)} {fmt(cy + 12)} Z")
    elif kind == "paw":
        body += outlined("ellipse", second, 3, cx=cx, cy=cy + 6, rx=12, ry=10)
        for (dx, dy) in ((-14, -8), (-5, -16), (5, -16), (14, -8)):
            body += outlined("circle", second, 3, cx=cx + dx, cy=cy + dy, r=5)
    elif kind == "bunny":
        body += outlined("circle", second, 4, cx=cx, cy=cy + 6, r=15)
        body += outlined("ellipse", second, 4, cx=cx - 7, cy=cy - 14, rx=5, ry=12)
        body += outlined("ellipse", second, 4, cx=cx + 7, cy=cy - 14, rx=5, ry=12)
    elif kind == "trophy":
        body += outlined("path", second, 4, d=f"M{fmt(cx - 16)} {fmt(cy - 16)} L{fmt(cx + 16)} {fmt(cy - 16)} Q{fmt(cx + 16)} {fmt(cy + 8)} {fmt(cx)} {fmt(cy + 8)} "
                                              f"Q{fmt(cx - 16)} {fmt(cy + 8)} {fmt(cx - 16)} {fmt(cy - 16)} Z")
        body += outlined("rect", second, 4, x=cx - 10, y=cy + 10, width=20, height=8, rx=3)
    elif kind == "plain":
        body += el("circle", cx=cx, cy=cy, r=9, fill=second)
    body += outlined("circle", "#FFC83D", 5, cx=px, cy=y + 28, r=12)
    body += shine(fx0 + 18, fy0 + 12, 10, 5)
    return body


# --- the families ----------------------------------------------------------------------------
def draw(family, n, x, y, w, h):
    return {"bottom": bottom_bun, "meat": patty, "cheese": cheese_slice, "dishes": greens, "sauce": sauce_layer,
            "bread": top_bun, "flag": flag}[family](n, x, y, w, h)


def icon(family, n):
    """The list icon: the item alone, 160 x 160 with 12 clear at each edge."""
    if family == "bottom":
        return bottom_bun(n, 14, 40, 132, 84)
    if family == "bread":
        return top_bun(n, 14, 22, 132, 110) + shadow(80, 140, 56, 8)
    if family == "meat":
        return shadow(80, 118, 58, 8) + patty(n, 14, 42, 132, 76)
    if family == "cheese":
        return cheese_icon(n)
    if family == "dishes":
        return greens_icon(n)
    if family == "sauce":
        return shadow(80, 140, 36, 8) + sauce_bottle(n, 80, 84, 0.78)
    return flag(n, 40, 8, 80, 146)


FAMILIES = [("bottom", 21000), ("meat", 22000), ("cheese", 23000), ("dishes", 24000), ("sauce", 25000), ("bread", 26000), ("flag", 27000)]
NAMES = {"bottom": "bottom bun", "meat": "patty", "cheese": "cheese", "dishes": "vegetables", "sauce": "sauce", "bread": "top bun", "flag": "flag pick"}


def write_all():
    for family, base in FAMILIES:
        w, h = SIZES[family]
        for n in range(1, 11):
            item = base + n
            write_svg(GAME.format(item), w, h, f"Burger {NAMES[family]} {item}, the layer as the burger shows it.", draw(family, n, 0, 0, w, h))
            write_svg(ICON.format(item), 160, 160, f"Burger {NAMES[family]} {item}: its list icon.", icon(family, n))
