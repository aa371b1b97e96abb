# The user's choice of appearance, persisted in the settings store.
add_library(ambrel_theme_mode STATIC
  ${CMAKE_CURRENT_LIST_DIR}/theme_mode_controller.h
  ${CMAKE_CURRENT_LIST_DIR}/theme_mode_controller.cpp)
target_include_directories(ambrel_theme_mode PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(ambrel_theme_mode
  PUBLIC ambrel_app_providers ambrel_settings ambrel_state Qt6::Core
  PRIVATE pelmaro_options)
