import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quorvel.Widgets
import Quorvel.Location

// The map's location button: a press follows the device's position (then
// pins it again), a long press stops following.
RoundButton {
    id: button
    objectName: "mapLocation"
    Accessible.name: qsTr("My location")

    required property SearchMapModel model

    width: 56
    height: 56
    Material.elevation: 4
    contentItem: Icon {
        objectName: "mapLocationIcon"
        name: button.model.locationIcon
        color: button.Material.accent
    }
    onClicked: button.model.locationPressed()
    onPressAndHold: button.model.locationLongPressed()
}
