import QtQuick
import QtQuick.Layouts
import Ambrel.Style

// A one-line section title in upper case with the caller's controls at the
// right end. The title takes the width the controls leave and elides.
RowLayout {
    id: header

    required property string title
    required property Component trailing

    spacing: 8

    Text {
        objectName: "sectionTitle"
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignVCenter
        text: AmbrelStyle.sectionTitle(header.title)
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        color: AmbrelStyle.colors.primary
        font.pixelSize: Math.round(12 * AmbrelStyle.textScale)
        font.weight: 700
        font.letterSpacing: 0.8
        // Read as written by the caller: an upper-case word is spelt out by
        // some screen readers.
        Accessible.role: Accessible.Heading
        Accessible.name: header.title
        Accessible.ignored: !visible
    }

    Loader {
        Layout.alignment: Qt.AlignVCenter
        sourceComponent: header.trailing
    }
}
