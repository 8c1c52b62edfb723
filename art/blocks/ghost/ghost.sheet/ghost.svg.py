"""The ghost: a rippling sheet with stubby arms, its faces, and its tricks in between.

The game measures its body on "body1", and lays irises and lids of its own over the neutral face's eyes."""
from math import cos, pi, sin

from _frames import print_board

EYES = [(-24.5, -29), (21, -29)]
HEM_Y, SCALLOPS = 100, 4

DEFS = """<style>
  .sheet { fill: url(#cloth) } .shade { fill: #a3b9f2 } .ink { fill: #3b2560 } .tongue { fill: #ff7fa5 }
  .line { fill: none; stroke: #3b2560; stroke-width: 4.5; stroke-linecap: round; stroke-linejoin: round }
  .white { fill: #fff; stroke: #8a9be0; stroke-width: 2.5 }
</style>
<linearGradient id="cloth" gradientUnits="userSpaceOnUse" x1="-30" y1="-86" x2="10" y2="115">
  <stop stop-color="#effcff"/><stop offset=".5" stop-color="#d5f1ff"/><stop offset="1" stop-color="#c3d6ff"/>
</linearGradient>
<clipPath id="inEye"><ellipse rx="20.5" ry="22.5"/></clipPath>
<path id="star" d="M0-12L3.5-4.5 12-3.5 5.5 2.5 7.5 11 0 6.5-7.5 11-5.5 2.5-12-3.5-3.5-4.5Z" fill="#ffd35c"
      stroke="#ffd35c" stroke-width="3" stroke-linejoin="round"/>
<path id="cloud" d="M-18 22A15 15 0 0 1-20-8A18 18 0 0 1 14-14A19 19 0 0 1 14 22Q-2 32-18 22Z"/>"""


def moved(drawing, x=0, y=0, turn=0, wide=1, tall=None, opacity=1):
    return (f'<g transform="translate({x:.1f} {y:.1f}) rotate({turn:.1f}) scale({wide:.3f} {tall or wide:.3f})" '
            f'opacity="{opacity:.2f}">{drawing}</g>')


# ---- The body

def outline(phase, flare):
    """The ripple runs along the hem as `phase` goes from 0 to 1."""
    right, left = 70 + flare + 3 * sin(2 * pi * phase), -73 - flare + 3 * sin(2 * pi * phase)
    hem = []
    for step in range(49):
        along = step / 48
        swing = 11 * abs(sin(pi * SCALLOPS * along)) ** .8 + 4 * cos(2 * pi * (along * 1.3 + phase)) * sin(pi * along) ** .4
        hem.append(f"{right + (left - right) * along:.1f} {HEM_Y + swing - flare * 2 * (along - .5) ** 2:.1f}")
    return (f"M-68-16C-68-60-40-86-1.5-86S65-60 65-16C65 30 {right:.1f} 60 {hem[0]}L{' '.join(hem[1:])}"
            f"C{left:.1f} 60-68 30-68-16Z")


def arm(side, raised):
    """`raised` is in degrees above the level."""
    limb = ('<path class="shade" d="M-8-14C10-16 33-12 33 2C33 15 10 17-8 16Z"/>'
            '<path fill="#dff5ff" d="M-8-14C10-16 31-12 31 0C31 10 10 11-8 10Z"/>')
    stretch = 1 + max(0, raised) / 60
    return (f'<g transform="translate({side * 56 - .5} 22) scale({side} 1) rotate({-raised:.1f}) '
            f'scale({stretch:.2f} 1)">{limb}</g>')


def body(phase=0, arms=None, flare=0):
    left, right = arms or (-24 + 9 * sin(2 * pi * phase), -24 - 9 * sin(2 * pi * phase))
    shape = outline(phase, flare)
    sway = 3 * sin(2 * pi * phase)
    return f"""{arm(-1, left)}{arm(1, right)}<path class="shade" d="{shape}"/>
      <path class="sheet" d="{shape}" transform="translate(-4.5 -4.5) scale(.94 .95)"/>
      <path d="M-37 68q{sway:.1f} 14 {sway - 1:.1f} 26M-1 74q{sway:.1f} 10 {sway:.1f} 20M34 66q{sway:.1f} 14 {sway + 1:.1f} 26"
            fill="none" stroke="#a3b9f2" stroke-width="4" stroke-linecap="round" opacity=".7"/>
      <path d="M-55-46Q-47-68-26-75" fill="none" stroke="#fff" stroke-width="7" stroke-linecap="round"/>"""


