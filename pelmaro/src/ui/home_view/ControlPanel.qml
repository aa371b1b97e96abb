import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ambrel
import Ambrel.Style
import Pelmaro

// The list of image files, the buttons that edit it and the scan button.
Item {
    id: panel


    // A scan started from the keyboard: the scan button is disabled while it
    // runs and so loses the focus, which belongs with the results then.
    signal resultsWanted()

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 8

        AmbrelSectionHeader {
            Layout.fillWidth: true
            title: HomeScreen.texts.filesHeader
            trailing: Component {
                Row {
                    spacing: 0
                    AmbrelIconButton {
                        id: addButton
                        compact: true
                        objectName: "addButton"
                        iconName: "add_photo_alternate"
                        iconSize: 18
                        tooltip: HomeScreen.texts.addFiles
                        shortcut: AmbrelStyle.standardShortcutText("Open")
                        enabled: !HomeScreen.busy
                        onClicked: HomeScreen.intake.addFilesFromDialog()
                    }
                    AmbrelIconButton {
                        id: addFolderButton
                        compact: true
                        objectName: "addFolderButton"
                        iconName: "create_new_folder"
                        iconSize: 18
                        tooltip: HomeScreen.texts.addFolder
                        // One listing at a time keeps the order of what is added.
                        enabled: !HomeScreen.busy && !HomeScreen.intake.listing
                        onClicked: HomeScreen.intake.addFolderFromDialog()
                    }
                    AmbrelIconButton {
                        id: pasteButton
                        compact: true
                        objectName: "pasteButton"
                        iconName: "content_paste"
                        iconSize: 18
                        tooltip: HomeScreen.texts.paste
                        shortcut: AmbrelStyle.standardShortcutText("Paste")
                        // A pasted image is still taken during a scan; it
                        // waits in the list for the next one.
                        onClicked: HomeScreen.intake.paste()
                    }
                    Item {
                        implicitWidth: captureButton.implicitWidth
                        implicitHeight: captureButton.implicitHeight
                        AmbrelIconButton {
                            id: captureButton
                            anchors.fill: parent
                            compact: true
                            objectName: "captureButton"
                            iconName: "screenshot_monitor"
                            iconSize: 18
                            // Where the desktop keeps the screen to itself the
                            // tooltip says so instead.
                            tooltip: HomeScreen.intake.captureAvailable ? HomeScreen.texts.capture
                                                                 : HomeScreen.texts.captureUnavailable
                            shortcut: HomeScreen.intake.captureAvailable
                                      ? AmbrelStyle.shortcutText("Ctrl+Shift+C") : ""
                            enabled: HomeScreen.intake.captureAvailable
                            onClicked: HomeScreen.intake.capture()
                        }
                        // A disabled button gets no hover of its own; the
                        // reason it is off is shown from around it.
                        HoverHandler {
                            id: captureHover
                        }
                        AmbrelPlainToolTip {
                            visible: captureHover.hovered && !captureButton.enabled
                            text: captureButton.toolTipText
                        }
                    }
                    AmbrelIconButton {
                        id: clearButton
                        compact: true
                        objectName: "clearButton"
                        iconName: "clear_all"
                        iconSize: 18
                        tooltip: HomeScreen.texts.clearList
                        enabled: HomeScreen.fileCount > 0 && !HomeScreen.busy
                        onClicked: {
                            // The emptied list disables this button; keyboard
                            // users go on from the one beside it.
                            const fromKeyboard = clearButton.visualFocus
                            HomeScreen.clearFiles()
                            if (fromKeyboard)
                                addButton.forceActiveFocus(Qt.TabFocusReason)
                        }
                    }
                }
            }
        }

        // Looking through a large tree can take a while; how long is not
        // known until it is done, so the bar only says that it goes on.
        RowLayout {
            objectName: "listingRow"
            Layout.fillWidth: true
            visible: HomeScreen.intake.listing
            spacing: 8
            ProgressBar {
                objectName: "listingProgress"
                Layout.fillWidth: true
                indeterminate: true
                Accessible.name: HomeScreen.texts.addFolder
                Accessible.ignored: !visible
            }
            AmbrelIconButton {
                objectName: "stopListingButton"
                compact: true
                iconName: "stop"
                iconSize: 18
                tooltip: HomeScreen.texts.stopListing
                onClicked: HomeScreen.intake.stopListing()
            }
        }

        Text {
            objectName: "emptyFilesHint"
            Layout.fillWidth: true
            visible: HomeScreen.fileCount === 0
            text: HomeScreen.otherFormats ? HomeScreen.texts.emptyFilesAnyCode : HomeScreen.texts.emptyFiles
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: AmbrelStyle.colors.outline
            font.pixelSize: Math.round(14 * AmbrelStyle.textScale)
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            Accessible.ignored: !visible
        }

        ListView {
            id: fileList
            objectName: "fileList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: HomeScreen.files
            reuseItems: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {
                objectName: "fileScrollBar"
            }
            // One stop in the tab order for the whole list; the arrow keys
            // move within it and Delete removes the file in focus.
            activeFocusOnTab: count > 0
            keyNavigationEnabled: true
            Accessible.role: Accessible.List
            Accessible.name: HomeScreen.texts.filesHeader

            delegate: Item {
                id: line
                objectName: "fileLine"
                required property int index
                required property string path
                required property string fileName
                readonly property bool current: ListView.isCurrentItem
                width: ListView.view.width
                height: Math.max(32, Math.ceil(nameLabel.implicitHeight) + 12)
                // The view hands its focus on to the current line.
                focus: current

                Accessible.role: Accessible.ListItem
                Accessible.name: line.fileName
                Accessible.description: line.path
                Accessible.focusable: true
                Accessible.focused: line.activeFocus
                Accessible.selected: line.current

                DeleteKeyRemoval {
                    id: removal
                    view: line.ListView.view
                    index: line.index
                    onRemoveRequested: HomeScreen.removeFile(line.path)
                }
                Keys.onPressed: event => removal.handle(event)

                AmbrelFocusRing {
                    visible: line.activeFocus
                }

                // A click on the line selects it, so that Delete then takes
                // it; the remove button above takes its own clicks.
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        line.ListView.view.currentIndex = line.index
                        line.ListView.view.forceActiveFocus(Qt.MouseFocusReason)
                    }
                }

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 4
                    // The line ends where the scroll bar begins, so that it
                    // never lies over the remove button.
                    anchors.rightMargin: line.ListView.view.contentHeight > line.ListView.view.height
                                         ? line.ListView.view.ScrollBar.vertical.width : 0
                    spacing: 8
                    AmbrelIcon {
                        // By the name: the list shows what the user added,
                        // before anything is read.
                        name: line.fileName.toLowerCase().endsWith(".pdf") ? "picture_as_pdf" : "image"
                        size: 16
                        color: AmbrelStyle.colors.primary
                    }
                    FileNameLabel {
                        id: nameLabel
                        Layout.fillWidth: true
                        text: line.fileName
                        path: line.path
                        color: AmbrelStyle.colors.onSurface
                        font.pixelSize: Math.round(12 * AmbrelStyle.textScale)
                    }
                    AmbrelIconButton {
                        compact: true
                        objectName: "removeButton"
                        iconName: "close"
                        iconSize: 14
                        tooltip: HomeScreen.texts.remove
                        shortcut: AmbrelStyle.standardShortcutText("Delete")
                        enabled: !HomeScreen.busy
                        // Delete on the line does the same, so a long list
                        // does not cost a tab stop per file.
                        focusPolicy: Qt.NoFocus
                        onClicked: HomeScreen.removeFile(line.path)
                    }
                }
            }

            footer: Item {
                width: ListView.view.width
                height: infoBox.height + 8
                Rectangle {
                    id: infoBox
                    objectName: "infoBox"
                    y: 8
                    width: parent.width
                    height: infoText.implicitHeight + 24
                    radius: 12
                    color: AmbrelStyle.colors.surfaceContainerLow
                    border.width: 1
                    border.color: AmbrelStyle.colors.outlineVariant
                    Text {
                        id: infoText
                        anchors.fill: parent
                        anchors.margins: 12
                        text: HomeScreen.texts.infoText
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: AmbrelStyle.colors.outline
                        font.pixelSize: Math.round(12 * AmbrelStyle.textScale)
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        Accessible.ignored: !visible
                    }
                }
            }
        }

        AmbrelFilledButton {
            id: scanButton
            objectName: "scanButton"
            Layout.fillWidth: true
            // Stop takes its place while a batch runs.
            visible: !HomeScreen.busy
            iconName: "qr_code_scanner"
            enabled: HomeScreen.fileCount > 0 && !HomeScreen.busy && !HomeScreen.intake.listing
            // Counts what it reads: the files without an outcome, or all again.
            text: HomeScreen.texts.scanButton(HomeScreen.scanCount)
            readonly property string shortcut: AmbrelStyle.shortcutText("Ctrl+Enter")
            Accessible.name: text
            Accessible.description: shortcut
            Accessible.ignored: !visible
            // Qt 6.4's controls ignore the accessibility press action by themselves.
            Accessible.onPressAction: if (scanButton.enabled) scanButton.clicked()
            Keys.onReturnPressed: scanButton.clicked()
            Keys.onEnterPressed: scanButton.clicked()
            onClicked: {
                const fromKeyboard = scanButton.visualFocus
                if (HomeScreen.shiftHeld())
                    HomeScreen.scanAllAgain()
                else
                    HomeScreen.scan()
                if (fromKeyboard)
                    panel.resultsWanted()
            }
            AmbrelPlainToolTip {
                objectName: "scanToolTip"
                visible: scanButton.hovered || scanButton.visualFocus
                text: scanButton.text + " (" + scanButton.shortcut + ")\n"
                      + HomeScreen.texts.scanAllAgain + " (" + AmbrelStyle.shortcutText("Ctrl+Shift+Enter") + ")"
            }
        }

        AmbrelFilledButton {
            id: stopScanButton
            objectName: "stopScanButton"
            Layout.fillWidth: true
            visible: HomeScreen.busy
            // Once asked, the batch ends when the files being read are done.
            enabled: !HomeScreen.stopping
            iconName: "stop"
            text: HomeScreen.texts.stopListing
            Accessible.name: text
            Accessible.ignored: !visible
            Accessible.onPressAction: if (stopScanButton.enabled) stopScanButton.clicked()
            Keys.onReturnPressed: stopScanButton.clicked()
            Keys.onEnterPressed: stopScanButton.clicked()
            onClicked: HomeScreen.stopScan()
        }
    }
}
