"""The harp's five strings in ten steps of their trembling. In the first they are at rest."""
from math import sin

from _frames import print_board

COLOURS = ["#ff8fb8", "#ffe27a", "#fffbe6", "#7df0dc", "#9fc4ff"]


def string(number, step):
    x = (number - 2) * 21 - 1
    bend = 13 * min(1, step / 2) * sin(step * 1.9 + number * 1.3)
    return (f'<g fill="none" stroke="{COLOURS[number]}">'
            f'<path d="M{x} -66Q{x - bend:.1f} -6 {x * 0.8:.1f} 54" stroke-width="4" opacity=".3"/>'
            f'<path d="M{x} -66Q{x + bend:.1f} -6 {x * 0.8:.1f} 54" stroke-width="4.5"/></g>')


print_board("", [(f"harp{step + 1}", "".join(string(n, step) for n in range(5))) for step in range(10)], 220, 220)
