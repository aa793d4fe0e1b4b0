#!/usr/bin/env python3
"""Writes the streaming cat's skeleton: its parts as SVG (one style, docs/art.md) and
Cat.skel, under assets/Assets/Quobel/Skeletons/Cat/. Cat skins are the SkinChange ids of the
cat table (11001-11006), clothing skins those of the clothing table (12001-12017); the
cat skeleton ("mao") wears a cat skin, the clothing skeleton ("yifu") the same data with a
clothing skin, and both play the same clips in step. Run it after changing a part; the
build rasterises the SVGs."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from content_files import write_asset, write_skeleton  # noqa: E402
from modes_art import COCOA, el, group, indented, stroked, svg  # noqa: E402

ASSET = "Assets/Quobel/Skeletons/Cat/"
INK = "#4A2E25"
PINK = "#FF9EB5"
NOSE = "#FF7E95"
MOUTH = "#8C3B3B"
TONGUE = "#FF7E95"

written = set()


def part(name, w, h, comment, body):
    """One part's picture, its shapes outlined in cocoa unless they say otherwise."""
    write_asset(ASSET + name + ".svg", svg(w, h, comment, group(indented(body), **stroked())))
    written.add(name)
    return {"image": {"asset": ASSET + name + ".png"}, "width": w, "height": h}


# ---- the cat's coats ------------------------------------------------------------------

COATS = {
    "11001": dict(name="ginger", fur="#FFB26B", stripe="#F08A3C", belly="#FFF1DE", ear=PINK, point=None, light=False),
    "11002": dict(name="grey tabby", fur="#B9B4C2", stripe="#8E879C", belly="#F3F0F5", ear=PINK, point=None, light=False),
    "11003": dict(name="snow white", fur="#FFFDF8", stripe="#EFE4D8", belly="#FFF3E6", ear=PINK, point=None, light=False),
    "11004": dict(name="tuxedo", fur="#4B4452", stripe="#3C3643", belly="#FFFFFF", ear="#E89AAE", point=None, light=True),
    "11005": dict(name="siamese", fur="#F5E6CF", stripe="#F5E6CF", belly="#FFF8EC", ear="#C9A38A", point="#8A6A55", light=False),
    "11006": dict(name="cotton candy", fur="#FFC1D6", stripe="#FF9EB5", belly="#FFF0F6", ear="#FF8FB0", point=None, light=False),
}


def coat_parts(skin, c):
    p = c["point"]
    ear_fur = p or c["fur"]
    paw = p or c["belly"] if c["light"] or p else c["fur"]
    tip = p or c["stripe"]
    parts = {}
    parts["body"] = part(f"body_{skin}", 240, 150, f"The {c['name']} cat's body, seen from the front, sitting behind the desk.",
        el("path", d="M10 147 C2 60 42 14 120 14 C198 14 238 60 230 147 Z", fill=c["fur"]) +
        el("path", d="M72 147 C68 94 88 62 120 62 C152 62 172 94 168 147 Z", fill=c["belly"]) +
        el("path", d="M28 86 q14 2 26 14 M22 114 q14 0 26 10 M212 86 q-14 2 -26 14 M218 114 q-14 0 -26 10", fill="none", stroke=c["stripe"], stroke_width=10))
    mask = (el("ellipse", cx=150, cy=166, rx=92, ry=64, fill=p, fill_opacity="0.55", stroke="none") if p else "")
    whisker = "#FFF1DE" if c["light"] else COCOA
    parts["head"] = part(f"head_{skin}", 300, 260, f"The {c['name']} cat's head without its face: fur, stripes, muzzle and whiskers.",
        el("ellipse", cx=150, cy=130, rx=138, ry=114, fill=c["fur"]) +
        el("path", d="M120 26 q30 -6 60 0 M128 46 q22 -5 44 0", fill="none", stroke=c["stripe"], stroke_width=10) +
        el("path", d="M16 124 q20 -4 34 6 M16 150 q18 -6 34 0 M284 124 q-20 -4 -34 6 M284 150 q-18 -6 -34 0", fill="none", stroke=c["stripe"], stroke_width=10) +
        f'{mask}' +
        el("ellipse", cx=150, cy=176, rx=68, ry=48, fill=c["belly"], stroke="none") +
        el("path", d="M72 184 l-52 8 M72 196 l-48 20 M228 184 l52 8 M228 196 l48 20", fill="none", stroke=whisker, stroke_width=5))
    parts["ear"] = part(f"ear_{skin}", 100, 120, f"One ear of the {c['name']} cat, upright; the skeleton tilts each one outwards.",
        el("path", d="M8 114 Q12 44 42 12 Q50 4 58 12 Q88 44 92 114 Z", fill=ear_fur) +
        el("path", d="M28 110 Q32 60 50 34 Q68 60 72 110 Z", fill=c["ear"], stroke="none"))
    parts["arm"] = part(f"arm_{skin}", 64, 124, f"An arm of the {c['name']} cat hanging from the shoulder, the paw at the bottom.",
        el("rect", x=8, y=6, width=48, height=112, rx=24, fill=c["fur"]) +
        el("path", d="M11 98 C14 116 50 116 53 98 C50 90 14 90 11 98 Z", fill=paw, stroke="none") +
        el("path", d="M24 104 v8 M40 104 v8", fill="none", stroke_width=5))
    parts["tail"] = part(f"tail_{skin}", 160, 180, f"The {c['name']} cat's tail, rising from behind its right side.",
        el("path", d="M18 168 C80 168 130 140 134 92 C138 52 118 28 96 36", fill="none", stroke_width=38) +
        el("path", d="M18 168 C80 168 130 140 134 92 C138 52 118 28 96 36", fill="none", stroke=c["fur"], stroke_width=26) +
        el("path", d="M135 78 C134 52 118 30 96 36", fill="none", stroke=tip, stroke_width=26) +
        el("path", d="M84 158 l10 -22 M112 140 l14 -16", fill="none", stroke=c["stripe"], stroke_width=9))
    return parts


# ---- the face, shared by every coat (the tuxedo cat's eyes are gold) ---------------------

