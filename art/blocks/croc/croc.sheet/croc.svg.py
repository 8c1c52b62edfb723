"""The crocodile: from the front, from the side, with its jaws to the sky, and its eyes.

All is drawn in the coordinates of its head. The top of the head, at y -113, is what the character rolls over."""
from _frames import print_board

EYES = [(-22, -94), (23, -94)]
EYE_RADIUS = 22

DEFS = """<style>
  .skin { fill: #62cc4e } .light { fill: #a2e86c } .shade { fill: #3a9f48 } .deep { fill: #23703f }
  .belly { fill: #ffefae } .tooth { fill: #fffdf4 } .crest { fill: #ffa63f } .blush { fill: #ff9db4 }
  .line { fill: none; stroke: #23703f; stroke-width: 4; stroke-linecap: round; stroke-linejoin: round }
  .shine { fill: none; stroke: #c9f78e; stroke-width: 5; stroke-linecap: round }
</style>
<path id="tooth" class="tooth" d="M-8-2H8C7 7 4 14 0 14S-7 7-8-2Z"/>
<path id="spike" class="crest" d="M-12 6C-8-8-3-15 0-15S8-8 12 6Z"/>
<g id="paw"><ellipse class="shade" rx="21" ry="12"/><path class="line" style="stroke-width:2.5" d="M11-4h8M11 4h8"/></g>
<g id="pupil"><circle r="9.5" fill="#2a1533"/><circle cx="-3" cy="-3.5" r="3.2" fill="#fff"/></g>
<clipPath id="inEye"><circle r="22.5"/></clipPath>"""


def put(name, x, y, turn=0, scale=1):
    return f'<use href="#{name}" transform="translate({x} {y}) rotate({turn}) scale({scale})"/>'


def trunk(bottom):
    """It stretches as the crocodile rears up."""
    plates = "".join(f"M-27 {y}Q0 {y + 8} 27 {y}" for y in range(22, bottom - 20, 19))
    return f"""<g transform="translate(0 {bottom})">{put("spike", 68, -44, -35, .7)}{put("spike", 82, -62, -60, .55)}
        <path class="shade" d="M20-4C70 0 100-30 96-76Q92-84 86-74C78-48 60-38 30-44Z"/></g>
      {put("paw", -40, bottom - 10, 160)}{put("paw", 36, bottom - 10, 20)}
      <rect class="shade" x="-52" y="-50" width="104" height="{bottom + 48}" rx="46"/>
      <rect class="skin" x="-52" y="-50" width="95" height="{bottom + 42}" rx="44"/>
      <rect class="belly" x="-32" y="2" width="64" height="{bottom - 12}" rx="30"/>
      <path d="{plates}" fill="none" stroke="#e8c56e" stroke-width="3.5" stroke-linecap="round"/>
      {put("paw", -56, 30, 145)}{put("paw", 56, 30, 35)}"""


def bumps(eyes):
    return "".join(f'<circle class="shade" cx="{x + 1}" cy="{y + 1}" r="28"/><circle class="skin" cx="{x - 1}" '
                   f'cy="{y - 1}" r="27"/>' for x, y in eyes)


def lid(edge, slant=0):
    """Over an eye at 0,0, down to `edge`."""
    rim = f"M-30 {edge}Q0 {edge + 7} 30 {edge}"
    return (f'<g clip-path="url(#inEye)"><g transform="rotate({slant})"><path class="light" d="{rim}V-30H-30Z"/>'
            f'<path class="line" d="{rim}"/></g></g>')


SHUT_EYE = '<circle class="light" r="23.5"/><path class="line" d="M-16 3Q0 17 16 3M-10 9l-4 6M0 11v7M10 9l4 6"/>'
WHITE = f'<circle r="{EYE_RADIUS}" fill="#d9ecd8"/><circle cx="-1" cy="-1.5" r="{EYE_RADIUS - 1.5}" fill="#fff"/>'


