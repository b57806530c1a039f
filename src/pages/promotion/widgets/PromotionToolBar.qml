import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// The bar at the foot of a promotion's card, 20 in from the sides: the
// follow toggle of the promotion and "View", which opens its page.
Item {
    id: bar
    objectName: "promotionToolBar"

    property promotion promotion

    implicitHeight: row.implicitHeight + 8

    Rectangle {
        objectName: "promotionToolBarBox"
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        radius: 40
        color: Qt.rgba(1, 1, 1, 0.2)
    }

    RowLayout {
        id: row
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 40
        anchors.rightMargin: 40
        FollowWidget {
            objectName: "promotionFollow"
            type: "promotion"
            record: bar.promotion
        }
        Item {
            Layout.fillWidth: true
        }
        Button {
            objectName: "promotionToolBarView"
            flat: true
            text: qsTr("View")
            onClicked: Router.to("/promotions/" + PromotionController.idOf(bar.promotion))
        }
    }
}
