import QtQuick
import Quorvel.Widgets

// The four exports of a shop's filtered orders (the shared export sheet).
ExportSheet {
    objectName: "orderExportSheet"
    texts: [qsTr("Export Orders as CSV"), qsTr("Export Ordered products as CSV"), qsTr("Export Orders as PDF"),
        qsTr("Export Ordered products as PDF")]
    names: ["exportOrdersCsv", "exportProductsCsv", "exportOrdersPdf", "exportProductsPdf"]
}
