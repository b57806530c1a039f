import QtQuick
import QtQuick.Controls
import Quorvel.Screens

ErrorScreen {
    property int reloads: 0
    property bool withContent: false
    title: "Warehouse not found"
    message: "The warehouse you are trying see could not load. Please try again."
    canReload: true
    onReload: reloads++
    content: withContent ? custom : null
    Component {
        id: custom
        Label {
            objectName: "customContent"
            text: "custom"
        }
    }
}
