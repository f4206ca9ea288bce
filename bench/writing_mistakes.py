#!/usr/bin/env python3
"""The solver on cryptograms written with a mistake, as people make them.

Each block of held-out prose (bench/mistakes/, written for this benchmark and
for nothing the models learn from) is written through a random turning grille
by the reference below, which is this script's own and shares no code with
the program's encryption, once faultless and once with each mistake; then
`zilmarin-cli solve --json` reads it without the key. Printed for each kind
and size: how many blocks were read (95 % of the message's characters in
order; where a mistake lost characters, of those it left), how many named
with the mistake's kind and place (a faultless block: named with none), how
many called probably right (0.5 or more) while not read, how many called
probably right in all, and the median time to a verdict. The solver runs on
the cores of --cpus (four by default), whatever threads it starts.

    writing_mistakes.py --cli build/default/cli/zilmarin-cli [--sizes 5,6,8,10]
                        [--count 12] [--kinds faultless,wrong-turn,...] [--cpus 0-3]
"""
import argparse
import json
import random
import statistics
import subprocess
import sys
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent

from grille_reference import position_holes, random_holes, write  # noqa: E402


# --- mistakes --------------------------------------------------------------


def faultless(text, holes, side, rng):
    return "".join("".join(row) for row in write(text, holes, side)), {}, []


def wrong_turn(text, holes, side, rng):
    # Before the third position the stencil was turned the wrong way:
    # positions 1, 2, 4, 3.
    board = write(text, holes, side, positions=(0, 1, 3, 2))
    return "".join("".join(row) for row in board), {"kind": "passes-out-of-order",
                                                     "positions": [1, 2, 4, 3]}, []


def passes_shuffled(text, holes, side, rng):
    orders = [p for p in __import__("itertools").permutations(range(4))
              if not any(all(p[k] == (r + k) % 4 for k in range(4)) or
                         all(p[k] == (r - k) % 4 for k in range(4)) for r in range(4))]
    order = rng.choice(orders)
    board = write(text, holes, side, positions=order)
    return "".join("".join(row) for row in board), {"kind": "passes-out-of-order",
                                                     "order": list(order)}, []


def previous_order(text, holes, side, rng):
    pass_ = rng.randrange(1, 4)
    board = write(text, holes, side, previous_order_pass=pass_)
    return "".join("".join(row) for row in board), {"kind": "pass-in-previous-order",
                                                     "pass": pass_ + 1}, []


def lost_text_places(holes, side, row):
    """Places of the text whose cells lie in `row`."""
    lost = []
    for k in range(4):
        for i, cell in enumerate(position_holes(holes, side, k)):
            if cell[0] == row:
                lost.append(k * len(holes) + i)
    return lost


def row_twice(text, holes, side, rng):
    board = write(text, holes, side)
    row = rng.randrange(side - 1)
    rows = board[:row + 1] + [board[row]] + board[row + 2:]
    return "".join("".join(r) for r in rows), {"kind": "row-twice", "row": row + 1}, \
        lost_text_places(holes, side, row + 1)


def row_left_out(text, holes, side, rng):
    board = write(text, holes, side)
    row = rng.randrange(side)
    rows = board[:row] + board[row + 1:]
    return "".join("".join(r) for r in rows), {"kind": "row-left-out", "row": row + 1}, \
        lost_text_places(holes, side, row)


def neighbours_swapped(text, holes, side, rng):
    cryptogram = list("".join("".join(row) for row in write(text, holes, side)))
    while True:
        place = rng.randrange(len(cryptogram) - 1)
        if cryptogram[place] != cryptogram[place + 1]:
            break
    cryptogram[place], cryptogram[place + 1] = cryptogram[place + 1], cryptogram[place]
    return "".join(cryptogram), {"kind": "neighbours-swapped", "place": place + 1}, []


KINDS = {
    "faultless": faultless,
    "wrong-turn": wrong_turn,
    "passes-shuffled": passes_shuffled,
    "previous-order": previous_order,
    "row-twice": row_twice,
    "row-left-out": row_left_out,
    "neighbours-swapped": neighbours_swapped,
}

# --- texts and scoring -----------------------------------------------------


