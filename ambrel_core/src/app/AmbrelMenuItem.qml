import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Ambrel.Style

// An entry of the frame's menus: at least 48 high, its text growing with the
// system font, and optionally a column at its start for a check mark.
MenuItem {
    id: item

    // Entries of a menu that marks one of its entries all keep the column, so
    // the mark never covers a text and the texts stay aligned.
    property bool markColumn: false
    // Drawn as a check mark; not `checked`, which a click would clear again
    // when the marked entry is chosen once more.
    property bool marked: false

    readonly property real markSize: 20
    // Such menus list many entries and usually scroll: the end keeps room
    // for the scroll bar, which would otherwise cover the longest text.
    readonly property real startPadding: markColumn ? padding + markSize + 12 : padding
    readonly property real endPadding: markColumn ? padding + 12 : padding

    implicitHeight: Math.max(48, implicitContentHeight + topPadding + bottomPadding)
    font.pixelSize: Math.round(16 * AmbrelStyle.textScale)
    leftPadding: mirrored ? endPadding : startPadding
    rightPadding: mirrored ? startPadding : endPadding

    indicator: AmbrelIcon {
        x: item.mirrored ? item.width - width - item.padding : item.padding
        y: (item.height - height) / 2
        name: "check"
        size: item.markSize
        color: AmbrelStyle.colors.primary
        visible: item.marked
    }

    Accessible.role: Accessible.MenuItem
    Accessible.name: text
    Accessible.checkable: markColumn
    Accessible.checked: marked
    // Qt 6.4's controls ignore the accessibility press action by themselves.
    Accessible.onPressAction: if (item.enabled) item.clicked()
}
