"""This game's icon in the catalogue."""

import json

from _puppets import picture, place, princess, still, wall

pieces = picture("back_chapter1", 270, -90, .56) + place(wall(3) + princess(), 0, 160, 1.5)
print(json.dumps([still("gloamhold_icon.png", 440, 440, pieces, corner=96)]))
