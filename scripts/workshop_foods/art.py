"""Shared drawing and writing helpers of the workshop foods (docs/art.md's style: flat
shapes, one cocoa outline of 6 px, one white highlight, a flat shadow). Builds on the
eating modes' modes_art helpers."""
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
from layout_kit import write, write_meta  # noqa: E402,F401
from modes_art import (COCOA, WHITE, bite, el, ellipse_points, group, outlined, path_d, polygon_points,  # noqa: E402,F401
                      shade, shine, star_corners, stroked, svg)


def write_svg(path, w, h, comment, body):
    """A picture at its project path (".png"), drawn as the SVG beside it."""
    assert path.endswith(".png"), path
    write(path[:-4] + ".svg", svg(w, h, comment, body))


def fmt(v):
    return f"{v:.1f}".rstrip("0").rstrip(".") if isinstance(v, float) else str(v)


def poly(points, fill, width=6, opacity=None):
    return path(path_d(points), fill, width, opacity=opacity)


def path(d, fill="none", width=6, color=COCOA, opacity=None, cap="round"):
    op = {"fill_opacity": str(opacity)} if opacity is not None else {}
    if width:
        return el("path", d=d, fill=fill, **op, stroke=color, stroke_width=str(width), stroke_linejoin="round", stroke_linecap=cap)
    return el("path", d=d, fill=fill, **op)


def line(points, color=COCOA, width=6):
    return path(path_d(points, closed=False), "none", width, color)


def shadow(cx, cy, rx, ry):
    return el("ellipse", cx=fmt(cx), cy=fmt(cy), rx=fmt(rx), ry=fmt(ry), fill=COCOA, fill_opacity="0.2")


# --- outlines ------------------------------------------------------------------------------
def wavy(x0, x1, y, amp, waves, n=None, phase=0.0):
    """Points along a wavy horizontal line from x0 to x1."""
    n = n or max(8, waves * 8)
    return [(x0 + (x1 - x0) * k / n, y + amp * math.sin(phase + math.pi * 2 * waves * k / n)) for k in range(n + 1)]


def scallop(x0, x1, y, depth, count, down=True):
    """A row of round bumps (a ruffled leaf edge, a drip line) from x0 to x1."""
    pts = []
    step = (x1 - x0) / count
    for i in range(count):
        for k in range(9):
            t = k / 8
            a = math.pi * t
            pts.append((x0 + step * (i + t), y + (depth * math.sin(a) if down else -depth * math.sin(a))))
    return pts


def blob(cx, cy, rx, ry, wobble, n=48, seed=1, lobes=7):
    rnd = random.Random(seed)
    phases = [rnd.uniform(0, math.pi * 2) for _ in range(3)]
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        k = 1 + wobble * (math.sin(lobes * a + phases[0]) * 0.6 + math.sin((lobes + 3) * a + phases[1]) * 0.4)
        pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    return pts


def scatter(seed, count, inside, spacing):
    """Up to `count` points where inside(x, y) holds, at least `spacing` apart."""
    rnd = random.Random(seed)
    out, tries = [], 0
    while len(out) < count and tries < count * 400:
        tries += 1
        x, y = rnd.uniform(-1, 1), rnd.uniform(-1, 1)
        if not inside(x, y):
            continue
        if all((x - a) ** 2 + (y - b) ** 2 >= spacing ** 2 for a, b in out):
            out.append((x, y))
    return out


# --- convex pieces of an outline (for a sprite's "outline" setting) -----------------------
def _area(pts):
    return sum(pts[i][0] * pts[(i + 1) % len(pts)][1] - pts[(i + 1) % len(pts)][0] * pts[i][1] for i in range(len(pts))) / 2


def _convex(pts):
    sign = 0
    for i in range(len(pts)):
        a, b, c = pts[i], pts[(i + 1) % len(pts)], pts[(i + 2) % len(pts)]
        cross = (b[0] - a[0]) * (c[1] - b[1]) - (b[1] - a[1]) * (c[0] - b[0])
        if abs(cross) < 1e-9:
            continue
        if sign and (cross > 0) != (sign > 0):
            return False
        sign = cross
    return True


