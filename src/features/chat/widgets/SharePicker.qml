pragma ComponentBehavior: Bound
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
    content: Component {
        BoundLoader {
            width: parent ? parent.width : 0
            active: sheet.visible
            sourceComponent: sheet.mineLabel.length > 0 ? tabbed : allOnly
        }
    }
    Component {
        id: allOnly
        ShareTiles {
            host: sheet as SharePicker
            own: false
        }
    }
    Component {
        id: tabbed
        TabsWidget {
            tabs: [sheet.allLabel, sheet.mineLabel]
            pageHeight: sheet.screenHeight * 0.75
            contents: [allOnly, mine]
        }
    }
    Component {
        id: mine
        ShareTiles {
            host: sheet as SharePicker
            own: true
        }
    }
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
        itemBuilder: Component {
            ItemDelegate {
                id: pick
                required property var record
                required property int index
                property bool selected: false
                objectName: "sharePick_" + shareTilesRoot.host.kind
                highlighted: shareTilesRoot.host.composer.isShared(shareTilesRoot.host.kind, Number(pick.record.id))
                contentItem: RowLayout {
                    spacing: 10
                    ImageWidgetNoEvent {
                        Layout.preferredWidth: 50
                        Layout.preferredHeight: 50
                        url: ChatViews.mediaUrl(shareTilesRoot.host.picture(pick.record))
                        errorWidget: Component { Label { text: "\u{1F5BC}"; font.pixelSize: 36 } }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Label {
                            textFormat: Text.PlainText
                            Layout.fillWidth: true
                            text: ChatViews.preview(shareTilesRoot.host.heading(pick.record))
                            font.bold: true
                            elide: Text.ElideRight
                        }
                        Label {
                            textFormat: Text.PlainText
                            Layout.fillWidth: true
                            text: ChatViews.preview(shareTilesRoot.host.detail(pick.record))
                            elide: Text.ElideRight
                            opacity: 0.7
                        }
                    }
                    // Shows the record without choosing it.
                    ToolButton {
                        objectName: "sharePreview_" + shareTilesRoot.host.kind
                        text: "\u{1F441}"
                        onClicked: ChatViews.previewShared(this, shareTilesRoot.host.kind, pick.record)
                    }
                }
                onClicked: {
                    shareTilesRoot.host.composer.toggleShared(shareTilesRoot.host.kind, pick.record)
                    shareTilesRoot.host.close()
                }
            }
        }
    }
}
