#!/usr/bin/env bash
# Installs a build into a scratch prefix and checks that a desktop would find
# the program, its menu entry, its icon and its catalogue entry, and that the
# entry and the catalogue file pass their validators.
# Usage: [CMAKE=/path/to/cmake] install_test.sh BUILD_DIR
set -euo pipefail

build_dir=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

app_id=io.github.zilmarin.zilmarin
program=$prefix/bin/zilmarin
desktop=$prefix/share/applications/$app_id.desktop
icon=$prefix/share/icons/hicolor/scalable/apps/zilmarin.svg
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml

failed=0
fail() {
  echo "FAIL: $*" >&2
  failed=1
}

# A file the rules name but cannot find stops the install halfway: report it and
# go on, so the checks below say what is missing.
install_log=$("${CMAKE:-cmake}" --install "$build_dir" --prefix "$prefix" 2>&1) || fail "cmake --install: $install_log"

[[ -x $program ]] || fail "no program at $program"
cli=$prefix/bin/zilmarin-cli
if [[ -x $cli ]]; then
  # The installed tool runs on its own and reads the worked example back.
  [[ $(echo AMNEIFJBKCODPGHL | "$cli" decrypt --key 1000000101010000) == ABCDEFGHIJKLMNOP ]] ||
    fail "the installed zilmarin-cli does not decrypt the worked example"
else
  fail "no command-line tool at $cli"
fi
for page in zilmarin zilmarin-cli; do
  for folder in man1 ru/man1; do
    manual=$prefix/share/man/$folder/$page.1.gz
    if [[ -s $manual ]]; then
      gzip -dc "$manual" | grep -q "^\.TH ${page^^} 1" || fail "$manual is no manual page"
    else
      fail "missing manual page: $manual"
    fi
  done
done
[[ -s $prefix/share/locale/en/LC_MESSAGES/zilmarin-cli.mo ]] || fail "no English catalogue for zilmarin-cli"
if [[ -x $cli ]]; then
  # The installed tool finds its installed catalogue.
  LANGUAGE=en "$cli" --help | grep -q 'encrypt a text' || fail "the installed zilmarin-cli speaks no English"
fi
# The window's English, where the installed program looks for it: a compiled
# Qt translation, known by its first bytes.
qm=$prefix/share/zilmarin/translations/zilmarin_en.qm
[[ $(od -An -tx1 -N8 "$qm" 2>/dev/null | tr -d ' \n') == 3cb86418caef9c95 ]] ||
  fail "no English translation for the window: $qm"
doc=$prefix/share/doc/zilmarin
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$doc/copyright" 2>/dev/null ||
  fail "no machine-readable copyright in $doc"
gzip -dc "$doc/changelog.gz" 2>/dev/null | head -1 | grep -q '^zilmarin (' || fail "no changelog in $doc"
for file in "$desktop" "$icon" "$metainfo"; do
  [[ -s $file ]] || fail "missing or empty: $file"
done

if [[ -s $desktop ]]; then
  # Hints are advice; errors and warnings are not accepted.
  if ! report=$(desktop-file-validate "$desktop" 2>&1) || grep -Eq 'error|warning' <<<"$report"; then
    fail "desktop-file-validate: $report"
  fi
  # The entry must start the installed program by name and show the installed icon.
  grep -qx 'Exec=zilmarin' "$desktop" || fail "Exec is not the installed program"
  grep -qx 'Icon=zilmarin' "$desktop" || fail "Icon is not the installed icon"
fi

if [[ -s $metainfo ]]; then
  if ! report=$(appstreamcli validate --no-net --no-color "$metainfo" 2>&1); then
    fail "appstreamcli validate: $report"
  fi
  grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "the catalogue entry does not launch $app_id.desktop"
fi

if [[ -s $icon ]]; then
  grep -q '<svg' "$icon" && grep -q '</svg>' "$icon" || fail "the icon is not an SVG picture"
fi

exit "$failed"
