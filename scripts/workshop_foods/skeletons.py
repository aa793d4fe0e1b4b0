"""The workshop foods' skeletal animations and their parts: the burger's sauce bottle, the
pizza's dough, sauce and seasoning, the cutter, the oven's back and front, and the pot's
sugar, water and fire. Units are the skeleton object's (canvas units), y up."""
import json
import math

from art import COCOA, WHITE, el, group, line, outlined, path, shadow, shine, write, write_svg
import ham_items
import pizza_items

SKEL = "Assets/Quobel/Skeletons/{0}/{1}.png"


class Skeleton:
    def __init__(self, folder, mix=0.0):
        self.folder = folder
        self.data = {"mix": mix, "bones": [{"name": "root"}], "slots": [], "skins": {"default": {}}, "animations": {}}

    def bone(self, name, parent="root", x=0, y=0, rotation=0):
        self.data["bones"].append({"name": name, "parent": parent, "x": x, "y": y, "rotation": rotation})

    def slot(self, name, bone, attachment=None, color=None):
        s = {"name": name, "bone": bone}
        if attachment:
            s["attachment"] = attachment
        if color:
            s["color"] = color
        self.data["slots"].append(s)

    def attach(self, slot, name, picture, w, h, x=0, y=0, pivot=None, rotation=0):
        a = {"image": {"asset": picture}, "x": x, "y": y, "width": w, "height": h}
        if pivot:
            a["pivot"] = pivot
        if rotation:
            a["rotation"] = rotation
        self.data["skins"]["default"].setdefault(slot, {})[name] = a

    def part(self, name):
        return SKEL.format(self.folder, name)

    def clip(self, name, duration, bones=None, slots=None):
        c = {"duration": duration}
        if bones:
            c["bones"] = bones
        if slots:
            c["slots"] = slots
        self.data["animations"][name] = c

    def write(self):
        write(f"Assets/Quobel/Skeletons/{self.folder}/{self.folder}.skel", json.dumps(self.data, ensure_ascii=False) + "\n")


def fade(times_alphas):
    return {"color": [[t, 1, 1, 1, a] for (t, a) in times_alphas]}


# --- the burger's sauce ----------------------------------------------------------------------
def ham_sauce():
    """One clip per sauce id: the squeeze bottle, upside down, runs along the burger and
    leaves the sauce layer behind it (drawn from its left edge)."""
    s = Skeleton("HamSauce", 0.0)
    w, h = ham_items.SIZES["sauce"]
    s.bone("drizzle", x=-w / 2)
    s.bone("bottle", x=-w / 2, y=150)
    s.slot("drizzle", "drizzle")
    s.slot("stream", "bottle")
    s.slot("bottle", "bottle")
    for n in range(1, 11):
        sid = 25000 + n
        color = ham_items.SAUCES[n][0]
        bw, bh = 120, 210
        write_svg(s.part(f"bottle_{sid}"), bw, bh, f"The squeeze bottle of sauce {sid}, upside down.",
                  group(ham_items.sauce_bottle(n, bw / 2, bh / 2 + 4, 1.0), transform=f"rotate(180 {bw / 2} {bh / 2})"))
        write_svg(s.part(f"stream_{sid}"), 30, 120, f"The thin stream of sauce {sid}.",
                  outlined("rect", color, 5, x=6, y=4, width=18, height=112, rx=9))
        s.attach("drizzle", f"drizzle_{sid}", ham_items.GAME.format(sid), w, h, pivot=[0, 0.5])
        s.attach("bottle", f"bottle_{sid}", s.part(f"bottle_{sid}"), bw, bh, y=40)
        s.attach("stream", f"stream_{sid}", s.part(f"stream_{sid}"), 30, 120, y=-110)
        s.clip(str(sid), 1.5,
               bones={"drizzle": {"scale": [[0, 0.02, 1], [0.2, 0.02, 1], [1.25, 1, 1]]},
                      "bottle": {"translate": [[0, 0, 60], [0.2, 0, 0], [1.25, w, 0], [1.5, w + 20, 80]],
                                 "rotate": [[0, 10], [0.2, 0], [0.5, -6, "smooth"], [0.8, 6, "smooth"], [1.25, 0], [1.5, -20]]}},
               slots={"drizzle": {"attachment": [[0, f"drizzle_{sid}"]]},
                      "bottle": {"attachment": [[0, f"bottle_{sid}"]], **fade([(0, 0), (0.15, 1), (1.3, 1), (1.5, 0)])},
                      "stream": {"attachment": [[0, None], [0.2, f"stream_{sid}"], [1.25, None]]}})
    s.write()


