import QtQuick
import Ambrel.Style

// The brand tile: a rounded square filled with a gradient from the top-left
// to the bottom-right corner, primary to tertiary, and the brand's initial.
// Decoration only.
Item {
    id: logo

    required property real size

    readonly property color startColor: AmbrelStyle.colors.primary
    readonly property color endColor: AmbrelStyle.colors.tertiary
    readonly property real radius: 0.28 * size

    implicitWidth: size
    implicitHeight: size
    width: size
    height: size
    Accessible.ignored: true

    onStartColorChanged: tile.requestPaint()
    onEndColorChanged: tile.requestPaint()

    Canvas {
        id: tile
        anchors.fill: parent
        onPaint: {
            const ctx = getContext("2d");
            ctx.reset();
            const fill = ctx.createLinearGradient(0, 0, width, height);
            fill.addColorStop(0, logo.startColor);
            fill.addColorStop(1, logo.endColor);
            ctx.fillStyle = fill;
            ctx.beginPath();
            ctx.roundedRect(0, 0, width, height, logo.radius, logo.radius);
            ctx.fill();
        }
    }

    Text {
        anchors.centerIn: parent
        text: "A"
        textFormat: Text.PlainText
        color: AmbrelStyle.colors.onPrimary
        font.pixelSize: 0.62 * logo.size
        font.weight: 800
        lineHeight: 1.0
        Accessible.ignored: true
    }
}
