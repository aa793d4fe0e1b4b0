"""The layout builder of every content script (the scene format of docs/engine.md): UI
objects, images, texts with their localization terms, buttons, the modes' shared pieces of
docs/art.md, and the writers of layouts, pictures and their sprite settings."""
import json

import content_files
from modes_art import layout_json, svg

UI = "Assets/Quobel/UI/"
COMMON = UI + "Common/"
TEXT_DARK = [0.29, 0.18, 0.145, 1]
TEXT_LIGHT = [1, 1, 1, 1]
BACKDROP = [0.169, 0.102, 0.078, 0.55]
# Text alignments.
LEFT, CENTRE, RIGHT = 3, 4, 5
# Anchors stretching an object over its parent.
FULL = ([0, 0], [1, 1])
# The ad banner stands over the bottom BANNER_BAND pixels of every screen, in every fit, and
# nothing hides it: no control reaches into that strip. In a layout centred on the 1080 x 1920
# reference screen a control's lower edge stays at LOWEST_CONTROL_Y or above.
BANNER_BAND = 150
LOWEST_CONTROL_Y = -960 + BANNER_BAND + 20


def write(path, text):
    """Writes the file at `path`, below Assets/Quobel/ or a whole asset path."""
    content_files.write_asset(path if path.startswith("Assets/") else "Assets/Quobel/" + path, text)


def write_picture(folder, name, w, h, comment, body, border=None):
    """An SVG picture under `folder` (below the asset root), with its slicing border when given."""
    write(f"{folder}{name}.svg", svg(w, h, comment, body))
    if border:
        write_meta(f"{folder}{name}.png", {"border": list(border)})


def write_meta(picture_path, meta):
    """A picture's sprite settings (docs/art.md) beside it, as `picture_path` + ".meta"."""
    write(picture_path + ".meta", json.dumps(meta) + "\n")


def write_layout(path, layout):
    """A layout (.prefab) or an animator (.controller); a layout's root stands in a parent
    pivoted at its centre."""
    if "ui" in layout:
        placed(layout, (0.5, 0.5))
    write(path, layout_json(layout) + "\n")


def node(name, size=None, position=None, components=None, children=None, active=True, anchors=None, layer=None,
         scale=None, rotation=None, pivot=None):
    """One object of a layout. `anchors` is "fill" (stretched over its parent) or a pair
    (anchorMin, anchorMax). An active object is the default, left out, and so is a zero
    position where it is where the object would stand without one (see placed())."""
    n = {"name": name}
    if not active:
        n["active"] = False
    if layer is not None:
        n["layer"] = layer
    n["ui"] = True
    if position is not None:
        n["position"] = [position[0], position[1], 0]
    if rotation:
        n["rotation"] = rotation
    if scale is not None:
        n["scale"] = [scale, scale, 1] if not isinstance(scale, (list, tuple)) else list(scale)
    rect = {}
    if anchors == "fill":
        rect["anchorMin"], rect["anchorMax"] = [0, 0], [1, 1]
    elif anchors:
        rect["anchorMin"], rect["anchorMax"] = list(anchors[0]), list(anchors[1])
    if pivot:
        rect["pivot"] = list(pivot)
    if anchors == "fill":
        rect["sizeDelta"] = [0, 0]
    elif size is not None:
        rect["sizeDelta"] = list(size)
    if rect:
        n["rect"] = rect
    if components:
        n["components"] = components
    if children:
        n["children"] = [placed(child, rect.get("pivot", [0.5, 0.5])) for child in children]
    return n


def anchor_point(n):
    """The point of its parent's rectangle an object without a position stands on: its
    anchors blended by its pivot, as fractions of the parent's size."""
    rect = n.get("rect", {})
    low, high, pivot = rect.get("anchorMin", [0.5, 0.5]), rect.get("anchorMax", [0.5, 0.5]), rect.get("pivot", [0.5, 0.5])
    return [low[i] + (high[i] - low[i]) * pivot[i] for i in (0, 1)]


def placed(n, parent_pivot):
    """`n` without its zero position where that is the default: a position counts from the
    parent's pivot, no position stands the object on its anchor point, and the two meet when
    that point is the pivot."""
    if n.get("position") == [0, 0, 0] and anchor_point(n) == list(parent_pivot):
        del n["position"]
    return n


def ref(path):
    """A component field naming another object of the layout by its path."""
    return {"ref": path}


