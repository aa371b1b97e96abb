import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ambrel
import Ambrel.Style
import Pelmaro

// One result row: the state's icon, the file's name, what was read or why
// not, and for a read code its kind and a copy button.
//
// To a screen reader the row is one item that says all of it; from the
// keyboard it is one stop of its list: Enter or the copy keys copy a read
// text, Delete removes the file.
Item {
    id: row

    required property int index
    required property string path
    required property string fileName
    required property int rowState
    // The decoded text whole, which the row copies, and as the row shows it:
    // a password or key masked, as the details pane hides it.
    required property string text
    required property string shownText
    required property string kindLabel
    required property string failureText
    required property int codeCount
    required property string codeCountText
    // The document page the text is on; empty for an image.
    required property string pageText

    signal copyRequested(string text)
    signal detailsRequested()
    signal removeRequested(string path)

    readonly property AppStrings texts: HomeScreen.texts
    readonly property ambrelThemeData scheme: AmbrelStyle.colors
    readonly property bool read: rowState === FileListModel.Read
    readonly property bool failed: rowState === FileListModel.Failed

    readonly property bool notRead: rowState === FileListModel.NotRead
    readonly property string secondLine: read ? shownText : failed ? failureText
                                                                   : notRead ? texts.statusNotRead : ""

    // The tag, or the reason nothing was read: what a screen reader adds
    // after the name.
    readonly property string summary: read ? kindLabel : failed || notRead ? secondLine : ""
    readonly property string spokenText: {
        const parts = [fileName]
        if (read) parts.push(kindLabel)
        if (codeCount > 1) parts.push(codeCountText)
        if (pageText.length > 0) parts.push(pageText)
        if (secondLine.length > 0) parts.push(secondLine)
        return parts.join(", ")
    }

    implicitHeight: Math.max(48, content.implicitHeight + 16)
    // The view hands its focus on to the current row.
    focus: ListView.isCurrentItem

    Accessible.role: Accessible.ListItem
    Accessible.name: spokenText
    Accessible.description: summary
    Accessible.focusable: true
    Accessible.focused: activeFocus
    Accessible.selected: ListView.isCurrentItem
    // Pressing a row opens its details, as Enter and a click do.
    Accessible.onPressAction: row.detailsRequested()

    DeleteKeyRemoval {
        id: removal
        view: row.ListView.view
        index: row.index
        onRemoveRequested: row.removeRequested(row.path)
    }

    Keys.onPressed: event => {
        if (event.matches(StandardKey.Copy)) {
            if (row.read) row.copyRequested(row.text)
            event.accepted = true
        } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            row.detailsRequested()
            event.accepted = true
        } else if (event.key === Qt.Key_Escape && HomeScreen.details.open) {
            HomeScreen.details.close()
            event.accepted = true
        } else {
            removal.handle(event)
        }
    }

    // Under the row's buttons, which take their own clicks.
    MouseArea {
        anchors.fill: parent
        onClicked: {
            row.ListView.view.currentIndex = row.index
            row.forceActiveFocus()
            row.detailsRequested()
        }
    }

    AmbrelFocusRing {
        objectName: "rowFocusRing"
        anchors.margins: 2
        visible: row.activeFocus
    }

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 8
        spacing: 16

        AmbrelIcon {
            objectName: "rowIcon"
            name: row.read ? "qr_code_2" : row.failed ? "hide_image" : "help_outline"
            size: 24
            color: row.read ? row.scheme.primary : row.failed ? row.scheme.error : row.scheme.outline
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            Layout.preferredWidth: 0
            Layout.alignment: Qt.AlignVCenter
            spacing: 2

            FileNameLabel {
                objectName: "rowName"
                Layout.fillWidth: true
                text: row.fileName
                path: row.path
                color: row.scheme.onSurface
                font.pixelSize: Math.round(14 * AmbrelStyle.textScale)
            }
            Label {
                objectName: "rowDetail"
                Layout.fillWidth: true
                visible: row.secondLine.length > 0
                text: row.secondLine
                textFormat: Text.PlainText
                elide: Text.ElideRight
                wrapMode: Text.Wrap
                maximumLineCount: 2
                color: row.failed ? row.scheme.error : row.scheme.onSurface
                font.pixelSize: Math.round(12 * AmbrelStyle.textScale)
                Accessible.ignored: true
                HoverHandler { id: detailHover }
                AmbrelPlainToolTip {
                    objectName: "detailTip"
                    visible: detailHover.hovered
                    text: row.secondLine
                }
            }
        }

        Text {
            objectName: "pageTag"
            visible: row.read && row.pageText.length > 0
            Layout.alignment: Qt.AlignVCenter
            Layout.minimumWidth: implicitWidth
            text: row.pageText
            textFormat: Text.PlainText
            color: row.scheme.onSurfaceVariant
            font.pixelSize: Math.round(11 * AmbrelStyle.textScale)
            Accessible.ignored: true
        }
        TagPill {
            objectName: "kindTag"
            visible: row.read
            Layout.alignment: Qt.AlignVCenter
            // The trailing parts keep their size on a narrow row; the name and
            // text beside them give way and are cut with an ellipsis.
            Layout.minimumWidth: implicitWidth
            Layout.preferredWidth: implicitWidth
            color: row.scheme.surfaceContainerHighest
            text: row.kindLabel
            textColor: row.scheme.onSurface
            Accessible.ignored: true
        }
        // The codes beyond the first, which the details list.
        Text {
            objectName: "moreCodes"
            visible: row.codeCount > 1
            Layout.alignment: Qt.AlignVCenter
            Layout.minimumWidth: implicitWidth
            text: "+" + (row.codeCount - 1)
            textFormat: Text.PlainText
            color: row.scheme.primary
            font.pixelSize: Math.round(12 * AmbrelStyle.textScale)
            font.weight: 700
            Accessible.ignored: true
        }
        AmbrelIconButton {
            objectName: "copyButton"
            visible: row.read
            Layout.minimumWidth: implicitWidth
            compact: true
            iconName: "content_copy"
            iconSize: 16
            tooltip: row.texts.copyText
            shortcut: AmbrelStyle.standardShortcutText("Copy")
            // The row copies on Enter and the copy keys, so a long list
            // does not cost a tab stop per row.
            focusPolicy: Qt.NoFocus
            onClicked: row.copyRequested(row.text)
        }
    }
}
