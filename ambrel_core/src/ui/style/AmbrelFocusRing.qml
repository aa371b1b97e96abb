import QtQuick
import Ambrel.Style

// The mark of the keyboard focus: a solid line in the primary colour around
// its parent, which stands out on the light and the dark scheme alike (the
// toolkit's own mark is a faint tint that dark backgrounds swallow).
Rectangle {
    anchors.fill: parent
    color: "transparent"
    border.width: 2
    border.color: AmbrelStyle.colors.primary
    radius: 4
}
