#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the plain build first,
# then the same suite under AddressSanitizer and UndefinedBehaviorSanitizer.
# Give preset names ("default", "asan") to run only those.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh test

presets=("$@")
if ((${#presets[@]} == 0)); then
  presets=(default asan)
fi

for preset in "${presets[@]}"; do
  echo "== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done