# --- the pizza: dough, sauce and seasoning -------------------------------------------------
def ladle(color):
    body = outlined("path", "#C8C2BA", d="M150 30 L178 6 Q186 0 192 8 L166 40 Z")
    body += outlined("path", "#E8E2DA", d="M30 60 Q30 120 90 120 Q150 120 150 60 Z")
    body += outlined("ellipse", color, cx=90, cy=60, rx=60, ry=16)
    body += outlined("path", "#E8E2DA", 6, d="M148 56 L170 36")
    body += shine(56, 88, 10, 5)
    return body


def shaker(n):
    return pizza_items.seasoning_icon(n)


def pizza_make():
    s = Skeleton("PizzaMake", 0.0)
    crust = pizza_items.CRUST
    spread = pizza_items.SPREAD
    s.bone("dough")
    s.bone("pin", y=0)
    s.bone("blob")
    s.bone("ladle", x=260, y=300)
    s.bone("shaker", y=300)
    for k in range(6):
        s.bone(f"flake{k}", "root", 0, 300)
    s.slot("dough", "dough")
    s.slot("blob", "blob")
    for k in range(6):
        s.slot(f"flake{k}", f"flake{k}")
    s.slot("pin", "pin")
    s.slot("ladle", "ladle")
    s.slot("shaker", "shaker")
    s.attach("dough", "ball", pizza_items.PIZA.format("miantuan"), 320, 240)
    s.attach("dough", "disc", pizza_items.PIZA.format("mianbing"), crust, crust)
    write_svg(s.part("pin"), 520, 90, "A wooden rolling pin.",
              outlined("rect", "#C98A5B", x=8, y=30, width=70, height=30, rx=15) + outlined("rect", "#C98A5B", x=442, y=30, width=70, height=30, rx=15)
              + outlined("rect", "#E8C89A", x=70, y=10, width=380, height=70, rx=30) + shine(130, 26, 40, 7, 0))
    s.attach("pin", "pin", s.part("pin"), 520, 90)
    s.clip("miantuan", 1.8,
           bones={"dough": {"scale": [[0, 1, 1], [0.25, 1.18, 0.78, "smooth"], [0.45, 1, 1], [0.5, 0.42, 0.42], [0.9, 0.7, 0.66, "smooth"],
                                      [1.3, 0.9, 0.88, "smooth"], [1.6, 1, 1]]},
                  "pin": {"translate": [[0, 0, 400], [0.5, 0, 400], [0.65, 0, 120], [0.9, 0, -120, "smooth"], [1.15, 0, 120, "smooth"],
                                        [1.45, 0, -80, "smooth"], [1.8, 0, 420]]}},
           slots={"dough": {"attachment": [[0, "ball"], [0.5, "disc"]]},
                  "pin": {"attachment": [[0, "pin"]], **fade([(0, 0), (0.5, 0), (0.6, 1), (1.6, 1), (1.8, 0)])}})
    for n in range(1, 11):
        sid = 31000 + n
        color = pizza_items.SAUCES[n][0]
        write_svg(s.part(f"ladle_{sid}"), 200, 130, f"A ladle full of sauce {sid}.", ladle(color))
        s.attach("ladle", f"ladle_{sid}", s.part(f"ladle_{sid}"), 200, 130, pivot=[0.45, 0.45])
        s.attach("blob", f"sauce_{sid}", pizza_items.GAME.format(sid), spread, spread)
        s.clip(f"{sid}_A", 0.9,
               bones={"ladle": {"translate": [[0, 160, 180], [0.35, -200, -260, "smooth"], [0.9, -220, -260]],
                                "rotate": [[0, 0], [0.35, 0], [0.6, 45, "smooth"], [0.9, 40]]},
                      "blob": {"scale": [[0, 0.02, 0.02], [0.45, 0.02, 0.02], [0.9, 0.32, 0.3, "smooth"]]}},
               slots={"ladle": {"attachment": [[0, f"ladle_{sid}"]], **fade([(0, 0), (0.15, 1)])},
                      "blob": {"attachment": [[0, f"sauce_{sid}"]]}, "dough": {"attachment": [[0, None]]}})
        spiral = [[0, -220, -260]]
        for k in range(1, 9):
            a = math.pi * 2 * k / 4
            r = 40 + 170 * k / 8
            spiral.append([0.12 * k, -260 + r * math.cos(a), -300 + r * math.sin(a), "smooth"])
        spiral.append([1.3, 200, 250])
        s.clip(f"{sid}_B", 1.3,
               bones={"ladle": {"translate": spiral, "rotate": [[0, 40], [0.96, 20], [1.3, 0]]},
                      "blob": {"scale": [[0, 0.32, 0.3], [1.0, 1, 1, "smooth"]]}},
               slots={"ladle": {"attachment": [[0, f"ladle_{sid}"]], **fade([(0, 1), (1.0, 1), (1.3, 0)])},
                      "blob": {"attachment": [[0, f"sauce_{sid}"]]}, "dough": {"attachment": [[0, None]]}})
    drops = [(-150, -60), (90, -120), (10, 80), (-60, -180), (160, 60), (-170, 120)]
    for n in range(1, 11):
        sid = 34000 + n
        color, second, kind = pizza_items.SEASONINGS[n]
        write_svg(s.part(f"shaker_{sid}"), 160, 160, f"The shaker of seasoning {sid}, upside down.",
                  group(shaker(n), transform="rotate(180 80 80)"))
        write_svg(s.part(f"flake_{sid}"), 60, 60, f"A pinch of seasoning {sid}, falling.",
                  "".join(pizza_items.flake(kind, color if k % 2 else second, second, 30 + dx, 30 + dy, 12, k * 50)
                          for k, (dx, dy) in enumerate(((-10, -8), (8, -4), (-2, 10)))))
        s.attach("shaker", f"shaker_{sid}", s.part(f"shaker_{sid}"), 180, 180)
        bones = {"shaker": {"translate": [[0, 260, 120], [0.3, 0, 0, "smooth"], [1.1, 0, 0], [1.4, -260, 120]],
                            "rotate": [[0, 0], [0.3, 0], [0.4, 14], [0.5, -14], [0.6, 14], [0.7, -14], [0.8, 14], [0.9, -10], [1.0, 0]]}}
        slots = {"shaker": {"attachment": [[0, f"shaker_{sid}"]], **fade([(0, 0), (0.2, 1), (1.2, 1), (1.4, 0)])}}
        for k, (dx, dy) in enumerate(drops):
            t0 = 0.35 + 0.08 * k
            bones[f"flake{k}"] = {"translate": [[0, 0, -40], [t0, 0, -40], [t0 + 0.45, dx, dy - 300, "smooth"]]}
            slots[f"flake{k}"] = {"attachment": [[0, f"flake_{sid}"]], **fade([(0, 0), (t0, 0), (t0 + 0.05, 1), (1.2, 1), (1.4, 0)])}
        for k in range(6):
            s.attach(f"flake{k}", f"flake_{sid}", s.part(f"flake_{sid}"), 60, 60)
        s.clip(str(sid), 1.4, bones=bones, slots=slots)
    s.write()


