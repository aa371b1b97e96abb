import QtQuick

// A picture of the screen, shown over the whole of it as if the screen stood
// still, on which the user drags the rectangle to keep. The host makes it,
// shows it and reads the rectangle in this window's coordinates; what the
// window shows is the whole picture stretched to its size.
Window {
    id: picker
    objectName: "regionPicker"

    // The picture of the screen.
    property url source
    // The rectangle being dragged, in the window's coordinates.
    property rect selection: Qt.rect(0, 0, 0, 0)
    readonly property bool hasSelection: selection.width > 0 && selection.height > 0

    // The mouse was let go over a rectangle that is not empty.
    signal chosen(rect region)
    // Escape or the right button: nothing is kept.
    signal cancelled()

    flags: Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
    color: "black"

    // The window manager's close (Alt+F4) gives up like Escape. The window
    // stays until the host hides it: closed while the program's own window
    // is hidden, it would be the last one and end the program.
    onClosing: close => {
        close.accepted = false
        picker.cancelled()
    }

    Image {
        anchors.fill: parent
        source: picker.source
        // Every pixel of the picture lands on one of the screen's.
        fillMode: Image.Stretch
        smooth: false
        cache: false
    }

    // Outside the rectangle the picture is dimmed; before a drag, all of it.
    component Shade: Rectangle {
        color: "#80000000"
    }
    Shade {
        width: picker.width
        height: picker.selection.y
    }
    Shade {
        y: picker.selection.y + picker.selection.height
        width: picker.width
        height: picker.height - y
    }
    Shade {
        y: picker.selection.y
        width: picker.selection.x
        height: picker.selection.height
    }
    Shade {
        x: picker.selection.x + picker.selection.width
        y: picker.selection.y
        width: picker.width - x
        height: picker.selection.height
    }
    Rectangle {
        objectName: "selectionFrame"
        visible: picker.hasSelection
        x: picker.selection.x - 1
        y: picker.selection.y - 1
        width: picker.selection.width + 2
        height: picker.selection.height + 2
        color: "transparent"
        border.width: 1
        border.color: "white"
    }

    MouseArea {
        id: drag
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        cursorShape: Qt.CrossCursor
        property point origin

        function stretchTo(x: real, y: real) {
            const left = Math.max(0, Math.min(x, drag.origin.x))
            const top = Math.max(0, Math.min(y, drag.origin.y))
            const right = Math.min(picker.width, Math.max(x, drag.origin.x))
            const bottom = Math.min(picker.height, Math.max(y, drag.origin.y))
            picker.selection = Qt.rect(left, top, right - left, bottom - top)
        }

        onPressed: mouse => {
            if (mouse.button === Qt.RightButton) {
                picker.cancelled()
                return
            }
            drag.origin = Qt.point(mouse.x, mouse.y)
            drag.stretchTo(mouse.x, mouse.y)
        }
        onPositionChanged: mouse => {
            if (drag.pressedButtons & Qt.LeftButton)
                drag.stretchTo(mouse.x, mouse.y)
        }
        onReleased: mouse => {
            if (mouse.button !== Qt.LeftButton)
                return
            drag.stretchTo(mouse.x, mouse.y)
            // A click without a drag starts over rather than keeping nothing.
            if (picker.hasSelection)
                picker.chosen(picker.selection)
        }
    }

    Item {
        focus: true
        Keys.onEscapePressed: picker.cancelled()
    }
}
