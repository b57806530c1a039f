pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Widgets

// One picker of a workflow list's filter sheet: a tile naming what is
// chosen (or asking for a choice), which opens the picker's list. The
// statuses and payment methods are the settings' tables; the other lists
// start with the hub's records of the shop and page the server (offline,
// the store, where the picker reads it). A tap chooses a row or gives it up;
// closing keeps the choice.
// Object names: "<prefix>Picker_<key>" for the tile (its texts
// "<prefix>PickerTitle_<key>" and "<prefix>PickerSubtitle_<key>"), the list
// "<prefix>PickerList_<key>", its rows "<prefix>PickerChoice_<key>_<row>".
ColumnLayout {
    id: pick

    required property string namePrefix
    // The list's controller (pickerTile, pickerRows, keepPicked, pick,
    // picked, chips).
    required property var controller
    // The picker, as the controller's `pickers` gives it.
    required property pickerRow picker
    required property int shopId
    // The wide layout's sheet (its own tile texts).
    property bool wide: false
    // The status table: rows of id, label and colour.
    property var statusTable: []

    readonly property string key: pick.picker.key
    readonly property string kind: pick.picker.kind
    // Redone as the filters change.
    readonly property var tile: pick.controller.chips.length >= 0 ? pick.controller.pickerTile(pick.key, pick.wide) : ({})
    readonly property bool pictured: pick.kind !== "status" && pick.kind !== "payment_method" && pick.kind !== "warehouse"

    ItemDelegate {
        objectName: pick.namePrefix + "Picker_" + pick.key
        // Read, not drawn: the content item draws the choice.
        text: Helpers.asLabel(String(pick.tile.title))
        Layout.fillWidth: true
        onClicked: sheet.open()
        contentItem: RowLayout {
            spacing: 12
            // The first choice's picture; nothing chosen, none.
            ImageWidgetNoEvent {
                visible: pick.pictured && String(pick.tile.image || "").length > 0
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                url: String(pick.tile.image || "")
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Label {
                    textFormat: Text.PlainText
                    objectName: pick.namePrefix + "PickerTitle_" + pick.key
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                    font.bold: true
                    text: String(pick.tile.title)
                }
                Label {
                    textFormat: Text.PlainText
                    objectName: pick.namePrefix + "PickerSubtitle_" + pick.key
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                    opacity: 0.7
                    text: String(pick.tile.subtitle)
                }
            }
            Label {
                text: "\u203A"
                font.pixelSize: 22
            }
        }
    }

    Popup {
        id: sheet
        objectName: pick.namePrefix + "PickerSheet_" + pick.key
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent ? parent.width - 32 : 360, 560)
        height: Math.min(parent ? parent.height - 64 : 480, 640)
        modal: true
        ColumnLayout {
            anchors.fill: parent
            RowLayout {
                Layout.fillWidth: true
                Label {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: pick.picker.tab.length > 0 ? pick.picker.tab : pick.picker.title
                    font.bold: true
                    font.pixelSize: 18
                    elide: Text.ElideRight
                }
                ToolButton {
                    objectName: pick.namePrefix + "PickerClose_" + pick.key
                    text: "\u2715"
                    Accessible.name: qsTr("Close")
                    onClicked: sheet.close()
                }
            }
            BoundLoader {
                objectName: pick.namePrefix + "PickerList_" + pick.key
                Layout.fillWidth: true
                Layout.fillHeight: true
                active: sheet.visible
                sourceComponent: pick.kind === "status" || pick.kind === "payment_method" ? tableList : pagedList
            }
        }
    }

    // A table held here: the statuses (a square in their colour) or the
    // settings' payment methods (their logo).
    Component {
        id: tableList
        ColumnLayout {
            spacing: 4
            TextField {
                id: typed
                Layout.fillWidth: true
                placeholderText: qsTr("Search...")
            }
            ListView {
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                model: (pick.kind === "status" ? pick.statusTable : SettingController.paymentMethods)
                       .filter(row => (pick.kind === "status" ? row.id + " " + row.label + " " + row.color
                                                              : row.code + " " + row.title)
                                      .toLowerCase().indexOf(typed.text.toLowerCase()) >= 0)
                delegate: ItemDelegate {
                    id: row
                    required property var modelData
                    required property int index
                    objectName: pick.namePrefix + "PickerChoice_" + pick.key + "_" + row.index
                    width: ListView.view.width
                    text: Helpers.asLabel(pick.kind === "status" ? String(row.modelData.label) : String(row.modelData.title))
                    highlighted: pick.controller.chips.length >= 0 && pick.controller.picked(pick.key, row.modelData)
                    Material.accent: Material.Blue
                    onClicked: pick.controller.pick(pick.key, row.modelData)
                    Rectangle {
                        visible: pick.kind === "status"
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        width: 18
                        height: 18
                        color: pick.kind === "status" ? String(row.modelData.color) : "transparent"
                    }
                    ImageWidgetNoEvent {
                        visible: pick.kind === "payment_method"
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        width: 40
                        height: 40
                        url: pick.kind === "payment_method" ? String(row.modelData.image) : ""
                    }
                }
            }
        }
    }

    StorePageSource {
        id: stored
        kind: pick.kind
        shopId: pick.shopId
        warehouses: pick.kind === "customer" || pick.kind === "receiver" || pick.kind === "supplier"
                    ? pick.controller.chosenBranchIds() : []
    }

    // The hub's rows of the shop first, then the server's pages (or the
    // store's), which join the hub.
    Component {
        id: pagedList
        SelectTilesWidget {
            kind: pick.kind
            searchPath: pick.picker.path
            query: pick.picker.query
            pageSource: DataController.mode === 2 && pick.picker.stored ? stored : null
            items: pick.controller.pickerRows(pick.key, pick.shopId)
            showLoadMore: true
            canScan: pick.picker.scan
            listHeight: sheet.height * 0.75
            onDecoded: rows => pick.controller.keepPicked(pick.key, rows)
            itemBuilder: Component {
                ColumnLayout {
                    id: choice
                    required property var record
                    required property int index
                    property bool selected: false
                    spacing: 0
                    ItemDelegate {
                        objectName: pick.namePrefix + "PickerChoice_" + pick.key + "_" + choice.index
                        Layout.fillWidth: true
                        highlighted: pick.controller.chips.length >= 0 && pick.controller.picked(pick.key, choice.record)
                        Material.accent: Material.Blue
                        text: Helpers.asLabel(pick.kind === "warehouse" ? String(choice.record.name)
                              : pick.kind === "administrator" ? String(choice.record.userName)
                              : pick.kind === "stock" || pick.kind === "sell" ? choice.record.getTitle()
                              : String(choice.record.name))
                        onClicked: pick.controller.pick(pick.key, choice.record)
                    }
                    // A product offer's variants, each an offer of its own.
                    Repeater {
                        model: pick.kind === "sell" ? pick.controller.variantsOf(choice.record) : []
                        delegate: ItemDelegate {
                            id: variantRow
                            required property var modelData
                            required property int index
                            objectName: pick.namePrefix + "PickerVariant_" + choice.index + "_" + variantRow.index
                            Layout.fillWidth: true
                            leftPadding: 36
                            text: Helpers.asLabel(variantRow.modelData.getName())
                            highlighted: pick.controller.chips.length >= 0
                                         && pick.controller.variantFiltered(variantRow.modelData)
                            Material.accent: Material.Blue
                            onClicked: pick.controller.toggleVariant(choice.record, variantRow.modelData)
                        }
                    }
                }
            }
        }
    }
}
