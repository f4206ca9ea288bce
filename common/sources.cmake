# The sources of common/, listed once for the desktop's build and the page's.
# What the page compiles too: the codec, the key file, the words, the paper
# sheets and the classroom.
set(common_portable_sources
  ${CMAKE_CURRENT_LIST_DIR}/break_flow/break_flow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/break_flow/break_verdict.cpp
  ${CMAKE_CURRENT_LIST_DIR}/classroom/answer_alignment.cpp
  ${CMAKE_CURRENT_LIST_DIR}/classroom/answer_check.cpp
  ${CMAKE_CURRENT_LIST_DIR}/classroom/classroom_words.cpp
  ${CMAKE_CURRENT_LIST_DIR}/classroom/exercise_code.cpp
  ${CMAKE_CURRENT_LIST_DIR}/classroom/exercise_set.cpp
  ${CMAKE_CURRENT_LIST_DIR}/classroom/requests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/classroom/sentences.cpp
  ${CMAKE_CURRENT_LIST_DIR}/classroom/set_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/key_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pasted_key.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paper/drawing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paper/stencil_sheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paper/svg_drawing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paper/worksheet_pages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/phrases.cpp
  ${CMAKE_CURRENT_LIST_DIR}/quoting.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rule_words.cpp
  ${CMAKE_CURRENT_LIST_DIR}/run_control/run_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mistake_lines.cpp
  ${CMAKE_CURRENT_LIST_DIR}/solve_lines.cpp
  ${CMAKE_CURRENT_LIST_DIR}/letter_mistake_lines.cpp
  ${CMAKE_CURRENT_LIST_DIR}/utf8.cpp
)
# The desktop's alone: files on disk, the signals that remove a half-written
# one, the interface language of the environment, and ICU's Unicode (the page
# has the browser's).
set(common_system_sources
  ${CMAKE_CURRENT_LIST_DIR}/file_bytes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/interface_language.cpp
  ${CMAKE_CURRENT_LIST_DIR}/removed_on_signal.cpp
  ${CMAKE_CURRENT_LIST_DIR}/unicode_text_icu.cpp
)
