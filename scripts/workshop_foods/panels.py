"""The three workshop screens' layouts (CreateHamburgerPanel, CreatePizzaPanel,
CreateTangHuLuPanel) with the pictures only they use: the counter board, the oven's button,
the drop ring, the pot scene and the prompts' animators. The shared workshop pieces (list
tray and cards, progress bar, money pill, tips button and bubble, guide paw, next button)
are the tea workshop's, under "Assets/Quobel/UI/Game/"."""
import math

from art import COCOA, WHITE, el, fmt, outlined, path, shadow, shine, write_svg
from layout_kit import FULL, LOWEST_CONTROL_Y, TEXT_DARK, asset, image, node, ref, text, write_layout
import food_templates

PREFABS = "Assets/Quobel/Prefabs/Game/"
GAME = "Assets/Quobel/UI/Game/{0}.png"
THL = "Assets/Quobel/UI/TangHuLu/{0}.png"
# The choice list stands on the banner's strip with its lower edge at the lowest a control may
# take; what stands on the desk is lifted with it, and the top of the screen stays.
LIST_H = 300
LIST_Y = LOWEST_CONTROL_Y + LIST_H // 2
LIFT = LIST_Y - (-770)


# --- the pieces every workshop screen has ----------------------------------------------------
def desk(position):
    return node("desk", (1080, 400), position, [image("Assets/Quobel/UI/Items/desk/13001.png")])


def top_bar():
    """The progress bar, the coin counter and the task button."""
    return [
        node("progressNode", (760, 60), (0, 790), [image(GAME.format("progress_bg"))],
             [node("bar", (736, 36), None, [image(GAME.format("progress_fill"), imageType=3, fillMethod=0, fillOrigin=0, fillAmount=0)])]),
        node("moneyNode", (300, 90), (-360, 880), [image(GAME.format("money_pill"))],
             [node("coin", (64, 64), (-108, 2), [image("Assets/Quobel/UI/Main/coin.png")]),
              node("num", (190, 70), (28, 2), text("0", 44, TEXT_DARK, align=3, fit=True))]),
        node("tipsBtn", (120, 120), (440, 880), [image(GAME.format("tips_btn"), raycast=True), {"type": "Button"}]),
    ]


def shared(tips_term=None, tips_controller=True, tips_y=655):
    """The background, desk, progress bar, coins, task tip and prompt."""
    tips_comps = text("", 46, TEXT_DARK, term=tips_term, fit=True)
    if tips_controller:
        tips_comps.append({"type": "Animator", "controller": asset(PREFABS + "FoodTips.controller")})
    nodes = [
        desk((0, -520 + LIFT)),
        *top_bar(),
        node("tipsBg", (860, 150), (0, tips_y - 5), [image(GAME.format("tips_bubble"), sliced=True), {"type": "CanvasGroup"},
                                              {"type": "TipsBubble", "tips": ref("bg/tips")}]),
        # On the middle of the bubble's body (its picture has the shadow below), two lines
        # at most, clear of the outline.
        node("tips", (760, 96), (0, tips_y + 2), tips_comps),
    ]
    return nodes


