"""The candied-fruit skewer's pictures: every fruit of the skewer table plain and candied
("Assets/Quobel/UI/TangHuLu/thl{id}_1.png" and "_2.png", the fruit templates' "icon1" and
"icon2"), its list icon ("Assets/Quobel/UI/Icon/{id}.png"), the bamboo stick and its
holder."""
import math

from art import COCOA, WHITE, el, fmt, line, outlined, poly, shade, shadow, shine, star_corners, write_svg
from ham_items import smooth_d, sparkle

FRUIT = "Assets/Quobel/UI/TangHuLu/thl{0}_{1}.png"
ICON = "Assets/Quobel/UI/Icon/{0}.png"
SIZE = 140      # a fruit's picture; its collider is a circle of radius 62 in it
RADIUS = 62

FRUITS = {
    41001: "hawthorn", 41002: "strawberry", 41003: "green_grape", 41004: "mandarin", 41005: "kiwi",
    41006: "grape", 41007: "cherry_tomato", 41008: "blueberry", 41009: "lychee", 41010: "starfruit",
}


def calyx(cx, cy, r, color="#6FA24A"):
    return poly(star_corners(cx, cy, r, 0.45), color, 4)


def round_fruit(cx, cy, r, color, dots=None, shine_on=True):
    body = outlined("circle", color, cx=cx, cy=cy, r=r)
    body += el("path", d=f"M{fmt(cx - r * 0.7)} {fmt(cy + r * 0.45)} A{fmt(r * 0.85)} {fmt(r * 0.85)} 0 0 0 {fmt(cx + r * 0.72)} {fmt(cy + r * 0.4)}",
               fill="none", stroke=shade(color, -0.18), stroke_width=8, stroke_linecap="round")
    if dots:
        for (a, b) in ((-0.3, -0.1), (0.25, -0.3), (0.35, 0.25), (-0.15, 0.4), (0.0, 0.05)):
            body += el("ellipse", cx=cx + r * a, cy=cy + r * b, rx=3.5, ry=2.5, fill=dots)
    if shine_on:
        body += shine(cx - r * 0.38, cy - r * 0.4, r * 0.2, r * 0.12)
    return body


