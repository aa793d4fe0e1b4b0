"""The made foods' templates and the desk's: the Hamburger with its animator, the burger on
the desk (HamShowItem) with its bitten shapes, the pizza being made (CreatePizzaItem), the
pizza on the desk (PizzaShowItem) and its slice (PizzaDragItem), the skewer's fruits
(THL{id}) and the liquid surface's spring (WavePoint)."""
import math

from art import (WHITE, bite, convex_pieces, el, outline_meta, outlined, poly, polygon_points, shadow, shine, simplify,
                 write_meta, write_svg)
from layout_kit import asset, image, node, ref, write_layout
import ham_items
import pizza_items
import skewer_items

PREFABS = "Assets/Quobel/Prefabs/"
GAME_UI = "Assets/Quobel/UI/Game/{0}.png"

# --- the burger ------------------------------------------------------------------------------
# Where each layer rests in the Hamburger layout (its centre, y up) and the animator state
# that drops it in.
HAM_LAYERS = [("bottom", -300, "HamburgerBottom"), ("meat", -215, "HamburgerMeat"), ("cheese", -205, "HamburgerCheese"),
              ("dishes", -115, "HamburgerDishes"), ("sauce", -85, "HamburgerSauce"), ("bread", 35, "HamburgerBread"),
              ("flag", 227, "HamburgerFlag")]
HAM_SIZE = (640, 780)
SAUCE_Y = -85


def drop_state(name, layer, rest, fall=150):
    return {"name": name, "length": 0.45, "loop": False, "curves": [
        {"path": layer, "property": "active", "keys": [[0, 1]]},
        {"path": layer, "property": "anchoredPosition", "keys": [[0, 0, rest + fall], [0.22, 0, rest - 6], [0.32, 0, rest + 4], [0.45, 0, rest]]},
        {"path": layer, "property": "scale", "keys": [[0, 0.96, 1.04, 1], [0.22, 1.06, 0.9, 1], [0.34, 0.98, 1.03, 1], [0.45, 1, 1, 1]]},
    ]}


def hamburger():
    states = [drop_state(state, layer, y) for (layer, y, state) in HAM_LAYERS if layer != "sauce"]
    states.append({"name": "HamburgerSauceClose", "length": 0.1, "loop": False,
                   "curves": [{"path": "sauce", "property": "active", "keys": [[0, 0]]}]})
    states.append({"name": "HamburgerSauce", "length": 0.3, "loop": False, "curves": [
        {"path": "sauce", "property": "active", "keys": [[0, 1]]},
        {"path": "sauce", "property": "scale", "keys": [[0, 1, 1, 1], [0.15, 1.04, 1.08, 1], [0.3, 1, 1, 1]]}]})
    write_layout(PREFABS + "Game/Hamburger.controller", {"name": "Hamburger", "states": states})
    children = []
    for (layer, y, _) in HAM_LAYERS:
        w, h = ham_items.SIZES[layer]
        children.append(node(layer, (w, h), (0, y), [image()], active=False))
        if layer == "sauce":
            children.append(node("sauceAnim", (w, h), (0, SAUCE_Y), [{"type": "Skeleton", "skeletonData": asset("Assets/Quobel/Skeletons/HamSauce/HamSauce.skel"),
                                                                        "raycastTarget": False}], active=False))
    fields = {"type": "Hamburger", "anim": ref(""), "sauceAnim": ref("sauceAnim")}
    for (layer, _, _) in HAM_LAYERS:
        fields[layer] = ref(layer)
    root = node("Hamburger", HAM_SIZE, None, [{"type": "Animator", "controller": asset(PREFABS + "Game/Hamburger.controller")}, fields], children)
    write_layout(PREFABS + "Game/Hamburger.prefab", root)


# The burger on the desk: its copy sits 192 below the icon's pivot; the icon covers it.
ICON_SIZE = (640, 800)
ICON_PIVOT_Y = 0.7375     # the icon spans y -590 .. 210 about its pivot
COPY_Y = -192
SHOW_LIFT = 150           # the desk burger drawn this far above where it is placed


def burger_hull():
    """The burger's outline in the icon's space (y up), finely sampled, flag included."""
    corners = [(-285, -390), (285, -390), (300, -230), (300, -60), (285, 40), (230, 130), (120, 170), (75, 170), (75, 375),
               (-50, 375), (-50, 170), (-120, 170), (-230, 130), (-285, 40), (-300, -60), (-300, -230)]
    return [(x, y + COPY_Y) for (x, y) in polygon_points(corners, 6)]


def bite_into(pts, bites, centre):
    """The outline with bite circles taken out, seen from the centre; each bite's edge gets
    little tooth scallops."""
    out = bite(pts, bites, centre, teeth=0.035)
    # Drop points that stack up where the ray moved them to the same place.
    clean = [out[0]]
    for p in out[1:]:
        if math.hypot(p[0] - clean[-1][0], p[1] - clean[-1][1]) > 1.5:
            clean.append(p)
    return clean


BITES = [(250, -90, 120), (70, -40, 125), (270, -300, 115)]


