# The frame on screen: the Ambrel QML module (app root, window shell, about
# dialog, licences page), the context object that exposes the app's state to
# QML, the start-up's `run`, links and the native service interfaces.
find_package(Qt6 REQUIRED COMPONENTS Quick QuickControls2)

add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/../ui/widgets ${CMAKE_CURRENT_BINARY_DIR}/widgets)

# The interfaces of the native services that the host implements.
add_library(ambrel_native_services STATIC
  ${CMAKE_CURRENT_LIST_DIR}/native_services.h
  ${CMAKE_CURRENT_LIST_DIR}/native_services.cpp)
target_include_directories(ambrel_native_services PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(ambrel_native_services PUBLIC Qt6::Core Qt6::Qml PRIVATE pelmaro_options)

# Tracked addresses and opening them in the browser.
add_library(ambrel_links STATIC
  ${CMAKE_CURRENT_LIST_DIR}/tracked_url.h
  ${CMAKE_CURRENT_LIST_DIR}/tracked_url.cpp
  ${CMAKE_CURRENT_LIST_DIR}/open_url.h
  ${CMAKE_CURRENT_LIST_DIR}/open_url.cpp)
target_include_directories(ambrel_links PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(ambrel_links PUBLIC Qt6::Core Qt6::Gui PRIVATE ambrel_os pelmaro_options)

qt_add_library(ambrel_ui STATIC)
qt_add_qml_module(ambrel_ui
  URI Ambrel
  VERSION 1.0
  RESOURCE_PREFIX /qt/qml
  OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml/Ambrel
  IMPORTS Ambrel.Widgets
  SOURCES
    ambrel_context.h ambrel_context.cpp
    licence_model.h licence_model.cpp
    qt_translations.h qt_translations.cpp
    toolkit_labels.h toolkit_labels.cpp
    memory_settings_service.h memory_settings_service.cpp
    ambrel_bootstrap.cpp
  QML_FILES
    AmbrelApp.qml
    AmbrelShell.qml
    AmbrelIconButton.qml
    AmbrelMenu.qml
    AmbrelMenuItem.qml
    AmbrelFocusReturn.qml
    FooterBar.qml
    AmbrelAboutDialog.qml
    AmbrelLicencesPage.qml
    AmbrelPlaceholderHome.qml
)
qt_add_resources(ambrel_ui ambrel_licences
  PREFIX /ambrel
  FILES
    licences/components.json
    licences/Apache-2.0.txt
    licences/LGPL-3.0.txt
    licences/GPL-3.0.txt
    licences/MIT-nlohmann-json.txt)
target_include_directories(ambrel_ui PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(ambrel_ui
  PUBLIC ambrel_app_state ambrel_app_providers ambrel_theme ambrel_theme_mode ambrel_shell_strings
         ambrel_shell_strings_provider
         ambrel_settings ambrel_state ambrel_native_services ambrel_links ambrel_widgets
         Qt6::Qml Qt6::Quick Qt6::QuickControls2
  PRIVATE pelmaro_options)

# What a program links to run the frame: the modules and their plugins.
add_library(ambrel_frame INTERFACE)
target_sources(ambrel_frame INTERFACE ${CMAKE_CURRENT_LIST_DIR}/ambrel_qml_plugins.cpp)
target_link_libraries(ambrel_frame INTERFACE ambrel_ui ambrel_uiplugin ambrel_widgets ambrel_widgetsplugin)
