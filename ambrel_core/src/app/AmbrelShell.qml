import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ambrel
import Ambrel.Style

// The maker's frame around a utility's content: header with logo, title,
// version and the three controls; `body` in the middle; the footer strip.
Page {
    id: shell

    property Component body
    // The utility's own entries of the header's menu, above the frame's: each
    // an Action whose `checked` is shown as a check mark.
    property list<Action> menuActions

    readonly property ambrelThemeData scheme: AmbrelStyle.colors

    anchors.fill: parent
    background: Item {}
    // Only a frame: its parts speak for themselves.
    Accessible.ignored: true

    function choose(value) {
        if (value === "about")
            aboutDialog.open();
    }

    // Header, body and footer in one column, in the order the keyboard
    // visits them: a page's own header and footer would come first in it.
    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ToolBar {
            id: headerBar
            objectName: "headerBar"
            Layout.fillWidth: true
            implicitHeight: 56
            leftPadding: 16
            rightPadding: 8
            background: Rectangle {
                color: shell.scheme.appBarColor
                Behavior on color { ColorAnimation { duration: 200; easing.type: Easing.Linear } }
            }

            RowLayout {
                anchors.fill: parent
                spacing: 10

                AmbrelLogo {
                    objectName: "logo"
                    size: 26
                    Layout.alignment: Qt.AlignVCenter
                }
                Label {
                    id: titleLabel
                    objectName: "title"
                    text: AmbrelContext.app.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: shell.scheme.onSurface
                    font.pixelSize: Math.round(20 * AmbrelStyle.textScale)
                    font.weight: Font.Medium
                    Layout.alignment: Qt.AlignVCenter
                    // The only part of the header that gives way when space runs out.
                    // Measured apart from the label: an elided label's own
                    // implicit width follows the width it was given.
                    Layout.fillWidth: true
                    Layout.preferredWidth: Math.ceil(titleMetrics.advanceWidth) + leftPadding + rightPadding
                    Layout.maximumWidth: Layout.preferredWidth
                    Layout.minimumWidth: 0

                    TextMetrics {
                        id: titleMetrics
                        font: titleLabel.font
                        text: titleLabel.text
                    }
                }
                Label {
                    objectName: "versionLabel"
                    text: AmbrelContext.versionLabel
                    textFormat: Text.PlainText
                    color: shell.scheme.outline
                    font.pixelSize: Math.round(12 * AmbrelStyle.textScale)
                    Layout.alignment: Qt.AlignVCenter
                }
                Item {
                    Layout.fillWidth: true
                }

                AmbrelIconButton {
                    objectName: "themeToggle"
                    iconName: AmbrelContext.themeToggleIcon
                    tooltip: AmbrelContext.themeToggleTooltip
                    onClicked: AmbrelContext.toggleThemeMode()
                }
                AmbrelIconButton {
                    id: languageButton
                    objectName: "languageButton"
                    iconName: "language"
                    tooltip: AmbrelContext.shellTexts.interfaceLanguage
                    onClicked: languageMenu.open()

                    AmbrelMenu {
                        id: languageMenu
                        objectName: "languageMenu"
                        y: languageButton.height
                        // Opens on the language in force: in view however short
                        // the window, and where the arrow keys start.
                        startIndex: AmbrelContext.localeIndex
                        Instantiator {
                            model: AmbrelContext.locales
                            delegate: AmbrelMenuItem {
                                required property var modelData
                                required property int index
                                objectName: "language_" + modelData.code
                                text: modelData.name
                                readonly property bool inForce: index === AmbrelContext.localeIndex
                                markColumn: true
                                marked: inForce
                                onTriggered: AmbrelContext.selectLocale(index)
                            }
                            onObjectAdded: (index, object) => languageMenu.insertItem(index, object)
                            onObjectRemoved: (index, object) => languageMenu.removeItem(object)
                        }
                    }
                }
                AmbrelIconButton {
                    id: overflowButton
                    objectName: "overflowButton"
                    iconName: "more_vert"
                    tooltip: AmbrelContext.toolkitLabels.showMenu
                    onClicked: overflowMenu.open()

                    AmbrelMenu {
                        id: overflowMenu
                        objectName: "overflowMenu"
                        y: overflowButton.height
                        Instantiator {
                            model: shell.menuActions
                            delegate: AmbrelMenuItem {
                                required property var modelData
                                objectName: modelData.objectName
                                // Not bound as the entry's action: the press
                                // action of assistive tools only emits the
                                // entry's own signal.
                                text: modelData.text
                                enabled: modelData.enabled
                                markColumn: true
                                marked: modelData.checked
                                onTriggered: modelData.trigger()
                            }
                            onObjectAdded: (index, object) => overflowMenu.insertItem(index, object)
                            onObjectRemoved: (index, object) => overflowMenu.removeItem(object)
                        }
                        AmbrelMenuItem {
                            markColumn: shell.menuActions.length > 0
                            objectName: "aboutItem"
                            property string value: "about"
                            text: AmbrelContext.shellTexts.aboutLabel
                            onTriggered: shell.choose(value)
                        }
                    }
                }
            }
        }

        Loader {
            objectName: "bodyLoader"
            Layout.fillWidth: true
            Layout.fillHeight: true
            sourceComponent: shell.body
        }

        FooterBar {
            objectName: "footerBar"
            Layout.fillWidth: true
            label: AmbrelContext.footerText
            url: AmbrelContext.footerUrl
            onOpenRequested: url => AmbrelContext.openUrl(url)
        }
    }

    AmbrelAboutDialog {
        id: aboutDialog
        objectName: "aboutDialog"
        focusFallback: overflowButton
        onLicencesRequested: licencesPage.open()
    }

    AmbrelLicencesPage {
        id: licencesPage
        objectName: "licencesPage"
    }
}
