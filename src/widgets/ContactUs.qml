import QtQuick
import Quorvel

// The block for reaching the service itself: the channels of its support
// shop, once that shop has arrived; nothing before. Its contacts count for
// the support shop.
Item {
    id: block
    objectName: "contactUs"

    readonly property alias model: model

    implicitWidth: contacts.implicitWidth + 2 * 12
    implicitHeight: model.ready ? contacts.implicitHeight + 2 : 0
    visible: model.ready

    ContactBlockModel {
        id: model
        objectName: "contactUsModel"
        support: true
    }

    ContactRow {
        id: contacts
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1
        width: Math.min(implicitWidth, parent.width - 24)
        model: model
    }
}
