import QtQuick
import QtQuick.Layouts
import Ambrel
import Ambrel.Style
import Pelmaro

// One labelled value of the details pane: the label, the value (hidden behind
// dots while it is a secret not yet shown) and its buttons.
RowLayout {
    id: field
    objectName: "detailField"

    required property string key
    required property string label
    required property string value
    required property string shownValue
    required property bool secret
    required property DetailTexts texts

    property bool revealed: false
    readonly property bool hidden: secret && !revealed

    signal copyRequested(string value)

    spacing: 4

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2
        Text {
            objectName: "fieldLabel"
            Layout.fillWidth: true
            text: field.label
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: AmbrelStyle.colors.outline
            font.pixelSize: Math.round(12 * AmbrelStyle.textScale)
            Accessible.ignored: true
        }
        TextEdit {
            objectName: "fieldValue"
            Layout.fillWidth: true
            text: field.hidden ? "\u2022".repeat(8) : field.shownValue
            textFormat: TextEdit.PlainText
            readOnly: true
            selectByMouse: !field.hidden
            wrapMode: TextEdit.Wrap
            color: AmbrelStyle.colors.onSurface
            selectionColor: AmbrelStyle.colors.primaryContainer
            selectedTextColor: AmbrelStyle.colors.onPrimaryContainer
            font.pixelSize: Math.round(14 * AmbrelStyle.textScale)
            Accessible.role: Accessible.EditableText
            Accessible.ignored: !visible
            // A hidden secret is not read out either.
            Accessible.name: field.hidden ? field.label : field.label + ": " + field.shownValue
            Accessible.readOnly: true
        }
    }
    AmbrelIconButton {
        objectName: "fieldReveal"
        visible: field.secret
        compact: true
        iconName: field.revealed ? "visibility_off" : "visibility"
        iconSize: 18
        tooltip: (field.revealed ? field.texts.hideSecret : field.texts.showSecret) + ": " + field.label
        onClicked: field.revealed = !field.revealed
    }
    AmbrelIconButton {
        objectName: "fieldCopy"
        compact: true
        iconName: "content_copy"
        iconSize: 18
        tooltip: field.texts.copyField + ": " + field.label
        onClicked: field.copyRequested(field.value)
    }
}
