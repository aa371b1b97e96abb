import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Ambrel.Widgets

// An icon-only button; its tooltip is also what screen readers announce.
ToolButton {
    id: button

    property string iconName
    property string tooltip

    implicitWidth: 40
    implicitHeight: 40
    contentItem: AmbrelIcon {
        name: button.iconName
        size: 22
        color: AmbrelStyle.colors.onSurfaceVariant
    }
    ToolTip.visible: hovered && tooltip.length > 0
    ToolTip.delay: 500
    ToolTip.text: tooltip
    Accessible.role: Accessible.Button
    Accessible.name: tooltip
}
