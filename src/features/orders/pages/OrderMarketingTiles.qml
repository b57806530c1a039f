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

    Repeater {
        model: tiles.kinds
        // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
        // linter cannot follow the file's ids in here: those lines switch it off.
        delegate: ItemDelegate {
            id: tile
            readonly property OrderMarketingTiles host: tiles as OrderMarketingTiles // qmllint disable unqualified
            required property var modelData
            required property int index
            objectName: "marketing_" + modelData.kind
            // Read, not drawn: the content item draws the title.
            text: modelData.title
            Layout.fillWidth: true
            // Follows every change of the order.
            readonly property string chosen: tile.host.form.order.reference !== null
                                             ? tile.host.form.marketingName(modelData.kind) : ""
            onClicked: tile.host.openPicker(index)
            contentItem: RowLayout {
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    Label {
                        text: tile.modelData.title
                        font.bold: true
                    }
                    Label {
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

    BottomSheet {
        id: picker
        objectName: "marketingPicker"
        property var entry: tiles.kinds[0]
        showTop: false
        initialChildSize: 0.65
        // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
        // linter cannot follow the file's ids in here: those lines switch it off.
        content: Component {
            BoundLoader {
                width: parent ? parent.width : 0
                active: picker.visible // qmllint disable unqualified
                // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
                // linter cannot follow the file's ids in here: those lines switch it off.
                sourceComponent: SelectTilesWidget {
                    id: sourceComponentRoot
                    readonly property OrderMarketingTiles host: tiles as OrderMarketingTiles // qmllint disable unqualified
                    objectName: "marketingTiles"
                    readonly property string recordKind: picker.entry.kind // qmllint disable unqualified
                    kind: recordKind
                    canScan: true
                    showLoadMore: true
                    listHeight: Math.max(200, picker.screenHeight * 0.65 - 120) // qmllint disable unqualified
                    items: sourceComponentRoot.host.form.marketingItems(recordKind)
                    selectedItems: sourceComponentRoot.host.form.marketingSelected(recordKind)
                    searchPath: picker.entry.path // qmllint disable unqualified
                    query: sourceComponentRoot.host.form.marketingQuery()
                    pageSource: sourceComponentRoot.host.form.marketingSource(recordKind)
                    onDecoded: rows => tiles.form.mergeMarketing(recordKind, rows)
                    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
                    // linter cannot follow the file's ids in here: those lines switch it off.
                    itemBuilder: Component {
                        ItemDelegate {
                            id: bodyRoot
                            readonly property OrderMarketingTiles host: tiles as OrderMarketingTiles // qmllint disable unqualified
                            property var record: ({})
                            property int index: 0
                            property bool selected: false
                            readonly property bool chosen: bodyRoot.host.form.order.reference !== null
                                                           && Number(record.id) === tiles.form.marketingId(picker.entry.kind)
                            objectName: "marketingRow_" + record.id
                            text: Helpers.asLabel(String(record.title || record.name || ""))
                            Material.foreground: chosen ? "#2196F3" : bodyRoot.host.Material.foreground
                            onClicked: {
                                bodyRoot.host.form.pickMarketing(picker.entry.kind, record) // qmllint disable unqualified
                                picker.close()
                            }
                        }
                    }
                }
            }
        }
    }
}
