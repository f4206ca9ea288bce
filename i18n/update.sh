#!/usr/bin/env bash
# Brings the window's translation up to date with the sources: new texts are
# added unfinished, texts gone from the sources are dropped. Translate the new
# ones (Qt Linguist, or by hand) before committing.
#   i18n/update.sh [LUPDATE]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${1:-/usr/lib/qt6/bin/lupdate}
"$lupdate" -silent -no-obsolete -locations none -I "$root" -source-language ru_RU \
  -target-language en "$root/window" -ts "$root/i18n/zilmarin_en.ts"
