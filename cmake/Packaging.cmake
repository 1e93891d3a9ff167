# Installing (cmake --install, GNUInstallDirs) and the Debian package (./run.sh package, CPack).
install(TARGETS tessaro tessaro-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessaro)
set(CPACK_PACKAGE_VENDOR "Kestrin Software")
set(CPACK_PACKAGE_CONTACT "Kestrin Software <tessaro@kestrin-software.example>" CACHE STRING "The package's maintainer")
set(CPACK_PACKAGE_HOMEPAGE_URL ${TESSARO_HOMEPAGE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "board game for two on an 8 x 8 board")
set(CPACK_PACKAGE_DESCRIPTION "Players take turns placing discs; every straight line of the opponent's discs
that a new disc closes off is turned over. Play against a friend or against
the computer at ten levels, on a flat or an animated 3D board; save
positions as layout files and play from them. Includes tessaro-cli, the
rules and the computer player from the terminal.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The installed programs carry no debug information and so no path into the build.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The dependencies are those of the programs' shared libraries (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The desktop's caches (menus, file types, icons) are refreshed by the triggers of the packages
# that own them; nothing of ours runs at install.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils, hicolor-icon-theme, qt6-translations-l10n")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