def ham_eat_shapes():
    w, h = ICON_SIZE
    top = h * (1 - ICON_PIVOT_Y)
    hull = burger_hull()
    centre = (-120, -380)
    for stage, count in ((1, 1), (2, 2)):
        shape = simplify(bite_into(hull, BITES[:count], centre), 1.0)
        svg_pts = [(x + w / 2, top - y) for (x, y) in shape]
        name = "hamEat1" if stage == 1 else "hamEat2"
        write_svg(GAME_UI.format(name), w, h, f"The burger's shape after {count} bite{'s' if count > 1 else ''} (a mask's shape).",
                  poly(svg_pts, WHITE, 0, 0.9))
        write_meta(GAME_UI.format(name), {"outline": outline_meta(convex_pieces(svg_pts), h)})


def ham_show_item():
    ham_eat_shapes()
    w, h = ICON_SIZE
    icon = node("icon", ICON_SIZE, (0, SHOW_LIFT), [image(GAME_UI.format("hamEat1"), enabled=False), {"type": "Mask", "showMaskGraphic": False, "enabled": False}],
                pivot=[0.5, ICON_PIVOT_Y])
    # The root's clear image is the hit area: the burger is picked up anywhere on it. The
    # burger, its hit area and its bite circle are drawn SHOW_LIFT above where it is placed,
    # so that it stands on the desk rather than hanging over its front edge.
    root = node("HamShowItem", (640, 800), None, [
        image(raycast=True, color=[1, 1, 1, 0]),
        {"type": "CircleCollider2D", "radius": 150, "offset": [60, 40 + SHOW_LIFT], "isTrigger": True, "enabled": False},
        {"type": "HamShowItem", "icon": ref("icon"), "circleBox": ref("")}], [icon], pivot=[0.5, ICON_PIVOT_Y - SHOW_LIFT / h])
    write_layout(PREFABS + "Game/HamShowItem.prefab", root)


# --- the pizza -------------------------------------------------------------------------------
CHEESE_SPOTS = [(-150, 110), (20, 180), (170, 90), (-190, -40), (-40, 40), (130, -60), (-110, -170), (60, -190), (200, -150)]
TOPPING_SPOTS = [(-80, 170), (110, 160), (-200, 60), (10, 70), (190, 30), (-120, -60), (70, -80), (-40, -190), (160, -170)]


def pizza_controller():
    curves = []
    for k in range(9):
        t0 = 0.05 * k
        curves.append({"path": f"p{k + 1}", "property": "scale", "keys": [[0, 0, 0, 1], [t0, 0, 0, 1], [t0 + 0.18, 1.18, 1.18, 1], [t0 + 0.3, 1, 1, 1]]})
    write_layout(PREFABS + "Game/PizzaPieces.controller", {"name": "PizzaPieces", "states": [{"name": "PizzaZhishi", "length": 0.75, "loop": False, "curves": curves}]})


def pizza_item():
    pizza_controller()
    c = pizza_items.CRUST
    pieces = lambda spots, size: [node(f"p{k + 1}", (size, size), (x, y), [image()], rotation=(k * 37) % 60 - 30) for k, (x, y) in enumerate(spots)]
    children = [
        node("mianbing", (c, c), (0, 0), [image(pizza_items.PIZA.format("mianbing"))], active=False),
        node("jiangliao", (500, 500), (0, 0), [image()], active=False),
        node("zhishiNode", (c, c), (0, 0), [{"type": "Animator", "controller": asset(PREFABS + "Game/PizzaPieces.controller")}],
             pieces(CHEESE_SPOTS, 140), active=False),
        node("zhuliaoNode", (c, c), (0, 0), [{"type": "Animator", "controller": asset(PREFABS + "Game/PizzaPieces.controller")}],
             pieces(TOPPING_SPOTS, 112), active=False),
        node("tiaoliao", (520, 520), (0, 0), [image()], active=False),
        node("xian", (c, c), (0, 0), [image(pizza_items.PIZA.format("xian"))], active=False),
        node("pizzaAnim", (700, 700), (0, 0), [{"type": "Skeleton", "skeletonData": asset("Assets/Quobel/Skeletons/PizzaMake/PizzaMake.skel"), "raycastTarget": False}], active=False),
        node("qiegeAnim", (700, 700), (0, 0), [{"type": "Skeleton", "skeletonData": asset("Assets/Quobel/Skeletons/PizzaCut/PizzaCut.skel"), "raycastTarget": False}], active=False),
        node("miantuan", (320, 240), (0, 0), [image(pizza_items.PIZA.format("miantuan"), raycast=True), {"type": "Button"}]),
    ]
    fields = {"type": "CreatePizzaItem", "miantuan": ref("miantuan"), "mianbing": ref("mianbing"), "jiangliao": ref("jiangliao"), "tiaoliao": ref("tiaoliao"),
              "zhishiNode": ref("zhishiNode"), "zhuliaoNode": ref("zhuliaoNode"), "xian": ref("xian"), "pizzaAnim": ref("pizzaAnim"), "qiegeAnim": ref("qiegeAnim")}
    write_layout(PREFABS + "Game/CreatePizzaItem.prefab", node("CreatePizzaItem", (700, 700), None, [fields], children))


