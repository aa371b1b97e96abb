import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Ambrel.Widgets

// An icon-only button; its tooltip is also what screen readers announce.
ToolButton {
    id: button

    property string iconName
    property string tooltip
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
    ToolTip.visible: hovered && tooltip.length > 0
    ToolTip.delay: 500
    ToolTip.text: tooltip
    Accessible.role: Accessible.Button
    Accessible.name: tooltip
}
