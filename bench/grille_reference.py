"""The turning grille written by hand, for the benchmarks' held-out sets: apart
from the program's own encryption, so that what the solver reads is not the
program agreeing with itself.
"""

# The board is side x side cells, row by row; the stencil lies in four
# positions, each a quarter turn clockwise from the one before; pass k's
# characters go into the holes of its position, row by row.


def turned(cell, side):
    """Where a quarter turn clockwise takes (row, column)."""
    row, column = cell
    return (column, side - 1 - row)


def random_holes(side, rng):
    """One hole in each orbit of the quarter turn, its turn drawn at random."""
    holes = set()
    half = side // 2
    for row in range(half):
        for column in range(half):
            cell = (row, column)
            for _ in range(rng.randrange(4)):
                cell = turned(cell, side)
            holes.add(cell)
    return holes


def position_holes(holes, side, position):
    """The holes of the stencil turned `position` times, row by row."""
    cells = set(holes)
    for _ in range(position):
        cells = {turned(cell, side) for cell in cells}
    return sorted(cells)


def write(text, holes, side, positions=(0, 1, 2, 3), previous_order_pass=None):
    """The board, row by row, with pass k written in position positions[k];
    pass `previous_order_pass` written in the previous position's holes,
    row by row, and the stencil then turned with its letters."""
    per_pass = len(holes)
    board = {}
    for k in range(4):
        chunk = text[k * per_pass:(k + 1) * per_pass]
        if k == previous_order_pass:
            cells = [turned(cell, side)
                     for cell in position_holes(holes, side, positions[k] - 1)]
        else:
            cells = position_holes(holes, side, positions[k])
        for cell, character in zip(cells, chunk):
            board[cell] = character
    return [[board[(row, column)] for column in range(side)] for row in range(side)]


def key_of(holes, side):
    return "".join("1" if (row, column) in holes else "0"
                   for row in range(side) for column in range(side))
