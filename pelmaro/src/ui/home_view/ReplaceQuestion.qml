import QtQuick
import QtQuick.Controls
import Ambrel.Style
import Pelmaro

// Asks before a saved file replaces an existing one whose name the dialog
// did not ask about.
Dialog {
    id: question

    signal answered(bool replace)

    property string fileName: ""

    function ask(name) {
        fileName = name
        open()
        keepButton.forceActiveFocus()
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    width: Math.min(440, parent ? parent.width - 32 : 440)
    closePolicy: Popup.CloseOnEscape
    onRejected: answered(false)

    contentItem: Text {
        text: HomeScreen.texts.replaceQuestion(question.fileName)
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: AmbrelStyle.colors.onSurface
        font.pixelSize: Math.round(14 * AmbrelStyle.textScale)
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    footer: DialogButtonBox {
        Button {
            id: keepButton
            objectName: "keepFileButton"
            text: HomeScreen.texts.cancel
            flat: true
            Accessible.onPressAction: clicked()
            onClicked: question.reject()
        }
        Button {
            objectName: "replaceFileButton"
            text: HomeScreen.texts.replace
            flat: true
            Accessible.onPressAction: clicked()
            onClicked: {
                question.close()
                question.answered(true)
            }
        }
    }
}
