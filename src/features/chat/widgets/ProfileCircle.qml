import QtQuick
import QtQuick.Controls
import Quorvel.Chat
import Quorvel.Widgets

// The small round picture of a message's sender: 40 x 40 whatever the size
// says, a grey account icon when there is no picture; taps and long presses
// reach a caller that takes them (`tappable`), and the circle is no control
// otherwise.
Item {
    id: circle
    objectName: "profileCircle"

    property string url: ""
    property real size: 40
    property bool tappable: false
    signal tapped()
    signal longPressed()

    implicitWidth: 40
    implicitHeight: 40

    ImageWidgetNoEvent {
        anchors.fill: parent
        url: ChatViews.mediaUrl(circle.url)
        shape: ImageWidgetNoEvent.Circle
        errorWidget: Component {
            Label {
                text: "\u{1F464}"
                color: "grey"
                font.pixelSize: 30
            }
        }
    }
    TapHandler {
        enabled: circle.tappable
        onTapped: circle.tapped()
        onLongPressed: circle.longPressed()
    }
}
