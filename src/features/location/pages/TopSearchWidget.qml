pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quorvel.Location

// The address suggestions under the map's search field: a card that opens
// to a quarter of the screen, a spinner while the first answer is awaited,
// then one line per place.
Pane {
    id: widget
    objectName: "mapSuggestions"

    required property SearchMapModel model
    property real screenHeight: 800
    signal chosen()

    padding: 0
    clip: true
    Material.elevation: 2
    implicitHeight: model.suggestionsVisible ? screenHeight / 4 : 0
    visible: implicitHeight > 0
    Behavior on implicitHeight { NumberAnimation { duration: 500 } }

    BusyIndicator {
        objectName: "suggestionsBusy"
        anchors.centerIn: parent
        running: widget.model.awaitingSuggestions
        visible: running
    }
    ListView {
        anchors.fill: parent
        model: widget.model.suggestions
        delegate: ItemDelegate {
            id: row
            required property int index
            required property string placeText
            objectName: "suggestion_" + index
            width: ListView.view.width
            onClicked: {
                widget.model.chooseSuggestion(index)
                widget.chosen()
            }
            contentItem: Label {
                textFormat: Text.PlainText
                text: row.placeText
                maximumLineCount: 1
                elide: Text.ElideRight
            }
        }
    }
}
