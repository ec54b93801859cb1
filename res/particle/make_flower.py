"""Writes the flower-petal particle effect that plays over the screen when a
flower gift is announced: flower.json (the emitter description that
"particle/flower.plist" names; the engine reads its .json form) and its petal
texture flower_petal.png."""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "ui"))
import pngart  # noqa: E402


def petal(x, y):
    # A soft pink oval, brighter at its heart.
    dx, dy = (x - 7.5) / 7.5, (y - 7.5) / 5.0
    d = math.sqrt(dx * dx + dy * dy)
    if d >= 1.0:
        return (0, 0, 0, 0)
    a = int(255 * (1.0 - d) ** 0.5)
    return (255, int(150 + 80 * (1.0 - d)), int(190 + 40 * (1.0 - d)), a)


def main():
    pngart.write(os.path.join(HERE, "flower_petal.png"), 16, 16, petal)
    effect = {
        "maxParticles": 1300,
        "emissionRate": 325,
        "duration": 4.0,
        "life": 3.0,
        "lifeVar": 1.0,
        "speed": 60.0,
        "speedVar": 30.0,
        "angle": 270.0,
        "angleVar": 30.0,
        "gravity": [0.0, -40.0],
        "positionVar": [0.0, 0.0],
        "startColor": [1.0, 1.0, 1.0, 1.0],
        "endColor": [1.0, 0.8, 0.9, 0.0],
        "startSize": 18.0,
        "startSizeVar": 6.0,
        "endSize": 10.0,
        "texture": "flower_petal.png",
    }
    with open(os.path.join(HERE, "flower.json"), "w", encoding="utf-8") as f:
        json.dump(effect, f, indent=2, sort_keys=True)
        f.write("\n")


if __name__ == "__main__":
    main()
