#!/usr/bin/env python3
"""Draws the program's bitmaps and icon and writes the resource list for them.

Everything is drawn from signed distances, so edges come out smooth without
any imaging library. Run from anywhere; it rewrites res/artwork/ and
res/artwork.rc. The sizes follow the dialog units of the templates at the
dialog font (Arial 10 pt as its metric twin renders it: 2 pixels across and
1.875 down per unit).
"""
import math
import os
import struct

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, 'res', 'artwork')

WHITE = (255, 255, 255)
INK = (38, 52, 72)
GRAPHITE = (58, 62, 70)
BLUE = (30, 96, 170)
ORANGE = (255, 142, 0)
TAB_STRIP = (224, 224, 214)
LIGHT = (236, 236, 216)
PALE = (244, 244, 234)
NAVIGATION = (255, 255, 246)

# Window client and control sizes in pixels, from their dialog units.
WINDOW = (834, 455)
HEADER_HEIGHT = 71
NAVIGATION_WIDTH = 194
FRAME = (632, 289)
MODEL_PICTURE = (64, 37)
FLAG = (18, 12)
# Model pictures are drawn on a 48 x 32 grid and scaled to their size.
MODEL_GRID = (48, 32)


# ---- drawing ----

class Canvas:
    def __init__(self, width, height, background=WHITE, alpha=1.0):
        self.width, self.height = width, height
        self.rgb = [list(background) for _ in range(width * height)]
        self.alpha = [alpha] * (width * height)

    def paint(self, distance, colour, box=None, opacity=1.0):
        """Covers every pixel inside `distance` (negative inside) with `colour`,
        a tuple or a function of (x, y)."""
        x0, y0, x1, y1 = box if box else (0, 0, self.width, self.height)
        x0, y0 = max(0, int(x0)), max(0, int(y0))
        x1, y1 = min(self.width, int(math.ceil(x1))), min(self.height, int(math.ceil(y1)))
        for y in range(y0, y1):
            for x in range(x0, x1):
                px, py = x + 0.5, y + 0.5
                cover = min(1.0, max(0.0, 0.5 - distance(px, py))) * opacity
                if cover <= 0:
                    continue
                c = colour(px, py) if callable(colour) else colour
                i = y * self.width + x
                old, a = self.rgb[i], self.alpha[i]
                out_a = cover + a * (1 - cover)
                self.rgb[i] = [(c[k] * cover + old[k] * a * (1 - cover)) / out_a for k in range(3)]
                self.alpha[i] = out_a

    def scaled(self, scale, dx=0.0, dy=0.0):
        return ScaledCanvas(self, scale, dx, dy)

    def fill(self, x0, y0, x1, y1, colour):
        self.paint(lambda x, y: -1.0, colour, (x0, y0, x1, y1))

    def pixels(self, background=WHITE):
        """Rows top to bottom of (r, g, b) over `background`."""
        out = []
        for i, (c, a) in enumerate(zip(self.rgb, self.alpha)):
            out.append(tuple(int(round(c[k] * a + background[k] * (1 - a))) for k in range(3)))
        return out


class ScaledCanvas:
    """Draws on a canvas in grid units: grid point (x, y) lands on pixel (dx + x * scale, dy + y * scale)."""

    def __init__(self, canvas, scale, dx, dy):
        self.canvas, self.scale, self.dx, self.dy = canvas, scale, dx, dy
        self.width, self.height = MODEL_GRID

    def paint(self, distance, colour, box=None, opacity=1.0):
        s, dx, dy = self.scale, self.dx, self.dy
        to_grid = lambda x, y: ((x - dx) / s, (y - dy) / s)
        scaled_colour = colour if not callable(colour) else (lambda x, y: colour(*to_grid(x, y)))
        self.canvas.paint(lambda x, y: distance(*to_grid(x, y)) * s, scaled_colour, opacity=opacity)


def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ellipse(cx, cy, rx, ry):
    # Good enough near the edge, where smoothing needs it.
    def d(x, y):
        nx, ny = (x - cx) / rx, (y - cy) / ry
        length = math.hypot(nx, ny)
        return (length - 1) * min(rx, ry)
    return d


