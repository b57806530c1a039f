import QtQuick
import Quorvel.Widgets
import Quorvel.Records

// The publish and unpublish control of a product, as an icon: green once
// published.
Item {
    objectName: "publishProductWidget"
    property real status: 0
    property string mode: "icon"
    implicitWidth: 24
    implicitHeight: 24
    Icon {
        anchors.centerIn: parent
        name: "arrowUpCircle"
        size: 20
        color: parent.status === ProductStatus.Published ? "#4CAF50" : "white"
    }
}
