"""The gear and the rack half, cut from one tooth profile so that they mesh."""
from math import cos, pi, sin

PITCH_RADIUS = 110
TEETH = 32
PITCH = 2 * pi * PITCH_RADIUS / TEETH

# A tooth's outline as (along the pitch line, above it). It is a little thinner than its gap.
TOOTH = [(-7.4, -9.5), (-4.7, 0), (-2.6, 6.2), (-1.4, 7), (1.4, 7), (2.6, 6.2), (4.7, 0), (7.4, -9.5)]

# The game shows a rack half 224 wide, and its mirror image 218 further on. Starting just short of
# -97 keeps the teeth of both halves within a unit of an even row of twenty.
RACK_STRETCH = 224 / 222
FIRST_TOOTH = -96.2


def outline(points):
    return "M" + " ".join(f"{x:.2f} {y:.2f}" for x, y in points) + "Z"


def gear_outline():
    polar = [((tooth * PITCH + along) / PITCH_RADIUS, PITCH_RADIUS + above)
             for tooth in range(TEETH) for along, above in TOOTH]
    return outline((radius * cos(angle), radius * sin(angle)) for angle, radius in polar)


def rack_teeth():
    edge = [((FIRST_TOOTH + tooth * PITCH + along) / RACK_STRETCH, PITCH_RADIUS + above)
            for tooth in range(10) for along, above in TOOTH]
    return outline([(x, -y) for x, y in edge] + edge[::-1])


petals = "".join(f'<use href="#petal" transform="rotate({60 * i})"/>' for i in range(6))

print(f"""<svg xmlns="http://www.w3.org/2000/svg" width="480" height="235">
  <defs>
    <g id="petal">
      <path d="M0-38C-22-52-19-76 0-76S22-52 0-38Z" fill="#6ff0dc"/>
      <circle cy="-63" r="6" fill="#d2fff5"/>
      <circle cy="-68" r="4" fill="#ffd35c" transform="rotate(30)"/>
    </g>
    <mask id="axle-hole">
      <circle r="120" fill="#fff"/>
      <circle r="23"/>
    </mask>
  </defs>
  <svg id="gear" width="235" height="235" viewBox="-117.5 -117.5 235 235">
    <g mask="url(#axle-hole)">
      <path d="{gear_outline()}" fill="#4fdccb"/>
      <circle r="98" fill="#26b5b8"/>
      <circle r="86" fill="#137f96" stroke="#b5fbee" stroke-width="6"/>
      {petals}
      <circle r="34" fill="#ffd35c"/>
      <circle r="26" fill="#e09a2f"/>
    </g>
  </svg>
  <svg id="rack" x="250" width="222" height="235" viewBox="-111 -117.5 222 235">
    <path d="{rack_teeth()}" fill="#a9b6ff"/>
    <path d="M111-101H-99Q-108-101-108-92V92Q-108 101-99 101H111Z" fill="#a9b6ff"/>
    <path d="M111-94H-92V94H111Z" fill="#7484e6"/>
    <rect x="-108" y="-100" width="15" height="200" rx="7" fill="#dde3ff"/>
    <path d="M111-62H-48Q-70-62-70-40V40Q-70 62-48 62H111Z" fill="#4f59b8"/>
    <path d="M111-62H-48Q-70-62-70-40V40Q-70 48-66 53V-34Q-66-54-44-54H111Z" fill="#40479c"/>
    <g fill="none" stroke-width="14" stroke-linecap="round" stroke-linejoin="round">
      <path d="M-12-30-40 0-12 30" stroke="#ffd35c"/>
      <path d="M46-30 18 0 46 30" stroke="#bcc7ff"/>
    </g>
    <circle cx="108" r="15" fill="#bcc7ff"/>
    <path d="M-66-78h.1M4-78h.1M74-78h.1M-66 78h.1M4 78h.1M74 78h.1"
          stroke="#dde3ff" stroke-width="11" stroke-linecap="round"/>
  </svg>
</svg>""")