def face_parts(gold):
    sfx = "_gold" if gold else ""
    line = "#FFF1DE" if gold else COCOA
    iris = el("ellipse", cx=24, cy=29, rx=21, ry=26, fill="#FFC83D", stroke=COCOA, stroke_width=4) if gold else ""
    pupil = dict(rx=13, ry=21) if gold else dict(rx=20, ry=25)
    parts = {}
    parts["open"] = part("eye_open" + sfx, 48, 58, "An open eye with its shine.",
        iris + el("ellipse", cx=24, cy=29, **pupil, fill=INK, stroke="none") +
        el("circle", cx=31, cy=19, r=7, fill="#FFFFFF", stroke="none") + el("circle", cx=18, cy=38, r=3, fill="#FFFFFF", stroke="none"))
    wide_pupil = dict(rx=16, ry=25) if gold else dict(rx=24, ry=29)
    parts["wide"] = part("eye_wide" + sfx, 56, 66, "A wide, eager eye (something yummy is coming).",
        (el("ellipse", cx=28, cy=33, rx=25, ry=30, fill="#FFC83D", stroke=COCOA, stroke_width=4) if gold else "") +
        el("ellipse", cx=28, cy=33, **wide_pupil, fill=INK, stroke="none") +
        el("circle", cx=36, cy=21, r=9, fill="#FFFFFF", stroke="none") + el("circle", cx=19, cy=44, r=4, fill="#FFFFFF", stroke="none") +
        el("circle", cx=30, cy=36, r=3, fill="#FFFFFF", stroke="none"))
    parts["closed"] = part("eye_closed" + sfx, 52, 26, "A closed, content eye (a blink, or savouring).",
        el("path", d="M6 8 Q26 24 46 8", fill="none", stroke=f"{line}", stroke_width=7))
    parts["happy"] = part("eye_happy" + sfx, 52, 30, "A smiling closed eye, curved up.",
        el("path", d="M6 24 Q26 2 46 24", fill="none", stroke=f"{line}", stroke_width=7))
    parts["squint_l"] = part("eye_squint_l" + sfx, 44, 42, "The left eye squeezed shut (brr, or too hot).",
        el("path", d="M8 6 L36 21 L8 36", fill="none", stroke=f"{line}", stroke_width=7))
    parts["squint_r"] = part("eye_squint_r" + sfx, 44, 42, "The right eye squeezed shut.",
        el("path", d="M36 6 L8 21 L36 36", fill="none", stroke=f"{line}", stroke_width=7))
    return parts


SHARED = {}


def shared_parts():
    SHARED["nose"] = part("nose", 32, 24, "The pink nose.", el("path", d="M5 5 h22 l-11 13 Z", fill=f"{NOSE}", stroke_width=4))
    SHARED["cheeks"] = part("cheeks", 220, 34, "Both blushing cheeks.",
        el("ellipse", cx=28, cy=17, rx=22, ry=13, fill=PINK, fill_opacity="0.8", stroke="none") +
        el("ellipse", cx=192, cy=17, rx=22, ry=13, fill=PINK, fill_opacity="0.8", stroke="none"))
    mouths = {
        "smile": (64, 28, "The closed cat smile under the nose.",
                  el("path", d="M32 4 q-10 16 -24 6 M32 4 q10 16 24 6", fill="none")),
        "chew": (56, 36, "The mouth half open, chewing.",
                 el("path", d="M8 6 Q28 12 48 6 Q44 31 28 32 Q12 31 8 6 Z", fill=MOUTH) +
                 el("path", d="M18 24 Q28 18 38 24 Q34 30 28 30 Q22 30 18 24 Z", fill=TONGUE, stroke="none")),
        "open": (72, 58, "The mouth wide open for a bite.",
                 el("path", d="M8 6 Q36 14 64 6 Q62 52 36 53 Q10 52 8 6 Z", fill=MOUTH) +
                 el("path", d="M20 40 Q36 28 52 40 Q48 51 36 51 Q24 51 20 40 Z", fill=TONGUE, stroke="none")),
        "o": (38, 38, "A small round mouth sipping through a straw.",
              el("circle", cx=19, cy=19, r=12, fill=MOUTH)),
        "burp": (64, 66, "A big round burp.",
                 el("ellipse", cx=32, cy=34, rx=24, ry=27, fill=MOUTH) +
                 el("path", d="M16 46 Q32 36 48 46 Q44 58 32 58 Q20 58 16 46 Z", fill=TONGUE, stroke="none")),
        "hot": (64, 80, "An open mouth with the tongue out, hah, hot!",
                el("path", d="M8 6 Q32 12 56 6 Q54 40 32 41 Q10 40 8 6 Z", fill=MOUTH) +
                el("path", d="M18 30 Q32 24 46 30 L46 58 Q46 74 32 74 Q18 74 18 58 Z", fill=TONGUE) +
                el("path", d="M32 34 v22", fill="none", stroke_width=4)),
        "grin": (84, 46, "A big happy open smile.",
                 el("path", d="M8 6 Q42 16 76 6 Q70 42 42 42 Q14 42 8 6 Z", fill=MOUTH) +
                 el("path", d="M24 32 Q42 22 60 32 Q54 41 42 41 Q30 41 24 32 Z", fill=TONGUE, stroke="none")),
    }
    for key, (w, h, comment, body) in mouths.items():
        a = part("mouth_" + key, w, h, comment, body)
        a["pivot"] = [0.5, round(1 - 4.0 / h, 4)]  # hangs from the nose's tip
        SHARED["mouth_" + key] = a
    SHARED["fx_heart"] = part("fx_heart", 72, 66, "A little heart of delight.",
        el("path", d="M36 60 C10 42 4 28 8 18 C12 6 30 4 36 18 C42 4 60 6 64 18 C68 28 62 42 36 60 Z", fill="#FF6F7D") +
        el("ellipse", cx=22, cy=20, rx=7, ry=5, fill="#FFFFFF", fill_opacity="0.4", stroke="none"))
    SHARED["fx_snow"] = part("fx_snow", 76, 76, "A snowflake: brr, that was cold.",
        el("path", d="M38 8 V68 M12 23 L64 53 M12 53 L64 23", fill="none", stroke_width=14) +
        el("path", d="M38 8 V68 M12 23 L64 53 M12 53 L64 23", fill="none", stroke="#BFE6FA", stroke_width=7) +
        el("circle", cx=38, cy=38, r=8, fill="#FFFFFF"))
    SHARED["fx_steam"] = part("fx_steam", 92, 100, "Steam puffs: hot, hot!",
        el("path", d="M22 92 C10 74 34 62 22 44 C12 30 28 20 24 8 M48 92 C36 74 60 62 48 44 C38 30 54 20 50 8 M74 92 C62 74 86 62 74 44", fill="none", stroke_width=16) +
        el("path", d="M22 92 C10 74 34 62 22 44 C12 30 28 20 24 8 M48 92 C36 74 60 62 48 44 C38 30 54 20 50 8 M74 92 C62 74 86 62 74 44", fill="none", stroke="#FFFFFF", stroke_width=8))
    SHARED["fx_bubble"] = part("fx_bubble", 78, 78, "A burp bubble.",
        el("circle", cx=39, cy=39, r=32, fill="#DDF3FF", fill_opacity="0.9") +
        el("ellipse", cx=28, cy=26, rx=10, ry=7, fill="#FFFFFF", fill_opacity="0.9", stroke="none") +
        el("circle", cx=50, cy=52, r=4, fill="#FFFFFF", stroke="none"))
    SHARED["fx_sweat"] = part("fx_sweat", 42, 58, "A drop of sweat.",
        el("path", d="M21 6 C30 22 36 30 36 38 A15 15 0 0 1 6 38 C6 30 12 22 21 6 Z", fill="#6EC6F0") +
        el("ellipse", cx=15, cy=38, rx=4, ry=6, fill="#FFFFFF", fill_opacity="0.5", stroke="none"))