# ---- The faces

def eye(look=None, lid=None, slant=0, size=1):
    """`look` places the pupil, and `lid` is how far down the lid comes."""
    drawing = '<ellipse class="white" rx="19.5" ry="21.5"/>'
    if look:
        drawing += moved('<circle class="ink" r="8"/><circle cx="-2.5" cy="-3" r="2.6" fill="#fff"/>', *look)
    if lid is not None:
        drawing += (f'<g clip-path="url(#inEye)"><g transform="rotate({slant})"><path fill="#b4c8f7" '
                    f'd="M-30 {lid}H30V-30H-30Z"/><path class="line" d="M-30 {lid}H30"/></g></g>')
    return moved(drawing, wide=size)


def line(path):
    return f'<path class="line" d="{path}"/>'


def face(left, right, mouth, turned=0, cheeks=1):
    blush = "".join(f'<ellipse cx="{x}" cy="3" rx="{11 * cheeks}" ry="{7 * cheeks}" fill="#ff9fc0" opacity=".75"/>'
                    for x in (-43, 39))
    return moved(blush + moved(left, *EYES[0]) + moved(right, *EYES[1]) + moved(mouth, -2, 12), turned)


def open_mouth(wide, tall):
    return moved('<path class="ink" d="M-20-6Q0-13 20-6C22 14 12 24 0 24S-22 14-20-6Z"/>'
                 '<path class="tongue" d="M-12 18Q0 6 12 18Q7 24 0 24T-12 18Z"/>'
                 '<path fill="#fff" d="M-1-9.5H9V-3Q9 0 6 0H2Q-1 0-1-3Z"/>', wide=wide, tall=tall)


SMILE = '<path fill="#fff" stroke="#8a9be0" stroke-width="1.5" d="M1 6H10V12Q10 15 7 15H4Q1 15 1 12Z"/>' + line("M-16-1Q0 14 16-1")
POUT = line("M-12 7Q0-3 12 7")
WOBBLE = line("M-18 6q4.5-8 9 0t9 0 9 0 9 0")
GLAD_EYE = line("M-13 5Q0-12 13 5")
SQUEEZED = [line("M-11-9L10 1L-11 9"), line("M11-9L-10 1L11 9")]
SPIRAL = eye() + '<path class="line" style="stroke-width:3.5" d="M0 0a3 3 0 0 1 6 0a6.5 6.5 0 0 1-13 0a10 10 0 0 1 20 0a13 13 0 0 1-13 13"/>'


def grumpy(toward):
    """It turns its face `toward` the left (-1) or the right (1)."""
    look = (9 * toward, 4)
    return face(eye(look, -7, 15), eye(look, -7, -15), moved(POUT, 5 * toward, turn=-8 * toward), 9 * toward)


def whistling(blowing):
    lips = f'<circle cx="10" cy="4" r="{6 + 2 * blowing}" class="ink" stroke="#ff9fc0" stroke-width="3.5"/>'
    note = moved('<path d="M4 0V-26Q14-22 16-12" fill="none" stroke="#ffd35c" stroke-width="4.5" stroke-linecap="round" '
                 'stroke-linejoin="round"/><ellipse cx="-2" rx="8.5" ry="6.5" fill="#ffd35c"/>', 84, -32, 12)
    innocent = eye((-5, -10))
    return face(innocent, innocent, lips, cheeks=1 + .25 * blowing) + (note if blowing else "")


STRAINING = face(*SQUEEZED, WOBBLE, cheeks=1.45)
RELIEVED = face(GLAD_EYE, GLAD_EYE, open_mouth(.85, .7), cheeks=1.2)
WORRIED = face(eye((2, 1), -15, -20), eye((-2, 1), -15, 20), WOBBLE) + '<path d="M52-62C56-54 60-50 60-46A8 8 0 0 1 44-46C44-50 48-54 52-62Z" fill="#5cc8f5"/>'


# ---- The tricks: `t` runs from 0 to 1

