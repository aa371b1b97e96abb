import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Ambrel.Widgets

// A popup menu in the app's scheme. Popups live in the window's overlay, out
// of reach of the root's Material settings, so they take them here.
Menu {
    Material.theme: AmbrelStyle.dark ? Material.Dark : Material.Light
    Material.primary: AmbrelStyle.colors.primary
    Material.accent: AmbrelStyle.colors.primary
    Material.foreground: AmbrelStyle.colors.onSurface
    Material.background: AmbrelStyle.colors.surfaceContainer
}
