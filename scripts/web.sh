#!/usr/bin/env bash
# The page: installs what is missing, builds it into build/web/site (a static
# folder that any web server can serve) and serves it on 127.0.0.1.
#   scripts/web.sh [serve [PORT]]   build, then serve (the default; port 8080)
#   scripts/web.sh build            build only
#   scripts/web.sh test             build, check the page's types (tsc), then run
#                                   the page's tests in Chromium
#   scripts/web.sh bench            build, then print the page's figures
# The language models and zilmarin-cli come from a native build: build/default
# when it has them, else build/web-native, built here (ZILMARIN_NATIVE_BUILD
# names another).
set -euo pipefail
cd "$(dirname "$0")/.."

command=${1:-serve}
scripts/install-deps.sh web

# The builds talk only when they fail, so that serving prints one line.
mkdir -p build/web
log=build/web/build.log
quietly() {
  if ! "$@" >>"$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "web.sh: failed: $* (the whole output: $log)" >&2
    exit 1
  fi
}
: >"$log"

site=build/web/site
native=${ZILMARIN_NATIVE_BUILD:-}
if [[ -z $native ]]; then
  if [[ -x build/default/cli/zilmarin-cli && -f build/default/share/zilmarin/models/ru.ngrams ]]; then
    native=build/default
  else
    native=build/web-native
  fi
fi
if [[ $native == build/web-native && ! ( -x $native/cli/zilmarin-cli && -f $native/share/zilmarin/models/ru.ngrams ) ]]; then
  quietly cmake -S . -B build/web-native -DCMAKE_BUILD_TYPE=Release -DZILMARIN_WITH_WINDOW=OFF \
    -DZILMARIN_WITH_TESTS=OFF -DZILMARIN_WITH_BENCH=OFF
  quietly cmake --build build/web-native -j2 --target zilmarin-cli analysis_models
fi

native=$(realpath "$native")

# The loader of Debian's emscripten finds its Node.js modules here.
export NODE_PATH=/usr/share/nodejs
quietly emcmake cmake -S web -B build/web/cmake -DCMAKE_BUILD_TYPE=Release
quietly cmake --build build/web/cmake -j2

if [[ ! -f web/node_modules/.package-lock.json || web/package-lock.json -nt web/node_modules/.package-lock.json ]]; then
  quietly npm ci --prefix web --no-audit --no-fund
fi
quietly node web/build.mjs --wasm build/web/cmake/out --models "$native/share/zilmarin/models" --out "$site"

case $command in
  build) echo "The page is in $site" ;;
  serve) exec node web/serve.mjs "$site" "${2:-8080}" ;;
  test)
    # The page's types, its generated words and contract included.
    quietly npm run --prefix web check
    export ZILMARIN_SITE=$PWD/$site ZILMARIN_CLI=$native/cli/zilmarin-cli ZILMARIN_WINDOW=$native/zilmarin
    exec node --test --test-concurrency=1 tests/web/
    ;;
  bench)
    export ZILMARIN_SITE=$PWD/$site ZILMARIN_CLI=$native/cli/zilmarin-cli
    export ZILMARIN_MODEL_DIR=$native/share/zilmarin/models
    exec node bench/web/bench.mjs
    ;;
  *)
    echo "web.sh: unknown command '$command' (serve, build, test, bench)" >&2
    exit 64
    ;;
esac
