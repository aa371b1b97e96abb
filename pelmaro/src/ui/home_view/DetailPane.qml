import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ambrel
import Ambrel.Style
import Pelmaro

// One listed file in full: what its code holds as labelled fields, each with
// Copy, passwords and keys hidden until shown, and an Open action for links
// that asks first. For a file without a code, the reason. Escape closes it.
FocusScope {
    id: pane
    objectName: "detailPane"

    readonly property DetailsPane details: HomeScreen.details
    readonly property DetailTexts texts: HomeScreen.details.texts

    // Asked to give the keyboard focus back to the list it was opened from.
    signal closed()
    signal copied()

    Accessible.role: Accessible.Pane
    Accessible.ignored: !visible
    Accessible.name: texts.detailsTitle + ", " + details.fileName

    Keys.onEscapePressed: {
        details.close()
        pane.closed()
    }

    Rectangle {
        anchors.fill: parent
        color: AmbrelStyle.colors.surfaceContainerLow
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 16
            Layout.bottomMargin: 8
            spacing: 8
            Text {
                objectName: "detailTitle"
                Layout.fillWidth: true
                text: pane.details.fileName
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
                color: AmbrelStyle.colors.onSurface
                font.pixelSize: Math.round(16 * AmbrelStyle.textScale)
                font.weight: 700
                Accessible.role: Accessible.Heading
                Accessible.ignored: !visible
                Accessible.name: text
            }
            AmbrelIconButton {
                objectName: "detailClose"
                compact: true
                iconName: "close"
                iconSize: 18
                tooltip: pane.texts.closeDetails
                shortcut: "Esc"
                onClicked: {
                    pane.details.close()
                    pane.closed()
                }
            }
        }

        ScrollView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth
            clip: true
            Accessible.ignored: !visible
            // A closed pane's bars must not reach a screen reader.
            ScrollBar.vertical: ScrollBar {
                Accessible.ignored: !visible
            }
            ScrollBar.horizontal: ScrollBar {
                policy: ScrollBar.AlwaysOff
                Accessible.ignored: true
            }

            ColumnLayout {
                width: parent.width
                spacing: 12

                // The kind of content, as a tag.
                Rectangle {
                    visible: pane.details.read
                    Layout.leftMargin: 16
                    implicitWidth: typeLabel.implicitWidth + 16
                    implicitHeight: typeLabel.implicitHeight + 6
                    radius: 14
                    color: AmbrelStyle.colors.secondaryContainer
                    Text {
                        id: typeLabel
                        objectName: "detailType"
                        anchors.centerIn: parent
                        text: pane.texts.typeName(pane.details.type)
                        textFormat: Text.PlainText
                        color: AmbrelStyle.colors.onSecondaryContainer
                        font.pixelSize: Math.round(12 * AmbrelStyle.textScale)
                        font.weight: 700
                        Accessible.role: Accessible.StaticText
                        Accessible.ignored: !visible
                        Accessible.name: text
                    }
                }

                // The whole text as read, to select any part of it.
                TextEdit {
                    objectName: "detailText"
                    visible: pane.details.read && !pane.details.hasSecrets
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    text: pane.details.read ? pane.details.text : ""
                    textFormat: TextEdit.PlainText
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.WrapAnywhere
                    color: AmbrelStyle.colors.onSurface
                    selectionColor: AmbrelStyle.colors.primaryContainer
                    selectedTextColor: AmbrelStyle.colors.onPrimaryContainer
                    font.pixelSize: Math.round(13 * AmbrelStyle.textScale)
                    font.family: "monospace"
                    Accessible.role: Accessible.EditableText
                    Accessible.ignored: !visible
                    Accessible.name: text
                    Accessible.readOnly: true
                }

                Button {
                    id: openButton
                    objectName: "detailOpen"
                    visible: pane.details.link.openable
                    Layout.leftMargin: 16
                    text: pane.texts.openLink
                    flat: true
                    onClicked: confirm.open()
                    Accessible.ignored: !visible
                    Accessible.onPressAction: openButton.clicked()
                    Keys.onReturnPressed: openButton.clicked()
                    Keys.onEnterPressed: openButton.clicked()
                    AmbrelFocusRing {
                        anchors.margins: 4
                        visible: openButton.visualFocus
                    }
                }

                // Why nothing was read.
                Text {
                    objectName: "detailFailure"
                    visible: pane.details.failureText.length > 0
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    text: pane.details.failureText
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: AmbrelStyle.colors.error
                    font.pixelSize: Math.round(14 * AmbrelStyle.textScale)
                    Accessible.role: Accessible.StaticText
                    Accessible.ignored: !visible
                    Accessible.name: text
                }

                Repeater {
                    objectName: "detailFields"
                    model: pane.details.fields
                    delegate: DetailField {
                        Layout.fillWidth: true
                        Layout.leftMargin: 16
                        Layout.rightMargin: 8
                        texts: HomeScreen.details.texts
                        onCopyRequested: value => {
                            if (HomeScreen.copy(value)) pane.copied()
                        }
                    }
                }

                Item { Layout.preferredHeight: 8 }
            }
        }
    }

    LinkConfirmDialog {
        id: confirm
        link: pane.details.link
        texts: pane.texts
        onClosed: openButton.forceActiveFocus()
    }
}
