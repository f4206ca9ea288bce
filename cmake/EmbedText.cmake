# Writes a C++ header that holds a text file's bytes as a constant, so that a
# program carries the file without looking for it at run time (the page has no
# files to look in):
#   zilmarin_embed_text(HEADER NAME FILE)
# defines `inline constexpr std::string_view NAME` in HEADER. CMake runs again
# when the file changes.
function(zilmarin_embed_text header name file)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${file}")
  file(READ "${file}" hex HEX)
  # One byte a character constant: no raw string can hold every text safely.
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
  string(REGEX REPLACE "(('\\\\x[0-9a-f][0-9a-f]',){16})" "\\1\n    " bytes "${bytes}")
  file(WRITE "${header}.new"
    "// Made by cmake/EmbedText.cmake from ${file}; do not edit.\n"
    "#pragma once\n#include <string_view>\n"
    "namespace zilmarin::embedded {\n"
    "inline constexpr char ${name}_bytes[] = {\n    ${bytes}'\\0'};\n"
    "inline constexpr std::string_view ${name}(${name}_bytes, sizeof ${name}_bytes - 1);\n"
    "}  // namespace zilmarin::embedded\n")
  # Left alone when unchanged, so that nothing is built again for nothing.
  file(COPY_FILE "${header}.new" "${header}" ONLY_IF_DIFFERENT)
  file(REMOVE "${header}.new")
endfunction()