# ---- clothes ----------------------------------------------------------------------------
# Tops are drawn in the body's frame (240 x 150, bottom centre on the body bone) and keep
# below the chin; sleeves in the arm's frame (the shoulder at their top centre); hats in a
# frame of their own whose head centre is given as (hx, hy) in it.

NECK = "M12 147 C4 82 24 42 62 26 Q120 60 178 26 C216 42 236 82 228 147 Z"


def top(name, comment, fill, extra=""):
    return part(name, 240, 150, comment, el("path", d=NECK, fill=fill) + extra)


def sleeve(name, comment, fill, extra=""):
    a = part(name, 72, 64, comment,
            el("path", d="M8 16 C8 4 64 4 64 16 L62 44 C56 60 16 60 10 44 Z", fill=fill) + extra)
    a["pivot"] = [0.5, round(1 - 10 / 64, 4)]
    return a


def hat(name, w, h, hx, hy, comment, body):
    a = part(name, w, h, comment, body)
    # The head's centre sits 110 above the head bone.
    a["x"] = w / 2 - hx
    a["y"] = 110 + (hy - h / 2)
    return a


def buttons(x, ys, colour="#FFFFFF"):
    return "".join(el("circle", cx=f"{x}", cy=f"{y}", r=6, fill=f"{colour}", stroke_width=4) for y in ys)


def star(cx, cy, r, fill):
    pts = []
    for i in range(10):
        a = math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append(f"{cx + rr * math.cos(a):.1f} {cy - rr * math.sin(a):.1f}")
    return el("path", d=f'M{" L".join(pts)} Z', fill=fill, stroke_width=4)


def headphones(name, band, cups, comment):
    return hat(name, 320, 190, 160, 150, comment,
        el("path", d="M22 140 C22 20 298 20 298 140", fill="none", stroke_width=26) +
        el("path", d="M22 140 C22 20 298 20 298 140", fill="none", stroke=f"{band}", stroke_width=14) +
        el("rect", x=2, y=112, width=44, height=74, rx=20, fill=f"{cups}") +
        el("rect", x=274, y=112, width=44, height=74, rx=20, fill=f"{cups}") +
        el("rect", x=12, y=126, width=10, height=44, rx=5, fill="#FFFFFF", fill_opacity="0.4", stroke="none"))


