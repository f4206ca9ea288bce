#!/usr/bin/env bash
# Fuzzes the engine and the command line's readers, growing each target's corpus
# (fuzz/corpus for the engine, fuzz/cli_corpus for the readers). Any crash or
# failed check stops it with a report.
#   scripts/fuzz.sh [SECONDS [PRESET [WORKERS [TARGET...]]]]
# SECONDS (default 60) is for each target; PRESET is "fuzz" (AddressSanitizer and
# UndefinedBehaviorSanitizer, the default) or "fuzz-fast" (library assertions
# only, several times faster, for long runs); WORKERS defaults to 1; the targets
# default to engine_fuzz, cli_fuzz, model_fuzz (the language-model loader) and
# classroom_fuzz (the set's file, a sentences file, a code and its answer).
# Targets may run side by side, each from its own invocation:
#   scripts/fuzz.sh 600 fuzz 1 engine_fuzz & scripts/fuzz.sh 600 fuzz 1 cli_fuzz &
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
preset=${2:-fuzz}
workers=${3:-1}
targets=("${@:4}")
if ((${#targets[@]} == 0)); then
  targets=(engine_fuzz cli_fuzz model_fuzz classroom_fuzz)
fi

scripts/install-deps.sh fuzz
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"

corpus_of() {
  case $1 in
    engine_fuzz) echo fuzz/corpus ;;
    *) echo "fuzz/${1%_fuzz}_corpus" ;;
  esac
}

for target in "${targets[@]}"; do
  corpus=$(corpus_of "$target")
  mkdir -p "$corpus"
  options=(-max_total_time="$seconds" -max_len=8192 -print_final_stats=1 -artifact_prefix="build/$preset/")
  # A set's file or a class's sentences is kilobytes long: the whole length
  # from the start, rather than growing it from the corpus's longest input.
  if [[ $target == classroom_fuzz ]]; then
    options+=(-len_control=0)
  fi
  if ((workers > 1)); then
    options+=(-jobs="$workers" -workers="$workers")
  fi
  echo "== $target"
  "build/$preset/fuzz/$target" "${options[@]}" "$corpus"
done
