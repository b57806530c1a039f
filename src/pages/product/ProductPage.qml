import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Widgets

// The route page of one product: loads it (from the current product, the
// cache or the server) and shows its details; a refused load shows the error
// with a way back. The owner of a saved product may delete it.
Page {
    id: page
    objectName: "productPage"

    property var params: ({})
    readonly property var routeParams: Object.keys(page.params).length > 0 ? page.params : Router.params()
    readonly property string productId: String(page.routeParams["productId"] || "")
    readonly property var current: ProductController.product

    Component.onCompleted: {
        if (page.productId.length > 0)
            ProductController.open(page.productId, String(page.routeParams["refresh"] || "") === "1")
    }

    Connections {
        target: ProductController
        function onProductDeleted() { Router.back() }
    }

    header: ToolBar {
        RowLayout {
            anchors.fill: parent
            ToolButton { text: "‹"; font.pixelSize: 22; onClicked: Router.back() }
            Label {
                Layout.fillWidth: true
                text: page.current.title
                elide: Text.ElideRight
                font.bold: true
            }
            ToolButton {
                objectName: "deleteButton"
                visible: page.current.id >= 1 && page.current.canEdit()
                text: qsTr("Delete")
                onClicked: confirm.open()
            }
        }
    }

    BusyIndicator {
        objectName: "productLoading"
        anchors.centerIn: parent
        running: ProductController.productLoading
        visible: running
    }

    ColumnLayout {
        objectName: "productError"
        anchors.centerIn: parent
        visible: !ProductController.productLoading && ProductController.loadError.length > 0
        Label { text: ProductController.loadError; Layout.alignment: Qt.AlignHCenter }
        Button {
            objectName: "errorBack"
            text: qsTr("Go back")
            Layout.alignment: Qt.AlignHCenter
            onClicked: Router.back()
        }
    }

    ScrollView {
        anchors.fill: parent
        visible: !ProductController.productLoading && ProductController.loadError.length === 0
        contentWidth: availableWidth
        ProductDetailsPage {
            width: parent.width
            inSheet: false
            wishId: String(page.routeParams["wishId"] || "")
        }
    }

    Dialog {
        id: confirm
        objectName: "confirmDelete"
        anchors.centerIn: parent
        modal: true
        title: qsTr("Confirm delete")
        Label { text: qsTr("Are you sure to delete?") }
        footer: Row {
            layoutDirection: Qt.RightToLeft
            padding: 8
            spacing: 8
            Button { objectName: "confirmButton"; text: qsTr("Confirm"); onClicked: confirm.accept() }
            Button { text: qsTr("Cancel"); flat: true; onClicked: confirm.reject() }
        }
        onAccepted: ProductController.removeProduct(page.current.id)
    }
}
