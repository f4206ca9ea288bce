#!/usr/bin/env bash
# Fails on any message of the command line that has no finished English
# translation: one that the sources use and the catalogue lacks, one left
# untranslated, or one marked fuzzy. Given lupdate, the same for the window's
# translation: a text of the window's sources missing from it or unfinished,
# one it keeps that the sources no longer have, or one whose numbers (%1, %2)
# differ from its source's.
#   check_catalogues.sh SOURCE_DIR [LUPDATE]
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

if (($# > 1)); then
  translation=$source_dir/i18n/zilmarin_en.ts
  cp "$translation" "$work/window.ts"
  # Updating a copy marks the texts the sources gained as unfinished and those
  # they lost as vanished.
  "$2" -silent -locations none -I "$source_dir" "$source_dir/window" -ts "$work/window.ts" \
    >/dev/null 2>&1
  if ! perl -0777 -ne '
      my $bad = 0;
      while (m{<context>\s*<name>(.*?)</name>(.*?)</context>}gs) {
        my ($context, $body) = ($1, $2);
        while ($body =~ m{<message>\s*<source>(.*?)</source>\s*<translation([^>]*)>(.*?)</translation>}gs) {
          my ($source, $kind, $english) = ($1, $2, $3);
          my $problem = $kind =~ /type="(\w+)"/ ? $1 : $english eq "" ? "empty" : "";
          my $numbers = join " ", sort $source =~ /%(\d)/g;
          $problem ||= "numbers" if $numbers ne join " ", sort $english =~ /%(\d)/g;
          if ($problem) { print STDERR "$problem [$context]: $source\n"; $bad = 1; }
        }
      }
      exit $bad;' "$work/window.ts"; then
    echo "$translation is not up to date with the window: run i18n/update.sh there," \
      "translate what is unfinished, and commit it with the sources" >&2
    failed=1
  fi
fi
exit "$failed"
