# The sources of engine/, listed once for the desktop's build and the page's.
set(engine_sources
  ${CMAKE_CURRENT_LIST_DIR}/board.cpp
  ${CMAKE_CURRENT_LIST_DIR}/decryption.cpp
  ${CMAKE_CURRENT_LIST_DIR}/encryption.cpp
  ${CMAKE_CURRENT_LIST_DIR}/generation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rule_runs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stencil_board.cpp
)