def pizza_cut():
    s = Skeleton("PizzaCut", 0.0)
    r = pizza_items.CRUST / 2 - 40
    s.bone("vline", y=r)
    s.bone("hline", x=-r)
    s.bone("wheel", y=r + 40)
    s.slot("vline", "vline", "v")
    s.slot("hline", "hline", "h")
    s.slot("wheel", "wheel", "wheel")
    write_svg(s.part("line"), 20, 560, "A fresh cut through the pizza.", el("rect", x=5, y=0, width=10, height=560, rx=5, fill="#C9742E"))
    wheel = (outlined("rect", "#FF8A5C", x=84, y=96, width=32, height=96, rx=14)
             + outlined("circle", "#E8E2DA", cx=100, cy=80, r=64) + el("circle", cx=100, cy=80, r=50, fill="#F6F2EC")
             + outlined("circle", "#C8C2BA", 5, cx=100, cy=80, r=12) + shine(76, 56, 14, 8))
    write_svg(s.part("wheel"), 200, 200, "A pizza cutter wheel with its handle.", wheel)
    s.attach("vline", "v", s.part("line"), 20, 2 * r, pivot=[0.5, 1])
    s.attach("hline", "h", s.part("line"), 20, 2 * r, pivot=[0.5, 1], rotation=90)
    s.attach("wheel", "wheel", s.part("wheel"), 200, 200, pivot=[0.5, 0.6])
    s.clip("cut", 1.9,
           bones={"wheel": {"translate": [[0, 0, 80], [0.15, 0, 0], [0.85, 0, -2 * r - 40], [0.95, -r, -r - 40], [1.05, -r - 40, -r - 40],
                                          [1.75, r - 40, -r - 40], [1.9, r + 40, -r + 40]],
                            "rotate": [[0, 0], [0.15, 0], [0.85, -540], [0.95, -630], [1.75, -1170]]},
                  "vline": {"scale": [[0, 1, 0.01], [0.15, 1, 0.01], [0.85, 1, 1]]},
                  "hline": {"scale": [[0, 0.01, 1], [1.05, 0.01, 1], [1.75, 1, 1]]}},
           slots={"wheel": {"attachment": [[0, "wheel"]], **fade([(0, 0), (0.12, 1), (1.75, 1), (1.9, 0)])},
                  "vline": {"attachment": [[0, "v"]]}, "hline": {"attachment": [[0, "h"]]}})
    s.write()


