import QtQuick
import Ambrel.Style
import QtQuick.Controls
import QtQuick.Controls.Material

// The filled button of the frame: the primary colour, the theme's button
// radius, an optional leading icon, and the focus mark around the fill (a
// filled shape keeps its fill when it has the keyboard focus).
Button {
    id: control

    property string iconName

    highlighted: true

    // The control stretches its content item to its width; the row inside is
    // centred in it.
    contentItem: Item {
        implicitWidth: children[0].implicitWidth
        implicitHeight: children[0].implicitHeight
        Row {
            spacing: 8
            anchors.centerIn: parent
            AmbrelIcon {
                visible: control.iconName.length > 0
                name: control.iconName
                size: 18
                color: control.enabled ? AmbrelStyle.colors.onPrimary : AmbrelStyle.colors.onSurface
                opacity: control.enabled ? 1 : 0.38
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                text: control.text
                textFormat: Text.PlainText
                color: control.enabled ? AmbrelStyle.colors.onPrimary : AmbrelStyle.colors.onSurface
                opacity: control.enabled ? 1 : 0.38
                // Sentence case, as the label is written, not the style's capitals.
                font.pixelSize: Math.round(14 * AmbrelStyle.textScale)
                font.weight: Font.Medium
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
    background: Rectangle {
        implicitHeight: 40
        radius: AmbrelStyle.colors.buttonRadius
        color: control.enabled ? AmbrelStyle.colors.primary
                               : Qt.rgba(AmbrelStyle.colors.onSurface.r, AmbrelStyle.colors.onSurface.g,
                                         AmbrelStyle.colors.onSurface.b, 0.12)
        AmbrelFocusRing {
            anchors.margins: -4
            radius: parent.radius + 4
            visible: control.visualFocus
        }
    }
}
