# The sources of grille/, listed once for the desktop's build and the page's.
set(grille_sources
  ${CMAKE_CURRENT_LIST_DIR}/blocks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/convention.cpp
  ${CMAKE_CURRENT_LIST_DIR}/input_checks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/key_format.cpp
  ${CMAKE_CURRENT_LIST_DIR}/key_forms.cpp
  ${CMAKE_CURRENT_LIST_DIR}/key_turn_forms.cpp
  ${CMAKE_CURRENT_LIST_DIR}/letters.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mistakes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/key_size.cpp
  ${CMAKE_CURRENT_LIST_DIR}/random_source.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stencil.cpp
)