def board():
    w = 760
    body = shadow(w / 2, w / 2 + 30, w * 0.44, 40)
    body += outlined("circle", "#C98A5B", cx=w / 2, cy=w / 2, r=w / 2 - 14)
    body += el("circle", cx=w / 2, cy=w / 2, r=w / 2 - 44, fill="#E0A878")
    for k in range(4):
        y = 200 + k * 110
        body += el("path", d=f"M140 {y} Q{w / 2} {y + 14} {w - 140} {y}", fill="none", stroke="#D39766", stroke_width=6, stroke_linecap="round")
    body += shine(220, 150, 60, 14, -30)
    write_svg(pizza_items.PIZA.format("board"), w, w, "The round wooden board the pizza is served on.", body)


PIZZA_LIFT = 100


def pizza_show_item():
    board()
    m = pizza_items.MASK
    # Drawn PIZZA_LIFT above where it is placed (the board by its pivot, the pizza by its
    # position), so that it stands on the desk rather than hanging over its front edge.
    root = node("PizzaShowItem", (760, 760), None, [image(pizza_items.PIZA.format("board"), raycast=True), {"type": "PizzaShowItem", "mask": ref("mask"), "hengxian": ref("hengxian")}],
                [node("mask", (m, m), (0, PIZZA_LIFT), [image(pizza_items.PIZA.format("1")), {"type": "Mask", "showMaskGraphic": False}]),
                 node("hengxian", (m, m), (0, PIZZA_LIFT), [image(pizza_items.PIZA.format("hengxian"))], active=False)], pivot=[0.5, 0.5 - PIZZA_LIFT / 760])
    write_layout(PREFABS + "Game/PizzaShowItem.prefab", root)
    heng = [node(f"heng{n}", (m, m), (0, 0), [image(pizza_items.PIZA.format(f"heng{n}"))], active=False) for n in range(1, 5)]
    eat = node("eat", (400, 400), (0, 0), [{"type": "CircleCollider2D", "radius": 200, "isTrigger": True}, {"type": "PizzaDragEat"}])
    slice_ = node("PizzaDragItem", (m, m), None, [{"type": "PizzaDragItem", "hengArr": [ref(f"heng{n}") for n in range(1, 5)], "mask": ref("mask")}],
                  [node("mask", (m, m), (0, 0), [image(pizza_items.PIZA.format("5")), {"type": "Mask", "showMaskGraphic": False}])] + heng + [eat], scale=0.4)
    write_layout(PREFABS + "Game/PizzaDragItem.prefab", slice_)


# --- the skewer's fruits -----------------------------------------------------------------
def fruits():
    for fid in skewer_items.FRUITS:
        s = skewer_items.SIZE
        root = node(f"THL{fid}", (124, 124), None, [
            {"type": "Rigidbody2D", "bodyType": 1, "freezeRotation": True},
            {"type": "CircleCollider2D", "radius": skewer_items.RADIUS, "friction": 0.2, "enabled": False},
            {"type": "TangHuLuItem", "body": ref("")}],
            [node("icon1", (s, s), (0, 0), [image(skewer_items.FRUIT.format(fid, 1), raycast=True)]),
             node("icon2", (s, s), (0, 0), [image(skewer_items.FRUIT.format(fid, 2), raycast=True)], active=False)])
        write_layout(PREFABS + f"TangHuLu/THL{fid}.prefab", root)


# The skewer: its origin at the handle's end, the stick going up; the fruits stack in a
# channel as wide as one fruit above the handle, five fill it.
SKEWER_SIZE = (140, 820)
HANDLE_TOP = 140
TOP_MARK = 720


def skewer(at=""):
    """The skewer as its own template, or (`at` its path) inside a screen's layout."""
    half = skewer_items.RADIUS + 1
    wall = 12
    channel = [[-half - wall, HANDLE_TOP - wall], [half + wall, HANDLE_TOP - wall], [half + wall, 800], [half, 800], [half, HANDLE_TOP],
               [-half, HANDLE_TOP], [-half, 800], [-half - wall, 800]]
    return node("CreateTangHuItem", SKEWER_SIZE, None, [
        image("Assets/Quobel/UI/TangHuLu/stick.png", raycast=True, preserveAspect=True),
        {"type": "CanvasGroup"},
        {"type": "PolygonCollider2D", "points": channel, "friction": 0.1},
        {"type": "CreateTangHuItem", "calPos": ref(at + "calPos")}],
        [node("calPos", (10, 10), (0, TOP_MARK))], pivot=[0.5, 0])


def wave_point():
    write_layout(PREFABS + "Game/WavePoint.prefab",
               node("WavePoint", (24, 24), None, [{"type": "WaterSpring"}, {"type": "CircleCollider2D", "radius": 18, "isTrigger": True}]))


def write_all():
    hamburger()
    ham_show_item()
    pizza_item()
    pizza_show_item()
    fruits()
    write_layout(PREFABS + "Game/CreateTangHuItem.prefab", skewer())
    wave_point()
