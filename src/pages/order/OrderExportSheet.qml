import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Widgets

// The sheet's content is made by a loader, which on this Qt cannot make
// components bound to the file; unbound, the linter cannot follow the
// file's ids into it.
// qmllint disable unqualified

// The four exports of a shop's filtered orders, each a download that opens
// the file it fetched. The addresses are those of the filters when the sheet
// was opened.
BottomSheet {
    id: exports
    objectName: "orderExportSheet"

    property string ordersUrl: ""
    property string productsUrl: ""

    function openWith(orders: string, products: string) {
        exports.ordersUrl = orders
        exports.productsUrl = products
        exports.open()
    }

    showTop: false
    initialChildSize: 0.4
    content: Component {
        ColumnLayout {
            spacing: 0
            Repeater {
                model: [
                    { "name": "exportOrdersCsv", "text": qsTr("Export Orders as CSV"), "url": exports.ordersUrl },
                    { "name": "exportProductsCsv", "text": qsTr("Export Ordered products as CSV"),
                      "url": exports.productsUrl },
                    { "name": "exportOrdersPdf", "text": qsTr("Export Orders as PDF"),
                      "url": exports.ordersUrl + "&pdf=1" },
                    { "name": "exportProductsPdf", "text": qsTr("Export Ordered products as PDF"),
                      "url": exports.productsUrl + "&pdf=1" }
                ]
                delegate: DownloadWidget {
                    id: entry
                    required property var modelData
                    objectName: String(entry.modelData.name)
                    Layout.fillWidth: true
                    Layout.preferredHeight: 52
                    url: String(entry.modelData.url)
                    Label {
                        x: 16
                        height: 52
                        verticalAlignment: Text.AlignVCenter
                        text: String(entry.modelData.text)
                    }
                }
            }
        }
    }
}
