#!/usr/bin/env bash
# Builds the Debian packages as the README does, then checks what a careful
# distribution would: lintian with every tag down to the pedantic ones, the
# hardening of both programs, no compiler signatures left in them, and that a
# second build from the same sources, in another folder, is the same bytes.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh deb
cmake --workflow --preset deb
packages=(build/deb/zilmarin_*.deb build/deb/zilmarin-models_*_all.deb)

failed=0
fail() {
  echo "check-package.sh: $*" >&2
  failed=1
}

echo "== lintian"
lintian -I --pedantic --fail-on error,warning,info,pedantic "${packages[@]}" || fail "lintian has tags"

echo "== hardening"
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x build/deb/zilmarin_*.deb "$unpacked"
programs=("$unpacked/usr/bin/zilmarin" "$unpacked/usr/bin/zilmarin-cli")
# Control flow protection is marked in a program only when every object linked
# into it has it, the C library's start files included. Where the system's own
# start files lack it (so that no program of the system has it), the check asks
# it of every object compiled here instead.
start_files=$(gcc -print-file-name=Scrt1.o)
if readelf -n "$start_files" | grep -q 'IBT'; then
  hardening-check "${programs[@]}" || fail "hardening-check"
else
  hardening-check --nocfprotection "${programs[@]}" || fail "hardening-check"
  while IFS= read -r -d '' object; do
    readelf -n "$object" | grep -q 'x86 feature: IBT, SHSTK' ||
      fail "compiled without control flow protection: $object"
  done < <(find build/deb -name '*.o' -path '*CMakeFiles*' -print0)
fi
for program in "${programs[@]}"; do
  if readelf -S "$program" | grep -q '\.comment'; then
    fail "a .comment section is left in ${program#"$unpacked"}"
  fi
done

echo "== a second build"
again=build/deb-again
rm -rf "$again"
cmake --preset deb -B "$again" >/dev/null
cmake --build "$again" -j2 >/dev/null
(cd "$again" && cpack -G DEB >/dev/null)
for package in "${packages[@]}"; do
  second=$again/$(basename "$package")
  if ! cmp -s "$package" "$second"; then
    fail "$(basename "$package") differs between two builds"
    diffoscope --text - "$package" "$second" | head -100 || true
  fi
done

exit $failed
