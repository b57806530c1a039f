pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Core
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// A shop's staff: each member's picture with its branch's code, name and
// roles, every page of the server's list; on a wide window, beside the
// list, the chosen member's orders, expenses and products. Adding needs the
// right to add staff, editing the right to edit them, choosing a row the
// right to see them.
Page {
    id: page
    objectName: "administratorsPage"

    property var params: ({})
    readonly property var routeParams: Object.keys(page.params).length > 0 ? page.params : Router.params()
    property shop shop: ShopController.currentShop
    property bool embedded: false
    readonly property int shopId: page.shop.id > 0 ? page.shop.id
                                              : (parseInt(String(page.routeParams["shop_id"] || "0")) || 0)
    readonly property bool wide: page.width >= 1200
    readonly property bool canAdd: page.shop.canAddAdmins()
    readonly property bool canEdit: Helpers.can("edit", "Administrator")
    readonly property bool canView: Helpers.can("view", "Administrator")

    function openMember(id: double, shopOfMember: double) {
        AdministratorController.choose(id)
        Router.to("/businesses/" + shopOfMember + "/administrators/" + id)
    }
    function add() {
        AdministratorController.startNew(page.shopId)
        Router.to("/businesses/" + page.shopId + "/administrators/0")
    }

    Timer {
        interval: 0
        running: true
        onTriggered: AdministratorController.openList(page.shopId)
    }
    onShopIdChanged: AdministratorController.showShop(page.shopId)

    header: ToolBar {
        Material.background: Themes.look(Material.theme === Material.Dark).background
        Material.foreground: Material.primaryTextColor
        height: 56
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 4
            anchors.rightMargin: 8
            ToolButton {
                objectName: "administratorsBack"
                Accessible.name: qsTr("Back")
                visible: !page.embedded
                contentItem: Icon {
                    name: "back"
                    color: Material.foreground
                }
                onClicked: Shell.back()
            }
            Label {
                objectName: "administratorsTitle"
                Layout.fillWidth: true
                text: qsTr("Administrators")
                font.pixelSize: 20
                font.bold: true
                // Cut rather than run under the button on a narrower window.
                elide: Text.ElideRight
            }
            Button {
                objectName: "administratorsAdd"
                visible: page.canAdd
                highlighted: true
                text: qsTr("New Admin")
                onClicked: page.add()
            }
        }
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        ListView {
            id: list
            objectName: "administratorsList"
            Layout.fillHeight: true
            Layout.fillWidth: !page.wide
            Layout.preferredWidth: page.wide ? page.width * 3 / 16 : page.width
            clip: true
            model: AdministratorController.administrators
            onDragEnded: if (list.contentY < list.originY - 80) AdministratorController.reload(page.shopId)
            // A row takes a tap only where the chosen member shows, beside
            // the list on a wide window, and for whoever may see members.
            delegate: Control {
                id: row
                required property administrator record
                required property int index
                required property double id
                required property double shopId
                readonly property bool highlighted: page.wide && AdministratorController.currentId === row.id
                objectName: "administratorRow_" + row.index
                width: list.width
                horizontalPadding: 16
                verticalPadding: 8
                background: Rectangle {
                    color: row.highlighted ? row.Material.listHighlightColor : "transparent"
                }
                TapHandler {
                    objectName: "administratorRowTap"
                    enabled: page.wide && page.canView
                    onTapped: AdministratorController.choose(row.id)
                }
                contentItem: RowLayout {
                    spacing: 12
                    Item {
                        Layout.preferredWidth: 50
                        Layout.preferredHeight: 50
                        ImageWidgetNoEvent {
                            anchors.fill: parent
                            url: row.record.avatar
                            loadImage: DataController.showImages
                            errorWidget: Component {
                                Label {
                                    text: "\u{1F464}"
                                    font.pixelSize: 32
                                }
                            }
                        }
                        Label {
                            textFormat: Text.PlainText
                            objectName: "administratorBranch"
                            visible: row.record.branchCode !== ""
                            text: row.record.branchCode || " "
                            color: "white"
                            font.pixelSize: 10
                            padding: 3
                            background: Rectangle {
                                radius: 12
                                color: Material.color(Material.Blue)
                            }
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Label {
                            textFormat: Text.PlainText
                            objectName: "administratorName"
                            Layout.fillWidth: true
                            text: row.record.userName || " "
                            font.bold: true
                            elide: Text.ElideRight
                        }
                        Label {
                            textFormat: Text.PlainText
                            objectName: "administratorRoles"
                            Layout.fillWidth: true
                            text: row.record.roleLabels || " "
                            opacity: 0.7
                            elide: Text.ElideRight
                        }
                    }
                    ToolButton {
                        objectName: "administratorEdit"
                        visible: page.canEdit
                        text: "\u270E"
                        Accessible.name: qsTr("Edit")
                        onClicked: page.openMember(row.id, row.shopId)
                    }
                }
            }
        }

        Rectangle {
            visible: page.wide
            Layout.fillHeight: true
            implicitWidth: 1
            color: Material.dividerColor
        }

        BoundLoader {
            objectName: "administratorPanel"
            active: page.wide
            visible: page.wide
            Layout.fillWidth: true
            Layout.fillHeight: true
            sourceComponent: AdministratorActivity {
                shopId: page.shopId
            }
        }
    }

    Item {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: 50
        visible: AdministratorController.loading
        LoadingWidget {
            anchors.centerIn: parent
        }
    }
}
