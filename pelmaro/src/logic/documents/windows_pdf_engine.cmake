# The PDF engine of the mingw build, over Windows' own Windows.Data.Pdf.
#
# Include this file with PELMARO_PDF_ENGINE_TARGET naming the target that gets
# the engine (pelmaro_core when it is not set). mingw-w64 has no header for
# Windows.Data.Pdf: widl makes one from the project's IDL, in the build tree.

if(NOT DEFINED PELMARO_PDF_ENGINE_TARGET)
  set(PELMARO_PDF_ENGINE_TARGET pelmaro_core)
endif()

# widl runs on the build machine: it is not looked for in the target's root.
find_program(PELMARO_WIDL
  NAMES x86_64-w64-mingw32-widl widl
  NO_CMAKE_FIND_ROOT_PATH
  REQUIRED)

set(_pelmaro_pdf_idl ${CMAKE_CURRENT_LIST_DIR}/windows_data_pdf.idl)
set(_pelmaro_pdf_include_dir ${CMAKE_CURRENT_BINARY_DIR}/windows_pdf_engine)
set(_pelmaro_pdf_header ${_pelmaro_pdf_include_dir}/windows_data_pdf.h)

add_custom_command(
  OUTPUT ${_pelmaro_pdf_header}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${_pelmaro_pdf_include_dir}
  COMMAND ${PELMARO_WIDL} --winrt -h -o ${_pelmaro_pdf_header} ${_pelmaro_pdf_idl}
  DEPENDS ${_pelmaro_pdf_idl}
  COMMENT "Generating windows_data_pdf.h"
  VERBATIM)

# The header among the sources puts its generation before the compilation.
target_sources(${PELMARO_PDF_ENGINE_TARGET} PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/windows_pdf_engine.cpp
  ${_pelmaro_pdf_header})
target_include_directories(${PELMARO_PDF_ENGINE_TARGET} PRIVATE ${_pelmaro_pdf_include_dir})
# Its WinRT declarations stay out of the other sources' unity files.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/windows_pdf_engine.cpp
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
# runtimeobject: RoInitialize, RoGetActivationFactory, RoActivateInstance and
# the HSTRING functions (combase.dll through the api-ms-win-core-winrt sets);
# shcore: CreateStreamOverRandomAccessStream.
target_link_libraries(${PELMARO_PDF_ENGINE_TARGET} PRIVATE runtimeobject shcore)

unset(_pelmaro_pdf_idl)
unset(_pelmaro_pdf_include_dir)
unset(_pelmaro_pdf_header)
