"""A swallow-tailed pennant in sixteen steps of one ripple, and its pole. The game tints the pennant."""
from math import cos, pi, sin

STEPS = [1, 2] + list(range(3, 30, 2))

# The game doubles the pennant; this point of its canvas then lies on the pole, just under the top.
HOIST_X, HOIST_Y = 33, 86
LENGTH, HALF_HEIGHT, NOTCH_FROM = 66, 16, 0.72
SLICES = 24


def ripple(along, phase):
    return 2 * pi * (1.15 * along - phase)


def point(along, across, phase):
    """`along` runs from the pole (0) to the tips (1), `across` from the top edge (-1) to the bottom (1)."""
    swing = 7 * along ** 0.7 * sin(ripple(along, phase))
    return f"{HOIST_X + LENGTH * along:.1f} {HOIST_Y + swing + across * HALF_HEIGHT * (1 - 0.25 * along):.1f}"


def pennant(phase):
    alongs = [i / SLICES for i in range(SLICES + 1)]
    edge = ([point(a, -1, phase) for a in alongs] + [point(NOTCH_FROM, 0, phase)]
            + [point(a, 1, phase) for a in reversed(alongs)])
    greys = [round(242 + 13 * cos(ripple(a, phase))) for a in alongs]
    folds = "".join(f'<stop offset="{a:.2f}" stop-color="rgb({g},{g},{g})"/>' for a, g in zip(alongs, greys))
    return "M" + " ".join(edge) + "Z", folds


gradients, frames = [], []
for i, step in enumerate(STEPS):
    outline, folds = pennant(i / len(STEPS))
    gradients.append(f'<linearGradient id="folds{step}">{folds}</linearGradient>')
    frames.append(f'<svg id="flag{step:04}" x="{i % 4 * 275}" y="{i // 4 * 200}" width="275" height="200" '
                  f'data-trim="true"><path d="{outline}" fill="url(#folds{step})"/></svg>')

print(f"""<svg xmlns="http://www.w3.org/2000/svg" width="1120" height="800">
  <defs>{"".join(gradients)}</defs>
  {"".join(frames)}
  <svg id="w-pilar" x="1110" width="5" height="112">
    <rect width="5" height="112" rx="2.5" fill="#fff0c2"/>
    <rect x="3" y="3" width="2" height="109" fill="#d9b06a"/>
  </svg>
</svg>""")
