import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Shops
import Quorvel.Widgets

// The board's data row: "Import data" for a saved shop, then the
// Online/Offline choice of the data hub.
ColumnLayout {
    id: row
    objectName: "dataModeRow"

    required property ShopBoard shopBoard

    spacing: 10

    Button {
        objectName: "importData"
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 10
        visible: row.shopBoard.shopId > 0
        text: qsTr("Import data")
        onClicked: Shell.to("/businesses/" + row.shopBoard.shopId + "/import")
    }
    ModeToggle {
        objectName: "modeToggle"
        Layout.alignment: Qt.AlignHCenter
        mode: row.shopBoard.mode
        onChosen: function(mode) { row.shopBoard.mode = mode }
    }
}
