import QtQuick
import QtQuick.Layouts
import Ambrel.Style

// The strip under the content: brand, tagline and the feedback link. The whole
// strip opens `url`; hovering shows the address.
//
// A plain item rather than a delegate control: Qt 6.4's controls put their
// own accessible role back when assistive technology connects, and this is a
// link, not an entry of a list.
Item {
    id: footer

    required property string label
    required property string url

    signal openRequested(string url)

    readonly property color mutedColor: AmbrelStyle.colors.outline
    readonly property bool hovered: hover.hovered
    readonly property bool pressed: tap.pressed
    readonly property alias toolTipText: tip.text

    function activate() { footer.openRequested(footer.url) }

    // 30 high, or as high as a larger system font needs.
    implicitHeight: Math.max(30, Math.ceil(footerText.implicitHeight) + 8)
    implicitWidth: content.implicitWidth + 24

    activeFocusOnTab: true
    Accessible.role: Accessible.Link
    Accessible.name: footer.label
    Accessible.description: footer.url
    Accessible.focusable: true
    Accessible.focused: footer.activeFocus
    Accessible.onPressAction: footer.activate()
    Keys.onReturnPressed: footer.activate()
    Keys.onEnterPressed: footer.activate()
    Keys.onSpacePressed: footer.activate()

    Rectangle {
        anchors.fill: parent
        color: AmbrelStyle.colors.surfaceContainerLowest
        Behavior on color { ColorAnimation { duration: 200; easing.type: Easing.Linear } }
        Rectangle {
            anchors.fill: parent
            color: AmbrelStyle.colors.onSurface
            opacity: footer.pressed ? 0.10 : footer.hovered ? 0.05 : 0
        }
    }

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 6
        AmbrelIcon {
            name: "mail_outline"
            size: 14
            color: footer.mutedColor
            Layout.alignment: Qt.AlignVCenter
        }
        Text {
            id: footerText
            objectName: "footerText"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            text: footer.label
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            color: footer.mutedColor
            font.pixelSize: Math.round(11 * AmbrelStyle.textScale)
            font.weight: Font.Medium
            font.letterSpacing: 0.5
        }
    }

    AmbrelFocusRing {
        visible: footer.activeFocus
        radius: 0
    }

    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        id: tap
        onTapped: footer.activate()
    }

    AmbrelPlainToolTip {
        id: tip
        visible: footer.hovered || footer.activeFocus
        text: footer.url
    }
}
