import QtQuick
import QtQuick.Controls
import Quorvel.Widgets

// Shows `content` once an answer says so: a spinner until `arrived`, then the
// content when `flag` is true and nothing when it is false. An answer that
// never comes leaves the spinner.
Item {
    id: async
    property bool arrived: false
    property bool flag: false
    property Component content: null

    implicitWidth: loader.item ? loader.implicitWidth : (arrived ? 0 : spinner.implicitWidth)
    implicitHeight: loader.item ? loader.implicitHeight : (arrived ? 0 : spinner.implicitHeight)

    BusyIndicator {
        id: spinner
        objectName: "asyncSpinner"
        anchors.centerIn: parent
        visible: !async.arrived
        running: visible
    }
    BoundLoader {
        id: loader
        anchors.fill: parent
        active: async.arrived && async.flag
        sourceComponent: async.content
    }
}
