"""Every mouth in each of its eleven shapes: one outline for a shape, dressed by one function for a mouth."""
from collections import namedtuple

WIDTH, HEIGHT = 100, 72
THROAT, TONGUE, TOOTH, GLINT = "#4a1838", "#ff7b9c", "#ffffff", "#fff0c2"

# `top` and `bottom` are the lips' heights in the middle, `corner` is where a canine tooth hangs. Closed shapes have no
# bottom.
Shape = namedtuple("Shape", "path top bottom corner")
SHAPES = {
    "round": Shape("M-12 0C-12-14 12-14 12 0C12 15-12 15-12 0Z", -10.5, 11, (6, -9)),
    "happy": Shape("M-27-11Q0-4 27-11C26 24-26 24-27-11Z", -7.5, 15, (14, -8.5)),
    "super_happy": Shape("M-36-17Q0-9 36-17C35 33-35 33-36-17Z", -13, 20, (19, -14)),
    "crying": Shape("M-30 14C-35-27 35-27 30 14Q29 21 20 18Q0 12-20 18Q-29 21-30 14Z", -17, 15, (14, -14)),
    "triangle": Shape("M-21-3Q2-3 22-12Q23 14 4 14Q-11 13-21-3Z", -5, 14, (12, -6)),
    "sad": Shape("M-20 10C-20-15 20-15 20 10Q0 2-20 10Z", -9, 6, (10, -6)),
    "scared": Shape("M-31 2C-31-18-14-13 0-13S31-18 31 2C31 20 14 12 0 12S-31 20-31 2Z", -13, 12, (17, -13)),
    "sad_line": Shape("M-19 6Q0-12 19 6", -3, None, (12, 1)),
    # Low enough for the crafty tongue to hang from it all the way along.
    "happy_line": Shape("M-25-1Q0 19 25-1", 9, None, (13, 6)),
    "dizzy": Shape("M-27 2Q-21-7-15 0T0 0T15 0T27-2", 0, None, (14, 0)),
    "line": Shape("M-17 0Q0 2 17 0", 1, None, (11, 1)),
}
# A mouth that is a reward rests in a grin, wide enough to show what is special about it on its catalogue tile.
GRIN = Shape("M-23-9Q0-4 23-9C22 20-22 20-23-9Z", -6.5, 13, (12, -7))


def stroke(shape, colour, width, more=""):
    return f'<path d="{shape.path}" fill="none" stroke="{colour}" stroke-width="{width}" {more}/>'


def opening(name, shape, teeth=""):
    if shape.bottom is None:
        return stroke(shape, THROAT, 5.5)
    depth = shape.bottom - shape.top
    tongue = f'<ellipse cx="1" cy="{shape.bottom}" rx="{depth * .52:.1f}" ry="{depth * .36:.1f}" fill="{TONGUE}"/>'
    return (f'<path d="{shape.path}" fill="{THROAT}"/><g clip-path="url(#{name})">{tongue}{teeth}</g>'
            + stroke(shape, THROAT, 3))


def tooth(x, top, width, length, colour=TOOTH):
    return f'<rect x="{x - width / 2}" y="{top}" width="{width}" height="{length}" rx="2.5" fill="{colour}"/>'


def upper_row(shape, length=8, colours={}):
    return "".join(tooth(x, shape.top - 12, 9.2, 12 + length, colours.get(x, TOOTH)) for x in range(-35, 36, 10))


def plain(name, shape):
    teeth = upper_row(shape) if name in ("super_happy", "scared", "triangle") else ""
    if name in ("happy", "crying"):
        teeth = tooth(-6, shape.top - 4, 10, 12)
    return opening(name, shape, teeth)


def rosy(name, shape):
    return stroke(shape, "#f0508c", 10) + plain(name, shape)


def gold_tooth(name, shape):
    return opening(name, shape, upper_row(shape, 9, {5: "#ffc531", -15: THROAT}))


def coal(name, shape):
    # Each lump is a dot of a dashed line; a smaller dot up and to the left lights it, and a speck gives it its shine.
    dots = 'stroke-dasharray="0 10.8"'
    lumps = (stroke(shape, "#2a1533", 9.5, f'{dots} transform="translate(.6 .9)"') + stroke(shape, "#3a3254", 9, dots)
             + stroke(shape, "#625a86", 5, f'{dots} transform="translate(-1.1 -1.3)"')
             + stroke(shape, GLINT, 1.8, f'{dots} transform="translate(-1.9 -2.2)" opacity=".8"'))
    return (opening(name, shape) if shape.bottom else "") + lumps


