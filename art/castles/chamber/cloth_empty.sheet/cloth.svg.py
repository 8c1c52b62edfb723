"""A velvet banner unrolling from its rod, in fourteen steps."""

# How far down the canvas each step reaches. The chamber uncovers the banner's picture in time with these.
BOTTOMS = [150, 174, 204, 239, 280, 326, 377, 434, 496, 551, 588, 605, 611]
LEFT, RIGHT, TOP, HEM = 36, 489, 46, 596
WIDTH, MIDDLE = RIGHT - LEFT, (LEFT + RIGHT) / 2
VELVET, GOLD = "#40206b", "#ffd35c"


def hanging(bottom):
    loops = "".join(f'<rect x="{x}" y="16" width="49" height="50" rx="10" fill="#6a3f9e"/>'
                    f'<circle cx="{x + 24.5}" cy="52" r="6" fill="{GOLD}"/>' for x in range(LEFT + 22, RIGHT - 49, 90))
    return (f'<rect x="{LEFT}" y="{TOP}" width="{WIDTH}" height="{bottom - TOP}" fill="url(#folds)"/>'
            f'<path d="M{LEFT + 6} {bottom}V{TOP + 6}H{RIGHT - 6}V{bottom}" fill="none" stroke="{GOLD}" stroke-width="12"/>'
            f'<path d="M{LEFT + 24} {TOP + 36}V{bottom}M{RIGHT - 24} {TOP + 36}V{bottom}" stroke="#e09a2f" '
            f'stroke-width="5" stroke-linecap="round" stroke-dasharray=".1 14"/>{loops}')


def roll(bottom, thickness):
    top = bottom - thickness
    bands = "".join(f'<rect x="{x}" y="{top}" width="12" height="{thickness}" fill="{GOLD}"/>' for x in (LEFT, RIGHT - 12))
    return f'<rect x="17" y="{top}" width="488" height="{thickness}" rx="16" fill="url(#rolled)"/>{bands}'


def tails():
    edge = f"M{LEFT + 6} {HEM - 4}V{HEM}L{MIDDLE} {HEM + 40} {RIGHT - 6} {HEM}V{HEM - 4}"
    tassels = "".join(f'<use href="#tassel" x="{x}" y="{y}"/>'
                      for x, y in ((LEFT + 12, HEM + 6), (MIDDLE, HEM + 42), (RIGHT - 12, HEM + 6)))
    return f'<path d="{edge}" fill="url(#folds)" stroke="{GOLD}" stroke-width="12" stroke-linejoin="round"/>{tassels}'


steps = [hanging(bottom - 20) + roll(bottom, min(78 - 2 * i, 646 - bottom)) for i, bottom in enumerate(BOTTOMS)]
steps.append(hanging(HEM) + tails())
frames = "\n".join(f'<svg id="Empty_cloth{i + 1:04}" x="{i % 7 * 525}" y="{i // 7 * 700}" width="525" height="700" '
                   f'data-trim="true">{step}</svg>' for i, step in enumerate(steps))

print(f"""<svg xmlns="http://www.w3.org/2000/svg" width="3675" height="1400">
  <defs>
    <linearGradient id="folds" gradientUnits="userSpaceOnUse" x1="{LEFT}" x2="{RIGHT}">
      <stop stop-color="#552c88"/><stop offset=".25" stop-color="{VELVET}"/><stop offset=".45" stop-color="#4a2678"/>
      <stop offset=".75" stop-color="#381a5e"/><stop offset="1" stop-color="{VELVET}"/>
    </linearGradient>
    <linearGradient id="rolled" x2="0" y2="1">
      <stop stop-color="#7a4cb8"/><stop offset=".3" stop-color="#9a6cd6"/><stop offset="1" stop-color="#4a2678"/>
    </linearGradient>
    <g id="tassel">
      <path d="M-5 10H5L12 38H-12Z" fill="#e09a2f"/>
      <circle cy="8" r="9" fill="{GOLD}"/>
    </g>
  </defs>
  {frames}
</svg>""")
