#!/usr/bin/env python3
"""Cryptograms with a letter or two dropped or doubled, for bench/letter_mistake_bench.

A held-out set of its own: prose written for this benchmark (bench/letters/),
no model's corpus. Each block is written through a random turning grille by
the reference below, written apart from the program's encryption: the board
read row by row after four passes, the stencil turned a quarter turn clockwise
between them, spaces written as "_". Then one letter of the cryptogram is left
out, or written twice, at a random place (with --letters 2, two letters at two
random places).

    bench/letter_mistakes.py [--sizes 5,6,8,10] [--count 12] [--seed 39] [--letters 1] > set.tsv

Each line: language, N, kind (missing / extra; missing2 / extra2 for two
letters), the place of the (first) mistake in the cryptogram as given (from 0:
the character after the one left out, or the second of the two), the block's
text, the faultless cryptogram, the one with the mistake. With --check ZILMARIN_CLI, every faultless cryptogram is read back
by the program's decrypt first.
"""
import argparse
import pathlib
import random
import subprocess
import sys

HERE = pathlib.Path(__file__).resolve().parent

from grille_reference import key_of, random_holes, write  # noqa: E402


def encrypt(text, holes, size):
    side = 2 * size
    return "".join("".join(row) for row in write(text, holes, side))


def blocks_of(text, length, count):
    """`count` pieces of `length` characters, each from a sentence's start."""
    starts = [0] + [i + 2 for i in range(len(text) - 2) if text[i] in ".!?" and text[i + 1] == " "]
    starts = [s for s in starts if s + length <= len(text)]
    step = max(1, len(starts) // count)
    chosen = starts[::step][:count]
    while len(chosen) < count:  # a long block in a short text: overlapping pieces
        chosen.append(starts[len(chosen) % len(starts)])
    return [text[s:s + length].replace(" ", "_") for s in chosen]


def with_mistake(cryptogram, missing, letters, rng):
    """The cryptogram with `letters` letters left out or written twice: the
    kind, the first place as given, the cryptogram so written."""
    places = sorted(rng.sample(range(len(cryptogram)), letters))
    mistaken = []
    for index, character in enumerate(cryptogram):
        if index in places and missing:
            continue
        mistaken.append(character)
        if index in places:
            mistaken.append(character)
    kind = ("missing" if missing else "extra") + ("2" if letters == 2 else "")
    return kind, places[0] + (0 if missing else 1), "".join(mistaken)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--sizes", default="5,6,8,10")
    parser.add_argument("--count", type=int, default=12)
    parser.add_argument("--seed", type=int, default=39)
    parser.add_argument("--letters", type=int, choices=(1, 2), default=1)
    parser.add_argument("--check")
    arguments = parser.parse_args()
    rng = random.Random(arguments.seed)
    for language in ("ru", "en"):
        prose = " ".join((HERE / "letters" / f"{language}.txt").read_text("utf-8").split())
        for size in (int(s) for s in arguments.sizes.split(",")):
            for index, block in enumerate(blocks_of(prose, 4 * size * size, arguments.count)):
                holes = random_holes(2 * size, rng)
                cryptogram = encrypt(block, holes, size)
                if arguments.check:
                    read = subprocess.run(
                        [arguments.check, "decrypt", "--key", key_of(holes, 2 * size), "-"],
                        input=cryptogram, capture_output=True, text=True, check=True).stdout
                    assert read.rstrip("\n") == block, (language, size, index)
                kind, place, mistaken = with_mistake(cryptogram, index % 2 == 0,
                                                     arguments.letters, rng)
                print("\t".join([language, str(size), kind, str(place), block, cryptogram,
                                 mistaken]))


if __name__ == "__main__":
    sys.exit(main())
