pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as Controls
import Quorvel.Shops

// The shop home bar's actions that a tablet's width leaves no room for on
// the bar: sharing the shop, the data mode, the data import, the account
// sheet and the print station, in the bar's order. Its own file, read the
// first time the bar's "More" is pressed. The Controls' menu: this
// module has a Menu of its own, the drawer's.
Controls.Menu {
    id: menu
    required property ShopBoard board
    signal share
    signal importData
    signal account
    signal print

    objectName: "barMoreMenu"

    // A hidden entry takes no room in the list.
    component Entry: Controls.MenuItem {
        height: visible ? implicitHeight : 0
    }

    Entry {
        objectName: "moreShareShop"
        visible: menu.board.shopId > 0
        text: qsTr("Share")
        onTriggered: menu.share()
    }
    // The two data modes, the one in use ticked: 1 online, 2 offline.
    Entry {
        objectName: "moreModeOnline"
        text: qsTr("Online")
        checkable: true
        checked: menu.board.mode === 1
        onTriggered: menu.board.mode = 1
    }
    Entry {
        objectName: "moreModeOffline"
        text: qsTr("Offline")
        checkable: true
        checked: menu.board.mode === 2
        onTriggered: menu.board.mode = 2
    }
    Entry {
        objectName: "moreImportData"
        visible: menu.board.shopId > 0
        text: qsTr("Import data")
        onTriggered: menu.importData()
    }
    Entry {
        objectName: "moreAccount"
        text: qsTr("Account")
        onTriggered: menu.account()
    }
    Entry {
        objectName: "morePrintStation"
        visible: menu.board.canOpenPrintStation
        text: qsTr("Print")
        onTriggered: menu.print()
    }
}
