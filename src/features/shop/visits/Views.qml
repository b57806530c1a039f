pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Core
import Quorvel.Widgets

// A shop's visits: the visits dashboard above the paged list of single
// visits, with a search field, a date filter and the number of visits.
// Everything it shows lives in ViewController, so the list, the search and
// the filter are still there when the page is opened again.
Page {
    id: page
    objectName: "viewsPage"

    property var params: ({})
    readonly property var routeParams: Object.keys(page.params).length > 0 ? page.params : Router.params()
    readonly property int routeShopId: parseInt(String(page.routeParams["shop_id"] || "0")) || 0
    readonly property int shopId: ViewController.pageShopId(page.routeShopId)
    readonly property bool dark: Material.theme === Material.Dark

    function loadData() {
        ViewController.loadData(page.routeShopId, page.shopId)
    }

    function dateText(d: date): string {
        return Helpers.formatDateToLocale(d, LanguageService.language, false)
    }

    Component.onCompleted: ViewController.openPage(page.routeParams)

    header: ToolBar {
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 4
            BackButton {
                objectName: "visitsBack"
            }
            Label {
                Layout.fillWidth: true
                Layout.leftMargin: Router.leadsBack ? 0 : 12
                text: qsTr("Visits")
                font.pixelSize: 20
                font.bold: true
                elide: Text.ElideRight
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 8
            TextField {
                id: search
                objectName: "visitsSearch"
                Layout.fillWidth: true
                placeholderText: qsTr("Search...")
                text: ViewController.searchText
                onTextEdited: ViewController.searchText = search.text
                onAccepted: {
                    ViewController.searchText = search.text
                    page.loadData()
                }
            }
            ToolButton {
                objectName: "visitsFilterButton"
                text: "☰"
                Accessible.name: qsTr("Filter")
                font.pixelSize: 20
                onClicked: filterSheet.open()
            }
        }

        ListView {
            id: list
            ListTopKeeper { view: list }
            objectName: "visitsList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: ViewController.views
            boundsBehavior: Flickable.DragOverBounds

            header: listHead.view
            ViewPart {
                id: listHead
                part: ColumnLayout {
                    width: list.width
                    spacing: 8

                    Pane {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 300
                        Layout.margins: 8
                        padding: 4
                        Material.elevation: 2
                        background: Rectangle {
                            radius: 12
                            color: page.dark ? "#424242" : "white"
                        }
                        VisitsDashboard {
                            anchors.fill: parent
                            shopId: page.shopId
                        }
                    }

                    RowLayout {
                        objectName: "visitsFilters"
                        visible: ViewController.filterByDate
                        Layout.leftMargin: 12
                        Label {
                            text: qsTr("Filters: ")
                            font.pixelSize: 16
                            font.bold: true
                        }
                        RoundButton {
                            objectName: "visitsDateChip"
                            radius: 16
                            text: page.dateText(ViewController.dateStart) + " - " + page.dateText(ViewController.dateEnd) + "  ✕"
                            onClicked: {
                                ViewController.filterByDate = false
                                page.loadData()
                            }
                        }
                    }

                    Label {
                        textFormat: Text.PlainText
                        objectName: "visitsTotal"
                        visible: ViewController.total >= 1 && !ViewController.offline()
                        Layout.leftMargin: 12
                        font.pixelSize: 16
                        font.bold: true
                        text: Translator.fillText(qsTr("Total: @total"), { "total": ViewController.total })
                    }
                }
            }

            // A visit is read, not opened.
            delegate: Control {
                id: row
                required property visit record
                width: list.width
                leftPadding: 16
                rightPadding: 16
                topPadding: 12
                bottomPadding: 12
                contentItem: RowLayout {
                    Label {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: row.record.type
                        elide: Text.ElideRight
                    }
                    Label {
                        textFormat: Text.PlainText
                        text: row.record.formatDate()
                        opacity: 0.7
                    }
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: page.dark ? "#707070" : "#E0E0E0"
                }
            }

            // The end of the list asks for the next page; the controller
            // ignores it while a page is awaited or none remains.
            onMovementEnded: {
                if (list.atYEnd)
                    ViewController.searchShopViewsFromServer(page.shopId)
            }
            // Pulling down from the top starts the list afresh.
            onDragEnded: {
                if (list.contentY < list.originY - 64)
                    ViewController.pullToRefresh(page.routeShopId, page.shopId)
            }
        }
    }

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8
        width: 50
        height: 50
        visible: ViewController.isLoading
        LoadingWidget {
            anchors.centerIn: parent
        }
    }

    BottomSheet {
        id: filterSheet
        objectName: "visitsFilterSheet"
        initialChildSize: 0.9
        showTop: false
        content: Component {
            ColumnLayout {
                spacing: 12
                Label {
                    text: qsTr("Filter")
                    font.pixelSize: 20
                    font.bold: true
                }
                Rectangle {
                    Layout.fillWidth: true
                    height: 1
                    color: page.dark ? "#707070" : "#E0E0E0"
                }
                RowLayout {
                    Layout.fillWidth: true
                    DateFieldWidget {
                        Layout.fillWidth: true
                        name: "dateOfCreation"
                        label: qsTr("Date start")
                        date: ViewController.dateStart
                        firstDate: new Date(new Date(Date.now() - 18250 * 86400000).getFullYear(), 0, 1)
                        lastDate: new Date()
                        onChanged: value => {
                            ViewController.filterByDate = true
                            ViewController.dateStart = value
                        }
                    }
                    DateFieldWidget {
                        Layout.fillWidth: true
                        name: "dateOfCreation"
                        label: qsTr("Date end")
                        date: ViewController.dateEnd
                        firstDate: new Date(new Date(Date.now() - 18250 * 86400000).getFullYear(), 0, 1)
                        lastDate: new Date()
                        onChanged: value => {
                            ViewController.filterByDate = true
                            ViewController.dateEnd = value
                        }
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    Button {
                        objectName: "visitsFilterReset"
                        Layout.fillWidth: true
                        text: qsTr("Reset")
                        onClicked: {
                            filterSheet.close()
                            ViewController.isLoading = false
                            ViewController.filterByDate = false
                            ViewController.statuses = []
                            page.loadData()
                        }
                    }
                    Button {
                        objectName: "visitsFilterApply"
                        Layout.fillWidth: true
                        highlighted: true
                        text: qsTr("Show Result")
                        onClicked: {
                            filterSheet.close()
                            page.loadData()
                        }
                    }
                }
            }
        }
    }
}
