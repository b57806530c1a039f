pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Widgets
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// The list picker: a search field above a list of tiles of one record kind
// and, with `showLoadMore`, a footer that counts the records and asks for
// more. The list starts from `items` and grows page by page from
// `searchPath` (or from `pageSource` offline); typing filters what is held,
// submitting searches the server, the barcode button scans into the search.
//
// `itemBuilder` draws one tile: it is made with `record`, `index` and
// `selected`. A tap that the tile does not take toggles the record in the
// selection, which starts from `selectedItems` and is read from `selection`.
DismissKeyboard {
    id: picker
    objectName: "selectTilesWidget"

    // How the records read, match and compare: a kind of PagingModel
    // ("customer", "user", "shop", "country", "sell", "stock", …).
    required property string kind
    // The record properties typing matches on, or none for the kind's match.
    property list<string> matchOn: []
    // A view model's own rule over the kind's records, or null.
    property PagingFilter filter: null
    property Component itemBuilder: null
    // Read when the picker is first shown; the records it loads are added
    // to its own list (`records`), which the picker gives to `complete`.
    property var items: []
    property string searchPath: ""
    property var query: ({})
    property LocalPageSource pageSource: null
    property var selectedItems: []
    property string searchLabel: qsTr("Search...")
    property real listHeight: 600
    property bool autoLoad: true
    property bool canScan: false
    property bool showLoadMore: false
    // A submitted search shorter than this asks the server for nothing.
    property int shortestSubmit: 0
    property Component actions: null
    // The grid form lays the tiles in columns; 0 keeps the list.
    property int columns: 0

    readonly property alias model: paging
    readonly property alias searchField: searchBox
    readonly property var records: paging.items
    // The selection as the taps left it, starting from `selectedItems`.
    readonly property var selection: paging.selection

    // After each server page, with every record held.
    signal complete(var records)
    // Each row of a server page as decoded.
    signal decoded(var rows)
    // The barcode button was tapped; the scanner page then answers through
    // scanned(code).
    signal scanRequested()

    function scanned(code) {
        if (code === undefined || code === null || code === "" || code === "-1")
            return
        searchBox.text = code
        paging.scanned(code)
    }

    implicitWidth: 390
    implicitHeight: column.implicitHeight

    PagingModel {
        id: paging
        kind: picker.kind
        searchPath: picker.searchPath
        query: picker.query
        autoLoad: picker.autoLoad
        pageSource: picker.pageSource
        matchOn: picker.matchOn
        filter: picker.filter
        fieldText: searchBox.text
        onCompleted: records => picker.complete(records)
        onDecoded: rows => picker.decoded(rows)
    }

    Component.onCompleted: {
        paging.items = picker.items || []
        paging.selection = picker.selectedItems || []
        firstFrame.start()
    }
    // The first page is asked once the picker has been drawn.
    Timer {
        id: firstFrame
        interval: 0
        onTriggered: paging.start()
    }

    // One tile made by `itemBuilder`, over a tap target for the taps the tile does not take.
    // An inline component of an unbound file (Qt 6.4's loaders and sheets cannot
    // build bound ones): the lines reading the file's ids switch the check off.
    component TileCell: Item {
        id: tile
        required property var record
        required property int index
        required property bool selected
        property bool divided: false
        signal made(Item built)
        implicitHeight: holder.height + (divided ? 1 : 0)
        height: implicitHeight

        // The tile lies on its tap area: a screen reader names the tap by
        // the texts the tile shows.
        MouseArea {
            anchors.fill: parent
            onClicked: paging.toggle(tile.index)
            Item {
                id: holder
                width: parent.width
                height: childrenRect.height
                Component.onCompleted: {
                    if (!picker.itemBuilder)
                        return
                    const built = picker.itemBuilder.createObject(holder, {
                        record: tile.record,
                        index: tile.index,
                        selected: tile.selected
                    })
                    if (!built)
                        return
                    built.width = Qt.binding(() => holder.width)
                    built.selected = Qt.binding(() => tile.selected)
                    tile.made(built)
                }
            }
        }
        Rectangle {
            visible: tile.divided
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: picker.Material.dividerColor
        }
    }

    ColumnLayout {
        id: column
        width: picker.width
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            spacing: 0
            TextField {
                id: searchBox
                objectName: "pickerSearch"
                Layout.fillWidth: true
                placeholderText: picker.searchLabel
                inputMethodHints: Qt.ImhNoPredictiveText
                color: picker.Material.theme === Material.Dark ? "white" : picker.Material.foreground
                rightPadding: clearButton.visible ? clearButton.width : 0
                onTextChanged: paging.search(text)
                onAccepted: {
                    if (text.length >= picker.shortestSubmit)
                        paging.submit(text)
                }
                ToolButton {
                    id: clearButton
                    objectName: "pickerClear"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: searchBox.text !== ""
                    text: "\u00d7"
                    Accessible.name: qsTr("Clear")
                    onClicked: {
                        searchBox.text = ""
                        paging.clear()
                    }
                }
            }
            ToolButton {
                objectName: "pickerScan"
                Accessible.name: qsTr("Scan")
                visible: picker.canScan
                onClicked: picker.openScanner()
                contentItem: Icon {
                    name: "qr"
                    size: 24
                    color: picker.Material.foreground
                }
            }
            BoundLoader {
                objectName: "pickerActions"
                active: picker.actions !== null
                visible: active
                Layout.leftMargin: 4
                sourceComponent: picker.actions
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: picker.Material.dividerColor
        }

        Item {
            Layout.fillWidth: true
            implicitHeight: picker.listHeight

            ListView {
                id: list
                objectName: "pickerTiles"
                visible: picker.columns === 0
                anchors.fill: parent
                clip: true
                model: visible ? paging : null
                boundsBehavior: Flickable.DragOverBounds
                delegate: TileCell {
                    width: ListView.view.width
                    divided: index < list.count - 1
                }
                ScrollBar.vertical: ScrollBar {}
            }
            GridView {
                id: grid
                objectName: "pickerGrid"
                visible: picker.columns > 0
                anchors.fill: parent
                clip: true
                model: visible ? paging : null
                cellWidth: width / Math.max(1, picker.columns)
                // The cells take the height of the tallest tile made so far.
                property real tallest: 0
                cellHeight: tallest > 0 ? tallest : 56
                boundsBehavior: Flickable.DragOverBounds
                delegate: TileCell {
                    width: grid.cellWidth
                    onMade: built => grid.tallest = Math.max(grid.tallest, built.height, built.implicitHeight)
                }
                ScrollBar.vertical: ScrollBar {}
            }

            LoadingWidget {
                anchors.centerIn: parent
                visible: paging.loading
            }
        }

        RowLayout {
            objectName: "pickerFooter"
            visible: picker.showLoadMore
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Label {
                textFormat: Text.PlainText
                objectName: "pickerCount"
                Layout.fillWidth: true
                text: paging.footer
            }
            Button {
                objectName: "pickerLoadMore"
                visible: paging.canLoadMore
                enabled: !paging.loading
                flat: true
                text: qsTr("Load more")
                onClicked: paging.loadMore(searchBox.text)
            }
        }
    }

    // The scan button opens the scanner page, made on the first tap; its code
    // comes back through scanned(code), a cancel ("-1") changes nothing.
    function openScanner() {
        picker.scanRequested()
        if (scannerPage.item)
            (scannerPage.item as ScannerPage).open()
        else
            scannerPage.active = true
    }
    BoundLoader {
        id: scannerPage
        active: false
        sourceComponent: ScannerPage {
            qrOnly: true
            onFinished: code => picker.scanned(code)
        }
        onLoaded: (item as ScannerPage).open()
    }
}
