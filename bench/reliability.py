#!/usr/bin/env python3
"""How far the solver's confidence can be believed: one's own short sentences
(bench/heldout/short, written for this and read by no model), each amid this
program's fill at N = 5 and 6, solved as the command line solves them (the
language guessed too), on 3 threads. Prints, per language, the sentences read
by length, the reliability table (readings given a confidence in each bin, and
the share of them right), and the share read by length, from which the
shortest message that reads surely is taken.

  bench/reliability.py BUILD_DIR [--lang ru,en] [--sizes 5,6] [--seconds 20] [--log FILE]

--log: the solver benchmark's own lines (every reading, the misses' texts) kept in FILE.
"""
import argparse
import os
import re
import statistics
import subprocess

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LINE = re.compile(r"^\s+(\w+) N=(\d+) text \d+: (recovered|missed).*? ([\d.]+) s, .*"
                  r"confidence ([\d.]+), .*length (\d+), unique (\d+), (\w+)$")
CONFIDENCE_BINS = [(0.0, 0.3), (0.3, 0.5), (0.5, 0.7), (0.7, 0.9), (0.9, 1.01)]
LENGTH_BINS = [(15, 24), (25, 29), (30, 34), (35, 39), (40, 44), (45, 60)]


def run(build, lang, sizes, seconds, log, sentences):
    command = [os.path.join(build, "bench", "solver_bench"), "--held-out",
               os.path.join(ROOT, "bench", "heldout", sentences), "--lang", lang, "--sizes", sizes,
               "--detect", "--threads", "3", "--seconds", str(seconds), "--count", "1000",
               "--verbose"]
    rows = []
    with subprocess.Popen(command, stdout=subprocess.PIPE, text=True) as process:
        for line in process.stdout:
            if log:
                log.write(line)
            match = LINE.match(line)
            if match:
                language, size, outcome, secs, confidence, length, unique, read_as = match.groups()
                rows.append({"size": int(size), "read": outcome == "recovered",
                             "seconds": float(secs), "confidence": float(confidence),
                             "length": int(length), "unique": int(unique), "as": read_as})
    return rows


def report(lang, rows):
    print(f"\n### {lang}\n")
    print("| N | " + " | ".join(f"{a}–{b}" for a, b in LENGTH_BINS) + " | median | worst |")
    print("|---|" + "---|" * (len(LENGTH_BINS) + 2))
    for size in sorted({r["size"] for r in rows}):
        cells = []
        for low, high in LENGTH_BINS:
            cell = [r for r in rows if r["size"] == size and low <= r["length"] <= high]
            sure_wrong = sum(1 for r in cell if not r["read"] and r["confidence"] >= 0.5)
            other = sum(1 for r in cell if r["as"] != lang)
            text = f"{sum(r['read'] for r in cell)} of {len(cell)}"
            if sure_wrong:
                text += f", {sure_wrong} sure and wrong"
            if other:
                text += f", {other} as another language"
            cells.append(text)
        times = [r["seconds"] for r in rows if r["size"] == size]
        print(f"| {size} | " + " | ".join(cells) +
              f" | {statistics.median(times):.2f} s | {max(times):.2f} s |")
        uniques = sorted({r["unique"] for r in rows if r["size"] == size})
        print(f"\nN = {size}: shortest unique message cited {uniques[0]}–{uniques[-1]}"
              f" (median {statistics.median([r['unique'] for r in rows if r['size'] == size])})\n")
    print("| confidence | readings | right | share right |")
    print("|---|---|---|---|")
    for low, high in CONFIDENCE_BINS:
        cell = [r for r in rows if low <= r["confidence"] < high]
        right = sum(r["read"] for r in cell)
        share = f"{right / len(cell):.2f}" if cell else "—"
        print(f"| {low:.1f}–{min(high, 1.0):.1f} | {len(cell)} | {right} | {share} |")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--lang", default="ru,en")
    parser.add_argument("--sizes", default="5,6")
    parser.add_argument("--seconds", type=float, default=20)
    parser.add_argument("--log")
    parser.add_argument("--set", default="short")
    args = parser.parse_args()
    log = open(args.log, "w", encoding="utf-8") if args.log else None
    print(f"load average at start: {os.getloadavg()[0]:.2f}; 3 solver threads, "
          f"{args.seconds:g} s a solve at most")
    for lang in args.lang.split(","):
        report(lang, run(args.build, lang, args.sizes, args.seconds, log, args.set))
    print(f"\nload average at end: {os.getloadavg()[0]:.2f}")


if __name__ == "__main__":
    main()
