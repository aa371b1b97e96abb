import QtQuick
import QtQuick.Controls
import Ambrel

// A file's name on one line, cut with an ellipsis, that shows the whole path
// while the pointer rests on the written name (not on the empty rest of the
// line). The row or line around it says the name to screen readers.
Label {
    id: name

    required property string path

    textFormat: Text.PlainText
    elide: Text.ElideRight
    maximumLineCount: 1
    Accessible.ignored: true

    Item {
        width: name.contentWidth
        height: name.height
        HoverHandler { id: hover }
    }
    AmbrelPlainToolTip {
        visible: hover.hovered
        text: name.path
    }
}
