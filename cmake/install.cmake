# Installs like a Linux game: the program in bin/, its assets in share/rollwick/assets (where
# the program looks first, from its own place), a desktop entry and the icon where desktops
# find them. `cpack` makes a .deb of the same.
include(GNUInstallDirs)

install(TARGETS rollwick RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(ROLLWICK_ASSET_DEST ${CMAKE_INSTALL_DATADIR}/rollwick/assets)
# The source assets the game reads; the SVG art is cooked into the build's pages instead.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${ROLLWICK_ASSET_DEST}
  PATTERN "*.svg" EXCLUDE
  PATTERN "*.svg.json" EXCLUDE
  PATTERN "share" EXCLUDE)
# What the build makes: texture pages and their manifest, the sounds, the icon.
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/ DESTINATION ${ROLLWICK_ASSET_DEST}
  PATTERN ".parts" EXCLUDE)

install(FILES ${CMAKE_SOURCE_DIR}/packaging/rollwick.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/assets/icon/rollwick.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
install(FILES ${CMAKE_SOURCE_DIR}/assets/icon/rollwick.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_PACKAGE_NAME rollwick)
set(CPACK_PACKAGE_VENDOR "Rollwick")
set(CPACK_PACKAGE_VERSION 1.0.0)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Portrait trick-puzzle game: help Pombo roll through 36 stages")
set(CPACK_PACKAGE_CONTACT "Rollwick developers <games@rollwick.invalid>")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The libraries come from what the program links; the font is found at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk")
include(CPack)
