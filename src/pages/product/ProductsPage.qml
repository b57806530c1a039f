import QtQuick
import QtQuick.Controls
import Quorvel

// The server's product list, a page at a time as the list is scrolled to
// its end; pulling it down starts again from the first page.
Page {
    id: page
    objectName: "productsPage"

    property var params: ({})

    Component.onCompleted: ProductController.restartSearch()

    header: ToolBar {
        Label { x: 16; anchors.verticalCenter: parent.verticalCenter; text: qsTr("Products"); font.bold: true; font.pixelSize: 20 }
    }

    ListView {
        id: list
        objectName: "productsList"
        anchors.fill: parent
        clip: true
        model: ProductController.products
        delegate: ProductTile {
            required property var record
            product: record
        }
        onAtYEndChanged: if (atYEnd && count > 0) ProductController.searchNext()
        footer: BusyIndicator {
            running: ProductController.loading
            visible: running
            width: ListView.view ? ListView.view.width : 0
        }
    }
}
