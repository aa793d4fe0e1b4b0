"""The SVG builder of every content script: the picture (svg), its elements (el, outlined,
group) and the style's pieces (docs/art.md: flat shapes, one cocoa outline of 6 px, one
white highlight, a flat shadow). Shapes that can be bitten are outlines of points from
which bite circles are cut along rays from the shape's centre."""
import json
import math

COCOA = "#5B3A2E"
WHITE = "#FFFFFF"


def svg(w, h, comment, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f"  <!-- {comment} -->\n{body}</svg>\n")


def stroked(width=6, color=COCOA):
    """The style's outline, as el() attributes."""
    return {"stroke": color, "stroke_width": str(width), "stroke_linejoin": "round", "stroke_linecap": "round"}


def indented(body):
    """Elements one level further in, as under a group that wraps every one."""
    return "".join("  " + line for line in body.splitlines(keepends=True))


def group(body, **attrs):
    """Elements under one <g>: a shared transform or outline."""
    parts = "".join(f' {k.rstrip("_").replace("_", "-")}="{v}"' for k, v in attrs.items())
    return f"  <g{parts}>\n{body}  </g>\n"


def el(tag, **attrs):
    parts = []
    for k, v in attrs.items():
        k = k.rstrip("_").replace("_", "-")
        if isinstance(v, float):
            v = f"{v:.1f}"
        parts.append(f'{k}="{v}"')
    return f"  <{tag} {' '.join(parts)}/>\n"


def outlined(tag, fill, sw=6, **attrs):
    return el(tag, fill=fill, stroke=COCOA, stroke_width=sw, stroke_linejoin="round", stroke_linecap="round", **attrs)


def shade(color, amount):
    """The colour darkened (amount < 0) or lightened (amount > 0) by a share of the way."""
    c = color.lstrip("#")
    r, g, b = (int(c[i:i + 2], 16) for i in (0, 2, 4))
    t = 255 if amount > 0 else 0
    a = abs(amount)
    r, g, b = (round(v + (t - v) * a) for v in (r, g, b))
    return f"#{r:02X}{g:02X}{b:02X}"


# --- outlines ----------------------------------------------------------------------------
def star_corners(cx, cy, r, inner=0.48, n=5, rot=-90):
    """A star's tips and notches in turn, the first tip `rot` degrees round; the notches sit
    at `inner` of the radius."""
    pts = []
    for i in range(2 * n):
        rr = r if i % 2 == 0 else r * inner
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def star_points(cx, cy, r, inner=0.48, n=5, rot=-90):
    """The star's corners as a polygon's points."""
    return " ".join(f"{x:.1f},{y:.1f}" for (x, y) in star_corners(cx, cy, r, inner, n, rot))


def ellipse_points(cx, cy, rx, ry, n=120, start=0.0):
    return [(cx + rx * math.cos(start + 2 * math.pi * i / n), cy + ry * math.sin(start + 2 * math.pi * i / n)) for i in range(n)]


def polygon_points(corners, step=4.0):
    """The corners' outline sampled every `step` units (so that bites cut it finely)."""
    pts = []
    for i, (x0, y0) in enumerate(corners):
        x1, y1 = corners[(i + 1) % len(corners)]
        n = max(1, int(math.hypot(x1 - x0, y1 - y0) / step))
        pts.extend((x0 + (x1 - x0) * k / n, y0 + (y1 - y0) * k / n) for k in range(n))
    return pts


def rounded_rect_points(x, y, w, h, r, step=4.0):
    pts = []
    corners = [(x + w - r, y + r, -90), (x + w - r, y + h - r, 0), (x + r, y + h - r, 90), (x + r, y + r, 180)]
    for i, (cx, cy, a0) in enumerate(corners):
        for k in range(10):
            a = math.radians(a0 + 9 * k)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        nx, ny = corners[(i + 1) % 4][:2]
        ex, ey = cx + r * math.cos(math.radians(a0 + 90)), cy + r * math.sin(math.radians(a0 + 90))
        sx, sy = nx + r * math.cos(math.radians(a0 + 90)), ny + r * math.sin(math.radians(a0 + 90))
        n = max(1, int(math.hypot(sx - ex, sy - ey) / step))
        pts.extend((ex + (sx - ex) * j / n, ey + (sy - ey) * j / n) for j in range(n))
    return pts


def thick_curve(p0, p1, p2, half, n=40, round_ends=True):
    """The outline of a quadratic curve p0-p1-p2 drawn `half` wide on each side."""
    def at(t):
        return ((1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0],
                (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1])
    left, right = [], []
    for i in range(n + 1):
        t = i / n
        x, y = at(t)
        x2, y2 = at(min(1, t + 0.01)) if t < 1 else at(t)
        x1, y1 = at(max(0, t - 0.01))
        dx, dy = x2 - x1, y2 - y1
        length = math.hypot(dx, dy) or 1
        nx, ny = -dy / length, dx / length
        left.append((x + nx * half, y + ny * half))
        right.append((x - nx * half, y - ny * half))
    def arc(centre, frm, toward):
        """Half a circle around `centre` from the point `frm`, bulging toward `toward`."""
        x, y = centre
        a0 = math.atan2(frm[1] - y, frm[0] - x)
        af = math.atan2(toward[1] - y, toward[0] - x)
        sign = 1 if math.cos(a0 + math.pi / 2 - af) > 0 else -1
        return [(x + half * math.cos(a0 + sign * math.pi * k / 12), y + half * math.sin(a0 + sign * math.pi * k / 12))
                for k in range(1, 12)]

    cap, cap0 = [], []
    if round_ends:
        e, e0 = at(1), at(0)
        cap = arc(e, left[-1], (2 * e[0] - at(0.97)[0], 2 * e[1] - at(0.97)[1]))
        cap0 = arc(e0, right[0], (2 * e0[0] - at(0.03)[0], 2 * e0[1] - at(0.03)[1]))
    return left + cap + right[::-1] + cap0


