"""Layout builders: objects in the scene format (docs/engine.md, "Assets and layouts")."""


def node(name, pos=None, size=None, comps=None, children=None, active=None, rot=None, pivot=None, anchors=None, scale=None, layer=None):
    n = {"name": name, "ui": True}
    if active is False:
        n["active"] = False
    if layer is not None:
        n["layer"] = layer
    if pos is not None:
        n["position"] = [pos[0], pos[1], 0]
    if rot:
        n["rotation"] = rot
    if scale is not None:
        n["scale"] = [scale, scale, 1] if isinstance(scale, (int, float)) else scale
    rect = {}
    if anchors:
        rect["anchorMin"], rect["anchorMax"] = anchors
    if pivot:
        rect["pivot"] = pivot
    if size is not None:
        rect["sizeDelta"] = list(size)
    if rect:
        n["rect"] = rect
    if comps:
        n["components"] = comps
    if children:
        n["children"] = children
    return n


def image(sprite=None, ray=False, color=None, kind=None, enabled=None, **extra):
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = {"asset": sprite}
    c["raycastTarget"] = ray
    if color:
        c["color"] = color
    if kind is not None:
        c["imageType"] = kind
    if enabled is False:
        c["enabled"] = False
    c.update(extra)
    return c


def text(value="", size=44, color=(0.29, 0.18, 0.145, 1), align=4, best=True, term=None):
    comps = [{"type": "Text", "text": value, "fontSize": size, "alignment": align, "color": list(color), "raycastTarget": False}]
    if best:
        comps[0].update({"resizeTextForBestFit": True, "resizeTextMinSize": max(18, size // 2), "resizeTextMaxSize": size})
    if term:
        comps.append({"type": "Localize", "term": term})
    return comps


def ref(path):
    return {"ref": path}


def asset(path):
    return {"asset": path}


FULL = ([0, 0], [1, 1])