def clothes():
    c = {}
    c["12001"] = dict(
        top=top("top_12001", "The streamer tee: sky blue with a heart.", "#6EC6F0",
                el("path", d="M120 124 C104 112 98 104 102 96 C106 88 116 88 120 96 C124 88 134 88 138 96 C142 104 136 112 120 124 Z", fill="#FFFFFF", stroke_width=4)),
        sleeve=sleeve("sleeve_12001", "A sky blue tee sleeve.", "#6EC6F0"),
        hat=headphones("hat_12001", "#6EC6F0", "#6EC6F0", "The streamer's sky blue headphones."))
    c["12002"] = dict(
        top=part("top_12002", 240, 150, "A red knitted scarf around the neck, its end hanging down.",
                el("path", d="M58 34 Q120 70 182 34 L188 58 Q120 96 52 58 Z", fill="#E8424F") +
                el("path", d="M150 62 L174 66 L170 140 L144 136 Z", fill="#E8424F") +
                el("path", d="M148 124 l-4 16 M158 126 l0 16 M168 128 l2 14", fill="none", stroke_width=4) +
                el("path", d="M80 52 l6 10 M102 60 l4 10 M124 64 l0 10 M146 60 l-4 10", fill="none", stroke="#FFFFFF", stroke_opacity="0.5", stroke_width=5)))
    c["12003"] = dict(
        top=top("top_12003", "A yellow raincoat with white buttons.", "#FFD04D", buttons(120, [80, 106, 132]) +
                el("path", d="M120 60 V147", fill="none", stroke_width=4)),
        sleeve=sleeve("sleeve_12003", "A raincoat sleeve.", "#FFD04D"),
        hat=hat("hat_12003", 300, 150, 150, 180, "A yellow rain hat with a wide brim.",
                el("path", d="M36 120 C40 40 260 40 264 120 Z", fill="#FFD04D") +
                el("path", d="M8 118 C60 100 240 100 292 118 C300 136 0 136 8 118 Z", fill="#FFC23D") +
                el("ellipse", cx=96, cy=74, rx=26, ry=12, fill="#FFFFFF", fill_opacity="0.4", stroke="none")))
    c["12004"] = dict(
        top=top("top_12004", "A white chef's jacket, double-buttoned.", "#FFFFFF", buttons(98, [84, 112], "#CFC4BC") + buttons(142, [84, 112], "#CFC4BC")),
        sleeve=sleeve("sleeve_12004", "A chef's sleeve.", "#FFFFFF"),
        hat=hat("hat_12004", 240, 200, 120, 300, "A tall, puffy chef's hat.",
                el("path", d="M60 190 L60 120 C20 110 20 40 70 46 C76 6 164 6 170 46 C220 40 220 110 180 120 L180 190 Z", fill="#FFFFFF") +
                el("path", d="M60 160 H180", fill="none", stroke_width=5)))
    c["12005"] = dict(
        top=top("top_12005", "A sailor top: navy collar and a red tie.", "#FFFFFF",
                el("path", d="M62 26 Q120 60 178 26 L196 70 Q120 88 44 70 Z", fill="#3E6FB0") +
                el("path", d="M108 64 L132 64 L140 100 L120 112 L100 100 Z", fill="#E8424F")),
        sleeve=sleeve("sleeve_12005", "A sailor sleeve with a navy cuff.", "#FFFFFF",
                      el("path", d="M10 40 L62 40 L62 44 C56 60 16 60 10 44 Z", fill="#3E6FB0", stroke="none")),
        hat=hat("hat_12005", 240, 130, 120, 190, "A little white sailor cap with a navy band.",
                el("path", d="M30 100 C30 40 210 40 210 100 Z", fill="#FFFFFF") +
                el("path", d="M24 96 H216 V120 H24 Z", fill="#3E6FB0") +
                el("path", d="M96 108 L120 96 L144 108", fill="none", stroke="#FFFFFF", stroke_width=5)))
    c["12006"] = dict(
        top=top("top_12006", "A pink dress top with a round white collar.", "#FF9EB5",
                el("path", d="M62 26 Q120 60 178 26 Q186 60 150 66 Q132 66 120 54 Q108 66 90 66 Q54 60 62 26 Z", fill="#FFFFFF")),
        sleeve=sleeve("sleeve_12006", "A puffed pink sleeve.", "#FF9EB5"),
        hat=hat("hat_12006", 140, 110, -20, 200, "A big pink bow worn by the left ear.",
                el("path", d="M70 55 C40 20 10 24 12 56 C14 88 40 92 70 55 Z", fill="#FF6F7D") +
                el("path", d="M70 55 C100 20 130 24 128 56 C126 88 100 92 70 55 Z", fill="#FF6F7D") +
                el("circle", cx=70, cy=55, r=14, fill="#FF9EB5")))
    c["12007"] = dict(
        top=top("top_12007", "A leaf green frog hoodie with a pale tummy patch.", "#7CCB6B",
                el("ellipse", cx=120, cy=112, rx=42, ry=30, fill="#D9F2C9", stroke_width=4)),
        sleeve=sleeve("sleeve_12007", "A frog hoodie sleeve.", "#7CCB6B"),
        hat=hat("hat_12007", 260, 110, 130, 200, "Frog eyes on top of the head.",
                el("circle", cx=60, cy=60, r=40, fill="#7CCB6B") + el("circle", cx=200, cy=60, r=40, fill="#7CCB6B") +
                el("circle", cx=60, cy=56, r=22, fill="#FFFFFF") + el("circle", cx=200, cy=56, r=22, fill="#FFFFFF") +
                el("circle", cx=64, cy=58, r=11, fill=INK, stroke="none") + el("circle", cx=196, cy=58, r=11, fill=INK, stroke="none")))
    c["12008"] = dict(
        top=top("top_12008", "A black suit over a white shirt, with a red bow tie.", "#4B4452",
                el("path", d="M92 40 Q120 56 148 40 L134 147 H106 Z", fill="#FFFFFF") +
                el("path", d="M120 58 L96 46 L96 74 Z M120 58 L144 46 L144 74 Z", fill="#E8424F") + el("circle", cx=120, cy=60, r=7, fill="#E8424F")
                + buttons(120, [96, 122], "#4B4452")),
        sleeve=sleeve("sleeve_12008", "A black suit sleeve.", "#4B4452"))
    c["12009"] = dict(
        top=part("top_12009", 240, 150, "A royal red cape with a white fur trim.",
                el("path", d="M40 40 Q120 72 200 40 L236 147 H4 Z", fill="#E8424F") +
                el("path", d="M40 40 Q120 72 200 40 L206 62 Q120 96 34 62 Z", fill="#FFFFFF") +
                el("path", d="M70 64 l4 8 M110 74 l2 8 M150 72 l-2 8 M184 60 l-4 8", fill="none", stroke_width=5)),
        hat=hat("hat_12009", 200, 120, 100, 220, "A golden crown with a red jewel.",
                el("path", d="M20 110 L14 30 L58 70 L100 14 L142 70 L186 30 L180 110 Z", fill="#FFC83D") +
                el("circle", cx=100, cy=84, r=12, fill="#E8424F") +
                el("circle", cx=14, cy=26, r=8, fill="#FFF1A8") + el("circle", cx=100, cy=12, r=8, fill="#FFF1A8") + el("circle", cx=186, cy=26, r=8, fill="#FFF1A8")))
    stripes = "".join(el("path", d=f"M14 {y} H226", fill="none", stroke="#FFF4E6", stroke_width=12) for y in (78, 106, 134))
    c["12010"] = dict(
        top=top("top_12010", "A coral sweater with cream stripes.", "#FF8A5C", stripes),
        sleeve=sleeve("sleeve_12010", "A striped sweater sleeve.", "#FF8A5C", el("path", d="M10 34 H62", fill="none", stroke="#FFF4E6", stroke_width=10)),
        hat=hat("hat_12010", 280, 170, 140, 250, "A coral beanie with a pompom.",
                el("path", d="M28 150 C28 40 252 40 252 150 Z", fill="#FF8A5C") +
                el("path", d="M20 140 H260 V166 H20 Z", fill="#FFF4E6") +
                el("circle", cx=140, cy=34, r=24, fill="#FFF4E6")))
    c["12011"] = dict(
        top=top("top_12011", "Denim overalls with a front pocket, over a white tee.", "#FFFFFF",
                el("path", d="M56 88 H184 L190 147 H50 Z", fill="#5B8DD6") +
                el("path", d="M70 36 L80 92 M170 36 L160 92", fill="none", stroke="#5B8DD6", stroke_width=14) +
                el("path", d="M96 100 H144 V128 Q120 136 96 128 Z", fill="#4A79C0", stroke_width=4)
                + buttons(80, [94], "#FFC83D") + buttons(160, [94], "#FFC83D")),
        sleeve=sleeve("sleeve_12011", "A white tee sleeve.", "#FFFFFF"),
        hat=hat("hat_12011", 300, 120, 130, 200, "A red cap with its peak to the side.",
                el("path", d="M40 100 C40 20 220 20 220 100 Z", fill="#E8424F") +
                el("path", d="M200 96 C240 90 284 96 292 108 C280 118 230 116 200 110 Z", fill="#D9485A") +
                el("circle", cx=130, cy=24, r=8, fill="#E8424F")))
    seeds = "".join(el("path", d=f"M{x} {y} l3 6", fill="none", stroke="#FFF1A8", stroke_width=5) for x, y in ((70, 90), (104, 112), (140, 92), (170, 116), (90, 132), (150, 134), (120, 76)))
    c["12012"] = dict(
        top=top("top_12012", "A strawberry top: red with yellow seeds.", "#E8424F", seeds),
        sleeve=sleeve("sleeve_12012", "A strawberry sleeve.", "#E8424F"),
        hat=hat("hat_12012", 220, 100, 110, 190, "Strawberry leaves and a stalk on top of the head.",
                el("path", d="M110 70 C80 40 30 50 20 70 C50 66 70 80 110 70 Z M110 70 C140 40 190 50 200 70 C170 66 150 80 110 70 Z", fill="#7CCB6B") +
                el("path", d="M110 70 C96 40 70 30 60 34 C80 50 90 60 110 70 Z M110 70 C124 40 150 30 160 34 C140 50 130 60 110 70 Z", fill="#8CCB5E") +
                el("path", d="M110 66 C112 40 120 20 134 10", fill="none", stroke_width=8)))
    c["12013"] = dict(
        top=part("top_12013", 240, 150, "A starry purple wizard's cape.",
                el("path", d="M40 40 Q120 72 200 40 L236 147 H4 Z", fill="#8E6FD8")
                + star(60, 110, 14, "#FFC83D") + star(180, 100, 12, "#FFC83D") + star(124, 132, 9, "#FFF1A8")),
        hat=hat("hat_12013", 240, 260, 120, 320, "A tall, floppy wizard's hat with stars.",
                el("path", d="M12 250 C60 230 180 230 228 250 C230 262 10 262 12 250 Z", fill="#7A5CC4") +
                el("path", d="M46 242 C70 170 90 80 150 20 C170 8 186 24 176 36 C150 70 170 160 194 242 Z", fill="#8E6FD8")
                + star(110, 170, 16, "#FFC83D") + star(146, 100, 11, "#FFF1A8")))
    c["12014"] = dict(
        top=top("top_12014", "A white bunny hoodie with a pink pocket.", "#FFFDF8",
                el("path", d="M86 100 H154 V130 Q120 140 86 130 Z", fill="#FFC1D6", stroke_width=4)),
        sleeve=sleeve("sleeve_12014", "A bunny hoodie sleeve.", "#FFFDF8"),
        hat=hat("hat_12014", 240, 240, 120, 320, "Bunny ears on a headband.",
                el("path", d="M30 236 C20 200 200 200 210 236", fill="none", stroke_width=16) +
                el("path", d="M30 236 C20 200 200 200 210 236", fill="none", stroke="#FFC1D6", stroke_width=8) +
                el("path", d="M70 220 C40 150 40 30 70 20 C100 30 104 150 92 220 Z", fill="#FFFDF8") +
                el("path", d="M150 220 C140 150 140 30 172 20 C202 30 200 150 170 220 Z", fill="#FFFDF8") +
                el("path", d="M72 196 C58 150 58 56 72 44 C86 56 88 150 82 196 Z M158 196 C154 150 156 56 172 44 C186 56 184 150 166 196 Z", fill="#FFC1D6", stroke="none")))
    # The collab set: one idol stage outfit in three colours, with a star headset.
    for skin, (main, trim, name) in {"12015": ("#FF9EB5", "#FFFFFF", "pink"), "12016": ("#8FE3C8", "#FFFFFF", "mint"),
                                     "12017": ("#C6A8F0", "#FFFFFF", "lilac")}.items():
        c[skin] = dict(
            top=top(f"top_{skin}", f"The {name} idol stage outfit with a star.", main,
                    el("path", d="M14 128 Q120 150 226 128 L228 147 H12 Z", fill=f"{trim}", stroke="none") + star(120, 100, 22, "#FFC83D")),
            sleeve=sleeve(f"sleeve_{skin}", f"A {name} idol sleeve with a frill.", main,
                          el("path", d="M8 48 Q22 58 36 48 Q50 58 64 48", fill="none", stroke=f"{trim}", stroke_width=6)),
            hat=hat(f"hat_{skin}", 340, 200, 170, 160, f"The {name} idol headset with a star and a microphone.",
                    el("path", d="M32 150 C32 30 308 30 308 150", fill="none", stroke_width=22) +
                    el("path", d="M32 150 C32 30 308 30 308 150", fill="none", stroke=f"{main}", stroke_width=12) +
                    el("rect", x=14, y=124, width=40, height=64, rx=18, fill=f"{main}") +
                    el("path", d="M40 178 C60 200 100 200 120 190", fill="none", stroke_width=8) +
                    el("circle", cx=124, cy=188, r=9, fill=INK) + star(300, 54, 26, "#FFC83D")))
    return c


