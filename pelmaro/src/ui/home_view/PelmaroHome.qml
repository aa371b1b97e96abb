import QtQuick
import QtQuick.Layouts
import Ambrel
import Ambrel.Style
import Pelmaro

// The program's one screen inside the maker's frame: the file panel on the
// left, a divider, and the results on the right.
AmbrelShell {
    id: home

    body: Component {
        Item {
            RowLayout {
                anchors.fill: parent
                spacing: 0

                ControlPanel {
                    Layout.preferredWidth: 380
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
                Rectangle {
                    visible: HomeScreen.details.open
                    Layout.preferredWidth: 1
                    Layout.fillHeight: true
                    color: AmbrelStyle.colors.outlineVariant
                }
                DetailPane {
                    visible: HomeScreen.details.open
                    Layout.preferredWidth: Math.round(360 * AmbrelStyle.textScale)
                    Layout.fillHeight: true
                    onClosed: results.takeFocus()
                    onCopied: snackBar.show(HomeScreen.texts.copied)
                }
            }

            // Image files and folders dropped anywhere on the screen join the
            // list.
            DropArea {
                anchors.fill: parent
                enabled: !HomeScreen.busy && !HomeScreen.listing
                keys: ["text/uri-list"]
                onDropped: drop => {
                    if (drop.hasUrls) {
                        HomeScreen.addDropped(drop.urls)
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
                onActivated: HomeScreen.addFilesFromDialog()
            }
            Shortcut {
                // qmllint disable unqualified
                sequences: [StandardKey.Paste]
                // qmllint enable unqualified
                onActivated: HomeScreen.paste()
            }
            Shortcut {
                // Not a standard key anywhere, and free on Windows and Linux.
                sequence: "Ctrl+Shift+C"
                // Keys held down must not start one capture after another.
                autoRepeat: false
                enabled: HomeScreen.captureAvailable
                onActivated: HomeScreen.capture()
            }
            Shortcut {
                // qmllint disable unqualified
                sequence: StandardKey.Save
                // qmllint enable unqualified
                enabled: !HomeScreen.busy && HomeScreen.hasResults
                onActivated: HomeScreen.saveResults()
            }
            Shortcut {
                sequences: ["Ctrl+Return", "Ctrl+Enter"]
                enabled: !HomeScreen.busy && !HomeScreen.listing && HomeScreen.fileCount > 0
                onActivated: HomeScreen.scan()
            }

            Connections {
                target: HomeScreen
                function onScanFailed() { snackBar.show(HomeScreen.texts.statusFailed) }
                function onFilesNotSaved() { snackBar.show(HomeScreen.texts.listNotSaved) }
                function onResultsSaved() { snackBar.show(HomeScreen.texts.resultsSaved) }
                function onResultsNotSaved() { snackBar.show(HomeScreen.texts.resultsNotSaved) }
                function onPasteFailed() { snackBar.show(HomeScreen.texts.pasteFailed) }
                function onCaptureFailed() { snackBar.show(HomeScreen.texts.captureFailed) }
                function onCaptureNotSaved() { snackBar.show(HomeScreen.texts.captureNotSaved) }
            }

            SnackBar {
                id: snackBar
                objectName: "snackBar"
            }
        }
    }
}
