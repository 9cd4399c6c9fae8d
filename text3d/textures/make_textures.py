#!/usr/bin/env python3
"""Makes the textures glyphor ships. None holds pure white: the start-up texture is used as it
is, and white would turn transparent in the text."""
import math
import os
import random

from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))


def clamp(v):
    return max(0, min(235, int(v)))


def marble(size=64):
    rnd = random.Random(7)
    img = Image.new("RGB", (size, size))
    px = img.load()
    phases = [rnd.uniform(0, 6.28) for _ in range(4)]
    for y in range(size):
        for x in range(size):
            t = math.sin((x + 12 * math.sin(y / 9 + phases[0]) + 6 * math.sin(x / 5 + phases[1])) / 6)
            v = 150 + 70 * t
            px[x, y] = (clamp(v * 0.95), clamp(v * 0.85), clamp(v))
    return img


def wood(size=64):
    img = Image.new("RGB", (size, size))
    px = img.load()
    for y in range(size):
        for x in range(size):
            r = math.hypot(x - size / 2, (y - size / 2) * 0.3)
            t = (math.sin(r / 2.2 + 3 * math.sin(y / 11)) + 1) / 2
            px[x, y] = (clamp(120 + 60 * t), clamp(70 + 40 * t), clamp(30 + 20 * t))
    return img


def bricks(size=64):
    img = Image.new("RGB", (size, size), (150, 150, 140))
    px = img.load()
    for y in range(size):
        for x in range(size):
            row = y // 16
            shift = 16 if row % 2 else 0
            mortar = y % 16 == 0 or (x + shift) % 32 == 0
            if not mortar:
                shade = ((x * 7 + y * 13) % 23) - 11
                px[x, y] = (clamp(170 + shade), clamp(60 + shade), clamp(40 + shade))
    return img.convert("P", palette=Image.ADAPTIVE, colors=64)


if __name__ == "__main__":
    bricks().save(os.path.join(HERE, "bricks.gif"))
    marble().save(os.path.join(HERE, "marble.bmp"))
    wood().save(os.path.join(HERE, "wood.jpg"), quality=90)
