#!/usr/bin/env bash
# Fuzzes the engine, growing the corpus in fuzz/corpus. Any crash or failed check
# stops it with a report.
#   scripts/fuzz.sh [SECONDS [PRESET [WORKERS]]]
# SECONDS defaults to 60; PRESET is "fuzz" (AddressSanitizer and
# UndefinedBehaviorSanitizer, the default) or "fuzz-fast" (library assertions
# only, several times faster, for long runs); WORKERS defaults to 1.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
preset=${2:-fuzz}
workers=${3:-1}

scripts/install-deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
mkdir -p fuzz/corpus
fuzzer=build/$preset/fuzz/engine_fuzz
options=(-max_total_time="$seconds" -max_len=8192 -print_final_stats=1 -artifact_prefix="build/$preset/")
if ((workers > 1)); then
  options+=(-jobs="$workers" -workers="$workers")
fi
"$fuzzer" "${options[@]}" fuzz/corpus
