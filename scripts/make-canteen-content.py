#!/usr/bin/env python3
"""Writes the canteen once (the game does not need Python): the conveyor screen with its two
belts, plate and need-money popup, the belt item, and the eating scene with the streamer,
its desk, effects and end popup; their pictures as SVG in the style of docs/art.md. Run it
again after a change; the outputs are checked in."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from layout_kit import (write_picture, BACKDROP, CENTRE, COMMON, LEFT, TEXT_DARK, TEXT_LIGHT, UI, backdrop, button, coin, head_node, image,
                        label, money_node, node, panel, text, write, write_layout)
from modes_art import COCOA, WHITE, el, flat_shadow, outlined, shade, shadow_ellipse, shine, star_points, stroked

ART = "UI/Canteen/"
PIC = UI + "Canteen/"
PREFABS = "Prefabs/Canteen/"
SKELETON = "Assets/Quobel/Skeletons/Cat/Cat.skel"


def picture(name, w, h, comment, body, border=None):
    write_picture(ART, name, w, h, comment, body, border)


def lantern(x, y, color, s=1.0):
    return (el("path", d=f"M{x} 0 L{x} {y - 44 * s}", stroke=COCOA, stroke_width=4)
            + outlined("rect", shade(color, -0.3), x=x - 22 * s, y=y - 52 * s, width=44 * s, height=14 * s, rx=5)
            + outlined("ellipse", color, cx=x, cy=y, rx=46 * s, ry=40 * s)
            + el("path", d=f"M{x - 30 * s} {y} Q{x} {y + 8 * s} {x + 30 * s} {y} M{x - 36 * s} {y - 16 * s} Q{x} {y - 8 * s} {x + 36 * s} {y - 16 * s} "
                             f"M{x - 36 * s} {y + 16 * s} Q{x} {y + 24 * s} {x + 36 * s} {y + 16 * s}", fill="none", stroke=shade(color, -0.25), stroke_width=4)
            + outlined("rect", shade(color, -0.3), x=x - 18 * s, y=y + 36 * s, width=36 * s, height=12 * s, rx=5)
            + el("path", d=f"M{x} {y + 48 * s} L{x} {y + 74 * s}", stroke=COCOA, stroke_width=5, stroke_linecap="round")
            + shine(x - 20 * s, y - 14 * s, 9 * s, 6 * s))


def canteen_background():
    b = el("rect", x=0, y=0, width=1080, height=1920, fill="#FFF4E6")
    # Wall with a soft stripe and a wooden rail.
    for x in range(0, 1080, 120):
        b += el("rect", x=x + 60, y=0, width=60, height=1240, fill="#FFE3CC", fill_opacity="0.6")
    # Noren curtain over the kitchen hatch.
    b += outlined("rect", "#C98A5B", x=150, y=150, width=780, height=26, rx=12)
    for k in range(4):
        x0 = 170 + k * 190
        b += outlined("path", "#FF8A5C" if k % 2 == 0 else "#FF9EB5", d=f"M{x0} 170 L{x0 + 180} 170 L{x0 + 180} 300 Q{x0 + 90} 318 {x0} 300 Z")
    for (x, y, c) in ((80, 400, "#FF6F7D"), (1000, 400, "#FFC83D")):
        b += lantern(x, y, c, 0.9)
    # The long counter the belts run on.
    b += el("rect", x=0, y=470, width=1080, height=610, fill="#E7B98A")
    b += el("path", d="M0 470 L1080 470 M0 1080 L1080 1080", **stroked())
    for y in (780, 1000):
        b += el("path", d=f"M0 {y} L1080 {y}", stroke="#D9A06C", stroke_width=5)
    b += flat_shadow("rect", x=0, y=1080, width=1080, height=40)
    # The guest side: a floor of planks under the plate.
    b += el("rect", x=0, y=1120, width=1080, height=800, fill="#F4D9B8")
    for y in range(1240, 1920, 90):
        b += el("path", d=f"M0 {y} L1080 {y}", stroke="#E6C59E", stroke_width=6)
    for (y, xs) in ((1240, (200, 640)), (1330, (420, 880)), (1420, (120, 560, 980)), (1510, (330, 760)), (1600, (200, 640)),
                    (1690, (420, 880)), (1780, (120, 560, 980))):
        for x in xs:
            b += el("path", d=f"M{x} {y} L{x} {y + 90}", stroke="#E6C59E", stroke_width=6)
    return b


def belt_strip():
    w, h = 1003, 180
    b = el("rect", x=0, y=0, width=w, height=h, fill="#CFC4BC")
    b += el("rect", x=0, y=26, width=w, height=h - 52, fill="#FFF8EE")
    for k in range(17):
        x = k * 59
        b += el("path", d=f"M{x + 4} 34 L{x + 4} {h - 34}", stroke="#F4D9B8", stroke_width=8, stroke_linecap="round")
    b += el("rect", x=0, y=h - 26, width=w, height=26, fill="#A99C93")
    b += el("path", d=f"M0 3 L{w} 3 M0 26 L{w} 26 M0 {h - 26} L{w} {h - 26} M0 {h - 3} L{w} {h - 3}", **stroked())
    for k in range(17):
        b += el("circle", cx=k * 59 + 30, cy=13, r=4, fill="#A99C93")
    return b


def plate_tray():
    w, h = 960, 300
    b = flat_shadow("rect", x=10, y=24, width=w - 20, height=h - 30, rx=48)
    b += outlined("rect", "#C98A5B", x=10, y=10, width=w - 20, height=h - 30, rx=48)
    b += el("rect", x=34, y=32, width=w - 68, height=h - 76, rx=34, fill="#E0B070")
    for y in (90, 150, 210):
        b += el("path", d=f"M60 {y} L{w - 60} {y}", stroke="#D39E5E", stroke_width=5, stroke_linecap="round")
    for x in (170, 480, 790):
        b += el("ellipse", cx=x, cy=146, rx=138, ry=100, fill="#FFF8EE", fill_opacity="0.55")
        b += el("ellipse", cx=f"{x}", cy=146, rx=138, ry=100, fill="none", stroke="#FFF8EE", stroke_width=6, stroke_dasharray="14 12")
    b += el("rect", x=60, y=34, width=180, height=14, rx=7, fill=WHITE, fill_opacity="0.4")
    return b


def price_tag():
    return (flat_shadow("rect", x=3, y=9, width=164, height=48, rx=24)
            + outlined("rect", "#FFF8EE", x=3, y=3, width=164, height=48, rx=24))


def count_chip():
    return (flat_shadow("rect", x=3, y=11, width=194, height=58, rx=29)
            + outlined("rect", "#FF9EB5", x=3, y=3, width=194, height=58, rx=29)
            + el("rect", x=26, y=12, width=60, height=10, rx=5, fill=WHITE, fill_opacity="0.4"))


def back_button():
    return (flat_shadow("circle", cx=56, cy=66, r=50)
            + outlined("circle", "#3E9BD0", cx=56, cy=58, r=50)
            + el("circle", cx=56, cy=52, r=42, fill="#6EC6F0")
            + el("path", d="M66 30 L40 54 L66 78", fill="none", stroke=COCOA, stroke_width=22, stroke_linecap="round", stroke_linejoin="round")
            + el("path", d="M66 30 L40 54 L66 78", fill="none", stroke=WHITE, stroke_width=10, stroke_linecap="round", stroke_linejoin="round")
            + shine(36, 30, 10, 6))


def empty_wallet():
    return (shadow_ellipse(110, 188, 80, 10)
            + outlined("rect", "#FF8A5C", x=20, y=60, width=180, height=120, rx=26)
            + outlined("path", "#E0613F", d="M20 96 Q110 126 200 96 L200 86 Q110 116 20 86 Z")
            + outlined("rect", "#FFF8EE", x=140, y=100, width=70, height=48, rx=18)
            + outlined("circle", "#FFC83D", 5, cx=166, cy=124, r=11)
            + el("path", d="M70 40 Q80 20 92 38 M112 30 Q122 10 134 28", fill="none", stroke=COCOA, stroke_width=6, stroke_linecap="round")
            + shine(50, 78, 14, 7))


def bread_icon():
    return (outlined("path", "#F2A65A", d="M12 70 Q10 20 60 18 Q110 20 108 70 Q108 88 60 88 Q12 88 12 70 Z")
            + el("path", d="M40 34 L50 56 M62 30 L72 52 M84 36 L90 52", stroke="#D9892E", stroke_width=6, stroke_linecap="round")
            + shine(32, 36, 10, 6))


def eat_background():
    b = el("rect", x=0, y=0, width=1080, height=1920, fill="#FCD9CF")
    for x in range(0, 1080, 90):
        b += el("rect", x=x, y=0, width=45, height=1300, fill="#FFE3CC", fill_opacity="0.55")
    # A window with the evening sky, and its curtains.
    b += outlined("rect", "#FFF8EE", x=640, y=300, width=340, height=380, rx=28)
    b += el("rect", x=664, y=324, width=292, height=332, rx=16, fill="#9CD7F2")
    b += outlined("circle", "#FFF1A8", 5, cx=880, cy=400, r=34)
    b += el("path", d="M664 560 Q740 520 810 560 Q880 520 956 556 L956 656 L664 656 Z", fill="#7CCB6B", **stroked(5))
    b += el("path", d="M810 324 L810 656 M664 490 L956 490", **stroked(8))
    for x0, d in ((610, 1), (950, -1)):
        b += outlined("path", "#FF8A5C", d=f"M{x0} 270 L{x0 + 90 * d} 270 Q{x0 + 70 * d} 480 {x0 + 110 * d} 700 L{x0} 700 Z")
    b += outlined("rect", "#C98A5B", x=590, y=256, width=410, height=24, rx=12)
    # A framed picture of a bowl of noodles and a hanging lamp.
    b += outlined("rect", "#FFC83D", x=110, y=360, width=250, height=210, rx=20)
    b += el("rect", x=132, y=382, width=206, height=166, rx=10, fill="#FFF8EE")
    b += el("path", d="M170 470 L300 470 Q296 528 235 530 Q174 528 170 470 Z", fill="#6EC6F0", **stroked(5))
    b += el("path", d="M200 456 Q210 430 200 410 M235 456 Q245 430 235 410 M270 456 Q280 430 270 410", fill="none", **stroked(5))
    # Floor.
    b += el("rect", x=0, y=1300, width=1080, height=620, fill="#F4D9B8")
    b += el("path", d="M0 1300 L1080 1300", **stroked())
    for y in range(1380, 1920, 100):
        b += el("path", d=f"M0 {y} L1080 {y}", stroke="#E6C59E", stroke_width=6)
    return b


def eat_desk():
    w, h = 1080, 420
    b = flat_shadow("rect", x=20, y=40, width=w - 40, height=60, rx=20)
    b += outlined("rect", "#E0B070", x=-10, y=20, width=w + 20, height=70, rx=20)
    b += el("rect", x=0, y=30, width=w, height=16, fill=WHITE, fill_opacity="0.3")
    b += outlined("path", "#FF9EB5", d=f"M-10 80 L{w + 10} 80 L{w + 10} 250 " + " ".join(
        f"Q{w - 45 - k * 90} 290 {w - 90 - k * 90} 250" for k in range(12)) + " Z")
    for x in range(60, w, 120):
        b += el("circle", cx=x, cy=140, r=10, fill=WHITE, fill_opacity="0.8")
        b += el("circle", cx=x + 60, cy=200, r=10, fill=WHITE, fill_opacity="0.8")
    b += outlined("rect", "#C98A5B", x=60, y=250, width=46, height=160, rx=14)
    b += outlined("rect", "#C98A5B", x=w - 106, y=250, width=46, height=160, rx=14)
    return b


def napkins():
    return (shadow_ellipse(60, 112, 46, 7) + outlined("path", "#FFFFFF", d="M24 104 L30 34 L90 34 L96 104 Z")
            + outlined("path", "#6EC6F0", d="M16 104 L16 70 L104 70 L104 104 Z") + shine(30, 80, 8, 5))


def chopsticks_cup():
    return (shadow_ellipse(50, 152, 36, 6)
            + el("path", d="M34 90 L26 10 M50 90 L50 6 M66 90 L76 12", **stroked(14))
            + el("path", d="M34 90 L26 10 M50 90 L50 6 M66 90 L76 12", stroke="#F2A65A", stroke_width=6, stroke_linecap="round")
            + outlined("path", "#FF6F7D", d="M18 70 L82 70 L76 148 L24 148 Z")
            + el("path", d="M26 100 L74 100", stroke=WHITE, stroke_width=6, stroke_linecap="round"))


def fx_heart():
    return outlined("path", "#FF9EB5", d="M32 56 C6 38 8 14 22 12 C28 11 32 16 32 20 C32 16 36 11 42 12 C56 14 58 38 32 56 Z") + shine(20, 22, 5, 3)


def fx_thumb():
    return (outlined("path", "#FFC83D", d="M14 36 L26 36 L26 64 L14 64 Z")
            + outlined("path", "#FFC83D", d="M26 36 L38 10 Q48 10 46 22 L44 32 L62 32 Q68 34 66 42 L60 62 Q58 66 52 66 L26 64 Z")
            + shine(40, 40, 6, 4))


def fx_star():
    return outlined("polygon", "#FFC83D", points=star_points(32, 34, 26, 12 / 26)) + shine(26, 26, 4, 3)


def fx_note():
    return (el("path", d="M24 50 L24 14 L52 8 L52 42", fill="none", **stroked(8))
            + outlined("ellipse", "#6EC6F0", cx=18, cy=52, rx=12, ry=9) + outlined("ellipse", "#6EC6F0", cx=46, cy=44, rx=12, ry=9))


def full_plates():
    return (shadow_ellipse(120, 196, 100, 12)
            + outlined("ellipse", WHITE, cx=120, cy=170, rx=104, ry=28) + outlined("ellipse", WHITE, cx=120, cy=150, rx=96, ry=26)
            + outlined("ellipse", WHITE, cx=120, cy=130, rx=88, ry=24) + el("ellipse", cx=120, cy=128, rx=60, ry=13, fill="#F6E3C8")
            + outlined("path", "#E8E2DA", d="M150 118 L206 70 Q214 66 216 74 L160 124 Z")
            + outlined("ellipse", "#F4F1EC", cx=140, cy=124, rx=26, ry=14, transform="rotate(-40 140 124)")
            + outlined("path", "#FF9EB5", 5, d="M78 96 C60 84 62 68 72 66 C76 65 78 68 78 71 C78 68 80 65 84 66 C94 68 96 84 78 96 Z")
            + outlined("polygon", "#FFC83D", 5, points="40,40 46,54 60,56 50,66 52,80 40,72 28,80 30,66 20,56 34,54")
            + outlined("polygon", "#FFC83D", 5, points="200,24 205,36 218,37 208,45 210,58 200,51 190,58 192,45 182,37 195,36"))


def write_pictures():
    picture("canteen_bg", 1080, 1920, "The canteen: a sushi-bar wall with a noren over the kitchen hatch, lanterns, the long counter the belts run on, and the guest floor.", canteen_background())
    picture("belt_strip", 1003, 180, "One length of conveyor belt; 17 slats of 59 px, so lengths join without a seam.", belt_strip())
    picture("plate_tray", 960, 300, "The tray with three places for the chosen dishes.", plate_tray())
    picture("price_tag", 170, 60, "A dish's price tag, sliced; the coin and the number sit on it.", price_tag(), border=[28, 28, 28, 28])
    picture("count_chip", 200, 72, "The plated-dish counter chip, sliced.", count_chip(), border=[32, 32, 32, 32])
    picture("btn_back", 112, 120, "Back button: a round sky button with a white arrow.", back_button())
    picture("empty_wallet", 220, 200, "Not enough coins: an open, empty purse.", empty_wallet())
    picture("bread_icon", 120, 100, "The bakery job's icon: a loaf of bread.", bread_icon())
    picture("eat_bg", 1080, 1920, "The canteen's dining room: a window with curtains, a framed noodle picture, a hanging lamp.", eat_background())
    picture("eat_desk", 1080, 420, "The dining table in front of the streamer: wood with a pink scalloped cloth.", eat_desk())
    picture("deco_napkins", 120, 120, "Napkins in a holder.", napkins())
    picture("deco_chopsticks", 100, 160, "A cup of chopsticks.", chopsticks_cup())
    picture("cat_shadow", 420, 50, "The streamer's soft shadow on the table.", flat_shadow("ellipse", cx=210, cy=25, rx=200, ry=20))
    picture("fx_heart", 64, 64, "A floating heart.", fx_heart())
    picture("fx_thumb", 72, 72, "A floating thumbs-up.", fx_thumb())
    picture("fx_star", 64, 64, "A floating star.", fx_star())
    picture("fx_note", 64, 64, "A floating music note.", fx_note())
    picture("full_plates", 240, 210, "All eaten: a stack of empty plates with a sparkle.", full_plates())


# --- layouts ------------------------------------------------------------------------------
def popup_title(term, y, font=60):
    return label("title", (640, 90), (0, y), term, font=font)


def conveyor_panel():
    strips = lambda name, y: node(name, (1080, 180), (0, y), children=[
        node(f"strip{k}", (1003, 180), ((k - 1) * 1003, 0), [image(PIC + "belt_strip.png")]) for k in range(3)])
    need_money = panel("needMoneyNode", (760, 640), (0, 0), scale=0, children=[
        popup_title(7004, 230),
        node("icon", (220, 200), (0, 70), [image(PIC + "empty_wallet.png")]),
        label("des", (640, 120), (0, -90), 7005, font=40),
        # The words stand right of the bread, clear of it in every language.
        button("goWorkBtn", (480, 150), (0, -230), COMMON + "btn_reward.png", children=[
            node("txt", (340, 110), (40, 8), text("", 48, TEXT_LIGHT, CENTRE, True, 7006)),
            node("icon", (96, 80), (-170, 8), [image(PIC + "bread_icon.png")])])])
    bg = node("bg", anchors="fill", components=[image(PIC + "canteen_bg.png", raycast=True)], children=[
        node("title", (520, 110), (0, 600), [image("Main/ribbon.png")], [
            node("txt", (400, 80), (0, 6), text("", 52, TEXT_LIGHT, CENTRE, True, 7001))]),
        button("returnBtn", (112, 120), (-460, 850), PIC + "btn_back.png", sliced=False),
        money_node("moneyNode", (240, 858)),
        node("conveyor", anchors="fill", children=[
            strips("conveyor1", 370), node("food1", (10, 10), (250, 390)),
            strips("conveyor2", 20), node("food2", (10, 10), (-250, 40))]),
        label("hint", (900, 60), (0, -180), 7002, font=38),
        node("plate", (960, 300), (0, -420), [image(PIC + "plate_tray.png")], [
            node(f"pos{k + 1}", (10, 10), ((k - 1) * 310, 10)) for k in range(3)]),
        node("Image (1)", (200, 72), (380, -255), [image(PIC + "count_chip.png", sliced=True)], [
            node("getNum", (180, 60), (0, 2), text("0/3", 38, TEXT_LIGHT))]),
        button("buyBtn", (500, 160), (0, -655), children=[
            node("txt", (220, 100), (-100, 8), text("", 52, TEXT_LIGHT, CENTRE, True, 7003)),
            coin("coin", 60, (60, 8)),
            node("price", (130, 80), (150, 8), text("0", 48, TEXT_LIGHT, LEFT))]),
        node("closeNeedMoneyBtn", anchors="fill", components=[image(None, raycast=True, color=BACKDROP), {"type": "Button"}], active=False),
        need_money])
    return node("CanteenPanel", anchors="fill", components=[{"type": "CanvasGroup"}], children=[bg])


def food_item():
    return node("CanteenFoodItem", (260, 260), None, [{"type": "CanteenFoodItem", "price": {"ref": "priceTag/num"}}], [
        node("priceTag", (170, 60), (0, -130), [image(PIC + "price_tag.png", sliced=True)], [
            coin("coin", 48, (-48, 3)),
            node("num", (90, 50), (22, 3), text("0", 36, TEXT_DARK, LEFT))])])


def effect(name, pictures, positions, active=True):
    kids = [node(f"p{k}", (64, 64), pos, [image(PIC + pic + ".png")]) for k, (pic, pos) in enumerate(zip(pictures, positions))]
    return node(name, (400, 300), (0, 380), [{"type": "ParticleSystem"},
                                               {"type": "Animator", "controller": {"asset": "Assets/Quobel/Prefabs/Canteen/EatEffect.controller"}}],
                kids, active=active)


def role(name_prefix=""):
    """The streamer behind the desk: its zone near the mouth (layer 7) and its mouth (layer 8)."""
    return node("role", (560, 720), (0, 60), [image(None, color=[1, 1, 1, 0]),
                                              {"type": "CircleCollider2D", "radius": 210, "offset": [0, 0], "isTrigger": True}], [
        node("mao", (560, 720), (0, 0), [{"type": "Skeleton", "skeletonData": {"asset": SKELETON}, "initialSkinName": "11001",
                                          "startingAnimation": "idle", "startingLoop": True, "raycastTarget": False}]),
        node("yifu", (560, 720), (0, 0), [{"type": "Skeleton", "skeletonData": {"asset": SKELETON}, "initialSkinName": "12001",
                                           "startingAnimation": "idle", "startingLoop": True, "raycastTarget": False}]),
        node("mouse", (120, 90), (0, -10), [{"type": "CircleCollider2D", "radius": 55, "isTrigger": True}], layer=8)], layer=7,
        scale=1.25)


def eat_panel():
    desk = node("desk", (1080, 420), (0, -420), [image(PIC + "eat_desk.png")], [
        node("pos1", (10, 10), (-320, 150)), node("pos2", (10, 10), (0, 150)), node("pos3", (10, 10), (320, 150)),
        node("shadow", (420, 50), (0, 205), [image(PIC + "cat_shadow.png")]),
        node("napkins", (120, 120), (-500, 96), [image(PIC + "deco_napkins.png")], scale=0.8),
        node("chopsticks", (100, 160), (500, 120), [image(PIC + "deco_chopsticks.png")], scale=0.8)])
    end = node("endNode", anchors="fill", active=False, children=[
        backdrop("black", button_too=False),
        panel("window", (800, 900), (0, 0)),
        popup_title(7010, 360),
        node("icon", (240, 210), (0, 190), [image(PIC + "full_plates.png")]),
        label("des", (680, 110), (0, 20), 7011, font=40),
        button("oneMoreBtn", (560, 150), (0, -130), COMMON + "btn_primary.png", 7008),
        button("returnBtn", (560, 150), (0, -300), COMMON + "btn_secondary.png", 7009)])
    bg = node("bg", anchors="fill", components=[image(PIC + "eat_bg.png", raycast=True)], children=[
        node("topNode", anchors="fill", children=[head_node((-250, 858), "icon")]),
        node("hint", (760, 80), (0, 640), [image("Main/tips_bg.png", sliced=True, color=[1, 1, 1, 0.9])], [
            node("txt", (700, 70), (0, 0), text("", 38, TEXT_LIGHT, CENTRE, True, 7007))]),
        node("deskNode", anchors="fill", children=[role(), desk]),
        effect("effect_biaoqing_1", ["fx_heart", "fx_note"], [(-160, 0), (170, 60)]),
        effect("effect_biaoqing_2", ["fx_star", "fx_heart", "fx_star"], [(-180, 20), (0, 110), (180, 20)], active=False),
        effect("effect_zan_1", ["fx_thumb"], [(240, -60)]),
        effect("effect_zan_2", ["fx_thumb", "fx_thumb"], [(-240, -40), (250, -70)], active=False),
        end])
    return node("CanteenEatPanel", anchors="fill", components=[{"type": "CanvasGroup"}], children=[bg])


EAT_EFFECT = """{
  "name": "EatEffect",
  "default": "Float",
  "states": [
    {"name": "Float", "length": 1.6, "loop": true,
     "curves": [{"path": "", "property": "scale", "keys": [[0, 1, 1, 1], [0.8, 1.1, 1.1, 1], [1.6, 1, 1, 1]]}]}
  ]
}
"""


def main():
    write_pictures()
    write_layout(PREFABS + "CanteenPanel.prefab", conveyor_panel())
    write_layout(PREFABS + "CanteenFoodItem.prefab", food_item())
    write_layout(PREFABS + "CanteenEatPanel.prefab", eat_panel())
    write(PREFABS + "EatEffect.controller", EAT_EFFECT)


if __name__ == "__main__":
    main()
