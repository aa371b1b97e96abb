# The window shell's texts in every interface language, and the QObject that
# QML binds to.
add_library(ambrel_shell_strings STATIC
  ${CMAKE_CURRENT_LIST_DIR}/shell_strings.h
  ${CMAKE_CURRENT_LIST_DIR}/shell_strings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shell_strings_object.h
  ${CMAKE_CURRENT_LIST_DIR}/shell_strings_object.cpp)
target_include_directories(ambrel_shell_strings PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(ambrel_shell_strings PUBLIC Qt6::Core ambrel_locale_enum PRIVATE pelmaro_options)

# The provider that keeps the shell's texts in the interface language in force.
if(TARGET ambrel_app_state)
  add_library(ambrel_shell_strings_provider STATIC
    ${CMAKE_CURRENT_LIST_DIR}/shell_strings_provider.h
    ${CMAKE_CURRENT_LIST_DIR}/shell_strings_provider.cpp)
  target_link_libraries(ambrel_shell_strings_provider
    PUBLIC ambrel_shell_strings ambrel_state
    PRIVATE ambrel_app_state ambrel_app_providers pelmaro_options)
endif()
