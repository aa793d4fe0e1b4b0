#!/usr/bin/env python3
"""Writes the bakery job once (the game does not need Python): the shift screen with its
counter, order bubble, wait bar, bread buttons and banners, the ten customers with their
three faces, the six breads with their not-yet-served looks, and the pay panel with its
receipt; pictures as SVG in the style of docs/art.md. Run it again after a change; the
outputs are checked in."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from layout_kit import (write_picture, CENTRE, COMMON, LEFT, RIGHT, TEXT_DARK, TEXT_LIGHT, UI, backdrop, button, coin, filled, image, label,
                        money_node, node, panel, text, write, write_layout)
from modes_art import COCOA, WHITE, el, flat_shadow, group, outlined, shade, shadow_ellipse, shine, stroked, svg

ART = "UI/Bakery/"
PIC = UI + "Bakery/"
PREFABS = "Prefabs/Bakery/"


def picture(name, w, h, comment, body, border=None):
    write_picture(ART, name, w, h, comment, body, border)


# --- breads -------------------------------------------------------------------------------
def croissant(fill, line, dashed):
    d = "M14 86 Q10 52 40 40 Q60 18 86 40 Q112 52 108 86 Q92 70 78 78 Q60 60 44 78 Q30 70 14 86 Z"
    return (outlined("path", fill, d=d, **dashed)
            + el("path", d="M40 42 Q48 62 44 78 M60 30 L62 64 M82 42 Q74 62 78 78", fill="none", stroke=f"{line}", stroke_width=6, stroke_linecap="round"))


def baguette(fill, line, dashed):
    return (outlined("rect", fill, x=8, y=44, width=106, height=38, rx=19, transform="rotate(-18 61 63)", **dashed)
            + "".join(el("path", d=f"M{x} {y} L{x + 16} {y - 12}", stroke=f"{line}", stroke_width=6, stroke_linecap="round")
                      for (x, y) in ((28, 82), (52, 74), (76, 66))))


def toast(fill, line, dashed):
    return (outlined("path", fill, d="M20 104 L20 50 Q14 20 60 18 Q106 20 100 50 L100 104 Z", **dashed)
            + el("path", d="M32 94 L32 54 Q28 32 60 30 Q92 32 88 54 L88 94 Z", fill=line, fill_opacity="0.35"))


def melon_bun(fill, line, dashed):
    return (outlined("path", fill, d="M12 80 Q12 22 60 22 Q108 22 108 80 Q60 96 12 80 Z", **dashed)
            + el("path", d="M30 40 L86 86 M54 26 L104 68 M16 62 L60 94 M86 30 L30 88 M104 50 L56 94", stroke=f"{line}", stroke_width=5, stroke_linecap="round"))


def pretzel(fill, line, dashed):
    d = ("M60 98 Q18 96 16 62 Q16 30 40 30 Q60 30 60 56 Q60 30 80 30 Q104 30 104 62 Q102 96 60 98 Z "
         "M60 60 Q50 74 40 62 Q32 52 40 46 Q50 42 60 60 Z M60 60 Q70 74 80 62 Q88 52 80 46 Q70 42 60 60 Z")
    return (outlined("path", fill, d=d, fill_rule="evenodd", **dashed)
            + "".join(el("circle", cx=x, cy=y, r=3, fill=WHITE) for (x, y) in ((30, 54), (86, 48), (60, 88), (44, 82), (78, 84))))


def cream_bun(fill, line, dashed):
    return (outlined("path", fill, d="M14 84 Q12 34 60 32 Q108 34 106 84 Q60 98 14 84 Z", **dashed)
            + el("path", d="M36 58 Q60 40 84 58 Q62 74 40 64", fill="none", stroke=f"{line}", stroke_width=7, stroke_linecap="round")
            + outlined("circle", "#FFFFFF" if not dashed else fill, 5, cx=60, cy=30, r=10, **dashed))


BREADS = {1: ("croissant", croissant, "#F2A65A", "#D9892E"), 2: ("baguette", baguette, "#E8A55A", "#B8672A"),
          3: ("toast", toast, "#FFE0A8", "#E8A55A"), 4: ("melon bun", melon_bun, "#C8E68A", "#9CCB5E"),
          5: ("pretzel", pretzel, "#B8672A", "#8A4A2E"), 6: ("cream bun", cream_bun, "#FFD6A0", "#F2A65A")}


def bread(kind, served):
    name, draw, fill, line = BREADS[kind]
    if served:
        body = shadow_ellipse(60, 108, 44, 7) + draw(fill, line, {})
        return svg(120, 120, f"Bread {kind}: a {name}.", body + shine(40, 40, 9, 5))
    dashed = {"stroke_dasharray": "10 8"}
    grey = draw("#EFE6DE", "#CFC4BC", dashed).replace(f'stroke="{COCOA}"', 'stroke="#A99C93"')
    return svg(120, 120, f"Bread {kind} still to serve: the {name} as a grey dashed outline.", grey)


# --- customers ----------------------------------------------------------------------------
CUSTOMERS = {
    1: ("bunny", "#FFFFFF", "#FF9EB5", "#6EC6F0"), 2: ("bear", "#C98A5B", "#E8B88A", "#7CCB6B"),
    3: ("puppy", "#F2D3A0", "#8A5A3C", "#FF8A5C"), 4: ("panda", "#FFFFFF", "#4B4452", "#FFC83D"),
    5: ("fox", "#FF9A5C", "#FFF1DE", "#9C7BE0"), 6: ("penguin", "#4B4452", "#FFFFFF", "#FF6F7D"),
    7: ("duckling", "#FFE066", "#FF9A3C", "#6EC6F0"), 8: ("frog", "#8CD47E", "#DDF2CF", "#FF9EB5"),
    9: ("mouse", "#CFC4BC", "#FF9EB5", "#FFC83D"), 10: ("owl", "#B48A6A", "#F2E0C8", "#7CCB6B"),
}
FACE_Y = 150  # where the faces sit on every customer


def ears(kind, fur, accent):
    if kind == "bunny":
        return "".join(outlined("ellipse", fur, cx=x, cy=44, rx=26, ry=60) + el("ellipse", cx=x, cy=48, rx=12, ry=40, fill=accent)
                       for x in (140, 220))
    if kind in ("bear", "panda", "mouse"):
        r = 40 if kind == "mouse" else 30
        color = accent if kind == "panda" else fur
        inner = accent if kind == "mouse" else shade(fur, -0.15)
        return "".join(outlined("circle", color, cx=x, cy=78, r=r) + el("circle", cx=x, cy=78, r=r * 0.5, fill=inner)
                       for x in (100, 260))
    if kind == "puppy":
        return "".join(outlined("ellipse", accent, cx=x, cy=150, rx=30, ry=56, transform=f"rotate({a} {x} 150)")
                       for (x, a) in ((78, 18), (282, -18)))
    if kind == "fox":
        return "".join(outlined("path", fur, d=f"M{x0} 110 L{x1} 30 L{x2} 100 Z") for (x0, x1, x2) in ((92, 104, 150), (268, 256, 210)))
    if kind == "owl":
        return "".join(outlined("path", fur, d=f"M{x0} 96 L{x1} 44 L{x2} 90 Z") for (x0, x1, x2) in ((96, 100, 140), (264, 260, 220)))
    if kind == "duckling":
        return el("path", d="M176 66 Q170 40 188 34 M184 66 Q190 44 206 42", fill="none", **stroked(6))
    return ""


def customer(number):
    kind, fur, accent, shirt = CUSTOMERS[number]
    b = shadow_ellipse(180, 452, 130, 10)
    # Body and shirt with a little apron bow, sleeves at the sides.
    b += outlined("path", shirt, d="M60 460 Q56 300 180 290 Q304 300 300 460 Z")
    b += outlined("path", WHITE, d="M130 460 L136 330 Q180 344 224 330 L230 460 Z")
    b += outlined("circle", shade(shirt, -0.2), 5, cx=180, cy=318, r=12)
    b += ears(kind, fur, accent)
    b += outlined("ellipse", fur, cx=180, cy=170, rx=128, ry=118)
    if kind == "panda":
        b += "".join(el("ellipse", cx=x, cy=FACE_Y - 6, rx=30, ry=36, fill=accent, transform=f"rotate({a} {x} {FACE_Y})")
                     for (x, a) in ((132, 30), (228, -30)))
    if kind in ("fox", "penguin", "owl", "frog"):
        b += el("ellipse", cx=180, cy=206, rx=86, ry=66, fill=accent)
    if kind == "frog":
        b += "".join(outlined("circle", fur, cx=x, cy=70, r=40) + el("circle", cx=x, cy=70, r=24, fill=WHITE) for x in (120, 240))
    if kind == "owl":
        b += "".join(el("circle", cx=x, cy=FACE_Y - 4, r=40, fill=accent) for x in (136, 224))
    if kind == "duckling":
        b += outlined("ellipse", accent, cx=180, cy=214, rx=42, ry=18)
    else:
        b += el("ellipse", cx=180, cy=210, rx=36, ry=22, fill=WHITE, fill_opacity="0.55")
        b += outlined("ellipse", "#5B3A2E", 4, cx=180, cy=196, rx=12, ry=8)
    b += el("ellipse", cx=108, cy=206, rx=18, ry=11, fill="#FF9EB5", fill_opacity="0.7")
    b += el("ellipse", cx=252, cy=206, rx=18, ry=11, fill="#FF9EB5", fill_opacity="0.7")
    b += shine(110, 96, 26, 14)
    return svg(360, 470, f"Customer {number}: a {kind} in a shirt with an apron, without its face (the faces lie on top).", b)


def face(kind):
    if kind == "normal":
        eyes = "".join(el("ellipse", cx=x, cy=40, rx=13, ry=17, fill=COCOA) + el("circle", cx=x - 4, cy=34, r=5, fill=WHITE) for x in (42, 138))
        mouth = el("path", d="M78 84 Q90 94 102 84", fill="none", **stroked(6))
    elif kind == "happy":
        eyes = "".join(el("path", d=f"M{x - 16} 46 Q{x} 24 {x + 16} 46", fill="none", **stroked(8)) for x in (42, 138))
        mouth = outlined("path", "#FF6F7D", 5, d="M68 76 Q90 112 112 76 Z")
    else:
        eyes = "".join(el("ellipse", cx=x, cy=44, rx=11, ry=14, fill=COCOA) for x in (42, 138))
        eyes += el("path", d="M22 20 L58 30 M158 20 L122 30", fill="none", **stroked(6))
        eyes += el("ellipse", cx=148, cy=70, rx=8, ry=12, fill="#6EC6F0")
        mouth = el("path", d="M76 96 Q90 80 104 96", fill="none", **stroked(6))
    return svg(180, 120, f"A customer's {kind} face: eyes and mouth, laid over any customer.", eyes + mouth)


# --- the shop -----------------------------------------------------------------------------
def shelf_bread(x, y, kind, scale=0.7):
    name, draw, fill, line = BREADS[kind]
    return group(draw(fill, line, {}), transform=f"translate({x} {y}) scale({scale})")


def bakery_background():
    b = el("rect", x=0, y=0, width=1080, height=1920, fill="#FFF4E6")
    for x in range(0, 1080, 108):
        b += el("rect", x=x, y=0, width=54, height=1100, fill="#FFE3CC", fill_opacity="0.7")
    # An awning over the shelves.
    b += flat_shadow("rect", x=0, y=370, width=1080, height=20)
    b += outlined("rect", "#C98A5B", x=-10, y=272, width=1100, height=16, rx=8)
    for k in range(10):
        c = "#FF8A5C" if k % 2 == 0 else WHITE
        b += outlined("path", c, d=f"M{k * 108} 286 L{k * 108 + 108} 286 L{k * 108 + 108} 344 Q{k * 108 + 54} 384 {k * 108} 344 Z")
    # Two wooden shelves full of bread.
    for y in (520, 700):
        b += outlined("rect", "#C98A5B", x=60, y=y, width=960, height=26, rx=10)
        b += flat_shadow("rect", x=70, y=y + 26, width=940, height=12)
        for k in range(8):
            b += shelf_bread(90 + k * 118, y - 78, 1 + (k + y // 200) % 6)
    # A chalk board with a bread drawing.
    b += outlined("rect", "#FFF8EE", x=400, y=790, width=280, height=170, rx=18)
    b += el("rect", x=416, y=806, width=248, height=138, rx=10, fill="#FFE3CC")
    b += el("path", d="M450 900 Q450 846 500 844 Q550 846 550 900 Z", fill="#F2A65A", **stroked(5))
    b += el("path", d="M580 850 L630 850 M572 878 L640 878 M580 906 L626 906", fill="none", stroke="#C98A5B", stroke_width=6, stroke_linecap="round")
    b += el("rect", x=0, y=1100, width=1080, height=820, fill="#F4D9B8")
    return b


def counter():
    w, h = 1080, 900
    b = flat_shadow("rect", x=0, y=20, width=w, height=60)
    b += outlined("rect", "#E0B070", x=-10, y=0, width=w + 20, height=64, rx=18)
    b += el("rect", x=0, y=8, width=w, height=14, fill=WHITE, fill_opacity="0.35")
    b += outlined("rect", "#C98A5B", x=-10, y=64, width=w + 20, height=h - 60)
    # A glass case with buns behind it, then panels.
    b += outlined("rect", "#DFF3FB", x=60, y=110, width=960, height=200, rx=20)
    for k in range(7):
        b += shelf_bread(90 + k * 136, 160, 1 + (k * 2) % 6, 0.9)
    b += el("rect", x=60, y=110, width=960, height=200, rx=20, fill="#DFF3FB", fill_opacity="0.18")
    b += el("path", d="M100 140 L160 280", stroke="#FFFFFF", stroke_width=10, stroke_linecap="round", stroke_opacity="0.7")
    for k in range(4):
        b += outlined("rect", "#D9A06C", x=60 + k * 245, y=360, width=220, height=480, rx=24)
    return b


def bubble():
    b = flat_shadow("rect", x=10, y=24, width=760, height=180, rx=60)
    b += outlined("rect", WHITE, x=10, y=10, width=760, height=180, rx=60)
    b += outlined("path", WHITE, d="M350 186 L390 236 L420 186")
    b += el("rect", x=352, y=178, width=66, height=12, fill=WHITE)
    return b


def tick():
    return (outlined("circle", "#7CCB6B", cx=30, cy=30, r=26)
            + el("path", d="M16 30 L27 41 L45 20", fill="none", stroke=WHITE, stroke_width=7, stroke_linecap="round", stroke_linejoin="round"))


def cross():
    return (outlined("circle", "#FF6F7D", cx=30, cy=30, r=26)
            + el("path", d="M19 19 L41 41 M41 19 L19 41", stroke=WHITE, stroke_width=7, stroke_linecap="round"))


def arrow():
    return outlined("path", "#FF8A5C", d="M6 8 L54 8 L30 40 Z")


def bar_track():
    return flat_shadow("rect", x=3, y=9, width=514, height=38, rx=19) + outlined("rect", "#F4D9B8", x=3, y=3, width=514, height=38, rx=19)


def bar_fill():
    return (el("rect", x=0, y=0, width=500, height=26, rx=13, fill="#7CCB6B")
            + el("rect", x=14, y=4, width=180, height=7, rx=3.5, fill=WHITE, fill_opacity="0.45"))


def clock_icon():
    return (outlined("circle", WHITE, cx=34, cy=36, r=28) + el("path", d="M34 20 L34 36 L46 44", fill="none", **stroked(6))
            + outlined("rect", "#FF6F7D", 4, x=26, y=2, width=16, height=8, rx=3))


def person_icon():
    return outlined("circle", "#FFB26B", cx=32, cy=22, r=16) + outlined("path", "#6EC6F0", d="M8 62 Q10 38 32 38 Q54 38 56 62 Z")


def bread_button():
    return (flat_shadow("circle", cx=140, cy=154, r=126)
            + outlined("circle", "#E0613F", cx=140, cy=146, r=126)
            + el("circle", cx=140, cy=136, r=114, fill="#FF8A5C")
            + outlined("circle", "#FFF8EE", cx=140, cy=136, r=92)
            + shine(96, 70, 22, 12))


def banner(color, lip):
    b = flat_shadow("rect", x=90, y=40, width=620, height=150, rx=30)
    b += outlined("path", lip, d="M20 50 L120 50 L120 190 L20 190 L60 120 Z")
    b += outlined("path", lip, d="M780 50 L680 50 L680 190 L780 190 L740 120 Z")
    b += outlined("rect", color, x=90, y=30, width=620, height=150, rx=30)
    b += el("rect", x=120, y=44, width=220, height=16, rx=8, fill=WHITE, fill_opacity="0.4")
    return b


def printer():
    return (flat_shadow("rect", x=10, y=40, width=580, height=230, rx=40)
            + outlined("rect", "#6EC6F0", x=10, y=20, width=580, height=230, rx=40)
            + el("rect", x=40, y=40, width=520, height=30, rx=15, fill=WHITE, fill_opacity="0.35")
            + outlined("rect", "#3E9BD0", x=60, y=190, width=480, height=40, rx=16)
            + el("rect", x=80, y=204, width=440, height=12, rx=6, fill=COCOA)
            + outlined("rect", "#FFF8EE", x=400, y=90, width=140, height=70, rx=14)
            + "".join(outlined("circle", c, 4, cx=x, cy=125, r=12) for (x, c) in ((90, "#FF6F7D"), (130, "#FFC83D"), (170, "#7CCB6B"))))


def slip():
    w, h = 520, 760
    zigzag = " ".join(f"L{w - 3 - (k + 0.5) * 26} {h - 3} L{w - 3 - (k + 1) * 26} {h - 24}" for k in range(19))
    b = el("path", d=f"M3 0 L{w - 3} 0 L{w - 3} {h - 24} {zigzag} L3 {h - 24} Z", fill="#FFFFFF", **stroked())
    for y in (250, 390, 530):
        b += el("path", d=f"M40 {y} L{w - 40} {y}", stroke="#CFC4BC", stroke_width=5, stroke_dasharray="14 10", stroke_linecap="round")
    return b


def basket():
    b = shadow_ellipse(150, 228, 120, 12)
    for k, kind in enumerate((1, 4, 2, 6)):
        b += shelf_bread(34 + k * 56, 40 + (k % 2) * 18, kind, 0.8)
    b += outlined("path", "#E0B070", d="M20 120 L280 120 L250 224 L50 224 Z")
    b += "".join(el("path", d=f"M{x} 126 L{x + 10} 220", stroke="#C98A5B", stroke_width=6, stroke_linecap="round") for x in (70, 120, 170, 220))
    b += outlined("rect", "#FF8A5C", x=12, y=106, width=276, height=30, rx=14)
    return b


def write_pictures():
    for kind in BREADS:
        write(f"{ART}mianbao{kind}A.svg", bread(kind, True))
        write(f"{ART}mianbao{kind}B.svg", bread(kind, False))
    for number in CUSTOMERS:
        write(f"{ART}customer{number}.svg", customer(number))
    for kind in ("normal", "happy", "sad"):
        write(f"{ART}face_{kind}.svg", face(kind))
    picture("bakery_bg", 1080, 1920, "The bakery: a striped awning, shelves of bread and a chalk board.", bakery_background())
    picture("counter", 1080, 900, "The bakery counter in front of the customers, with its glass case of buns.", counter())
    picture("bubble", 780, 240, "The customer's order bubble.", bubble())
    picture("tick", 60, 60, "A served bread: a green tick.", tick())
    picture("cross", 60, 60, "A wrong or missed bread: a red cross.", cross())
    picture("arrow", 60, 48, "The arrow over the bread to serve next.", arrow())
    picture("bar_track", 520, 50, "The wait bar's track, sliced.", bar_track(), border=[24, 24, 24, 24])
    picture("bar_fill", 500, 26, "The wait bar's fill.", bar_fill())
    picture("clock", 68, 68, "The wait bar's clock.", clock_icon())
    picture("person", 64, 64, "The served-customers counter's icon.", person_icon())
    picture("bread_button", 280, 290, "A bread button: a round coral tray.", bread_button())
    for n, (color, lip) in enumerate((("#FF8A5C", "#E0613F"), ("#7CCB6B", "#4FA24A"), ("#FFC83D", "#E89B1A"), ("#6EC6F0", "#3E9BD0")), 1):
        picture(f"bread_txt{n}", 800, 240, "A bakery banner ribbon; its words are a Text on top.", banner(color, lip))
    picture("printer", 600, 280, "The pay panel's receipt printer.", printer())
    picture("slip", 520, 760, "The pay slip with its torn edge.", slip())
    picture("basket", 300, 240, "A basket of fresh bread.", basket())


# --- layouts ------------------------------------------------------------------------------
def need_item(j):
    return node(f"item{j}", (110, 110), (-280 + j * 140, 10), [image(PIC + "mianbao1A.png")], [
        node("mask", (120, 120), None, [image(PIC + "mianbao1B.png")]),
        node("gou", (60, 60), (36, -36), [image(PIC + "tick.png")], active=False),
        node("cha", (60, 60), (36, -36), [image(PIC + "cross.png")], active=False)], active=False)


def shift_panel():
    bubble_node = node("customerBubble", (780, 240), (0, 510), [image(PIC + "bubble.png")], [
        node("needNode", (720, 140), (0, 10), children=[need_item(j) for j in range(5)]),
        node("jiantou", (60, 48), (-280, 96), [image(PIC + "arrow.png")])], scale=0)
    # Its clock stands clear of the served counter on its left.
    wait = node("progressDi", (480, 50), (140, 700), [image(PIC + "bar_track.png", sliced=True)], [
        node("bar", (460, 26), None, [filled(PIC + "bar_fill.png")]),
        node("clock", (68, 68), (-250, 0), [image(PIC + "clock.png")])], scale=0)
    choose = node("chooseNode", (1080, 300), (0, -640), children=[
        node(f"bread{k + 1}", (280, 290), ((k - 1) * 330, -650), [image(PIC + "bread_button.png", raycast=True), {"type": "Button"}], [
            node("icon", (120, 120), (0, 14), [image(PIC + "mianbao1A.png")])]) for k in range(3)])
    game = node("gameNode", anchors="fill", active=False, children=[
        bubble_node, wait,
        node("peopleNode", (260, 76), (-300, 700), [image("Main/money_pill.png", sliced=True)], [
            node("icon", (64, 64), (-90, 0), [image(PIC + "person.png")]),
            node("num", (160, 60), (20, 0), text("0/6", 38, TEXT_DARK, CENTRE))]),
        choose])
    start = node("startNode", (820, 860), (0, 80), children=[
        panel("window", (820, 860)),
        label("title", (700, 90), (0, 340), 7020, font=62),
        node("basket", (300, 240), (0, 170), [image(PIC + "basket.png")]),
        label("des", (700, 180), (0, -40), 7021, font=40),
        node("adNode", (300, 60), (0, -150), children=[node("adNum", (300, 60), None, text("", 34))], active=False),
        button("startBtn", (520, 160), (0, -270), COMMON + "btn_primary.png", 7022, children=[
            node("layout", (400, 100), (0, 8), children=[node("adImg", (60, 60), (-170, 0), [image("Main/video.png")], active=False)])])])
    bg = node("bg", anchors="fill", components=[image(PIC + "bakery_bg.png", raycast=True)], children=[
        node("createNode", (10, 10), (0, -180)),
        node("counter", (1080, 900), (0, -510), [image(PIC + "counter.png")]),
        button("closeBtn", (112, 120), (-460, 850), UI + "Canteen/btn_back.png", sliced=False),
        money_node("moneyNode", (240, 858)),
        game,
        node("flyPos", (10, 10), (0, 300)),
        node("bigTips", (800, 240), (0, 160), [image(PIC + "bread_txt1.png")], [
            node("txt", (560, 110), (0, 16), text("", 64, TEXT_LIGHT, CENTRE, True, 7030))], scale=0),
        start])
    return node("BakeryPanel", anchors="fill", components=[
        {"type": "CanvasGroup"}, {"type": "Animator", "controller": {"asset": "Assets/Quobel/Prefabs/Bakery/BakeryPanel.controller"}}], children=[bg])


def customer_layout(number):
    return node(f"Role{number}", (360, 470), None, [image(PIC + f"customer{number}.png"),
                                                  {"type": "Role", "normalEmoji": {"ref": "normal"}, "happyEmoji": {"ref": "happy"},
                                                   "sadEmoji": {"ref": "sad"}}], [
        node("normal", (180, 120), (0, 235 - 150), [image(PIC + "face_normal.png")]),
        node("happy", (180, 120), (0, 235 - 150), [image(PIC + "face_happy.png")], active=False),
        node("sad", (180, 120), (0, 235 - 150), [image(PIC + "face_sad.png")], active=False)])


def row(name, y, term, bold=False):
    return node(name, (440, 80), (0, y), children=[
        node("label", (250, 70), (-90, 0), text("", 44 if bold else 38, TEXT_DARK, LEFT, True, term)),
        coin("coin", 48, (70, 0)),
        node("money", (150, 70), (160, 0), text("0", 48 if bold else 40, TEXT_DARK, RIGHT))])


def pay_panel():
    slip_node = node("zitiao", (520, 760), (0, 770), [image(PIC + "slip.png")], [
        label("title", (440, 80), (0, 300), 7028, font=48),
        row("putong", 200, 7024), row("vip", 60, 7025), row("sum", -80, 7026, bold=True),
        button("getBtn", (400, 150), (0, -250), COMMON + "btn_reward.png", 7027)])
    return node("BakeryEndPanel", anchors="fill", components=[
        {"type": "CanvasGroup"}, {"type": "Animator", "controller": {"asset": "Assets/Quobel/Prefabs/Bakery/BakeryEndPanel.controller"}}], children=[
        backdrop("black", button_too=False),
        node("bg", (1080, 1920), None, children=[
            node("dayingji", (600, 280), (0, 560), [image(PIC + "printer.png")], [
                node("mask", (600, 780), (0, -510), [{"type": "RectMask2D"}], [slip_node])])])])


SHIFT_CONTROLLER = """{
  "name": "BakeryPanel",
  "default": "BakeryPanelOpen",
  "states": [
    {"name": "BakeryPanelOpen", "length": 0.35, "loop": false,
     "curves": [{"path": "bg/startNode", "property": "scale", "keys": [[0, 0.6, 0.6, 1], [0.22, 1.05, 1.05, 1], [0.35, 1, 1, 1]]}]},
    {"name": "BakeryPanelClose", "length": 0.3, "loop": false,
     "curves": [{"path": "bg/startNode", "property": "scale", "keys": [[0, 1, 1, 1], [0.1, 1.05, 1.05, 1], [0.3, 0, 0, 1]]},
                {"path": "bg/startNode", "property": "active", "keys": [[0, 1], [0.3, 0]]}]}
  ]
}
"""
PAY_CONTROLLER = """{
  "name": "BakeryEndPanel",
  "default": "BakeryEndPanelOpen",
  "states": [
    {"name": "BakeryEndPanelOpen", "length": 1.0, "loop": false,
     "curves": [{"path": "bg/dayingji/mask/zitiao", "property": "anchoredPosition", "keys": [[0, 0, 770], [0.2, 0, 770], [1.0, 0, 10]]},
                {"path": "black", "property": "alpha", "keys": [[0, 0], [0.3, 0.55]]}]},
    {"name": "BakeryEndPanelClose", "length": 0.5, "loop": false,
     "curves": [{"path": "bg", "property": "scale", "keys": [[0, 1, 1, 1], [0.15, 1.04, 1.04, 1], [0.5, 0, 0, 1]]},
                {"path": "black", "property": "alpha", "keys": [[0, 0.55], [0.5, 0]]}]}
  ]
}
"""


def main():
    write_pictures()
    write_layout(PREFABS + "BakeryPanel.prefab", shift_panel())
    write_layout(PREFABS + "BakeryEndPanel.prefab", pay_panel())
    for number in CUSTOMERS:
        write_layout(PREFABS + f"Role{number}.prefab", customer_layout(number))
    write(PREFABS + "BakeryPanel.controller", SHIFT_CONTROLLER)
    write(PREFABS + "BakeryEndPanel.controller", PAY_CONTROLLER)


if __name__ == "__main__":
    main()
