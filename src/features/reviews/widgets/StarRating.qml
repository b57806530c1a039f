pragma ComponentBehavior: Bound
import QtQuick

// A row of five amber stars. Read-only it shows the rating to the half
// star; as an input only whole stars can be chosen, one at least, and each
// choice goes to `rated`.
Row {
    id: bar

    property real rating: 0
    property real starSize: 16
    property bool readOnly: true
    // A deep amber: it reads on the light cards and on the dark look alike
    // (the bright amber read 1.6:1 on white).
    readonly property color starColor: "#B8860B"

    signal rated(int stars)

    // The rating shown: halves when read-only, whole stars as an input.
    readonly property real shown: bar.readOnly ? Math.round(bar.rating * 2) / 2 : Math.max(1, Math.round(bar.rating))

    Repeater {
        model: 5
        delegate: Item {
            id: star
            required property int index
            objectName: "star" + (star.index + 1)
            width: bar.starSize
            height: bar.starSize
            readonly property real fill: Math.max(0, Math.min(1, bar.shown - star.index))

            Text {
                anchors.centerIn: parent
                font.pixelSize: bar.starSize
                color: bar.starColor
                text: "☆"
            }
            Item {
                width: parent.width * star.fill
                height: parent.height
                clip: true
                Text {
                    x: (star.width - width) / 2
                    anchors.verticalCenter: parent.verticalCenter
                    font.pixelSize: bar.starSize
                    color: bar.starColor
                    text: "★"
                }
            }
            MouseArea {
                anchors.fill: parent
                enabled: !bar.readOnly
                Accessible.role: Accessible.Button
                Accessible.name: "★ " + (star.index + 1)
                onClicked: bar.rated(star.index + 1)
            }
        }
    }
}