def fart(t):
    squeeze = sin(2 * pi * min(1, t * 1.25))
    puffs = ""
    for start, x, y, colour in [(.15, 104, -6, "#a9e57a"), (.28, 70, 6, "#c9f29a"), (.4, 100, -52, "#c9f29a")]:
        age = (t - start) / (1.05 - start)
        if age > 0:
            puffs += moved(f'<use href="#cloud" fill="{colour}"/>', 50 + x * age ** .6, 88 + y * age ** .6, 80 * age,
                           .45 + .8 * age, opacity=min(1, 2.2 * (1 - age)))
    ghost = body(t, (20 * squeeze, 20 * squeeze), 16 * sin(pi * t) ** 2) + (STRAINING if t < .55 else RELIEVED)
    return puffs + moved(ghost, turn=-7 * sin(pi * t), wide=1 + .1 * squeeze, tall=1 - .1 * squeeze)


def swell(t):
    """Up quickly, held, and down again."""
    return sin(pi / 2 * min(1, t * 4, (1 - t) * 4))


def boo(t):
    """It puffs itself up and flaps its arms."""
    big, flap = swell(t), 16 * sin(6 * pi * t)
    stare = eye((0, 0), size=1 + .12 * big)
    look = face(stare, stare, open_mouth(.7 + .55 * big, .5 + 1.2 * big))
    return moved(body(2 * t, (-24 + big * (60 + flap), -24 + big * (60 - flap)), 10 * big) + look,
                 y=-10 * big, wide=1 + .18 * big, tall=1 + .14 * big)


def raspberry(t):
    """It squints and waggles its tongue."""
    big, wag = swell(t), sin(6 * pi * t)
    tongue = moved('<path class="tongue" d="M-13 0H13V26A13 13 0 0 1-13 26Z"/><path d="M0 6V24" stroke="#e0507f" '
                   'stroke-width="3" stroke-linecap="round"/>', y=6, turn=16 * wag * big, tall=.25 + .95 * big)
    look = face(eye((8, 2), size=1 + .2 * big), eye((-8, -3), size=1 - .1 * big), open_mouth(1.15, .65) + tongue)
    return moved(body(2 * t, (-24 + big * (55 + 30 * wag), -24 + big * (55 + 30 * wag)), 6 * big) + look,
                 turn=5 * wag * big, wide=1 + .2 * big, tall=1 + .04 * big)


def dizzy_figure(t):
    look = face(moved(SPIRAL, turn=360 * t), moved(SPIRAL, turn=180 + 360 * t), WOBBLE)
    return body(t, (25 * sin(2 * pi * t), -25 * sin(2 * pi * t)), 4) + look


def dizzy(t):
    angles = [2 * pi * (t + star) / 3 for star in range(3)]
    stars = [(sin(a), moved('<use href="#star"/>', 62 * cos(a), -88 + 15 * sin(a), 72 * t, 1 + .25 * sin(a))) for a in angles]
    return "".join(s for depth, s in stars if depth < 0) + dizzy_figure(t) + "".join(s for depth, s in stars if depth >= 0)


def vanish(t):
    """It whirls away, waving, in a ring of puffs and stars."""
    ring = ""
    for n in range(10):
        reach = (55 + 75 * t ** .7) * (1.15 if n % 2 else .9)
        shape = '<use href="#star"/>' if n % 2 else '<use href="#cloud" fill="#e4f6ff"/>'
        ring += moved(shape, reach * cos(pi * n / 5), 8 + reach * sin(pi * n / 5), 50 * n + 90 * t, 1.15 * sin(pi * (.12 + .8 * t)))
    waving = body(t, (55, 55)) + RELIEVED
    return ring + (moved(waving, turn=200 * t * t, wide=1.05 - 1.1 * t) if t < .9 else "")


def steps(prefix, draw, count, first=1, loops=False):
    return [(f"{prefix}{first + n}", draw(n / (count if loops else count - 1))) for n in range(count)]


print_board(DEFS, [
    *steps("body", body, 10, loops=True),
    ("expression_happy", face(eye((0, 0)), eye((0, 0)), open_mouth(.85, .7))),
    ("expression_neutral2", face(eye(), eye(), SMILE)),
    ("expression_whistle1", whistling(0)),
    ("expression_whistle2", whistling(1)),
    ("expression_worried", WORRIED),
    ("fart-face-satisfaction", RELIEVED),
    *[(f"fart-face_{n + 1}", grumpy(toward)) for n, toward in enumerate([0, .35, .7, 1, -.5, -1])],
    ("fart-face_7", STRAINING),
    *steps("fart", fart, 11),
    *steps("scareA_", boo, 14),
    *steps("scareB_", raspberry, 14),
    *steps("touched", dizzy, 6, first=2, loops=True),
    *steps("touched", vanish, 6, first=8),
], 400, 380)
