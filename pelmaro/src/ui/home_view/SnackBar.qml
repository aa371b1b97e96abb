import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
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
    property string actionText: ""
    // What the action button does; called once, then the bar closes.
    property var action: null
    // Whether the bar is up; `visible` stays true while it fades out.
    readonly property bool opened: state === "open"

    function show(text) {
        showWithAction(text, "", null, 4000)
    }

    // A message with one action beside it (Undo, Show in folder) that stays
    // for `duration` ms, as long as the action can be taken.
    function showWithAction(text, actionText, action, duration) {
        bar.actionText = actionText
        bar.action = action
        timer.interval = duration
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
        action = null
    }

    z: 1
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? parent.height - height - 18 : 0
    width: parent ? Math.min(560, parent.width - 32) : 0
    height: Math.max(message.implicitHeight, actionButton.visible ? actionButton.implicitHeight : 0) + 28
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
        anchors.left: parent.left
        anchors.right: actionButton.visible ? actionButton.left : parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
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

    Button {
        id: actionButton
        objectName: "snackBarAction"
        visible: bar.actionText.length > 0
        anchors.right: parent.right
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        flat: true
        text: bar.actionText
        font.pixelSize: Math.round(14 * AmbrelStyle.textScale)
        font.weight: 700
        Material.foreground: AmbrelStyle.colors.inverseOnSurface
        Accessible.name: text
        Accessible.ignored: !bar.opened || !visible
        Accessible.onPressAction: clicked()
        onClicked: {
            const act = bar.action
            bar.close()
            if (act) act()
        }
    }

    Timer {
        id: timer
        interval: 4000
        onTriggered: bar.close()
    }
}
