#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the plain build first,
# then the same suite under AddressSanitizer and UndefinedBehaviorSanitizer,
# and the page's tests in Chromium on the plain build's models and zilmarin-cli.
# Give preset names ("default", "asan") to run only those; "web" runs the page's.
# ZILMARIN_LINE_TABLES_ONLY=ON gives the plain build line tables only for debug
# information (-g1), as CI does and the sanitizers' build always has.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh test

presets=("$@")
if ((${#presets[@]} == 0)); then
  presets=(default asan web)
fi

for preset in "${presets[@]}"; do
  echo "== $preset"
  # The page: built with emscripten and tested in Chromium (scripts/web.sh).
  if [[ $preset == web ]]; then
    scripts/web.sh test
    continue
  fi
  settings=()
  if [[ -n ${ZILMARIN_LINE_TABLES_ONLY:-} ]]; then
    settings+=(-DZILMARIN_LINE_TABLES_ONLY="$ZILMARIN_LINE_TABLES_ONLY")
  fi
  # The sanitizers' build takes the plain build's language models (the same
  # bytes) rather than making them again several times slower.
  plain_models=$PWD/build/default/share/zilmarin/models
  if [[ $preset == asan && -f $plain_models/fr-letters.ngrams ]]; then
    settings+=(-DZILMARIN_MODELS_FROM="$plain_models")
  fi
  cmake --preset "$preset" "${settings[@]}" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done