def lipstick(name, shape):
    bow = "".join(f'<circle cx="{x}" cy="{shape.top - 4}" r="7.5" fill="#e81f4f"/>' for x in (-6, 6))
    low = (shape.bottom or shape.top) + 5
    shine = f'<path d="M-6 {low}q4 1.5 8 .5" fill="none" stroke="#ffb3c4" stroke-width="2.4"/>'
    return (stroke(shape, "#b3123f", 15, 'transform="translate(.5 2)"') + stroke(shape, "#e81f4f", 15) + bow + shine
            + (plain(name, shape) if shape.bottom else stroke(shape, THROAT, 3)))


def buck_teeth(name, shape):
    # Two broad incisors, square under the lip and round at the bite, each shaded on its right and lit on its left.
    top = shape.top

    def incisor(x):
        return (f'<path d="M{x - 5.5} {top}h11v14q0 5-5.5 5t-5.5-5Z" fill="#fbf7ff"/>'
                f'<path d="M{x + 1.5} {top}h4v14q0 4.6-4.5 5q.5-2.5.5-6Z" fill="#d9cfe8"/>'
                f'<path d="M{x - 3} {top + 4}v7" stroke="#ffffff" stroke-width="2"/>'
                f'<path d="M{x - 5.5} {top}h11v14q0 5-5.5 5t-5.5-5Z" fill="none" stroke="#8a5a7a" stroke-width="1.2"/>')

    lips = (stroke(shape, "#c9674e", 8, 'transform="translate(.6 1.6)"') + stroke(shape, "#f08a6a", 8)
            + stroke(shape, "#ffc2a8", 2, 'transform="translate(-.8 -2.2)" opacity=".8"'))
    gap = f'<path d="M0 {top + 1}v3" stroke="#4a1838" stroke-width="1.4"/>'
    return lips + opening(name, shape) + incisor(-5.6) + incisor(5.6) + gap


def fangs(name, shape):
    x, y = shape.corner
    pair = "".join(f'<path d="M{side - 4.5} {y}h9q0 9-4.5 17q-4.5-8-4.5-17Z"/>' for side in (-x, x))
    return (stroke(shape, "#8e2a8f", 9) + opening(name, shape)
            + f'<g fill="{TOOTH}" stroke="#8a5a7a" stroke-width="1.2">{pair}</g>')


def braces(name, shape):
    y = shape.top + 7
    beads = zip(range(-25, 26, 10), ("#ffb02e", "#7d4fd6", "#ff4f8b", "#19b8c9") * 2)
    wire = f'<path d="M-40 {y}H40" stroke="#8894b8" stroke-width="1.8"/>'
    wire += "".join(tooth(x, y - 2.7, 5.4, 5.4, colour) for x, colour in beads)
    return stroke(shape, "#ff8fa8", 9) + opening(name, shape, upper_row(shape, 13) + wire)


def duck_bill(name, shape):
    chin = max(shape.bottom or 0, 10) + 9
    return (f'<path d="M-36-4C-36 {chin * 1.35:.0f} 36 {chin * 1.35:.0f} 36-4Z" fill="#ef7d1a"/>'
            '<path d="M-42-6C-44-18-26-15-17-24C-9-33 9-33 17-24C26-15 44-18 42-6C38 9-38 9-42-6Z" fill="#ffab2e"/>'
            '<path d="M-7-24v3M7-24v3" stroke="#c45a16" stroke-width="3.5"/>'
            f'<path d="M-34-11q7-1 13-6" fill="none" stroke="{GLINT}" stroke-width="3"/>'
            + (stroke(SHAPES["happy_line"], THROAT, 3.5, 'transform="translate(0 -3) scale(1.3 .7)"') if name == "round"
               else opening(name, shape)))


MOUTHS = [plain, rosy, gold_tooth, coal, lipstick, buck_teeth, fangs, braces, duck_bill]
GRINNING = [lipstick, buck_teeth, fangs, braces]

print(f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH * len(SHAPES)}" height="{HEIGHT * len(MOUTHS)}"><defs>')
for name, shape in {**SHAPES, "grin": GRIN}.items():
    print(f'<clipPath id="{name}"><path d="{shape.path}"/></clipPath>')
print("</defs>")
for row, mouth in enumerate(MOUTHS):
    for column, (name, shape) in enumerate(SHAPES.items()):
        drawing = mouth("grin", GRIN) if name == "round" and mouth in GRINNING else mouth(name, shape)
        print(f'<svg id="props_{mouth.__name__}_{name}" x="{column * WIDTH}" y="{row * HEIGHT}" width="{WIDTH}" '
              f'height="{HEIGHT}" data-trim="true"><g transform="translate({WIDTH // 2} {HEIGHT // 2})" '
              f'stroke-linecap="round" stroke-linejoin="round">{drawing}</g></svg>')
print("</svg>")