def blocks_of(language, size, count):
    """`count` blocks of 4N² characters, each from a sentence's start, spaces
    written as the program writes them."""
    prose = (HERE / "mistakes" / f"{language}.txt").read_text(encoding="utf-8")
    prose = " ".join(prose.split())
    length = 4 * size * size
    starts = [0] + [i + 2 for i in range(len(prose)) if prose[i] == "." and i + 2 < len(prose)]
    starts = [s for s in starts if s + length <= len(prose)]
    step = max(1, len(starts) // count)
    chosen = [starts[(i * step) % len(starts)] for i in range(count)]
    return [prose[s:s + length].replace(" ", "_") for s in chosen]


def in_order(expected, found):
    """Characters of `expected` found in order (the longest common subsequence)."""
    previous = [0] * (len(found) + 1)
    for a in expected:
        current = [0]
        for j, b in enumerate(found):
            current.append(previous[j] + 1 if a == b else max(previous[j + 1], current[j]))
        previous = current
    return previous[-1]


def named(truth, mistake, side):
    if not truth:
        return mistake is None
    if not mistake or mistake.get("kind") != truth["kind"]:
        return False
    kind = truth["kind"]
    if kind == "passes-out-of-order":
        positions = mistake.get("positions")
        if "positions" in truth:
            return positions == truth["positions"]
        # Any turn of the key names the same order.
        order = truth["order"]
        return any(positions == [((order[k] - r) % 4) + 1 for k in range(4)] for r in range(4))
    if kind == "pass-in-previous-order":
        return mistake.get("pass") == truth["pass"]
    if kind in ("row-twice", "row-left-out"):
        return mistake.get("row") == truth["row"]
    if kind == "neighbours-swapped":
        return mistake.get("place") == truth["place"]
    return False


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cli", required=True)
    parser.add_argument("--sizes", default="5,6,8,10")
    parser.add_argument("--languages", default="ru,en")
    parser.add_argument("--count", type=int, default=12)
    parser.add_argument("--kinds", default=",".join(KINDS))
    parser.add_argument("--seconds", type=float, default=60)
    parser.add_argument("--cpus", default="0-3", help="the solver runs on these cores")
    parser.add_argument("--seed", type=int, default=39)
    parser.add_argument("--verbose", action="store_true")
    args = parser.parse_args()
    sizes = [int(s) for s in args.sizes.split(",")]
    print(f"{'kind':<20}{'N':>3}{'blocks':>8}{'read':>6}{'named':>7}{'sure, wrong':>13}"
          f"{'sure':>6}{'median s':>10}")
    for kind in args.kinds.split(","):
        for size in sizes:
            side = 2 * size
            read = name = sure_wrong = sure_count = total = 0
            seconds = []
            for language in args.languages.split(","):
                rng = random.Random(f"{args.seed}-{kind}-{size}-{language}")
                for block in blocks_of(language, size, args.count):
                    holes = random_holes(side, rng)
                    cryptogram, truth, lost = KINDS[kind](block, holes, side, rng)
                    started = time.monotonic()
                    run = subprocess.run(
                        ["taskset", "-c", args.cpus, args.cli, "solve", "--json",
                         "--seconds", str(args.seconds), "-"],
                        input=cryptogram, capture_output=True, text=True)
                    seconds.append(time.monotonic() - started)
                    total += 1
                    try:
                        result = json.loads(run.stdout)
                    except json.JSONDecodeError:
                        result = {}
                    text = result.get("text", "")
                    kept = "".join(c for i, c in enumerate(block) if i not in set(lost))
                    found = "".join(c for c in text if c != "?") if lost else text
                    ok = in_order(kept, found) >= 0.95 * len(kept)
                    read += ok
                    was_named = named(truth, result.get("mistake"), side)
                    name += was_named
                    sure = result.get("confidence", 0) >= 0.5
                    sure_wrong += sure and not ok
                    sure_count += sure
                    if args.verbose and (not ok or not was_named):
                        print(f"  {kind} {size} {language}: read={ok} named={was_named} "
                              f"conf={result.get('confidence')} truth={truth} "
                              f"mistake={result.get('mistake')} err={run.stderr.strip()[:200]}",
                              file=sys.stderr)
            print(f"{kind:<20}{size:>3}{total:>8}{read:>6}{name:>7}{sure_wrong:>13}"
                  f"{sure_count:>6}{statistics.median(seconds):>10.1f}", flush=True)


if __name__ == "__main__":
    main()
