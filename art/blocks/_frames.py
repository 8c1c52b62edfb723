"""Lays computed frames out as a board. Each is trimmed, and placed by the centre of its canvas."""

COLUMNS = 8


def print_board(defs, frames, width, height):
    """A frame is (name, drawing) about the point 0,0, or (name, drawing, x, y) about another."""
    def picture(index, name, drawing, x=0, y=0):
        return (f'<svg id="{name}" x="{index % COLUMNS * width}" y="{index // COLUMNS * height}" width="{width}" '
                f'height="{height}" viewBox="{x - width / 2} {y - height / 2} {width} {height}" data-trim="true">'
                f'{drawing}</svg>')

    rows = -(-len(frames) // COLUMNS)
    print(f'<svg xmlns="http://www.w3.org/2000/svg" width="{COLUMNS * width}" height="{rows * height}">')
    print(f"<defs>{defs}</defs>")
    for index, frame in enumerate(frames):
        print(picture(index, *frame))
    print("</svg>")
