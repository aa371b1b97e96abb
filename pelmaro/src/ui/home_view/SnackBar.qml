import QtQuick
import Ambrel.Style

// A short message at the bottom of the window that closes by itself. Screen
// readers hear it as an alert when it appears, and again for each new message
// while it stays open.
//
// An item of the screen rather than a popup: Qt 6.4 gives every popup the
// accessible role of a dialog, which would wrap the alert in an empty dialog,
// and shows assistive technology nothing of the window's overlay, so the
// alert could not be found again once announced. It is placed over the
// bottom of its parent, which the screen fills down to the footer.
Item {
    id: bar

    property alias text: message.text
    // Whether the bar is up; `visible` stays true while it fades out.
    readonly property bool opened: state === "open"

    function show(text) {
        message.text = text
        // Assistive technology announces an alert when it starts showing, so
        // the message is shown anew, after the bar is up, each time.
        message.visible = false
        state = "open"
        message.visible = true
        timer.restart()
    }

    function close() {
        state = ""
    }

    z: 1
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? parent.height - height - 18 : 0
    width: parent ? Math.min(560, parent.width - 32) : 0
    height: message.implicitHeight + 28
    visible: opened || opacity > 0
    opacity: 0

    states: State {
        name: "open"
        PropertyChanges { target: bar; opacity: 1 }
    }
    transitions: Transition {
        NumberAnimation { property: "opacity"; duration: 150; easing.type: Easing.OutCubic }
    }

    Rectangle {
        anchors.fill: parent
        radius: 4
        color: AmbrelStyle.colors.inverseSurface
    }

    Text {
        id: message
        objectName: "snackBarText"
        visible: false
        anchors.fill: parent
        anchors.margins: 14
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: AmbrelStyle.colors.inverseOnSurface
        font.pixelSize: Math.round(14 * AmbrelStyle.textScale)
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
        // Not there for assistive technology once the bar has gone.
        Accessible.ignored: !bar.opened
    }

    Timer {
        id: timer
        interval: 4000
        onTriggered: bar.close()
    }
}
