#!/usr/bin/env python3
"""Writes the benchmark's held-out prose, from Debian packages that the
language models are not built from:
  en.txt  narrative books of the King James Bible (package bible-kjv)
  ru.txt  sentences of the Russian Debian FAQ and Developer's Reference
          (packages debian-faq-ru, developers-reference-ru) that hold no Latin
          letters, markup or commands
One paragraph a line."""
import gzip
import re
import subprocess
import sys
from pathlib import Path

out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).parent
LIMIT = 30000  # characters of each language


def english():
    lines = []
    for book in ("Ruth1:1-4:22", "Esther1:1-10:3", "Jonah1:1-4:11", "Genesis37:1-45:28"):
        text = subprocess.run(["bible", "-f", book], capture_output=True, text=True,
                              check=True).stdout
        for line in text.splitlines():
            verse = re.sub(r"^\S+\d+:\d+\s+", "", line).strip()
            if verse:
                lines.append(verse)
    return lines


def russian():
    sources = ["/usr/share/doc/debian/FAQ/debian-faq.ru.txt.gz",
               "/usr/share/developers-reference/ru/developers-reference.txt.gz"]
    lines = []
    for source in sources:
        text = gzip.open(source, "rt", encoding="utf-8").read()
        for paragraph in re.split(r"\n\s*\n", text):
            paragraph = " ".join(paragraph.split())
            kept = []
            for sentence in re.split(r"(?<=[.!?])\s+", paragraph):
                if len(sentence) < 40 or re.search(r"[A-Za-z<>/\\|_=@#*\[\]{}()]", sentence):
                    continue
                if len(re.findall(r"[А-Яа-яЁё]", sentence)) < 0.7 * len(sentence):
                    continue
                kept.append(sentence)
            if kept:
                lines.append(" ".join(kept))
    return lines


for name, lines in (("en.txt", english()), ("ru.txt", russian())):
    taken, total = [], 0
    for line in lines:
        if total >= LIMIT:
            break
        taken.append(line)
        total += len(line) + 1
    (out / name).write_text("\n".join(taken) + "\n", encoding="utf-8")
    print(name, len(taken), "paragraphs,", total, "characters")
