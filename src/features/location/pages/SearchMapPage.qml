pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Widgets
import Quorvel.Location

// The map picker: the map with its pin, the address search over it, and at
// the bottom the places found by taps, suggestions and the device's
// position. Tapping a place closes the page and hands the place back; the
// back arrow hands back nothing.
Page {
    id: page
    objectName: "searchMapPage"

    // Route parameters, unused here.
    property var params: ({})
    readonly property SearchMapModel model: mapModel

    SearchMapModel {
        id: mapModel
        map: map
    }

    MapView {
        id: map
        objectName: "mapView"
        anchors.fill: parent

        // Two fingers: each doubling of their spread is one level.
        PinchHandler {
            objectName: "mapPinch"
            property int startZoom: 16
            target: null
            onActiveChanged: {
                if (active)
                    startZoom = map.zoom
            }
            onActiveScaleChanged: {
                if (active && activeScale > 0)
                    map.zoom = Math.round(startZoom + Math.log2(activeScale))
            }
        }
    }
    LoadingWidget {
        anchors.centerIn: parent
        visible: map.loadedTiles === 0 && map.pendingTiles > 0
    }

    // The top bar: back, the search field, and the suggestions under them.
    Pane {
        id: top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        padding: 8
        Material.elevation: 2

        ColumnLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 4

            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                ToolButton {
                    objectName: "mapBack"
                    Accessible.name: qsTr("Back")
                    contentItem: Icon { name: "back"; color: page.Material.foreground }
                    onClicked: mapModel.leave()
                }
                TextField {
                    id: search
                    objectName: "mapSearch"
                    Layout.fillWidth: true
                    placeholderText: qsTr("Search")
                    leftPadding: 40
                    rightPadding: text !== "" ? 40 : 12
                    background: Rectangle {
                        radius: 8
                        color: page.Material.theme === Material.Dark ? "#424242" : "#EEEEEE"
                    }
                    onTextEdited: mapModel.setSearchText(text)
                    onAccepted: focus = false
                    Icon {
                        anchors.left: parent.left
                        anchors.leftMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        size: 20
                        name: "search"
                        color: "grey"
                    }
                    ToolButton {
                        objectName: "mapSearchClear"
                        Accessible.name: qsTr("Clear")
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        visible: search.text !== ""
                        contentItem: Icon { name: "close"; size: 16; color: "grey" }
                        onClicked: {
                            search.clear()
                            mapModel.clearSearch()
                            search.focus = false
                        }
                    }
                }
            }
            TopSearchWidget {
                Layout.fillWidth: true
                model: mapModel
                screenHeight: page.height
                onChosen: search.focus = false
            }
        }
    }

    // A tap waits for the geocoder, which takes one request every two seconds.
    BusyIndicator {
        objectName: "mapWaiting"
        anchors.right: parent.right
        anchors.top: top.bottom
        anchors.margins: 8
        width: 32
        height: 32
        running: mapModel.waitingForGeocoder
        visible: running
    }

    // Zoom, one level a tap, within the map's range.
    Column {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.rightMargin: 12
        spacing: 8
        RoundButton {
            objectName: "mapZoomIn"
            text: "+"
            Accessible.name: qsTr("Zoom in")
            font.pixelSize: 22
            enabled: map.zoom < map.maximumZoom
            onClicked: map.zoomIn()
        }
        RoundButton {
            objectName: "mapZoomOut"
            text: "\u2212"
            Accessible.name: qsTr("Zoom out")
            font.pixelSize: 22
            enabled: map.zoom > map.minimumZoom
            onClicked: map.zoomOut()
        }
    }

    // The bottom panel: the picked places, then the location button.
    RowLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 12
        spacing: 12

        Pane {
            objectName: "pickedPlaces"
            Layout.fillWidth: true
            padding: 8
            Material.elevation: 4
            visible: mapModel.places.count > 0

            ColumnLayout {
                anchors.left: parent.left
                anchors.right: parent.right
                spacing: 0
                Repeater {
                    model: mapModel.places
                    delegate: ItemDelegate {
                        id: line
                        required property int index
                        required property string placeText
                        objectName: "pickedPlace_" + index
                        Layout.fillWidth: true
                        onClicked: mapModel.pick(index)
                        contentItem: RowLayout {
                            spacing: 8
                            Label {
                                textFormat: Text.PlainText
                                Layout.fillWidth: true
                                text: line.placeText
                                maximumLineCount: 2
                                wrapMode: Text.Wrap
                                elide: Text.ElideRight
                            }
                            Icon { name: "forward"; size: 18; color: "grey" }
                        }
                    }
                }
                MenuSeparator { Layout.fillWidth: true }
                Label {
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    font.pixelSize: 12
                    color: "grey"
                    text: qsTr("Tap on any the above address to select it.")
                }
            }
        }
        Item {
            Layout.fillWidth: !mapModel.places.count
            implicitHeight: 1
        }
        ActivationUserLocation {
            Layout.alignment: Qt.AlignBottom
            visible: mapModel.mapReady
            model: mapModel
        }
    }
}
