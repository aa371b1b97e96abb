import QtQuick
import Ambrel.Style

// One Material Icons glyph, named by its ligature (e.g. "dark_mode").
Text {
    property string name
    property real size: 24

    text: name
    textFormat: Text.PlainText
    font.family: AmbrelStyle.iconFamily
    font.pixelSize: size
    width: size
    height: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.ignored: true
}