def fruit(kind, cx, cy, r):
    if kind == "hawthorn":
        return round_fruit(cx, cy, r, "#E23B45", "#FFB0A8") + calyx(cx, cy - r + 8, 12, "#6A3A22")
    if kind == "strawberry":
        d = (f"M{fmt(cx)} {fmt(cy + r)} C{fmt(cx - r * 1.3)} {fmt(cy + r * 0.2)} {fmt(cx - r * 1.1)} {fmt(cy - r * 0.9)} {fmt(cx)} {fmt(cy - r * 0.75)} "
             f"C{fmt(cx + r * 1.1)} {fmt(cy - r * 0.9)} {fmt(cx + r * 1.3)} {fmt(cy + r * 0.2)} {fmt(cx)} {fmt(cy + r)} Z")
        body = outlined("path", "#F0414F", d=d)
        for (a, b) in ((-0.4, -0.3), (0.0, -0.35), (0.4, -0.3), (-0.5, 0.1), (-0.15, 0.05), (0.2, 0.1), (0.55, 0.05), (-0.25, 0.45), (0.15, 0.5), (0.0, 0.8)):
            body += el("ellipse", cx=cx + r * a, cy=cy + r * b, rx=3.5, ry=5, fill="#FFE28A")
        body += poly([(cx - r * 0.6, cy - r * 0.72), (cx - r * 0.3, cy - r * 1.0), (cx, cy - r * 0.78), (cx + r * 0.3, cy - r * 1.0), (cx + r * 0.6, cy - r * 0.72),
                      (cx + r * 0.2, cy - r * 0.6), (cx, cy - r * 0.5), (cx - r * 0.2, cy - r * 0.6)], "#7CCB6B", 4)
        body += shine(cx - r * 0.42, cy - r * 0.2, r * 0.16, r * 0.1)
        return body
    if kind == "green_grape":
        return round_fruit(cx, cy, r, "#A8D46E") + el("circle", cx=cx, cy=cy - r + 6, r=5, fill="#6A8A3A")
    if kind == "grape":
        return round_fruit(cx, cy, r, "#8A4FB8") + el("circle", cx=cx, cy=cy - r + 6, r=5, fill="#4E2A6A")
    if kind == "mandarin":
        body = round_fruit(cx, cy, r, "#FF9A2E", "#FFC87A")
        body += outlined("path", "#6FB34A", 4, d=f"M{fmt(cx)} {fmt(cy - r + 2)} Q{fmt(cx + 20)} {fmt(cy - r - 22)} {fmt(cx + 40)} {fmt(cy - r - 8)} Q{fmt(cx + 20)} {fmt(cy - r + 8)} {fmt(cx)} {fmt(cy - r + 2)} Z")
        return body
    if kind == "kiwi":
        body = outlined("circle", "#9C7A4E", cx=cx, cy=cy, r=r)
        body += el("circle", cx=cx, cy=cy, r=r - 10, fill="#8CCB3E")
        body += el("circle", cx=cx, cy=cy, r=r * 0.32, fill="#F4F7D8")
        for i in range(12):
            a = math.radians(30 * i)
            body += el("ellipse", cx=cx + r * 0.5 * math.cos(a), cy=cy + r * 0.5 * math.sin(a), rx=4, ry=2.5, fill="#3B2A20",
                       transform=f"rotate({30 * i} {fmt(cx + r * 0.5 * math.cos(a))} {fmt(cy + r * 0.5 * math.sin(a))})")
        body += shine(cx - r * 0.4, cy - r * 0.44, r * 0.16, r * 0.08)
        return body
    if kind == "cherry_tomato":
        return round_fruit(cx, cy, r, "#F0574A") + calyx(cx, cy - r + 10, 18)
    if kind == "blueberry":
        body = round_fruit(cx, cy, r, "#4A5FB8")
        body += el("circle", cx=cx, cy=cy, r=r, fill="#8FA6E8", fill_opacity="0.25")
        body += calyx(cx, cy - r * 0.2, 14, "#2E3A7A")
        return body
    if kind == "lychee":
        body = outlined("circle", "#F3F0E6", cx=cx, cy=cy, r=r)
        body += el("circle", cx=cx + r * 0.1, cy=cy + r * 0.1, r=r * 0.78, fill="#FFFFFF", fill_opacity="0.6")
        body += el("path", d=f"M{fmt(cx - r)} {fmt(cy + r * 0.1)} A{fmt(r)} {fmt(r)} 0 0 0 {fmt(cx + r)} {fmt(cy + r * 0.1)} L{fmt(cx + r * 0.8)} {fmt(cy + r * 0.2)} "
                             f"A{fmt(r * 0.8)} {fmt(r * 0.8)} 0 0 1 {fmt(cx - r * 0.8)} {fmt(cy + r * 0.2)} Z", fill="#F26D86", stroke=COCOA, stroke_width=5)
        for i in range(6):
            a = math.radians(20 + 28 * i)
            body += el("circle", cx=cx + r * 0.9 * math.cos(a), cy=cy + r * 0.9 * math.sin(a), r=4, fill="#C8405A")
        body += shine(cx - r * 0.38, cy - r * 0.4, r * 0.2, r * 0.12)
        return body
    # starfruit: a star slice
    pts = star_corners(cx, cy, r, 0.6)
    body = el("path", d=smooth_d(pts), fill="#FFD23D", stroke=COCOA, stroke_width=6, stroke_linejoin="round")
    inner = [(cx + (px - cx) * 0.55, cy + (py - cy) * 0.55) for (px, py) in pts]
    body += el("path", d=smooth_d(inner), fill="#FFF1A8")
    for i in range(5):
        a = math.radians(-90 + 72 * i)
        body += el("ellipse", cx=cx + r * 0.25 * math.cos(a), cy=cy + r * 0.25 * math.sin(a), rx=4, ry=2.5, fill="#C98A2E",
                   transform=f"rotate({-90 + 72 * i} {fmt(cx + r * 0.25 * math.cos(a))} {fmt(cy + r * 0.25 * math.sin(a))})")
    return body