# ---- the skeleton -----------------------------------------------------------------------

BONES = [
    {"name": "root"},
    {"name": "body", "parent": "root", "y": -210},
    {"name": "tail", "parent": "body", "x": 92, "y": 24},
    {"name": "head", "parent": "body", "y": 120},
    {"name": "ear_l", "parent": "head", "x": -73, "y": 171, "rotation": 24},
    {"name": "ear_r", "parent": "head", "x": 73, "y": 171, "rotation": -24},
    {"name": "cheeks", "parent": "head", "y": 72},
    {"name": "jaw", "parent": "head", "y": 73},
    {"name": "fx", "parent": "head", "x": 150, "y": 180},
    {"name": "arm_l", "parent": "body", "x": -92, "y": 96, "rotation": -10},
    {"name": "arm_r", "parent": "body", "x": 92, "y": 96, "rotation": 10},
]

SLOTS = [
    ("tail", "tail", "tail"), ("body", "body", "body"), ("top", "body", "top"),
    ("ear_l", "ear_l", "ear"), ("ear_r", "ear_r", "ear"), ("head", "head", "head"),
    ("cheeks", "cheeks", "cheeks"), ("eye_l", "head", "open"), ("eye_r", "head", "open"),
    ("nose", "head", "nose"), ("mouth", "jaw", "smile"),
    ("arm_l", "arm_l", "arm"), ("sleeve_l", "arm_l", "sleeve"), ("arm_r", "arm_r", "arm"), ("sleeve_r", "arm_r", "sleeve"),
    ("hat", "head", "hat"), ("fx", "fx", None),
]


