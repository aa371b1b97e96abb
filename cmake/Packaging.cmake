# The Debian package, made by CPack from the install rules:
#   cpack --config build/CPackConfig.cmake -B build/package
# gives pelmaro_<version>_<arch>.deb. Windows has its own installer
# (host/installer/pelmaro.nsi), so this is for Linux only.
if(NOT (UNIX AND NOT APPLE))
  return()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pelmaro)
set(CPACK_PACKAGE_VENDOR Ambrel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "Add image files, press one button and get one row per file with the decoded text, \
its kind (link, Wi-Fi network, e-mail, phone or text) and a copy button, or the reason \
nothing was read. pelmaro-scan reads the same files on the command line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The build is RelWithDebInfo; the package carries the program, not its symbols.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER Ambrel)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://ambrel.app)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# dpkg-shlibdeps finds the libraries the two executables link (Qt, zxing-cpp, the
# C++ runtime). What Qt loads by name at run time comes from the one list that
# scripts/install-deps.sh installs too. The Material Icons font is compiled
# into the program, so it needs no font package.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# A package added to the list reconfigures the build, so it is in the next
# package's dependencies.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/scripts/runtime-packages.txt)
file(STRINGS ${PROJECT_SOURCE_DIR}/scripts/runtime-packages.txt runtime_packages REGEX "^[a-z0-9]")
list(JOIN runtime_packages ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
# Native Wayland windows, and glyphs for the Chinese, Japanese and Korean
# interface languages; the program runs without them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, fonts-noto-cjk")

include(CPack)