# --- the oven ------------------------------------------------------------------------------
OVEN_W, OVEN_H = 800, 620     # the oven's picture, centred on the oven node
WINDOW = (-70, 0, 470, 330)   # the window's centre and size; the pizza sits at the node's origin


def oven_body():
    w, h = OVEN_W, OVEN_H
    wx, wy, ww, wh = WINDOW
    cx, cy = w / 2 + wx, h / 2 - wy
    body = shadow(w / 2, h - 18, w * 0.44, 16)
    for x in (90, w - 130):
        body += outlined("rect", "#8E879C", x=x, y=h - 70, width=40, height=50, rx=12)
    body += outlined("rect", "#FF8A5C", x=16, y=40, width=w - 32, height=h - 110, rx=48)
    body += el("rect", x=30, y=h - 150, width=w - 60, height=60, rx=24, fill="#E0613F")
    body += outlined("rect", "#FFF4E6", x=24, y=40, width=w - 48, height=56, rx=28)
    body += el("rect", x=60, y=54, width=180, height=16, rx=8, fill=WHITE, fill_opacity="0.4")
    # The baking chamber behind the window.
    body += outlined("rect", "#4A2E25", x=cx - ww / 2 - 10, y=cy - wh / 2 - 10, width=ww + 20, height=wh + 20, rx=32)
    body += el("rect", x=cx - ww / 2 + 10, y=cy - wh / 2 + 10, width=ww - 20, height=wh - 20, rx=22, fill="#6A4236")
    for k in range(4):
        y = cy - wh / 2 + 50 + k * 76
        body += line([(cx - ww / 2 + 40, y), (cx + ww / 2 - 40, y)], "#8A5A48", 6)
    # The control panel to the right of the window.
    px = w / 2 + 300
    body += outlined("rect", "#FFE3CC", x=px - 60, y=120, width=120, height=380, rx=30)
    return body