def at(point, drawing):
    return f'<g transform="translate({point[0]} {point[1]})">{drawing}</g>'


def front():
    """Its eyes are shut: the game lays others over them, except as the jaws close."""
    teeth = [(-60, -30, 24, .8), (-40, -22, 12, 1), (-14, -18, 3, .85), (14, -18, -3, .85), (40, -22, -12, 1),
             (60, -30, -24, .8)]
    return f"""{trunk(98)}{put("spike", -57, -88, -52, .9)}{put("spike", 58, -88, 52, .9)}
      <path class="shade" d="M-66-50C-66-90-50-106 0-106S66-90 66-50Z"/>{bumps(EYES)}{dozing(1)}
      <path class="shade" d="M-72-38C-70 0-36 10 0 10S70 0 72-38Z"/>
      <path class="belly" d="M-58-22C-46 0-24 5 0 5S46 0 58-22Z"/>
      <path class="deep" d="M-74-42C-60-16-30-9 0-9S60-16 74-42Z"/>
      {"".join(put("tooth", *tooth) for tooth in teeth)}
      <path class="shade" d="M-77-48C-77-72-50-74 0-74S77-72 77-48C77-28 40-17 0-17S-77-28-77-48Z"/>
      <path class="skin" d="M-77-49C-77-73-50-76 0-76S71-73 71-52C71-33 36-23-3-23S-77-30-77-49Z"/>
      <path class="shine" d="M-68-56Q-64-66-50-68"/>
      <ellipse class="blush" cx="-56" cy="-44" rx="12" ry="7.5"/><ellipse class="blush" cx="55" cy="-44" rx="12" ry="7.5"/>
      <g class="light"><circle cx="-20" cy="-51" r="13"/><circle cx="20" cy="-51" r="13"/>
        <circle cx="0" cy="-66" r="3"/><circle cx="-38" cy="-33" r="2.5"/><circle cx="36" cy="-33" r="2.5"/></g>
      <g class="deep"><ellipse cx="-19" cy="-49" rx="5" ry="6.5"/><ellipse cx="19" cy="-49" rx="5" ry="6.5"/></g>"""


def sideways():
    teeth = [(-2, -43, 0, .8), (22, -44, -4, 1), (46, -47, -6, .85), (69, -50, -8, 1), (91, -54, -14, .8)]
    return f"""{trunk(98)}{put("spike", -58, -92, -48)}{put("spike", -71, -66, -78)}{put("spike", -68, -38, -108, .85)}
      <path class="shade" d="M-50-40H20L96-54C102-36 88-28 70-24C30-14 20 4-16 2S-60-20-50-40Z"/>
      <path class="belly" d="M-24-18C10-22 50-28 90-38C84-28 74-27 66-25C30-16 20-1-6-1Q-22-4-24-18Z"/>
      <path class="deep" d="M-30-50L96-60V-50Q40-34-10-38Z"/>
      {"".join(put("tooth", *tooth) for tooth in teeth)}
      <path class="skin" d="M-72-58C-72-92-48-108-14-108C16-108 30-88 52-85L68-84C72-102 98-102 102-84C108-72 106-58 96-54C60-46 10-42-16-44C-20-30-30-18-46-20C-62-24-72-40-72-58Z"/>
      <path class="line" d="M96-54C60-46 10-42-24-46M-32-39Q-22-43-24-54"/>
      <path class="shine" d="M44-78L62-77M-62-70Q-60-82-52-88"/>
      <ellipse class="deep" cx="88" cy="-85" rx="5" ry="6.5"/><ellipse class="blush" cx="-44" cy="-56" rx="12" ry="8"/>
      <g class="light"><circle cx="24" cy="-62" r="3.5"/><circle cx="42" cy="-65" r="3"/><circle cx="58" cy="-62" r="2.5"/></g>"""


