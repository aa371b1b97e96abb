import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ambrel
import Ambrel.Style
import Pelmaro

// One row per listed file with what its last scan gave, or the empty state.
Item {
    id: area

    signal copied()

    readonly property AppStrings texts: HomeScreen.texts
    readonly property ambrelThemeData scheme: AmbrelStyle.colors

    // New rows are brought into view and the first of them made current, so
    // the user sees what was added and, for a pasted image, what it holds.
    function showAdded(first) {
        resultList.currentIndex = first
        resultList.positionViewAtIndex(first, ListView.Contain)
    }

    // Makes `path`'s row current and brings it into view.
    function showPath(path) {
        for (let row = 0; row < resultList.count; ++row) {
            if (HomeScreen.files.pathAt(row) === path) {
                showAdded(row)
                return
            }
        }
    }

    // Puts the keyboard focus on the current row, marked as such.
    function takeFocus() {
        resultList.forceActiveFocus(Qt.TabFocusReason)
    }

    AmbrelEmptyState {
        objectName: "resultsEmptyState"
        anchors.fill: parent
        visible: HomeScreen.fileCount === 0
        icon: "qr_code_2"
        title: HomeScreen.otherFormats ? area.texts.idleTitleAnyCode : area.texts.idleTitle
        subtitle: area.texts.idleSubtitle
    }

    ColumnLayout {
        anchors.fill: parent
        visible: HomeScreen.fileCount > 0
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 16
            Layout.topMargin: 10
            Layout.bottomMargin: 6
            spacing: 4
            Text {
                id: filesLine
                objectName: "filesLine"
                Layout.fillWidth: true
                text: area.texts.filesLine(HomeScreen.fileCount)
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: area.scheme.onSurface
                font.pixelSize: Math.round(16 * AmbrelStyle.textScale)
                font.weight: 700
                Accessible.role: Accessible.Heading
                Accessible.name: text
                Accessible.ignored: !visible
            }
            Text {
                id: progressCount
                objectName: "progressCount"
                visible: HomeScreen.busy && HomeScreen.progressTotal > 0
                text: area.texts.progressCount(HomeScreen.progressDone, HomeScreen.progressTotal)
                textFormat: Text.PlainText
                color: area.scheme.onSurfaceVariant
                font.pixelSize: Math.round(13 * AmbrelStyle.textScale)
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                Accessible.ignored: !visible
            }
            AmbrelIconButton {
                objectName: "copyAllButton"
                compact: true
                iconName: "content_copy"
                iconSize: 18
                tooltip: area.texts.copyAll
                enabled: HomeScreen.hasResults && !HomeScreen.busy
                onClicked: if (HomeScreen.results.copyAll()) area.copied()
            }
            AmbrelIconButton {
                objectName: "saveResultsButton"
                compact: true
                iconName: "save_alt"
                iconSize: 18
                tooltip: area.texts.saveResults
                shortcut: AmbrelStyle.standardShortcutText("Save")
                enabled: HomeScreen.hasResults && !HomeScreen.busy
                onClicked: HomeScreen.results.saveResults()
            }
        }
        ProgressBar {
            objectName: "progressBar"
            Layout.fillWidth: true
            Layout.preferredHeight: 3
            visible: HomeScreen.busy
            indeterminate: HomeScreen.progress < 0
            value: Math.max(0, HomeScreen.progress)
            Accessible.name: progressCount.visible ? progressCount.text : filesLine.text
            Accessible.ignored: !visible
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: area.scheme.outlineVariant
        }
        ListView {
            id: resultList
            objectName: "resultList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: HomeScreen.files
            reuseItems: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {
                Accessible.ignored: !visible
            }
            // One stop in the tab order; the arrow keys move between rows.
            activeFocusOnTab: count > 0
            keyNavigationEnabled: true
            // An open pane follows the row the arrows move to.
            onCurrentIndexChanged: {
                if (HomeScreen.details.open && currentIndex >= 0)
                    HomeScreen.details.show(HomeScreen.files.pathAt(currentIndex))
            }
            Accessible.role: Accessible.List
            Accessible.name: filesLine.text
            Accessible.ignored: !visible
            delegate: FileRow {
                objectName: "resultRow"
                width: ListView.view.width
                onCopyRequested: text => {
                    if (HomeScreen.copy(text)) area.copied()
                }
                onRemoveRequested: path => HomeScreen.removeFile(path)
                onDetailsRequested: HomeScreen.details.show(path)
            }
        }
    }
}
