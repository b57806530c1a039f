import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Chat
import Quorvel.Widgets

// One share picker of the composer: the listings ("sell"), wishes or shops
// the server offers, searchable; a row is marked while its record waits in
// the composer, and a tap queues the record (or takes it out again) and
// closes the sheet. A row's eye shows its record over the sheet.
BottomSheet {
    id: sheet

    required property ChatComposer composer
    required property string kind
    required property string searchPath
    property string hint: qsTr("Search...")
    // With both labels, the sheet holds two tabs: everything, and the
    // person's own records (the same path asked with `mineQuery`).
    property string allLabel: ""
    property string mineLabel: ""
    property var mineQuery: ({})

    // A row's picture, title and subtitle, by kind.
    function picture(record: var): string {
        return sheet.kind === "shop" ? record.getPhotoUrl() : record.getPhoto()
    }
    function heading(record: var): string {
        return sheet.kind === "shop" ? String(record.title) : record.getTitle()
    }
    function detail(record: var): string {
        if (sheet.kind === "sell")
            return ChatViews.chargedPrice(record.currencyCode, record.getPriceWithReduction())
        if (sheet.kind === "wish")
            return ChatViews.wishOwner(record)
        return String(record.address)
    }

    initialChildSize: 0.9
    showTop: false
    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    content: Component {
        BoundLoader {
            id: bodyRoot
            readonly property SharePicker host: sheet as SharePicker // qmllint disable unqualified
            width: parent ? parent.width : 0
            active: bodyRoot.host.visible
            sourceComponent: bodyRoot.host.mineLabel.length > 0 ? tabbed : allOnly // qmllint disable unqualified
        }
    }
    Component {
        id: allOnly
        ShareTiles {
            host: sheet as SharePicker // qmllint disable unqualified
            own: false
        }
    }
    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    Component {
        id: tabbed
        TabsWidget {
            id: bodyRoot1
            readonly property SharePicker host: sheet as SharePicker // qmllint disable unqualified
            tabs: [bodyRoot1.host.allLabel, bodyRoot1.host.mineLabel]
            pageHeight: bodyRoot1.host.screenHeight * 0.75
            contents: [allOnly, mine] // qmllint disable unqualified
        }
    }
    Component {
        id: mine
        ShareTiles {
            host: sheet as SharePicker // qmllint disable unqualified
            own: true
        }
    }
    // The file's ids reach this inline component only at run time (Qt 6.4's
    // linter does not follow them into it): those lines switch it off.
    // The list of one tab: everything, or the person's own.
    component ShareTiles: SelectTilesWidget {
        id: shareTilesRoot
        required property SharePicker host
        required property bool own
        width: parent ? parent.width : 0
        query: own ? shareTilesRoot.host.mineQuery : ({})
        kind: shareTilesRoot.host.kind
        searchPath: shareTilesRoot.host.searchPath
        searchLabel: shareTilesRoot.host.hint
        listHeight: shareTilesRoot.host.screenHeight * 0.65
        // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
        // linter cannot follow the file's ids in here: those lines switch it off.
        itemBuilder: Component {
            ItemDelegate {
                required property var record
                required property int index
                property bool selected: false
                objectName: "sharePick_" + shareTilesRoot.host.kind // qmllint disable unqualified
                highlighted: shareTilesRoot.host.composer.isShared(shareTilesRoot.host.kind, Number(record.id)) // qmllint disable unqualified
                contentItem: RowLayout {
                    spacing: 10
                    ImageWidgetNoEvent {
                        Layout.preferredWidth: 50
                        Layout.preferredHeight: 50
                        url: ChatViews.mediaUrl(shareTilesRoot.host.picture(record)) // qmllint disable unqualified
                        errorWidget: Component { Label { text: "\u{1F5BC}"; font.pixelSize: 36 } }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Label {
                            Layout.fillWidth: true
                            text: ChatViews.preview(shareTilesRoot.host.heading(record)) // qmllint disable unqualified
                            font.bold: true
                            elide: Text.ElideRight
                        }
                        Label {
                            Layout.fillWidth: true
                            text: ChatViews.preview(shareTilesRoot.host.detail(record)) // qmllint disable unqualified
                            elide: Text.ElideRight
                            opacity: 0.7
                        }
                    }
                    // Shows the record without choosing it.
                    ToolButton {
                        objectName: "sharePreview_" + shareTilesRoot.host.kind // qmllint disable unqualified
                        text: "\u{1F441}"
                        onClicked: ChatViews.previewShared(this, shareTilesRoot.host.kind, record)
                    }
                }
                onClicked: {
                    shareTilesRoot.host.composer.toggleShared(shareTilesRoot.host.kind, record) // qmllint disable unqualified
                    shareTilesRoot.host.close()
                }
            }
        }
    }
}