def oven_front_frame():
    """The door: a frame round the window with its glass (drawn over the pizza)."""
    wx, wy, ww, wh = WINDOW
    w, h = ww + 80, wh + 90
    body = outlined("path", "#FF8A5C", d=f"M24 24 L{w - 24} 24 Q{w - 4} 24 {w - 4} 44 L{w - 4} {h - 24} Q{w - 4} {h - 4} {w - 24} {h - 4} L24 {h - 4} Q4 {h - 4} 4 {h - 24} "
                                       f"L4 44 Q4 24 24 24 Z M44 64 L44 {h - 44} L{w - 44} {h - 44} L{w - 44} 64 Z")
    body += el("rect", x=44, y=64, width=w - 88, height=h - 108, rx=14, fill="#BFE6F7", fill_opacity="0.22", stroke=COCOA, stroke_width=6)
    body += el("path", d=f"M70 {h - 70} L150 90 M110 {h - 70} L190 90", stroke=WHITE, stroke_opacity="0.45", stroke_width=12, stroke_linecap="round")
    body += outlined("rect", "#FFF4E6", x=w / 2 - 120, y=2, width=240, height=34, rx=17)
    return body, w, h


def oven():
    back = Skeleton("OvenBack", 0.0)
    write_svg(back.part("body"), OVEN_W, OVEN_H, "The oven's body and its dark baking chamber.", oven_body())
    wx, wy, ww, wh = WINDOW
    write_svg(back.part("glow"), ww, wh, "The baking chamber glowing hot.",
              el("rect", x=10, y=10, width=ww - 20, height=wh - 20, rx=22, fill="#FFB347", fill_opacity="0.85"))
    write_svg(back.part("lamp"), ww, wh, "The baking chamber's lamp on.",
              el("rect", x=10, y=10, width=ww - 20, height=wh - 20, rx=22, fill="#FFE8A8", fill_opacity="0.5"))
    back.bone("body")
    back.bone("window", x=wx, y=wy)
    back.slot("body", "body", "body")
    back.slot("lamp", "window")
    back.slot("glow", "window")
    back.attach("body", "body", back.part("body"), OVEN_W, OVEN_H)
    back.attach("lamp", "lamp", back.part("lamp"), ww, wh)
    back.attach("glow", "glow", back.part("glow"), ww, wh)
    back.clip("close1", 0.5, slots={"lamp": {"attachment": [[0, None], [0.4, "lamp"]]}})
    back.clip("make1", 3.4, slots={"lamp": {"attachment": [[0, "lamp"]]},
                                   "glow": {"attachment": [[0, "glow"]], **fade([(0, 0), (0.5, 0.7), (1.2, 0.45), (1.9, 0.8), (2.6, 0.5), (3.4, 0)])}})
    back.write()

    front = Skeleton("OvenFront", 0.0)
    frame, fw, fh = oven_front_frame()
    write_svg(front.part("door"), fw, fh, "The oven's glass door.", frame)
    write_svg(front.part("dial"), 100, 100, "The oven's timer dial.",
              outlined("circle", "#FFFFFF", cx=50, cy=50, r=40) + outlined("rect", "#FF6F7D", 5, x=45, y=14, width=10, height=40, rx=5) + shine(36, 34, 8, 5))
    write_svg(front.part("light_off"), 60, 60, "The oven's light, off.", outlined("circle", "#CFC4BC", cx=30, cy=30, r=20))
    write_svg(front.part("light_on"), 60, 60, "The oven's light, on.", outlined("circle", "#7CCB6B", cx=30, cy=30, r=20) + shine(24, 24, 6, 4))
    write_svg(front.part("heat"), 60, 140, "A wave of heat rising.", path("M30 130 Q10 100 30 70 Q50 40 30 10", width=10, color="#FFB26B"))
    front.bone("door", x=wx, y=wy - fh / 2)
    front.bone("dial", x=300, y=150)
    front.bone("light", x=300, y=60)
    for k in range(3):
        front.bone(f"heat{k}", x=-190 + 120 * k, y=OVEN_H / 2 - 20)
    front.slot("door", "door", "door")
    front.slot("dial", "dial", "dial")
    front.slot("light", "light", "light_off")
    for k in range(3):
        front.slot(f"heat{k}", f"heat{k}")
    front.attach("door", "door", front.part("door"), fw, fh, pivot=[0.5, 0])
    front.attach("dial", "dial", front.part("dial"), 100, 100)
    front.attach("light", "light_off", front.part("light_off"), 60, 60)
    front.attach("light", "light_on", front.part("light_on"), 60, 60)
    for k in range(3):
        front.attach(f"heat{k}", "heat", front.part("heat"), 60, 140, pivot=[0.5, 0])
    front.clip("close", 0.5, bones={"door": {"scale": [[0, 1, 0.12], [0.35, 1, 1.04, "smooth"], [0.5, 1, 1]]}})
    heat_bones = {f"heat{k}": {"translate": [[0, 0, 0], [0.4 + 0.3 * k, 0, 0], [1.6 + 0.3 * k, 0, 60]]} for k in range(3)}
    heat_slots = {f"heat{k}": {"attachment": [[0, "heat"]], **fade([(0, 0), (0.4 + 0.3 * k, 0), (0.9 + 0.3 * k, 1), (2.6, 1), (3.0, 0)])} for k in range(3)}
    front.clip("make", 3.4,
               bones={"dial": {"rotate": [[0, 0], [3.0, -330]]}, "door": {"scale": [[0, 1, 1], [3.0, 1, 1], [3.3, 1, 0.12, "smooth"]]}, **heat_bones},
               slots={"light": {"attachment": [[0, "light_on"], [3.0, "light_off"]]}, **heat_slots})
    front.clip("idle", 0.1, bones={"door": {"scale": [[0, 1, 0.12]]}})
    front.write()


