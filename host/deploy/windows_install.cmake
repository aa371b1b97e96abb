# Included from host/CMakeLists.txt on Windows only. `cmake --install` then
# leaves a program folder (<prefix>/bin) that runs on a machine with neither Qt
# nor vcpkg, and that host/installer/pelmaro.nsi packs as it is:
#   - windeployqt: Qt's DLLs, the plug-ins (platform, styles, image formats) and
#     the QML modules the interface imports;
#   - the libraries those plug-ins load (libwebp, tiff, ...), found with
#     file(GET_RUNTIME_DEPENDENCIES) in vcpkg's and Qt's bin folders;
#   - the MSVC runtime (InstallRequiredSystemLibraries);
#   - Qt's own catalogues, which the interface loads by name when its language
#     changes (qtbase_*.qm, qtdeclarative_*.qm; vcpkg port qttranslations);
#   - a qt.conf that names those folders, since vcpkg's Qt was built to look for
#     them under Qt6/ and translations/Qt6/.

#   - in a build without windeployqt (mingw, cross-compiled on Linux),
#     deploy_qt_runtime.cmake does the same for this program, the mingw
#     runtime DLLs included.

if(MSVC)
  set(CMAKE_INSTALL_SYSTEM_RUNTIME_DESTINATION ${CMAKE_INSTALL_BINDIR})
  include(InstallRequiredSystemLibraries)
endif()

install(FILES ${CMAKE_CURRENT_LIST_DIR}/qt.conf DESTINATION ${CMAKE_INSTALL_BINDIR})

file(GLOB qt_catalogues
  "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}/qtbase_*.qm"
  "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}/qtdeclarative_*.qm")
if(qt_catalogues)
  install(FILES ${qt_catalogues} DESTINATION ${CMAKE_INSTALL_BINDIR}/translations)
else()
  message(WARNING "No Qt catalogues in ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}; "
    "dialog buttons will stay English (vcpkg: add qttranslations)")
endif()

# The same lookup Qt's own deploy support does: the imported tool when Qt's
# CMake package defines it, else the program beside Qt's other tools.
find_program(PELMARO_WINDEPLOYQT windeployqt
  HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" "${QT6_INSTALL_PREFIX}/tools/Qt6/bin")
if(TARGET Qt6::windeployqt)
  set(windeployqt "$<TARGET_FILE:Qt6::windeployqt>")
else()
  set(windeployqt "${PELMARO_WINDEPLOYQT}")
endif()
get_filename_component(compiler_dir "${CMAKE_CXX_COMPILER}" DIRECTORY)
find_program(PELMARO_DUMPBIN dumpbin HINTS "${compiler_dir}")

set(library_dirs "${QT6_INSTALL_PREFIX}/bin")
if(DEFINED VCPKG_INSTALLED_DIR AND DEFINED VCPKG_TARGET_TRIPLET)
  list(PREPEND library_dirs "${VCPKG_INSTALLED_DIR}/${VCPKG_TARGET_TRIPLET}/bin")
endif()

set(qml_dirs "${PROJECT_SOURCE_DIR}/ambrel_core/src;${PROJECT_SOURCE_DIR}/pelmaro/src")
if(NOT windeployqt AND MINGW)
  find_program(PELMARO_OBJDUMP NAMES ${CMAKE_OBJDUMP} x86_64-w64-mingw32-objdump objdump REQUIRED)
  install(CODE "
    set(PELMARO_QT_PREFIX \"${QT6_INSTALL_PREFIX}\")
    set(PELMARO_OBJDUMP \"${PELMARO_OBJDUMP}\")
    set(PELMARO_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
    set(PELMARO_QML_DIRS \"${qml_dirs}\")
  ")
  install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/deploy_qt_runtime.cmake)
  return()
endif()

install(CODE "
  set(PELMARO_WINDEPLOYQT \"${windeployqt}\")
  set(PELMARO_QT_PLUGINS \"${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}\")
  set(PELMARO_DUMPBIN \"${PELMARO_DUMPBIN}\")
  set(PELMARO_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
  set(PELMARO_LIBRARY_DIRS \"${library_dirs}\")
  set(PELMARO_QML_DIRS \"${qml_dirs}\")
")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/deploy_windows.cmake)
