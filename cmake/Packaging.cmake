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
# C++ runtime). It cannot see what Qt loads by name at run time: the QML modules
# the interface imports (QtQuick.Dialogs only when the file dialog first opens,
# and its Qt Quick implementation needs Qt.labs.folderlistmodel), the image
# format plug-ins for WebP, TIFF, TGA, ICNS and WBMP, and the toolkit's own
# translations. Those are listed here. The Material Icons font is compiled into
# the program, so it needs no font package.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qml6-module-qtqml, qml6-module-qtqml-models, qml6-module-qtqml-workerscript, \
qml6-module-qtquick, qml6-module-qtquick-controls, qml6-module-qtquick-templates, \
qml6-module-qtquick-layouts, qml6-module-qtquick-window, qml6-module-qtquick-dialogs, \
qml6-module-qt-labs-folderlistmodel, qt6-image-formats-plugins, qt6-translations-l10n")
# Native Wayland windows, and glyphs for the Chinese, Japanese and Korean
# interface languages; the program runs without them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, fonts-noto-cjk")

include(CPack)
