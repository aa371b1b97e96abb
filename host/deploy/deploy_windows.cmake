# Runs at the end of `cmake --install` on Windows (see windows_install.cmake,
# which sets the PELMARO_* variables).
set(bin "${CMAKE_INSTALL_PREFIX}/${PELMARO_BINDIR}")
if(NOT EXISTS "${PELMARO_WINDEPLOYQT}")
  message(FATAL_ERROR "windeployqt not found ('${PELMARO_WINDEPLOYQT}'): it comes with Qt "
    "(vcpkg: <vcpkg_installed>/<triplet>/tools/Qt6/bin)")
endif()

set(scan_roots)
foreach(dir IN LISTS PELMARO_QML_DIRS)
  list(APPEND scan_roots --qmldir "${dir}")
endforeach()
# Catalogues and the compiler runtime are installed by their own rules; the
# software OpenGL fallback is not needed by Qt Quick's Direct3D renderer.
execute_process(
  COMMAND "${PELMARO_WINDEPLOYQT}" --no-translations --no-compiler-runtime --no-opengl-sw
    --plugindir "${bin}"
    ${scan_roots} "${bin}/pelmaro.exe" "${bin}/pelmaro-scan.exe"
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "windeployqt failed (${status})")
endif()
# windeployqt copies only the qwindows platform; pelmaro-scan and the PDF
# drawer run on qoffscreen.
file(INSTALL "${PELMARO_QT_PLUGINS}/platforms/qoffscreen.dll" DESTINATION "${bin}/platforms")

# windeployqt copies Qt's own DLLs only; the plug-ins it copied also load
# libraries of their own (image codecs, compression, fonts).
if(PELMARO_DUMPBIN)
  set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
  set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL dumpbin)
  set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND "${PELMARO_DUMPBIN}")
endif()
file(GLOB_RECURSE executables "${bin}/*.exe")
file(GLOB_RECURSE libraries "${bin}/*.dll")
file(GET_RUNTIME_DEPENDENCIES
  EXECUTABLES ${executables}
  LIBRARIES ${libraries}
  DIRECTORIES "${bin}" ${PELMARO_LIBRARY_DIRS}
  RESOLVED_DEPENDENCIES_VAR resolved
  UNRESOLVED_DEPENDENCIES_VAR unresolved
  CONFLICTING_DEPENDENCIES_PREFIX conflicting
  PRE_EXCLUDE_REGEXES "^api-ms-" "^ext-ms-"
  POST_EXCLUDE_REGEXES "[/\\\\][Ww][Ii][Nn][Dd][Oo][Ww][Ss][/\\\\]")
foreach(library IN LISTS resolved)
  get_filename_component(name "${library}" NAME)
  if(NOT EXISTS "${bin}/${name}")
    file(INSTALL "${library}" DESTINATION "${bin}")
  endif()
endforeach()
foreach(name IN LISTS unresolved)
  message(WARNING "Deployed program folder: ${name} was not found; the program may not start")
endforeach()
