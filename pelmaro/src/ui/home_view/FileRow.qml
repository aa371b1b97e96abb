import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ambrel
import Ambrel.Widgets
import Pelmaro

// One result row: the state's icon, the file's name, what was read or why
// not, and for a read code its kind and a copy button.
Item {
    id: row

    required property string path
    required property string fileName
    required property int rowState
    required property string text
    required property string kind
    required property string failure

    signal copyRequested(string text)

    readonly property var strings: HomeScreen.strings
    readonly property var scheme: AmbrelStyle.colors
    readonly property bool read: rowState === FileListModel.Read
    readonly property bool failed: rowState === FileListModel.Failed

    readonly property string secondLine: {
        strings.revision
        if (read) return text
        if (!failed) return ""
        if (failure === "noqr") return strings.statusNoQr
        if (failure === "unsupported") return strings.statusUnsupported
        return strings.statusFailed
    }
    readonly property string kindLabel: {
        switch (kind) {
        case "url": return strings.kindUrl
        case "wifi": return strings.kindWifi
        case "email": return strings.kindEmail
        case "phone": return strings.kindPhone
        default: return strings.kindText
        }
    }

    implicitHeight: Math.max(48, content.implicitHeight + 16)

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 8
        spacing: 16

        AmbrelIcon {
            objectName: "rowIcon"
            name: row.read ? "qr_code_2" : row.failed ? "hide_image" : "help_outline"
            size: 24
            color: row.read ? row.scheme.primary : row.failed ? row.scheme.error : row.scheme.outline
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 2

            Label {
                objectName: "rowName"
                Layout.fillWidth: true
                text: row.fileName
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                color: row.scheme.onSurface
                font.pixelSize: 14
                // Only the written name shows the path, not the empty rest of the line.
                Item {
                    width: parent.contentWidth
                    height: parent.height
                    HoverHandler { id: nameHover }
                }
                AmbrelPlainToolTip {
                    visible: nameHover.hovered
                    text: row.path
                }
            }
            Label {
                objectName: "rowDetail"
                Layout.fillWidth: true
                visible: row.secondLine.length > 0
                text: row.secondLine
                textFormat: Text.PlainText
                elide: Text.ElideRight
                wrapMode: Text.Wrap
                maximumLineCount: 2
                color: row.failed ? row.scheme.error : row.scheme.onSurface
                font.pixelSize: 12
                HoverHandler { id: detailHover }
                AmbrelPlainToolTip {
                    objectName: "detailTip"
                    visible: detailHover.hovered
                    text: row.secondLine
                }
            }
        }

        Rectangle {
            objectName: "kindTag"
            visible: row.read
            Layout.alignment: Qt.AlignVCenter
            implicitWidth: tag.implicitWidth + 16
            implicitHeight: tag.implicitHeight + 6
            radius: 14
            color: row.scheme.surfaceContainerHighest !== undefined
                   ? row.scheme.surfaceContainerHighest : row.scheme.surface
            Text {
                id: tag
                anchors.centerIn: parent
                text: row.kindLabel
                textFormat: Text.PlainText
                color: row.scheme.onSurface
                font.pixelSize: 11
                font.weight: 700
            }
        }
        AmbrelIconButton {
            objectName: "copyButton"
            visible: row.read
            compact: true
            iconName: "content_copy"
            iconSize: 16
            tooltip: row.strings.copyText
            onClicked: row.copyRequested(row.text)
        }
    }
}
