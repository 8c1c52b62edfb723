"""One tile of the night sky: a star to a cell of a loose grid, so that they neither clump nor touch the tile's edge."""
import random

WIDTH, HEIGHT = 1842, 1257
COLUMNS, ROWS = 12, 8
MARGIN = 26
TWINKLE_CELLS = {3, 21, 24, 42, 59, 62, 80, 88}

rng = random.Random(7)
cell_w, cell_h = WIDTH / COLUMNS, HEIGHT / ROWS

print(f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}">')
print('''<defs>
  <radialGradient id="halo">
    <stop stop-color="#fff0c2" stop-opacity=".3"/><stop offset="1" stop-color="#fff0c2" stop-opacity="0"/>
  </radialGradient>
  <g id="twinkle">
    <circle r="24" fill="url(#halo)"/>
    <path d="M0-22Q3-3 22 0Q3 3 0 22Q-3 3-22 0Q-3-3 0-22Z" fill="#fff0c2"/>
  </g>
</defs>''')
for cell in range(COLUMNS * ROWS):
    row, column = divmod(cell, COLUMNS)
    x = column * cell_w + rng.uniform(MARGIN, cell_w - MARGIN)
    y = row * cell_h + rng.uniform(MARGIN, cell_h - MARGIN)
    if cell in TWINKLE_CELLS:
        print(f'<use href="#twinkle" transform="translate({x:.0f} {y:.0f}) scale({rng.uniform(.55, 1):.2f})"/>')
    elif rng.random() < .85:
        colour = rng.choice(['#fff', '#fff0c2', '#cfd8ff'])
        print(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{rng.uniform(2, 4.5):.1f}" fill="{colour}" opacity="{rng.uniform(.3, .85):.2f}"/>')
print('</svg>')
