# Debian packages of the installed program: `cpack -G DEB` in the build folder
# makes two, the program for this architecture and its language models for
# every architecture (`zilmarin` depends on `zilmarin-models` of its version).
set(CPACK_PACKAGE_NAME zilmarin)
set(CPACK_PACKAGE_VENDOR "Zilmarin")
set(CPACK_PACKAGE_CONTACT "Zilmarin developers <zilmarin@users.noreply.github.com>")
# Each package's description begins with its own synopsis; with no summary of
# the whole, CPack puts none of its own in front of them.
string(CONCAT CPACK_COMPONENT_PROGRAM_DESCRIPTION
  "learn the turning grille cipher step by step\n"
  "Encrypts a text with a turning grille and shows every step on a board of\n"
  "cells; from a key and a cryptogram it reads the text back the same way.")
string(CONCAT CPACK_COMPONENT_MODELS_DESCRIPTION
  "language models of the turning grille solver\n"
  "Character n-gram models of Russian, English, German and French prose,\n"
  "with which the solver of zilmarin-cli and the window tells a reading\n"
  "from a wrong one.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${ZILMARIN_MAKER_ADDRESS}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_INSTALL_DIRECTORY zilmarin)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_COMPONENTS_ALL program models)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME zilmarin)
# The Qt libraries come from the program's own links; the fonts are what the
# window falls back to where its design faces are missing.
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS "fonts-dejavu-core, zilmarin-models (= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_PROGRAM_PACKAGE_RECOMMENDS "fonts-liberation2")

set(CPACK_DEBIAN_MODELS_PACKAGE_NAME zilmarin-models)
set(CPACK_DEBIAN_MODELS_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_MODELS_PACKAGE_SHLIBDEPS OFF)

# The same commit makes the same packages: every file and the archives dated by
# the last entry of the changelog unless the build says otherwise.
file(STRINGS ${PROJECT_SOURCE_DIR}/data/changelog changelog_dates REGEX "^ -- ")
list(GET changelog_dates 0 last_entry)
string(REGEX REPLACE "^ -- .*>  " "" last_entry "${last_entry}")
set(ZILMARIN_PACKAGE_EPOCH_SCRIPT ${CMAKE_BINARY_DIR}/package_epoch.cmake)
file(WRITE ${ZILMARIN_PACKAGE_EPOCH_SCRIPT}
     "if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})\n"
     "  execute_process(COMMAND date -d \"${last_entry}\" +%s\n"
     "                  OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE)\n"
     "  set(ENV{SOURCE_DATE_EPOCH} \"\${epoch}\")\n"
     "endif()\n")
set(CPACK_PROJECT_CONFIG_FILE ${ZILMARIN_PACKAGE_EPOCH_SCRIPT})

# Compilers sign what they build in a .comment section that no one reads.
find_program(ZILMARIN_OBJCOPY NAMES objcopy ${CMAKE_OBJCOPY})
install(CODE "
  foreach(program zilmarin zilmarin-cli)
    set(installed \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${program}\")
    if(EXISTS \"\${installed}\")
      execute_process(COMMAND \"${ZILMARIN_OBJCOPY}\" --remove-section=.comment \"\${installed}\"
                      COMMAND_ERROR_IS_FATAL ANY)
    endif()
  endforeach()" COMPONENT program)

include(CPack)