# --- the pot ---------------------------------------------------------------------------------
def stream_clip(s, prefix, length, loop_move):
    """open: the stream runs down; loop: it flows; close: it runs out."""
    s.clip(f"{prefix}_open", 0.4, bones={"stream": {"scale": [[0, 1, 0.02], [0.4, 1, 1, "smooth"]]}},
           slots={"stream": {"attachment": [[0, "stream"]]}, "drops": {"attachment": [[0, None]]}})
    s.clip(f"{prefix}_loop", 0.6, bones={"drops": {"translate": [[0, 0, 0], [0.6, 0, -loop_move]]}},
           slots={"stream": {"attachment": [[0, "stream"]]}, "drops": {"attachment": [[0, "drops"]]}})
    s.clip(f"{prefix}_close", 0.4, bones={"stream": {"translate": [[0, 0, 0], [0.4, 0, -length]], "scale": [[0, 1, 1], [0.4, 1, 0.02]]}},
           slots={"stream": {"attachment": [[0, "stream"]], **fade([(0, 1), (0.4, 0)])}, "drops": {"attachment": [[0, None]]}})


def pour(folder, color, light, grains):
    s = Skeleton(folder, 0.0)
    length = 300
    if grains:
        stream = "".join(el("circle", cx=20 + 14 * math.sin(k * 1.7), cy=10 + k * 16, r=6, fill=color, stroke=COCOA, stroke_width=3) for k in range(18))
        drops = "".join(el("circle", cx=20 + 16 * math.sin(k * 2.3), cy=10 + k * 20, r=5, fill=light) for k in range(15))
    else:
        stream = outlined("rect", color, x=8, y=4, width=32, height=length - 8, rx=16) + el("rect", x=16, y=12, width=8, height=length - 30, rx=4, fill=light)
        drops = "".join(el("ellipse", cx=24 + 10 * math.sin(k * 2.1), cy=12 + k * 22, rx=5, ry=8, fill=light) for k in range(13))
    write_svg(s.part("stream"), 48, length, f"The stream pouring into the pot ({folder}).", stream)
    write_svg(s.part("drops"), 48, length, f"What glitters in the stream as it flows ({folder}).", drops)
    s.bone("stream")
    s.bone("drops")
    s.slot("stream", "stream")
    s.slot("drops", "drops")
    s.attach("stream", "stream", s.part("stream"), 48, length, pivot=[0.5, 1])
    s.attach("drops", "drops", s.part("drops"), 48, length, pivot=[0.5, 1])
    return s, length