def candy_shell(cx, cy, r):
    """The sugar glaze over a fruit: a glossy red-amber skin, a drip below, a bright glint."""
    body = el("circle", cx=cx, cy=cy, r=r + 4, fill="#E8424F", fill_opacity="0.3", stroke=COCOA, stroke_width=6)
    body += outlined("path", "#F07A4A", 5, d=f"M{fmt(cx - 10)} {fmt(cy + r + 2)} Q{fmt(cx - 8)} {fmt(cy + r + 18)} {fmt(cx)} {fmt(cy + r + 18)} Q{fmt(cx + 8)} {fmt(cy + r + 18)} {fmt(cx + 10)} {fmt(cy + r + 2)} Z")
    body += el("path", d=f"M{fmt(cx - r * 0.62)} {fmt(cy - r * 0.2)} A{fmt(r * 0.68)} {fmt(r * 0.68)} 0 0 1 {fmt(cx - r * 0.05)} {fmt(cy - r * 0.66)}",
               fill="none", stroke=WHITE, stroke_opacity="0.75", stroke_width=9, stroke_linecap="round")
    body += el("circle", cx=cx + r * 0.42, cy=cy - r * 0.42, r=5, fill=WHITE, fill_opacity="0.85")
    body += sparkle(cx + r * 0.55, cy + r * 0.3, 7)
    return body


def stick(w, h):
    """The bamboo stick: a pointed top, knots, a longer plain handle below (w x h, top up)."""
    cx = w / 2
    body = outlined("path", "#E8C89A", d=f"M{fmt(cx - 11)} {fmt(h - 8)} L{fmt(cx - 11)} 46 L{fmt(cx)} 12 L{fmt(cx + 11)} 46 L{fmt(cx + 11)} {fmt(h - 8)} "
                                         f"Q{fmt(cx)} {fmt(h)} {fmt(cx - 11)} {fmt(h - 8)} Z")
    for y in (h * 0.3, h * 0.62, h - 90):
        body += line([(cx - 11, y), (cx + 11, y)], "#C9A06A", 5)
    body += el("rect", x=cx - 6, y=60, width=5, height=h - 90, rx=2.5, fill=WHITE, fill_opacity="0.4")
    return body


def holder(w, h):
    """A little wooden block with a hole the stick stands in."""
    body = shadow(w / 2, h - 10, w * 0.45, 10)
    body += outlined("path", "#C98A5B", d=f"M14 {fmt(h * 0.34)} L{fmt(w - 14)} {fmt(h * 0.34)} L{fmt(w - 22)} {fmt(h - 16)} Q{fmt(w / 2)} {fmt(h - 8)} 22 {fmt(h - 16)} Z")
    body += outlined("ellipse", "#E0A878", cx=w / 2, cy=h * 0.34, rx=w / 2 - 14, ry=h * 0.16)
    body += outlined("ellipse", "#8A5A3C", 5, cx=w / 2, cy=h * 0.34, rx=18, ry=8)
    body += line([(34, h * 0.62), (w - 34, h * 0.62)], "#A8703E", 5)
    body += shine(40, h * 0.54, 12, 5, 0)
    return body


def write_all():
    c = SIZE / 2
    for fid, kind in FRUITS.items():
        write_svg(FRUIT.format(fid, 1), SIZE, SIZE, f"Skewer fruit {fid} ({kind}), plain.", fruit(kind, c, c, RADIUS - 4))
        write_svg(FRUIT.format(fid, 2), SIZE, SIZE, f"Skewer fruit {fid} ({kind}), candied.", fruit(kind, c, c, RADIUS - 4) + candy_shell(c, c - 4, RADIUS - 4))
        write_svg(ICON.format(fid), 160, 160, f"Skewer fruit {fid}: its list icon.", shadow(80, 140, 46, 8) + fruit(kind, 80, 78, 58))
    write_svg("Assets/Quobel/UI/TangHuLu/stick.png", 60, 820, "The bamboo stick of the candied-fruit skewer.", stick(60, 820))
    write_svg("Assets/Quobel/UI/TangHuLu/holder.png", 200, 120, "The wooden block the empty skewer stands in.", holder(200, 120))
