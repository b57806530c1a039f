import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Widgets

// The bar at the foot of a promotion's card: the follow toggle of the
// promotion and "View", which opens its page.
Rectangle {
    id: bar
    objectName: "promotionToolBar"

    property promotion promotion

    implicitHeight: row.implicitHeight + 8
    radius: 40
    color: Qt.rgba(1, 1, 1, 0.2)

    RowLayout {
        id: row
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        Button {
            objectName: "promotionFollow"
            readonly property bool following: {
                PromotionController.followsRevision
                return PromotionController.follows(bar.promotion)
            }
            enabled: {
                PromotionController.followsRevision
                return !PromotionController.followBusy(bar.promotion)
            }
            highlighted: !following
            text: following ? qsTr("Unfollow") : qsTr("Follow")
            onClicked: PromotionController.toggleFollow(bar.promotion)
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
