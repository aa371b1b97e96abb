import QtQuick
import QtQuick.Controls.Material
import Ambrel
import Ambrel.Style

// The root of the interface: Material colours from the generated scheme of
// the brightness in force, the window's colour, and the home screen.
Item {
    id: app

    required property Component home

    readonly property ambrelThemeData scheme: AmbrelStyle.colors

    anchors.fill: parent

    Material.theme: AmbrelContext.dark ? Material.Dark : Material.Light
    Material.primary: scheme.primary
    Material.accent: scheme.primary
    Material.background: scheme.surfaceContainerLow
    Material.foreground: scheme.onSurface

    // The window is filled with the page background from its first frame, so
    // it never shows white; colour changes fade over 200 ms.
    property color pageColor: scheme.pageBackground
    Behavior on pageColor {
        ColorAnimation { duration: 200; easing.type: Easing.Linear }
    }
    Binding {
        target: app.Window.window
        property: "color"
        value: app.pageColor
        when: app.Window.window !== null
    }

    Rectangle {
        anchors.fill: parent
        color: app.pageColor
    }

    Loader {
        objectName: "homeLoader"
        anchors.fill: parent
        sourceComponent: app.home
    }
}
