import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ambrel
import Ambrel.Style

// The standard about box: name, version, the legal line, the website link and
// the free-use notice, with buttons to the licences page and to close.
Dialog {
    id: dialog

    signal licencesRequested()

    // Where the keyboard focus goes back to when the dialog closes, if the
    // item that opened it has gone (a menu entry).
    property alias focusFallback: focusReturn.fallback
    readonly property AmbrelFocusReturn focusReturn: AmbrelFocusReturn {
        id: focusReturn
        popup: dialog
    }

    // Read when the dialog opens, so a dialog opened after New Year shows the
    // new year.
    property string legalLine

    readonly property ambrelThemeData scheme: AmbrelStyle.colors

    // Popups sit in the overlay, outside the root's Material settings.
    Material.theme: AmbrelStyle.dark ? Material.Dark : Material.Light
    Material.primary: AmbrelStyle.colors.primary
    Material.accent: AmbrelStyle.colors.primary
    Material.foreground: AmbrelStyle.colors.onSurface
    Material.background: AmbrelStyle.colors.surfaceContainerHigh
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    // Takes the keyboard while open, so Escape closes it and Tab stays inside.
    focus: true
    width: Math.min(420, parent ? parent.width - 48 : 420)
    padding: 24
    font.pixelSize: Math.round(14 * AmbrelStyle.textScale)

    onAboutToShow: legalLine = AmbrelContext.legalLine()

    // The only child, so the popup sizes itself to it.

    ColumnLayout {

        anchors.fill: parent
        spacing: 6

        Label {
            objectName: "aboutName"
            text: AmbrelContext.app.title
            textFormat: Text.PlainText
            font.pixelSize: Math.round(22 * AmbrelStyle.textScale)
            Accessible.role: Accessible.Heading
            Accessible.name: text
            color: dialog.scheme.onSurface
            Layout.fillWidth: true
            wrapMode: Text.Wrap
        }
        Label {
            objectName: "aboutVersion"
            text: AmbrelContext.app.version
            textFormat: Text.PlainText
            color: dialog.scheme.onSurfaceVariant
            Layout.fillWidth: true
        }
        Label {
            objectName: "aboutLegal"
            text: dialog.legalLine
            textFormat: Text.PlainText
            color: dialog.scheme.onSurfaceVariant
            font.pixelSize: Math.round(12 * AmbrelStyle.textScale)
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.topMargin: 12
        }
        // A plain text, not a label: Qt 6.4 gives a label back its own
        // accessible role when assistive technology connects.
        Text {
            id: link
            objectName: "aboutLink"
            text: AmbrelContext.app.website
            textFormat: Text.PlainText
            color: dialog.scheme.primary
            font.pixelSize: Math.round(14 * AmbrelStyle.textScale)
            font.underline: true
            Layout.topMargin: 18
            activeFocusOnTab: true
            function follow() { AmbrelContext.openUrl(AmbrelContext.aboutUrl) }
            Accessible.role: Accessible.Link
            Accessible.name: text
            Accessible.focusable: true
            Accessible.onPressAction: link.follow()
            Keys.onReturnPressed: link.follow()
            Keys.onEnterPressed: link.follow()
            Keys.onSpacePressed: link.follow()
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: link.follow()
            }
            AmbrelFocusRing {
                anchors.margins: -3
                visible: link.activeFocus
            }
        }
        Label {
            objectName: "aboutNotice"
            text: AmbrelContext.shellTexts.freeNotice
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
            id: licencesButton
            objectName: "aboutLicences"
            text: AmbrelContext.toolkitLabels.viewLicences
            flat: true
            // The linter does not see the roles that the button box takes from
            // the platform's dialog helper.
            // qmllint disable
            DialogButtonBox.buttonRole: DialogButtonBox.ActionRole
            // qmllint enable
            onClicked: dialog.licencesRequested()
            // Qt 6.4's controls ignore the accessibility press action by themselves.
            Accessible.onPressAction: licencesButton.clicked()
            // Enter presses the button in focus, as Space does.
            Keys.onReturnPressed: licencesButton.clicked()
            Keys.onEnterPressed: licencesButton.clicked()
            AmbrelFocusRing {
                anchors.margins: 4
                visible: licencesButton.visualFocus
            }
        }
        Button {
            id: closeButton
            objectName: "aboutClose"
            text: AmbrelContext.toolkitLabels.close
            flat: true
            // The linter does not see the roles that the button box takes from
            // the platform's dialog helper.
            // qmllint disable
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            // qmllint enable
            Accessible.onPressAction: closeButton.clicked()
            Keys.onReturnPressed: closeButton.clicked()
            Keys.onEnterPressed: closeButton.clicked()
            AmbrelFocusRing {
                anchors.margins: 4
                visible: closeButton.visualFocus
            }
        }
    }
}
