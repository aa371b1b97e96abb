import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Ambrel
import Ambrel.Style
import Pelmaro
import Qt.labs.platform as Platform

// The program's one screen inside the maker's frame: the file panel on the
// left, a divider, and the results on the right.
AmbrelShell {
    id: home

    menuActions: [
        Action {
            objectName: "otherFormatsItem"
            text: HomeScreen.texts.otherBarcodes
            // Not checkable itself: the menu draws the frame's own mark, and
            // the option stays the one truth.
            checked: HomeScreen.otherFormats
            onTriggered: HomeScreen.otherFormats = !HomeScreen.otherFormats
        },
        Action {
            objectName: "settingsItem"
            text: HomeScreen.texts.settingsItem
            onTriggered: HomeScreen.captureSettings.requestDialog()
        }
    ]

    body: Component {
        Item {
            id: body

            // Where the panel, a useful width of results and the pane do not
            // fit side by side, the details cover the results as a page of
            // their own, so that neither is squeezed out of the window.
            readonly property bool narrow: width < 380 + 320 + Math.round(360 * AmbrelStyle.textScale)
            readonly property bool detailsOpen: HomeScreen.details.open

            RowLayout {
                anchors.fill: parent
                anchors.rightMargin: body.detailsOpen && !body.narrow ? detailPane.width + 1 : 0
                spacing: 0

                ControlPanel {
                    // Narrower on a small window, never below what its
                    // header's buttons need.
                    Layout.preferredWidth: Math.max(300, Math.min(380, Math.round(body.width * 0.4)))
                    Layout.fillHeight: true
                    onResultsWanted: results.takeFocus()
                }
                Rectangle {
                    Layout.preferredWidth: 1
                    Layout.fillHeight: true
                    color: AmbrelStyle.colors.outlineVariant
                }
                ResultsArea {
                    id: results
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    onCopied: snackBar.show(HomeScreen.texts.copied)
                }
            }
            Rectangle {
                visible: body.detailsOpen && !body.narrow
                anchors.right: detailPane.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: 1
                color: AmbrelStyle.colors.outlineVariant
            }
            DetailPane {
                id: detailPane
                visible: body.detailsOpen
                z: 1
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: body.narrow ? body.width : Math.round(360 * AmbrelStyle.textScale)
                onClosed: results.takeFocus()
                onCopied: snackBar.show(HomeScreen.texts.copied)
                // As a page of its own it takes the keys, Escape among them.
                onVisibleChanged: if (visible && body.narrow) forceActiveFocus()
            }

            // Image files and folders dropped anywhere on the screen join the
            // list.
            DropArea {
                anchors.fill: parent
                enabled: !HomeScreen.busy && !HomeScreen.intake.listing
                keys: ["text/uri-list"]
                onDropped: drop => {
                    if (drop.hasUrls) {
                        HomeScreen.intake.addDropped(drop.urls)
                        drop.accept(Qt.CopyAction)
                    }
                }
            }

            Shortcut {
                // The linter does not know QtQuick's StandardKey enumeration.
                // qmllint disable unqualified
                sequence: StandardKey.Open
                // qmllint enable unqualified
                enabled: !HomeScreen.busy
                onActivated: HomeScreen.intake.addFilesFromDialog()
            }
            Shortcut {
                // qmllint disable unqualified
                sequences: [StandardKey.Paste]
                // qmllint enable unqualified
                onActivated: HomeScreen.intake.paste()
            }
            Shortcut {
                // Not a standard key anywhere, and free on Windows and Linux.
                sequence: "Ctrl+Shift+C"
                // Keys held down must not start one capture after another.
                autoRepeat: false
                enabled: HomeScreen.intake.captureAvailable
                onActivated: HomeScreen.intake.capture()
            }
            Shortcut {
                // qmllint disable unqualified
                sequence: StandardKey.Save
                // qmllint enable unqualified
                enabled: !HomeScreen.busy && HomeScreen.hasResults
                onActivated: HomeScreen.results.saveResults()
            }
            Shortcut {
                sequences: ["Ctrl+Return", "Ctrl+Enter"]
                enabled: !HomeScreen.busy && !HomeScreen.intake.listing && HomeScreen.fileCount > 0
                onActivated: HomeScreen.scan()
            }
            Shortcut {
                sequences: ["Shift+Ctrl+Return", "Shift+Ctrl+Enter"]
                enabled: !HomeScreen.busy && !HomeScreen.intake.listing && HomeScreen.fileCount > 0
                onActivated: HomeScreen.scanAllAgain()
            }

            Shortcut {
                // qmllint disable unqualified
                sequences: [StandardKey.Undo]
                // qmllint enable unqualified
                enabled: HomeScreen.undo.available && !HomeScreen.busy
                onActivated: {
                    if (HomeScreen.undo.undo()) snackBar.close()
                }
            }

            Connections {
                target: HomeScreen
                function onScanFailed() { snackBar.show(HomeScreen.texts.statusFailed) }
                function onFilesNotSaved() { snackBar.show(HomeScreen.texts.listNotSaved) }
                function onFilesRemoved(message: string) {
                    snackBar.showWithAction(message, HomeScreen.texts.undo,
                                            () => HomeScreen.undo.undo(), 10000)
                }
            }
            Connections {
                target: HomeScreen.intake
                function onFilesAdded(first: int) { results.showAdded(first) }
                function onDialogFailed() { snackBar.show(HomeScreen.texts.dialogUnavailable) }
                function onPasteFailed() { snackBar.show(HomeScreen.texts.pasteFailed) }
                function onNothingToPaste() { snackBar.show(HomeScreen.texts.nothingToPaste) }
                function onAlreadyListed() { snackBar.show(HomeScreen.texts.alreadyListed) }
                function onCaptureFailed() { snackBar.show(HomeScreen.texts.captureFailed) }
                function onCaptureNotSaved() { snackBar.show(HomeScreen.texts.captureNotSaved) }
            }
            Connections {
                target: HomeScreen.details
                function onLinkNotOpened() { snackBar.show(HomeScreen.texts.linkNotOpened) }
            }
            Connections {
                id: outsideRequests
                target: HomeScreen.outside
                function onWindowWanted(path: string, openLink: bool) {
                    body.showWindow()
                    if (path.length === 0) return
                    results.showPath(path)
                    HomeScreen.details.show(path)
                    if (openLink) detailPane.askToOpenLink()
                }
                function onProblem(message: string) { snackBar.show(message) }
                // No notification server (Windows): the icon's own message,
                // a click on which shows the row; without an icon, the row.
                function onTold(title: string, message: string) {
                    if (tray.available && tray.supportsMessages) {
                        tray.showMessage(title, message, Platform.SystemTrayIcon.Information,
                                         8000)
                    } else {
                        outsideRequests.onWindowWanted(HomeScreen.outside.toldPath, false)
                    }
                }
            }
            // Requests from outside wait until the handlers above are in place.
            Component.onCompleted: HomeScreen.outside.start()

            function showWindow() {
                const window = body.Window.window
                if (!window) return
                if (!window.visible || window.visibility === Window.Minimized) window.showNormal()
                window.raise()
                window.requestActivate()
            }

            // Closing the window ends the program, unless the user asked to
            // keep it in the notification area and there is one.
            Connections {
                target: body.Window.window
                function onClosing(close) {
                    if (HomeScreen.captureSettings && HomeScreen.captureSettings.keepInTray
                            && tray.available) {
                        close.accepted = false
                        body.Window.window.hide()
                    } else {
                        Qt.quit()
                    }
                }
            }

            Platform.SystemTrayIcon {
                id: tray
                visible: available
                icon.source: "qrc:/pelmaro/pelmaro-64.png"
                tooltip: "Pelmaro"
                onActivated: reason => {
                    if (reason === Platform.SystemTrayIcon.Trigger) body.showWindow()
                }
                onMessageClicked: {
                    body.showWindow()
                    const path = HomeScreen.outside.toldPath
                    if (path.length > 0) {
                        results.showPath(path)
                        HomeScreen.details.show(path)
                    }
                }
                menu: Platform.Menu {
                    Platform.MenuItem {
                        text: HomeScreen.texts.capture
                        enabled: HomeScreen.intake.captureAvailable
                        onTriggered: HomeScreen.outside.capture()
                    }
                    Platform.MenuItem {
                        text: HomeScreen.texts.paste
                        onTriggered: {
                            body.showWindow()
                            HomeScreen.intake.paste()
                        }
                    }
                    Platform.MenuItem {
                        text: HomeScreen.texts.showWindowItem
                        onTriggered: body.showWindow()
                    }
                    Platform.MenuSeparator {}
                    Platform.MenuItem {
                        text: HomeScreen.texts.quitItem
                        onTriggered: Qt.quit()
                    }
                }
            }

            SettingsDialog {
                id: settingsDialog
                objectName: "settingsDialog"
                trayAvailable: tray.available
            }
            Connections {
                target: HomeScreen.captureSettings
                function onDialogRequested() { settingsDialog.open() }
            }
            Connections {
                target: HomeScreen.results
                function onSaved(path: string, fileName: string) {
                    snackBar.showWithAction(HomeScreen.texts.resultsSavedTo(fileName),
                                            HomeScreen.texts.showInFolder,
                                            () => HomeScreen.results.showInFolder(path), 8000)
                }
                function onNotSaved(reason: string) { snackBar.show(reason) }
                function onReplaceAsked(fileName: string) { replaceQuestion.ask(fileName) }
            }

            ReplaceQuestion {
                id: replaceQuestion
                onAnswered: replace => HomeScreen.results.answerReplace(replace)
            }

            SnackBar {
                id: snackBar
                objectName: "snackBar"
            }
        }
    }
}
