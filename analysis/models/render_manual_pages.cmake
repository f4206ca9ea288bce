# Renders gzip-compressed manual pages as plain text, each paragraph on one
# line and paragraphs apart by blank lines, into one file:
#   cmake -D GROFF=... -D OUTPUT=... -D PAGES="a.1.gz;b.5.gz" -P render_manual_pages.cmake
# The line length is set beyond any paragraph and hyphenation off, so that no
# word is split; bold and underlining are left out. A page that only points to
# another (".so") renders as nothing and is skipped.
file(WRITE "${OUTPUT}.part" "")
foreach(page IN LISTS PAGES)
  execute_process(
    COMMAND gzip -dc "${page}"
    COMMAND "${GROFF}" -k -man -Tutf8 -rLL=100000n -rHY=0 -P-cbou
    OUTPUT_VARIABLE text
    ERROR_QUIET)
  file(APPEND "${OUTPUT}.part" "${text}\n\n")
endforeach()
file(RENAME "${OUTPUT}.part" "${OUTPUT}")
