import QtQuick
import Quorvel.Widgets

// The block for reaching the service itself: the channels of its support
// shop, once that shop has arrived; nothing before. Its contacts count for
// the support shop.
Item {
    id: block
    objectName: "contactUs"

    readonly property alias model: model

    // Every button on one line, unless the block is given less.
    implicitWidth: contacts.buttonCount * (48 + contacts.spacing) - contacts.spacing + 2 * 12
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
        availableWidth: parent.width - 24
        model: model
    }
}
