#!/usr/bin/env bash
# Installs the Debian packages that one purpose needs, and only when one of them
# is missing, so that a ready machine pays nothing.
#   scripts/install-deps.sh [PURPOSE...]
# Purposes: run (build and start the program, the default), test (build and run
# every test), bench (the benchmarks), fuzz (the fuzz targets), deb (the Debian
# package and its checks), web (the page: emscripten, Node.js and npm, and the
# browser that its tests drive).
set -euo pipefail

# Building anything: the compiler, CMake, the command line's libraries, and the
# texts that the language models are built from (the fortunes in English,
# Russian and German; the Russian manual pages, rendered by groff; four Debian
# manuals in French, read through zlib; the spelling dictionaries whose words the
# models know, and hunspell's tool that expands their affixes); ICU for the
# classroom's Unicode.
base=(build-essential cmake pkg-config libcli11-dev libutfcpp-dev libicu-dev nlohmann-json3-dev gettext zlib1g-dev fortunes fortunes-ru manpages-ru groff-base fortunes-de debian-faq-fr maint-guide-fr developers-reference-fr debian-reference-fr hunspell-tools hunspell-ru hunspell-en-us wamerican hunspell-de-de hunspell-fr-classical)
# The window, its translation tools, Qt's translation of its own dialogs, and the
# fonts that it falls back to.
window=(qt6-base-dev qt6-svg-dev qt6-l10n-tools qt6-tools-dev qt6-translations-l10n libgl-dev fonts-dejavu-core fonts-liberation2)
# Test and benchmark libraries, the validators of the install test, the PDF
# tools that read an exported stencil back, and a real X server with the
# accessibility bus and its Python bindings for the screen reader's test.
testing=(libgtest-dev libbenchmark-dev desktop-file-utils appstream poppler-utils xvfb dbus-daemon at-spi2-core python3-pyatspi)
# The page (scripts/web.sh): the WebAssembly compiler, Node.js for its bundler,
# server and tests, and the browser the tests drive.
web=(emscripten nodejs chromium)

packages=()
purposes=("$@")
if ((${#purposes[@]} == 0)); then
  purposes=(run)
fi
for purpose in "${purposes[@]}"; do
  case $purpose in
    run) packages+=("${base[@]}" "${window[@]}") ;;
    test) packages+=("${base[@]}" "${window[@]}" "${testing[@]}") ;;
    # A real X server for the window, and the packages whose texts the solver
    # benchmark's held-out prose is taken from (bench/heldout/extract.py).
    bench) packages+=("${base[@]}" "${window[@]}" "${testing[@]}" xvfb xauth bible-kjv debian-faq-ru developers-reference-ru debian-faq-de developers-reference-de aptitude-doc-fr) ;;
    fuzz) packages+=("${base[@]}" clang libclang-rt-14-dev) ;;
    deb) packages+=("${base[@]}" "${window[@]}" dpkg-dev file lintian devscripts diffoscope-minimal) ;;
    web)
      packages+=("${base[@]}" "${web[@]}")
      # npm comes with some builds of Node.js; Debian's own is asked for only without one.
      if ! command -v npm >/dev/null; then
        packages+=(npm)
      fi
      ;;
    *)
      echo "install-deps.sh: unknown purpose '$purpose' (run, test, bench, fuzz, deb, web)" >&2
      exit 64
      ;;
  esac
done

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$package")
  fi
done

if ((${#missing[@]})); then
  mapfile -t missing < <(printf '%s\n' "${missing[@]}" | sort -u)
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [[ $(id -u) -ne 0 ]]; then
    sudo_cmd=(sudo)
  fi
  "${sudo_cmd[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
