#!/usr/bin/env bash
# Builds and runs every benchmark: the engine alone, then the real window under
# the offscreen platform and in a real X window under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh bench
cmake --preset default >/dev/null
cmake --build --preset default --target engine_bench window_bench
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

build/default/bench/engine_bench
QT_QPA_PLATFORM=offscreen build/default/bench/window_bench "$@"
xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb build/default/bench/window_bench "$@"
