# A Debian package of the installed game (scripts/package runs CPack's DEB
# generator on the play preset's build). Its dependencies are worked out from
# the programs by dpkg-shlibdeps; the fonts travel inside it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME wordslice)
set(CPACK_PACKAGE_VENDOR "The Wordslice developers")
# Whoever publishes the package names themselves here.
set(WORDSLICE_PACKAGE_MAINTAINER "The Wordslice developers <wordslice@example.org>" CACHE STRING
    "the Debian package's Maintainer field")
set(CPACK_PACKAGE_CONTACT "${WORDSLICE_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "word game of pictures and two-letter tiles")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Each level hides twenty words. The board shows one picture per word with"
  "its letter count, and a grid of two-letter tiles cut from the words, with"
  "a few decoys mixed in. Tap the tiles to spell the words; coins buy hints."
  "In English, French, Russian, Spanish, Portuguese, German and Italian.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

include(CPack)
