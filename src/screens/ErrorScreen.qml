import QtQuick
import Quorvel.Widgets
import QtQuick.Controls
import QtQuick.Controls.Material

// A page that cannot be shown: a top bar with a back arrow and the title,
// then the given content or the heading, the message and, when a reload
// action is given, "Reload". Paths that match no route open it with the
// not-found texts.
Page {
    id: screen
    objectName: "errorScreen"

    title: qsTr("Not found")
    property string message: qsTr("The page you are trying to access could not be found.")
    property Component content: null
    // Whether the holder handles reload(); false: no "Reload" button.
    property bool canReload: false

    signal reload()
    // Route parameters, unused here.
    property var params: ({})

    header: ToolBar {
        Material.elevation: 0
        Material.background: screen.Material.backgroundColor
        Material.foreground: screen.Material.primaryTextColor
        Row {
            anchors.fill: parent
            spacing: 8
            ToolButton {
                objectName: "errorBack"
                Accessible.name: qsTr("Back")
                anchors.verticalCenter: parent.verticalCenter
                contentItem: Icon {
                    name: "back"
                    color: screen.Material.foreground
                }
                onClicked: Shell.back()
            }
            Label {
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                text: screen.title
                font.pixelSize: 20
                font.bold: true
            }
        }
    }

    BoundLoader {
        objectName: "errorContent"
        anchors.centerIn: parent
        active: screen.content !== null
        sourceComponent: screen.content
    }

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 480)
        spacing: 12
        visible: screen.content === null
        HeadingLarge {
            objectName: "errorHeading"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: screen.title
        }
        Label {
            textFormat: Text.PlainText
            objectName: "errorMessage"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: screen.message
        }
        Button {
            objectName: "reloadButton"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: screen.canReload
            flat: true
            text: qsTr("Reload")
            onClicked: screen.reload()
            background: Rectangle {
                implicitHeight: 40
                radius: 4
                color: "transparent"
                border.color: Themes.primary
            }
        }
    }
}
