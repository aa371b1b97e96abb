import QtQuick
import Ambrel.Style

// A short word on a rounded ground: a code's kind or format, or the type of
// what it holds. Screen readers hear it only where the user of the pill says
// so on the pill itself; the word inside is never a stop of its own.
Rectangle {
    id: pill

    property alias text: word.text
    property alias textColor: word.color
    property int pixelSize: 11

    implicitWidth: word.implicitWidth + 16
    implicitHeight: word.implicitHeight + 6
    radius: 14

    Text {
        id: word
        anchors.centerIn: parent
        textFormat: Text.PlainText
        font.pixelSize: Math.round(pill.pixelSize * AmbrelStyle.textScale)
        font.weight: 700
        Accessible.ignored: true
    }
}
