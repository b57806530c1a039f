pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Tiles
import Quorvel.Widgets
import QtQuick.Controls
import QtQuick.Controls.Material
import Quorvel.Records

// The "Add products" entry of a collection card shown through a wish, and
// the sheet it opens: the listings' products first, more from the server as
// the list scrolls or the search asks. A tap on a product puts it in the
// collection or takes it out: on screen at once, then on the server; a
// refusal undoes it and shows the server's message.
BottomWidget {
    id: sheet
    objectName: "wishListSheet"

    property collection collection

    // The collection after each change of its products or wishes.
    signal productsChanged(collection updated)

    // Bumped at each change of the picker's collection, so that the rows
    // read their tick again.
    property int revision: 0

    draggable: true
    initialSize: 0.9
    implicitWidth: entry.implicitWidth + 24
    implicitHeight: entry.implicitHeight + 24

    WishListPicker {
        id: picker
        collection: sheet.collection
        onCollectionChanged: sheet.revision++
        onProductsChanged: updated => sheet.productsChanged(updated)
    }

    Rectangle {
        id: entry
        objectName: "wishPickerEntry"
        x: 12
        y: 12
        implicitWidth: entryRow.implicitWidth + 20
        implicitHeight: entryRow.implicitHeight + 10
        radius: 18
        color: Themes.primary
        Row {
            id: entryRow
            anchors.centerIn: parent
            spacing: 5
            Icon {
                name: "plus"
                size: 20
                color: "white"
            }
            Text {
                text: qsTr("Add products")
                color: "white"
            }
        }
    }

    sheet: Component {
        SelectTilesWidget {
            objectName: "wishListPicker"
            width: parent ? parent.width : 390
            kind: "product"
            items: picker.firstItems
            searchPath: "/products"
            searchLabel: qsTr("Search...")
            listHeight: 0.65 * (Window.window ? Window.window.height : 844)
            itemBuilder: Component {
                ItemDelegate {
                    id: row
                    required property var record
                    required property int index
                    property bool selected: false
                    readonly property bool ticked: sheet.revision >= 0 && picker.isSelected(row.record)
                    objectName: "wishProduct_" + row.record.id
                    highlighted: ticked
                    onClicked: picker.toggle(row.record)
                    contentItem: Row {
                        spacing: 8
                        ImageWidget {
                            width: 40
                            height: 40
                            url: row.record.getPhotoUrl()
                            borderRadius: 5
                            zoomable: true
                        }
                        Text {
                            textFormat: Text.PlainText
                            anchors.verticalCenter: parent.verticalCenter
                            width: row.width - 100
                            text: row.record.title
                            elide: Text.ElideRight
                            color: row.ticked ? Themes.look(Material.theme === Material.Dark).primaryText : Material.foreground
                        }
                        Text {
                            objectName: "wishProductTick"
                            anchors.verticalCenter: parent.verticalCenter
                            visible: row.ticked
                            text: "\u2713"
                            color: Themes.look(Material.theme === Material.Dark).primaryText
                        }
                    }
                }
            }
        }
    }
}
