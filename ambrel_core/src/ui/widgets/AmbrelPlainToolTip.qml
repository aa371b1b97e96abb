import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// A tooltip for text that comes from outside (file names, decoded codes): it
// is shown as written, never read as markup, so nothing in it can format the
// tip or make it fetch an image.
ToolTip {
    id: tip

    delay: 500
    contentItem: Text {
        text: tip.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: tip.font
        color: tip.Material.foreground
    }
}
