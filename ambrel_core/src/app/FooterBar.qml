import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ambrel.Widgets

// The strip under the content: brand, tagline and the feedback link. The whole
// strip opens `url`; hovering shows the address.
ItemDelegate {
    id: footer

    required property string label
    required property string url

    signal openRequested(string url)

    readonly property color mutedColor: AmbrelStyle.colors.outline

    implicitHeight: 30
    height: 30
    padding: 0
    leftPadding: 12
    rightPadding: 12
    hoverEnabled: true
    Accessible.role: Accessible.Link
    Accessible.name: footer.label
    Accessible.description: footer.url

    background: Rectangle {
        color: AmbrelStyle.colors.surfaceContainerLowest !== undefined
               ? AmbrelStyle.colors.surfaceContainerLowest
               : AmbrelStyle.colors.surface
        Behavior on color { ColorAnimation { duration: 200; easing.type: Easing.Linear } }
        Rectangle {
            anchors.fill: parent
            color: AmbrelStyle.colors.onSurface
            opacity: footer.pressed ? 0.10 : footer.hovered ? 0.05 : 0
        }
    }

    contentItem: RowLayout {
        spacing: 6
        AmbrelIcon {
            name: "mail_outline"
            size: 14
            color: footer.mutedColor
            Layout.alignment: Qt.AlignVCenter
        }
        Text {
            objectName: "footerText"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            text: footer.label
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            color: footer.mutedColor
            font.pixelSize: 11
            font.weight: Font.Medium
            font.letterSpacing: 0.5
        }
    }

    ToolTip.visible: hovered
    ToolTip.delay: 500
    ToolTip.text: url

    onClicked: footer.openRequested(footer.url)
}