def choose_view(active=True):
    return node("chooseView", (1040, LIST_H), (0, LIST_Y), [
        image(GAME.format("tray"), raycast=True, sliced=True),
        {"type": "ScrollRect", "content": ref("bg/chooseView/Viewport/Content"), "viewport": ref("bg/chooseView/Viewport"), "horizontal": True, "vertical": False}],
        [node("Viewport", (862, 260), None, [{"type": "RectMask2D"}],
              [node("Content", (0, 250), None, [
                  {"type": "HorizontalLayoutGroup", "spacing": 20, "padding": [14, 14, 5, 5], "childAlignment": 3, "childControlWidth": False,
                   "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False},
                  {"type": "ContentSizeFitter", "horizontalFit": 2}], anchors=([0, 0.5], [0, 0.5]), pivot=[0, 0.5])]),
         node("leftBtn", (76, 120), (-480, 0), [image(GAME.format("arrow_left"), raycast=True), {"type": "Button"}], active=False),
         node("rightBtn", (76, 120), (480, 0), [image(GAME.format("arrow_right"), raycast=True), {"type": "Button"}], active=False)],
        active=active)


def next_button(pos=(345, -500 + LIFT)):
    return node("nextStepBtn", (320, 150), pos, [
        image("Assets/Quobel/UI/Common/btn_primary.png", raycast=True, sliced=True), {"type": "Button", "interactable": False},
        {"type": "CanvasGroup"}, {"type": "Animator", "controller": asset(PREFABS + "NextButton.controller")}],
        [node("txt", (260, 90), (0, 8), text("", 50, (1, 1, 1, 1), term="making_next", fit=True))])


def hand(name, pos, active=False, rot=0):
    return node(name, (140, 160), pos, [image(GAME.format("hand")), {"type": "Animator", "controller": asset(PREFABS + "HandTap.controller")}],
                active=active, rotation=rot)


def panel(name, bg_children):
    root = node(name, (0, 0), None, [{"type": "CanvasGroup"}],
                [node("bg", (0, 0), None, [image("Assets/Quobel/UI/Items/bg/14001.png", raycast=True)], bg_children, anchors=FULL)], anchors=FULL)
    write_layout(PREFABS + name + ".prefab", root)


def controllers():
    write_layout(PREFABS + "FoodTips.controller", {"name": "FoodTips", "states": [
        {"name": "BigTipsAnim", "length": 0.36, "loop": False, "curves": [
            {"path": "", "property": "scale", "keys": [[0, 0.2, 0.2, 1], [0.2, 1.08, 1.08, 1], [0.36, 1, 1, 1]]},
            {"path": "", "property": "alpha", "keys": [[0, 0], [0.12, 1], [0.36, 1]]}]},
        {"name": "BigTipsAnimClose", "length": 0.2, "loop": False, "curves": [
            {"path": "", "property": "scale", "keys": [[0, 1, 1, 1], [0.2, 0.4, 0.4, 1]]},
            {"path": "", "property": "alpha", "keys": [[0, 1], [0.2, 0]]}]}]})
    write_layout(PREFABS + "PotButton.controller", {"name": "PotButton", "default": "Wiggle", "states": [
        {"name": "Wiggle", "length": 1.2, "loop": True, "curves": [
            {"path": "", "property": "scale", "keys": [[0, 1, 1, 1], [0.3, 1.08, 1.08, 1], [0.6, 1, 1, 1], [1.2, 1, 1, 1]]}]}]})
    write_layout(PREFABS + "PotBubbles.controller", {"name": "PotBubbles", "default": "Boil", "states": [
        {"name": "Boil", "length": 0.9, "loop": True, "curves": [
            {"path": "", "property": "scale", "keys": [[0, 0.96, 1, 1], [0.45, 1.04, 0.92, 1], [0.9, 0.96, 1, 1]]}]}]})


# --- the hamburger ---------------------------------------------------------------------------
def board_picture():
    w, h = 820, 260
    body = shadow(w / 2, h - 24, w * 0.46, 20)
    body += outlined("rect", "#C98A5B", x=16, y=40, width=w - 32, height=h - 90, rx=60)
    body += el("rect", x=44, y=60, width=w - 88, height=h - 140, rx=44, fill="#E0A878")
    for k in range(3):
        y = 86 + 26 * k
        body += path(f"M90 {y} Q{w / 2} {y + 8} {w - 90} {y}", width=5, color="#D39766")
    body += shine(150, 80, 60, 10, 0)
    write_svg(GAME.format("serving_board"), w, h, "The wooden board the burger is stacked on.", body)


def hamburger_panel():
    board_picture()
    bg = shared()
    bg += [
        node("board", (820, 260), (0, -300 + LIFT), [image(GAME.format("serving_board"))]),
        node("capNode", (640, 780), (0, 80 + LIFT)),
        choose_view(),
        next_button(),
        hand("clickHand", (-300, -830 + LIFT)),
    ]
    panel("CreateHamburgerPanel", bg)


# --- the pizza -------------------------------------------------------------------------------
def oven_button():
    body = shadow(60, 112, 48, 8)
    body += outlined("circle", "#E0613F", cx=60, cy=66, r=50)
    body += outlined("circle", "#FF8A5C", cx=60, cy=58, r=50)
    body += outlined("path", "#FFC83D", 5, d="M60 26 Q84 50 76 70 Q72 86 60 88 Q46 86 44 70 Q40 54 52 42 Q54 56 60 58 Q58 44 60 26 Z")
    body += shine(40, 34, 12, 7)
    write_svg(GAME.format("oven_button"), 120, 130, "The oven's round bake button with a flame.", body)


def pizza_board():
    w = 780
    body = shadow(w / 2, w / 2 + 34, w * 0.44, 36)
    body += outlined("circle", "#C98A5B", cx=w / 2, cy=w / 2, r=w / 2 - 14)
    body += el("circle", cx=w / 2, cy=w / 2, r=w / 2 - 40, fill="#E0A878")
    body += shine(210, 140, 60, 14, -30)
    write_svg(GAME.format("pizza_peel"), w, w, "The round board the pizza is made on.", body)


def pizza_panel():
    oven_button()
    pizza_board()
    bg = shared()
    bg += [
        node("peel", (780, 780), (0, LIFT), [image(GAME.format("pizza_peel"))]),
        node("capNode", (700, 700), (0, LIFT)),
        choose_view(active=False),
        next_button(),
        hand("clickHand", (-300, -830 + LIFT)),
        node("kaoNode", (800, 620), (1300, 0), None, [
            node("kaobackAnim", (800, 620), (0, 0), [{"type": "Skeleton", "skeletonData": asset("Assets/Quobel/Skeletons/OvenBack/OvenBack.skel"), "raycastTarget": False}]),
            node("kaoAnim", (800, 620), (0, 0), [{"type": "Skeleton", "skeletonData": asset("Assets/Quobel/Skeletons/OvenFront/OvenFront.skel"),
                                                   "startingAnimation": "idle", "startingLoop": False, "raycastTarget": False}]),
            node("kaoxiangBtn", (120, 130), (300, -110), [image(GAME.format("oven_button"), raycast=True), {"type": "Button", "interactable": False}]),
            hand("clickHand", (330, -220)),
        ], active=False),
    ]
    panel("CreatePizzaPanel", bg)


# --- the candied-fruit skewer ----------------------------------------------------------------
RING = 190  # the drop ring's picture, around a fruit (124 across)


def drop_ring():
    c = RING / 2
    body = el("circle", cx=c, cy=c, r=c - 12, fill=WHITE, fill_opacity="0.3", stroke=WHITE, stroke_width=10, stroke_dasharray="30 20", stroke_linecap="round")
    body += path(f"M{fmt(c)} {fmt(c - 38)} L{fmt(c)} {fmt(c + 30)} M{fmt(c - 24)} {fmt(c + 8)} L{fmt(c)} {fmt(c + 32)} L{fmt(c + 24)} {fmt(c + 8)}", width=10, color=WHITE)
    write_svg(THL.format("drop_ring"), RING, RING, "The ring above the stick where a fruit is let go.", body)


POT_W, POT_H = 640, 440        # the pot's pictures, centred on the pot node
STOVE = (760, 200)             # the stove under it
RIM_Y, RIM_RX, RIM_RY = 130, 300, 64   # the rim's ellipse in the pot node's space (y up)


def pot_pictures():
    w, h = POT_W, POT_H
    cy = h / 2 - RIM_Y  # the rim's centre in the pictures (y down)
    # Behind what it holds: the rim and the dark inside of the pot.
    back = outlined("ellipse", "#FFF4E6", cx=w / 2, cy=cy, rx=RIM_RX, ry=RIM_RY)
    back += el("ellipse", cx=w / 2, cy=cy + 4, rx=RIM_RX - 24, ry=RIM_RY - 12, fill="#7A3E2E")
    write_svg(THL.format("pot_back"), w, h, "The rim and the inside of the syrup pot.", back)
    # In front of it: the wall below the rim's near half, with handles.
    bottom = h - 30
    wall = (f"M{fmt(w / 2 - RIM_RX)} {fmt(cy)} A{RIM_RX} {RIM_RY} 0 0 0 {fmt(w / 2 + RIM_RX)} {fmt(cy)} "
            f"L{fmt(w / 2 + 250)} {fmt(bottom - 30)} Q{fmt(w / 2 + 244)} {fmt(bottom)} {fmt(w / 2 + 200)} {fmt(bottom)} "
            f"L{fmt(w / 2 - 200)} {fmt(bottom)} Q{fmt(w / 2 - 244)} {fmt(bottom)} {fmt(w / 2 - 250)} {fmt(bottom - 30)} Z")
    front = shadow(w / 2, bottom + 6, 230, 12)
    for side in (-1, 1):
        x = w / 2 + side * (RIM_RX + 6)
        front += outlined("rect", "#E0613F", x=x - 36, y=cy + 40, width=72, height=40, rx=20)
    front += el("path", d=f"{wall}", fill="#FF8A5C", stroke=COCOA, stroke_width=6, stroke_linejoin="round")
    front += el("path", d=f"M{fmt(w / 2 - 236)} {fmt(bottom - 70)} Q{fmt(w / 2)} {fmt(bottom - 40)} {fmt(w / 2 + 236)} {fmt(bottom - 70)} "
                         f"L{fmt(w / 2 + 246)} {fmt(bottom - 30)} Q{fmt(w / 2)} {fmt(bottom + 2)} {fmt(w / 2 - 246)} {fmt(bottom - 30)} Z", fill="#E0613F")
    front += path(f"M{fmt(w / 2 - RIM_RX + 4)} {fmt(cy + 6)} A{RIM_RX - 4} {RIM_RY - 4} 0 0 0 {fmt(w / 2 + RIM_RX - 4)} {fmt(cy + 6)}", width=14, color="#FFF4E6")
    for k, x in enumerate((w / 2 - 120, w / 2, w / 2 + 120)):
        front += outlined("circle", "#FFF8EE", 4, cx=x, cy=cy + 150 + (10 if k == 1 else 0), r=14)
    front += el("path", d=f"M{fmt(w / 2 - 230)} {fmt(cy + 90)} Q{fmt(w / 2 - 220)} {fmt(cy + 180)} {fmt(w / 2 - 180)} {fmt(cy + 230)}",
                fill="none", stroke=WHITE, stroke_opacity="0.4", stroke_width=16, stroke_linecap="round")
    write_svg(THL.format("pot_front"), w, h, "The syrup pot's front wall, with its handles.", front)
    # What it holds, seen on top inside the rim: water, sugar, then the syrup over both.
    sw, sh = 2 * (RIM_RX - 30), 2 * (RIM_RY - 16)
    write_svg(THL.format("pot_water"), sw, sh, "Water in the pot.",
              el("ellipse", cx=sw / 2, cy=sh / 2, rx=sw / 2, ry=sh / 2, fill="#9ADCF5") + el("ellipse", cx=sw / 2 - 60, cy=sh / 2 - 8, rx=90, ry=8, fill=WHITE, fill_opacity="0.5"))
    sugar = el("ellipse", cx=sw / 2, cy=sh / 2, rx=sw / 2, ry=sh / 2, fill="#FFFFFF")
    for k in range(34):
        a = 2 * math.pi * k / 34
        rr = 0.3 + 0.6 * ((k * 7) % 10) / 10
        x, y = sw / 2 + math.cos(a) * rr * sw / 2, sh / 2 + math.sin(a) * rr * sh / 2
        sugar += el("rect", x=x - 5, y=y - 5, width=10, height=10, rx=2, fill="#E8DED2", transform=f"rotate({(k * 29) % 90} {fmt(x)} {fmt(y)})")
    write_svg(THL.format("pot_sugar"), sw, sh, "Sugar poured into the pot.", sugar)
    syrup = el("ellipse", cx=sw / 2, cy=sh / 2, rx=sw / 2, ry=sh / 2, fill="#E8424F")
    syrup += el("ellipse", cx=sw / 2 - 40, cy=sh / 2 - 10, rx=150, ry=12, fill="#FF8A7A")
    write_svg(THL.format("pot_syrup"), sw, sh, "The red syrup, boiling.", syrup)
    bubbles = "".join(outlined("circle", "#FF8A7A", 4, cx=x, cy=y, r=r) + el("circle", cx=x - r * 0.3, cy=y - r * 0.3, r=r * 0.3, fill=WHITE, fill_opacity="0.6")
                      for (x, y, r) in ((70, 40, 16), (160, 24, 11), (250, 46, 20), (340, 22, 13), (420, 40, 17), (200, 16, 8)))
    write_svg(THL.format("pot_bubbles"), 480, 70, "Bubbles in the boiling syrup.", bubbles)
    # The stove under the pot and its knob: low enough to stand clear of the banner's strip.
    sw2, sh2 = STOVE
    stove = shadow(sw2 / 2, sh2 - 12, sw2 * 0.44, 12)
    stove += outlined("rect", "#6EC6F0", x=20, y=40, width=sw2 - 40, height=sh2 - 66, rx=44)
    stove += el("rect", x=36, y=sh2 - 72, width=sw2 - 72, height=34, rx=17, fill="#3E9BD0")
    stove += outlined("rect", "#FFF4E6", x=14, y=20, width=sw2 - 28, height=52, rx=26)
    stove += outlined("ellipse", "#4B4452", cx=sw2 / 2 - 40, cy=30, rx=230, ry=22)
    stove += el("rect", x=70, y=92, width=300, height=48, rx=20, fill="#FFFFFF", fill_opacity="0.35")
    stove += shine(80, 86, 30, 8, 0)
    write_svg(THL.format("stove"), sw2, sh2, "The stove under the pot.", stove)
    for name, colour in (("knob_off", "#CFC4BC"), ("knob_on", "#FFC83D")):
        knob = shadow(60, 108, 40, 6) + outlined("circle", colour, cx=60, cy=60, r=48) + outlined("rect", WHITE, 5, x=52, y=16, width=16, height=48, rx=8) + shine(40, 40, 10, 6)
        write_svg(THL.format(name), 120, 120, f"The stove's knob ({'off' if name.endswith('off') else 'on: turn it'}).", knob)
    # The sugar bag, closed and open, and the water jug.
    bag = outlined("path", "#FFF8EE", d="M30 60 L150 60 L164 220 Q164 236 148 236 L32 236 Q16 236 16 220 Z")
    bag += outlined("rect", "#FF9EB5", x=40, y=120, width=100, height=70, rx=16) + outlined("rect", WHITE, 4, x=64, y=140, width=52, height=30, rx=8)
    closed = bag + outlined("path", "#F4D9B8", d="M30 60 L40 20 L140 20 L150 60 Z") + shine(40, 90, 8, 24, 0)
    opened = bag + outlined("path", "#F4D9B8", d="M30 60 L18 12 L70 34 L110 34 L162 12 L150 60 Z") + el("ellipse", cx=90, cy=52, rx=52, ry=10, fill="#FFFFFF") + shine(40, 90, 8, 24, 0)
    write_svg(THL.format("sugar_closed"), 180, 250, "A bag of sugar, closed.", closed)
    write_svg(THL.format("sugar_open"), 180, 250, "A bag of sugar, torn open.", opened)
    jug = outlined("path", "none", 14, d="M150 80 Q196 90 190 140 Q184 186 150 190")
    jug += outlined("path", "#DFF3FB", d="M40 50 L150 50 L160 226 Q160 240 146 240 L44 240 Q30 240 30 226 Z")
    jug += el("path", d="M42 110 L148 110 L154 226 Q154 234 146 234 L44 234 Q36 234 36 226 Z", fill="#6EC6F0")
    jug += outlined("path", "#DFF3FB", d="M40 50 L16 26 L64 42 Z")
    jug += el("path", d="M60 130 Q90 140 120 130", fill="none", stroke=WHITE, stroke_opacity="0.6", stroke_width=8, stroke_linecap="round")
    jug += shine(56, 84, 8, 24, 0)
    write_svg(THL.format("water_jug"), 200, 250, "A jug of water.", jug)
    arrow = path("M40 10 L40 70 M14 46 L40 72 L66 46", width=24) + path("M40 10 L40 70 M14 46 L40 72 L66 46", width=12, color=WHITE)
    write_svg(THL.format("hint_arrow"), 80, 90, "A bouncing arrow pointing at what to tap.", arrow)


def bouncing(name, pos, active=False):
    return node(name, (80, 90), pos, [image(THL.format("hint_arrow")), {"type": "Animator", "controller": asset(PREFABS + "PotButton.controller")}],
                active=active)


def skewer_panel():
    drop_ring()
    pot_pictures()
    # The prompt moves up out of the pot's way when the pot comes in. The empty stick stands
    # at the list's top edge, the drop ring above it clear of the prompt.
    bg = shared(tips_y=575)
    base = LIST_Y + LIST_H // 2 - 10
    drop = base + 900
    skewer = food_templates.skewer("bg/CreateTangHuItem/")
    skewer["position"] = [0, base, 0]
    content = (2 * (RIM_RX - 30), 2 * (RIM_RY - 16))
    guo = node("guo", (POT_W, POT_H), (0, -440), None, [
        node("fireAnim", (500, 200), (0, -250), [{"type": "Skeleton", "skeletonData": asset("Assets/Quobel/Skeletons/Fire/Fire.skel"), "raycastTarget": False}], active=False),
        node("back", (POT_W, POT_H), (0, 0), [image(THL.format("pot_back"))]),
        node("shui", content, (0, RIM_Y - 6), [image(THL.format("pot_water"), imageType=3, fillMethod=1, fillOrigin=0, fillAmount=0)]),
        node("tang", content, (0, RIM_Y - 4), [image(THL.format("pot_sugar"), imageType=3, fillMethod=1, fillOrigin=0, fillAmount=0)]),
        node("tangjiang", content, (0, RIM_Y - 4), [image(THL.format("pot_syrup"), color=[1, 1, 1, 0])]),
        node("qipao", (480, 70), (0, RIM_Y), [image(THL.format("pot_bubbles")), {"type": "Animator", "controller": asset(PREFABS + "PotBubbles.controller")}], active=False),
        node("sugarBtn", (180, 250), (-330, 250), [image(THL.format("sugar_closed"), raycast=True, color=[1, 1, 1, 0]), {"type": "Button", "interactable": False},
                                                  {"type": "Animator", "controller": asset(PREFABS + "PotButton.controller"), "enabled": False}],
             [node("img1", (180, 250), (0, 0), [image(THL.format("sugar_closed"))]), node("img2", (180, 250), (0, 0), [image(THL.format("sugar_open"))], active=False)],
             pivot=[0.5, 0.1]),
        node("waterBtn", (200, 250), (330, 250), [image(THL.format("water_jug"), raycast=True), {"type": "Button", "interactable": False},
                                                 {"type": "Animator", "controller": asset(PREFABS + "PotButton.controller"), "enabled": False}], pivot=[0.5, 0.1]),
        node("sugarAnim", (60, 300), (-140, 380), [{"type": "Skeleton", "skeletonData": asset("Assets/Quobel/Skeletons/SugarPour/SugarPour.skel"), "raycastTarget": False}], active=False),
        node("waterAnim", (60, 300), (140, 380), [{"type": "Skeleton", "skeletonData": asset("Assets/Quobel/Skeletons/WaterPour/WaterPour.skel"), "raycastTarget": False}], active=False),
        bouncing("sugerTips", (-330, 580)),
        bouncing("waterTips", (330, 580)),
        node("shakeTips", (300, 130), (0, 640), [image(GAME.format("shake_arrows"))], active=False),
        node("front", (POT_W, POT_H), (0, 0), [image(THL.format("pot_front"))]),
    ])
    # The pot's bottom rests on the stove's top plate; the knob's lower edge keeps above the
    # lowest a control may take.
    knob_y = -20
    stove = node("zaotai", STOVE, (0, LOWEST_CONTROL_Y + 10 + 60 - knob_y), [image(THL.format("stove"))], [
        node("startBtn", (120, 120), (290, knob_y), [image(THL.format("knob_off"))]),
        node("startEd", (120, 120), (290, knob_y), [image(THL.format("knob_on"), raycast=True), {"type": "Button"},
                                                    {"type": "Animator", "controller": asset(PREFABS + "PotButton.controller")}], active=False),
        bouncing("fireTips", (290, knob_y + 115)),
    ])
    bg += [
        node("holder", (200, 120), (0, base - 30), [image(THL.format("holder"))]),
        node("dropPos", (10, 10), (0, drop)),
        node("quanNode", (RING, RING), (0, drop), [image(THL.format("drop_ring"))]),
        node("createBg", (0, 0), None, [{"type": "CanvasGroup", "alpha": 0}], [stove, guo], anchors=FULL, active=False),
        skewer,
        choose_view(),
    ]
    panel("CreateTangHuLuPanel", bg)


def write_all():
    controllers()
    hamburger_panel()
    pizza_panel()
    skewer_panel()
