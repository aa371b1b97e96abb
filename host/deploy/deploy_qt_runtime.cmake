# Runs at the end of `cmake --install` of a build that has no windeployqt (the
# mingw build cross-compiled on Linux), and does what it does for this program:
# the Qt plug-ins it loads, the QML modules its interface imports with the
# modules those depend on, and every DLL these and the programs name in their
# import tables (Qt's, the image codecs', the C++ runtime's), found in Qt's bin
# folder. windows_install.cmake sets the PELMARO_* variables.
cmake_policy(PUSH)
cmake_policy(SET CMP0057 NEW)  # IN_LIST
set(bin "${CMAKE_INSTALL_PREFIX}/${PELMARO_BINDIR}")
set(qt "${PELMARO_QT_PREFIX}")

# Beside the programs, where qt.conf says plug-ins are. qoffscreen is what
# pelmaro-scan and the PDF drawer run on; qwindowsvistastyle draws the widget
# file dialogs.
foreach(plugin
    platforms/qwindows platforms/qoffscreen styles/qwindowsvistastyle iconengines/qsvgicon
    imageformats/qgif imageformats/qico imageformats/qjpeg imageformats/qsvg imageformats/qtga
    imageformats/qtiff imageformats/qwbmp imageformats/qwebp imageformats/qicns)
  get_filename_component(folder "${plugin}" DIRECTORY)
  file(INSTALL "${qt}/plugins/${plugin}.dll" DESTINATION "${bin}/${folder}")
endforeach()

# The modules the sources import, then those their qmldir files import or
# depend on. A module's folder holds its qmldir, its type information and its
# plug-in; its sub-folders are modules of their own.
set(wanted)
foreach(dir IN LISTS PELMARO_QML_DIRS)
  file(GLOB_RECURSE sources "${dir}/*.qml")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" lines REGEX "^import +[A-Za-z]")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^import +([A-Za-z0-9_.]+).*" "\\1" module "${line}")
      list(APPEND wanted "${module}")
    endforeach()
  endforeach()
endforeach()
set(deployed)
while(wanted)
  list(POP_FRONT wanted module)
  if(module IN_LIST deployed)
    continue()
  endif()
  list(APPEND deployed "${module}")
  string(REPLACE "." "/" folder "${module}")
  # The program's own modules are compiled in.
  if(NOT EXISTS "${qt}/qml/${folder}/qmldir")
    continue()
  endif()
  file(GLOB files LIST_DIRECTORIES false "${qt}/qml/${folder}/*")
  file(INSTALL ${files} DESTINATION "${bin}/qml/${folder}")
  # A style's own QML, kept in the module's resources, imports its private
  # module, which no qmldir names.
  if(EXISTS "${qt}/qml/${folder}/impl/qmldir")
    list(APPEND wanted "${module}.impl")
  endif()
  file(STRINGS "${qt}/qml/${folder}/qmldir" lines REGEX "^(optional +)?(import|depends) ")
  foreach(line IN LISTS lines)
    # Optional imports are other styles, which the program does not use.
    if(line MATCHES "^optional")
      continue()
    endif()
    string(REGEX REPLACE "^(import|depends) +([A-Za-z0-9_.]+).*" "\\2" next "${line}")
    list(APPEND wanted "${next}")
  endforeach()
endwhile()

# The import tables, read with objdump, name DLLs in any letter case, which
# Windows ignores and this file system does not: Qt's folder is looked up by
# the lower-case name.
file(GLOB available RELATIVE "${qt}/bin" "${qt}/bin/*.dll")
foreach(name IN LISTS available)
  string(TOLOWER "${name}" lower)
  set("dll_${lower}" "${name}")
endforeach()
file(GLOB queue "${bin}/*.exe")
file(GLOB_RECURSE plugins "${bin}/*.dll")
list(APPEND queue ${plugins})
set(copied)
set(system)
while(queue)
  list(POP_FRONT queue file)
  execute_process(COMMAND "${PELMARO_OBJDUMP}" -p "${file}" OUTPUT_VARIABLE imports
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "objdump could not read ${file}")
  endif()
  string(REGEX MATCHALL "DLL Name: [^\r\n]+" names "${imports}")
  foreach(entry IN LISTS names)
    string(REGEX REPLACE "^DLL Name: *" "" name "${entry}")
    string(STRIP "${name}" name)
    string(TOLOWER "${name}" lower)
    if(lower IN_LIST copied)
      continue()
    endif()
    if(DEFINED "dll_${lower}")
      list(APPEND copied "${lower}")
      file(INSTALL "${qt}/bin/${dll_${lower}}" DESTINATION "${bin}")
      list(APPEND queue "${bin}/${dll_${lower}}")
    elseif(NOT lower IN_LIST system)
      list(APPEND system "${lower}")
    endif()
  endforeach()
endwhile()
# What is not in Qt's folder is the system's own (kernel32, user32, d3d11 ...);
# a DLL missing from both shows when the installed program starts.
list(SORT system)
list(JOIN system " " system)
message(STATUS "Left to Windows: ${system}")
cmake_policy(POP)
