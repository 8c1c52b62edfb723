"""Helpers for collages. A piece is one picture of the cast, placed by its centre."""

import math


def place(pieces, x=0, y=0, scale=1, turn=0, squash=1, alpha=1):
    """The pieces scaled, turned (degrees) and then moved. A squash below 1 makes them lower and wider."""
    cos, sin = math.cos(math.radians(turn)), math.sin(math.radians(turn))
    wide, high = scale / math.sqrt(squash), scale * squash

    def apply(u, v):
        return [cos * wide * u - sin * high * v, sin * wide * u + cos * high * v]

    def moved(piece):
        a, b, c, d, e, f = piece["matrix"]
        across, down = apply(e, f)
        return {"picture": piece["picture"], "alpha": piece["alpha"] * alpha,
                "matrix": apply(a, b) + apply(c, d) + [across + x, down + y]}

    return [moved(piece) for piece in pieces]


def picture(name, *where, **how):
    return place([{"picture": name, "alpha": 1, "matrix": [1, 0, 0, 1, 0, 0]}], *where, **how)


def wuzzlet(colour, hat, hat_y, mouth="happy", look=(0, 0)):
    """Standing, with its feet at the origin."""
    pieces = picture(f"legs_{colour}", -32, 80) + picture(f"legs_{colour}", 32, 80)
    pieces += picture(f"bodies_{colour}_oval") + picture(f"props_plain_{mouth}", 0, 38)
    for x in (-30, 30):
        pieces += picture("eye_white", x, -16, .92) + picture("iris", x + look[0], look[1] - 16, .92)
    return place(pieces + picture(f"hats_{hat}_oval", 0, hat_y), 0, -101)


def princess(**face):
    return wuzzlet("pink", "girl1", -84, **face)


def viking(**face):
    return wuzzlet("cyan", "viking1", -87, **face)


def wizard(**face):
    return wuzzlet("green", "witch2", -101, **face)


def wall(tiles):
    """A stretch of the first castle's floor, with the middle of its top edge at the origin."""
    return [piece for i in range(tiles)
            for piece in picture("block_yellowOrnament", (i - (tiles - 1) / 2) * 218, 110)]


def tower():
    """With its foot at the origin."""
    return picture("block_towerSingle", 0, -360)


def still(name, width, height, pieces, corner=0):
    window = {"x": width / 2, "y": height / 2, "width": width, "height": height, "radius": corner}
    return {"name": name, "width": width, "height": height,
            "frames": [{"window": window, "pieces": place(pieces, width / 2, height / 2)}]}
