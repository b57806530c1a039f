pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Widgets
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// The browsing grid: a collapsing title bar, a search bar, optional content
// above the grid, and a grid of tiles that asks for the next page by itself
// when scrolled to its end (or pulled down), until the last page has been
// passed. It shows records and selects none: the tiles take their own taps.
//
// The grid works on its own copy of `items`: the records it loads are given
// to `complete` with every record held, and the caller's list is left as it
// was when the grid goes.
Item {
    id: grid
    objectName: "customGridsWidget"

    property bool autoLoad: true
    property Component bottomBar: null
    // The record properties typing matches on, or none for the kind's match.
    property list<string> matchOn: []
    // Made with `record` and `index`.
    property Component itemBuilder: null
    property var items: []
    property string title: ""
    // The title's colour: white, as over a dimmed window.
    property color titleColor: "white"
    required property string kind
    property string searchPath: ""
    property var query: ({})
    // A paging record to go on from (a home section's), or null for a fresh one.
    property var pagination: null
    property int crossAxisCount: 3
    property real mainAxisSpacing: 20
    property real crossAxisSpacing: 20
    property real aspectRatio: 0.9
    property bool pinSearch: true
    property bool pinTitle: false
    property Component actions: null
    property Component topSlivers: null

    readonly property alias model: paging
    readonly property alias searchField: searchBox
    readonly property bool searching: paging.term !== ""
    // How far the content has scrolled past its top.
    readonly property real scrolled: Math.max(0, view.contentY - view.originY)

    signal complete(var records)
    signal decoded(var rows)

    // As when first shown: the records and the paging record afresh, then
    // the first page after the next frame.
    function startOver() {
        knownLength = (items || []).length
        paging.items = items || []
        if (pagination)
            paging.pagination = pagination
        else
            paging.resetPaging()
        firstFrame.restart()
    }
    property int knownLength: -1
    onItemsChanged: if (knownLength >= 0 && (items || []).length !== knownLength) startOver()
    Component.onCompleted: startOver()

    PagingModel {
        id: paging
        kind: grid.kind
        searchPath: grid.searchPath
        query: grid.query
        autoLoad: grid.autoLoad
        stopAtEnd: true
        matchOn: grid.matchOn
        onCompleted: records => grid.complete(records)
        onDecoded: rows => grid.decoded(rows)
    }
    Timer {
        id: firstFrame
        interval: 0
        onTriggered: paging.start()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // The title bar: 170 high, shrinking to 56 as the page scrolls (and
        // scrolling away unless pinned); darker as it shrinks.
        Rectangle {
            id: titleBar
            objectName: "gridTitleBar"
            visible: !grid.searching
            Layout.fillWidth: true
            implicitHeight: grid.pinTitle ? Math.max(56, 170 - grid.scrolled) : Math.max(0, 170 - grid.scrolled)
            clip: true
            color: Qt.rgba(0, 0, 0, 0.4 * Math.min(grid.scrolled, 170) / 170)
            // The collapsing head: its title is also its short title.
            PageHead {
                objectName: "gridTitle"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 56
                title: grid.title
                subtitle: grid.title
                indent: 10
                textColor: grid.titleColor
                t: Math.min(1, grid.scrolled / 114)
            }
            BoundLoader {
                anchors.right: parent.right
                anchors.top: parent.top
                active: grid.actions !== null
                sourceComponent: grid.actions
            }
        }

        // The search bar, pinned with `pinSearch` or while a search is on.
        Item {
            objectName: "gridSearchBar"
            readonly property bool pinned: grid.pinSearch || grid.searching
            Layout.fillWidth: true
            implicitHeight: pinned ? 56 : Math.max(0, 56 - Math.max(0, grid.scrolled - 170))
            clip: true
            Rectangle {
                anchors.fill: parent
                anchors.margins: 8
                radius: 20
                color: Qt.rgba(0, 0, 0, 0.5)
                Material.theme: Material.Dark
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 10
                    anchors.rightMargin: 4
                    Icon {
                        name: "search"
                        size: 20
                        color: "white"
                    }
                    TextField {
                        id: searchBox
                        objectName: "gridSearch"
                        Layout.fillWidth: true
                        placeholderText: qsTr("Search...")
                        color: "white"
                        background: Item {}
                        onTextEdited: paging.search(text)
                        onAccepted: paging.submit(text)
                    }
                    ToolButton {
                        objectName: "gridClear"
                        visible: searchBox.text !== ""
                        text: "\u00d7"
                        Accessible.name: qsTr("Clear")
                        Material.foreground: "white"
                        onClicked: {
                            searchBox.text = ""
                            paging.clear()
                        }
                    }
                }
            }
        }

        GridView {
            id: view
            objectName: "gridView"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            clip: true
            model: paging
            cellWidth: width / Math.max(1, grid.crossAxisCount)
            cellHeight: (cellWidth - grid.crossAxisSpacing) / Math.max(0.01, grid.aspectRatio) + grid.mainAxisSpacing
            header: viewHead.view
            ViewPart {
                id: viewHead
                part: BoundLoader {
                    width: view.width
                    active: grid.topSlivers !== null && !grid.searching
                    visible: active
                    sourceComponent: grid.topSlivers
                }
            }
            // The end of the grid asks for the next page.
            onAtYEndChanged: if (atYEnd && contentHeight > height && !paging.loading) paging.loadMore(searchBox.text)
            // Pulled down past its top: the next page too, not a reload.
            onDragEnded: if (contentY - originY < -60) paging.loadMore(searchBox.text)
            delegate: Item {
                id: cell
                required property var record
                required property int index
                width: (cell.GridView.view as GridView).cellWidth
                height: (cell.GridView.view as GridView).cellHeight
                Item {
                    id: holder
                    x: grid.crossAxisSpacing / 2
                    width: parent.width - grid.crossAxisSpacing
                    height: parent.height - grid.mainAxisSpacing
                    Component.onCompleted: {
                        if (!grid.itemBuilder)
                            return
                        const built = grid.itemBuilder.createObject(holder, {
                            record: cell.record,
                            index: cell.index
                        })
                        if (built) {
                            built.width = Qt.binding(() => holder.width)
                            built.height = Qt.binding(() => holder.height)
                        }
                    }
                }
            }
            ScrollBar.vertical: ScrollBar {}
        }

        BoundLoader {
            objectName: "gridBottomBar"
            Layout.fillWidth: true
            active: grid.bottomBar !== null
            visible: active
            sourceComponent: grid.bottomBar
        }
    }

    LoadingWidget {
        anchors.centerIn: parent
        visible: paging.loading
    }
}