def rounded_box(x0, y0, x1, y1, r):
    cx, cy, hx, hy = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2 - r, (y1 - y0) / 2 - r

    def d(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r
    return d


def segment_distance(x, y, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    length = dx * dx + dy * dy
    t = 0 if length == 0 else max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length))
    return math.hypot(x - ax - t * dx, y - ay - t * dy)


def strokes(polylines, width):
    segments = [(p[i][0], p[i][1], p[i + 1][0], p[i + 1][1]) for p in polylines for i in range(len(p) - 1)]
    return lambda x, y: min(segment_distance(x, y, *s) for s in segments) - width / 2


def polygon(points):
    def d(x, y):
        best = min(segment_distance(x, y, *points[i], *points[(i + 1) % len(points)]) for i in range(len(points)))
        inside = False
        for i in range(len(points)):
            (ax, ay), (bx, by) = points[i], points[(i + 1) % len(points)]
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                inside = not inside
        return -best if inside else best
    return d


def ring(distance, width):
    return lambda x, y: abs(distance(x, y)) - width / 2


def subtract(a, b):
    return lambda x, y: max(a(x, y), -b(x, y))


def vertical_gradient(top, bottom, y0, y1):
    def colour(x, y):
        t = max(0.0, min(1.0, (y - y0) / (y1 - y0)))
        return tuple(top[k] + (bottom[k] - top[k]) * t for k in range(3))
    return colour


def arc(cx, cy, rx, ry, a0, a1, steps=16):
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)]


# ---- lettering: capitals as strokes on a cap height of 1 ----

GLYPHS = {
    'O': (0.8, [arc(0.4, 0.5, 0.4, 0.5, 0, 360, 28)]),
    'X': (0.7, [[(0, 0), (0.7, 1)], [(0.7, 0), (0, 1)]]),
    'U': (0.7, [[(0, 0), (0, 0.62)] + arc(0.35, 0.62, 0.35, 0.38, 180, 0) + [(0.7, 0)]]),
    'D': (0.72, [[(0.3, 0), (0, 0), (0, 1), (0.3, 1)], arc(0.3, 0.5, 0.42, 0.5, 90, -90)]),
    'E': (0.6, [[(0.6, 0), (0, 0), (0, 1), (0.6, 1)], [(0, 0.5), (0.5, 0.5)]]),
    'V': (0.72, [[(0, 0), (0.36, 1), (0.72, 0)]]),
    'I': (0.0, [[(0, 0), (0, 1)]]),
    'C': (0.76, [arc(0.4, 0.5, 0.4, 0.5, 40, 320, 24)]),
    'M': (0.84, [[(0, 1), (0, 0), (0.42, 0.72), (0.84, 0), (0.84, 1)]]),
    'A': (0.76, [[(0, 1), (0.38, 0), (0.76, 1)], [(0.14, 0.64), (0.62, 0.64)]]),
    'N': (0.72, [[(0, 1), (0, 0), (0.72, 1), (0.72, 0)]]),
    'G': (0.8, [arc(0.4, 0.5, 0.4, 0.5, 40, 320, 24), [(0.48, 0.56), (0.78, 0.56), (0.78, 0.82)]]),
    'R': (0.68, [[(0, 1), (0, 0), (0.4, 0)] + arc(0.4, 0.27, 0.27, 0.27, -90, 90) + [(0, 0.54)],
                 [(0.34, 0.54), (0.68, 1)]]),
    ' ': (0.4, []),
}


def lettering(text, x, y, cap_height, tracking):
    """Polylines of `text` with its top-left at (x, y); answers them and the width."""
    lines = []
    for ch in text:
        width, glyph = GLYPHS[ch]
        for line in glyph:
            lines.append([(x + px * cap_height, y + py * cap_height) for px, py in line])
        x += (width + tracking) * cap_height
    return lines, x