def _inside_triangle(p, a, b, c):
    def side(u, v, w):
        return (v[0] - u[0]) * (w[1] - u[1]) - (v[1] - u[1]) * (w[0] - u[0])
    d1, d2, d3 = side(a, b, p), side(b, c, p), side(c, a, p)
    return not ((d1 < 0 or d2 < 0 or d3 < 0) and (d1 > 0 or d2 > 0 or d3 > 0))


def triangulate(pts):
    """Ear clipping of a simple polygon; counter-clockwise triangles (as index triples)."""
    idx = list(range(len(pts)))
    if _area(pts) < 0:
        idx.reverse()
    tris = []
    guard = 0
    while len(idx) > 3 and guard < 10000:
        guard += 1
        for k in range(len(idx)):
            i0, i1, i2 = idx[k - 1], idx[k], idx[(k + 1) % len(idx)]
            a, b, c = pts[i0], pts[i1], pts[i2]
            if (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]) <= 1e-9:
                continue
            if any(_inside_triangle(pts[j], a, b, c) for j in idx if j not in (i0, i1, i2)):
                continue
            tris.append([i0, i1, i2])
            del idx[k]
            break
        else:
            break
    if len(idx) == 3:
        tris.append(idx[:])
    return tris


def convex_pieces(pts, max_points=16):
    """The polygon cut into convex pieces: its triangles merged across shared edges while
    the result stays convex and small."""
    pieces = triangulate(pts)
    merged = True
    while merged:
        merged = False
        for i in range(len(pieces)):
            for j in range(i + 1, len(pieces)):
                a, b = pieces[i], pieces[j]
                shared = [v for v in a if v in b]
                if len(shared) != 2:
                    continue
                # Join along the shared edge: walk a, replacing the edge by b's other points.
                for s in range(len(a)):
                    if a[s] in shared and a[(s + 1) % len(a)] in shared:
                        break
                else:
                    continue
                u, v = a[s], a[(s + 1) % len(a)]
                # b runs the edge the other way (v to u); its other points lie from u on to v.
                rest = []
                k = (b.index(u) + 1) % len(b)
                while b[k] != v:
                    rest.append(b[k])
                    k = (k + 1) % len(b)
                joined = a[:s + 1] + rest + a[s + 1:]
                if len(joined) <= max_points and _convex([pts[q] for q in joined]):
                    pieces[i] = joined
                    del pieces[j]
                    merged = True
                    break
            if merged:
                break
    return [[pts[q] for q in piece] for piece in pieces]


def outline_meta(pieces, height):
    """Pieces in SVG space (y down) as a sprite's outline: pixels from the lower left."""
    return [[[round(x, 1), round(height - y, 1)] for (x, y) in piece] for piece in pieces]


def simplify(pts, tolerance=1.5):
    """A closed outline with the points that lie within `tolerance` of the line through their
    kept neighbours dropped (Douglas-Peucker on both halves)."""
    def rdp(seq):
        if len(seq) < 3:
            return seq
        (x0, y0), (x1, y1) = seq[0], seq[-1]
        dx, dy = x1 - x0, y1 - y0
        length = math.hypot(dx, dy) or 1e-9
        far, at = 0, 0
        for i in range(1, len(seq) - 1):
            d = abs(dy * (seq[i][0] - x0) - dx * (seq[i][1] - y0)) / length
            if d > far:
                far, at = d, i
        if far <= tolerance:
            return [seq[0], seq[-1]]
        return rdp(seq[:at + 1])[:-1] + rdp(seq[at:])
    half = len(pts) // 2
    a = rdp(pts[:half + 1])
    b = rdp(pts[half:] + [pts[0]])
    return a[:-1] + b[:-1]
