import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ambrel
import Ambrel.Style
import Pelmaro

// One listed file in full: what its code holds as labelled fields, each with
// Copy, passwords and keys hidden until shown, and an Open action for links
// that asks first. For a file without a code, the reason. Escape closes it.
FocusScope {
    id: pane
    objectName: "detailPane"

    readonly property DetailsPane details: HomeScreen.details
    readonly property DetailTexts texts: HomeScreen.details.texts

    // Asked to give the keyboard focus back to the list it was opened from.
    signal closed()
    signal copied()

    // Asks whether to open the shown code's link, as its Open button does.
    function askToOpenLink() {
        if (pane.details.link.openable) confirm.open()
    }

    Accessible.role: Accessible.Pane
    Accessible.ignored: !visible
    Accessible.name: texts.detailsTitle + ", " + details.fileName

    Keys.onEscapePressed: {
        details.close()
        pane.closed()
    }

    Rectangle {
        anchors.fill: parent
        color: AmbrelStyle.colors.surfaceContainerLow
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 16
            Layout.bottomMargin: 8
            spacing: 8
            Text {
                objectName: "detailTitle"
                Layout.fillWidth: true
                text: pane.details.fileName
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
                color: AmbrelStyle.colors.onSurface
                font.pixelSize: Math.round(16 * AmbrelStyle.textScale)
                font.weight: 700
                Accessible.role: Accessible.Heading
                Accessible.ignored: !visible
                Accessible.name: text
            }
            AmbrelIconButton {
                objectName: "detailClose"
                compact: true
                iconName: "close"
                iconSize: 18
                tooltip: pane.texts.closeDetails
                shortcut: "Esc"
                onClicked: {
                    pane.details.close()
                    pane.closed()
                }
            }
        }

        ScrollView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth
            clip: true
            Accessible.ignored: !visible
            // A closed pane's bars must not reach a screen reader.
            ScrollBar.vertical: ScrollBar {
                Accessible.ignored: !visible
            }
            ScrollBar.horizontal: ScrollBar {
                policy: ScrollBar.AlwaysOff
                Accessible.ignored: true
            }

            ColumnLayout {
                width: parent.width
                spacing: 12

                // The image, at the pane's size, with each code's outline
                // and number; the code shown below is drawn in full colour.
                Item {
                    objectName: "detailImage"
                    visible: pane.details.hasImage
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    Layout.preferredHeight: visible ? Math.min(240, width * 0.75) : 0
                    Accessible.ignored: true

                    Image {
                        id: picture
                        anchors.fill: parent
                        source: pane.details.imageUrl
                        // Decoded at the size it is shown, off the interface
                        // thread: a large photo is never held whole.
                        sourceSize.width: Math.ceil(width * Screen.devicePixelRatio)
                        sourceSize.height: Math.ceil(height * Screen.devicePixelRatio)
                        asynchronous: true
                        cache: false
                        fillMode: Image.PreserveAspectFit
                        // The codes' corners are in the image as stored.
                        autoTransform: false
                        onStatusChanged: outlines.requestPaint()
                    }
                    Canvas {
                        id: outlines
                        objectName: "codeOutlines"
                        anchors.fill: parent
                        readonly property real ratio: pane.details.imageSize.width > 0
                                                      ? picture.paintedWidth / pane.details.imageSize.width : 0
                        readonly property real offsetX: (width - picture.paintedWidth) / 2
                        readonly property real offsetY: (height - picture.paintedHeight) / 2
                        onRatioChanged: requestPaint()
                        Connections {
                            target: pane.details
                            function onChanged() { outlines.requestPaint() }
                        }
                        onPaint: {
                            const ctx = getContext("2d")
                            ctx.reset()
                            if (picture.status !== Image.Ready || ratio <= 0)
                                return
                            for (let i = 0; i < pane.details.codeCount; ++i) {
                                const corners = pane.details.cornersOf(i)
                                if (corners.length !== 4)
                                    continue
                                ctx.globalAlpha = i === pane.details.codeIndex ? 1 : 0.5
                                ctx.strokeStyle = AmbrelStyle.colors.primary
                                ctx.lineWidth = i === pane.details.codeIndex ? 3 : 2
                                ctx.beginPath()
                                for (let k = 0; k < 4; ++k) {
                                    const x = offsetX + corners[k].x * ratio
                                    const y = offsetY + corners[k].y * ratio
                                    if (k === 0) ctx.moveTo(x, y)
                                    else ctx.lineTo(x, y)
                                }
                                ctx.closePath()
                                ctx.stroke()
                                // The number on a badge at the code's top-left
                                // point, readable on any picture.
                                let x0 = corners[0].x, y0 = corners[0].y
                                for (let k = 1; k < 4; ++k) {
                                    if (corners[k].x + corners[k].y < x0 + y0) {
                                        x0 = corners[k].x
                                        y0 = corners[k].y
                                    }
                                }
                                const size = Math.round(16 * AmbrelStyle.textScale)
                                const bx = Math.max(0, offsetX + x0 * ratio - size / 2)
                                const by = Math.max(0, offsetY + y0 * ratio - size / 2)
                                ctx.fillStyle = AmbrelStyle.colors.primary
                                ctx.fillRect(bx, by, size, size)
                                ctx.fillStyle = AmbrelStyle.colors.onPrimary
                                ctx.font = "bold " + Math.round(11 * AmbrelStyle.textScale) + "px sans-serif"
                                ctx.textAlign = "center"
                                ctx.textBaseline = "middle"
                                ctx.fillText(String(i + 1), bx + size / 2, by + size / 2 + 1)
                            }
                        }
                    }
                }

                // The page of a document that is drawn above.
                Text {
                    objectName: "detailPage"
                    visible: pane.details.pageText.length > 0
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    text: pane.details.pageText
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    color: AmbrelStyle.colors.onSurfaceVariant
                    font.pixelSize: Math.round(12 * AmbrelStyle.textScale)
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    Accessible.ignored: !visible
                }

                // With several codes, one button per code, numbered as drawn.
                Flow {
                    visible: pane.details.codeCount > 1
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    spacing: 4
                    Repeater {
                        model: pane.details.codeCount
                        delegate: Button {
                            id: codeButton
                            required property int index
                            objectName: "codeButton"
                            text: String(index + 1)
                            // Shows which code is drawn below; a click never
                            // unselects it.
                            highlighted: index === HomeScreen.details.codeIndex
                            flat: !highlighted
                            implicitWidth: 40
                            onClicked: HomeScreen.details.selectCode(index)
                            Accessible.name: (index + 1) + " / " + HomeScreen.details.codeCount
                            Accessible.ignored: !visible
                            Accessible.onPressAction: codeButton.clicked()
                        }
                    }
                }

                // The kind of content, as a tag.
                TagPill {
                    objectName: "detailType"
                    visible: pane.details.read
                    Layout.leftMargin: 16
                    color: AmbrelStyle.colors.secondaryContainer
                    text: pane.texts.typeName(pane.details.type)
                    textColor: AmbrelStyle.colors.onSecondaryContainer
                    pixelSize: 12
                    Accessible.role: Accessible.StaticText
                    Accessible.ignored: !visible
                    Accessible.name: text
                }

                // The whole text as read, to select any part of it.
                TextEdit {
                    objectName: "detailText"
                    visible: pane.details.read && !pane.details.hasSecrets
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    text: pane.details.read ? pane.details.text : ""
                    textFormat: TextEdit.PlainText
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.WrapAnywhere
                    color: AmbrelStyle.colors.onSurface
                    selectionColor: AmbrelStyle.colors.primaryContainer
                    selectedTextColor: AmbrelStyle.colors.onPrimaryContainer
                    font.pixelSize: Math.round(13 * AmbrelStyle.textScale)
                    font.family: "monospace"
                    Accessible.role: Accessible.EditableText
                    Accessible.ignored: !visible
                    Accessible.name: text
                    Accessible.readOnly: true
                }

                Button {
                    id: openButton
                    objectName: "detailOpen"
                    visible: pane.details.link.openable
                    Layout.leftMargin: 16
                    text: pane.texts.openLink
                    flat: true
                    // As written, not in the style's capitals.
                    font.capitalization: Font.MixedCase
                    onClicked: confirm.open()
                    Accessible.ignored: !visible
                    Accessible.onPressAction: openButton.clicked()
                    Keys.onReturnPressed: openButton.clicked()
                    Keys.onEnterPressed: openButton.clicked()
                    AmbrelFocusRing {
                        anchors.margins: 4
                        visible: openButton.visualFocus
                    }
                }

                // Why nothing was read.
                Text {
                    objectName: "detailFailure"
                    visible: pane.details.failureText.length > 0
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    text: pane.details.failureText
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: AmbrelStyle.colors.error
                    font.pixelSize: Math.round(14 * AmbrelStyle.textScale)
                    Accessible.role: Accessible.StaticText
                    Accessible.ignored: !visible
                    Accessible.name: text
                }

                Repeater {
                    objectName: "detailFields"
                    model: pane.details.fields
                    delegate: DetailField {
                        Layout.fillWidth: true
                        Layout.leftMargin: 16
                        Layout.rightMargin: 8
                        texts: HomeScreen.details.texts
                        onCopyRequested: value => {
                            if (HomeScreen.copy(value)) pane.copied()
                        }
                    }
                }

                Item { Layout.preferredHeight: 8 }
            }
        }
    }

    LinkConfirmDialog {
        id: confirm
        link: pane.details.link
        texts: pane.texts
        onClosed: openButton.forceActiveFocus()
    }
}