def pot():
    sugar, length = pour("SugarPour", "#FFFFFF", "#FFF1DE", True)
    stream_clip(sugar, "suger", length, 60)
    sugar.write()
    water, length = pour("WaterPour", "#9ADCF5", "#FFFFFF", False)
    stream_clip(water, "water", length, 60)
    water.write()

    fire = Skeleton("Fire", 0.0)
    for k, (c1, c2) in enumerate((("#FF8A5C", "#FFC83D"), ("#FF6F4A", "#FFE08A"))):
        sway = 6 if k else -6
        flame = outlined("path", c1, d=f"M60 150 Q10 140 14 96 Q18 60 44 36 Q40 70 60 72 Q{60 + sway} 30 80 6 Q104 50 106 96 Q108 140 60 150 Z")
        flame += el("path", d=f"M60 140 Q34 134 36 108 Q38 86 52 72 Q54 96 66 96 Q{70 + sway} 80 76 66 Q88 88 86 110 Q84 136 60 140 Z", fill=c2)
        write_svg(fire.part(f"flame{k}"), 120, 160, "A flame of the stove.", flame)
    for k in range(5):
        fire.bone(f"f{k}", x=-200 + 100 * k)
        fire.slot(f"f{k}", f"f{k}")
        for j in range(2):
            fire.attach(f"f{k}", f"flame{j}", fire.part(f"flame{j}"), 120, 160, pivot=[0.5, 0])
    open_b = {f"f{k}": {"scale": [[0, 0.05, 0.05], [0.2 + 0.05 * k, 0.05, 0.05], [0.5, 1, 1, "smooth"]]} for k in range(5)}
    loop_b = {f"f{k}": {"scale": [[0, 1, 1], [0.15 + 0.03 * k, 1.05, 0.9, "smooth"], [0.3 + 0.03 * k, 0.95, 1.1, "smooth"], [0.6, 1, 1]]} for k in range(5)}
    close_b = {f"f{k}": {"scale": [[0, 1, 1], [0.5, 0.05, 0.05, "smooth"]]} for k in range(5)}
    on = {f"f{k}": {"attachment": [[0, f"flame{k % 2}"]]} for k in range(5)}
    loop_s = {f"f{k}": {"attachment": [[0, f"flame{k % 2}"], [0.3, f"flame{(k + 1) % 2}"]]} for k in range(5)}
    fire.clip("dianhuo_open", 0.5, bones=open_b, slots=on)
    fire.clip("dianhuo_loop", 0.6, bones=loop_b, slots=loop_s)
    fire.clip("dianhuo_close", 0.5, bones=close_b, slots={f"f{k}": {"attachment": [[0, f"flame{k % 2}"], [0.5, None]]} for k in range(5)})
    fire.write()


def write_all():
    ham_sauce()
    pizza_make()
    pizza_cut()
    oven()
    pot()
