# A Debian package of the installed program: `cpack -G DEB` in the build folder.
set(CPACK_PACKAGE_NAME zilmarin)
set(CPACK_PACKAGE_VENDOR "Zilmarin")
set(CPACK_PACKAGE_CONTACT "Zilmarin maker <zilmarin@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "learn the turning grille cipher step by step")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Encrypts a text with a turning grille and shows every step on a board of\n"
  "cells; from a key and a cryptogram it reads the text back the same way.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${ZILMARIN_MAKER_ADDRESS}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_INSTALL_DIRECTORY zilmarin)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The Qt libraries come from the program's own links; the fonts are what the
# window falls back to where its design faces are missing.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2")

include(CPack)
