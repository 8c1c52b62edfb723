"""This game's icon: in the catalogue, and in the desktop's icon theme at the sizes that menus and software centres
ask for."""

import json

from _puppets import picture, place, princess, still, wall

SIZE = 440
DESKTOP_SIZES = (48, 64, 128, 256, 512)

pieces = picture("back_chapter1", 270, -90, .56) + place(wall(3) + princess(), 0, 160, 1.5)


def icon(name, size):
    return still(name, size, size, place(pieces, scale=size / SIZE), corner=96 * size / SIZE)


works = [icon("gloamhold_icon.png", SIZE)]
works += [icon(f"hicolor/{size}x{size}/apps/wuzzlets.png", size) for size in DESKTOP_SIZES]
print(json.dumps(works))