def place(a, **kw):
    a = dict(a)
    a.update(kw)
    return a


def cat_skin(skin, coat, face):
    parts = coat_parts(skin, coat)
    eyes = {k: v for k, v in face.items()}
    s = {
        "tail": {"tail": place(parts["tail"], pivot=[0.1, 0.06])},
        "body": {"body": place(parts["body"], pivot=[0.5, 0.0])},
        "ear_l": {"ear": place(parts["ear"], pivot=[0.5, 0.05])},
        "ear_r": {"ear": place(parts["ear"], pivot=[0.5, 0.05])},
        "head": {"head": place(parts["head"], y=110)},
        "cheeks": {"cheeks": SHARED["cheeks"]},
        "eye_l": {}, "eye_r": {},
        "nose": {"nose": place(SHARED["nose"], y=80)},
        "mouth": {k[len("mouth_"):]: v for k, v in SHARED.items() if k.startswith("mouth_")},
        "arm_l": {"arm": place(parts["arm"], pivot=[0.5, 0.95])},
        "arm_r": {"arm": place(parts["arm"], pivot=[0.5, 0.95], scaleX=-1)},
        "fx": {k[len("fx_"):]: v for k, v in SHARED.items() if k.startswith("fx_")},
    }
    for side, x in (("eye_l", -52), ("eye_r", 52)):
        for k, v in eyes.items():
            if k.startswith("squint"):
                if k.endswith("_l") != (side == "eye_l"):
                    continue
                s[side]["squint"] = place(v, x=x, y=114)
            else:
                s[side][k] = place(v, x=x, y=114)
    return s


def clothing_skin(item):
    s = {}
    if "top" in item:
        s["top"] = {"top": place(item["top"], pivot=[0.5, 0.0])}
    if "sleeve" in item:
        s["sleeve_l"] = {"sleeve": item["sleeve"]}
        s["sleeve_r"] = {"sleeve": place(item["sleeve"], scaleX=-1)}
    if "hat" in item:
        s["hat"] = {"hat": item["hat"]}
    return s


def key(t, *values, curve=None):
    k = [round(t, 3), *[round(v, 3) for v in values]]
    if curve:
        k.append(curve)
    return k


def smooth(points):
    """[(t, v...), ...] with every segment eased in and out."""
    return [key(p[0], *p[1:], curve="smooth") for p in points]


def blink(at, length=0.12, base="open"):
    return [[0, base], [at, "closed"], [round(at + length, 3), base]]


def fade(pop, hold, out, end):
    return smooth([(0, 1, 1, 1, 0), (pop, 1, 1, 1, 1), (hold, 1, 1, 1, 1), (out, 1, 1, 1, 0), (end, 1, 1, 1, 0)])


def chomps(start, count, period, open_name="chew", closed="smile"):
    keys = [[0, closed]] if start > 0 else []
    jaw = [(0, 0, 0)] if start > 0 else []
    cheeks = [(0, 1, 1)] if start > 0 else []
    for i in range(count):
        t = start + i * period
        keys += [[round(t, 3), open_name], [round(t + period / 2, 3), closed]]
        jaw += [(t, 0, -6), (t + period / 2, 0, 0)]
        cheeks += [(t, 1.0, 1.0), (t + period / 2, 1.14, 1.1)]
    return keys, jaw, cheeks


