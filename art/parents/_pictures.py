"""The pictures of the parents' page, at twice the size at which it shows them."""

import json

from _puppets import picture, place, princess, still, tower, viking, wall, wizard


def crate():
    return picture("chest") + picture("chest_ring", 0, 14) + picture("chest_ringholder", 0, -20)


def banner():
    pieces = picture("back_chapter1", 220, 400, 1.2)
    for x, y in ((-520, -170), (-300, -90), (-90, -190), (150, -120), (640, -90)):
        pieces += picture("star", x, y, .55)
    castle = place(tower(), -930, 6, .72) + place(tower(), 930, 6, .72) + wall(11)
    castle += place(crate(), -620, -105) + picture("gear", 620, -114)
    castle += place(viking(look=(7, 0)), -290) + princess(mouth="super_happy") + place(wizard(look=(-7, 0)), 290)
    return pieces + place(castle, 0, 190, .8)


def badge(name, pieces):
    return still(name, 240, 240, pieces)


print(json.dumps([
    still("banner.png", 1760, 520, banner(), corner=48),
    badge("learning.png", picture("gear", scale=.9)),
    badge("players.png", place(viking(), 0, 118, .92)),
    badge("progress.png", place(crate(), scale=.92)),
    badge("privacy.png", picture("gate_lock", scale=1.9)),
]))
