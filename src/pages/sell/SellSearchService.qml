import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Lensora
import Quorvel.Sells
import Quorvel.Tiles
import Quorvel.Widgets

// The tab is made by a loader, which on this Qt cannot make components bound
// to the file; unbound, the linter cannot follow the file's ids into it.
// qmllint disable unqualified

// "/sells/search?section=…" or "?categoryId=…": the search over listings,
// titled with the section's title or the category's name, a query field,
// and the "Products" tab (SearchSells) showing the results at once.
Page {
    id: page
    objectName: "sellSearchService"

    property var params: ({})
    readonly property var routeParams: Object.keys(page.params).length > 0 ? page.params : Router.params()
    readonly property string section: String(page.routeParams["section"] || "")
    readonly property double categoryId: Number(page.routeParams["categoryId"] || 0) || 0
    property string query: String(page.routeParams["term"] || "")
    // A new query makes the results anew.
    property int run: 0

    function restart(text) {
        page.query = text
        page.run += 1
    }

    header: ToolBar {
        ColumnLayout {
            anchors.fill: parent
            spacing: 0
            RowLayout {
                Layout.fillWidth: true
                ToolButton {
                    objectName: "sellSearchBack"
                    text: "←"
                    font.pixelSize: 20
                    onClicked: Router.depth > 1 ? Router.back() : Router.offAll("/")
                }
                Label {
                    objectName: "sellSearchTitle"
                    Layout.fillWidth: true
                    text: results.item ? (results.item as SearchSells).getTitle() : ""
                    font.pixelSize: 18
                    font.bold: true
                    elide: Text.ElideRight
                }
                // A photo or a code taken here searches the feed, not the listings.
                LensoraWidget {
                    Layout.alignment: Qt.AlignVCenter
                }
                ToolButton {
                    objectName: "sellSearchFilters"
                    text: SellController.showFilters ? "▲" : "▼"
                    onClicked: SellController.showFilters = !SellController.showFilters
                }
            }
            RowLayout {
                Layout.fillWidth: true
                TextField {
                    id: queryField
                    objectName: "sellSearchQuery"
                    Layout.fillWidth: true
                    placeholderText: qsTr("Search...")
                    text: page.query
                    onAccepted: page.restart(text)
                }
                ToolButton {
                    objectName: "sellSearchClear"
                    text: "✕"
                    onClicked: {
                        queryField.text = ""
                        page.restart("")
                    }
                }
            }
        }
        height: 112
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        TabBar {
            Layout.fillWidth: true
            TabButton {
                objectName: "sellSearchProductsTab"
                text: qsTr("Products")
            }
        }
        Loader {
            id: results
            Layout.fillWidth: true
            Layout.fillHeight: true
            // Made anew for every query.
            sourceComponent: page.run >= 0 ? productsTab : null
        }
    }
    Component {
        id: productsTab
        SearchSells {
            term: page.query
            section: page.section
            categoryId: page.categoryId
        }
    }
    onRunChanged: {
        results.active = false
        results.active = true
    }
}