def rearing(gape):
    """Each jaw is turned outward by `gape` degrees."""
    upper_teeth = "".join(put("tooth", 0, y, -90, s) for y, s in [(-166, .9), (-138, 1.1), (-110, .9), (-82, 1), (-56, .8)])
    lower_teeth = "".join(put("tooth", 4, y, 90, s) for y, s in [(-152, .9), (-124, 1), (-96, .9), (-69, .8)])
    eyes = [(-40, -52), (-47, -14)]
    gaze = at((-3, -3), '<use href="#pupil"/>')
    throat = gape * 2.2
    return f"""{trunk(138 + gape * 2)}{put("spike", -54, 40, -90)}{put("spike", -53, 68, -90, .9)}{put("spike", -52, 94, -90, .8)}
      <path d="M{-throat - 6} -122Q0 -84 {throat + 8} -116L8 0H-8Z" fill="#b8325f"/>
      <path d="M0-10C-10-50{-gape * .5} -84 {gape * .3} -104C{gape * 1.4} -110 {gape * 1.5} -70 12-20Z" fill="#ff8fa8"/>
      <g transform="rotate({gape} 0 -10)">{lower_teeth}
        <path class="shade" d="M0 10L3-156C4-176 30-176 32-154L38-66C44-40 54-24 52 14Q24 34 0 10Z"/>
        <path class="belly" d="M22-160Q29-160 30-148L35-64C40-40 48-24 46 8Q34 16 26 8C30-30 20-60 19-150Z"/></g>
      <g transform="rotate({-gape} 0 -10)">{upper_teeth}
        <path class="skin" d="M3-10V-168C2-188-22-188-28-176C-48-176-50-148-32-142L-34-84C-40-60-62-40-60 0C-56 24-10 30 12 10Z"/>
        <path class="shine" d="M-25-132L-26-98"/><ellipse class="deep" cx="-31" cy="-160" rx="6" ry="5"/>
        <g class="light"><circle cx="-12" cy="-148" r="3"/><circle cx="-12" cy="-120" r="3.5"/><circle cx="-13" cy="-96" r="2.5"/></g></g>
      <ellipse class="skin" cx="-4" cy="4" rx="40" ry="24"/><path class="line" d="M-10-20Q0-10 12-20"/>
      <ellipse class="blush" cx="-4" cy="4" rx="13" ry="9"/>
      <g transform="rotate({-gape / 2} 0 -10)">{"".join(bumps([eye]) + at(eye, WHITE + gaze) for eye in eyes)}</g>"""


def glaring(edge):
    eyes = [(16, -105), (-22, -103)]
    return "".join(bumps([eye]) + at(eye, WHITE + put("pupil", 10, 4) + lid(edge, 12)) for eye in eyes)


def dozing(shut):
    """`shut` runs from 0 to 1."""
    eye = SHUT_EYE if shut == 1 else WHITE + put("pupil", 0, 3 + 7 * shut) + lid(-20 + 32 * shut)
    return "".join(at(point, eye) for point in EYES)


# The lids droop, jerk open once, and give in.
NODDING_OFF = [.1, .2, .3, .42, .52, .62, .78, .9, .55, .45, .65, .82, .94, 1]

print_board(DEFS, [
    ("croc_face", front()),
    ("croc_face_sideways", sideways()),
    *[(f"croc_bite{n}", rearing(gape)) for n, gape in [(1, 0), (2, 8), (3, 15)]],
    ("white_eyes", "".join(at(eye, WHITE) for eye in EYES), 0, -94),
    ("iris", '<use href="#pupil"/>'),
    ("lid_angry", at(EYES[0], lid(-9, 16)) + at(EYES[1], lid(-9, -16)), 2, -118),
    ("lid_blink", SHUT_EYE),
    *[(f"eyes_sideways{n}", glaring(edge), 0, -103) for n, edge in [(1, -11), (2, -5)]],
    *[(f"sleepy{n + 1}", dozing(shut), 0, -50) for n, shut in enumerate(NODDING_OFF)],
], 280, 420)
