import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets


// The delegates are made by views, which on this Qt cannot make components
// bound to the file; unbound, the linter cannot follow the file's ids into
// them.
// qmllint disable unqualified

// What goes into the current collection: the shop's products for a bundle,
// the market's (the products the listing feed offers, there from the last
// run before any request) and the user's own for a wish list. A tap puts a
// product in or takes it out, told to the server at once.
Popup {
    id: picker
    objectName: "collectionProductPicker"

    property int shopId: 0
    property string term: ""
    readonly property var sources: CollectionController.collectionHasShop
        ? [{ label: qsTr("Products"), rows: ProductController.myProducts, plain: false }]
        : [{ label: qsTr("Market"), rows: SellController.marketProducts, plain: true },
           { label: qsTr("My products"), rows: ProductController.myProducts, plain: false }]
    readonly property var source: picker.sources[Math.max(0, Math.min(tabs.currentIndex, picker.sources.length - 1))]

    // One product of a tab; the market's tab is a plain list of products,
    // the others are record lists.
    component PickerLine: ColumnLayout {
        id: line
        property product item
        readonly property bool shown: picker.term === "" || line.item.title.toLowerCase().indexOf(picker.term) >= 0
        visible: line.shown
        height: line.shown ? implicitHeight : 0
        spacing: 0
        ItemDelegate {
            objectName: "pickerProduct"
            Layout.fillWidth: true
            text: line.item.title
            highlighted: CollectionController.collectionProducts.length >= 0
                && CollectionController.holds(line.item)
            onClicked: CollectionController.toggleProduct(line.item)
        }
    }

    parent: Overlay.overlay
    width: parent ? parent.width : 0
    height: parent ? parent.height * 0.9 : 0
    y: parent ? parent.height - height : 0
    modal: true

    ColumnLayout {
        anchors.fill: parent
        TabBar {
            id: tabs
            Layout.alignment: Qt.AlignHCenter
            Repeater {
                model: picker.sources
                TabButton {
                    required property var modelData
                    text: modelData.label
                    leftPadding: 20
                    rightPadding: 20
                }
            }
        }
        TextField {
            objectName: "pickerSearch"
            Layout.fillWidth: true
            placeholderText: qsTr("Search...")
            onTextChanged: picker.term = text.toLowerCase()
        }
        ListView {
            objectName: "pickerList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: picker.source.rows
            delegate: picker.source.plain ? plainLine : recordLine
            Component {
                id: plainLine
                PickerLine {
                    required property product modelData
                    width: ListView.view.width
                    item: modelData
                }
            }
            Component {
                id: recordLine
                PickerLine {
                    required property product record
                    width: ListView.view.width
                    item: record
                }
            }
        }
    }
}
