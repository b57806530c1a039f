pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Core
import Quorvel.Widgets
import QtQuick.Controls
import QtQuick.Controls.Material

// Draws what the message service holds: the bars (top or bottom, newest
// nearest the edge) and the modal loader above everything.
Item {
    id: overlay
    objectName: "messageOverlay"

    // The overlay lies over the whole window, above every popup, yet only its
    // bars and its loader are there to be pointed at: a wheel turned over
    // this empty item would reach the popup layer as a turn outside the open
    // drawer or sheet, which drops it, and nothing under it would scroll.
    containmentMask: QtObject {
        function contains(point: point): bool {
            return false
        }
    }

    // An inline component of an unbound file (Qt 6.4's loaders and sheets cannot
    // build bound ones): the lines reading the file's ids switch the check off.
    component Bar: Rectangle {
        id: bar
        required property int barId
        required property string titleKey
        required property string message
        // The Rectangle's own colour, as the message service gives it: a
        // property of that name declared here would shadow it and leave the
        // bar white under its white text. The text is white where it reads
        // on that colour, dark on the light green and blue of success and
        // information.
        required color
        required property int position

        objectName: "messageBar"
        width: Math.min(overlay.width - 16, 560)
        // Implicit, so that the top column's hidden places take no room and
        // its shown one its full height.
        implicitHeight: column.implicitHeight + 24
        radius: 8
        anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined

        Column {
            id: column
            anchors.fill: parent
            anchors.margins: 12
            spacing: 2
            Text {
                textFormat: Text.PlainText
                objectName: "messageBarTitle"
                width: parent.width
                text: qsTr(bar.titleKey)
                color: Themes.inkOn(bar.color)
                font.pixelSize: 16
                font.weight: Font.ExtraBold
            }
            Text {
                textFormat: Text.PlainText
                objectName: "messageBarText"
                width: parent.width
                text: bar.message
                color: Themes.inkOn(bar.color)
                font.pixelSize: 14
                font.weight: Font.Light
                wrapMode: Text.Wrap
            }
        }

        Timer {
            interval: MessageService.barLifetimeMs
            running: true
            onTriggered: MessageService.expire(bar.barId)
        }
    }

    Column {
        anchors.top: parent.top
        anchors.topMargin: 8
        width: parent.width
        spacing: 8
        Repeater {
            model: MessageService
            delegate: Bar {
                visible: position === MessageService.Top
                height: visible ? implicitHeight : 0
            }
        }
    }

    // The bars at the foot stand above the buttons they would cover (a
    // form's Save and Delete), placed anew as bars come and the window
    // changes.
    property real footLift: 0
    function placeFoot() {
        footLift = footBars.height > 0
            ? BarPlacement.lift(overlay, Math.min(overlay.width - 16, 560), footBars.height, 8) : 0
    }
    Timer {
        id: placeLater
        interval: 0
        onTriggered: overlay.placeFoot()
    }
    // A sheet that opens or a page that goes while bars show moves the
    // buttons under them.
    Timer {
        interval: 250
        repeat: true
        running: footBars.height > 0
        onTriggered: overlay.placeFoot()
    }
    onWidthChanged: placeLater.restart()
    onHeightChanged: placeLater.restart()

    Column {
        id: footBars
        objectName: "messageFootBars"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8 + overlay.footLift
        width: parent.width
        spacing: 8
        onHeightChanged: placeLater.restart()
        Repeater {
            model: MessageService
            delegate: Bar {
                visible: position === MessageService.Bottom
            }
        }
    }

    // The loader: a modal barrier with the spinner and an optional title.
    Rectangle {
        id: loader
        objectName: "loaderBarrier"
        anchors.fill: parent
        visible: MessageService.loaderOpen
        color: Qt.rgba(0, 0, 0, 0.54)
        onVisibleChanged: if (visible) forceActiveFocus()

        MouseArea {
            objectName: "loaderBarrierArea"
            anchors.fill: parent
            // Swallows every tap; only a dismissible loader closes on one.
            onClicked: MessageService.dismissLoader()
        }

        Keys.onBackPressed: MessageService.dismissLoader()
        Keys.onEscapePressed: MessageService.dismissLoader()

        Column {
            anchors.centerIn: parent
            spacing: 8
            Item {
                width: 60
                height: 60
                anchors.horizontalCenter: parent.horizontalCenter
                LoadingWidget {
                    anchors.centerIn: parent
                }
            }
            Text {
                textFormat: Text.PlainText
                objectName: "loaderTitle"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: MessageService.loaderTitle.length > 0
                text: MessageService.loaderTitle
                color: "white"
                font.pixelSize: 12
            }
        }
    }
}
