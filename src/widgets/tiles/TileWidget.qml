pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Widgets

// A picture tile: a card (corner radius 5) with the picture filling it, an
// optional view 4 in from the top-left corner and an optional caption on a
// translucent black label 4 from the bottom-left. A tap anywhere emits tapped().
// A screen reader reads it as a button named `name`: the caption, else what
// its user names the tile.
Rectangle {
    id: tile
    objectName: "tileWidget"

    property string imageUrl: ""
    property string caption: ""
    // The caption's label reaches to 4 from the right edge; else as wide as its text.
    property bool wideCaption: false
    property int boxFit: Image.PreserveAspectFit
    property real elevation: 3
    property string imageNotFoundUrl: ""
    property Component topLeft: null
    property string name: caption.trim()

    signal tapped()

    Accessible.role: Accessible.Button
    Accessible.name: name
    // A screen reader's press does what a tap does.
    Accessible.onPressAction: tile.tapped()

    color: "white"
    radius: 5
    clip: true
    border.width: elevation > 0 ? 1 : 0
    border.color: Qt.rgba(0, 0, 0, 0.08)

    // The first picture, the second address when it fails, the placeholder last.
    ImageWidget {
        id: first
        anchors.fill: parent
        url: tile.imageUrl
        fit: tile.boxFit
        name: tile.name
        borderRadius: 5
        onTapped: tile.tapped()
        errorWidget: Component {
            ImageWidget {
                url: tile.imageNotFoundUrl
                fit: tile.boxFit
                name: tile.name
                borderRadius: 5
                onTapped: tile.tapped()
                errorWidget: Component {
                    NotFoundWidget {}
                }
            }
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: tile.tapped()
    }
    BoundLoader {
        x: 4
        y: 4
        sourceComponent: tile.topLeft
    }
    // The emptiness test comes before the trimming: blanks give an empty label.
    Rectangle {
        objectName: "tileCaption"
        visible: tile.caption !== ""
        x: 4
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 4
        width: tile.wideCaption ? tile.width - 8 : Math.min(captionText.implicitWidth + 8, tile.width - 8)
        height: captionText.implicitHeight + 4
        radius: 6
        color: Qt.rgba(0, 0, 0, 0.54)
        Text {
            textFormat: Text.PlainText
            id: captionText
            objectName: "tileCaptionText"
            anchors.fill: parent
            anchors.leftMargin: 4
            anchors.rightMargin: 4
            verticalAlignment: Text.AlignVCenter
            text: tile.caption.trim()
            color: "white"
            font.pixelSize: 12
            elide: Text.ElideRight
        }
    }
}
