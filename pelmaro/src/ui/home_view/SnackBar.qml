import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Ambrel.Widgets

// A short message at the bottom of the window that closes by itself.
Popup {
    id: bar

    property alias text: message.text

    function show(text) {
        message.text = text
        open()
        timer.restart()
    }

    parent: Overlay.overlay
    x: Math.round((parent.width - width) / 2)
    y: parent.height - height - 48
    width: Math.min(560, parent.width - 32)
    padding: 14
    closePolicy: Popup.NoAutoClose
    Material.theme: AmbrelStyle.dark ? Material.Light : Material.Dark
    background: Rectangle {
        radius: 4
        color: AmbrelStyle.colors.inverseSurface
    }
    contentItem: Text {
        id: message
        objectName: "snackBarText"
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: AmbrelStyle.colors.inverseOnSurface
        font.pixelSize: 14
    }

    Timer {
        id: timer
        interval: 4000
        onTriggered: bar.close()
    }
}