def centroid(pts):
    return (sum(p[0] for p in pts) / len(pts), sum(p[1] for p in pts) / len(pts))


def bite(pts, bites, centre=None, teeth=0.0):
    """Cuts the circles (x, y, r) out of the outline, as seen from the centre: a point whose
    ray from the centre meets a circle moves in to where the ray first enters it. With
    `teeth` each bite's radius wobbles by that share round it, for a toothed edge."""
    cx, cy = centre or centroid(pts)
    out = []
    for (x, y) in pts:
        t_min = 1.0
        dx, dy = x - cx, y - cy
        a = dx * dx + dy * dy
        for (bx, by, br) in bites:
            if a == 0:
                break
            r = br * (1 + teeth * math.cos(math.atan2(y - by, x - bx) * 11)) if teeth else br
            fx, fy = cx - bx, cy - by
            b = 2 * (fx * dx + fy * dy)
            c = fx * fx + fy * fy - r * r
            disc = b * b - 4 * a * c
            if disc < 0:
                continue
            t1 = (-b - math.sqrt(disc)) / (2 * a)
            t2 = (-b + math.sqrt(disc)) / (2 * a)
            if t2 < 0 or t1 > 1:
                continue
            t_min = min(t_min, max(0.0, t1))
        out.append((cx + t_min * dx, cy + t_min * dy))
    return out


def inside_bites(x, y, bites, margin=0):
    return any((x - bx) ** 2 + (y - by) ** 2 < (br + margin) ** 2 for (bx, by, br) in bites)


def path_d(pts, closed=True):
    d = "M" + " L".join(f"{x:.1f},{y:.1f}" for (x, y) in pts)
    return d + (" Z" if closed else "")


def shape(pts, fill, width=6):
    return el("path", d=path_d(pts), fill=fill, **stroked(width))


def flat(pts, fill, opacity=None):
    return el("path", d=path_d(pts), fill=fill, **({"fill_opacity": str(opacity)} if opacity is not None else {}))


def shine(cx, cy, rx, ry, rot=-25):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=WHITE, fill_opacity="0.4", transform=f"rotate({rot} {cx} {cy})")


def flat_shadow(tag, **attrs):
    """The style's flat shadow in the shape of a `tag` element with these attributes."""
    return el(tag, **attrs, fill=COCOA, fill_opacity="0.2")


def shadow_ellipse(cx, cy, rx, ry):
    return flat_shadow("ellipse", cx=str(cx), cy=str(cy), rx=str(rx), ry=str(ry))


def crumbs(points, color):
    return "".join(outlined("circle", color, 4, cx=x, cy=y, r=r) for (x, y, r) in points)


# --- containers --------------------------------------------------------------------------
def plate(cx=130, cy=182, rx=116, ry=28, color=WHITE, rim="#F6E3C8"):
    return (shadow_ellipse(cx, cy + 12, rx - 4, ry - 6)
            + outlined("ellipse", color, cx=cx, cy=cy, rx=rx, ry=ry)
            + el("ellipse", cx=cx, cy=cy - 2, rx=rx - 26, ry=ry - 10, fill=rim))


def bowl_back(cx, top, rx, color, ry=None):
    """The bowl's rim and inside, drawn before what it holds."""
    ry = ry or rx * 0.3
    return outlined("ellipse", shade(color, -0.3), cx=cx, cy=top, rx=rx, ry=ry)


def bowl_front(cx, top, rx, depth, color, band=WHITE, ry=None):
    """The bowl's outer wall below the rim's lower half, with its shadow: what the bowl holds
    shows inside the rim."""
    ry = ry or rx * 0.3
    rim = " ".join(f"L{cx - rx * math.cos(math.pi * k / 24):.1f},{top + ry * math.sin(math.pi * k / 24):.1f}" for k in range(1, 25))
    d = f"M{cx + rx},{top} Q{cx + rx - 6},{top + depth} {cx},{top + depth + 2} Q{cx - rx + 6},{top + depth} {cx - rx},{top} {rim} Z"
    return (shadow_ellipse(cx, top + depth + 6, rx * 0.85, 12)
            + el("path", d=d, fill=color, **stroked())
            + el("path", d=f"M{cx - rx * 0.6},{top + depth * 0.55} Q{cx},{top + depth * 0.72} {cx + rx * 0.6},{top + depth * 0.55}",
                 fill="none", stroke=band, stroke_width=6, stroke_linecap="round"))


def glass_front(x, y, w, h, color="#DFF3FB"):
    d = f"M{x},{y} L{x + w},{y} L{x + w - 14},{y + h} Q{x + w / 2},{y + h + 10} {x + 14},{y + h} Z"
    return el("path", d=d, fill=color, fill_opacity="0.35", **stroked())


def layout_json(value, indent=0):
    """A layout as JSON whose small objects and lists stay on one line."""
    compact = json.dumps(value, ensure_ascii=False)
    if len(compact) + indent <= 110 or not isinstance(value, (dict, list)):
        return compact
    pad = " " * (indent + 2)
    if isinstance(value, dict):
        items = [f'{pad}{json.dumps(k)}: {layout_json(v, indent + 2)}' for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"
    items = [pad + layout_json(v, indent + 2) for v in value]
    return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"
