#!/usr/bin/env python3
"""Builds the first set of models from primitives and writes them as glTF 2.0
into assets/models/ (one self-contained .gltf each, its buffer embedded).

Every model is made in the game's frame: metres, +Y up, the model facing +Z,
its origin where its object stands (products at their centre, furniture and
characters on the floor). glTF is right-handed, so the writer mirrors X.
Each part is one primitive with its own material colour, so an artist's
replacement needs nothing more than a file at the same path.

Output is deterministic: running it again writes the same bytes.

Usage: scripts/model-gen/gen_models.py [--out DIR]
"""
import argparse
import base64
import json
import math
import os
import struct

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


# ---- small vector helpers -------------------------------------------------

def add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def unit(a):
    n = math.sqrt(dot(a, a))
    return (a[0] / n, a[1] / n, a[2] / n) if n > 1e-9 else (0.0, 1.0, 0.0)


def hex_color(h):
    h = h.lstrip("#")
    return tuple(int(h[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


# ---- parts: vertices with outward normals, triangles ------------------------

class Part:
    """One coloured primitive: positions, unit normals, triangles."""

    def __init__(self, color):
        self.color = hex_color(color)
        self.positions, self.normals, self.triangles = [], [], []

    def vertex(self, p, n):
        self.positions.append(tuple(float(c) for c in p))
        self.normals.append(unit(n))
        return len(self.positions) - 1

    def quad(self, a, b, c, d):
        self.triangles += [(a, b, c), (a, c, d)]

    def moved(self, f_point, f_normal):
        out = Part("#000000")
        out.color = self.color
        out.positions = [f_point(p) for p in self.positions]
        out.normals = [unit(f_normal(n)) for n in self.normals]
        out.triangles = list(self.triangles)
        return out

    def outward(self):
        """Winds every triangle so its corners turn about its normal."""
        fixed = []
        for a, b, c in self.triangles:
            pa, pb, pc = self.positions[a], self.positions[b], self.positions[c]
            face = cross(sub(pb, pa), sub(pc, pa))
            n = add(add(self.normals[a], self.normals[b]), self.normals[c])
            fixed.append((a, b, c) if dot(face, n) >= 0 else (a, c, b))
        self.triangles = fixed
        return self


def box(color, center, size):
    part = Part(color)
    hx, hy, hz = size[0] / 2, size[1] / 2, size[2] / 2
    for axis in range(3):
        for sign in (-1, 1):
            n = [0, 0, 0]
            n[axis] = sign
            u, v = [(1, 2), (0, 2), (0, 1)][axis]
            corners = []
            for su, sv in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
                p = [0, 0, 0]
                p[axis] = sign * (hx, hy, hz)[axis]
                p[u] = su * (hx, hy, hz)[u]
                p[v] = sv * (hx, hy, hz)[v]
                corners.append(part.vertex(add(center, p), n))
            part.quad(*corners)
    return part.outward()


def lathe(color, center, profile, segments, caps=True):
    """A solid of revolution about +Y. `profile` lists (radius, height) from
    bottom to top; the sides are smooth, a radius > 0 at either end is capped."""
    part = Part(color)
    rings = []
    for i, (r, y) in enumerate(profile):
        # Side normal: perpendicular to the profile's slope here.
        r0, y0 = profile[max(i - 1, 0)]
        r1, y1 = profile[min(i + 1, len(profile) - 1)]
        dr, dy = r1 - r0, y1 - y0
        ring = []
        for s in range(segments):
            a = 2 * math.pi * s / segments
            ca, sa = math.cos(a), math.sin(a)
            ring.append(part.vertex(add(center, (r * ca, y, r * sa)), (dy * ca, -dr, dy * sa)))
        rings.append(ring)
    for lo, hi in zip(rings, rings[1:]):
        for s in range(segments):
            t = (s + 1) % segments
            part.quad(lo[s], lo[t], hi[t], hi[s])
    if caps:
        for (r, y), down in ((profile[0], True), (profile[-1], False)):
            if r <= 1e-6:
                continue
            n = (0, -1, 0) if down else (0, 1, 0)
            mid = part.vertex(add(center, (0, y, 0)), n)
            rim = [part.vertex(add(center, (r * math.cos(2 * math.pi * s / segments), y,
                                            r * math.sin(2 * math.pi * s / segments))), n)
                   for s in range(segments)]
            for s in range(segments):
                part.triangles.append((mid, rim[s], rim[(s + 1) % segments]))
    return part.outward()


def cylinder(color, center, radius, height, segments=20, top_radius=None):
    top = radius if top_radius is None else top_radius
    c = (center[0], center[1] - height / 2, center[2])
    return lathe(color, c, [(radius, 0.0), (top, height)], segments)


def cone(color, center, radius, height, segments=20):
    c = (center[0], center[1] - height / 2, center[2])
    return lathe(color, c, [(radius, 0.0), (0.0, height)], segments)


def sphere(color, center, radii, segments=20, rings=12):
    part = Part(color)
    grid = []
    for i in range(rings + 1):
        th = math.pi * i / rings
        row = []
        for s in range(segments):
            ph = 2 * math.pi * s / segments
            d = (math.sin(th) * math.cos(ph), -math.cos(th), math.sin(th) * math.sin(ph))
            p = (d[0] * radii[0], d[1] * radii[1], d[2] * radii[2])
            n = (d[0] / radii[0], d[1] / radii[1], d[2] / radii[2])
            row.append(part.vertex(add(center, p), n))
        grid.append(row)
    for i in range(rings):
        for s in range(segments):
            t = (s + 1) % segments
            a, b, c, d = grid[i][s], grid[i][t], grid[i + 1][t], grid[i + 1][s]
            if i == 0:
                part.triangles.append((a, c, d))
            elif i == rings - 1:
                part.triangles.append((a, b, c))
            else:
                part.quad(a, b, c, d)
    return part.outward()


def torus(color, center, major, minor, segments=24, sides=10):
    part = Part(color)
    grid = []
    for i in range(segments):
        a = 2 * math.pi * i / segments
        ca, sa = math.cos(a), math.sin(a)
        row = []
        for j in range(sides):
            b = 2 * math.pi * j / sides
            n = (math.cos(b) * ca, math.sin(b), math.cos(b) * sa)
            p = ((major + minor * math.cos(b)) * ca, minor * math.sin(b), (major + minor * math.cos(b)) * sa)
            row.append(part.vertex(add(center, p), n))
        grid.append(row)
    for i in range(segments):
        for j in range(sides):
            i1, j1 = (i + 1) % segments, (j + 1) % sides
            part.quad(grid[i][j], grid[i1][j], grid[i1][j1], grid[i][j1])
    return part.outward()


def turned(part, axis, degrees, about=(0.0, 0.0, 0.0)):
    """The part rotated about a line through `about` along axis 'x', 'y' or 'z'."""
    a = math.radians(degrees)
    c, s = math.cos(a), math.sin(a)

    def rot(v):
        x, y, z = v
        if axis == "x":
            return (x, c * y - s * z, s * y + c * z)
        if axis == "y":
            return (c * x + s * z, y, -s * x + c * z)
        return (c * x - s * y, s * x + c * y, z)

    return part.moved(lambda p: add(rot(sub(p, about)), about), rot).outward()


# ---- the models -------------------------------------------------------------

def candy():
    # A round sweet in a wrapper, twisted shut at both ends (along X).
    pink, wrap = "#ff5fa2", "#ffd1e6"
    parts = [sphere(pink, (0, 0, 0), (0.2, 0.17, 0.17))]
    for side in (-1, 1):
        twist = cylinder(wrap, (0, 0, 0), 0.045, 0.08, 10)
        fan = cone(wrap, (0, 0, 0), 0.13, 0.16, 12)
        parts.append(turned(twist, "z", -90 * side, (0, 0, 0)).moved(lambda p, s=side: add(p, (s * 0.22, 0, 0)), lambda n: n))
        parts.append(turned(fan, "z", 90 * side, (0, 0, 0)).moved(lambda p, s=side: add(p, (s * 0.3, 0, 0)), lambda n: n))
    return parts


def lollipop():
    # A flat round disc with a swirl ring, upright on a white stick.
    return [
        cylinder("#fdfefe", (0, -0.12, 0), 0.025, 0.36, 10),
        turned(cylinder("#ff8c1a", (0, 0, 0), 0.2, 0.07, 28), "x", 90).moved(lambda p: add(p, (0, 0.15, 0)), lambda n: n),
        turned(torus("#fff3b0", (0, 0, 0), 0.12, 0.02, 24, 8), "x", 90).moved(lambda p: add(p, (0, 0.15, 0.036)), lambda n: n),
    ]


def chocolate():
    # A flat bar with raised segments, half wrapped in gold foil.
    parts = [box("#5a321e", (0, -0.03, 0), (0.56, 0.06, 0.3))]
    for i in range(4):
        for j in range(2):
            x, z = -0.21 + i * 0.14, -0.07 + j * 0.14
            if x < 0.05:
                parts.append(box("#6b3e26", (x, 0.015, z), (0.12, 0.035, 0.12)))
    parts.append(box("#d4af37", (0.17, 0.0, 0), (0.24, 0.1, 0.32)))
    parts.append(box("#b8902a", (0.05, 0.0, 0), (0.02, 0.11, 0.33)))
    return parts


def jelly():
    # A tapered cup with a domed lid and a knob.
    return [
        cylinder("#2ecc71", (0, -0.03, 0), 0.14, 0.3, 20, top_radius=0.19),
        cylinder("#fdfefe", (0, 0.135, 0), 0.205, 0.03, 20),
        sphere("#fdfefe", (0, 0.15, 0), (0.17, 0.06, 0.17), 20, 8),
        sphere("#a9f5c9", (0, 0.22, 0), (0.04, 0.04, 0.04), 10, 6),
    ]


def donut():
    # A ring with an icing layer on top and sprinkles.
    parts = [torus("#d89c5b", (0, 0, 0), 0.14, 0.08, 18, 8),
             torus("#ff7eb6", (0, 0.03, 0), 0.14, 0.065, 18, 8)]
    for k in range(6):
        a = 2 * math.pi * k / 6 + 0.3
        parts.append(box("#fdfefe", (0.14 * math.cos(a), 0.095, 0.14 * math.sin(a)), (0.04, 0.015, 0.015)))
    return parts


def ice_cream():
    # A cone, point down, with two scoops.
    return [
        turned(cone("#e0b072", (0, 0, 0), 0.13, 0.3, 16), "x", 180).moved(lambda p: add(p, (0, -0.1, 0)), lambda n: n),
        sphere("#fff0d9", (0, 0.09, 0), (0.14, 0.13, 0.14), 18, 10),
        sphere("#ff9ec4", (0, 0.2, 0), (0.11, 0.1, 0.11), 16, 8),
    ]


def truffle():
    # A squat dusted dome in a wide fluted paper cup, a drizzle ring on top.
    parts = [cylinder("#8e5a3c", (0, -0.09, 0), 0.15, 0.07, 16, top_radius=0.2),
             sphere("#3b2314", (0, -0.02, 0), (0.16, 0.13, 0.16), 18, 10),
             torus("#d7b899", (0, 0.07, 0), 0.07, 0.015, 18, 6)]
    for k in range(8):
        a = 2 * math.pi * k / 8
        parts.append(box("#a0694a", (0.175 * math.cos(a), -0.09, 0.175 * math.sin(a)), (0.02, 0.07, 0.02)))
    return parts


def choco_cookie():
    # Two dark biscuits, lying flat, round a white cream filling.
    return [
        cylinder("#3e2418", (0, -0.05, 0), 0.2, 0.05, 24),
        cylinder("#fdf5e6", (0, 0.0, 0), 0.18, 0.04, 24),
        cylinder("#3e2418", (0, 0.05, 0), 0.2, 0.05, 24),
    ] + [box("#2a160d", (0.12 * math.cos(a), 0.078, 0.12 * math.sin(a)), (0.05, 0.012, 0.02))
         for a in (0.4, 1.9, 3.3, 4.8)]


def hot_cocoa():
    # A mug on a wide saucer, a handle on its right, marshmallows on top.
    parts = [cylinder("#fdfefe", (0, -0.16, 0), 0.22, 0.025, 24),
             cylinder("#c0392b", (0, -0.04, 0), 0.1, 0.22, 20),
             cylinder("#5a321e", (0, 0.07, 0), 0.09, 0.01, 20),
             turned(torus("#c0392b", (0, 0, 0), 0.06, 0.018, 16, 6), "x", 90).moved(
                 lambda p: add(p, (0.12, -0.03, 0)), lambda n: n)]
    for x, z in ((-0.03, 0.02), (0.035, -0.01), (0.0, -0.04)):
        parts.append(box("#fdfefe", (x, 0.09, z), (0.04, 0.04, 0.04)))
    return parts


def glazed_donut():
    # A ring standing on its edge, its hole to the front: dough behind, a
    # pink glaze over the front face and white drizzle across it.
    def upright(part):
        return turned(part, "x", 90)

    parts = [upright(torus("#d4955a", (0, 0, 0), 0.15, 0.075, 24, 10)),
             upright(torus("#ff80ab", (0, 0, 0), 0.15, 0.062, 24, 10)).moved(
                 lambda p: add(p, (0, 0, -0.022)), lambda n: n)]
    for k in range(5):
        a = math.pi * (0.15 + 0.7 * k / 4)
        parts.append(box("#fdfefe", (0.15 * math.cos(a) - 0.02, 0.15 * math.sin(a) * 0.9 - 0.04, -0.085),
                         (0.1, 0.016, 0.012)))
    return parts


def donut_holes():
    # Three sugared donut balls threaded on a wooden skewer, upright.
    parts = [cylinder("#c49a6c", (0, 0.0, 0), 0.018, 0.62, 8)]
    for y, color in ((-0.19, "#e0a458"), (0.0, "#d68a3c"), (0.19, "#e0a458")):
        parts.append(sphere(color, (0, y, 0), (0.1, 0.095, 0.1), 16, 8))
        parts.append(sphere("#fdfefe", (0, y + 0.02, -0.002), (0.085, 0.08, 0.098), 16, 8))
    return parts


def coffee():
    # A tall paper cup widening to the top, a green sleeve round its middle
    # and a white lid with a sip hole.
    return [
        cylinder("#fdfefe", (0, -0.02, 0), 0.075, 0.32, 20, top_radius=0.1),
        cylinder("#16a085", (0, -0.03, 0), 0.089, 0.11, 20, top_radius=0.095),
        cylinder("#ecf0f1", (0, 0.155, 0), 0.108, 0.035, 20),
        cylinder("#ecf0f1", (0, 0.185, 0), 0.09, 0.03, 20, top_radius=0.075),
        box("#2c3e50", (0, 0.201, -0.045), (0.035, 0.004, 0.018)),
    ]


def sundae():
    # A wide glass bowl on a short stem, three scoops and a cherry on top.
    return [
        cylinder("#d6eaf8", (0, -0.19, 0), 0.1, 0.02, 20),
        cylinder("#d6eaf8", (0, -0.13, 0), 0.025, 0.1, 10),
        lathe("#aed6f1", (0, 0, 0), [(0.03, -0.08), (0.13, -0.05), (0.2, 0.0), (0.22, 0.04)], 24),
        sphere("#a3e4d7", (-0.08, 0.07, 0), (0.1, 0.09, 0.1), 16, 8),
        sphere("#f5b7b1", (0.08, 0.07, 0), (0.1, 0.09, 0.1), 16, 8),
        sphere("#fdf2e9", (0, 0.13, 0), (0.09, 0.08, 0.09), 16, 8),
        sphere("#c0392b", (0, 0.22, 0), (0.035, 0.035, 0.035), 10, 6),
    ]


def ice_lolly():
    # A wide twin-stick ice lolly: a striped bar with two rounded tops, upright
    # on two flat wooden sticks.
    parts = [box("#5dade2", (0, 0.06, 0), (0.42, 0.24, 0.07)),
             box("#fdfefe", (0, 0.1, 0), (0.426, 0.04, 0.076)),
             box("#fdfefe", (0, 0.0, 0), (0.426, 0.04, 0.076))]
    for x in (-0.11, 0.11):
        parts.append(turned(cylinder("#5dade2", (0, 0, 0), 0.1, 0.07, 20), "x", 90).moved(
            lambda p, x=x: add(p, (x, 0.18, 0)), lambda n: n))
        parts.append(box("#e0b072", (x, -0.14, 0), (0.05, 0.16, 0.03)))
    return parts


def milkshake():
    # A tall flared glass on a foot, a cream dome, a cherry and a leaning straw.
    return [
        cylinder("#fdfefe", (0, -0.215, 0), 0.1, 0.03, 20),
        cylinder("#f5b7b1", (0, -0.05, 0), 0.085, 0.3, 20, top_radius=0.11),
        sphere("#fdfefe", (0, 0.12, 0), (0.11, 0.07, 0.11), 18, 8),
        sphere("#c0392b", (0, 0.2, 0), (0.03, 0.03, 0.03), 10, 6),
        turned(cylinder("#e74c3c", (0, 0, 0), 0.012, 0.28, 8), "z", -20).moved(
            lambda p: add(p, (0.05, 0.18, 0)), lambda n: n),
    ]


def empty_cup():
    # A tasting cup left behind in a booth: a flared paper cup lying on its
    # side, a crumpled napkin and the little spoon beside it.
    cup = turned(cylinder("#fdfefe", (0, 0, 0), 0.07, 0.2, 16, top_radius=0.1), "z", 90)
    return [
        cup.moved(lambda p: add(p, (0, 0.1, 0)), lambda n: n),
        cylinder("#a3e4d7", (0.0, 0.1, 0), 0.102, 0.02, 16),
        sphere("#f4f6f6", (-0.05, 0.04, 0.14), (0.07, 0.04, 0.06), 10, 6),
        box("#bb8fce", (0.12, 0.01, -0.1), (0.14, 0.015, 0.03)),
    ]


def book():
    # A closed hardback lying flat: coloured covers round cream pages, a
    # darker spine on the left.
    return [
        box("#c0392b", (0, -0.045, 0), (0.34, 0.02, 0.46)),
        box("#c0392b", (0, 0.045, 0), (0.34, 0.02, 0.46)),
        box("#fdf2e9", (0.01, 0, 0), (0.31, 0.07, 0.43)),
        box("#922b21", (-0.165, 0, 0), (0.03, 0.11, 0.46)),
    ]


def prism(color, outline, y0, y1):
    """An upright prism: the convex outline (x, z), counter-clockwise seen
    from above, from height y0 to y1, with flat sides and caps."""
    part = Part(color)
    n = len(outline)
    for i in range(n):
        (ax, az), (bx, bz) = outline[i], outline[(i + 1) % n]
        side = (bz - az, 0, ax - bx)
        part.quad(part.vertex((ax, y0, az), side), part.vertex((bx, y0, bz), side),
                  part.vertex((bx, y1, bz), side), part.vertex((ax, y1, az), side))
    for y, up in ((y0, -1), (y1, 1)):
        rim = [part.vertex((x, y, z), (0, up, 0)) for x, z in outline]
        for i in range(1, n - 1):
            part.triangles.append((rim[0], rim[i], rim[i + 1]))
    return part.outward()


def cake_slice():
    # A wedge lying with its point to the left: two sponge layers round a
    # cream one, white frosting on top, a strawberry on the broad end.
    wedge = [(-0.22, 0.0), (0.18, -0.13), (0.18, 0.13)]
    return [
        prism("#f3d19c", wedge, -0.12, -0.03),
        prism("#fff5ee", wedge, -0.03, 0.0),
        prism("#f3d19c", wedge, 0.0, 0.07),
        prism("#ffe4ec", wedge, 0.07, 0.1),
        sphere("#e74c3c", (0.1, 0.14, 0), (0.05, 0.05, 0.05), 12, 6),
    ]


def cupcake():
    # A short fluted paper cup, a swirl of pink frosting rising to a point
    # and a cherry on top.
    parts = [cylinder("#7fb3d5", (0, -0.16, 0), 0.1, 0.12, 16, top_radius=0.13),
             torus("#f8bbd0", (0, -0.08, 0), 0.1, 0.05, 18, 8),
             torus("#f8bbd0", (0, -0.01, 0), 0.065, 0.045, 16, 8),
             cone("#f8bbd0", (0, 0.07, 0), 0.07, 0.12, 14),
             sphere("#c0392b", (0, 0.16, 0), (0.04, 0.04, 0.04), 10, 6)]
    for k in range(10):
        a = 2 * math.pi * k / 10
        parts.append(box("#5dade2", (0.118 * math.cos(a), -0.16, 0.118 * math.sin(a)), (0.02, 0.11, 0.02)))
    return parts


def layer_cake():
    # Two round tiers on a flat board, a cream band round each, one candle.
    return [
        cylinder("#fdfefe", (0, -0.17, 0), 0.3, 0.02, 24),
        cylinder("#f5cba7", (0, -0.09, 0), 0.26, 0.14, 24),
        torus("#fff5ee", (0, -0.02, 0), 0.255, 0.018, 24, 6),
        cylinder("#d7bde2", (0, 0.04, 0), 0.16, 0.12, 22),
        torus("#fff5ee", (0, 0.1, 0), 0.155, 0.015, 22, 6),
        cylinder("#f9e79f", (0, 0.16, 0), 0.015, 0.1, 8),
        sphere("#f39c12", (0, 0.23, 0), (0.02, 0.035, 0.02), 8, 4),
    ]


def macaron_box():
    # A long low box holding three macarons stood on edge, facing the front.
    parts = [box("#a3e4d7", (0, -0.1, 0), (0.5, 0.08, 0.16)),
             box("#76d7c4", (0, -0.055, 0), (0.52, 0.01, 0.18))]
    for x, color in ((-0.16, "#f5b7b1"), (0.0, "#d2b4de"), (0.16, "#abebc6")):
        for dz in (-0.025, 0.025):
            parts.append(turned(sphere(color, (0, 0, 0), (0.07, 0.025, 0.07), 16, 6), "x", 90).moved(
                lambda p, x=x, dz=dz: add(p, (x, 0.03, dz)), lambda n: n))
        parts.append(turned(cylinder("#fdfefe", (0, 0, 0), 0.06, 0.02, 16), "x", 90).moved(
            lambda p, x=x: add(p, (x, 0.03, 0)), lambda n: n))
    return parts


def cash_note():
    # A banknote with a printed band and a round seal: thin, so notes stack.
    return [
        box("#2ecc71", (0, 0, 0), (0.5, 0.04, 0.25)),
        box("#1e8449", (0, 0.021, 0), (0.14, 0.004, 0.25)),
        cylinder("#a9dfbf", (0, 0.022, 0), 0.055, 0.006, 16),
    ]


def machine():
    # Body, a funnel hopper on top, a chute, and the output belt in front (at
    # -Z, where the slots are) with a tray lip and a bright light showing
    # where products come out.
    parts = [
        box("#95a5a6", (0, 0.8, 0.6), (3.0, 1.6, 1.6)),
        box("#7f8c8d", (0, 0.08, 0.6), (3.1, 0.16, 1.7)),
        cylinder("#dfe6e9", (0, 1.75, 0.6), 0.35, 0.3, 20, top_radius=0.65),
        cylinder("#ffffff", (0, 2.05, 0.6), 0.65, 0.3, 20),
        box("#5d6d7e", (0, 0.75, -0.3), (1.0, 0.5, 0.3)),
        box("#4a4a4a", (0, 0.15, -1.1), (3.2, 0.3, 0.8)),
        box("#f39c12", (0, 0.34, -1.52), (3.2, 0.1, 0.06)),
        box("#f39c12", (-1.62, 0.34, -1.1), (0.06, 0.1, 0.86)),
        box("#f39c12", (1.62, 0.34, -1.1), (0.06, 0.1, 0.86)),
        sphere("#2ecc71", (1.1, 1.45, -0.22), (0.09, 0.09, 0.09), 12, 6),
    ]
    for x in (-1.0, 0.0, 1.0):
        parts.append(box("#bdc3c7", (x, 0.305, -1.1), (0.6, 0.01, 0.6)))
    return parts


def shelf():
    # A cabinet with a display top holding six marked places (two rows of
    # three, as the shelf's places stand) and a sign board facing +Z.
    parts = [
        box("#c98b5a", (0, 0.5, 0), (3.4, 1.0, 1.0)),
        box("#a9714a", (0, 1.02, 0), (3.5, 0.04, 1.1)),
        box("#a9714a", (0, 1.1, -0.52), (3.5, 0.2, 0.06)),
        box("#8e5b3a", (0, 0.06, 0), (3.3, 0.12, 0.9)),
        box("#ffffff", (0, 1.45, 0.48), (1.4, 0.5, 0.06)),
        box("#8e5b3a", (0, 1.12, 0.48), (0.08, 0.2, 0.04)),
    ]
    for x in (-1.1, 0.0, 1.1):
        for z in (-0.22, 0.22):
            parts.append(box("#f6ddcc", (x, 1.045, z), (0.5, 0.01, 0.36)))
    return parts


def billing_desk():
    # The counter, a till on it (+X side), a box place and the cashier's mat
    # behind (-Z), where the cashier stands to serve.
    return [
        box("#8e5b3a", (0, 0.48, 0), (2.4, 0.96, 0.8)),
        box("#b07850", (0, 0.98, 0), (2.5, 0.04, 0.9)),
        box("#34495e", (0.75, 1.08, 0.05), (0.5, 0.16, 0.4)),
        turned(box("#2c3e50", (0, 0, 0), (0.44, 0.3, 0.04)), "x", -20).moved(lambda p: add(p, (0.75, 1.3, -0.1)), lambda n: n),
        box("#5dade2", (0.75, 1.3, -0.115), (0.38, 0.22, 0.005)),
        box("#17202a", (0.75, 1.16, 0.16), (0.36, 0.02, 0.12)),
        box("#d5dbdb", (-0.3, 1.005, 0), (0.6, 0.01, 0.5)),
        box("#f5b041", (0, 0.01, -1.4), (1.2, 0.02, 1.0)),
        box("#fdebd0", (0, 0.022, -1.4), (0.9, 0.004, 0.7)),
    ]


def character():
    # Feet on the floor, facing +Z, arms reaching forward to hold things in
    # front. Light neutral colours, so a renderer's tint makes a customer.
    body, skin, dark = "#e5e8e8", "#f5dcc4", "#aab7b8"
    # Seen from about 17 m and drawn a dozen times a frame, so kept to
    # few facets: the software rasteriser pays for every triangle.
    parts = [
        cylinder(dark, (-0.18, 0.3, 0), 0.12, 0.6, 8),
        cylinder(dark, (0.18, 0.3, 0), 0.12, 0.6, 8),
        lathe(body, (0, 0.55, 0), [(0.36, 0.0), (0.42, 0.3), (0.4, 0.75), (0.26, 0.95)], 12),
        sphere(skin, (0, 1.78, 0), (0.28, 0.3, 0.28), 12, 7),
        sphere("#2c3e50", (-0.1, 1.82, 0.25), (0.04, 0.05, 0.03), 6, 3),
        sphere("#2c3e50", (0.1, 1.82, 0.25), (0.04, 0.05, 0.03), 6, 3),
    ]
    for side in (-1, 1):
        arm = turned(cylinder(body, (0, 0, 0), 0.085, 0.55, 6), "x", 70)
        parts.append(arm.moved(lambda p, s=side: add(p, (s * 0.45, 1.12, 0.2)), lambda n: n))
        parts.append(sphere(skin, (side * 0.45, 1.02, 0.47), (0.1, 0.1, 0.1), 8, 4))
    return parts


def car():
    # A small van facing +Z, wheels on the floor: a light body (a renderer's
    # tint gives each car its colour), a cabin with windows, bumpers, lights.
    body, glass, dark = "#ecf0f1", "#5d6d7e", "#2c3e50"
    parts = [
        box(body, (0, 0.62, -0.15), (1.8, 0.75, 3.3)),
        box(body, (0, 1.3, -0.45), (1.7, 0.65, 2.3)),
        box(glass, (0, 1.33, 0.71), (1.5, 0.45, 0.02)),
        box(glass, (0.86, 1.33, -0.45), (0.02, 0.42, 2.0)),
        box(glass, (-0.86, 1.33, -0.45), (0.02, 0.42, 2.0)),
        box(dark, (0, 0.32, 1.55), (1.84, 0.22, 0.14)),
        box(dark, (0, 0.32, -1.83), (1.84, 0.22, 0.14)),
        box("#f9e79f", (0.6, 0.72, 1.505), (0.35, 0.16, 0.02)),
        box("#f9e79f", (-0.6, 0.72, 1.505), (0.35, 0.16, 0.02)),
        box("#e74c3c", (0.65, 0.72, -1.805), (0.3, 0.14, 0.02)),
        box("#e74c3c", (-0.65, 0.72, -1.805), (0.3, 0.14, 0.02)),
    ]
    for x in (-0.82, 0.82):
        for z in (-1.15, 1.0):
            wheel = turned(cylinder(dark, (0, 0, 0), 0.3, 0.26, 14), "z", 90)
            parts.append(wheel.moved(lambda p, x=x, z=z: add(p, (x, 0.3, z)), lambda n: n))
    return parts


def truck():
    # A delivery truck facing +Z, wheels on the floor: a pink cabin in front
    # and a cream box behind it for the sweets.
    cabin, cargo, glass, dark = "#ff5fa2", "#fff4e6", "#5d6d7e", "#2c3e50"
    parts = [
        box(cabin, (0, 0.7, 1.2), (1.9, 1.0, 1.2)),
        box(glass, (0, 1.0, 1.805), (1.6, 0.45, 0.02)),
        box(dark, (0, 0.32, 1.85), (1.94, 0.22, 0.14)),
        box("#f9e79f", (0.65, 0.62, 1.805), (0.3, 0.16, 0.02)),
        box("#f9e79f", (-0.65, 0.62, 1.805), (0.3, 0.16, 0.02)),
        box(cargo, (0, 1.1, -0.6), (2.0, 1.7, 2.5)),
        box(cabin, (0, 1.1, -0.6), (2.02, 0.25, 1.2)),
        box(dark, (0, 0.32, -1.9), (1.94, 0.22, 0.14)),
    ]
    for x in (-0.85, 0.85):
        for z in (-1.2, 1.15):
            wheel = turned(cylinder(dark, (0, 0, 0), 0.32, 0.28, 14), "z", 90)
            parts.append(wheel.moved(lambda p, x=x, z=z: add(p, (x, 0.32, z)), lambda n: n))
    return parts


MODELS = {
    "products/Candy": candy,
    "products/Lollipop": lollipop,
    "products/Chocolate": chocolate,
    "products/Jelly": jelly,
    "products/Donut": donut,
    "products/IceCream": ice_cream,
    "products/Truffle": truffle,
    "products/ChocoCookie": choco_cookie,
    "products/HotCocoa": hot_cocoa,
    "products/GlazedDonut": glazed_donut,
    "products/DonutHoles": donut_holes,
    "products/Coffee": coffee,
    "products/Sundae": sundae,
    "products/IceLolly": ice_lolly,
    "products/Milkshake": milkshake,
    "products/CakeSlice": cake_slice,
    "products/Cupcake": cupcake,
    "products/LayerCake": layer_cake,
    "products/MacaronBox": macaron_box,
    # The library's books.
    "products/Book": book,
    # Booth garbage.
    "products/EmptyCup": empty_cup,
    "money/CashNote": cash_note,
    "furniture/Machine": machine,
    "furniture/Shelf": shelf,
    "furniture/BillingDesk": billing_desk,
    "characters/Character": character,
    "vehicles/Car": car,
    "vehicles/Truck": truck,
}


# ---- glTF writer ------------------------------------------------------------

def mirrored(part):
    """Into glTF's right-handed frame: X mirrored, triangles rewound."""
    return part.moved(lambda p: (-p[0], p[1], p[2]), lambda n: (-n[0], n[1], n[2])).outward()


def rounded(v):
    # Fixed precision keeps the bytes the same from run to run and machine to machine.
    return tuple(round(c, 6) + 0.0 for c in v)


def gltf_of(name, parts):
    blob = bytearray()
    views, accessors, materials, primitives = [], [], [], []
    colors = {}

    def view(data, target):
        while len(blob) % 4:
            blob.append(0)
        views.append({"buffer": 0, "byteOffset": len(blob), "byteLength": len(data), "target": target})
        blob.extend(data)
        return len(views) - 1

    for part in (mirrored(p) for p in parts):
        positions = [rounded(p) for p in part.positions]
        normals = [rounded(n) for n in part.normals]
        pos = view(b"".join(struct.pack("<3f", *p) for p in positions), 34962)
        nor = view(b"".join(struct.pack("<3f", *n) for n in normals), 34962)
        idx = view(b"".join(struct.pack("<3H", *t) for t in part.triangles), 34963)
        lo = [min(p[k] for p in positions) for k in range(3)]
        hi = [max(p[k] for p in positions) for k in range(3)]
        accessors.append({"bufferView": pos, "componentType": 5126, "count": len(positions), "type": "VEC3",
                          "min": [struct.unpack("<f", struct.pack("<f", v))[0] for v in lo],
                          "max": [struct.unpack("<f", struct.pack("<f", v))[0] for v in hi]})
        accessors.append({"bufferView": nor, "componentType": 5126, "count": len(normals), "type": "VEC3"})
        accessors.append({"bufferView": idx, "componentType": 5123, "count": 3 * len(part.triangles),
                          "type": "SCALAR"})
        if part.color not in colors:
            colors[part.color] = len(materials)
            materials.append({"name": "#%02x%02x%02x" % tuple(round(c * 255) for c in part.color),
                              "pbrMetallicRoughness": {"baseColorFactor": [round(c, 4) for c in part.color] + [1.0],
                                                       "metallicFactor": 0.0, "roughnessFactor": 0.8}})
        a = len(accessors) - 3
        primitives.append({"attributes": {"POSITION": a, "NORMAL": a + 1}, "indices": a + 2,
                           "material": colors[part.color], "mode": 4})

    uri = "data:application/octet-stream;base64," + base64.b64encode(bytes(blob)).decode("ascii")
    doc = {
        "asset": {"version": "2.0", "generator": "scripts/model-gen/gen_models.py"},
        "scene": 0,
        "scenes": [{"nodes": [0]}],
        "nodes": [{"name": name, "mesh": 0}],
        "meshes": [{"name": name, "primitives": primitives}],
        "materials": materials,
        "accessors": accessors,
        "bufferViews": views,
        "buffers": [{"byteLength": len(blob), "uri": uri}],
    }
    return json.dumps(doc, indent=1) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(ROOT, "assets", "models"))
    args = parser.parse_args()
    for path, build in MODELS.items():
        file = os.path.join(args.out, path + ".gltf")
        os.makedirs(os.path.dirname(file), exist_ok=True)
        with open(file, "w", newline="\n") as f:
            f.write(gltf_of(os.path.basename(path), build()))
        print(os.path.relpath(file, ROOT) if file.startswith(ROOT) else file)


if __name__ == "__main__":
    main()
