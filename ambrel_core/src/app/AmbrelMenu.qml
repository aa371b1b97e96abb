import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Ambrel.Style

// A popup menu in the app's scheme. Popups live in the window's overlay, out
// of reach of the root's Material settings, so they take them here.
//
// A menu taller than the window keeps inside it and scrolls, with a scroll
// bar that says more entries exist. It opens on `startIndex`, in view and
// ready for the arrow keys; opened from the keyboard without one, on its
// first entry.
Menu {
    id: menu

    property int startIndex: -1

    Material.theme: AmbrelStyle.dark ? Material.Dark : Material.Light
    Material.primary: AmbrelStyle.colors.primary
    Material.accent: AmbrelStyle.colors.primary
    Material.foreground: AmbrelStyle.colors.onSurface
    Material.background: AmbrelStyle.colors.surfaceContainer

    // Keeps a gap to the window's edges; the toolkit shortens a popup that
    // would cross them.
    margins: 8

    contentItem: ListView {
        objectName: "menuEntries"
        implicitHeight: contentHeight
        // As wide as the widest entry, so no entry's text is cut.
        implicitWidth: {
            let widest = 0
            for (let i = 0; i < menu.count; ++i) {
                const entry = menu.itemAt(i)
                if (entry)
                    widest = Math.max(widest, entry.implicitWidth)
            }
            return widest
        }
        model: menu.contentModel
        interactive: contentHeight > height
        clip: true
        currentIndex: menu.currentIndex
        boundsBehavior: Flickable.StopAtBounds
        // Always shown while part of the list is out of view.
        ScrollBar.vertical: ScrollBar {
            objectName: "menuScrollBar"
            policy: size < 1 ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
        }
    }

    readonly property AmbrelFocusReturn focusReturn: AmbrelFocusReturn { popup: menu }

    // After the focus has been noted for its return: choosing the entry
    // moves the focus into the menu, and the list scrolls to it.
    onOpened: {
        const start = startIndex >= 0 ? startIndex : focusReturn.byKeyboard && count > 0 ? 0 : -1
        if (start >= 0)
            currentIndex = start
    }
}
