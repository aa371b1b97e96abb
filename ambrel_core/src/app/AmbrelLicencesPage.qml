import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ambrel
import Ambrel.Style

// Every component the program ships, with its licence text.
Popup {
    id: page

    readonly property ambrelThemeData scheme: AmbrelStyle.colors
    property int selected: 0

    readonly property AmbrelFocusReturn focusReturn: AmbrelFocusReturn { popup: page }

    // Popups sit in the overlay, outside the root's Material settings.
    Material.theme: AmbrelStyle.dark ? Material.Dark : Material.Light
    Material.primary: AmbrelStyle.colors.primary
    Material.accent: AmbrelStyle.colors.primary
    Material.foreground: AmbrelStyle.colors.onSurface
    Material.background: AmbrelStyle.colors.surface
    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: true
    // Takes the keyboard while open, so Escape closes it.
    focus: true
    padding: 0
    font.pixelSize: Math.round(14 * AmbrelStyle.textScale)

    background: Rectangle { color: page.scheme.surface }

    // The only child, so the popup sizes itself to it.

    ColumnLayout {

        anchors.fill: parent
        spacing: 0

        ToolBar {
            Layout.fillWidth: true
            implicitHeight: 56
            background: Rectangle { color: page.scheme.appBarColor }
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 8
                spacing: 8
                AmbrelIconButton {
                    objectName: "licencesBack"
                    iconName: "arrow_back"
                    tooltip: AmbrelContext.toolkitLabels.close
                    onClicked: page.close()
                }
                Label {
                    text: AmbrelContext.toolkitLabels.licences
                    textFormat: Text.PlainText
                    font.pixelSize: Math.round(20 * AmbrelStyle.textScale)
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                    color: page.scheme.onSurface
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            ListView {
                id: components
                objectName: "licenceList"
                Layout.preferredWidth: 260
                Layout.fillHeight: true
                clip: true
                // The arrow keys walk the components.
                focus: true
                activeFocusOnTab: true
                model: AmbrelLicenceModel { id: licences }
                currentIndex: page.selected
                onCurrentIndexChanged: page.selected = currentIndex
                Accessible.role: Accessible.List
                Accessible.name: AmbrelContext.toolkitLabels.licences
                delegate: ItemDelegate {
                    id: component
                    required property int index
                    required property string name
                    required property string licence
                    width: ListView.view.width
                    highlighted: ListView.isCurrentItem
                    focus: ListView.isCurrentItem
                    onClicked: ListView.view.currentIndex = index
                    Accessible.role: Accessible.ListItem
                    Accessible.name: name + ", " + licence
                    Accessible.onPressAction: clicked()
                    AmbrelFocusRing {
                        visible: component.activeFocus
                        radius: 0
                    }
                    contentItem: ColumnLayout {
                        spacing: 2
                        Label {
                            text: component.name
                            textFormat: Text.PlainText
                            font.weight: Font.Medium
                            elide: Text.ElideRight
                            Layout.fillWidth: true
                            Accessible.ignored: true
                        }
                        Label {
                            text: component.licence
                            textFormat: Text.PlainText
                            color: AmbrelStyle.colors.outline
                            font.pixelSize: Math.round(12 * AmbrelStyle.textScale)
                            Accessible.ignored: true
                        }
                    }
                }
            }
            Rectangle {
                Layout.fillHeight: true
                implicitWidth: 1
                color: page.scheme.outlineVariant
            }
            ScrollView {
                Layout.fillWidth: true
                Layout.fillHeight: true
                TextArea {
                    objectName: "licenceText"
                    readOnly: true
                    textFormat: TextEdit.PlainText
                    wrapMode: TextEdit.Wrap
                    font.family: "monospace"
                    font.pixelSize: Math.round(12 * AmbrelStyle.textScale)
                    text: licences.textAt(page.selected)
                    background: null
                }
            }
        }
    }
}