def clips():
    a = {}
    breath = smooth([(0, 1, 1), (1.2, 1.012, 1.03), (2.4, 1, 1)])
    a["idle"] = {"duration": 2.4, "bones": {
        "body": {"scale": breath},
        "head": {"translate": smooth([(0, 0, 0), (1.2, 0, 3), (2.4, 0, 0)]), "rotate": smooth([(0, -1.5), (1.2, 1.5), (2.4, -1.5)])},
        "tail": {"rotate": smooth([(0, -8), (1.2, 8), (2.4, -8)])},
        "ear_r": {"rotate": smooth([(0, 0), (1.5, 0), (1.58, -12), (1.7, 0), (2.4, 0)])},
        "arm_l": {"rotate": smooth([(0, 0), (1.2, -2), (2.4, 0)])},
        "arm_r": {"rotate": smooth([(0, 0), (1.2, 2), (2.4, 0)])},
        "cheeks": {"scale": [key(0, 1, 1)]},
        "jaw": {"translate": [key(0, 0, 0)]},
        "fx": {"scale": [key(0, 1, 1)]},
    }, "slots": {
        "eye_l": {"attachment": blink(1.9)}, "eye_r": {"attachment": blink(1.9)},
        "mouth": {"attachment": [[0, "smile"]]}, "fx": {"attachment": [[0, None]]},
        "cheeks": {"color": [key(0, 1, 1, 1, 1)]}, "head": {"color": [key(0, 1, 1, 1, 1)]}, "body": {"color": [key(0, 1, 1, 1, 1)]},
    }}
    wave = smooth([(0, 10), (0.18, 122), (0.38, 100), (0.58, 122), (0.78, 100), (0.98, 122), (1.25, 10)])
    a["happy"] = {"duration": 1.4, "bones": {
        "body": {"translate": smooth([(0, 0, 0), (0.14, 0, 14), (0.3, 0, 0), (0.46, 0, 9), (0.62, 0, 0)]),
                 "scale": smooth([(0, 1, 1), (0.3, 1.03, 0.97), (0.46, 1, 1.02), (0.62, 1, 1)])},
        "head": {"rotate": smooth([(0, 0), (0.3, -7), (0.62, 7), (0.94, -4), (1.25, 0)])},
        "arm_r": {"rotate": wave},
        "arm_l": {"rotate": smooth([(0, 0), (0.2, -36), (1.05, -36), (1.3, 0)])},
        "tail": {"rotate": smooth([(0, -6), (0.2, 16), (0.4, -12), (0.6, 16), (0.8, -6)])},
        "fx": {"scale": smooth([(0, 0.2, 0.2), (0.2, 1.2, 1.2), (0.34, 1, 1), (1.4, 0.8, 0.8)]), "translate": smooth([(0, 0, -20), (1.4, 0, 46)])},
    }, "slots": {
        "eye_l": {"attachment": [[0, "happy"], [1.25, "open"]]}, "eye_r": {"attachment": [[0, "happy"], [1.25, "open"]]},
        "mouth": {"attachment": [[0, "grin"], [1.25, "smile"]]},
        "fx": {"attachment": [[0, "heart"]], "color": fade(0.15, 1.0, 1.35, 1.4)},
    }}
    a["open_mouth"] = {"duration": 1.6, "bones": {
        "head": {"translate": smooth([(0, 0, 6), (0.8, 0, 9), (1.6, 0, 6)]), "rotate": smooth([(0, 2), (0.8, -2), (1.6, 2)])},
        "jaw": {"translate": [key(0, 0, -4)]},
        "body": {"scale": smooth([(0, 1.01, 1.02), (0.8, 1.015, 1.03), (1.6, 1.01, 1.02)])},
        "tail": {"rotate": smooth([(0, -4), (0.4, 10), (0.8, -4), (1.2, 10), (1.6, -4)])},
        "arm_l": {"rotate": [key(0, -14)]}, "arm_r": {"rotate": [key(0, 14)]},
    }, "slots": {
        "eye_l": {"attachment": [[0, "wide"]]}, "eye_r": {"attachment": [[0, "wide"]]},
        "mouth": {"attachment": [[0, "open"]]},
    }}
    gulp = smooth([(0, 0, 5), (0.25, 0, 1), (0.5, 0, 5), (0.75, 0, 1), (1.0, 0, 5)])
    a["drink"] = {"duration": 1.0, "bones": {
        "head": {"translate": gulp, "rotate": [key(0, 1)]},
        "cheeks": {"scale": smooth([(0, 1.12, 1.08), (0.25, 1.0, 1.0), (0.5, 1.12, 1.08), (0.75, 1.0, 1.0), (1.0, 1.12, 1.08)])},
        "jaw": {"translate": [key(0, 0, -2)]},
        "arm_l": {"rotate": smooth([(0, 104), (0.5, 110), (1.0, 104)])}, "arm_r": {"rotate": smooth([(0, -104), (0.5, -110), (1.0, -104)])},
        "tail": {"rotate": smooth([(0, -4), (0.5, 8), (1.0, -4)])},
    }, "slots": {
        "eye_l": {"attachment": [[0, "closed"]]}, "eye_r": {"attachment": [[0, "closed"]]},
        "mouth": {"attachment": [[0, "o"]]},
    }}
    m, jaw, cheek = chomps(0, 3, 0.3)
    a["chew"] = {"duration": 0.9, "bones": {
        "jaw": {"translate": smooth(jaw)}, "cheeks": {"scale": smooth(cheek)},
        "head": {"rotate": smooth([(0, 0), (0.15, 2.5), (0.3, -1), (0.45, 2.5), (0.6, -1), (0.75, 2.5), (0.9, 0)]),
                 "translate": smooth([(0, 0, 0), (0.15, 0, -3), (0.3, 0, 0), (0.45, 0, -3), (0.6, 0, 0), (0.75, 0, -3), (0.9, 0, 0)])},
        "arm_l": {"rotate": [key(0, -6)]}, "arm_r": {"rotate": [key(0, 6)]},
    }, "slots": {
        "eye_l": {"attachment": [[0, "closed"]]}, "eye_r": {"attachment": [[0, "closed"]]},
        "mouth": {"attachment": m},
    }}
    # The reactions after a bite: yummy, brr, burp, hot.
    a["eat_happy"] = {"duration": 1.5, "bones": {
        "arm_l": {"rotate": smooth([(0, 0), (0.2, 128), (1.2, 128), (1.45, 0)])},
        "arm_r": {"rotate": smooth([(0, 0), (0.2, -128), (1.2, -128), (1.45, 0)])},
        "head": {"rotate": smooth([(0, 0), (0.3, 6), (0.6, -6), (0.9, 6), (1.2, -3), (1.45, 0)]), "translate": smooth([(0, 0, 0), (0.3, 0, 6), (1.2, 0, 6), (1.45, 0, 0)])},
        "body": {"translate": smooth([(0, 0, 0), (0.3, 0, 8), (0.6, 0, 0), (0.9, 0, 8), (1.2, 0, 0)])},
        "tail": {"rotate": smooth([(0, -6), (0.25, 16), (0.5, -10), (0.75, 16), (1.0, -10), (1.25, 8)])},
        "fx": {"scale": smooth([(0, 0.2, 0.2), (0.22, 1.25, 1.25), (0.36, 1, 1), (1.5, 0.8, 0.8)]), "translate": smooth([(0, -10, -20), (1.5, 10, 50)])},
    }, "slots": {
        "eye_l": {"attachment": [[0, "happy"], [1.4, "open"]]}, "eye_r": {"attachment": [[0, "happy"], [1.4, "open"]]},
        "mouth": {"attachment": [[0, "grin"], [1.4, "smile"]]},
        "cheeks": {"color": smooth([(0, 1, 1, 1, 1), (0.3, 1, 0.8, 0.85, 1), (1.2, 1, 0.8, 0.85, 1), (1.5, 1, 1, 1, 1)])},
        "fx": {"attachment": [[0, "heart"]], "color": fade(0.15, 1.1, 1.45, 1.5)},
    }}
    jitter = [key(round(t * 0.06, 3), (-4 if t % 2 else 4) if t < 18 else 0, 0) for t in range(20)]
    teeth = [[round(t * 0.08, 3), "chew" if t % 2 else "smile"] for t in range(16)] + [[1.3, "smile"]]
    cold = smooth([(0, 1, 1, 1, 1), (0.2, 0.86, 0.94, 1, 1), (1.1, 0.86, 0.94, 1, 1), (1.5, 1, 1, 1, 1)])
    a["eat_cold"] = {"duration": 1.5, "bones": {
        "body": {"translate": jitter, "scale": smooth([(0, 1, 1), (0.2, 0.97, 0.97), (1.1, 0.97, 0.97), (1.5, 1, 1)])},
        "head": {"translate": smooth([(0, 0, 0), (0.2, 0, -8), (1.1, 0, -8), (1.5, 0, 0)])},
        "arm_l": {"rotate": smooth([(0, 0), (0.2, 40), (1.1, 40), (1.5, 0)])}, "arm_r": {"rotate": smooth([(0, 0), (0.2, -40), (1.1, -40), (1.5, 0)])},
        "ear_l": {"rotate": smooth([(0, 0), (0.2, 18), (1.1, 18), (1.5, 0)])}, "ear_r": {"rotate": smooth([(0, 0), (0.2, -18), (1.1, -18), (1.5, 0)])},
        "tail": {"rotate": smooth([(0, 0), (0.2, -14), (1.1, -14), (1.5, 0)])},
        "fx": {"scale": smooth([(0, 0.3, 0.3), (0.25, 1.35, 1.35), (1.5, 1.1, 1.1)]), "rotate": smooth([(0, 0), (1.5, 90)]), "translate": smooth([(0, 10, 0), (1.5, 20, 30)])},
    }, "slots": {
        "eye_l": {"attachment": [[0, "squint"], [1.35, "open"]]}, "eye_r": {"attachment": [[0, "squint"], [1.35, "open"]]},
        "mouth": {"attachment": teeth},
        "head": {"color": cold}, "body": {"color": cold}, "ear_l": {"color": cold}, "ear_r": {"color": cold}, "tail": {"color": cold},
        "arm_l": {"color": cold}, "arm_r": {"color": cold},
        "cheeks": {"color": smooth([(0, 1, 1, 1, 1), (0.2, 0.7, 0.85, 1, 1), (1.1, 0.7, 0.85, 1, 1), (1.5, 1, 1, 1, 1)])},
        "fx": {"attachment": [[0, "snow"]], "color": fade(0.15, 1.1, 1.45, 1.5)},
    }}
    a["eat_burp"] = {"duration": 1.5, "bones": {
        "body": {"scale": smooth([(0, 1, 1), (0.3, 1.06, 1.02), (0.5, 1.0, 1.0), (1.5, 1, 1)])},
        "head": {"rotate": smooth([(0, 0), (0.3, 8), (0.7, 8), (1.0, 0)]), "translate": smooth([(0, 0, 0), (0.3, 0, 10), (0.7, 0, 10), (1.0, 0, 0)])},
        "arm_l": {"rotate": smooth([(0, 0), (0.2, 24), (0.4, 10), (0.6, 24), (0.8, 10), (1.0, 24), (1.3, 0)])},
        "jaw": {"translate": smooth([(0, 0, 0), (0.3, 0, -6), (0.7, 0, -6), (0.9, 0, 0)])},
        "fx": {"scale": smooth([(0, 0.15, 0.15), (0.35, 0.2, 0.2), (0.65, 1.0, 1.0), (1.2, 1.3, 1.3), (1.4, 1.5, 1.5)]),
               "translate": smooth([(0, -150, -124), (0.35, -150, -124), (0.65, -60, -100), (1.4, 30, -40)])},
    }, "slots": {
        "eye_l": {"attachment": [[0, "closed"], [0.9, "happy"], [1.4, "open"]]}, "eye_r": {"attachment": [[0, "closed"], [0.9, "happy"], [1.4, "open"]]},
        "mouth": {"attachment": [[0, "smile"], [0.28, "burp"], [0.8, "grin"], [1.3, "smile"]]},
        "fx": {"attachment": [[0, "bubble"]], "color": smooth([(0, 1, 1, 1, 0), (0.35, 1, 1, 1, 0), (0.5, 1, 1, 1, 1), (1.3, 1, 1, 1, 1), (1.45, 1, 1, 1, 0)])},
    }}
    fan = smooth([(0, 0), (0.15, 150)] + [(0.15 + 0.12 * i, 150 if i % 2 == 0 else 174) for i in range(1, 9)] + [(1.4, 0)])
    hot = smooth([(0, 1, 1, 1, 1), (0.2, 1, 0.45, 0.5, 1), (1.2, 1, 0.45, 0.5, 1), (1.5, 1, 1, 1, 1)])
    a["eat_hot"] = {"duration": 1.5, "bones": {
        "arm_r": {"rotate": fan},
        "head": {"rotate": smooth([(0, 0)] + [(0.1 + 0.1 * i, 4 if i % 2 else -4) for i in range(12)] + [(1.4, 0)])},
        "jaw": {"translate": [key(0, 0, -2)]},
        "fx": {"scale": smooth([(0, 0.4, 0.4), (0.3, 1.1, 1.1), (1.5, 1.25, 1.25)]), "translate": smooth([(0, -150, 66), (1.5, -150, 110)])},
        "tail": {"rotate": smooth([(0, 0), (0.3, 18), (0.6, -8), (0.9, 18), (1.2, -8), (1.5, 0)])},
    }, "slots": {
        "eye_l": {"attachment": [[0, "squint"], [1.35, "open"]]}, "eye_r": {"attachment": [[0, "squint"], [1.35, "open"]]},
        "mouth": {"attachment": [[0, "hot"], [1.35, "smile"]]},
        "cheeks": {"color": hot},
        "fx": {"attachment": [[0, "steam"]], "color": fade(0.2, 1.1, 1.45, 1.5)},
    }}
    return a


def main():
    shared_parts()
    faces = {False: face_parts(False), True: face_parts(True)}
    skins = {}
    for skin, coat in COATS.items():
        skins[skin] = cat_skin(skin, coat, faces[coat["light"]])
    for skin, item in clothes().items():
        skins[skin] = clothing_skin(item)
    data = {
        "mix": 0.12,
        "bones": BONES,
        "slots": [dict({"name": n, "bone": b}, **({"attachment": a} if a else {})) for n, b, a in SLOTS],
        "skins": skins,
        "animations": clips(),
    }
    write_skeleton(ASSET + "Cat.skel", data)
    print(f"wrote {len(written)} pictures and Cat.skel to assets/{ASSET}")


if __name__ == "__main__":
    sys.exit(main())
