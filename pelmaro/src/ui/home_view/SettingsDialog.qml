import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ambrel
import Ambrel.Style
import Pelmaro

// Capturing from anywhere: the system-wide shortcut, what a capture does with
// a code it reads, the notification area and starting with the system.
Dialog {
    id: dialog

    // Whether the desktop shows a notification-area icon at all.
    property bool trayAvailable: false

    readonly property var settings: HomeScreen.captureSettings
    readonly property AppStrings texts: HomeScreen.texts
    readonly property ambrelThemeData scheme: AmbrelStyle.colors
    // Waiting for the keys of a new shortcut.
    property bool recording: false
    property string hint: ""

    // A setting's switch, its text wrapping beside the handle. The setting is
    // the one truth: each use binds `checked` to it again after a toggle, so a
    // refused change puts the switch back.
    component SettingSwitch: Switch {
        id: control
        Layout.fillWidth: true
        // toggle() alone changes the look, not the setting.
        Accessible.onPressAction: {
            control.toggle()
            control.toggled()
        }
        contentItem: Text {
            leftPadding: control.indicator.width + control.spacing
            text: control.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: control.enabled ? AmbrelStyle.colors.onSurface : AmbrelStyle.colors.onSurfaceVariant
            font: control.font
            verticalAlignment: Text.AlignVCenter
        }
    }

    readonly property AmbrelFocusReturn focusReturn: AmbrelFocusReturn {
        popup: dialog
    }

    Material.theme: AmbrelStyle.dark ? Material.Dark : Material.Light
    Material.primary: AmbrelStyle.colors.primary
    Material.accent: AmbrelStyle.colors.primary
    Material.foreground: AmbrelStyle.colors.onSurface
    Material.background: AmbrelStyle.colors.surfaceContainerHigh
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    title: texts.settingsTitle
    width: Math.min(520, parent ? parent.width - 32 : 520)
    height: Math.min(implicitHeight, parent ? parent.height - 32 : implicitHeight)
    padding: 24
    font.pixelSize: Math.round(14 * AmbrelStyle.textScale)
    closePolicy: Popup.CloseOnEscape
    onAboutToHide: {
        recording = false
        hint = ""
    }

    Connections {
        target: dialog.settings
        function onShortcutRefused(keys: string) {
            dialog.hint = dialog.texts.captureShortcutTaken(keys)
        }
    }

    // The only child, so the popup sizes itself to it; it scrolls where the
    // window is too low for all of it.
    Flickable {
        anchors.fill: parent
        implicitHeight: column.implicitHeight
        implicitWidth: column.implicitWidth
        contentHeight: column.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            width: parent.width
            spacing: 8

            Label {
                text: dialog.texts.captureShortcut
                textFormat: Text.PlainText
                font.weight: Font.Medium
                color: dialog.scheme.onSurface
                Layout.fillWidth: true
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            RowLayout {
                visible: dialog.settings.shortcutAvailable
                Layout.fillWidth: true
                spacing: 12
                // The keys as held now; while recording, the prompt, and the
                // item takes the next key press.
                Label {
                    id: keysField
                    objectName: "shortcutKeys"
                    text: dialog.recording ? dialog.texts.pressNewShortcut
                                           : (dialog.settings.shortcut.length > 0
                                              ? dialog.settings.shortcut : "—")
                    textFormat: Text.PlainText
                    font.family: dialog.recording ? dialog.font.family : "monospace"
                    color: dialog.recording ? dialog.scheme.primary : dialog.scheme.onSurface
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                    focus: dialog.recording
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    Keys.onPressed: event => {
                        if (!dialog.recording) return
                        event.accepted = true
                        if (event.key === Qt.Key_Escape) {
                            dialog.recording = false
                            changeButton.forceActiveFocus()
                            return
                        }
                        const keys = dialog.settings.shortcutOf(event.key, event.modifiers)
                        if (keys.length === 0) {
                            // Ctrl, Alt and the rest pressed on their own are
                            // the start of a shortcut, not a wrong one.
                            if (event.key !== Qt.Key_Control && event.key !== Qt.Key_Alt
                                    && event.key !== Qt.Key_Shift && event.key !== Qt.Key_Meta)
                                dialog.hint = dialog.texts.shortcutNeedsModifier
                            return
                        }
                        dialog.recording = false
                        dialog.hint = ""
                        dialog.settings.setShortcut(keys)
                        changeButton.forceActiveFocus()
                    }
                }
                Button {
                    id: changeButton
                    objectName: "changeShortcutButton"
                    text: dialog.texts.changeShortcut
                    flat: true
                    enabled: !dialog.recording
                    Accessible.onPressAction: clicked()
                    onClicked: {
                        dialog.hint = ""
                        dialog.recording = true
                        keysField.forceActiveFocus()
                    }
                }
            }
            Label {
                objectName: "shortcutHelp"
                text: dialog.settings.shortcutAvailable ? dialog.texts.captureShortcutHelp
                                                        : dialog.texts.captureShortcutUnavailable
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: dialog.scheme.onSurfaceVariant
                font.pixelSize: Math.round(12 * AmbrelStyle.textScale)
                Layout.fillWidth: true
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Label {
                objectName: "shortcutHint"
                visible: dialog.hint.length > 0
                text: dialog.hint
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: dialog.scheme.error
                font.pixelSize: Math.round(12 * AmbrelStyle.textScale)
                Layout.fillWidth: true
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }

            Item { Layout.preferredHeight: 8 }

            SettingSwitch {
                objectName: "copySwitch"
                text: dialog.texts.copyAutomatically
                checked: dialog.settings.copyAutomatically
                onToggled: {
                    dialog.settings.copyAutomatically = checked
                    checked = Qt.binding(() => dialog.settings.copyAutomatically)
                }
            }
            SettingSwitch {
                objectName: "traySwitch"
                text: dialog.texts.keepInTray
                enabled: dialog.trayAvailable
                checked: dialog.settings.keepInTray
                onToggled: {
                    dialog.settings.keepInTray = checked
                    checked = Qt.binding(() => dialog.settings.keepInTray)
                }
            }
            SettingSwitch {
                objectName: "startSwitch"
                text: dialog.texts.startWithSystem
                checked: dialog.settings.startWithSystem
                // A start entry that could not be written leaves it off.
                onToggled: {
                    dialog.settings.startWithSystem = checked
                    checked = Qt.binding(() => dialog.settings.startWithSystem)
                }
            }
        }
    }

    footer: DialogButtonBox {
        alignment: Qt.AlignRight
        Button {
            objectName: "settingsClose"
            text: dialog.texts.closeDialog
            flat: true
            Accessible.onPressAction: clicked()
            onClicked: dialog.close()
        }
    }
}
