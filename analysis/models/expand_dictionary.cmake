# Writes a spelling dictionary's every form, its affixes expanded, one a line:
#   cmake -D UNMUNCH=... -D DICTIONARY=x.dic -D AFFIXES=x.aff -D OUTPUT=x.txt -P expand_dictionary.cmake
# Through a new file and a rename, so that a build cut short leaves no half list.
execute_process(
  COMMAND "${UNMUNCH}" "${DICTIONARY}" "${AFFIXES}"
  OUTPUT_FILE "${OUTPUT}.new"
  ERROR_QUIET
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Cannot expand ${DICTIONARY}: ${result}")
endif()
file(RENAME "${OUTPUT}.new" "${OUTPUT}")