def draw_text(canvas, text, x, y, cap_height, tracking, weight, colour):
    lines, end = lettering(text, x, y, cap_height, tracking)
    lines = [line for line in lines if line]
    canvas.paint(strokes(lines, weight), colour, (x - weight, y - weight, end + weight, y + cap_height + weight))
    return end


# ---- the pictures ----

def draw_logo(canvas, cx, cy, r):
    """The edition's mark: waves leaving a point, on a blue disc."""
    canvas.paint(circle(cx, cy, r), vertical_gradient((52, 124, 204), (22, 72, 140), cy - r, cy + r),
                 (cx - r - 1, cy - r - 1, cx + r + 1, cy + r + 1))
    ox, oy = cx - r * 0.38, cy + r * 0.38
    for k in (0.42, 0.72, 1.02):
        canvas.paint(strokes([arc(ox, oy, r * k, r * k, -90, 0, 12)], max(1.2, r * 0.13)), (250, 250, 250),
                     (cx - r, cy - r, cx + r, cy + r))
    canvas.paint(circle(ox, oy, r * 0.16), ORANGE, (cx - r, cy - r, cx + r, cy + r))


def background():
    w, h = WINDOW
    c = Canvas(w, h)
    c.fill(0, 0, w, HEADER_HEIGHT, vertical_gradient((252, 252, 249), LIGHT, 0, HEADER_HEIGHT))
    c.fill(0, HEADER_HEIGHT - 1, w, HEADER_HEIGHT, (210, 210, 196))
    c.fill(0, HEADER_HEIGHT, NAVIGATION_WIDTH, h, (250, 250, 242))
    c.fill(NAVIGATION_WIDTH - 1, HEADER_HEIGHT, NAVIGATION_WIDTH, h, TAB_STRIP)
    c.fill(0, HEADER_HEIGHT, 120, HEADER_HEIGHT + 2, ORANGE)
    draw_logo(c, 38, 35, 24)
    draw_text(c, 'OXU', 76, 15, 23, 0.28, 4.2, INK)
    draw_text(c, 'DEVICE MANAGER', 77, 47, 9, 0.42, 1.6, (112, 112, 100))
    return c


def frame():
    w, h = FRAME
    c = Canvas(w, h)
    c.fill(0, h - 40, w, h, vertical_gradient(WHITE, (248, 248, 242), h - 40, h))
    return c


def device(c, kind, accent):
    """One model's picture: a unit of the product family in graphite with its accent."""
    w, h = c.width, c.height
    body = vertical_gradient((92, 98, 108), (40, 43, 50), 2, h - 4)
    c.paint(ellipse(w / 2, h - 3.5, w * 0.36, 2.2), (218, 218, 212))
    if kind == 0:      # clamp unit with a jog dial
        c.paint(strokes([[(13, 9), (9, 2)]], 2.2), GRAPHITE)
        c.paint(rounded_box(5, 8, w - 5, h - 6, 6), body)
        c.paint(circle(w - 14, (h - 6 + 8) / 2, 6.5), (30, 32, 38))
        c.paint(ring(circle(w - 14, (h - 6 + 8) / 2, 5), 2.2), accent)
        c.paint(rounded_box(10, 12, 22, 14, 1), (150, 156, 166))
    elif kind == 1:    # round unit with a boom microphone
        c.paint(strokes([[(w / 2 - 8, h / 2 + 6), (5, h - 8), (3, h - 12)]], 2.0), GRAPHITE)
        c.paint(circle(w / 2 + 3, h / 2 - 1, 12.5), body)
        c.paint(ring(circle(w / 2 + 3, h / 2 - 1, 8), 2.4), accent)
        c.paint(circle(w / 2 + 3, h / 2 - 1, 3), (150, 156, 166))
    elif kind == 2:    # camera with its lens
        c.paint(rounded_box(w / 2 + 6, 3, w / 2 + 14, 8, 1.5), GRAPHITE)
        c.paint(rounded_box(7, 6, w - 7, h - 6, 4), body)
        c.paint(circle(w / 2 - 2, h / 2, 8), (24, 26, 30))
        c.paint(ring(circle(w / 2 - 2, h / 2, 6.2), 2.0), accent)
        c.paint(circle(w / 2 - 4, h / 2 - 2, 1.6), (235, 235, 240))
    else:              # slim unit with three buttons
        c.paint(rounded_box(w / 2 - 10, 2, w / 2 + 10, h - 5, 7), body)
        for k in range(3):
            c.paint(circle(w / 2, 9 + k * 6.5, 2.3), accent)


