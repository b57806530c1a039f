import QtQuick

// A full waiting page: on black, arrows that keep coming towards the
// spinner in the middle from above, both sides and below, each in a strip
// that turns by itself once a second and takes no touch.
Rectangle {
    id: page
    objectName: "loadingPage"
    color: "black"

    component Arrow: Icon {
        size: 50
        color: "white"
    }
    Component {
        id: upArrow
        Arrow { name: "doubleUp" }
    }
    Component {
        id: leftArrow
        Arrow { name: "doubleLeft" }
    }
    Component {
        id: rightArrow
        Arrow { name: "doubleRight" }
    }
    Component {
        id: downArrow
        Arrow { name: "doubleDown" }
    }

    Column {
        anchors.centerIn: parent
        Item {
            width: row.width
            height: 80
            Scroll {
                objectName: "loadingUp"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 80
                height: 80
                direction: Qt.Vertical
                items: [upArrow]
            }
        }
        Row {
            id: row
            height: 50
            Scroll {
                objectName: "loadingLeft"
                width: 80
                height: 80
                anchors.verticalCenter: parent.verticalCenter
                items: [leftArrow]
            }
            Item {
                width: 50
                height: 50
                LoadingWidget {
                    anchors.centerIn: parent
                }
            }
            Scroll {
                objectName: "loadingRight"
                width: 80
                height: 80
                anchors.verticalCenter: parent.verticalCenter
                reverse: true
                items: [rightArrow]
            }
        }
        Item {
            width: row.width
            height: 80
            Scroll {
                objectName: "loadingDown"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 80
                height: 80
                direction: Qt.Vertical
                reverse: true
                items: [downArrow]
            }
        }
    }
}
