# Warnings and sanitizers for the project's own targets. Third-party headers are
# included as system headers by their imported targets, so they stay quiet.
add_library(project_options INTERFACE)
target_compile_features(project_options INTERFACE cxx_std_20)
if(MSVC)
  target_compile_options(project_options INTERFACE /W4 /permissive- /utf-8)
else()
  target_compile_options(project_options INTERFACE -Wall -Wextra -Wpedantic)
endif()
# Off by default, so that a newer compiler's new warnings never stop someone
# building a release; scripts/test.sh turns it on, so none lands.
option(PELMARO_WARNINGS_AS_ERRORS "Treat warnings in the project's own code as errors" OFF)
if(PELMARO_WARNINGS_AS_ERRORS)
  target_compile_options(project_options INTERFACE $<IF:$<CXX_COMPILER_ID:MSVC>,/WX,-Werror>)
endif()

option(PELMARO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(PELMARO_SANITIZE AND NOT MSVC)
  # Applied globally so that every object (ours and the generated Qt code) is
  # instrumented alike.
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# libFuzzer targets in fuzz/. Every object gets coverage instrumentation and the
# sanitizers, so the fuzzer sees the branches of the code under test and not
# only those of the harness; only the harnesses link libFuzzer's main.
option(PELMARO_FUZZ "Build the libFuzzer targets in fuzz/ (clang only)" OFF)
if(PELMARO_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "PELMARO_FUZZ needs clang (libFuzzer); configure with CMAKE_CXX_COMPILER=clang++")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# QML files kept in folders below a module's CMakeLists.txt would land in the
# module's resources under those folders; the module's URL scheme wants them at
# its root (qrc:/qt/qml/<uri>/<File>.qml).
function(qml_files_at_module_root)
  foreach(file ${ARGN})
    get_filename_component(name ${file} NAME)
    set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${name})
  endforeach()
endfunction()