ACCENTS = [ORANGE, (54, 140, 220), (32, 170, 150), (220, 60, 60), (110, 180, 60), (150, 100, 210)]


def model_picture(picture_id):
    c = Canvas(*MODEL_PICTURE)
    device(grid_of(c), picture_id % 4, ACCENTS[(picture_id // 4) % len(ACCENTS)])
    return c


def grid_of(canvas):
    scale = min(canvas.width / MODEL_GRID[0], canvas.height / MODEL_GRID[1])
    return canvas.scaled(scale, (canvas.width - MODEL_GRID[0] * scale) / 2, (canvas.height - MODEL_GRID[1] * scale) / 2)


def no_device_picture():
    picture = Canvas(*MODEL_PICTURE)
    c = grid_of(picture)
    w, h = MODEL_GRID
    grey = (176, 176, 166)
    c.paint(ring(rounded_box(6, 8, w - 6, h - 6, 6), 1.6), grey)
    c.paint(strokes([[(w / 2 - 3, 13), (w / 2 - 3, 12), (w / 2, 10.5), (w / 2 + 3, 12), (w / 2 + 3, 14),
                      (w / 2, 16), (w / 2, 18.5)]], 1.8), grey)
    c.paint(circle(w / 2, 22, 1.2), grey)
    return picture


def welcome_picture():
    """The WELCOME page's start picture: a headset on its cable to a computer."""
    w, h = 551, 273
    c = Canvas(w, h)
    c.fill(0, 0, w, h, vertical_gradient(WHITE, (240, 240, 228), 0, h))
    c.paint(ellipse(w / 2, h - 40, w * 0.42, 14), (226, 226, 214))
    draw_logo(c, 58, 52, 30)
    # The computer: a screen on a stand.
    c.paint(rounded_box(330, 62, 500, 172, 8), (70, 76, 86))
    c.paint(rounded_box(338, 70, 492, 164, 3), vertical_gradient((212, 230, 250), (168, 200, 238), 70, 164))
    c.paint(polygon([(402, 172), (428, 172), (436, 204), (394, 204)]), (96, 102, 112))
    c.paint(rounded_box(372, 202, 458, 212, 4), (80, 86, 96))
    draw_logo(c, 415, 117, 22)
    # The cable from the headset to the computer.
    c.paint(strokes([[(208, 176), (250, 214), (300, 222), (350, 212), (372, 196)]], 4.0), GRAPHITE)
    c.paint(rounded_box(366, 186, 382, 200, 2), (150, 156, 166))
    # The headset, drawn large from the model pictures' round unit.
    unit = c.scaled(4.2, 60, 78)
    device(unit, 1, ORANGE)
    return c


def logo_picture():
    c = Canvas(64, 64)
    draw_logo(c, 32, 32, 28)
    return c


def warning_picture():
    c = Canvas(64, 64, ORANGE)
    triangle = polygon([(32, 7), (59, 55), (5, 55)])
    c.paint(lambda x, y: triangle(x, y) - 2.5, (60, 38, 0))
    c.paint(lambda x, y: triangle(x, y) + 0.5, (255, 246, 222))
    c.paint(strokes([[(32, 22), (32, 40)]], 5.5), (40, 28, 0))
    c.paint(circle(32, 47.5, 3.2), (40, 28, 0))
    return c


def help_picture():
    """The small round "?" of the settings rows' help buttons."""
    c = Canvas(14, 14)
    c.paint(circle(7, 7, 6.5), ORANGE)
    c.paint(strokes([arc(7, 5.2, 2.4, 2.2, 180, 360 + 60, 12) + [(7, 8.6)]], 1.5), WHITE)
    c.paint(circle(7, 11, 1.0), WHITE)
    return c


def flag(bands=None, vertical=False, extra=None, field=WHITE):
    w, h = FLAG
    c = Canvas(w, h, field)
    if bands:
        total = sum(size for size, _ in bands)
        at = 0.0
        for size, colour in bands:
            span = (w if vertical else h) * size / total
            if vertical:
                c.fill(at, 0, at + span, h, colour)
            else:
                c.paint(lambda x, y, a=at, s=span: max(a - y, y - (a + s)), colour)
            at += span
    if extra:
        extra(c, w, h)
    c.paint(ring(rounded_box(0, 0, w, h, 0.01), 1.0), (120, 120, 112), opacity=0.55)
    return c


def nordic_cross(colour):
    def draw(c, w, h):
        c.fill(0, h / 2 - 1.5, w, h / 2 + 1.5, colour)
        c.paint(lambda x, y: abs(x - w * 0.36) - 1.5, colour)
    return draw


def union_cross(c, w, h):
    red, white = (200, 16, 46), WHITE
    c.paint(strokes([[(0, 0), (w, h)], [(w, 0), (0, h)]], 2.2), white)
    c.paint(strokes([[(0, 0), (w, h)], [(w, 0), (0, h)]], 0.9), red)
    c.paint(lambda x, y: min(abs(x - w / 2), abs(y - h / 2)) - 1.8, white)
    c.paint(lambda x, y: min(abs(x - w / 2), abs(y - h / 2)) - 0.9, red)


def korean_mark(c, w, h):
    cx, cy, r = w / 2, h / 2, 2.6
    c.paint(circle(cx, cy, r), (0, 71, 160))
    c.paint(lambda x, y: max(circle(cx, cy, r)(x, y), y - cy), (205, 46, 58))
    for sx, sy in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
        c.paint(strokes([[(cx + sx * 4.6, cy + sy * 1.6), (cx + sx * 5.8, cy + sy * 3.2)]], 0.9), (20, 20, 20))


def star(cx, cy, r):
    points = []
    for k in range(10):
        radius = r if k % 2 == 0 else r * 0.42
        a = math.radians(-90 + 36 * k)
        points.append((cx + radius * math.cos(a), cy + radius * math.sin(a)))
    return polygon(points)


FLAGS = {
    203: lambda: flag(extra=union_cross, field=(1, 33, 105)),
    204: lambda: flag([(1, (0, 85, 164)), (1, WHITE), (1, (239, 65, 53))], vertical=True),
    205: lambda: flag([(1, (20, 20, 20)), (1, (221, 0, 0)), (1, (255, 206, 0))]),
    206: lambda: flag([(1, (0, 146, 70)), (1, WHITE), (1, (206, 43, 55))], vertical=True),
    207: lambda: flag(extra=lambda c, w, h: c.paint(circle(w / 2, h / 2, 2.9), (188, 0, 45))),
    208: lambda: flag(extra=korean_mark),
    209: lambda: flag([(1, (198, 11, 30)), (2, (255, 196, 0)), (1, (198, 11, 30))]),
    291: lambda: flag([(1, (174, 28, 40)), (1, WHITE), (1, (33, 70, 139))]),
    292: lambda: flag([(1, WHITE), (1, (0, 57, 166)), (1, (213, 43, 30))]),
    293: lambda: flag(extra=lambda c, w, h: c.paint(star(3.6, 3.4, 2.6), (255, 222, 0)), field=(222, 41, 16)),
    352: lambda: flag(extra=nordic_cross((0, 53, 128))),
    392: lambda: flag([(1, WHITE), (1, (215, 20, 26))],
                      extra=lambda c, w, h: c.paint(polygon([(0, 0), (w * 0.5, h / 2), (0, h)]), (17, 69, 126))),
    393: lambda: flag([(1, WHITE), (1, (220, 20, 60))]),
}

MODEL_PICTURE_IDS = sorted(set(
    [177, 178, 179, 180, 181, 192, 193, 195, 199, 200, 211, 215, 216, 219, 222, 223, 224, 230,
     284, 286, 288, 289, 294, 295, 296, 297, 304, 312, 313, 314, 318, 319, 320, 322, 329, 331, 332, 333, 342, 345,
     346, 350, 353, 354, 355, 356, 357, 358, 360, 361, 364, 365, 366, 367, 368, 369, 370, 371, 375, 376, 377, 378,
     379, 380, 381, 382, 383, 384, 385, 386, 387, 388, 390, 391, 394, 397, 398, 399, 400, 401, 402, 403, 404, 405,
     406, 407, 408, 409, 416, 417, 418, 419, 420, 421, 422, 423, 424, 425, 426, 428, 429, 430, 431, 434, 435, 436,
     437, 438, 441, 442, 443, 444, 445, 446, 447, 448, 449, 450, 451, 452, 453, 454, 455, 456, 457, 458, 459, 460,
     461, 462, 463, 464, 465, 466, 468, 469, 470, 471, 472, 473, 478, 479, 480, 481, 482, 483, 484, 485, 486, 487,
     488, 489, 490, 491, 492, 494, 495, 496, 497, 506, 507, 508]))


# ---- files ----

def write_bmp(path, canvas, background=WHITE):
    w, h = canvas.width, canvas.height
    row = (w * 3 + 3) & ~3
    pixels = canvas.pixels(background)
    data = bytearray()
    for y in range(h - 1, -1, -1):
        line = bytearray()
        for x in range(w):
            r, g, b = pixels[y * w + x]
            line += bytes((b, g, r))
        data += line + bytes(row - len(line))
    header = struct.pack('<2sIHHI', b'BM', 14 + 40 + len(data), 0, 0, 54)
    info = struct.pack('<IiiHHIIiiII', 40, w, h, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(path, 'wb') as f:
        f.write(header + info + data)


def icon_image(size):
    c = Canvas(size, size, WHITE, alpha=0.0)
    draw_logo(c, size / 2, size / 2, size / 2 - 0.5)
    data = bytearray()
    for y in range(size - 1, -1, -1):
        for x in range(size):
            i = y * size + x
            r, g, b = (int(round(v)) for v in c.rgb[i])
            data += bytes((b, g, r, int(round(c.alpha[i] * 255))))
    mask_row = ((size + 31) // 32) * 4
    data += bytes(mask_row * size)
    info = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    return info + data


def write_icon(path, sizes=(16, 32, 48)):
    images = [icon_image(s) for s in sizes]
    out = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for s, image in zip(sizes, images):
        out += struct.pack('<BBBBHHII', s % 256, s % 256, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    with open(path, 'wb') as f:
        f.write(out + b''.join(images))


def main():
    os.makedirs(OUT, exist_ok=True)
    named = [(340, 'background', background()), (218, 'frame', frame()), (184, 'warning', warning_picture()),
             (186, 'logo', logo_picture()), (176, 'no-device', no_device_picture()),
             (341, 'welcome', welcome_picture()), (188, 'help', help_picture())]
    named += [(i, 'flag-%d' % i, make()) for i, make in sorted(FLAGS.items())]
    named += [(i, 'model-%d' % i, model_picture(i)) for i in MODEL_PICTURE_IDS]
    lines = ['// The program\'s bitmaps and icon, drawn by tools/make-artwork.py.']
    for resource_id, name, canvas in named:
        write_bmp(os.path.join(OUT, name + '.bmp'), canvas)
        lines.append('%d BITMAP "res/artwork/%s.bmp"' % (resource_id, name))
    write_icon(os.path.join(OUT, 'app.ico'))
    lines.append('IDR_MAINFRAME ICON "res/artwork/app.ico"')
    with open(os.path.join(ROOT, 'res', 'artwork.rc'), 'w') as f:
        f.write('\n'.join(lines) + '\n')


if __name__ == '__main__':
    main()
