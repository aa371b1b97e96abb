import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Ambrel.Style

// A tooltip for text that comes from outside (file names, decoded codes): it
// is shown as written, never read as markup, so nothing in it can format the
// tip or make it fetch an image.
ToolTip {
    id: tip

    delay: 500
    font.pixelSize: Math.round(14 * AmbrelStyle.textScale)
    contentItem: Text {
        text: tip.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: tip.font
        color: tip.Material.foreground
    }
}
