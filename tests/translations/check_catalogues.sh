#!/usr/bin/env bash
# Fails on any message of the command line that has no finished English
# translation: one that the sources use and the catalogue lacks, one left
# untranslated, or one marked fuzzy.
#   check_catalogues.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8

failed=0
catalogue=$source_dir/po/zilmarin-cli.en.po
xgettext --keyword=Tr --from-code=UTF-8 --language=C++ --no-location \
  -o "$work/sources.pot" "$source_dir"/cli/*.cpp "$source_dir"/cli/*.h
if ! report=$(msgcmp "$catalogue" "$work/sources.pot" 2>&1); then
  echo "messages of the sources missing from $catalogue:" >&2
  echo "$report" >&2
  failed=1
fi
for kind in --untranslated --only-fuzzy; do
  left=$(msgattrib "$kind" --no-obsolete "$catalogue" | grep -c '^msgid ' || true)
  # A catalogue with any such message prints its header too.
  if ((left > 1)); then
    echo "$catalogue: messages $kind:" >&2
    msgattrib "$kind" "$catalogue" >&2
    failed=1
  fi
done
exit "$failed"
