import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Ambrel.Style

// An icon-only button; its tooltip is also what screen readers announce.
ToolButton {
    id: button

    property string iconName
    property string tooltip
    // The keys that do the same, in the platform's writing ("Ctrl+O"); shown
    // after the tooltip and given to screen readers as the description.
    property string shortcut
    property real iconSize: 22
    // Compact buttons hug their icon, for dense rows and headers.
    property bool compact: false

    implicitWidth: compact ? iconSize + 14 : 40
    implicitHeight: compact ? iconSize + 14 : 40
    padding: compact ? 7 : 6
    contentItem: AmbrelIcon {
        name: button.iconName
        size: button.iconSize
        color: AmbrelStyle.colors.onSurfaceVariant
        opacity: button.enabled ? 1 : 0.38
    }

    AmbrelFocusRing {
        visible: button.visualFocus
        radius: width / 2
    }

    // What the tooltip shows: the name, and the keys when there are any.
    readonly property alias toolTipText: tip.text

    // An own tooltip rather than the shared one, so its text grows with the
    // system font like every other text. Keyboard users see it too, since
    // they cannot hover.
    AmbrelPlainToolTip {
        id: tip
        visible: (button.hovered || button.visualFocus) && button.tooltip.length > 0
        text: button.shortcut.length > 0 ? button.tooltip + " (" + button.shortcut + ")"
                                         : button.tooltip
    }
    Accessible.role: Accessible.Button
    Accessible.name: tooltip
    Accessible.description: shortcut
    // A hidden button is not there for assistive technology either.
    Accessible.ignored: !visible
    // Qt 6.4's controls ignore the accessibility press action by themselves.
    Accessible.onPressAction: if (button.enabled) button.clicked()
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()
}
