import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ambrel
import Ambrel.Widgets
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
                    onCopied: snackBar.show(HomeScreen.strings.copied)
                }
            }

            // Image files dropped anywhere on the screen join the list.
            DropArea {
                anchors.fill: parent
                enabled: !HomeScreen.busy
                keys: ["text/uri-list"]
                onDropped: drop => {
                    if (drop.hasUrls) {
                        HomeScreen.addDropped(drop.urls)
                        drop.accept(Qt.CopyAction)
                    }
                }
            }

            Shortcut {
                sequence: StandardKey.Open
                enabled: !HomeScreen.busy
                onActivated: HomeScreen.addFilesFromDialog()
            }
            Shortcut {
                sequences: ["Ctrl+Return", "Ctrl+Enter"]
                enabled: !HomeScreen.busy && HomeScreen.fileCount > 0
                onActivated: HomeScreen.scan()
            }

            Connections {
                target: HomeScreen
                function onScanFailed() { snackBar.show(HomeScreen.strings.statusFailed) }
                function onFilesNotSaved() { snackBar.show(HomeScreen.strings.listNotSaved) }
            }

            SnackBar {
                id: snackBar
                objectName: "snackBar"
            }
        }
    }
}
