# The application's identity and the providers that only the start-up fills.
add_library(ambrel_app_providers STATIC
  app_spec.h
  app_spec.cpp
  app_providers.h
  app_providers.cpp)
target_include_directories(ambrel_app_providers PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(ambrel_app_providers
  PUBLIC ambrel_state ambrel_settings Qt6::Core
  PRIVATE pelmaro_options)

# The interface language and the settings folder rule.
add_library(ambrel_app_state STATIC
  locale_controller.h
  locale_controller.cpp
  ambrel_bootstrap.h
  ambrel_bootstrap_paths.cpp)
target_include_directories(ambrel_app_state PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(ambrel_app_state
  PUBLIC ambrel_app_providers ambrel_state ambrel_settings ambrel_locale_enum Qt6::Core
  PRIVATE ambrel_platform ambrel_os pelmaro_options)
