"""The splash film: a round window opens on the castle, three wuzzlets drop in on the beat, and jump for joy."""

import json
import math

from _puppets import picture, place, princess, tower, viking, wall, wizard

RATE, SECONDS = 30, 3.4
BEAT = 60 / 104  # of the jingle
FLOOR = 370  # the stage is 1920 by 1080 around its centre; a 4:3 screen shows the middle 1440
JUMP_AT = 3 * BEAT
STARS = [(-820, -420), (-560, -470), (-470, -130), (-60, -500), (450, -110), (380, -480), (830, -330), (-880, -90)]


def progress(t, start, length):
    return min(max((t - start) / length, 0), 1)


def spring(p):
    """From 0 to 1, overshooting a little."""
    return 1 + 2.7 * (p - 1) ** 3 + 1.7 * (p - 1) ** 2


def wobble(since_landing):
    return 1 - .3 * math.exp(-7 * since_landing) * math.sin(20 * since_landing) if since_landing > 0 else 1


def actor(t, puppet, x, lands_at):
    fall = progress(t, lands_at - .4, .4)
    jump = progress(t, JUMP_AT + x / 5000, BEAT)
    height = 1300 * (1 - fall ** 2) + 90 * math.sin(math.pi * jump)
    glad = jump > 0
    mouth = "super_happy" if glad else "happy" if fall == 1 else "round"
    pieces = puppet(mouth=mouth, look=(0, 0) if glad else (-x / 50, -5))
    squash = wobble(t - lands_at) * wobble(t - JUMP_AT - x / 5000 - BEAT)
    return place(pieces, x, FLOOR - height, 1.45, turn=x / 30 * math.sin(math.pi * jump), squash=squash)


def sky(t):
    pieces = picture("back_chapter1", 330, 190, 1.42)
    for i, (x, y) in enumerate(STARS):
        pieces += picture("star", x, y, .75 + .3 * math.sin(5 * t + 2 * i), turn=15 * i)
    return pieces


def logo(t):
    return (picture("logo_wuzzlets", 0, -350, .8 * spring(progress(t, 2 * BEAT, .4)))
            + picture("logo_gloamhold", 0, -220, .8 * spring(progress(t, 2.5 * BEAT, .4))))


def stage(t):
    pieces = sky(t)
    for x, start in ((-620, .1), (620, .22)):
        pieces += place(tower(), x, FLOOR + 760 * (1 - spring(progress(t, start, .5))) + 60)
    pieces += place(wall(9), 0, FLOOR) + logo(t)
    return pieces + actor(t, viking, -330, BEAT) + actor(t, wizard, 330, 1.5 * BEAT) + actor(t, princess, 0, 2 * BEAT)


def film(name, width, height):
    scale = height / 1080

    def frame(t):
        opening = progress(t, 0, .45) ** 2 * (1 - progress(t, SECONDS - .45, .4)) ** 2
        window = {"x": width / 2, "y": height / 2 + 200 * scale, "radius": 1250 * scale * opening}
        return {"window": window, "pieces": place(stage(t), width / 2, height / 2, scale)}

    frames = [frame(i / RATE) for i in range(round(RATE * SECONDS))]
    return {"name": name, "width": width, "height": height, "rate": RATE, "frames": frames}


print(json.dumps([film("splash.mp4", 1920, 1080), film("splash_640x480.mp4", 640, 480)]))
