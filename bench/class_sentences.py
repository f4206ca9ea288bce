#!/usr/bin/env python3
"""Sentences of a class, nothing told: the first COUNT built-in sentences that
fill a sixth to a half of the block at each N, encrypted and filled as the window
does (zilmarin-cli encrypt --size N), then `zilmarin-cli solve` with its defaults.
"Read" is the text found beginning with the whole message (spaces as "_"), or,
for a backwards message, ending with it.

  bench/class_sentences.py CLI [--lang ru,en] [--sizes 4,5,6] [--count 12] [--backwards]
"""
import argparse
import json
import os
import statistics
import subprocess
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("cli")
    parser.add_argument("--lang", default="ru,en")
    parser.add_argument("--sizes", default="4,5,6")
    parser.add_argument("--count", type=int, default=12)
    parser.add_argument("--backwards", action="store_true")
    parser.add_argument("--verbose", action="store_true")
    args = parser.parse_args()
    print(f"load average at start: {os.getloadavg()[0]:.2f}")
    print("| language | N | read | confident and wrong | median | worst |")
    print("|---|---|---|---|---|---|")
    for lang in args.lang.split(","):
        with open(os.path.join(ROOT, "data", "sentences", f"{lang}.txt"), encoding="utf-8") as f:
            sentences = [line.strip() for line in f if line.strip()]
        for size in map(int, args.sizes.split(",")):
            block = 4 * size * size
            chosen = [s for s in sentences if block / 6 <= len(s) <= block / 2][: args.count]
            read = 0
            wrong_but_sure = 0
            times = []
            with tempfile.TemporaryDirectory() as folder:
                for i, sentence in enumerate(chosen):
                    plain = os.path.join(folder, "plain.txt")
                    with open(plain, "w", encoding="utf-8") as f:
                        f.write(sentence)
                    extra = ["--backwards"] if args.backwards else []
                    out = subprocess.run([args.cli, "encrypt", "--size", str(size), "--seed",
                                          str(i + 1), *extra, plain],
                                         capture_output=True, text=True, check=True).stdout
                    cryptogram = out.split("\n", 1)[1].rstrip("\n")
                    crypt = os.path.join(folder, "c.txt")
                    with open(crypt, "w", encoding="utf-8") as f:
                        f.write(cryptogram)
                    result = json.loads(subprocess.run([args.cli, "solve", "--json", crypt],
                                                       capture_output=True, text=True).stdout)
                    message = sentence.replace(" ", "_")
                    text = result["text"]
                    ok = text.endswith(message) if args.backwards else text.startswith(message)
                    read += ok
                    if not ok and result["confidence"] >= 0.5:
                        wrong_but_sure += 1
                    times.append(result["seconds"])
                    if args.verbose:
                        print(f"  {lang} N={size} {i + 1}: {'read' if ok else 'MISS'} "
                              f"{result['seconds']:.2f} s conf {result['confidence']:.2f} "
                              f"{text[: len(message) + 4]!r}")
            print(f"| {lang} | {size} | {read} of {len(chosen)} | {wrong_but_sure} | "
                  f"{statistics.median(times):.2f} s | {max(times):.2f} s |")
    print(f"load average at end: {os.getloadavg()[0]:.2f}")


if __name__ == "__main__":
    main()
