#!/usr/bin/env bash
# Fuzzes the engine for the given number of seconds (default 60), growing the
# corpus in fuzz/corpus. Any crash or failed check stops it with a report.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

scripts/install-deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
mkdir -p fuzz/corpus
build/fuzz/fuzz/engine_fuzz -max_total_time="$seconds" -max_len=8192 -print_final_stats=1 \
  -artifact_prefix=build/fuzz/ fuzz/corpus
