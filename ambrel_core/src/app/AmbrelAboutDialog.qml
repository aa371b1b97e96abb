import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ambrel
import Ambrel.Widgets

// The standard about box: name, version, the legal line, the website link and
// the free-use notice, with buttons to the licences page and to close.
Dialog {
    id: dialog

    signal licencesRequested()

    // Read when the dialog opens, so a dialog opened after New Year shows the
    // new year.
    property string legalLine

    readonly property var scheme: AmbrelStyle.colors

    // Popups sit in the overlay, outside the root's Material settings.
    Material.theme: AmbrelStyle.dark ? Material.Dark : Material.Light
    Material.primary: AmbrelStyle.colors.primary
    Material.accent: AmbrelStyle.colors.primary
    Material.foreground: AmbrelStyle.colors.onSurface
    Material.background: AmbrelStyle.colors.surfaceContainerHigh
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    width: Math.min(420, parent ? parent.width - 48 : 420)
    padding: 24

    onAboutToShow: legalLine = AmbrelContext.legalLine()

    contentItem: ColumnLayout {
        spacing: 6

        Label {
            objectName: "aboutName"
            text: AmbrelContext.title
            textFormat: Text.PlainText
            font.pixelSize: 22
            color: dialog.scheme.onSurface
            Layout.fillWidth: true
            wrapMode: Text.Wrap
        }
        Label {
            objectName: "aboutVersion"
            text: AmbrelContext.version
            textFormat: Text.PlainText
            color: dialog.scheme.onSurfaceVariant
            Layout.fillWidth: true
        }
        Label {
            objectName: "aboutLegal"
            text: dialog.legalLine
            textFormat: Text.PlainText
            color: dialog.scheme.onSurfaceVariant
            font.pixelSize: 12
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.topMargin: 12
        }
        Label {
            id: link
            objectName: "aboutLink"
            text: AmbrelContext.website
            textFormat: Text.PlainText
            color: dialog.scheme.primary
            font.underline: true
            Layout.topMargin: 18
            Accessible.role: Accessible.Link
            Accessible.name: text
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: AmbrelContext.openUrl(AmbrelContext.aboutUrl)
            }
        }
        Label {
            objectName: "aboutNotice"
            text: AmbrelContext.strings.freeNotice
            textFormat: Text.PlainText
            visible: text.length > 0
            color: dialog.scheme.onSurface
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.topMargin: 8
        }
    }

    footer: DialogButtonBox {
        alignment: Qt.AlignRight
        Button {
            objectName: "aboutLicences"
            text: AmbrelContext.viewLicencesLabel
            flat: true
            DialogButtonBox.buttonRole: DialogButtonBox.ActionRole
            onClicked: dialog.licencesRequested()
        }
        Button {
            objectName: "aboutClose"
            text: AmbrelContext.closeLabel
            flat: true
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }
}
