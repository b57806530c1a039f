pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Orders
import Quorvel.Widgets

// Where the order came from: one row per kind (campaign, network, source,
// promotion) showing the chosen record or a prompt. A tap opens the kind's
// picker over the order shop's records; a tap on a record chooses it and
// closes the sheet. A choice can be replaced, not cleared.
ColumnLayout {
    id: tiles

    required property OrderFormModel form

    readonly property var kinds: [
        { "kind": "campaign", "title": qsTr("Campaign"), "prompt": qsTr("Tap here to select a campaign"), "path": "/campaigns" },
        { "kind": "medium", "title": qsTr("Network"), "prompt": qsTr("Tap here to select a network"), "path": "/mediums" },
        { "kind": "source", "title": qsTr("Source"), "prompt": qsTr("Tap here to select a source"), "path": "/sources" },
        { "kind": "promotion", "title": qsTr("Promotion"), "prompt": qsTr("Tap here to select a promotion"), "path": "/promotions" }
    ]

    function openPicker(index: int) {
        picker.entry = tiles.kinds[index]
        picker.open()
    }

    spacing: 0

    Column {
        Layout.fillWidth: true
        spacing: 0
        Repeater {
            model: tiles.kinds
            delegate: ItemDelegate {
                id: tile
                required property var modelData
                required property int index
                objectName: "marketing_" + modelData.kind
                // Read, not drawn: the content item draws the title.
                text: modelData.title
                width: parent ? parent.width : 0
                // Follows the order's choices alone.
                readonly property string chosen: tiles.form.marketingNames[tile.modelData.kind]
                onClicked: tiles.openPicker(index)
                contentItem: RowLayout {
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0
                        Label {
                            textFormat: Text.PlainText
                            text: tile.modelData.title
                            font.bold: true
                        }
                        Label {
                            textFormat: Text.PlainText
                            objectName: "marketingChoice_" + tile.modelData.kind
                            Layout.fillWidth: true
                            elide: Text.ElideRight
                            text: tile.chosen !== "" ? tile.chosen : tile.modelData.prompt
                            opacity: tile.chosen !== "" ? 1 : 0.7
                        }
                    }
                    Label { text: "\u203A"; font.pixelSize: 20 }
                }
            }
        }
    }

    BottomSheet {
        id: picker
        objectName: "marketingPicker"
        property var entry: tiles.kinds[0]
        showTop: false
        initialChildSize: 0.65
        content: Component {
            BoundLoader {
                width: parent ? parent.width : 0
                active: picker.visible
                sourceComponent: SelectTilesWidget {
                    objectName: "marketingTiles"
                    readonly property string recordKind: picker.entry.kind
                    kind: recordKind
                    canScan: true
                    showLoadMore: true
                    listHeight: Math.max(200, picker.screenHeight * 0.65 - 120)
                    items: tiles.form.marketingItems(recordKind)
                    selectedItems: tiles.form.marketingSelected(recordKind)
                    searchPath: picker.entry.path
                    query: tiles.form.marketingQuery()
                    pageSource: tiles.form.marketingSource(recordKind)
                    onDecoded: rows => tiles.form.mergeMarketing(recordKind, rows)
                    itemBuilder: Component {
                        ItemDelegate {
                            property var record: ({})
                            property int index: 0
                            property bool selected: false
                            readonly property bool chosen: tiles.form.order.reference !== null
                                                           && Number(record.id) === tiles.form.marketingId(picker.entry.kind)
                            objectName: "marketingRow_" + record.id
                            text: Helpers.asLabel(String(record.title || record.name || ""))
                            Material.foreground: chosen ? "#2196F3" : tiles.Material.foreground
                            onClicked: {
                                tiles.form.pickMarketing(picker.entry.kind, record)
                                picker.close()
                            }
                        }
                    }
                }
            }
        }
    }
}
