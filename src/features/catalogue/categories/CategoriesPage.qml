pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// "/categories": every category, searched by name, each with its number of
// listings; a tap opens the listing search of that category. The list and
// the search text live in SellController; every visit asks the list again.
Page {
    id: page
    objectName: "categoriesPage"

    property var params: ({})

    function back() {
        if (Router.depth <= 1)
            Router.offAll("/")
        else
            Router.back()
    }

    // After the first frame.
    Timer {
        interval: 0
        running: true
        onTriggered: SellController.searchTypeFromServer(true)
    }

    header: ColumnLayout {
        spacing: 0
        ToolBar {
            Layout.fillWidth: true
            RowLayout {
                anchors.fill: parent
                ToolButton {
                    objectName: "categoriesBack"
                    text: "←"
                    Accessible.name: qsTr("Back")
                    font.pixelSize: 20
                    onClicked: page.back()
                }
                Label {
                    Layout.fillWidth: true
                    text: qsTr("Categories")
                    font.pixelSize: 20
                    font.bold: true
                }
            }
        }
        TextField {
            objectName: "categoriesSearch"
            Layout.fillWidth: true
            Layout.margins: 8
            placeholderText: qsTr("Search...")
            text: SellController.categoryFilter
            onTextEdited: SellController.categoryFilter = text
        }
    }

    ListView {
        id: list
        objectName: "categoriesList"
        anchors.fill: parent
        clip: true
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.DragOverBounds
        model: SellController.categories.length >= 0 && SellController.categoryFilter.length >= 0 ? SellController.getCategories() : []
        delegate: ItemDelegate {
            id: row
            required property var modelData
            objectName: "categoryRow_" + TileRules.categoryId(row.modelData)
            // Read, not drawn: the content item draws the name.
            text: row.modelData.name
            width: list.width
            height: 72
            onClicked: {
                SellController.selectCategory(row.modelData)
                Router.to("/sells/search?categoryId=" + TileRules.categoryId(row.modelData))
            }
            contentItem: RowLayout {
                spacing: 12
                Item {
                    Layout.preferredWidth: 50
                    Layout.preferredHeight: 50
                    // A picture on the row: the row takes the tap.
                    ImageWidgetNoEvent {
                        anchors.fill: parent
                        visible: row.modelData.photo !== ""
                        url: row.modelData.photo
                        borderRadius: 25
                        errorWidget: Component { Icon { name: "category"; size: 30 } }
                    }
                    Icon {
                        anchors.centerIn: parent
                        visible: row.modelData.photo === ""
                        name: "category"
                        size: 30
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Label {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: row.modelData.name
                        font.weight: Font.Medium
                        elide: Text.ElideRight
                    }
                    Label {
                        textFormat: Text.PlainText
                        objectName: "categoryDescription"
                        Layout.fillWidth: true
                        text: row.modelData.shownDescription !== "" ? row.modelData.shownDescription : " "
                        maximumLineCount: 2
                        wrapMode: Text.Wrap
                        elide: Text.ElideRight
                        opacity: 0.7
                    }
                }
                Label {
                    textFormat: Text.PlainText
                    objectName: "categoryCount"
                    text: String(row.modelData.sellsCount)
                }
            }
        }
        // The end of the list asks the next page; pulled down past its top,
        // the list is asked again.
        onMovementEnded: {
            if (atYEnd && !SellController.loadingCategories)
                SellController.categoriesEndReached()
        }
        onDragEnded: {
            if (contentY < originY - 70)
                SellController.searchTypeFromServer(true)
        }
    }
}