def asset(path):
    return {"asset": path}


def image(picture=None, raycast=False, sliced=False, color=None, kind="Image", **extra):
    """An Image (or another graphic `kind`, a HoleImage) showing `picture`, a path under UI/
    or a whole asset path; it takes no taps unless `raycast`."""
    c = {"type": kind}
    if picture:
        c["sprite"] = {"asset": picture if picture.startswith("Assets/") else UI + picture}
    if color is not None:
        c["color"] = color
    if not raycast:
        c["raycastTarget"] = False
    if sliced:
        c["imageType"] = 1
    c.update(extra)
    return c


def filled(picture, amount=1.0, method=0, origin=0):
    return image(picture, imageType=3, fillMethod=method, fillOrigin=origin, fillAmount=amount)


def text(content="", size=40, color=None, align=CENTRE, fit=False, term=None, raycast=False, smallest=None):
    """A Text (and its Localize when `term` is given); `fit` shrinks it to its box, down to
    `smallest` (half its size by default)."""
    c = [{"type": "Text", "text": content, "fontSize": size, "alignment": align, "color": color or TEXT_DARK}]
    if not raycast:
        c[0]["raycastTarget"] = False
    if fit:
        c[0].update({"resizeTextForBestFit": True, "resizeTextMinSize": smallest or max(16, size // 2), "resizeTextMaxSize": size})
    if term is not None:
        c.append({"type": "Localize", "term": str(term)})
    return c


def label(name, size, position, term=None, content="", font=40, color=None, align=CENTRE, fit=True, active=True):
    return node(name, size, position, text(content, font, color, align, fit, term), active=active)


def button(name, size, position, picture=COMMON + "btn_primary.png", term=None, font=48, children=None, active=True,
           sliced=True, scale=None):
    kids = []
    if term is not None:
        kids.append(node("txt", (size[0] - 60, size[1] - 40), (0, 8), text("", font, TEXT_LIGHT, CENTRE, True, term)))
    kids.extend(children or [])
    return node(name, size, position, [image(picture, raycast=True, sliced=sliced), {"type": "Button"}], kids, active=active,
                scale=scale)


def backdrop(name="black", active=True, button_too=True):
    comps = [image(None, raycast=True, color=BACKDROP)]
    if button_too:
        comps.append({"type": "Button"})
    return node(name, anchors="fill", components=comps, active=active)


def coin(name="icon", size=64, position=(0, 0)):
    return node(name, (size, size), position, [image("Main/coin.png")])


def money_node(name, position, number_name="num"):
    """The coin counter of the top bar, as the main screen shows it."""
    return node(name, (260, 76), position, [image("Main/money_pill.png", sliced=True)], [
        coin("icon", 70, (-104, 0)),
        node(number_name, (160, 60), (20, 0), text("0", 38, TEXT_DARK, RIGHT))])


def head_node(position, icon_path, level_path="Image (1)", name_width=260, with_exp=True):
    """The player's head: the framed avatar with its level pill, the name and the experience
    bar, as on the main screen; `icon_path` and `level_path` name the avatar's and the level
    text's objects under "headDi"."""
    icon_parent, _, icon_name = icon_path.rpartition("/")
    avatar = node(icon_name, (116, 116), None, [image("Icon/11001.png")])
    if icon_parent:
        avatar = node(icon_parent, (116, 116), None, [image("Main/mask_circle.png"), {"type": "Mask", "showMaskGraphic": False}],
                      [avatar])
    level = node(level_path, (110, 40), (0, -62), [image("Main/lv_pill.png", sliced=True)],
                 [node("lv", anchors="fill", components=text("Lv.1", 26, TEXT_LIGHT))])
    children = [node("headDi", (140, 140), (-185, 0), [image("Main/head_frame.png")], [avatar, level]),
                node("name", (name_width, 60), (40, 30), text("", 36, TEXT_DARK, LEFT, True))]
    if with_exp:
        children.append(node("expDi", (300, 28), (70, -30), [image("Main/exp_bg.png", sliced=True)], [
            node("bar", components=[filled(UI + "Main/exp_fill.png", 0)], anchors="fill")]))
    return node("headNode", (520, 150), position, children=children)


def panel(name, size, position=(0, 0), children=None, active=True, scale=None):
    return node(name, size, position, [image(COMMON + "panel.png", sliced=True, raycast=True)], children, active=active,
                scale=scale)
