import QtQuick
import QtQuick.Layouts
import Ambrel.Style

// A centred placeholder: a large icon, a title and an explanatory line.
Item {
    id: empty

    required property string icon
    required property string title
    required property string subtitle

    readonly property color mutedColor: AmbrelStyle.colors.outline

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(implicitWidth, empty.width - 32)
        spacing: 0

        AmbrelIcon {
            objectName: "emptyIcon"
            Layout.alignment: Qt.AlignHCenter
            name: empty.icon
            size: 56
            color: empty.mutedColor
        }
        Text {
            objectName: "emptyTitle"
            Layout.topMargin: 16
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: empty.width - 32
            text: empty.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            color: AmbrelStyle.colors.onSurface
            font.pixelSize: Math.round(16 * AmbrelStyle.textScale)
            font.weight: Font.Medium
            Accessible.role: Accessible.Heading
            Accessible.name: text
            Accessible.ignored: !visible
        }
        Text {
            objectName: "emptySubtitle"
            Layout.topMargin: 6
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: empty.width - 32
            text: empty.subtitle
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            color: empty.mutedColor
            font.pixelSize: Math.round(14 * AmbrelStyle.textScale)
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            Accessible.ignored: !visible
        }
    }
}
