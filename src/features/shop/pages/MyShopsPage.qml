pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Screens
import Quorvel.Shops
import Quorvel.Tiles
import Quorvel.Widgets

// The signed-in user's shops whose name holds the text searched, asked
// again from the server after the first frame and when pulled down.
// Choosing one makes it the current account, kept for the next start, and
// opens its business home (its home screen on narrow windows); "Create
// Shop" starts the shop-creation wizard. In choosing mode (`selectMode`) a
// tap adds the shop to the choice or takes it out; with `singleChoice` the
// first shop chosen closes the page with it, else "back" closes it with the
// shops chosen (`chosen(shops)`).
Page {
    id: page
    objectName: "myShopsPage"

    property var params: ({})
    // Opened as "/myshops?select=1": the shared choice of several shops.
    readonly property var routeParams: Object.keys(page.params).length > 0 ? page.params : Router.params()
    readonly property bool routedChoice: String(page.routeParams["select"] || "") === "1"
    property bool selectMode: page.routedChoice
    property bool singleChoice: false
    // The shops chosen in choosing mode.
    property var picked: []
    readonly property int windowWidth: page.Window.window ? page.Window.window.width : page.width

    signal chosen(var shops)
    signal closed()

    function pickedIndex(id: int): int {
        for (let i = 0; i < page.picked.length; ++i)
            if (ids.idOf(page.picked[i]) === id)
                return i
        return -1
    }
    function choose(record, id: int) {
        const at = page.pickedIndex(id)
        const next = page.picked.slice()
        if (at < 0) {
            next.push(record)
            page.picked = next
            if (page.singleChoice) {
                page.chosen([record])
                page.closed()
            }
            return
        }
        next.splice(at, 1)
        page.picked = next
    }
    function leave() {
        if (page.selectMode && !page.singleChoice)
            page.chosen(page.picked.slice())
        page.closed()
        if (page.routedChoice)
            ShopChoice.finish(page.picked.slice())
        if (!page.selectMode || page.routedChoice)
            Router.back()
    }

    // The route's parameters may come after the page is made.
    Component.onCompleted: if (page.routedChoice) page.picked = ShopChoice.initial()
    onRoutedChoiceChanged: if (page.routedChoice) page.picked = ShopChoice.initial()

    AccountSwitcher {
        id: switcher
    }
    ShopBoard {
        id: ids
    }
    Timer {
        interval: 0
        running: true
        onTriggered: ids.refreshMyShops()
    }

    header: ToolBar {
        height: 56
        RowLayout {
            anchors.fill: parent
            spacing: 4
            ToolButton {
                objectName: "myShopsBack"
                text: "←"
                Accessible.name: qsTr("Back")
                font.pixelSize: 20
                onClicked: page.leave()
            }
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: page.selectMode ? qsTr("Select a shop") : qsTr("My Shops")
                font.pixelSize: 20
                font.bold: true
                elide: Text.ElideRight
            }
            BusyIndicator {
                objectName: "myShopsLoading"
                visible: AuthController.isLoadingUser
                running: visible
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
            }
            Button {
                objectName: "createShop"
                Layout.rightMargin: 8
                text: qsTr("Create Shop")
                highlighted: true
                onClicked: ShopController.startShopCreation()
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        TextField {
            objectName: "myShopsSearch"
            Layout.fillWidth: true
            Layout.margins: 8
            placeholderText: qsTr("Search...")
            text: AuthController.shopSearchText
            onTextEdited: AuthController.shopSearchText = text
        }
        ListView {
            id: list
            objectName: "myShopsList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: AuthController.myShops
            onDragEnded: {
                if (list.contentY - list.originY < -80)
                    ids.refreshMyShops()
            }
            delegate: ItemDelegate {
                id: row
                required property shop record
                readonly property int shopId: ids.idOf(row.record)
                objectName: "myShop_" + row.shopId
                // Read, not drawn: the content item draws the title.
                text: row.record.title
                width: list.width
                highlighted: page.pickedIndex(row.shopId) >= 0
                contentItem: RowLayout {
                    spacing: 12
                    ImageWidget {
                        Layout.preferredWidth: 40
                        Layout.preferredHeight: 40
                        url: row.record.image
                        borderRadius: 5
                        fit: Image.PreserveAspectCrop
                        zoomable: true
                    }
                    Label {
                        Layout.fillWidth: true
                        text: row.record.title || " "
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                    }
                    Label {
                        text: "›"
                        font.pixelSize: 20
                    }
                }
                onClicked: {
                    if (page.selectMode) {
                        page.choose(row.record, row.shopId)
                        return
                    }
                    switcher.choose("shop", row.shopId)
                    ShopController.keepBusinessRoute(row.shopId)
                    Router.offAll(page.windowWidth > 600 ? "/businesses/" + row.shopId : "/")
                }
            }
        }
    }
}
