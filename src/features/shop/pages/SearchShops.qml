import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Shops
import Quorvel.Tiles
import Quorvel.Widgets

// The shops that match a searched text, page by page from the server: the
// location field "Shops near me" gives a centre and, once one is chosen, a
// slider sets the distance from it; each new centre, and each letting go of
// the slider, searches again. Scrolled to its end the grid asks for the next
// page; pulled down it starts again. Below 600 pixels the grid fills the
// width with two columns; wider it takes the middle four sixths, with three
// columns, four from 1200.
Item {
    id: results
    objectName: "searchShops"

    property string query: ""
    property real latitude: 0
    property real longitude: 0
    property real distance: 50
    readonly property real maxDistance: ShopSearchController.maxDistance
    readonly property bool hasCentre: results.latitude !== 0 && results.longitude !== 0
    readonly property int windowWidth: results.Window.window ? results.Window.window.width : results.width
    readonly property bool narrow: results.windowWidth < 600
    readonly property int columns: results.narrow ? 2 : results.windowWidth >= 1200 ? 4 : 3

    function search() {
        ShopSearchController.newSearch(results.query, results.latitude, results.longitude, results.distance)
    }
    function more() {
        ShopSearchController.more(results.latitude, results.longitude, results.distance)
    }

    Component.onCompleted: ShopSearchController.start(results.query)

    ColumnLayout {
        x: results.narrow ? 0 : results.width / 6
        width: results.narrow ? results.width : results.width * 4 / 6
        height: results.height
        spacing: 4

        LocationWidget {
            objectName: "shopsNearMe"
            Layout.fillWidth: true
            Layout.margins: 8
            titleText: qsTr("Shops near me")
            autoLoad: false
            pickOnMap: false
            onPosition: point => {
                if (point.latitude !== 0) {
                    results.latitude = point.latitude
                    results.longitude = point.longitude
                } else {
                    results.latitude = 0
                    results.longitude = 0
                }
                results.search()
            }
        }
        RowLayout {
            objectName: "shopsDistanceRow"
            visible: results.hasCentre
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Label {
                Layout.fillWidth: true
                text: qsTr("Distance from your location")
            }
            Label {
                textFormat: Text.PlainText
                objectName: "shopsDistance"
                text: Helpers.shortNumber(Math.round(results.distance), 0, false) + "m"
            }
        }
        Slider {
            id: slider
            objectName: "shopsDistanceSlider"
            visible: results.hasCentre
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            from: 0
            to: results.maxDistance
            stepSize: results.maxDistance / 100
            snapMode: Slider.SnapAlways
            value: results.distance
            ToolTip.visible: slider.pressed
            ToolTip.text: String(Math.round(slider.value))
            onMoved: results.distance = slider.value
            onPressedChanged: {
                if (!slider.pressed) {
                    results.distance = slider.value
                    results.search()
                }
            }
        }
        ShopsGrid {
            id: grid
            objectName: "searchShopsGrid"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            crossAxisCount: results.columns
            shops: ShopSearchController.shops
            onMovementEnded: {
                if (grid.atYEnd && !ShopSearchController.isLoading) {
                    console.debug("End reached")
                    results.more()
                }
            }
            onDragEnded: {
                if (grid.contentY - grid.originY < -80) {
                    results.search()
                }
            }
        }
        Item {
            objectName: "searchShopsLoading"
            visible: ShopSearchController.isLoading
            Layout.fillWidth: true
            Layout.preferredHeight: 50
            BusyIndicator {
                anchors.centerIn: parent
                running: parent.visible
            }
        }
    }
}
