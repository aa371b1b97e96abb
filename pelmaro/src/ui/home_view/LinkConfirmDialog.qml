import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ambrel
import Ambrel.Style
import Pelmaro

// Asks before a decoded link is opened: the whole address with its host set
// apart, and every reason for doubt in words. Cancel has the focus, so Enter
// alone never opens anything.
Dialog {
    id: dialog
    objectName: "linkConfirmDialog"

    required property linkReview link
    required property DetailTexts texts

    modal: true
    parent: Overlay.overlay
    anchors.centerIn: Overlay.overlay
    width: Math.min(560, (parent ? parent.width : 560) - 48)
    padding: 24
    title: texts.confirmOpenTitle
    Material.background: AmbrelStyle.colors.surfaceContainerHigh
    Material.foreground: AmbrelStyle.colors.onSurface

    onOpened: cancelButton.forceActiveFocus()
    onAccepted: HomeScreen.details.openLink(link.address)

    // The only child, so the dialog sizes itself to it.
    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        Flow {
            id: address
            objectName: "linkAddress"
            Layout.fillWidth: true
            // Wider than the dialog even before it wraps: the user must read on.
            readonly property bool overflows: beforeMetrics.advanceWidth + hostMetrics.advanceWidth
                                              + afterMetrics.advanceWidth > width
            Accessible.role: Accessible.StaticText
            Accessible.ignored: !visible
            Accessible.name: dialog.link.beforeHost + dialog.link.host + dialog.link.afterHost

            TextMetrics { id: beforeMetrics; font: before.font; text: before.text }
            TextMetrics { id: hostMetrics; font: host.font; text: host.text }
            TextMetrics { id: afterMetrics; font: after.font; text: after.text }

            Text {
                id: before
                width: Math.min(Math.ceil(beforeMetrics.advanceWidth) + 1, address.width)
                text: dialog.link.beforeHost
                textFormat: Text.PlainText
                wrapMode: Text.WrapAnywhere
                color: AmbrelStyle.colors.onSurfaceVariant
                font.pixelSize: Math.round(14 * AmbrelStyle.textScale)
                Accessible.ignored: true
            }
            Text {
                id: host
                objectName: "linkHost"
                width: Math.min(Math.ceil(hostMetrics.advanceWidth) + 1, address.width)
                text: dialog.link.host
                textFormat: Text.PlainText
                wrapMode: Text.WrapAnywhere
                color: AmbrelStyle.colors.primary
                font.pixelSize: Math.round(16 * AmbrelStyle.textScale)
                font.weight: Font.Bold
                Accessible.ignored: true
            }
            Text {
                id: after
                width: Math.min(Math.ceil(afterMetrics.advanceWidth) + 1, address.width)
                text: dialog.link.afterHost
                textFormat: Text.PlainText
                wrapMode: Text.WrapAnywhere
                color: AmbrelStyle.colors.onSurfaceVariant
                font.pixelSize: Math.round(14 * AmbrelStyle.textScale)
                Accessible.ignored: true
            }
        }

        WarningLine {
            shown: dialog.link.plainHttp
            text: dialog.texts.warnPlainHttp
        }
        WarningLine {
            shown: dialog.link.userInfo
            text: dialog.texts.warnUserInfo(dialog.link.host)
        }
        WarningLine {
            shown: dialog.link.ipHost
            text: dialog.texts.warnIpHost
        }
        WarningLine {
            shown: dialog.link.mixedScripts
            text: dialog.texts.warnMixedScripts(dialog.link.host)
        }
        WarningLine {
            shown: dialog.link.lookAlike
            text: dialog.texts.warnLookAlike(dialog.link.host)
        }
        WarningLine {
            shown: address.overflows
            text: dialog.texts.warnLongAddress
        }
    }

    // One reason for doubt, with a warning sign; absent when it does not apply.
    component WarningLine: RowLayout {
        id: line
        required property bool shown
        required property string text
        objectName: "linkWarning"
        visible: shown
        Layout.fillWidth: true
        spacing: 8
        AmbrelIcon {
            name: "warning"
            size: 18
            color: AmbrelStyle.colors.error
            Layout.alignment: Qt.AlignTop
        }
        Text {
            Layout.fillWidth: true
            text: line.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: AmbrelStyle.colors.onSurface
            font.pixelSize: Math.round(13 * AmbrelStyle.textScale)
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
            Accessible.ignored: !line.visible
        }
    }

    footer: RowLayout {
        spacing: 8
        Item { Layout.fillWidth: true }
        Button {
            id: cancelButton
            objectName: "linkCancel"
            text: dialog.texts.cancel
            flat: true
            Layout.bottomMargin: 12
            onClicked: dialog.reject()
            Accessible.ignored: !visible
            Accessible.onPressAction: cancelButton.clicked()
            Keys.onReturnPressed: cancelButton.clicked()
            Keys.onEnterPressed: cancelButton.clicked()
            AmbrelFocusRing {
                anchors.margins: 4
                visible: cancelButton.visualFocus
            }
        }
        Button {
            id: openButton
            objectName: "linkOpen"
            text: dialog.texts.confirmOpen
            flat: true
            Layout.rightMargin: 16
            Layout.bottomMargin: 12
            onClicked: dialog.accept()
            Accessible.ignored: !visible
            Accessible.onPressAction: openButton.clicked()
            Keys.onReturnPressed: openButton.clicked()
            Keys.onEnterPressed: openButton.clicked()
            AmbrelFocusRing {
                anchors.margins: 4
                visible: openButton.visualFocus
            }
        }
    }
}
