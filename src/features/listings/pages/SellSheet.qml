pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Widgets

// The sheet of a sell entry: for an owner whose shops do not own the item,
// the listing form; for everybody else the item's vendor shops with their
// prices, a tap opening the shop. After a save or a withdrawal the sheet
// closes and `saved` carries the item's new vendor shops.
BottomSheet {
    id: sheet
    objectName: "sellSheet"

    property var product: null
    property var collection: null
    property bool formMode: false
    property var vendors: []

    signal saved(var shops)

    initialChildSize: 0.65
    minChildSize: 0.65
    viewTitle: qsTr("Close")
    hasViewAction: true
    onViewClicked: sheet.close()

    content: sheet.formMode ? formView : listView

    Component {
        id: formView
        SellFormWidget {
            width: parent ? parent.width : 300
            product: sheet.product
            collection: sheet.collection
            style: "icon"
            onVendorsChanged: shops => {
                sheet.close()
                sheet.saved(shops)
            }
        }
    }

    Component {
        id: listView
        ColumnLayout {
            width: parent ? parent.width : 300
            spacing: 4
            TextField {
                id: search
                objectName: "vendorSearch"
                Layout.fillWidth: true
                placeholderText: qsTr("Search for shops...")
            }
            ListView {
                Layout.fillWidth: true
                Layout.preferredHeight: 400
                clip: true
                model: sheet.vendors.filter(shop => String(shop.title).toLowerCase().includes(search.text.toLowerCase()))
                delegate: ItemDelegate {
                    id: vendorRow
                    required property var modelData
                    readonly property real percent: vendorRow.modelData.getReductionPercentage()
                    objectName: "vendorRow"
                    // A screen reader names the row by the shop it opens.
                    Accessible.name: String(vendorRow.modelData.title)
                    width: ListView.view.width
                    onClicked: {
                        sheet.close()
                        Shell.to("/shops/" + vendorRow.modelData.id)
                    }
                    contentItem: RowLayout {
                        spacing: 8
                        ImageWidgetNoEvent {
                            Layout.preferredWidth: 50
                            Layout.preferredHeight: 50
                            url: vendorRow.modelData.image
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            Label {
                                textFormat: Text.PlainText
                                Layout.fillWidth: true
                                text: vendorRow.modelData.title
                                elide: Text.ElideRight
                            }
                            Label {
                                textFormat: Text.PlainText
                                visible: vendorRow.percent > 0
                                text: DisplayRules.reductionText(vendorRow.percent)
                                color: "white"
                                font.pixelSize: 11
                                padding: 2
                                background: Rectangle { color: "#F44336"; radius: 4 }
                            }
                        }
                        ColumnLayout {
                            spacing: 0
                            Label {
                                textFormat: Text.PlainText
                                objectName: "vendorPrice"
                                Layout.alignment: Qt.AlignRight
                                text: Helpers.formatPrice(vendorRow.modelData.currencyCode,
                                                          vendorRow.modelData.getPriceWithReduction())
                                font.weight: Font.Bold
                            }
                            Label {
                                textFormat: Text.PlainText
                                Layout.alignment: Qt.AlignRight
                                visible: vendorRow.percent > 0
                                text: Helpers.formatPrice(vendorRow.modelData.currencyCode,
                                                          vendorRow.modelData.price)
                                font.strikeout: true
                                font.weight: Font.Light
                            }
                        }
                    }
                }
            }
        }
    }
}
